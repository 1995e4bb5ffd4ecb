// The module's entry points. A host finds them with GetProcAddress; `decltype(&RunProfile)` is the type.
#pragma once

#include "hostapi/module_registry.h"
#include "hostapi/profile_api.h"

inline constexpr uint32_t kInterfaceVersion = 14;

extern "C" {

// Creates a "CProfil", "CControlSetProfil", "CProfilLinkFromToReg" or "ZDPROFQVP", which the caller then
// owns. Null for another name, or for another version than kInterfaceVersion.
CApiObject* GetClass(const char* className, uint32_t interfaceVersion);

ModuleResult InstallModule(CApiModuleRegistry* registry, uint32_t argument);

// ModuleCommand::QueryState takes a ModuleStateInfo* as its further argument.
ModuleResult RunQVModuleCmd(ModuleCommand command, CApiModuleRegistry* registry, uint32_t argument, ...);

// Runs the profile dialog. Returns 0.
int RunProfile(HWND parent, CApiCtrlSetCollection* collection, void* reserved1, void* reserved2);

// Saves the current settings under a name that it asks for. Returns 1 when a profile was added.
int RunSaveAsProfile(HWND parent, CApiCtrlSetCollection* collection, void* reserved);

// Lets the user edit a profile; returns 1 when it was changed. `link` is null, or a list made by GetClass,
// which stays the caller's. `replacedName` receives the name of a profile that a rename replaced.
int EditProfileDialog(HWND parent, CApiCtrlSetCollection* collection, CApiProfilLinkFromToReg* link,
                      const char* profileName, char* replacedName, uint32_t replacedNameSize);

// The two halves of applying a profile without a dialog: its driver values, and its device mode.
// Both return 0 whatever happened, and neither uses the root key.
int RestoreProfilePrinterReg(CApiCtrlSetCollection* collection, HKEY root, const char* profileName);
int RestoreDevModeFromProfile(CApiCtrlSetCollection* collection, HKEY root, const char* profileName);
}
