// A second list of application bindings, which is stored beside the one in force.
#pragma once

#include "store/app_bindings.h"

class SecondBindingList {
public:
    // In the order of the application names. False when an argument is null or memory is short.
    bool Insert(const char* application, const char* executable, const ProfileListRecord* profile,
                uint8_t flag);
    // Adds the bindings in force, but only to a list that has an entry already.
    bool AddStored(CApiDataManager& data, MainView main);
    [[nodiscard]] bool Save(CApiDataManager& data, MainView main) const;

private:
    AppBindingList m_list;
};
