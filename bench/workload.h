// A printer with stored profiles, and its profile dialog, as the benchmark works them.
#pragma once

#include "support/environment.h"

#include <chrono>

namespace bench {

inline constexpr uint32_t kFullList = 25;
inline constexpr size_t kValuesPerProfile = 43;  // the device mode and 42 of the driver's
inline constexpr char kDevModeValue[] = "Default DevMode";

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

inline Milliseconds Time(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}

// The time of work that was not done must not pass for a result.
inline void Expect(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error("expected "s + what);
}

struct ProfileDialog : ui::Window {
    explicit ProfileDialog(ui::Window window);

    // Until the action has ended and all that it changed is painted.
    [[nodiscard]] Milliseconds TimeAction(const std::function<void()>& action) const;

    ui::ListView list;
    ui::ListView summary;
};

class Printer : public HostFixture {
public:
    explicit Printer(uint32_t profileCount);

    // Leaves only the factory default.
    void EmptyList() const;

    void RunProfile(HWND parent = nullptr) { Module().RunProfile(parent, &host, nullptr, nullptr); }
    // Opens the dialog for the script, and cancels it afterwards.
    void InDialog(const std::function<void(const ProfileDialog&)>& script);

    std::vector<StoredProfile> profiles;  // beside the factory default

private:
    std::map<std::string, Bytes> m_withoutProfiles;
};

// From the start of a modal call until its dialog is painted. The call is given the dialog's owner.
Milliseconds TimeOpening(const std::function<void(HWND)>& call);

}  // namespace bench
