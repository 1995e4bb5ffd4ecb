// The demo's printer driver: the reference host with the module registered, reached through its exports.
#pragma once

#include "refhost/demo/print_settings.h"
#include "refhost/demo/texts.h"

namespace demo {

inline constexpr char kLockPassword[] = "sesame";

struct DriverSetup {
    const Language* language = &kEnglish;
    bool userStore = false;  // the profiles are the user's own, not the printer's
    bool locked = false;     // the application profiles are behind kLockPassword
};

class Driver {
public:
    // Throws when the module cannot be loaded or registered.
    Driver(const refhost::SamplePrinter& printer, const DriverSetup& setup);

    [[nodiscard]] refhost::ReferenceHost& Host() { return m_host; }
    [[nodiscard]] const Language& GetLanguage() const { return *m_setup.language; }
    // What the module has entered in the host's registry, in words.
    [[nodiscard]] const std::string& Registration() const { return m_registration; }
    // True when the store held no profiles before this start.
    [[nodiscard]] bool IsStoreNew() const { return m_bStoreNew; }

    // The settings are then the user's own, and no longer a profile's.
    void ChangeSettings(const PrintSettings& settings);

    // What the module says of the profile in force: its name, or the word for none.
    std::wstring CurrentProfileName();
    std::optional<ProfileListRecord> CurrentProfile();
    std::vector<ProfileListRecord> Profiles();

    // Stores a profile with the printer's present custom papers, without a dialog.
    void AddProfile(const std::wstring& name, const std::wstring& comment, uint32_t icon,
                    const PrintSettings& settings);

    // The module's three dialogs.
    void RunProfileDialog(HWND parent);
    void SaveAsProfile(HWND parent);
    void EditCurrentProfile(HWND parent);

    // An applied profile brings its own idea of where the profiles are kept; this puts ours back.
    void ReassertStore();

private:
    FeatureSetEntry Register();
    void SetUpStore();
    void SetUpLock();
    refhost::ModuleObject<CApiProfilLinkFromToReg> LoadList();
    [[nodiscard]] ProfileListRecord NewRecord(const std::wstring& name, const std::wstring& comment) const;
    void SetCurrentProfile(const char* name);

    const refhost::SamplePrinter& m_printer;
    DriverSetup m_setup;
    refhost::ProfileModule m_module;
    refhost::ReferenceHost m_host;
    refhost::ModuleObject<CApiCtrlSetCollection> m_collection;
    std::string m_registration;
    bool m_bStoreNew = false;
};

}  // namespace demo
