// The scrambler of stored passwords.
#include "support/fixture.h"

#include "store/secret_scrambler.h"

namespace {

Bytes FromHex(const std::string& digits)
{
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace

TEST_CASE("the key stream is that of RFC 6229, and goes on from call to call")
{
    CSecretScrambler cipher;
    cipher.SetKey(Bytes{1, 2, 3, 4, 5});
    Bytes first(16);
    Bytes skipped(240);
    Bytes later(16);
    for (Bytes* part : {&first, &skipped, &later})
        cipher.ApplyKeyStream(*part);
    CHECK(first == FromHex("b2396305f03dc027ccc3524a0a1118a8"));
    CHECK(later == FromHex("1cfcf62b03eddb641d77dfcf7f8d8c93"));
}

TEST_CASE("a block is the padded text, the repeated mask and the key stream of the build's settings")
{
    const Bytes mask = FromHex(PROFILE_SCRAMBLER_MASK);
    Bytes expected = TextBytes("pass\xE9word") + Bytes(56);
    for (size_t i = 0; i < 65; ++i)
        expected[i] ^= mask[i % 32];
    CSecretScrambler scrambler;
    scrambler.SetKey(FromHex(PROFILE_SCRAMBLER_KEY_DIGITS));
    scrambler.ApplyKeyStream(expected);

    // The object has been used, which must not matter.
    Bytes block(66, 0xEE);
    CHECK(scrambler.Scramble(block.data(), "pass\xE9word", 65) == 65);
    CHECK(block == expected + Bytes{0xEE});
}

TEST_CASE("the default key and mask give the blocks that the driver's other components read" *
          doctest::skip(!PROFILE_SCRAMBLER_DEFAULTS))
{
    // Worked out from the key "Qv-Profile-Key" and the mask 9c4e17d2...4502fc8.
    const struct {
        const char* text;
        Bytes block;
    } cases[] = {
        {"1234",
         {0xB5, 0xCA, 0x48, 0xE0, 0xC6, 0xAC, 0xE0, 0x3F, 0x2B, 0xD4, 0x1D, 0xE6, 0xB8, 0xAB, 0xBE, 0xC1,
          0xF0, 0x74, 0x9A, 0xCF, 0x56, 0xBB, 0x5E, 0xDF, 0x14, 0x37, 0x29, 0x6E, 0x9C, 0xB9, 0x63, 0x34}},
        {"pass\xE9word", {0xF4, 0x99, 0x08, 0xA7, 0x2F, 0xDB, 0x8F, 0x4D, 0x4F, 0xD4, 0x1D, 0xE6, 0xB8,
                          0xAB, 0xBE, 0xC1, 0xF0, 0x74, 0x9A, 0xCF, 0x56, 0xBB, 0x5E, 0xDF, 0x14, 0x37,
                          0x29, 0x6E, 0x9C, 0xB9, 0x63, 0x34, 0x53, 0x41, 0x52, 0xE2, 0x82, 0xF2, 0xA1,
                          0x7E, 0xA2, 0x75, 0xBF, 0xAB, 0x33, 0x0B, 0x53, 0x57, 0xD6, 0xE4, 0x59, 0x24,
                          0x2A, 0x6F, 0xB8, 0x8F, 0xE9, 0x8F, 0x3C, 0x89, 0x1F, 0x71, 0x15, 0x0E, 0x8F}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.text);
        const auto size = static_cast<int32_t>(c.block.size());
        CSecretScrambler scrambler;
        Bytes block(c.block.size());
        CHECK(scrambler.Scramble(block.data(), c.text, size) == size);
        CHECK(block == c.block);

        std::string text(c.block.size(), '?');
        CHECK(scrambler.Unscramble(text.data(), c.block.data(), size) ==
              static_cast<int32_t>(strlen(c.text)));
        CHECK(text.c_str() == std::string(c.text));
    }
}

TEST_CASE("a text comes back as long as its terminator fits")
{
    CSecretScrambler scrambler;
    for (const int length : {0, 1, 31, 32}) {
        CAPTURE(length);
        const std::string text(length, 'p');
        Bytes block(32);
        REQUIRE(scrambler.Scramble(block.data(), text.c_str(), 32) == 32);

        std::string out(32, '?');
        const std::string back = length < 32 ? text : "";
        CHECK(scrambler.Unscramble(out.data(), block.data(), 32) == (length < 32 ? length : -1));
        CHECK(out == back + std::string(32 - back.size(), '\0'));
    }
}

TEST_CASE("bad arguments give -1 and write nothing")
{
    CSecretScrambler scrambler;
    char out[] = "kept";
    CHECK(scrambler.Scramble(out, "12345", 4) == -1);
    CHECK(scrambler.Scramble(out, nullptr, 4) == -1);
    CHECK(scrambler.Scramble(out, "", 0) == -1);
    CHECK(scrambler.Scramble(nullptr, "", 4) == -1);
    CHECK(scrambler.Unscramble(out, nullptr, 4) == -1);
    CHECK(scrambler.Unscramble(out, "1234", -1) == -1);
    CHECK(scrambler.Unscramble(nullptr, "1234", 4) == -1);
    CHECK(out == "kept"s);
}

TEST_CASE("only a block with a byte other than zero holds a secret")
{
    const uint8_t block[] = {0, 0, 0, 1};
    CHECK(CSecretScrambler::HasData(block, 4));
    CHECK_FALSE(CSecretScrambler::HasData(block, 3));
    CHECK_FALSE(CSecretScrambler::HasData(nullptr, 4));
}
