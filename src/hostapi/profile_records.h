// The stored records that describe a printer's profiles. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kProfileNameSize = 32;
inline constexpr size_t kProfileCommentSize = 512;
inline constexpr uint32_t kMaxProfiles = 25;  // beside the factory default
inline constexpr uint32_t kMaxProfileRecords = kMaxProfiles + 1;
inline constexpr uint32_t kFactoryDefaultNumber = 0;
inline constexpr int32_t kProfileByName = -1;  // in place of a number; an unknown name means number 0

// The slots in which operations list names and comments.
using NameSlot = char[kProfileNameSize];
using CommentSlot = char[kProfileCommentSize];

// One record of "QvProfileData".
struct ProfileListRecord {
    NameSlot strProfileName;
    CommentSlot strProfileInfo;
    uint32_t nProfileIcon;
    uint32_t rgbIconColor;
    uint32_t nProfRegNum;  // names the profile's stored values
};
static_assert(sizeof(ProfileListRecord) == 556);
static_assert(offsetof(ProfileListRecord, strProfileInfo) == 32);
static_assert(offsetof(ProfileListRecord, nProfileIcon) == 544);
static_assert(offsetof(ProfileListRecord, rgbIconColor) == 548);
static_assert(offsetof(ProfileListRecord, nProfRegNum) == 552);

struct ProfileListNode : ProfileListRecord {
    ProfileListNode* pNext;
};
static_assert(sizeof(ProfileListNode) == 568);

// One entry of a profile's value index, and the head of a value in a profile file.
struct ProfileValueEntry {
    char strName[260];
    uint32_t dwType;
    uint32_t dwSize;
};
static_assert(sizeof(ProfileValueEntry) == 268);
static_assert(offsetof(ProfileValueEntry, dwType) == 260);
static_assert(offsetof(ProfileValueEntry, dwSize) == 264);

// One record of "QvProfileAppData": a program bound to a profile.
struct AppProfileRecord {
    NameSlot strProfileName;
    CommentSlot strProfileInfo;
    char strAppName[32];
    char strAppExe[32];  // the binding's key
    uint32_t nProfRegNum;
    uint8_t bFlag;
    uint8_t reserved[3];
};
static_assert(sizeof(AppProfileRecord) == 616);
static_assert(offsetof(AppProfileRecord, strProfileInfo) == 32);
static_assert(offsetof(AppProfileRecord, strAppName) == 544);
static_assert(offsetof(AppProfileRecord, strAppExe) == 576);
static_assert(offsetof(AppProfileRecord, nProfRegNum) == 608);
static_assert(offsetof(AppProfileRecord, bFlag) == 612);
static_assert(offsetof(AppProfileRecord, reserved) == 613);
