// The scrambling of stored passwords: a fixed mask, then RC4 under a fixed key.
#include "store/secret_scrambler.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Both are build settings.
constexpr uint8_t kKey[] = {PROFILE_SCRAMBLER_KEY_BYTES};
constexpr uint8_t kMask[] = {PROFILE_SCRAMBLER_MASK_BYTES};
static_assert(sizeof(kKey) == 14, "PROFILE_SCRAMBLER_KEY takes 14 ASCII characters");
static_assert(sizeof(kMask) == 32, "PROFILE_SCRAMBLER_MASK takes 64 hexadecimal digits");

constexpr int32_t kFailed = -1;

}  // namespace

int32_t CSecretScrambler::Scramble(void* out, const char* text, int32_t size)
{
    if (!out || !text || size <= 0)
        return kFailed;
    const std::span block(static_cast<uint8_t*>(out), size);
    const size_t length = strnlen(text, block.size() + 1);
    if (length > block.size())
        return kFailed;

    std::fill(std::copy_n(text, length, block.begin()), block.end(), 0);
    Transform(block);
    return size;
}

int32_t CSecretScrambler::Unscramble(char* out, const void* block, int32_t size)
{
    if (!out || !block || size <= 0)
        return kFailed;
    const std::span text(reinterpret_cast<uint8_t*>(out), size);
    std::memmove(out, block, text.size());
    Transform(text);

    const size_t length = strnlen(out, text.size());
    if (length == text.size()) {
        std::ranges::fill(text, 0);
        return kFailed;
    }
    return static_cast<int32_t>(length);
}

bool CSecretScrambler::HasData(const void* block, int32_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(block);
    return bytes && size > 0 && std::any_of(bytes, bytes + size, [](uint8_t byte) { return byte != 0; });
}

void CSecretScrambler::SetKey(std::span<const uint8_t> key)
{
    m_i = m_j = 0;
    std::iota(std::begin(m_state), std::end(m_state), 0);
    if (key.empty())
        return;
    uint8_t j = 0;
    for (size_t i = 0; i < std::size(m_state); ++i) {
        j += m_state[i] + key[i % key.size()];
        std::swap(m_state[i], m_state[j]);
    }
}

void CSecretScrambler::ApplyKeyStream(std::span<uint8_t> bytes)
{
    for (uint8_t& byte : bytes) {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<uint8_t>(m_state[m_i] + m_state[m_j])];
    }
}

void CSecretScrambler::Transform(std::span<uint8_t> bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= kMask[i % std::size(kMask)];
    SetKey(kKey);
    ApplyKeyStream(bytes);
}
