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
    ImportPatch(const char* name, const void* address);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    void Apply(void* replacement) const;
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
    static Active* current = nullptr;  // one for each handler type, that is, for each lambda
    if (current)
        throw std::logic_error(std::string(name) + " already has this substitute");

    current = new Active{std::move(handler), {name, reinterpret_cast<void*>(function)}};
    Substitution active(current, [](Active* ended) {
        delete ended;
        current = nullptr;
    });
    const Function entry = [](Arguments... arguments) -> Result {
        return current->handler(reinterpret_cast<Function>(current->patch.Original()), arguments...);
    };
    current->patch.Apply(reinterpret_cast<void*>(entry));
    return active;
}

#define SUBSTITUTE(function, ...) Substitute(#function, &function, __VA_ARGS__)
