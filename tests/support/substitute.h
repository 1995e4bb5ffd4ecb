// Stands in for a system call, in the test program and in the built DLL, by changing their import slots.
//
//     const auto refusal = SUBSTITUTE(SetPrinterDataA, [&](auto real, auto... arguments) -> DWORD {
//         return ++calls == 2 ? ERROR_ACCESS_DENIED : real(arguments...);
//     });
#pragma once

#include "hostapi/win32.h"

#include <memory>
#include <stdexcept>
#include <vector>

// Undoes the substitution when it is destroyed.
using Substitution = std::shared_ptr<void>;

class ImportPatch {
public:
    // Naming the function's address makes sure that this program imports it.
    ImportPatch(const char* name, const void* address, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    [[nodiscard]] void* Original() const { return m_slots.front().second; }

private:
    std::vector<std::pair<void**, void*>> m_slots;
};

template <class Result, class... Arguments, class Handler>
[[nodiscard]] Substitution Substitute(const char* name, Result (*function)(Arguments...), Handler handler)
{
    using Function = Result (*)(Arguments...);
    struct Active {
        Handler handler;
        ImportPatch patch;
    };
    static std::weak_ptr<Active> current;  // one for each handler type, that is, for each lambda
    if (!current.expired())
        throw std::logic_error(std::string(name) + " already has this substitute");

    const Function entry = [](Arguments... arguments) -> Result {
        const std::shared_ptr<Active> active = current.lock();
        return active->handler(reinterpret_cast<Function>(active->patch.Original()), arguments...);
    };
    const std::shared_ptr<Active> active(new Active{
        std::move(handler), {name, reinterpret_cast<void*>(function), reinterpret_cast<void*>(entry)}});
    current = active;
    return active;
}

#define SUBSTITUTE(function, ...) Substitute(#function, &function, __VA_ARGS__)
