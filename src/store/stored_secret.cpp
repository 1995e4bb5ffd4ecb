// Reads and unscrambles a stored password.
#include "store/stored_secret.h"

#include "common/handles.h"
#include "common/text.h"
#include "store/secret_scrambler.h"
#include "store/value_store.h"

std::optional<AnsiText> ReadStoredSecret(CApiDataManager& data, const char* name, DWORD maxSize)
{
    const ValueStore store = ValueStore::PrinterData(data);
    const DWORD size = store.SizeOf(name);
    if (size == 0)
        return AnsiText();
    if (size > std::min<DWORD>(maxSize, INT32_MAX))
        return std::nullopt;

    const ByteBuffer block(size);
    const HeapArray<char> clear(size);
    const ScopeExit wipe([&] { SecureZeroMemory(clear.data(), clear.size()); });
    if (block.empty() || clear.empty() || store.ReadInto(name, block.Bytes()) != size)
        return std::nullopt;

    const auto length = static_cast<int32_t>(size);
    if (CSecretScrambler::HasData(block.data(), length) &&
        CSecretScrambler().Unscramble(clear.data(), block.data(), length) < 0)
        return std::nullopt;
    AnsiText secret;
    CopyText(secret, clear.data());
    return secret;
}

bool HasStoredSecret(CApiDataManager& data, const char* name)
{
    const std::optional<AnsiText> secret = ReadStoredSecret(data, name);
    return secret && !secret->empty();
}
