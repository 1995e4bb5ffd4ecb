// CSecretScrambler: keeps a stored password from being read at a glance. Plain C++.
//
// This is obfuscation, not encryption: the key and the mask are built into every component of the driver.
#pragma once

#include <cstdint>
#include <span>

class CSecretScrambler {
public:
    // Fills all `size` bytes of `out` with the padded text, masked and put through RC4. Returns `size`, or
    // -1 with `out` untouched when an argument is missing or the text is longer than that.
    int32_t Scramble(void* out, const char* text, int32_t size);

    // Returns the text's length. A block that holds no terminator gives -1 and `size` zero bytes.
    int32_t Unscramble(char* out, const void* block, int32_t size);

    // A block of zero bytes stands for no secret, and is not to be unscrambled.
    static bool HasData(const void* block, int32_t size);

    // RC4. The key stream goes on from one call to the next until a key is set again.
    void SetKey(std::span<const uint8_t> key);
    void ApplyKeyStream(std::span<uint8_t> bytes);

private:
    // Mask and key stream are both XORed in, so this is its own inverse.
    void Transform(std::span<uint8_t> bytes);

    uint8_t m_state[256] = {};
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};
