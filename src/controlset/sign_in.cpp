// The user's sign-in and job-accounting values.
#include "controlset/sign_in.h"

#include "store/secret_scrambler.h"
#include "store/value_store.h"

namespace {

constexpr char kJobAccountValue[] = "QvJobAccountClient";
constexpr char kSignInIdValue[] = "QvUserLoginIDClient";
constexpr char kSignInPasswordValue[] = "QvUserLoginPassClient";
constexpr int32_t kScrambledPasswordSize = 65;

ValueStore StoreOfUser(CApiDataManager& data)
{
    return data.HasUserStore() || data.UsesUserValues() ? ValueStore::PerUser(data)
                                                        : ValueStore::PrinterData(data);
}

bool UsesSignIn(ConfigView configuration, OptionView device)
{
    return device.IsSet(options::kSignIn) && configuration.IsSet(config::kSignInOn) &&
           !configuration.IsSet(config::kSignInWithheldA) && !configuration.IsSet(config::kSignInWithheldB);
}

bool UsesJobAccounting(ConfigView configuration, OptionView device)
{
    return (device.IsSet(options::kJobAccountingA) || device.IsSet(options::kJobAccountingB)) &&
           configuration.IsSet(config::kJobAccountingOn) && !configuration.IsSet(config::kJobAccountingOff) &&
           !configuration.IsSet(config::kJobAccountWithheld);
}

void WriteSignIn(const ValueStore& store, ConfigView configuration, OptionView device)
{
    const size_t idLength = device.Get(options::kSignInIdLength);
    if (!idLength)
        return;
    const ByteSpan id = configuration.Bytes(config::kSignInId);
    store.Write(kSignInIdValue, id.first(std::min(idLength + 1, id.size())));

    // A password that is too long to scramble is stored as none.
    auto password = configuration.GetText(
        device.IsSet(options::kLongSignInPassword) ? config::kSignInLongPassword : config::kSignInPassword);
    uint8_t scrambled[kScrambledPasswordSize] = {};
    CSecretScrambler().Scramble(scrambled, password, kScrambledPasswordSize);
    SecureZeroMemory(password.data(), password.size());
    store.Write(kSignInPasswordValue, scrambled);
}

}  // namespace

void WriteSignInValues(CApiDataManager& data, ConfigView configuration, OptionView device)
{
    if (UsesSignIn(configuration, device))
        WriteSignIn(StoreOfUser(data), configuration, device);
    else if (UsesJobAccounting(configuration, device))
        StoreOfUser(data).Write(kJobAccountValue, configuration.Bytes(config::kJobAccount));
}
