/*
 * Reduces an entry's text to its SHA-256 digest, which add stores and holds looks up.
 */
#include "project/uncomposed_names.hpp"

#include "core/base/sha256.hpp"

namespace sorvelt::project {

void UncomposedNamesRead::add(std::string_view entry_text) {
    std::string digest = sha256_hex(entry_text);
    // Locked only after the hashing, so that a long text keeps no other thread waiting.
    const std::lock_guard guard(mutex_);
    digests_.insert(std::move(digest));
}

bool UncomposedNamesRead::holds(std::string_view entry_text) const {
    const std::string digest = sha256_hex(entry_text);
    const std::lock_guard guard(mutex_);
    return digests_.contains(digest);
}

}  // namespace sorvelt::project
