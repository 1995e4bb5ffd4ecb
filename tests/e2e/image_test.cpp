// The built file itself: what it offers, what it needs and what it carries.
#include "support/environment.h"

#include <malloc.h>

namespace {

template <class T>
const T* InImage(DWORD address)
{
    // The loader has mapped the DLL's sections at their relative addresses, so an address from its
    // headers needs only the module's base added, with no conversion to a file offset.
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(Module().Handle()) + address);
}

const IMAGE_OPTIONAL_HEADER& Header()
{
    return InImage<IMAGE_NT_HEADERS>(InImage<IMAGE_DOS_HEADER>(0)->e_lfanew)->OptionalHeader;
}

template <class T>
const T* Directory(int index)
{
    return InImage<T>(Header().DataDirectory[index].VirtualAddress);
}

}  // namespace

TEST_CASE("the DLL exports its entry points and nothing else")
{
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    // AddressOfNames leads to an array of relative addresses, one for each name. The linker sorts
    // the names, so the comparison below can rely on their order.
    for (const DWORD name : std::span(InImage<DWORD>(exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back(InImage<char>(name));

    // Counts the entries of the address table, so an export with an ordinal and no name would show
    // up here though it is missing from names.
    CHECK(exports->NumberOfFunctions == 9);
    CHECK(names == std::vector<std::string>{"DllMain", "EditProfileDialog", "GetClass", "InstallModule",
                                            "RestoreDevModeFromProfile", "RestoreProfilePrinterReg",
                                            "RunProfile", "RunQVModuleCmd", "RunSaveAsProfile"});
}

TEST_CASE("the DLL imports only libraries that come with Windows")
{
    const std::set<std::string> system = {"advapi32.dll", "comctl32.dll", "comdlg32.dll",      "gdi32.dll",
                                          "kernel32.dll", "msimg32.dll",  "msvcrt.dll",        "ole32.dll",
                                          "shlwapi.dll",  "user32.dll",   "windowscodecs.dll", "uxtheme.dll",
                                          "winspool.drv"};
    const auto* library = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
    REQUIRE(library->Name != 0);
    // A descriptor without a name ends the table. The check above keeps an empty table from
    // passing with no library looked at.
    for (; library->Name; ++library) {
        std::string name = InImage<char>(library->Name);
        CharLowerA(name.data());
        CHECK_MESSAGE(system.contains(name), name);
    }
}

TEST_CASE("the DLL can be placed anywhere, runs without executable data and is under 512 KiB")
{
    constexpr WORD kProtections = 0x20 | 0x40 | 0x100;  // high-entropy addresses, ASLR, DEP
    CHECK((Header().DllCharacteristics & kProtections) == kProtections);
    // Without relocation data the loader could not move the image, whatever its flags say.
    CHECK(Header().DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size > 0);
    CHECK(file_size(refhost::ProfileModule::DefaultPath()) < 512 * 1024);
}

TEST_CASE("the DLL's version resource names its file")
{
    const std::filesystem::path path = refhost::ProfileModule::DefaultPath();
    Bytes info(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    REQUIRE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    void* name = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040904B0\\OriginalFilename", &name, &length));
    CHECK(PeekWideText(name, 0) == path.filename().wstring());
}

TEST_CASE("the DLL's manifest selects common controls 6")
{
    ACTCTXW source{sizeof(source), ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID};
    source.hModule = Module().Handle();
    source.lpResourceName = MAKEINTRESOURCEW(2);
    HANDLE context = CreateActCtxW(&source);
    ULONG_PTR cookie = 0;
    REQUIRE(context != INVALID_HANDLE_VALUE);
    REQUIRE(ActivateActCtx(context, &cookie));

    ACTCTX_SECTION_KEYED_DATA redirection{sizeof(redirection)};
    // Looked up in the context activated above. This is a CHECK, not a REQUIRE, so that a failure
    // still reaches the two calls that undo the activation.
    CHECK(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                   &redirection));
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(context);
}

TEST_CASE("loading and unloading the DLL leaves nothing on the heap")
{
    const auto heapInUse = [] {
        size_t bytes = 0;
        for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
            bytes += block._useflag == _USEDENTRY ? block._size : 0;
        return bytes;
    };
    const TempFolder folder;
    // A path of its own makes the copy load as a separate module; loading a file that is loaded
    // already would only raise its reference count.
    const std::filesystem::path copy = folder / "copy.dll";
    copy_file(refhost::ProfileModule::DefaultPath(), copy);

    // The folder and the path are allocated before the first count and are still alive at the
    // second, so they cancel out.
    const size_t before = heapInUse();
    REQUIRE(before > 0);
    REQUIRE(FreeLibrary(LoadLibraryW(copy.c_str())));
    CHECK(heapInUse() == before);
}
