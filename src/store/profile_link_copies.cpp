// The backups and copies of stored values that the profile list offers. The module makes none itself.
#include "common/text.h"
#include "store/profile_link.h"
#include "store/profile_store.h"

namespace {

// A value that is not there has nothing to copy, which is no failure.
bool CopyValue(const ValueStore& from, const ValueStore& to, const char* name)
{
    const std::optional<ByteBuffer> value = from.TryRead(name);
    return value && (value->empty() || to.Write(name, *value));
}

}  // namespace

bool CProfilLinkFromToReg::WriteBackup(const char* name, ByteSpan devMode) const
{
    AnsiText valueName;
    return m_pData && FormatText(valueName, "ZDBACKUP%s", name) &&
           ValueStore::PrinterData(*m_pData).Write(valueName, devMode);
}

bool CProfilLinkFromToReg::CopyToDefaultSetting(const char* name) const
{
    if (!m_pData)
        return false;
    const ValueStore store = ValueStore::PrinterData(*m_pData);
    const ByteBuffer value = store.Read(name);
    return !value.empty() && store.Write("DefaultSetting", value);
}

ByteSpan CProfilLinkFromToReg::ReadMachineValue(const char* keyPath, const char* name)
{
    UniqueKey key;
    DWORD size = 0;
    const auto query = [&](BYTE* buffer) {
        return RegQueryValueExA(key.Get(), name, nullptr, nullptr, buffer, &size) == ERROR_SUCCESS;
    };
    const bool read =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_QUERY_VALUE, key.Put()) == ERROR_SUCCESS &&
        query(nullptr) && m_machineValue.Resize(size) && query(m_machineValue.data());
    m_machineValue.Truncate(read ? size : 0);
    return m_machineValue;
}

// The values go first, so that the user's list never names a profile that has not arrived.
bool CProfilLinkFromToReg::CopyProfilesToUserStore() const
{
    if (!m_pData)
        return false;
    const ValueStore from = ValueStore::PrinterData(*m_pData);
    const ValueStore to = ValueStore::PerUser(*m_pData);
    const auto records = ReadList<ProfileListRecord>(from, kProfileList);
    if (!records || records->empty())
        return false;

    for (const ProfileListRecord& record : *records) {
        const uint32_t number = record.nProfRegNum;
        if (number != kFactoryDefaultNumber &&
            !(CopyValue(from, to, ProfileValueName(number, kDevModeValue)) &&
              CopyValue(from, to, ProfileIndexName(number))))
            return false;
    }
    return WriteList(to, kProfileList, records->Bytes(), records->size());
}
