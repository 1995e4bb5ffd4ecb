// The plain C boundary between the tests and a caller that is compiled for Microsoft's C++ ABI.
#pragma once

struct CallerHost {
    void* (*getClass)(const char* name, unsigned version);
    void* collection;
    void* uiManager;
    void* dataManager;
    void* featureSetHost;
    void* devMode;
    void* mainBlock;
    const wchar_t* printerName;
    void (*check)(bool holds, const char* text);
};

// Each creates an object, goes through its operations, deletes it and returns where it was. The printer has
// the factory default and, in force, profile 4 "Draft" with the 3-byte value "ZdValue".
extern "C" {
void* UseFeatureSet(const CallerHost* host);
void* UseStore(const CallerHost* host);
void* UseProfileLink(const CallerHost* host);  // moves "Draft" to the front
void* UseCollection(const CallerHost* host);
}
