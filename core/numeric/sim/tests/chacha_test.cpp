/*
 * Pins the ChaCha block function and the splitmix64 step to published vectors, so a change to
 * their arithmetic or word order shows as a mismatch. Hexadecimal keys and nonces are packed into
 * a sixteen-word input state, chacha_blocks fills a buffer of consecutive blocks from it, and the
 * result is compared as words or, in byte order, as hexadecimal text. The counter test needs no
 * vector: it compares two overlapping runs of the function with one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/numeric/sim/chacha.hpp"
#include "core/numeric/sim/splitmix64.hpp"

namespace sorvelt::sim {
namespace {

// Two digits make one byte, so "01ff" gives {1, 255}; the text needs an even length, since a lone
// last digit would be read as a byte of its own.
std::vector<std::uint8_t> bytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Little-endian: the bytes 01 02 03 04 read as 0x04030201. The last byte is widened before its
// shift because 0x80 or more shifted by 24 does not fit the int it would be promoted to. Four
// bytes must exist from i on.
std::uint32_t word(const std::vector<std::uint8_t>& b, std::size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}

// Words 0-3 take the constants and words 4-11 the key, which must be 64 digits long. Words 12-15
// stay zero from the value initialisation, and the callers set there whatever counter and nonce
// they need.
ChachaState keyed(const std::string& key_hex) {
    const auto key = bytes(key_hex);
    ChachaState input{};
    for (int i = 0; i < 4; ++i)
        input[i] = chacha_constants[i];
    for (int i = 0; i < 8; ++i)
        input[4 + i] = word(key, 4 * i);
    return input;
}

// The inverse of word(): the low byte is printed first, so 0x04030201 becomes "01020304". Each
// snprintf writes two digits and the terminating null, hence the three characters.
std::string hex_of(const std::uint32_t* words, std::size_t count) {
    std::string out;
    char digits[3];
    for (std::size_t i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) {
            std::snprintf(digits, sizeof digits, "%02x", (words[i] >> (8 * k)) & 0xff);
            out += digits;
        }
    return out;
}

// The first blocks of keystream in the original ChaCha layout: 64-bit block
// counter from 0 in words 12-13, the 8-byte nonce in words 14-15; hexadecimal.
std::string keystream(const std::string& key_hex, const std::string& nonce_hex, int rounds,
                      std::size_t blocks) {
    ChachaState input = keyed(key_hex);
    const auto nonce = bytes(nonce_hex);
    input[14] = word(nonce, 0);
    input[15] = word(nonce, 4);
    ChachaBlocks out;
    // Words 12 and 13 are still zero from keyed(), which starts the counter at block 0. The buffer
    // has a fixed size, so `blocks` must not exceed what one call fills.
    chacha_blocks(input, out, rounds);
    return hex_of(out.data(), 16 * blocks);
}

TEST(Chacha, BlockFunctionOfRfc7539) {
    // RFC 7539, section 2.3.2: key 00:01:…:1f, block counter 1, nonce
    // 00:00:00:09:00:00:00:4a:00:00:00:00, 20 rounds.
    ChachaState input = keyed("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    input[12] = 1;
    // The nonce bytes 00 00 00 09 read as a little-endian word give 0x09000000; the next four, 00
    // 00 00 4a, give 0x4a000000.
    input[13] = 0x09000000;
    input[14] = 0x4a000000;
    input[15] = 0;
    ChachaBlocks output;
    chacha_blocks(input, output, 20);
    const ChachaState expected = {0xe4e7f110, 0x15593bd1, 0x1fdd0f50, 0xc47120a3,
                                  0xc7f4d1c7, 0x0368c033, 0x9aaa2204, 0x4e6cd4c3,
                                  0x466482d2, 0x09aa9f07, 0x05d7c214, 0xa2028bd9,
                                  0xd19c12b5, 0xb94e16de, 0xe883d0cb, 0x4e3c50a2};
    // Only the first sixteen words are compared, since the rest of the buffer holds the blocks
    // that follow counter 1.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), output.begin()));
}

TEST(Chacha, TheBlockCounterCarriesIntoItsHighWord) {
    // Blocks 2^32 - 2 … 2^32 + 1: the last two must be those that start at 2^32.
    ChachaState below = keyed(std::string(64, 'a'));
    below[12] = 0xfffffffe;
    ChachaState above = below;
    above[12] = 0;
    above[13] = 1;
    ChachaBlocks a, b;
    chacha_blocks(below, a, 12);
    chacha_blocks(above, b, 12);
    // Skipping 32 words drops blocks 2^32 - 2 and 2^32 - 1. Without the carry, the next block
    // would be computed with both counter words zero and differ from the first block of b.
    EXPECT_TRUE(std::equal(a.begin() + 32, a.end(), b.begin()));
}

TEST(Chacha, PublishedKeystreamsForTwelveAndTwentyRounds) {
    // draft-strombergson-chacha-test-vectors-00 (256-bit keys, two blocks each).
    const std::string zero_key(64, '0');
    const std::string key_one = "01" + std::string(62, '0');
    const std::string zero_iv(16, '0');
    const std::string iv_one = "01" + std::string(14, '0');
    struct Case {
        std::string key, iv;
        int rounds;
        std::string stream;
    };
    const Case cases[] = {
        {zero_key, zero_iv, 20,
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7da41597c5157488d7724e03fb"
         "8d8"
         "4a376a43b8f41518a11cc387b669b2ee65869f07e7be5551387a98ba977c732d080dcb0f29a048e3656912c65"
         "33e"
         "32ee7aed29b721769ce64e43d57133b074d839d531ed1f28510afb45ace10a1f4b794d6f"},
        {zero_key, zero_iv, 12,
         "9bf49a6a0755f953811fce125f2683d50429c3bb49e074147e0089a52eae155f0564f879d27ae3c02ce82834a"
         "cfa"
         "8c793a629f2ca0de6919610be82f411326be0bd58841203e74fe86fc71338ce0173dc628ebb719bdcbcc15158"
         "521"
         "4cc089b442258dcda14cf111c602b8971b8cc843e91e46ca905151c02744a6b017e69316"},
        {key_one, zero_iv, 12,
         "12056e595d56b0f6eef090f0cd25a20949248c2790525d0f930218ff0b4ddd10a6002239d9a454e29e107a7d0"
         "6fe"
         "fdfef0210feba044f9f29b1772c960dc29c00c7366c5cbc604240e665eb02a69372a7af979b26fbb78092ac7c"
         "4b8"
         "8029a7c854513bc217bbfc7d90432e308eba15afc65aeb48ef100d5601e6afba257117a9"},
        {zero_key, iv_one, 12,
         "64b8bdf87b828c4b6dbaf7ef698de03df8b33f635714418f9836ade59be1296946c953a0f38ecffc9ecb98e81"
         "d5d"
         "99a5edfc8f9a0a45b9e41ef3b31f028f1d0f559db4a7f222c442fe23b9a2596a88285122ee4f1363896ea77ca"
         "150"
         "912ac723bff04b026a2f807e03b29c02077d7b06fc1ab9827c13c8013a6d83bd3b52a26f"},
    };
    // Two blocks are 128 bytes, so a stream has 256 digits; the message names the rounds, key and
    // nonce of the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(keystream(c.key, c.iv, c.rounds, 2), c.stream)
            << c.rounds << " " << c.key << " " << c.iv;
}

TEST(SplitMix64, ReferenceOutputs) {
    // Vigna's splitmix64.c from the states 1234567 and 0.
    std::uint64_t state = 1234567;
    const std::uint64_t from_1234567[] = {6457827717110365317u, 3203168211198807973u,
                                          9817491932198370423u, 4593380528125082431u,
                                          16408922859458223821u};
    // The call advances `state` in place, so the expected values are consecutive outputs of one
    // sequence and their order matters.
    for (const std::uint64_t expected : from_1234567)
        EXPECT_EQ(splitmix64_next(state), expected);
    state = 0;
    for (const std::uint64_t expected :
         {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full})
        EXPECT_EQ(splitmix64_next(state), expected);
}

}  // namespace
}  // namespace sorvelt::sim
