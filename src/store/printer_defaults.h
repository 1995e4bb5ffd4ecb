// Making a profile the defaults of the printer itself. The module's own roads go through the host instead.
#pragma once

#include "common/language.h"
#include "store/profile_store.h"

// Writes the profile's values into the printer's driver data and makes its device mode the printer's default.
bool RestoreProfileToPrinter(ZDPROFQVP& store, const char* profile);

// Merges a saved device mode into the printer's default, and drops the user's own that would hide it.
bool SetPrinterDefaultDevMode(ZDPROFQVP& store, DevModeView saved);

// The printer's current device mode as its driver gives it; empty when it does not.
ByteBuffer FetchPrinterDevMode(HANDLE printer, const wchar_t* printerName);

// An ANSI device mode in the wide layout, private part included.
ByteBuffer WideDevModeFrom(const DEVMODEA& devMode);

// Copies the settings of one main block, without the state that follows them, into another.
void CopyMainSettings(MainView to, MainView from);

bool SetRegistryBinary(HKEY root, const char* path, const char* name, ByteSpan data);
bool DeleteRegistryValue(HKEY root, const wchar_t* path, const wchar_t* name);

// False for Arabic, Russian and the East Asian languages.
bool IsPlainScriptLanguage(UiLanguage language);
