/*
 * Makes a random token as hexadecimal text and compares texts with it byte for byte, so "AB" does
 * not match "ab".
 */
#include "apps/desktop/preview/token.hpp"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>

#include "core/base/programming_error.hpp"

namespace sorvelt::preview {

std::string random_token() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw ProgrammingError("random_token: the random generator gave no bytes");
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * bytes.size());
    for (const unsigned char b : bytes) {
        // The high four bits go first: byte 0x3f becomes "3f".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

bool same_token(std::string_view given, std::string_view token) {
    // The sizes are compared first, since CRYPTO_memcmp reads token.size() bytes from both texts.
    return given.size() == token.size() &&
           CRYPTO_memcmp(given.data(), token.data(), token.size()) == 0;
}

}  // namespace sorvelt::preview
