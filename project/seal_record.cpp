/*
 * Recomputes a seal's digest from its document text and carries a seal to and from JSON as three
 * string fields; reading does not compare digest and document, so a caller that needs that asks
 * document_intact.
 */
#include "project/seal_record.hpp"

#include <array>

#include "core/base/sha256.hpp"
#include "core/json/read.hpp"

namespace sorvelt::project {

bool Seal::document_intact() const {
    return sha256_hex(document) == digest;
}

}  // namespace sorvelt::project

namespace sorvelt::json {

Value Codec<project::Seal>::write(const project::Seal& seal) {
    Object o;
    put(o, "digest", Value(seal.digest));
    put(o, "sealed_at", Value(seal.sealed_at));
    put(o, "document", Value(seal.document));
    return Value(std::move(o));
}

Result<project::Seal> Codec<project::Seal>::read(const Value& v) {
    auto fields = Fields::open(v, "struct Seal");
    if (!fields) return std::unexpected(fields.error());
    constexpr std::array<std::string_view, 3> keys = {"digest", "sealed_at", "document"};
    auto members = fields->required(keys);
    if (!members) return std::unexpected(members.error());
    project::Seal out;
    // Kept in the order of keys: the loop pairs keys[i] with targets[i], so changing one order
    // alone would put a string in the wrong field.
    std::string* targets[] = {&out.digest, &out.sealed_at, &out.document};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto r = read_string_into(*(*members)[i], keys[i], *targets[i]); !r)
            return std::unexpected(r.error());
    }
    return out;
}

}  // namespace sorvelt::json
