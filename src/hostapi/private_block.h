// The header of the blocks that make up the private part of a device mode. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t kPrivateDataSignature = 0x5A645064;  // 'ZdPd'

inline constexpr uint16_t PRIVATE_DATA_ID_MAIN = 1;
inline constexpr uint16_t PRIVATE_DATA_ID_PROLOGEPILOG = 10000;
inline constexpr uint16_t PRIVATE_DATA_ID_WATERMARK = 20000;
inline constexpr uint16_t PRIVATE_DATA_ID_OVERLAY = 30000;
inline constexpr uint16_t PRIVATE_DATA_ID_PROFIL = 40000;  // this module's own block: a header alone
inline constexpr uint16_t PRIVATE_DATA_ID_POSTER = 50000;
inline constexpr uint16_t PRIVATE_DATA_ID_SECURITYWMARK = 60000;
inline constexpr uint16_t PRIVATE_DATA_ID_SECURITYPKG = 60003;
inline constexpr uint16_t PRIVATE_DATA_ID_PLUGIN = 60004;

// Packed, because a block starts wherever the one before it ends.
#pragma pack(push, 1)
struct PrivateDataBlockHeader {
    uint32_t dwSignature;
    uint16_t wId;
    uint16_t wIdReserved;
    uint16_t wVersion;
    uint16_t wVersionReserved;
    uint32_t dwSize;  // header included

    static size_t Size(const PrivateDataBlockHeader& block) { return block.dwSize; }
};
#pragma pack(pop)
static_assert(sizeof(PrivateDataBlockHeader) == 16);
static_assert(offsetof(PrivateDataBlockHeader, wId) == 4);
static_assert(offsetof(PrivateDataBlockHeader, wIdReserved) == 6);
static_assert(offsetof(PrivateDataBlockHeader, wVersion) == 8);
static_assert(offsetof(PrivateDataBlockHeader, wVersionReserved) == 10);
static_assert(offsetof(PrivateDataBlockHeader, dwSize) == 12);
