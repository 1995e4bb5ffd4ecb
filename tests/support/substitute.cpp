// Finds and changes import slots.
#include "support/substitute.h"

#include "support/fixture.h"

namespace {

std::vector<void**> FindImportSlots(HMODULE module, std::string_view function)
{
    auto* base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    std::vector<void**> slots;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name;
         ++library) {
        auto** slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* name = reinterpret_cast<ULONG_PTR*>(base + library->OriginalFirstThunk); *name;
             ++name, ++slot) {
            if (!IMAGE_SNAP_BY_ORDINAL(*name) &&
                function == base + *name + offsetof(IMAGE_IMPORT_BY_NAME, Name))
                slots.push_back(slot);
        }
    }
    return slots;
}

void WriteSlot(void** slot, void* function)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    *slot = function;
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

}  // namespace

ImportPatch::ImportPatch(const char* name, const void* /*address*/)
{
    for (HMODULE module : {GetModuleHandleW(nullptr), Module().Handle()}) {
        for (void** slot : FindImportSlots(module, name))
            m_slots.emplace_back(slot, *slot);
    }
    if (m_slots.empty())
        throw std::logic_error(std::string(name) + " is not imported");
}

void ImportPatch::Apply(void* replacement) const
{
    for (const auto& [slot, original] : m_slots)
        WriteSlot(slot, replacement);
}

ImportPatch::~ImportPatch()
{
    for (const auto& [slot, original] : m_slots)
        WriteSlot(slot, original);
}
