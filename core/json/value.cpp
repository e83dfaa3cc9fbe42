/*
 * Widens, names and compares JSON values by the variant alternative that holds them.
 */
#include "core/json/value.hpp"

namespace sorvelt::json {

double Value::as_double() const {
    if (const auto* i = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*i);
    if (const auto* u = std::get_if<std::uint64_t>(&storage_)) return static_cast<double>(*u);
    // Throws std::bad_variant_access when the value is no number.
    return std::get<Real>(storage_).value;
}

std::string_view Value::type_name() const {
    // The cases follow the order of the alternatives in Storage and must change with it.
    switch (storage_.index()) {
        case 0: return "null";
        case 1: return "a boolean";
        case 2:
        case 3: return "an integer";
        case 4: return "a number";
        case 5: return "a string";
        case 6: return "an array";
        default: return "an object";
    }
}

bool Value::operator==(const Value& other) const {
    // Integers compare by value across the signed and unsigned alternatives.
    if (is_integer() && other.is_integer()) {
        const auto* a = std::get_if<std::int64_t>(&storage_);
        const auto* b = std::get_if<std::int64_t>(&other.storage_);
        if (a && b) return *a == *b;
        const auto* ua = std::get_if<std::uint64_t>(&storage_);
        const auto* ub = std::get_if<std::uint64_t>(&other.storage_);
        if (ua && ub) return *ua == *ub;
        // The sign is tested first because -1 cast to unsigned would equal 18446744073709551615.
        if (a) return *a >= 0 && static_cast<std::uint64_t>(*a) == *ub;
        return *b >= 0 && static_cast<std::uint64_t>(*b) == *ua;
    }
    // An integer and a real are different alternatives, so 3 and 3.0 are unequal.
    return storage_ == other.storage_;
}

}  // namespace sorvelt::json
