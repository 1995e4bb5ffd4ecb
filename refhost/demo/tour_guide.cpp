// The tour's lines and pictures.
#include "refhost/demo/tour_guide.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace demo {
namespace {

std::string Utf8(const std::wstring& text)
{
    return refhost::Narrow(text, CP_UTF8);
}

void Say(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace

TourGuide::TourGuide(std::filesystem::path folder, const Language& language)
    : m_folder(std::move(folder)), m_language(language)
{
    _setmode(_fileno(stdout), _O_BINARY);  // the lines go to a Unix terminal
}

void TourGuide::Heading(const std::wstring& text) const
{
    Say('\n' + Utf8(text));
}

void TourGuide::Step(const std::wstring& what, const std::function<std::wstring()>& step) const
{
    try {
        Say("  ok      " + Utf8(what + L": " + step()));
    } catch (const std::exception& failure) {
        Say("  FAILED  " + Utf8(what) + ": " + failure.what());
        throw;
    }
}

void TourGuide::Picture(const ui::Window& window, const std::string& name)
{
    ui::MoveMouse({0, 0});  // or whatever lies under the pointer is lit
    const std::string number = std::to_string(++m_pictures);
    window.SavePng(m_folder / (std::string(m_language.code) + (number.size() < 2 ? "-0" : "-") + number +
                               '-' + name + ".png"));
}

std::wstring Joined(const Texts& texts)
{
    std::wstring joined;
    for (const std::wstring& text : texts)
        joined += (joined.empty() ? L"" : L", ") + text;
    return joined;
}

void Expect(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw ui::Failure(otherwise);
}

std::wstring Expect(const std::wstring& found, const std::wstring& expected)
{
    Expect(found == expected, "expected \"" + Utf8(expected) + "\" but found \"" + Utf8(found) + '"');
    return found;
}

}  // namespace demo
