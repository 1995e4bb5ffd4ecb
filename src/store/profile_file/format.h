// The records of a profile file (.qvp); docs/profile-files.md tells how they fit together. Plain C++.
#pragma once

#include "hostapi/profile_records.h"

inline constexpr char kProfileFileMagic[4] = "QVP";

using ModelSlot = char[128];

struct ProfileFileHeader {
    char strMagic[4];
    uint16_t wReserved[2];
    uint16_t wDriverVersion;
    uint16_t wLanguageCode;
    int16_t nEntryCount;
    uint16_t wPadding;
    ModelSlot strModelName;
};
static_assert(sizeof(ProfileFileHeader) == 144);
static_assert(offsetof(ProfileFileHeader, wReserved) == 4);
static_assert(offsetof(ProfileFileHeader, wDriverVersion) == 8);
static_assert(offsetof(ProfileFileHeader, wLanguageCode) == 10);
static_assert(offsetof(ProfileFileHeader, nEntryCount) == 12);
static_assert(offsetof(ProfileFileHeader, wPadding) == 14);
static_assert(offsetof(ProfileFileHeader, strModelName) == 16);

// The sections that follow an entry's header, in their order.
enum ProfileSection : uint8_t {
    kScalarSection,  // section 1: ProfileSection1Records
    kBufferSection,  // section 2: ProfileSection2Records, each with its data
    kValueSection,   // section 3: ProfileValueEntries, each with its data
    kSetupSection,   // section 4: the same, for the "_Setup" value alone
    kSectionCount,
};

struct ProfileEntryHeader {
    NameSlot strProfileName;
    uint32_t nProfileIcon;
    uint32_t rgbIconColor;
    CommentSlot strProfileInfo;
    uint32_t dwReserved;
    uint32_t dwSectionSize[kSectionCount];
    ModelSlot strModelName;
};
static_assert(sizeof(ProfileEntryHeader) == 700);
static_assert(offsetof(ProfileEntryHeader, nProfileIcon) == 32);
static_assert(offsetof(ProfileEntryHeader, rgbIconColor) == 36);
static_assert(offsetof(ProfileEntryHeader, strProfileInfo) == 40);
static_assert(offsetof(ProfileEntryHeader, dwReserved) == 552);
static_assert(offsetof(ProfileEntryHeader, dwSectionSize) == 556);
static_assert(offsetof(ProfileEntryHeader, dwSectionSize[kSetupSection]) == 568);
static_assert(offsetof(ProfileEntryHeader, strModelName) == 572);

struct ProfileSection1Record {
    uint32_t dwId;
    uint32_t dwValue;
};

struct ProfileSection2Record {
    uint32_t dwId;
    uint32_t dwSize;  // of the data that follows
};
static_assert(sizeof(ProfileSection1Record) == 8 && sizeof(ProfileSection2Record) == 8);
static_assert(offsetof(ProfileSection1Record, dwValue) == 4 && offsetof(ProfileSection2Record, dwSize) == 4);
