// Leads a tour: says each step and its result, keeps the pictures, and stops at the first thing that is
// wrong.
#pragma once

#include "refhost/automation/controls.h"
#include "refhost/demo/texts.h"

namespace demo {

using Texts = std::vector<std::wstring>;

class TourGuide {
public:
    TourGuide(std::filesystem::path folder, const Language& language);

    [[nodiscard]] const std::filesystem::path& Folder() const { return m_folder; }

    void Heading(const std::wstring& text) const;

    // Does a step, which returns its result in words. One that throws is reported, and ends the tour.
    void Step(const std::wstring& what, const std::function<std::wstring()>& step) const;

    // Saves the window as, for example, "en-03-name.png".
    void Picture(const ui::Window& window, const std::string& name);

private:
    std::filesystem::path m_folder;
    const Language& m_language;
    int m_pictures = 0;
};

std::wstring Joined(const Texts& texts);

// These throw unless things are as expected. The second returns the text, for the step's result.
void Expect(bool holds, const std::string& otherwise);
std::wstring Expect(const std::wstring& found, const std::wstring& expected);

}  // namespace demo
