#include "core/base/sha256.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "core/base/programming_error.hpp"

namespace sorvelt {
namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

struct DigestFree {
    void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};

// SHA-256 fetched from the default provider once: handing EVP_sha256() to
// every initialisation would look the implementation up again each time,
// which costs more than hashing a fingerprint's few hundred bytes. A fetched
// digest may be used by any number of threads at once.
//
// The library is first set up without reading the system's configuration
// file and without its tables of every legacy cipher and digest name, which
// a fetch by the provider's own name does not need: filling them took more
// than a millisecond of a whole `ulvarn compute`, ten times its hashing.
EVP_MD* fetch_sha256() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS |
                            OPENSSL_INIT_NO_ADD_ALL_DIGESTS,
                        nullptr);
    return EVP_MD_fetch(nullptr, "SHA2-256", nullptr);
}

const EVP_MD* sha256_implementation() {
    static const std::unique_ptr<EVP_MD, DigestFree> digest(fetch_sha256());
    return digest.get();
}

// Each thread keeps one context and initialises it again for every digest:
// creating and freeing one costs more than hashing a fingerprint.
EVP_MD_CTX* thread_context() {
    thread_local const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    return context.get();
}

}  // namespace

std::string sha256_hex(std::string_view bytes) {
    // The library fails only when it cannot allocate its context or lacks
    // SHA-256 altogether: a broken installation, not something a user causes.
    const EVP_MD* implementation = sha256_implementation();
    EVP_MD_CTX* context = thread_context();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (implementation == nullptr || context == nullptr ||
        EVP_DigestInit_ex(context, implementation, nullptr) != 1 ||
        EVP_DigestUpdate(context, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context, digest, &length) != 1 || length != 32) {
        throw ProgrammingError("sha256_hex: the SHA-256 digest could not be computed");
    }
    constexpr char hex[] = "0123456789abcdef";
    std::string out(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace sorvelt
