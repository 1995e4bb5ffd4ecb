// Fills and stores the second list of application bindings.
#include "controlset/second_bindings.h"

namespace {

constexpr CountedList kSecondBindingList{"QvProfileAppCount2", "QvProfileAppData2"};

}  // namespace

bool SecondBindingList::Insert(const char* application, const char* executable,
                               const ProfileListRecord* profile, uint8_t flag)
{
    return application && executable && profile &&
           m_list.AddEntry(MakeBinding(application, executable, *profile, flag));
}

bool SecondBindingList::AddStored(CApiDataManager& data, MainView main)
{
    return m_list.Entries().Count() != 0 && m_list.AddStored(BindingStore(data, main));
}

bool SecondBindingList::Save(CApiDataManager& data, MainView main) const
{
    return m_list.Save(BindingStore(data, main), kSecondBindingList) == WriteOutcome::Done;
}
