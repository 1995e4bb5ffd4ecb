// The store objects that GetClass hands out. The order of the operations is their slot order.
#pragma once

#include "hostapi/control_set.h"
#include "hostapi/profile_records.h"

// "ZDPROFQVP": the stored values of one printer's profiles.
class CApiZDPROFQVP : public CApiObject {
public:
    // The name is wide on the NT family and 8-bit elsewhere. With INVALID_HANDLE_VALUE the store opens the
    // printer itself; without a host it works through the spooler.
    virtual void Init(HWND parent, const void* printerName, HANDLE printer, CApiCtrlSetCollection* host) = 0;
    // The sub-key is always "PrinterDriverData".
    virtual bool DeletePrinterData(const char* subKey, const char* name) = 0;
    virtual DWORD GetPrinterDataSize(const char* subKey, const char* name) = 0;
    virtual DWORD GetDevModeSize() = 0;
    // Returns the value's size, 0 when it is absent. Ask without a buffer first, then bring one that large.
    virtual DWORD ReadProfileValue(const char* profile, int32_t number, const char* name, void* buffer,
                                   DWORD* size, DWORD* type) = 0;
    // Returns 0 when the value was stored, else -1.
    virtual int32_t WriteProfileValue(const char* profile, int32_t number, const char* name, const void* data,
                                      DWORD size, DWORD type) = 0;
};

// "CProfilLinkFromToReg": a printer's profile list, held in memory between a load and a save.
class CApiProfilLinkFromToReg : public CApiObject {
public:
    virtual uint32_t GetProfileCount() = 0;  // as stored now
    virtual bool LoadProfileList() = 0;
    virtual bool SaveProfileList() = 0;
    virtual void Init(PrivateDataBlockHeader* mainBlock, DEVMODEW* devMode, CApiDataManager* data,
                      CApiCtrlSetCollection* collection, uint32_t codePage) = 0;
    virtual ProfileListNode* GetProfileListHead() = 0;  // the records are its successors
    virtual ProfileListNode* FindProfile(const char* name) = 0;
    virtual ProfileListNode* AddProfile(const ProfileListRecord* record, bool userStore) = 0;
    virtual void SetRemoveMode(bool on) = 0;
    virtual void SetAddMode(bool on) = 0;
    // Moves a record behind the one named `after`, or to the front when `after` is empty.
    virtual bool MoveProfile(const char* name, const char* after) = 0;
};

class CApiCommonFeatureSet : public CApiObject {
public:
    virtual void AttachHost(CApiFeatureSetHost* host) = 0;
    virtual void NoOperation() = 0;
    virtual void SetFeatureValue(uint32_t value) = 0;
    virtual uint32_t GetFeatureValue() = 0;
    virtual uint32_t GetFeatureStatus() = 0;
};

// "CProfil": the module's feature set.
class CApiProfil : public CApiCommonFeatureSet {
public:
    static constexpr int32_t kFeatureKind = 4;

    virtual bool IsFeatureKind(int32_t kind) { return kind == kFeatureKind; }
};
