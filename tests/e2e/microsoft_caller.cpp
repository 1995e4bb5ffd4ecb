// A host as Microsoft's compiler would build it. It declares the interfaces by hand, with ordinary virtual
// destructors, so that a slot out of place in our headers shows.
#include "microsoft_caller.h"

// Needs a variable named `host` in scope. The text of the condition goes along, so that a failed
// check can be told from the others.
#define EXPECT(condition) host->check(condition, #condition)

using u8 = unsigned char;
using u16 = unsigned short;
using u32 = unsigned;

// The order of declaration is the order of the slots: the destructor takes slot 0, AttachHost slot
// 1, GetFeatureValue slot 4. A line added, dropped or moved shifts every call after it. Give no
// two methods one name, as Microsoft's compiler groups overloads and reverses them. Nothing
// derives from these interfaces, so the pure destructors need no body.
struct FeatureSet {
    virtual ~FeatureSet() = 0;
    virtual void AttachHost(void* host) = 0;
    virtual void NoOperation() = 0;
    virtual void SetFeatureValue(u32) = 0;
    virtual u32 GetFeatureValue() = 0;
    virtual u32 GetFeatureStatus() = 0;
    virtual bool IsFeatureKind(int) = 0;
};

void* UseFeatureSet(const CallerHost* host)
{
    // getClass hands out a void pointer and the cast adjusts nothing, so the object must have its
    // table pointer at its very start.
    auto* features = static_cast<FeatureSet*>(host->getClass("CProfil", 14));
    features->AttachHost(host->featureSetHost);
    features->SetFeatureValue(77);
    features->NoOperation();
    EXPECT(features->GetFeatureValue() == 77);
    EXPECT(features->GetFeatureStatus() == 0);
    // One kind that holds and one that does not, so a method that gives the same answer to both
    // cannot pass.
    EXPECT(features->IsFeatureKind(4) && !features->IsFeatureKind(3));
    // Goes through the destructor's slot. In Microsoft's ABI the function found there also frees
    // the memory, so the object is released by the module's code and not by the caller's.
    delete features;
    return features;
}

struct Store {
    virtual ~Store() = 0;
    virtual void Init(void* parent, const void* printerName, long long printer, void* host) = 0;
    virtual bool DeletePrinterData(const char* subKey, const char* name) = 0;
    virtual u32 GetPrinterDataSize(const char* subKey, const char* name) = 0;
    virtual u32 GetDevModeSize() = 0;
    virtual u32 ReadProfileValue(const char* profile, int number, const char* name, void* buffer, u32* size,
                                 u32* type) = 0;
    virtual int WriteProfileValue(const char* profile, int number, const char* name, const void* data,
                                  u32 size, u32 type) = 0;
};

void* UseStore(const CallerHost* host)
{
    auto* store = static_cast<Store*>(host->getClass("ZDPROFQVP", 14));
    store->Init(nullptr, host->printerName, -1, host->collection);
    EXPECT(store->GetDevModeSize() == 10392);
    // With no buffer, size or type to fill, the result alone gives the length: the 3 bytes of
    // "ZdValue".
    EXPECT(store->ReadProfileValue("Draft", -1, "ZdValue", nullptr, nullptr, nullptr) == 3);
    // Number 4 and name "ZdNew" become the stored name "QVP_0004_ZdNew", the number padded to four
    // digits. The length of 5 leaves out the terminating zero of "12345".
    EXPECT(store->WriteProfileValue("Draft", 4, "ZdNew", "12345", 5, 3) == 0);
    EXPECT(store->GetPrinterDataSize("PrinterDriverData", "QVP_0004_ZdNew") == 5);
    EXPECT(store->DeletePrinterData("PrinterDriverData", "QVP_0004_ZdNew"));
    // A size of 0 stands for a value that is not there, and the store is back to what it held
    // before the write.
    EXPECT(store->GetPrinterDataSize("PrinterDriverData", "QVP_0004_ZdNew") == 0);
    delete store;
    return store;
}

// Up to `next` this is laid out like a record of the stored list: 32 + 512 + 3 * 4 = 556 bytes,
// with the number at offset 552. Changing a field's size or place breaks the reading of nodes that
// the module made.
struct ProfileNode {
    char name[32];
    char comment[512];
    u32 icon;
    u32 color;
    u32 number;
    ProfileNode* next;
};

struct ProfileLink {
    virtual ~ProfileLink() = 0;
    virtual u32 GetProfileCount() = 0;
    virtual bool LoadProfileList() = 0;
    virtual bool SaveProfileList() = 0;
    virtual void Init(void* mainBlock, void* devMode, void* data, void* collection, u32 codePage) = 0;
    virtual ProfileNode* GetProfileListHead() = 0;
    virtual ProfileNode* FindProfile(const char* name) = 0;
    virtual ProfileNode* AddProfile(const ProfileNode* record, u8 flag) = 0;
    virtual void SetRemoveMode(u8) = 0;
    virtual void SetAddMode(u8) = 0;
    virtual bool MoveProfile(const char* name, const char* after) = 0;
};

void* UseProfileLink(const CallerHost* host)
{
    auto* link = static_cast<ProfileLink*>(host->getClass("CProfilLinkFromToReg", 14));
    link->Init(host->mainBlock, host->devMode, host->dataManager, host->collection, 1252);
    // The factory default and "Draft". The count is asked for before the list is loaded, so it
    // must not depend on LoadProfileList.
    EXPECT(link->GetProfileCount() == 2);
    EXPECT(link->LoadProfileList());
    ProfileNode* draft = link->FindProfile("Draft");
    // Two steps from the head lead to the second profile, so the head is a node in front of the
    // list and not a profile itself. Comparing addresses shows that FindProfile returns the list's
    // own node.
    EXPECT(draft->number == 4 && link->GetProfileListHead()->next->next == draft);
    link->SetRemoveMode(0);
    link->SetAddMode(0);
    // An empty `after` means the front. The save below is what the tests can later find in the
    // store.
    EXPECT(link->MoveProfile("Draft", ""));
    EXPECT(link->SaveProfileList());

    static constexpr ProfileNode kUnsaved{"Unsaved", "", 0, 0, 9, nullptr};
    // The record's own number must be kept, not replaced by the next free one. No save follows, so
    // the link is deleted while its list has a profile more than was saved.
    EXPECT(link->AddProfile(&kUnsaved, 0)->number == 9);
    delete link;
    return link;
}

// Microsoft's convention returns a struct from a member function through a hidden pointer, even
// one of 8 bytes, so the methods giving a Size test more than their slot.
struct Size {
    u32 width;
    u32 height;
};

struct SummaryNode {
    const wchar_t* label;
    const wchar_t* value;
};

// Methods that UsePage does not call, such as CreatePageWindow and GetIcon, must stay declared,
// since they hold the places of those behind them.
struct Page {
    virtual ~Page() = 0;
    virtual u32 GetKind() = 0;
    virtual u32 GetOrder() = 0;
    virtual u32 GetId() = 0;
    virtual u32 GetFlags() = 0;
    virtual const wchar_t* GetName() = 0;
    virtual Size CreatePageWindow() = 0;
    virtual Size GetDefaultSize() = 0;
    virtual void SetPosition(u32, u32) = 0;
    virtual void SetHostPair(u32, u32) = 0;
    virtual u32 GetHostFirst() = 0;
    virtual u32 GetHostSecond() = 0;
    virtual void* GetIcon(u8* loaded) = 0;
    virtual u32 OnFlag(u8) = 0;
    virtual u32 OnCommandId(u16) = 0;
    virtual u32 QueryZero() = 0;
    virtual void Activate(u32) = 0;
    virtual u32 Deactivate() = 0;
    virtual u32 QueryFlagA() = 0;
    virtual u32 QueryFlagB() = 0;
    virtual void SetHost(void* collection) = 0;
    virtual void* GetHost() = 0;
    virtual void OnDevModeChanged(void* data) = 0;
    virtual void OnHostNotifyA() = 0;
    virtual u32 QueryFlagC() = 0;
    virtual void SetStateByte(u8) = 0;
    virtual u8 GetStateByte() = 0;
    virtual u32 QueryValueA() = 0;
    virtual u32 QueryValueB() = 0;
    virtual u32 QueryFlagD() = 0;
    virtual u32 QueryFlagE() = 0;
    virtual void OnHostNotifyB() = 0;
    virtual void OnHostNotifyC() = 0;
    virtual SummaryNode* GetFeatureChain() = 0;
    virtual bool LoadResString(u32 id, wchar_t* wide, char* narrow) = 0;
};

// The page belongs to its collection, so it is used here but not deleted.
static void UsePage(const CallerHost* host, Page* page, void* collection)
{
    EXPECT(page->GetKind() == 2 && page->GetOrder() == 2500 && page->GetId() == 11 && page->GetFlags() == 0);
    // A terminator at index 7 makes the name seven characters long.
    EXPECT(page->GetName()[0] == L'P' && page->GetName()[7] == 0);
    EXPECT(page->GetDefaultSize().width == 155 && page->GetDefaultSize().height == 150);
    // Both setters take two numbers and sit side by side. Were their slots swapped, the host pair
    // would read 7 and 8 instead of 5 and 6.
    page->SetHostPair(5, 6);
    page->SetPosition(7, 8);
    EXPECT(page->GetHostFirst() == 5 && page->GetHostSecond() == 6);
    EXPECT(page->OnFlag(1) == 0 && page->OnCommandId(1) == 1 && page->QueryZero() == 0);
    EXPECT(page->QueryFlagA() == 1 && page->QueryFlagB() == 1 && page->QueryFlagC() == 1);
    // The page knows its collection although SetHost is not called here.
    EXPECT(page->GetHost() == collection);
    page->SetStateByte(9);
    EXPECT(page->GetStateByte() == 9);
    EXPECT(page->QueryValueA() == 0xFFFFFFFF && page->QueryValueB() == 0xFFFFFFFF);
    EXPECT(page->QueryFlagD() == 1 && page->QueryFlagE() == 1);
    EXPECT(page->GetFeatureChain()->value[0] == L'D');

    wchar_t wide[260];
    char narrow[260];
    // The buffers start out unset, so the call has to come first in the condition: && reads them
    // only once it has succeeded. The first characters match across both widths as long as the
    // text begins with an ASCII one.
    EXPECT(page->LoadResString(1940, wide, narrow) && narrow[0] != 0 && narrow[0] == wide[0]);
}

struct Collection {
    virtual ~Collection() = 0;
    virtual void SetModeValue(u32) = 0;
    virtual u32 GetModeValue() = 0;
    virtual u32 GetControlSetCount(u32 flags) = 0;
    virtual void SetUIManager(void*) = 0;
    virtual Page* GetControlSet(int index, u32 flags) = 0;
    virtual void* GetUIManager() = 0;
    virtual void SetDataManager(void*) = 0;
    virtual void* GetDataManager() = 0;
    virtual void CheckPrivateData(void* data) = 0;
    virtual void VerifyPrivateData(void*) = 0;
    virtual void OnHostNotifyA() = 0;
    virtual void DevModeChanged(void* data) = 0;
    virtual void PrivateDataChanged(u32) = 0;
    virtual void InvalidateDevMode() = 0;
    virtual void OnHostNotifyB() = 0;
    virtual void OnHostNotifyC() = 0;
    virtual void ConvertPrivateData(void* data, void* from, void* to) = 0;
    virtual void OnPrivateDataConverted() = 0;
    virtual SummaryNode* GetFeatureChain() = 0;
};

void* UseCollection(const CallerHost* host)
{
    auto* collection = static_cast<Collection*>(host->getClass("CControlSetProfil", 14));
    collection->SetModeValue(33);
    collection->SetUIManager(host->uiManager);
    collection->SetDataManager(host->dataManager);
    EXPECT(collection->GetModeValue() == 33);
    // The two managers are set through neighbouring slots of the same signature, so each is read
    // back to show that they were not mixed up.
    EXPECT(collection->GetUIManager() == host->uiManager);
    EXPECT(collection->GetDataManager() == host->dataManager);
    EXPECT(collection->GetControlSetCount(0x10000) == 1);
    // Index 0 is valid because the count for the same flags was 1. The page must be done with
    // before the collection is deleted.
    UsePage(host, collection->GetControlSet(0, 0x10000), collection);

    // These six return nothing to check. The feature chain is read after them to show that the
    // collection still answers.
    collection->CheckPrivateData(host->dataManager);
    collection->VerifyPrivateData(nullptr);
    collection->DevModeChanged(host->dataManager);
    collection->PrivateDataChanged(40000);
    collection->InvalidateDevMode();
    collection->ConvertPrivateData(host->dataManager, host->devMode, host->devMode);
    EXPECT(collection->GetFeatureChain()->value[0] == L'D');
    delete collection;
    return collection;
}
