// A printer of a sample model, installed in the system's spooler.
#pragma once

#include "refhost/printer_model.h"
#include "refhost/system.h"

namespace refhost {

class SamplePrinter {
public:
    enum class Lifetime {
        Temporary,   // starts empty, and is removed with this object
        Persistent,  // keeps its data from one run to the next
    };

    // Installs the sample driver and the printer, as far as they are missing. Throws when the spooler
    // refuses.
    SamplePrinter(std::wstring name, const PrinterModel& model, Lifetime lifetime = Lifetime::Temporary);
    ~SamplePrinter();
    SamplePrinter(const SamplePrinter&) = delete;
    SamplePrinter& operator=(const SamplePrinter&) = delete;

    // Removes a printer with its data and the current user's values for it.
    static void Remove(const std::wstring& name);

    [[nodiscard]] const std::wstring& Name() const { return m_name; }
    [[nodiscard]] const PrinterModel& Model() const { return m_model; }
    [[nodiscard]] HANDLE Handle() const { return m_hPrinter; }
    [[nodiscard]] bool IsNew() const { return m_bNew; }  // false when it was left by an earlier run

private:
    std::wstring m_name;
    const PrinterModel& m_model;
    Lifetime m_lifetime;
    HANDLE m_hPrinter = nullptr;
    bool m_bNew = false;
};

// The key of a printer's per-user values, under HKEY_CURRENT_USER.
std::wstring UserKeyPath(std::wstring printerName);

}  // namespace refhost
