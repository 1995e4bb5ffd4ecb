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
