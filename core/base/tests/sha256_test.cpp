/*
 * Checks sha256_hex against known digests, written as lower-case hexadecimal text, for messages
 * from empty to a million bytes and for one that holds a zero byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/sha256.hpp"

namespace sorvelt {
namespace {

// The example messages of FIPS 180-2 (appendix B) and the empty message.
TEST(Sha256Hex, PublishedVectors) {
    struct Case {
        std::string message;
        std::string_view digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        // A failure prints at most the first 20 bytes of the message, since one case is a million
        // letters long.
        EXPECT_EQ(sha256_hex(c.message), c.digest) << c.message.substr(0, 20);
    }
}

TEST(Sha256Hex, HashesEveryByteIncludingZeros) {
    // The explicit length of 3 keeps the zero and the "b"; built from the pointer alone, the
    // string would end after "a".
    const std::string with_zero("a\0b", 3);
    // sha256sum of the three bytes 61 00 62.
    EXPECT_EQ(sha256_hex(with_zero),
              "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138");
}

}  // namespace
}  // namespace sorvelt
