// What a driver does to offer profiles: register the module, set up its store, and call its exports.
#include "refhost/demo/demo_driver.h"

#include "hostapi/string_ids.h"
#include "refhost/module_registry.h"
#include "store/secret_scrambler.h"

namespace demo {
namespace {

// With platform code 1 the module lets nobody change the profiles of a per-user store.
constexpr uint32_t kPlatformWithPersonalProfiles = 2;

void Expect(bool succeeded, const char* failure)
{
    if (!succeeded)
        throw std::runtime_error(failure);
}

}  // namespace

// The host is built on the module, and m_collection is declared after both, so it is released
// while they still exist. The class to create is known only after Register, and the collection
// needs its managers before it is used.
Driver::Driver(const refhost::SamplePrinter& printer, const DriverSetup& setup)
    : m_printer(printer), m_setup(setup), m_host(printer, m_module)
{
    m_host.answers.language = GetLanguage().id;
    TranslateSettingNames(m_host, GetLanguage());

    m_collection = m_module.Create<CApiCtrlSetCollection>(Register().strControlClass);
    Expect(m_collection != nullptr, "the module does not give the class that it registered");
    m_collection->SetUIManager(&m_host);
    m_collection->SetDataManager(&m_host);
    m_collection->CheckPrivateData(&m_host);

    // The lock comes last, so that a new store gets its first profile before the application
    // profiles are locked.
    SetUpStore();
    if (setup.locked)
        SetUpLock();
}

// Lets the module install itself into an empty registry and reads back the last entry it made. The
// constructor creates its collection from the control class named there.
FeatureSetEntry Driver::Register()
{
    refhost::ModuleRegistry registry;
    Expect(m_module.RunQVModuleCmd(ModuleCommand::Install, &registry, 0) == ModuleResult::Done,
           "the module did not register");
    const auto& [name, entry] = *registry.entries.rbegin();
    m_registration = std::string(entry.strControlModule) + " is " + name + " (feature " +
                     std::to_string(entry.dwFeatureId) + ", classes " + entry.strFeatureClass + " and " +
                     entry.strControlClass + ")";
    // This is returned by value, because the registry that holds the entry ends with this method.
    return entry;
}

// The driver starts on its factory default, which a new store is given first.
void Driver::SetUpStore()
{
    // The answers, the configuration, the factory default and the device mode must all agree on
    // the user's store. The factory default is included because AddProfile copies it into each
    // profile it stores.
    if (m_setup.userStore) {
        m_host.answers.hasUserStore = true;
        m_host.answers.platform = kPlatformWithPersonalProfiles;
        ConfigView(&m_host.config).Set(config::kAppProfilesWithUserStore, 1);
        MainOf(m_host.factoryDefault).Set(main_block::kProfilesInUserStore, 1);
        ReassertStore();
    }

    // The flags above must be set by now, since LoadList hands the device mode and the host to the
    // module.
    const auto list = LoadList();
    m_bStoreNew = list->GetProfileCount() == 0;
    if (m_bStoreNew) {
        const ProfileListRecord record =
            NewRecord(m_host.String(ids::kFactoryDefaultName), m_host.String(ids::kFactoryDefaultComment));
        Expect(list->AddProfile(&record, m_setup.userStore) && list->SaveProfileList(),
               "the profile list cannot be stored");
        m_host.StoreFactoryDefault();
    }
    // The list is read again from the store and searched by number, because an edit can have
    // changed the name. If no profile has that number, the current one stays as it was.
    for (const ProfileListRecord& profile : Profiles()) {
        if (profile.nProfRegNum == kFactoryDefaultNumber)
            SetCurrentProfile(profile.strProfileName);
    }
}

// What an administrator's tool would have done.
void Driver::SetUpLock()
{
    // The password goes to two places that must agree: scrambled into the printer's data, and into
    // the host's configuration.
    uint8_t scrambled[config::kIdTrackingPassword.size];
    CSecretScrambler().Scramble(scrambled, kLockPassword, sizeof(scrambled));
    Expect(m_host.WritePrinterData("IDTPassword", REG_BINARY, scrambled, sizeof(scrambled)),
           "the password cannot be stored");

    const ConfigView configuration(&m_host.config);
    configuration.SetText(config::kIdTrackingPassword, kLockPassword);
    for (const auto flag : {config::kLockAppProfiles, config::kShowLockControl, config::kIdTrackingEngaged,
                            config::kIdTrackingLocksDialogs})
        configuration.Set(flag, 1);
}

// Writes 0 as well as 1, so it also takes the flag away when the profiles are the printer's.
void Driver::ReassertStore()
{
    MainOf(m_host.devMode).Set(main_block::kProfilesInUserStore, m_setup.userStore);
}

void Driver::ChangeSettings(const PrintSettings& settings)
{
    // Equal settings leave the current profile in force. Without this test, a control that reports
    // an unchanged value would detach the settings from their profile.
    if (settings == ReadSettings(m_host))
        return;
    WriteSettings(m_host, settings, m_host.devMode);
    SetCurrentProfile("");
    // The module is told last, when both the settings and the emptied name are in place.
    m_collection->DevModeChanged(&m_host);
}

// Only enters the name in the device mode. It loads none of the profile's settings, so the caller
// must know that the present ones match. An empty name means that no profile is in force.
void Driver::SetCurrentProfile(const char* name)
{
    MainOf(m_host.devMode).SetText(main_block::kProfileName, name);
}

// Asks the module rather than the device mode: the second text of the first line in its feature
// chain is the name. A missing line or text gives an empty string.
std::wstring Driver::CurrentProfileName()
{
    const TreeListNode* line = m_collection->GetFeatureChain();
    return line && line->pszText2 ? line->pszText2 : L"";
}

// Records hold their names in the language's code page, so the wide name is narrowed before the
// search. When the line shows something other than a stored name, the result is empty.
std::optional<ProfileListRecord> Driver::CurrentProfile()
{
    const std::string name = refhost::Narrow(CurrentProfileName(), GetLanguage().codePage);
    const auto list = LoadList();
    // The record is copied out, because the node belongs to the list, which ends with this method.
    if (const ProfileListNode* node = list->FindProfile(name.c_str()))
        return *node;
    return std::nullopt;
}

// Makes a new list from the store on every call, so callers see what a dialog has just changed. A
// caller that alters the list must call SaveProfileList, or the change ends with the object.
refhost::ModuleObject<CApiProfilLinkFromToReg> Driver::LoadList()
{
    auto list = m_module.Create<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    Expect(list != nullptr, "the module gives no profile list");
    list->Init(m_host.GetPrivateMain(), &m_host.devMode, &m_host, &m_host, GetLanguage().codePage);
    list->LoadProfileList();
    return list;
}

std::vector<ProfileListRecord> Driver::Profiles()
{
    std::vector<ProfileListRecord> profiles;
    const auto list = LoadList();
    // The head node holds no profile, so the walk starts at its successor. The copy keeps the
    // record and drops the links.
    for (const ProfileListNode* node = list->GetProfileListHead()->pNext; node; node = node->pNext)
        profiles.push_back(*node);
    return profiles;
}

// Everything but the two texts stays zero, including icon and number. The texts are cut after
// narrowing, so the limits count bytes of the code page, and a Japanese character may need more
// than one.
ProfileListRecord Driver::NewRecord(const std::wstring& name, const std::wstring& comment) const
{
    const UINT codePage = GetLanguage().codePage;
    ProfileListRecord record{};
    refhost::CopyCut(record.strProfileName, kProfileNameSize, refhost::Narrow(name, codePage));
    refhost::CopyCut(record.strProfileInfo, kProfileCommentSize, refhost::Narrow(comment, codePage));
    return record;
}

void Driver::AddProfile(const std::wstring& name, const std::wstring& comment, uint32_t icon,
                        const PrintSettings& settings)
{
    ProfileListRecord record = NewRecord(name, comment);
    record.nProfileIcon = icon;
    // One above the highest number in use: 1, 2 and 5 give 6, and the gap is not filled.
    // std::ranges::max needs a list that is not empty; SetUpStore puts a first profile into an
    // empty store.
    record.nProfRegNum = std::ranges::max(Profiles(), {}, &ProfileListRecord::nProfRegNum).nProfRegNum + 1;
    const auto list = LoadList();
    Expect(list->AddProfile(&record, m_setup.userStore) && list->SaveProfileList(),
           "the profile list cannot be stored");

    const auto store = m_module.Create<CApiZDPROFQVP>("ZDPROFQVP");
    store->Init(nullptr, m_printer.Name().c_str(), m_printer.Handle(), &m_host);
    // The values are filed under both name and number, so the record must have its final number by
    // now. Here 0 means success, unlike the results of AddProfile and SaveProfileList.
    const auto write = [&](const char* value, const void* data, size_t size) {
        Expect(store->WriteProfileValue(record.strProfileName, static_cast<int32_t>(record.nProfRegNum),
                                        value, data, size, REG_BINARY) == 0,
               "a profile cannot be stored");
    };

    // Starts from the factory default and not from the host's present device mode, so nothing of
    // the user's current settings gets into the profile.
    refhost::DeviceMode mode = m_host.factoryDefault;
    WriteSettings(m_host, settings, mode);
    write("Default DevMode", &mode, sizeof(mode));

    const std::vector<CustomPaperRecord> papers = CustomPapers(m_host);
    // The count is stored as a DWORD of its own and must match the number of records written after
    // it.
    const DWORD count = papers.size();
    write(kCustomPaperCountValue, &count, sizeof(count));
    write(kCustomPaperDataValue, papers.data(), count * sizeof(CustomPaperRecord));
}

void Driver::RunProfileDialog(HWND parent)
{
    m_module.RunProfile(parent, &m_host, nullptr, nullptr);
    ReassertStore();
}

// The new profile is the last in the list, and the current settings are its own.
void Driver::SaveAsProfile(HWND parent)
{
    // Any result but 1 leaves the current profile as it was. Only the name has to be set, as the
    // device mode already holds the settings that were saved.
    if (m_module.RunSaveAsProfile(parent, &m_host, nullptr) == 1)
        SetCurrentProfile(Profiles().back().strProfileName);
}

// The profile stays in force under its new name.
void Driver::EditCurrentProfile(HWND parent)
{
    // The record is taken before the dialog opens, because its number outlasts a change of name.
    // If number 3 goes from "Draft" to "Final", the loop below finds 3 again and puts "Final" in
    // force. Without a current profile the dialog is not opened at all.
    const std::optional<ProfileListRecord> before = CurrentProfile();
    NameSlot replaced;
    if (!before || m_module.EditProfileDialog(parent, &m_host, nullptr, before->strProfileName, replaced,
                                              sizeof(replaced)) != 1)
        return;
    for (const ProfileListRecord& profile : Profiles()) {
        if (profile.nProfRegNum == before->nProfRegNum)
            SetCurrentProfile(profile.strProfileName);
    }
}

}  // namespace demo
