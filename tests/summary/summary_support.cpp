// The summary tests' window, edits and case runner.
#include "summary/summary_support.h"

#include <commctrl.h>

namespace summary_test {
namespace {

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    const auto& fixture = *reinterpret_cast<SummaryFixture*>(data);
    if (message == WM_NOTIFYFORMAT)
        return fixture.host.answers.platform == 3 ? NFR_ANSI : NFR_UNICODE;
    const UINT codePage = UiLanguage{fixture.host.answers.language}.CodePage();
    if (message == WM_NOTIFY && fixture.summary &&
        fixture.summary->OnGetDispInfo(*reinterpret_cast<NMHDR*>(lParam), codePage))
        return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

std::map<uint32_t, std::wstring> NumberedStrings(const refhost::ReferenceHost& host)
{
    std::map<uint32_t, std::wstring> strings;
    for (uint32_t id = 1; id <= UINT16_MAX; ++id) {
        if (!host.String(id).empty())
            strings[id] = std::to_wstring(id);
    }
    strings.at(2709) = L";";
    return strings;
}

// The rows behind `header`, up to the next empty row.
std::wstring Group(const std::wstring& rows, const std::wstring& header)
{
    const size_t start = rows.find(header);
    REQUIRE_MESSAGE(start != std::wstring::npos, rows);
    const std::wstring rest = rows.substr(std::min(start + header.size() + 1, rows.size()));
    return rest.substr(0, rest.find(L"||"));
}

}  // namespace

SummaryFixture::SummaryFixture()
{
    static const auto numbered = NumberedStrings(host);
    host.strings = numbered;
    surroundings.push_back(
        SUBSTITUTE(GetUserGeoID, [this](auto, GEOCLASS kind) { return kind == 16 ? nation : -1; }));
}

SummaryFixture::~SummaryFixture()
{
    DestroyWindow(window);
}

void SummaryFixture::Open()
{
    DestroyWindow(window);
    InitCommonControls();
    window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 320, 700, nullptr, nullptr, nullptr, nullptr);
    SetWindowSubclass(window, OwnerProc, 0, reinterpret_cast<DWORD_PTR>(this));
    list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 320, 700, window,
                         nullptr, nullptr, nullptr);
    summary = std::make_unique<CDisplayProfile>();
    summary->Init(host, list);
    REQUIRE(summary->InitColumns(list));
}

std::wstring SummaryFixture::Shown() const
{
    std::wstring text;
    for (const auto& row : ui::ListView(ui::Window(list)).Rows())
        text += L"|" + row.at(0) + (row.at(1).empty() ? L"" : L"=" + row.at(1));
    return text.erase(0, 1);
}

std::wstring SummaryFixture::Summarise()
{
    PrinterData().SeedProfiles({FactoryDefault()});
    Open();
    summary->UpdateListView(list, nullptr, 3, comment, reduced);
    return Shown();
}

Edit Record::Put(size_t offset, const Bytes& bytes) const
{
    return [=, *this](SummaryFixture& f) { PokeBytes(find(f), offset, bytes); };
}

Edit Record::Bit(size_t offset, unsigned bit, bool on) const
{
    return Bits(offset, bit, bit, on);
}

Edit Record::Bits(size_t offset, unsigned first, unsigned last, uint32_t value) const
{
    return [=, *this](SummaryFixture& f) {
        for (unsigned bit = first; bit <= last; ++bit)
            PokeBit(find(f), offset, bit, (value >> (bit - first)) & 1);
    };
}

Edit Record::Text(size_t offset, const std::string& text) const
{
    return [=, *this](SummaryFixture& f) { PokeText(find(f), offset, text); };
}

Edit Record::Text(size_t offset, const std::wstring& text) const
{
    return [=, *this](SummaryFixture& f) { PokeText(find(f), offset, text); };
}

const Record profile = FeatureBlock(1);
const Record defaults{[](SummaryFixture& f) { return refhost::FindBlock(&f.host.factoryDefault, 1); }};
const Record publicPart{[](SummaryFixture& f) { return &f.host.devMode; }};
const Record configuration{[](SummaryFixture& f) { return &f.host.config; }};
const Record printerOptions{[](SummaryFixture& f) { return &f.host.options; }};
const Record device{[](SummaryFixture& f) { return f.host.GetCapabilityItem(CapabilityKind{1}, 0); }};

Record FeatureBlock(uint32_t id)
{
    return {[id](SummaryFixture& f) { return f.Block(id); }};
}

Edit All(const Edits& edits)
{
    return [=](SummaryFixture& f) {
        for (const Edit& edit : edits)
            edit(f);
    };
}

Edit InLanguage(uint16_t language)
{
    return [=](SummaryFixture& f) { f.host.answers.language = language; };
}

Edit HostText(uint32_t id, const std::wstring& text)
{
    return [=](SummaryFixture& f) { f.host.strings[id] = text; };
}

Edit PrinterValue(const std::string& name, const Bytes& data)
{
    return [=](SummaryFixture& f) { f.PrinterData().Set(name, data); };
}

Edit ColorMode(uint32_t mode)
{
    return profile.Bits(408, 0, 2, mode);
}

Edit WideRows()
{
    return All({configuration.U8(4453, 1), PrinterValue("CustomMediaName", {1})});
}

void CheckCases(Part part, const std::vector<Case>& cases)
{
    for (size_t i = 0; i < cases.size(); ++i) {
        INFO("case ", i + 1);
        SummaryFixture fixture;
        All(cases[i].edits)(fixture);
        const std::wstring rows = fixture.Summarise();
        CHECK((part == Part::Whole ? rows : Group(rows, part == Part::Overview ? L"[8581]" : L"[8582]")) ==
              cases[i].rows);
    }
}

}  // namespace summary_test
