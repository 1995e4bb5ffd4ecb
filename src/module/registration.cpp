// The commands with which the host's module registry installs, removes and inspects this module.
#include "common/system.h"
#include "common/text.h"
#include "common/trace.h"
#include "hostapi/exports.h"
#include "module/class_names.h"

namespace {

constexpr uint32_t kFeatureId = 1232;
constexpr uint32_t kFlagActive = 0x100;
// Includes kFlagActive (0x300 & 0x100 is 0x100), so QueryModuleState reports a newly written entry
// as active.
constexpr uint32_t kInstalledFlags = 0x300;
constexpr char kEntryPrefix[] = "FeatureSet";
constexpr char kFileNamePattern[] = "RWPF60_%s.dll";

// Entry 1 is never written, but one of ours that is found there can be removed.
constexpr uint32_t kFirstEntry = 1;
constexpr uint32_t kFirstInstallableEntry = 2;

// Where a scan of the registry ended: at this module's entry, or at the first free number.
struct ScanResult {
    uint32_t number;
    // Large enough for any number: ten letters of prefix, at most ten digits and the terminator
    // make 21 characters.
    TextBuffer<char, 32> name;
    bool bFound;
    FeatureSetEntry entry;
};

// Tries FeatureSet1, FeatureSet2 and so on, and stops at the first number without an entry, so one
// of ours beyond a gap is not found. With foreign entries at 2 and 3 and nothing at 4, a scan from
// 2 returns number 4 and bFound false.
ScanResult FindOwnEntry(CApiModuleRegistry& registry, uint32_t firstNumber)
{
    for (uint32_t number = firstNumber;; ++number) {
        // A new result for each number keeps data of a foreign entry from remaining in the one
        // that is returned.
        ScanResult scan{};
        scan.number = number;
        FormatText(scan.name, "%s%d", kEntryPrefix, number);
        scan.bFound = registry.GetModuleRegistryEntry(scan.name, &scan.entry);
        if (!scan.bFound || scan.entry.dwFeatureId == kFeatureId)
            return scan;
    }
}

// Older systems leave a cut path unterminated.
WideText GetOwnPath(CApiModuleRegistry& registry)
{
    WideText path;
    if (registry.IsAnsiPlatform()) {
        AnsiText narrow;
        GetModuleFileNameA(g_hModule, narrow.data(), narrow.size());
        Terminate(narrow);
        registry.AnsiToWide(path.data(), narrow, 0);
    } else {
        GetModuleFileNameW(g_hModule, path.data(), path.size());
    }
    path.text[path.size() - 1] = 0;
    return path;
}

// A host that cannot format names gets the pattern, and fills it in when it loads the module.
const char* GetOwnFileName(CApiModuleRegistry& registry)
{
    // The magic is compared first, so m_dwFormatsNames is read only from a registry object that
    // carries the expected value.
    const bool formatsNames = registry.m_dwMagic == CApiModuleRegistry::kMagic && registry.m_dwFormatsNames;
    return formatsNames ? registry.FormatModuleName(kFileNamePattern) : kFileNamePattern;
}

FeatureSetEntry MakeEntry(CApiModuleRegistry& registry)
{
    FeatureSetEntry entry{};
    entry.dwSize = sizeof(entry);
    entry.dwFeatureId = kFeatureId;
    entry.dwFlags = kInstalledFlags;
    // The stamp of the file at install time. QueryModuleState later returns it beside the stamp of
    // the present file, so that its caller can compare the two.
    entry.qwModuleStamp = registry.GetModuleFileStamp(GetOwnPath(registry));
    entry.wPrivateBlockId = PRIVATE_DATA_ID_PROFIL;
    CopyText(entry.strFeatureModule, GetOwnFileName(registry));
    CopyText(entry.strControlModule, GetOwnFileName(registry));
    // These have to be names that GetClass knows; both sides take them from class_names.h.
    CopyText(entry.strFeatureClass, class_name::kFeatureSet);
    CopyText(entry.strControlClass, class_name::kCollection);
    return entry;
}

ModuleResult UninstallModule(CApiModuleRegistry* registry)
{
    if (!registry)
        return ModuleResult::NotInstalled;
    // Starts at 1, unlike installation and query, so that an entry of ours at that number is found
    // too. One call removes one entry.
    const ScanResult scan = FindOwnEntry(*registry, kFirstEntry);
    if (!scan.bFound)
        return ModuleResult::NotInstalled;
    registry->DeleteModuleRegistryEntry(kEntryPrefix, scan.number);
    return ModuleResult::Done;
}

ModuleResult QueryModuleState(CApiModuleRegistry* registry, ModuleStateInfo* info)
{
    if (!registry || !info)
        return ModuleResult::NoRecord;
    const WideText path = GetOwnPath(*registry);
    CopyText(info->wszPath, path);
    info->bFilled = 1;
    info->qwCurrentStamp = registry->GetModuleFileStamp(path);
    // The answer for a missing entry is filled in first and replaced only if the scan finds one.
    // The path and the current stamp are therefore valid in both cases, and the result is Done.
    info->state = ModuleState::NotInstalled;
    info->qwStoredStamp = 0;

    if (const ScanResult scan = FindOwnEntry(*registry, kFirstInstallableEntry); scan.bFound) {
        const bool active = scan.entry.dwFlags & kFlagActive;
        info->state = active ? ModuleState::InstalledActive : ModuleState::InstalledInactive;
        info->qwStoredStamp = scan.entry.qwModuleStamp;
    }
    return ModuleResult::Done;
}

}  // namespace

ModuleResult InstallModule(CApiModuleRegistry* registry, uint32_t /*argument*/)
{
    if (!registry || !registry->CanInstall())
        return ModuleResult::Refused;

    // The scan gives the right name in either case, so bFound need not be looked at: an existing
    // entry of ours is overwritten and not duplicated, and otherwise the first free number is
    // taken.
    const ScanResult scan = FindOwnEntry(*registry, kFirstInstallableEntry);
    const FeatureSetEntry entry = MakeEntry(*registry);
    if (!registry->SetModuleRegistryEntry(scan.name, &entry)) {
        DebugTrace("ZoDozezo, InstallModule(): SetModuleRegistryEntry() failed!\n");
        return ModuleResult::WriteFailed;
    }
    DebugTrace("ZoDozezo, InstallModule(): SetModuleRegistryEntry() successful!\n");
    return ModuleResult::Done;
}

ModuleResult RunQVModuleCmd(ModuleCommand command, CApiModuleRegistry* registry, uint32_t argument, ...)
{
    switch (command) {
    case ModuleCommand::Install: return InstallModule(registry, argument);
    case ModuleCommand::Uninstall: return UninstallModule(registry);
    // Only this command reads a further argument, which must be a ModuleStateInfo pointer; reading
    // it when none was passed would be undefined. The braces keep the initialised info out of the
    // scope of the default label, which could not otherwise be jumped to.
    case ModuleCommand::QueryState: {
        va_list further;
        va_start(further, argument);
        auto* info = va_arg(further, ModuleStateInfo*);
        va_end(further);
        return QueryModuleState(registry, info);
    }
    default: return ModuleResult::NotSupported;
    }
}
