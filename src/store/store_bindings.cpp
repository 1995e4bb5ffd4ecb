// The profile store's own access to the application bindings.
#include "common/text.h"
#include "store/app_bindings.h"
#include "store/profile_store.h"

HeapArray<AppProfileRecord> ZDPROFQVP::GetAppProfileData()
{
    return WithRoute(UsesUserStore(), [](const ValueStore& store) {
        return HeapArray<AppProfileRecord>::FromBytes(store.Read(kAppBindingList.dataName));
    });
}

bool ZDPROFQVP::AddAppProfileRecord(const char* application, const char* executable,
                                    const ProfileListRecord& profile)
{
    const AppProfileRecord added = MakeBinding(application, executable, profile, 0);
    const auto hasSameKey = [&](const AppProfileRecord& stored) {
        return SameText(stored.strAppExe, added.strAppExe);
    };
    const auto append = [&](const ValueStore& store) {
        auto bindings = ReadBindingsToChange(store);
        return bindings && std::ranges::none_of(*bindings, hasSameKey) && bindings->Append(added) &&
               WriteList(store, kAppBindingList, bindings->Bytes(), bindings->size());
    };
    return WithRoute(UsesUserStore(), append, PRINTER_ACCESS_ADMINISTER);
}

bool ZDPROFQVP::CanReadAppProfiles()
{
    return WithRoute(UsesUserStore(),
                     [](const ValueStore& store) { return ReadBindings(store).has_value(); });
}
