// The exports that run one profile operation each, on a control set that lives for just that call.
#include "common/trace.h"
#include "controlset/profile_control_set.h"
#include "devmode/current.h"
#include "hostapi/exports.h"

// The result is 0 whether the dialog ran or the allocation failed, so it tells the caller nothing.
// RunSaveAsProfile, in contrast, passes on what its operation returns.
int RunProfile(HWND parent, CApiCtrlSetCollection* collection, void* /*reserved1*/, void* /*reserved2*/)
{
    if (const auto controlSet = MakeOwned<ApiControlSetProfil>())
        controlSet->RunProfileDialog(parent, collection);
    else
        DebugTrace("RunProfile error - cannot allocate!\n");
    return 0;
}

int RunSaveAsProfile(HWND parent, CApiCtrlSetCollection* collection, void* /*reserved*/)
{
    if (const auto controlSet = MakeOwned<ApiControlSetProfil>())
        return controlSet->RunSaveAs(parent, collection);
    DebugTrace("RunSaveAsProfile error - cannot allocate!\n");
    return 0;
}

int EditProfileDialog(HWND parent, CApiCtrlSetCollection* collection, CApiProfilLinkFromToReg* link,
                      const char* profileName, char* replacedName, uint32_t replacedNameSize)
{
    const auto controlSet = MakeOwned<ApiControlSetProfil>();
    if (!controlSet)
        return 0;
    // EditProfile is not given the collection, so the control set has to receive it beforehand.
    controlSet->SetHost(collection);
    // Without a buffer the size counts as 0, whatever the caller passed: a null pointer with size
    // 260 becomes an empty range. The cast of the link is unchecked, so the object must really be
    // a CProfilLinkFromToReg.
    return controlSet->EditProfile(parent, profileName, {replacedName, replacedName ? replacedNameSize : 0},
                                   true, static_cast<CProfilLinkFromToReg*>(link));
}

int RestoreProfilePrinterReg(CApiCtrlSetCollection* collection, HKEY /*root*/, const char* profileName)
{
    if (const auto controlSet = MakeOwned<ApiControlSetProfil>()) {
        controlSet->SetHost(collection);
        controlSet->RestoreProfilePrinterRegData(profileName, true);
    }
    return 0;
}

int RestoreDevModeFromProfile(CApiCtrlSetCollection* collection, HKEY /*root*/, const char* profileName)
{
    // A null collection leaves the data manager null, and the check below then skips the restore,
    // because CurrentMain needs a real object to refer to.
    CApiDataManager* data = collection ? collection->GetDataManager() : nullptr;
    const auto controlSet = MakeOwned<ApiControlSetProfil>();
    if (data && controlSet) {
        controlSet->SetHost(collection);
        controlSet->RestoreProfileDevMode(profileName, CurrentMain(*data).Get(main_block::kUnlocked), true);
    }
    return 0;
}
