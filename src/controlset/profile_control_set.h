// ApiControlSetProfil: the profile page, its dialog, and the engine that captures and restores settings.
#pragma once

#include "common/file_dialog.h"
#include "common/font.h"
#include "common/help.h"
#include "common/list_view.h"
#include "common/picture.h"
#include "common/tree_list.h"
#include "common/window.h"
#include "controlset/list_drag.h"
#include "controlset/prompt.h"
#include "store/manage_profile.h"
#include "store/profile_link.h"
#include "store/profile_store.h"

class CDisplayProfile;

// Marks a command of the dialog as under way for as long as it lives: a selection's compare waits for its
// end.
class CommandUnderWay {
public:
    explicit CommandUnderWay(bool& running) : m_running(running), m_bOuter(std::exchange(running, true)) {}
    CommandUnderWay(const CommandUnderWay&) = delete;
    CommandUnderWay& operator=(const CommandUnderWay&) = delete;
    ~CommandUnderWay() { m_running = m_bOuter; }

private:
    bool& m_running;
    bool m_bOuter;
};

// One object for each use: every export makes its own, and CControlSetProfil keeps one for the host.
// Its operations are spread over the files that the headings below name.
class ApiControlSetProfil final : public CApiImplementation<ApiControlSetProfil, CApiControlSet>,
                                  public ProfileOwner {
public:
    ApiControlSetProfil();
    ApiControlSetProfil(const ApiControlSetProfil&) = delete;
    ApiControlSetProfil& operator=(const ApiControlSetProfil&) = delete;
    ~ApiControlSetProfil();

    // The host's page interface (page.cpp, settings_summary.cpp).

    uint32_t GetKind() override { return 2; }
    uint32_t GetOrder() override { return m_page.dwOrder; }
    uint32_t GetId() override { return 11; }
    uint32_t GetFlags() override { return 0; }
    const wchar_t* GetName() override { return L"Profile"; }
    SIZE* CreatePageWindow(SIZE* size) override;
    SIZE* GetDefaultSize(SIZE* size) override;
    void SetPosition(uint32_t x, uint32_t y) override { m_page.position = {x, y}; }
    void SetHostPair(uint32_t first, uint32_t second) override { m_page.hostPair = {first, second}; }
    uint32_t GetHostFirst() override { return m_page.hostPair.first; }
    uint32_t GetHostSecond() override { return m_page.hostPair.second; }
    HICON GetIcon(bool* loaded) override;
    uint32_t OnFlag(bool /*flag*/) override { return 0; }
    uint32_t OnCommandId(uint16_t /*id*/) override { return 1; }
    uint32_t QueryZero() override { return 0; }
    void Activate(uint32_t reason) override;
    uint32_t Deactivate() override;
    uint32_t QueryFlagA() override { return 1; }
    uint32_t QueryFlagB() override { return 1; }
    void SetHost(CApiCtrlSetCollection* collection) override { m_pHost = collection; }
    CApiCtrlSetCollection* GetHost() override { return m_pHost; }
    void OnDevModeChanged(CApiDataManager* /*data*/) override {}
    void OnHostNotifyA() override {}
    uint32_t QueryFlagC() override { return 1; }
    void SetStateByte(uint8_t state) override { m_page.bState = state; }
    uint8_t GetStateByte() override { return m_page.bState; }
    uint32_t QueryValueA() override { return UINT32_MAX; }
    uint32_t QueryValueB() override { return UINT32_MAX; }
    uint32_t QueryFlagD() override { return 1; }
    uint32_t QueryFlagE() override { return 1; }
    void OnHostNotifyB() override {}
    void OnHostNotifyC() override {}
    TreeListNode* GetFeatureChain() override;
    // The slot behind the interface's: a host string into two buffers of 260 characters.
    virtual bool LoadResString(uint32_t id, wchar_t* wide, char* narrow);

    void SetResourceModule(HMODULE module) { m_hResources = module; }
    void SetOrder(uint32_t order) { m_page.dwOrder = order; }
    void SetDefaultSize(SIZE size) { m_page.defaultSize = size; }

    // The windows that the exports show (dialog.cpp, capture.cpp, edit_profile.cpp).

    // Returns the profile dialog's result, or 0 when it does not start.
    INT_PTR RunProfileDialog(HWND parent, CApiCtrlSetCollection* collection);
    // Saves the current settings under a name that it asks for; true when a profile was added.
    bool RunSaveAs(HWND parent, CApiCtrlSetCollection* collection);
    // Stores what the user changes, and returns the profiles-changed flag; false when it was not stored.
    // `replacedName` receives the name of a profile that a rename replaced.
    bool EditProfile(HWND parent, const char* profile, std::span<char> replacedName, bool load,
                     CProfilLinkFromToReg* link);

    // The environment (environment.cpp).

    // Loads it once. `link` stays the caller's and is reloaded on request; null makes a list of our own.
    bool InitFromHost(CProfilLinkFromToReg* link, bool reload);
    [[nodiscard]] bool IsEnvironmentReady() const { return m_env.devMode && m_env.main && m_env.config; }
    // Settles language and text mode, and returns the profile dialog's template.
    uint16_t GetDeviceInfo();
    // Null when memory is short. The copy lasts until the next one is asked for.
    ZDPROFQVP* GetStore();
    ZDPROFQVP* GetStoreCopy();

    // A profile's values (profile_values.cpp). `load` asks for InitFromHost first.

    // False only when the profile is not in the list.
    bool RestoreProfilePrinterRegData(const char* profile, bool load);
    // True when the value was stored.
    bool SetProfileValue(const char* profile, const char* name, ByteSpan data) override;
    // Deletes the values of a profile that is in the list.
    bool DeleteProfilePrinterRegData(const char* profile);
    // The same by number, for a profile that has left the list.
    bool DeleteProfileValues(const char* profile, uint32_t number);
    // Deletes whatever is left at a number that is about to be handed out, unless it may be another
    // profile's. The caller has compared the stored list since it last waited for the user.
    WriteOutcome EmptyNumber(uint32_t number);

    // A profile's device mode (restore_devmode.cpp).

    // False only when the profile is not in the list.
    bool RestoreProfileDevMode(const char* profile, uint8_t keptUnlocked, bool load);
    // The stored device mode as a restore hands it on; empty when the profile has none that passes the size
    // check.
    ByteBuffer LoadProfileDevMode(const char* profile);
    static BlockView GetPlugInAddr(DevModeView devMode, uint16_t id);
    // Whether a profile file with this header was written for another model than ours.
    bool IsOtherModel(const char* model, uint16_t driverVersion);

    // Application bindings (app_bindings.cpp).

    // Brings the stored bindings in line with the stored profile list: each follows its profile's number,
    // takes that profile's name and comment, and goes with it. False when they could not be stored.
    // The bindings of `replaced`, once its number has left the list, go to the profile of its name.
    bool SyncAppProfiles(const ProfileListRecord* replaced = nullptr);
    // The list of bindings, modal to `parent`.
    void RunAppProfileDialog(HWND parent);

    // Offered to the driver, though the module has no use for them itself (page_extras.cpp,
    // control_help.cpp, driver_value.cpp, diagnostics.cpp).

    void UpdatePageWindow(bool redraw) const;
    void SelectListNode(const ProfileListNode* node) const;
    void UpdateClientSummary();
    // As DrawPicture. Without a resource module the bitmap is taken from the help folder's "OEMRes.dll".
    enum class PictureKind { None = 1, Oem = 2 };
    bool DrawOemPicture(HDC dc, PictureKind kind, uint16_t bitmapId, int frameId) const;
    // A line of a summary in plain text, laid out for the hint control.
    [[nodiscard]] AnsiText FormatSummaryLine(const char* label, const char* value) const;
    // Of the current paper as it is turned, in the configured unit, and times `factor`.
    [[nodiscard]] float GetPaperWidth(float factor) const;
    [[nodiscard]] float GetPaperLength(float factor) const;
    void OnHelpContext(const HELPINFO& request) const;
    void OnHelpContextMenu(LPARAM screenPoint) const;
    void DeleteDriverValue(const char* name) const;
    bool ReadScrambledFlag(const char* name);
    static void DumpDevMode(DevModeView devMode);

private:
    // What the control set knows of its printer and its host.
    struct Environment {
        bool bLoaded = false;
        DevModeView devMode;
        MainView main;
        ConfigView config;
        OptionView options;
        HANDLE hPrinter = INVALID_HANDLE_VALUE;
        uint32_t dwPlatform = 0;
        TextMode text;
        UiLanguage language;
        bool bRightToLeft = false;
        WideText wstrPrinterName;
        AnsiText strPrinterName;             // as the ANSI platform has it
        WideText wstrKeyName;                // a network printer's has commas for backslashes
        bool bUserStore = false;             // the host has one, and this is no network printer
        bool bProfilesInPrinterData = true;  // the storage mode
        bool bEditingAllowed = false;
    };

    // What the host keeps in its page.
    struct Page {
        HWND hWindow = nullptr;
        uint32_t dwOrder = 2500;
        SIZE defaultSize{155, 150};
        std::pair<uint32_t, uint32_t> position;
        std::pair<uint32_t, uint32_t> hostPair;
        uint8_t bState = 0;
    };

    static constexpr size_t kHotKeySlots = 8;
    // What the page sends itself to compare a selection once the list view has done with its input, and
    // the timer that tries again while the mouse button that made it is still down.
    static constexpr UINT kCompareSelectionMessage = WM_APP + 1;
    static constexpr UINT_PTR kCompareSelectionTimer = 1;

    // What the profile dialog holds while its window, m_page.hWindow, exists.
    struct Dialog {
        ListView list;
        UniqueFont font;
        ProfileIcons icons;
        UniqueImageList images;
        ListDrag drag;
        HelpFile help;
        int hotKeyIds[kHotKeySlots] = {};
        int nNameColumnWidth = 0;
        bool bSummaryHeld = false;  // while the selection passes through states that nobody gets to see
        // The user has changed the selection, and it waits for a compare and its summary.
        bool bSelectionToCompare = false;
        bool bCompareQueued = false;   // a message that compares it is on its way
        bool bCommandRunning = false;  // its prompts and dialogs may dispatch that message
        bool bReadOnly = false;
        bool bFileDialogOpen = false;
    };

    using StoredList = CProfilLinkFromToReg::StoredList;

    [[nodiscard]] CApiDataManager& Data() const { return *m_pHost->GetDataManager(); }
    [[nodiscard]] CApiUIManager& Ui() const { return *m_pHost->GetUIManager(); }

    // environment.cpp: the steps that InitFromHost shares with the dialog's set-up.
    bool FetchHostRecords();
    void FetchResourceModule() { m_hResources = Data().GetResourceModule(); }
    void IdentifyPrinter();
    [[nodiscard]] UniquePrinter OpenOwnPrinter(ACCESS_MASK rights = 0) const;
    bool AttachProfileList(CProfilLinkFromToReg* link);
    void ReleaseProfileList();
    void SeedUserStore();
    void ReleaseStore();
    bool IsWesternLanguage();
    [[nodiscard]] bool IsEditingAllowed() const;
    [[nodiscard]] bool IsExtendedModel() const;

    // profile_values.cpp
    const ProfileListNode* FindProfile(const char* profile, bool load = false);
    // Runs `write`, which says whether it succeeded; its SetProfileValue calls share one index update.
    // When either fails, the values that were new to the profile are gone again. The number is one that
    // EnterNewProfile has just emptied.
    template <class Write>
    bool WriteProfileValues(uint32_t number, Write write);

    // app_bindings.cpp
    [[nodiscard]] HeapArray<ProfileListRecord> LoadProfileRecords() const;

    // restore_devmode.cpp
    // Makes `devMode`, which LoadProfileDevMode gave, the current one.
    void RestoreProfileDevMode(const char* profile, DevModeView devMode, uint8_t keptUnlocked);
    void RestoreDevMode(ZDPROFQVP& store, DevModeView devMode, uint32_t number);

    // page.cpp
    bool ReachResourceModule();

    // dialog.cpp
    // Takes the host's records for an export that shows a window; false when none may or can be shown.
    bool BeginRun(CApiCtrlSetCollection* collection);
    // The procedure for the window that this object is about to create.
    DLGPROC PrepareDlgProc();
    static INT_PTR CALLBACK DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnProfileMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnNotify(WPARAM controlId, NMHDR& notification);
    void OnListNotify(const NMHDR& notification);
    void OnSelectionChanged(const NMLISTVIEW& change);
    void OnListKey(WORD key) const;
    void PostCommand(int id) const;
    void OnContextHelp(HWND window) const;
    bool OnHelp(const HELPINFO& request, uint32_t helpId) const;
    void OnDestroy();

    // dialog_init.cpp
    bool OnInit(HWND window);
    bool LoadDialogEnvironment();
    void CheckFactoryDefaultDevMode(ZDPROFQVP& store);
    void ShowFirstProfile();
    void UpdateSelection();
    [[nodiscard]] int FindProfileInForce() const;
    void RefreshHostKeepingSimplex() const;

    // dialog_look.cpp
    void DressDialog();
    DialogFontSpec GetDialogFont();
    void ApplyTexts(std::span<const ControlTextEntry> texts,
                    std::span<const TitleTextEntry> titles = {}) const;
    bool BuildIconImageList();
    void FillIconImageList();
    void ReLayOutControls(uint32_t templateId) const;
    void ShowStoreLabel() const;

    // dialog_paint.cpp
    [[nodiscard]] HMODULE PictureModule(HWND dialog) const;
    void OnMeasureItem(HWND dialog, MEASUREITEMSTRUCT& item);
    [[nodiscard]] uint32_t IconOfItem(int item) const;
    void DecodeVisibleIcons();
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    void DrawListItem(HDC dc, RECT row, const char* name, uint32_t icon);
    void OnPaint(HWND dialog) const;
    static bool DrawPicture(HWND dialog, HDC dc, HMODULE module, uint16_t bitmapId, int frameId);

    // dialog_list.cpp. Without the dialog's window these do nothing, and find nothing.
    void FillProfileList();
    void SelectFirstOfNewList();
    int InsertProfileItem(const char* name, uint32_t icon);
    [[nodiscard]] int FindListItem(const char* name) const;
    void FitNameColumn();
    CDisplayProfile* GetSummary();
    const ProfileListNode* ProfileToSummarize();
    void UpdateSummary();
    // A selection that the user changes is summarized as it is stored under its name: another control set
    // may have changed the list since it was read. The list view goes on with the rows that it worked out
    // before it told of the change, so the compare waits until the list view has done with the input.
    // Selections that the dialog makes while it fills a list that it has just read, or shows profiles that it
    // has just stored, are held, and not compared; a command or a drag compares at its own writes, and fills
    // the summary as it ends.
    void QueueSelectionCompare();
    void CompareSelection();
    void EndOfCommand();
    // The profiles that are selected and focused, by name, to be selected again in a list filled anew.
    struct SelectionByName {
        NameSlot selected[kMaxProfileRecords] = {};
        size_t selectedCount = 0;
        NameSlot focused = {};
    };
    [[nodiscard]] SelectionByName TakeSelection() const;
    void SelectAgain(const SelectionByName& selection);
    void Summarize(const ProfileListNode* profile);
    void ClearSummary();
    // Reads the stored list again and shows it, with the profiles that it still names selected as they were.
    void ShowStoredListAgain();
    // Shows the list of the store that m_env.bProfilesInPrinterData names, and returns that mode.
    bool SwitchProfileStore();

    // buttons.cpp
    void UpdateButtons();
    void DisableProfileButtons() const;
    void MakeOkTheDefaultButton() const;

    // hot_keys.cpp
    void RegisterHotKeys();
    void UnregisterHotKeys() const;
    void ReRegisterHotKeys();
    void OnHotKey(WPARAM id) const;

    // drag_reorder.cpp
    // The profiles that an administrator keeps for all users are only there to be applied.
    [[nodiscard]] bool ShowsSharedProfiles() const;
    void OnBeginDrag(const NMLISTVIEW& start);
    void OnDragMove(LPARAM position) const;
    void OnEndDrag(LPARAM position);
    void DropSelection(int target);
    void OnCaptureLost();

    // printer_rename.cpp: the ANSI platform names the files of a profile's values after the printer.
    bool FollowPrinterRename(ZDPROFQVP& store) const;
    void ReconcilePrinterName(ZDPROFQVP& store);
    void RememberPrinterName() const;

    // settings_summary.cpp
    [[nodiscard]] UiLanguage GetUILanguage() const;
    bool IsProfileUsable(const char* name);
    void StripAccelerator(char* text) const;
    [[nodiscard]] AnsiText NoProfileName() const;
    void SetCurrentProfileName(const char* name);
    void SetNoCurrentProfile();

    // commands.cpp. The commands work on the page window and its list.
    bool OnCommand(WPARAM wParam);
    void RunCommand(uint16_t command);
    void OnAdd();
    void OnDelete();
    void DeleteSelectedProfiles();
    [[nodiscard]] int ProtectedItem() const;
    void OnInformation();
    void SetStorageMode(bool inPrinterData);
    void CloseDialog();
    void NotifyHost(UINT_PTR from) const;
    void NotifyHostOfChanges() const;

    // prompt.cpp. Each returns the user's answer; the last two put their argument into the text.
    int Ask(HWND owner, const Prompt& prompt) const;
    int Ask(HWND owner, const Prompt& prompt, const char* name) const;
    int Ask(HWND owner, const Prompt& prompt, int number) const;
    int ShowPrompt(HWND owner, const Prompt& prompt, const wchar_t* text) const;
    void TellFailure(CommandContext command, DWORD error) const;
    void TellNotStored(CommandContext command, WriteOutcome refusal = WriteOutcome::Refused) const
    {
        TellFailure(command, ErrorOf(refusal));
    }

    // list_changes.cpp. Whatever takes a command and returns false has told the user, and has left the
    // stored list in the list object and the list view: node pointers and item indexes are then void.

    // Saves the list object and reads the count again.
    bool SaveList(CommandContext command);
    // The lowest number that no profile holds (app_bindings.cpp). Without `bindingsInLine` a binding that
    // outlived its profile may still be stored; no number that a binding holds is then handed out, so that
    // none passes on. Nor is a number that one of UnkeptBindings holds.
    [[nodiscard]] uint32_t FreeNumber(bool bindingsInLine) const;
    // The bindings of the store that the dialog shows, where the device mode names the other store: the
    // upkeep keeps the bindings of that other one, and never reaches these. Nothing where the two are one.
    [[nodiscard]] std::optional<HeapArray<AppProfileRecord>> UnkeptBindings() const;
    [[nodiscard]] bool UnkeptBindingHolds(uint32_t number) const;
    // The one road into the list. The record gets a number without values, and takes the place of a profile
    // of its name, which loses its values and bindings only once the new one is stored. `writeValues` stores
    // the values with SetProfileValue, and says whether it did. The record takes the number that FreeNumber
    // gives after an upkeep, or `number` where the caller knows that no profile holds it. Callers compare the
    // stored list (ShowsStoredList) after they last waited for the user, and run this only on no change.
    template <class Write>
    bool StoreNewProfile(CommandContext command, ProfileListRecord record, Write writeValues,
                         std::optional<uint32_t> number = std::nullopt);
    bool EnterNewProfile(CommandContext command, ProfileListRecord& record, std::optional<uint32_t> number);
    // Empties the record's number and adds the record to the list object.
    WriteOutcome EnterNumberedProfile(const ProfileListRecord& record);
    bool CommitNewProfile(CommandContext command, const ProfileListRecord& record, bool valuesStored);
    // Gives the profiles just stored their items, and selects the last; the caller fills the summary.
    void ShowNewProfiles(std::span<const ProfileListRecord> records);
    // Frees the name in the list object. The factory default's is never freed.
    bool RemoveReplacedProfile(CommandContext command, const char* name);
    // Deletes the values of a profile that has left the stored list.
    void DiscardValues(const ProfileListRecord& profile);
    // Takes back the values that a refused command wrote at a number that EnterNumberedProfile emptied for
    // it, whoever the stored list gives that number to by now.
    void DiscardNewValues(const ProfileListRecord& profile);
    // Leaves a refusal to its caller; once the list is stored, it finishes off a replaced profile.
    WriteOutcome StoreList(CommandContext command);
    // Gives up the changes that are not stored, and shows the list. A list that cannot be read is shown as it
    // was known, and keeps the selection by name; `keepSelection` keeps it in any case.
    void ReloadList(bool keepSelection = false);
    // False when another writer has changed the stored list since it was read or written here. It is then
    // read and shown again, and the user is told: the command that was to run on the old list does not.
    bool ShowsStoredList(CommandContext command);

    // edit_profile.cpp
    // Edits the focused profile and shows the outcome: the Edit command, and a double click.
    void OnEdit();
    bool EditSelectedProfile();
    bool StoreEditedProfile(HWND parent, ProfileListNode& stored, const ProfileListRecord& edited,
                            std::span<char> replacedName);
    // The add/edit dialog, with the summary of `stored`, or else of the current settings.
    bool RunProfileEditor(HWND parent, ProfileListRecord& profile, const ProfileListNode* stored);

    // new_profile.cpp
    enum class NameChoice { Accepted, GivenUp, AskAgain };
    bool RunAddProfileDialog(HWND parent, ProfileListRecord& profile);
    NameChoice ResolveNewName(HWND parent, const ProfileListRecord& profile);

    // capture.cpp
    bool SaveCurrentAsProfile(HWND parent);
    bool SaveProfileDevMode(const char* profile);
    void ConvertDevMode(DevModeView devMode);

    // secure_settings.cpp
    void FixPrivateForDevice();

    // capture_values.cpp
    bool SaveProfilePrinterRegData(const char* profile);
    bool CopyListedValues(const char* profile);
    bool CopyKeyValues(const char* profile);
    bool CopyDriverValue(const char* profile, const char* name, const std::optional<ByteBuffer>& data);

    // apply.cpp
    enum class ApplyResult { NothingSelected, Unusable, Applied };
    void OnApply();
    void OnOk();
    // Applies the profile that is both focused and selected, unless its device mode cannot be used: then it
    // changes nothing, and tells the user.
    ApplyResult ApplySelectedProfile();
    void LoadProfileSettings(const char* profile, DevModeView devMode, bool securityLocked);
    void AdjustAppliedSettings(const char* profile, bool hadPersonalJobStorage);
    [[nodiscard]] uint32_t ProfileNumber(const char* profile) const;
    void RestoreColorData(const char* profile);

    // import.cpp
    enum class ImportChoice { Take, Skip, Stop };
    void OnImport();
    std::optional<WideText> ChooseProfileFile(FileDialogKind kind, uint16_t titleId);
    // True when the file was read, whatever became of its entries.
    bool ImportProfileFile(const wchar_t* path);
    void ImportEntries(ManageProfile& file);
    ImportChoice ResolveImportName(HWND owner, const ProfileListRecord& record, bool lastEntry) const;
    // An entry of a new name: its values are stored, and the list object holds it, but the stored list
    // names it only when ListImportedProfiles stores the list with `unlisted`, the entries before it.
    bool StoreImportedEntry(ManageProfile& file, const ProfileEntryHeader& entry, ProfileListRecord& record,
                            std::span<const ProfileListRecord> unlisted, bool bindingsInLine);
    // Stores the list that names them, and shows them; false when the user has been told of a failure.
    // After a refusal of the entry that followed them, they are stored as well as the store lets them, and
    // the user is told of that refusal.
    bool ListImportedProfiles(CommandContext command, std::span<const ProfileListRecord> unlisted,
                              WriteOutcome entryRefused = WriteOutcome::Done);
    bool ReplaceWithImportedEntry(ManageProfile& file, const ProfileEntryHeader& entry, bool bindingsInLine);

    // export.cpp
    void OnExport();
    void ExportSelectedProfiles(const wchar_t* path);

    CApiCtrlSetCollection* m_pHost = nullptr;
    HMODULE m_hResources = nullptr;
    Environment m_env;
    Page m_page;
    Dialog m_dialog;
    std::unique_ptr<CDisplayProfile> m_pSummary;
    bool m_bProfilesChanged = false;

    CProfilLinkFromToReg* m_pLink = nullptr;  // the caller's, or m_pOwnLink
    std::unique_ptr<CProfilLinkFromToReg> m_pOwnLink;
    uint32_t m_dwProfilCount = 0;
    std::unique_ptr<ZDPROFQVP> m_pStore;
    std::unique_ptr<ZDPROFQVP> m_pStoreCopy;
    ProfileValueWriter* m_pValueWriter = nullptr;  // inside WriteProfileValues
    // Has left the list object for a profile of its name; keeps its values until that list is saved.
    std::optional<ProfileListRecord> m_replacedProfile;
    bool m_bBindingsOnHold = false;  // the command that is running sees to the bindings when it ends

    CTreeList m_summaryTree;
};

template <class Write>
bool ApiControlSetProfil::WriteProfileValues(uint32_t number, Write write)
{
    const std::unique_ptr<ZDPROFQVP> store = GetStore() ? m_pStore->Clone() : nullptr;
    if (!store)
        return false;
    ProfileValueWriter writer(*store, number, ProfileValueWriter::Cleared::Yes);
    m_pValueWriter = &writer;
    const ScopeExit endOfWriting([&] { m_pValueWriter = nullptr; });
    return write() && writer.Commit();
}

template <class Write>
bool ApiControlSetProfil::StoreNewProfile(CommandContext command, ProfileListRecord record, Write writeValues,
                                          std::optional<uint32_t> number)
{
    return EnterNewProfile(command, record, number) &&
           CommitNewProfile(command, record, WriteProfileValues(record.nProfRegNum, writeValues));
}
