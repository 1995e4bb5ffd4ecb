// The ANSI platform keeps a profile's values in files that are named after the printer. The printer's data
// remembers that name, so that the files can follow when the printer gets another.
#include "common/text.h"
#include "common/trace.h"
#include "controlset/profile_control_set.h"

namespace {

constexpr char kPrinterNameValue[] = "PrinterName";

// Empty, and so the path of no file, when it would be too long.
AnsiText SystemPath(const char* printer, const char* suffix)
{
    AnsiText directory;
    AnsiText path;
    if (!GetSystemDirectoryA(directory.text, AnsiText::size()) ||
        !FormatText(path, "%s\\%s%s", directory.text, printer, suffix))
        return {};
    ZDPROFQVP::MakeSafeFileName(path.text);
    return path;
}

// The former name is stored data. One with a wildcard or a folder in it is part of no file's name, and so
// moves nothing.
void RenameValueFiles(const AnsiText& formerName, const AnsiText& name)
{
    if (formerName.empty() || name.empty())
        return;
    AnsiText safeName = formerName;
    ZDPROFQVP::MakeSafeFileName(safeName.text);

    WIN32_FIND_DATAA file;
    const UniqueSearch search(FindFirstFileA(SystemPath(formerName, "_QVP_*"), &file));
    for (bool found = static_cast<bool>(search); found; found = FindNextFileA(search.Get(), &file)) {
        if (const char* start = FindText(file.cFileName, safeName)) {
            const char* suffix = start + std::strlen(safeName);
            MoveFileA(SystemPath(formerName, suffix), SystemPath(name, suffix));
        }
    }
}

}  // namespace

// False when no name is remembered.
bool ApiControlSetProfil::FollowPrinterRename(ZDPROFQVP& store) const
{
    AnsiText remembered;
    if (store.ReadPrinterData(kPrinterNameValue, BytesOf(remembered)) == 0)
        return false;
    Terminate(remembered);
    if (!SameText(remembered, m_env.strPrinterName)) {
        DebugTrace("Name is changed\n");
        RenameValueFiles(remembered, m_env.strPrinterName);
    }
    return true;
}

void ApiControlSetProfil::ReconcilePrinterName(ZDPROFQVP& store)
{
    if (FollowPrinterRename(store))
        return;
    if (m_dwProfilCount == 0) {
        RememberPrinterName();
        return;
    }
    // Profiles without a remembered name came with the driver, and their files are named after the model.
    m_env.strPrinterName = ToAnsi(Data().GetPrinterNameString(), m_env.text.uCodePage);
    RenameValueFiles(ToAnsi(Data().GetModelNameString(), m_env.text.uCodePage), m_env.strPrinterName);
}

void ApiControlSetProfil::RememberPrinterName() const
{
    if (!m_env.text.bAnsi || m_env.strPrinterName.empty())
        return;
    AnsiText name = m_env.strPrinterName;
    Data().GetNameBuffer(name.text);
    ZDPROFQVP(*m_pHost, m_env.hPrinter).WritePrinterData(kPrinterNameValue, BytesOf(name));
}
