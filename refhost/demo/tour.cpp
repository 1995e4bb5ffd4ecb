// RefHostTour FOLDER en|ja|he: works the demo's window and the module's dialogs as a user would.
//
// Its printers are temporary ones, so the profiles that a user saved in the demo stay as they are.
#include "hostapi/control_ids.h"
#include "refhost/demo/preferences_ids.h"
#include "refhost/demo/preferences_window.h"
#include "refhost/demo/sample_profiles.h"
#include "refhost/demo/tour_guide.h"

#include <cstdio>

namespace demo {
namespace {

using refhost::SamplePrinter;

// Export writes this file into the tour's folder and StartImport reads it there, so the color
// printer's visit must come before the mono printer's.
constexpr wchar_t kProfileFile[] = L"profiles.qvp";
constexpr int kCalendarIcon = 31;

// Opens the preferences window, runs the script, and closes the window.
void Visit(Driver& driver, const std::function<void(const ui::Window&)>& script)
{
    // RunPreferencesWindow returns only when the window is closed, so the script is handed to
    // Drive as a second function beside it. The click on Cancel at the end is what lets the first
    // one return.
    ui::Drive([&] { RunPreferencesWindow(driver); },
              [&] {
                  const ui::Window preferences = ui::WaitForDialog(IDC_PROFILES);
                  script(preferences);
                  preferences.Item(IDCANCEL).Click();
              });
}

// Clicks a button, and returns the dialog that it opens, known by one of its controls.
ui::Window Open(const ui::Window& owner, int button, int control)
{
    // The control must be one that the new dialog has and the windows already open lack, as it is
    // all that tells them apart.
    owner.Item(button).Click();
    return ui::WaitForDialog(control);
}

ui::Window OpenProfiles(const ui::Window& preferences)
{
    return Open(preferences, IDC_PROFILES, profile_dlg::kProfileList);
}

ui::Window OpenApplications(const ui::Window& profiles)
{
    return Open(profiles, profile_dlg::kApplications, app_list_dlg::kListLabel);
}

ui::ListView ListOf(const ui::Window& profiles)
{
    return ui::ListView(profiles.Item(profile_dlg::kProfileList));
}

std::wstring Listed(const ui::Window& profiles)
{
    return Joined(ListOf(profiles).Column());
}

// The current profile and the settings, as the preferences window shows them.
std::wstring Shown(const ui::Window& preferences)
{
    // The order here is the one that the expected texts of the steps use: paper, orientation,
    // color, watermark, copies, sides. A change to it means changing them all.
    Texts settings;
    for (const int id : {IDC_PAPER, IDC_ORIENTATION, IDC_COLOR, IDC_WATERMARK})
        settings.push_back(preferences.Item(id).Text());
    settings.push_back(L"x" + preferences.Item(IDC_COPIES).Text());
    settings.emplace_back(preferences.Item(IDC_DUPLEX).IsChecked() ? L"two-sided" : L"one-sided");
    return preferences.Item(IDC_PROFILE_NAME).Text() + L" (" + Joined(settings) + L")";
}

std::wstring Bindings(const ui::Window& applications)
{
    Texts bindings;
    // Column 1 holds the program and column 2 the profile, giving for example "notepad.exe -> Eco
    // Draft". A row with fewer columns makes at() throw, which stops the tour.
    for (const Texts& row : ui::ListView(applications.Item(app_list_dlg::kBindingList)).Rows())
        bindings.push_back(row.at(1) + L" -> " + row.at(2));
    return Joined(bindings);
}

void Drag(const ui::ListView& list, int from, int to)
{
    // Both points are taken before the button goes down, while the rows are still in their places.
    const POINT start = list.CenterOf(from);
    const POINT end = list.CenterOf(to);
    ui::MoveMouse(start);
    ui::PressMouse();
    // The stop halfway makes the list see the mouse move with the button held before it reaches
    // the target. Rows centred at heights 100 and 40 give a stop at 70.
    ui::MoveMouse({start.x, (start.y + end.y) / 2});
    ui::MoveMouse(end);
    ui::ReleaseMouse();
}

// Runs one of two scripts. ShowEverything compares what the windows show with fixed English texts,
// and its steps build on each other: each one starts from the profiles, settings and files that
// the earlier ones left. ShowWindows works in any of the languages, so it finds things by row or
// by translated text. Expect throws or passes its text on as the result of the step.
class Tour {
public:
    Tour(const std::filesystem::path& folder, const Language& language)
        : m_guide(folder, language), m_language(language)
    {
    }

    // Everything that the module does for a user.
    void ShowEverything()
    {
        // The printer outlives both drivers below, so the second one finds what the first one
        // stored. Each driver has a block of its own so that it is gone before the next one
        // starts.
        const SamplePrinter color(L"Tour Color Finisher", refhost::ColorFinisher());
        {
            m_guide.Heading(L"Sample Color Finisher");
            Driver driver(color, {});
            Start(driver);
            Visit(driver, [&](const ui::Window& preferences) {
                ApplySaveAndEdit(preferences);
                const ui::Window profiles = OpenProfiles(preferences);
                ManageList(profiles);
                Export(profiles);
                Bind(profiles);
                profiles.Item(IDCANCEL).Click();
            });
        }
        {
            m_guide.Heading(L"The same printer at its next start, with the ID-tracking lock on");
            Driver driver(color, {.locked = true});
            // Start is not called this time: the profiles must come from the printer's store, or
            // Return would prove nothing.
            Visit(driver, [&](const ui::Window& preferences) { Return(preferences); });
        }

        const SamplePrinter mono(L"Tour Mono", refhost::PlainMono());
        {
            m_guide.Heading(L"Sample Mono");
            Driver driver(mono, {});
            // The mono printer gets its custom paper but no sample profiles, so that the list
            // after the import holds only the factory default and the imported ones.
            AddSampleCustomPaper(driver);
            Visit(driver, [&](const ui::Window& preferences) { Import(preferences); });
        }
        m_guide.Heading(L"The same printer with a per-user store");
        // This is the same mono printer, whose shared store now holds the imported profiles. The
        // user's own list must start without them.
        Driver driver(mono, {.userStore = true});
        Visit(driver, [&](const ui::Window& preferences) { FillUserStore(driver, preferences); });
    }

    // Each window once.
    void ShowWindows()
    {
        m_guide.Heading(std::wstring(L"Sample Color Finisher in ") + m_language.name);
        const SamplePrinter printer(L"Tour Color Finisher", refhost::ColorFinisher());
        // The lock is on from the start, so that one visit can show the locked window, the
        // password dialog and the bindings being changed.
        Driver driver(printer, {.language = &m_language, .locked = true});
        Start(driver);
        Visit(driver, [&](const ui::Window& preferences) {
            const ui::Window profiles = OpenProfiles(preferences);
            ApplyAndAdd(preferences, profiles);
            const ui::Window applications = OpenApplications(profiles);
            Unlock(applications);
            m_guide.Step(L"Bind a program to the new profile", [&] {
                // The new profile has a translated name, so it is taken from the end of the list,
                // where ApplyAndAdd left it.
                const std::wstring name = ListOf(profiles).Column().back();
                AddBinding(applications, L"Notepad", name);
                return Expect(Bindings(applications), L"notepad.exe -> " + name);
            });
            applications.Item(IDOK).Click();
            profiles.Item(IDCANCEL).Click();
            // The picture waits until the other dialogs are closed, and shows the profile that
            // ApplyAndAdd applied.
            m_guide.Picture(preferences, "preferences");
        });
    }

private:
    void Start(Driver& driver)
    {
        m_guide.Step(L"Register the module with command 601", [&] {
            // The paper goes first, because two of the samples name it by its code.
            AddSampleCustomPaper(driver);
            AddSampleProfiles(driver);
            return refhost::Widen(driver.Registration());
        });
    }

    // Waits for a message box whose text begins like this, and answers it.
    void Answer(const std::wstring& beginning, int button, const std::string& picture = {})
    {
        const ui::Window box = ui::WaitForMessage();
        // Only as much of the message as the expected beginning is compared, so the rest may vary.
        // A shorter message fails.
        Expect(box.MessageText().substr(0, beginning.size()), beginning);
        // The picture must be taken before the answer, which closes the box.
        if (!picture.empty())
            m_guide.Picture(box, picture);
        ui::AnswerMessage(button);
    }

    void ApplySaveAndEdit(const ui::Window& preferences)
    {
        m_guide.Step(L"Open the printing preferences", [&] {
            m_guide.Picture(preferences, "preferences");
            // No profile has been applied yet, so these are the printer's defaults.
            return Expect(Shown(preferences),
                          L"Factory Default (A4, Portrait, Auto color, Off, x1, one-sided)");
        });
        m_guide.Step(L"Apply a profile", [&] {
            const ui::Window profiles = OpenProfiles(preferences);
            ListOf(profiles).Select(L"Board Meeting");
            m_guide.Picture(profiles, "profiles");
            profiles.Item(profile_dlg::IDC_BUTTON_PROFILE_APPLY).Click();
            // This is read while the profile window is still open: Apply must reach the
            // preferences at once, without waiting for that window to close.
            const std::wstring whileOpen = Shown(preferences);
            profiles.Item(IDCANCEL).Click();
            m_guide.Picture(preferences, "preferences-applied");
            return Expect(whileOpen,
                          L"Board Meeting (A4, Landscape, Full color, CONFIDENTIAL, x12, two-sided)");
        });
        m_guide.Step(L"Change settings by hand", [&] {
            preferences.Item(IDC_PAPER).Choose(L"A3");
            preferences.Item(IDC_WATERMARK).Choose(L"Off");
            preferences.Item(IDC_COPIES).Type(L"3");
            // The click toggles the box. It gives one-sided only because Board Meeting, applied in
            // the step before, had turned two-sided printing on.
            preferences.Item(IDC_DUPLEX).Click();
            // Once the settings differ from the applied profile, the window names no profile.
            return Expect(Shown(preferences), L"None (A3, Landscape, Full color, Off, x3, one-sided)");
        });
        m_guide.Step(L"Save them as a profile", [&] {
            const ui::Window add = Open(preferences, IDC_SAVE_AS, add_profile_dlg::kName);
            add.Item(add_profile_dlg::kName).Type(L"Planner");
            add.Item(add_profile_dlg::kIconList).Choose(kCalendarIcon);
            add.Item(add_profile_dlg::kComment).Type(L"For the office wall");
            m_guide.Picture(add, "add-profile");
            add.Item(IDOK).Click();
            // Saving also makes the new profile the current one, so its name replaces None while
            // the settings stay.
            return Expect(Shown(preferences), L"Planner (A3, Landscape, Full color, Off, x3, one-sided)");
        });
        m_guide.Step(L"Edit the profile's name", [&] {
            const ui::Window edit = Open(preferences, IDC_EDIT, add_profile_dlg::kName);
            edit.Item(add_profile_dlg::kName).Type(L"Wall Planner");
            m_guide.Picture(edit, "edit-profile");
            edit.Item(IDOK).Click();
            return Expect(preferences.Item(IDC_PROFILE_NAME).Text(), L"Wall Planner");
        });
    }

    // Returns what the view says of the selected profile.
    std::wstring ShowInformation(const ui::Window& profiles)
    {
        const ui::Window information = Open(profiles, profile_dlg::kInformation, add_profile_dlg::kName);
        m_guide.Picture(information, "information");
        // Column 0 has the labels and column 1 the values. They are read before the window closes,
        // and empty ones are dropped so that the joined text has no gaps.
        const Texts values = ui::ListView(information.Item(add_profile_dlg::kSummaryList)).Column(1);
        information.Send(WM_CLOSE);
        Texts filled;
        std::ranges::copy_if(values, std::back_inserter(filled), [](auto& value) { return !value.empty(); });
        return Joined(filled);
    }

    void ManageList(const ui::Window& profiles)
    {
        const ui::ListView list = ListOf(profiles);
        m_guide.Step(L"Look at its information", [&] {
            // Nothing is selected here first. The step relies on the profile window opening with
            // the current profile, Wall Planner, selected.
            std::wstring values = ShowInformation(profiles);
            // Only the end is compared, because other values come before the settings. They still
            // appear in the step's result.
            Expect(values.ends_with(L"A3, 600 dpi, Landscape, Full color, 3"), "it lists other settings");
            return values;
        });
        m_guide.Step(L"Drag it up the list", [&] {
            // The new profile was added at the end. Dropped on the row of Eco Draft, it takes that
            // place and pushes the others down by one.
            Drag(list, list.RowOf(L"Wall Planner"), list.RowOf(L"Eco Draft"));
            return Expect(
                Listed(profiles),
                L"Factory Default, Wall Planner, Eco Draft, Board Meeting, Photo Postcard, Envelopes");
        });
        m_guide.Step(L"Delete a profile", [&] {
            list.Select(L"Envelopes");
            profiles.Item(profile_dlg::kDelete).Click();
            Answer(L"Delete the selected profiles?", IDYES, "delete-question");
            // The order reached here is kEditedList, which is also the order of the exported file.
            // Return and Import both count on it.
            return Expect(Listed(profiles), kEditedList);
        });
    }

    void Export(const ui::Window& profiles)
    {
        m_guide.Step(L"Select the factory default", [&] {
            // Row 0 is the factory default and row 1 an ordinary profile. One that can't be
            // exported is enough to disable the button for the whole selection.
            ListOf(profiles).SelectRows({0, 1});
            Expect(!profiles.Item(profile_dlg::kExport).IsEnabled(), "Export is offered");
            return L"it cannot be exported";
        });
        m_guide.Step(L"Export the four others", [&] {
            const std::filesystem::path file = m_guide.Folder() / kProfileFile;
            // A file from an earlier run goes first, so that the size reported below is the new
            // one's. With no such file, remove does nothing.
            remove(file);
            ListOf(profiles).SelectRows({1, 2, 3, 4});
            profiles.Item(profile_dlg::kExport).Click();
            ui::ChooseFile(file);
            // The parentheses make the right side a std::wstring first; a wide array and a literal
            // can't be added to each other.
            return kProfileFile + (L", " + std::to_wstring(file_size(file))) + L" bytes";
        });
    }

    void AddBinding(const ui::Window& applications, const std::wstring& program, const std::wstring& profile)
    {
        const ui::Window entry = Open(applications, app_list_dlg::kAdd, app_entry_dlg::kKnownCombo);
        entry.Item(app_entry_dlg::kName).Type(program);
        // The program chosen here appears in the binding list as notepad.exe, which is the form
        // that the expected bindings use.
        entry.Item(app_entry_dlg::kKnownCombo).Choose(program);
        ui::ListView(entry.Item(app_entry_dlg::kProfileList)).Select(profile);
        m_guide.Picture(entry, "application-entry");
        entry.Item(IDOK).Click();
        m_guide.Picture(applications, "applications");
    }

    void Bind(const ui::Window& profiles)
    {
        m_guide.Step(L"Bind a program to a profile", [&] {
            const ui::Window applications = OpenApplications(profiles);
            AddBinding(applications, L"Notepad", L"Eco Draft");
            // The list is read before OK closes its window, and compared afterwards.
            const std::wstring bindings = Bindings(applications);
            applications.Item(IDOK).Click();
            return Expect(bindings, kBinding);
        });
    }

    void Return(const ui::Window& preferences)
    {
        const ui::Window profiles = OpenProfiles(preferences);
        m_guide.Step(L"Find the profiles again", [&] { return Expect(Listed(profiles), kEditedList); });
        const ui::Window applications = OpenApplications(profiles);
        m_guide.Step(L"Find the binding again", [&] { return Expect(Bindings(applications), kBinding); });
        // Unlocking is shown only after the binding has been found, which proves that a locked
        // list can still be read. Cancel then leaves the bindings as they were.
        Unlock(applications);
        applications.Item(IDCANCEL).Click();
        m_guide.Step(L"Apply the saved profile with OK", [&] {
            ListOf(profiles).Select(L"Wall Planner");
            // OK applies the profile and closes the window in one go, so no click on Cancel
            // follows here as it does after Apply.
            profiles.Item(IDOK).Click();
            return Expect(Shown(preferences),
                          L"Wall Planner (A3, Landscape, Full color, Off, x3, one-sided)");
        });
    }

    static ui::Window TypePassword(const ui::Window& applications, const std::wstring& password)
    {
        // The padlock is worked with the mouse, in the middle of its bounds, as a user would. The
        // dialog is returned still open, so that the caller can take its picture before clicking
        // OK.
        const RECT lock = applications.Item(app_list_dlg::kLock).Bounds();
        ui::MoveMouse({(lock.left + lock.right) / 2, (lock.top + lock.bottom) / 2});
        ui::PressMouse();
        ui::ReleaseMouse();
        const ui::Window dialog = ui::WaitForDialog(password_dlg::kPasswordLabel);
        dialog.Item(password_dlg::kPassword).Type(password);
        return dialog;
    }

    void Unlock(const ui::Window& applications)
    {
        // Whether Add is enabled is the sign of the lock: disabled after the wrong password,
        // enabled after the right one.
        const ui::Window add = applications.Item(app_list_dlg::kAdd);
        m_guide.Step(L"Click the padlock and type a wrong password", [&] {
            m_guide.Picture(applications, "applications-locked");
            TypePassword(applications, L"guess").Item(IDOK).Click();
            m_guide.Picture(ui::WaitForMessage(), "wrong-password");
            // Answering the message also returns its text, which becomes the step's result. The
            // button is checked only after that, when the attempt is over.
            std::wstring message = ui::AnswerMessage(IDOK).text;
            Expect(!add.IsEnabled(), "the lock is off");
            return message;
        });
        m_guide.Step(L"Type the right one", [&] {
            const ui::Window password = TypePassword(applications, refhost::Widen(kLockPassword));
            m_guide.Picture(password, "password");
            password.Item(IDOK).Click();
            Expect(add.IsEnabled(), "the lock is still on");
            return L"the bindings can be changed";
        });
    }

    void StartImport(const ui::Window& profiles, const std::string& picture = {})
    {
        profiles.Item(profile_dlg::kImport).Click();
        ui::ChooseFile(m_guide.Folder() / kProfileFile);
        // The question comes up because the file was exported from the color printer. An import
        // into the same model would leave this waiting for a box that isn't expected.
        Answer(L"These profiles were made for another printer model", IDYES, picture);
    }

    void Import(const ui::Window& preferences)
    {
        const ui::Window profiles = OpenProfiles(preferences);
        // The profile window stays open between the calls, so several profiles can be applied in
        // turn.
        const auto apply = [&](const std::wstring& name) {
            ListOf(profiles).Select(name);
            profiles.Item(profile_dlg::IDC_BUTTON_PROFILE_APPLY).Click();
            return Shown(preferences);
        };
        m_guide.Step(L"Import the other model's file", [&] {
            StartImport(profiles, "other-model-question");
            m_guide.Picture(profiles, "profiles-imported");
            // The four imported profiles follow the factory default in the order of the file, so
            // the list equals the color printer's.
            return Expect(Listed(profiles), kEditedList);
        });
        m_guide.Step(L"Apply one with a custom paper", [&] {
            // The profile asks for full color, but ColorModes offers only gray on this printer, so
            // the window shows Grayscale.
            return Expect(apply(L"Photo Postcard"),
                          L"Photo Postcard (Postcard, Landscape, Grayscale, Off, x1, one-sided)");
        });
        m_guide.Step(L"Its paper has joined the printer's", [&] {
            // The import appended the paper to the printer's own list. Papers numbers by position,
            // so Postcard, the first custom paper on the color printer, is the second here, with
            // the code kFirstCustomPaper + 1. The profile has to follow that change.
            return Expect(Joined(preferences.Item(IDC_PAPER).Choices()),
                          L"Letter, Legal, A4, A5, Envelope DL, Index card, Postcard");
        });
        m_guide.Step(L"Apply one with a paper that this model lacks", [&] {
            // This model has no A3, so the first paper, Letter, stands in for it. The copies and
            // the orientation are kept.
            return Expect(apply(L"Wall Planner"),
                          L"Wall Planner (Letter, Landscape, Grayscale, Off, x3, one-sided)");
        });
        m_guide.Step(L"Import again; replace the first, skip the second, then cancel", [&] {
            StartImport(profiles);
            // The questions come in the order of the file. Yes replaces Wall Planner, which moves
            // to the end of the list; No leaves Eco Draft alone; Cancel stops at Board Meeting, so
            // Photo Postcard is never asked about. The replacement made before the cancel stays.
            Answer(L"A profile named \"Wall Planner\"", IDYES, "replace-question");
            Answer(L"A profile named \"Eco Draft\"", IDNO);
            Answer(L"A profile named \"Board Meeting\"", IDCANCEL);
            return Expect(Listed(profiles),
                          L"Factory Default, Eco Draft, Board Meeting, Photo Postcard, Wall Planner");
        });
        profiles.Item(IDCANCEL).Click();
    }

    void FillUserStore(Driver& driver, const ui::Window& preferences)
    {
        m_guide.Step(L"Open the user's own list", [&] {
            const ui::Window profiles = OpenProfiles(preferences);
            const std::wstring listed = Listed(profiles);
            profiles.Item(IDCANCEL).Click();
            return Expect(listed, L"Factory Default");
        });
        m_guide.Step(L"Fill it but for one place, and import", [&] {
            // With the 25 of the message below as the maximum, this adds 24 profiles. The factory
            // default doesn't count towards it, so one place is left.
            for (uint32_t number = 1; number < kMaxProfiles; ++number)
                driver.AddProfile(L"Profile " + std::to_wstring(number), L"", number, {});
            // The profile window is opened only after the profiles have been added, so that it
            // lists them.
            const ui::Window profiles = OpenProfiles(preferences);
            StartImport(profiles);
            // Wall Planner comes first in the file and takes the last place; the next profile
            // brings up this message.
            Answer(L"A printer can have at most 25 profiles.", IDOK, "list-full");
            m_guide.Picture(profiles, "profiles-personal");
            const std::wstring last = ListOf(profiles).Column().back();
            profiles.Item(IDCANCEL).Click();
            return Expect(last, L"Wall Planner") + L" is the last to fit";
        });
    }

    void ApplyAndAdd(const ui::Window& preferences, const ui::Window& profiles)
    {
        // Rows count from 0: the factory default, Eco Draft, Board Meeting. The row is used
        // because the profile's name depends on the language.
        constexpr int kBoardMeeting = 2;
        constexpr Text kName{L"Weekly Report", L"週次レポート", L"דוח שבועי"};
        constexpr Text kComment{L"Every Monday", L"月曜日の会議用", L"בכל יום שני"};

        const ui::ListView list = ListOf(profiles);
        m_guide.Step(L"Apply a profile", [&] {
            list.Select(kBoardMeeting);
            m_guide.Picture(profiles, "profiles");
            profiles.Item(profile_dlg::IDC_BUTTON_PROFILE_APPLY).Click();
            // The name is compared with the list's own cell, which holds in every language. The
            // settings are only reported, as their texts are translated too.
            Expect(preferences.Item(IDC_PROFILE_NAME).Text(), list.Cell(kBoardMeeting));
            return Shown(preferences);
        });
        m_guide.Step(L"Add a profile", [&] {
            const ui::Window add = Open(profiles, profile_dlg::kAdd, add_profile_dlg::kName);
            add.Item(add_profile_dlg::kName).Type(m_language.Pick(kName));
            add.Item(add_profile_dlg::kIconList).Choose(kCalendarIcon);
            add.Item(add_profile_dlg::kComment).Type(m_language.Pick(kComment));
            m_guide.Picture(add, "add-profile");
            add.Item(IDOK).Click();
            return Expect(list.Column().back(), m_language.Pick(kName));
        });
        m_guide.Step(L"Look at its information", [&] { return ShowInformation(profiles); });
    }

    // The list after ManageList has moved Wall Planner and deleted Envelopes.
    static constexpr wchar_t kEditedList[] =
        L"Factory Default, Wall Planner, Eco Draft, Board Meeting, Photo Postcard";
    static constexpr wchar_t kBinding[] = L"notepad.exe -> Eco Draft";

    TourGuide m_guide;
    // A reference is enough, since FindLanguage returns one of the constants, which last as long
    // as the program.
    const Language& m_language;
};

}  // namespace
}  // namespace demo

int wmain(int count, wchar_t** arguments)
{
    try {
        // The program's own name counts as the first argument, so a folder and a language make
        // three.
        if (count != 3)
            throw std::invalid_argument("a folder and a language are needed; scripts/demo supplies them");
        const demo::Language& language = demo::FindLanguage(refhost::Narrow(arguments[2]));
        demo::Tour tour(std::filesystem::path(arguments[1]).make_preferred(), language);
        // FindLanguage returns the constant itself and not a copy, so comparing addresses tells
        // the language. Only English gets the full tour, because its expected texts are in
        // English.
        if (&language == &demo::kEnglish)
            tour.ShowEverything();
        else
            tour.ShowWindows();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // A failed check or a missing window arrives here as an exception. The tour's printers and
        // drivers have been destroyed by then, and the exit code tells the calling script.
        std::fprintf(stderr, "The tour stopped: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
