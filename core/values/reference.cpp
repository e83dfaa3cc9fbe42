/*
 * Writes a reference as a JSON object, the key first and then the citation.
 */
#include "core/values/reference.hpp"

namespace sorvelt::json {

Value Codec<Reference>::write(const Reference& reference) {
    Object o;
    put(o, "key", Value(reference.key));
    put(o, "citation", Value(reference.citation));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
