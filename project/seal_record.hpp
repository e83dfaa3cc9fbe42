#pragma once
// The record of one seal as a project keeps it (Project::seals) and as the
// front end and the shell exchange it: the sealed document and its digest.
// Making a seal and comparing it with a project are in seal.hpp.

#include <string>

#include "core/json/codec.hpp"

namespace sorvelt::project {

struct Seal {
    std::string digest;  // 64 lower-case hexadecimal digits of the document's SHA-256
    std::string sealed_at;
    std::string document;  // the canonical JSON text, byte for byte

    bool operator==(const Seal&) const = default;

    // Whether the document still has the stored digest (compared byte for
    // byte, so a digest stored in upper case does not match).
    bool document_intact() const;
};

}  // namespace sorvelt::project

namespace sorvelt::json {

// {"digest","sealed_at","document"}, all required: how the front end and the
// shell exchange a seal. In a bundle the document is an entry of its own.
template <>
struct Codec<project::Seal> {
    static Value write(const project::Seal& seal);
    static Result<project::Seal> read(const Value& v);
};

}  // namespace sorvelt::json
