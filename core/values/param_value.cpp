/*
 * Fills the set of entered values and converts it to and from JSON; the canonical set is only
 * written. An entered value travels as a "kind" tag with a "value": writing takes the tag from the
 * alternative the payload holds, and reading uses the tag to choose how the value is parsed.
 * RawValues wraps a map of such values beside two string maps for units and variants. Every reader
 * stops at the first error and passes it up unchanged.
 */
#include "core/values/param_value.hpp"

#include "core/json/read.hpp"
#include "core/values/vector_fill.hpp"

namespace sorvelt {

// The kind comes from the payload's index, so the enumerators must stay in the order of the
// Payload alternatives. The return after the switch is reached only by a number that is no
// enumerator.
std::string_view kind_name(ParamValue::Kind kind) {
    switch (kind) {
        case ParamValue::Kind::real: return "real";
        case ParamValue::Kind::integer: return "integer";
        case ParamValue::Kind::choice: return "choice";
        case ParamValue::Kind::boolean: return "bool";
        case ParamValue::Kind::vector: return "vector";
    }
    return "real";
}

// The value is stored as a real even when it is whole: set("n", 20) is written with the kind
// "real", not "integer".
RawValues& RawValues::set(const std::string& id, double value) {
    values.insert_or_assign(id, ParamValue::real(value));
    return *this;
}

// Copies the numbers, so the span need not outlive the call.
RawValues& RawValues::set_vector(const std::string& id, std::span<const double> numbers) {
    values.insert_or_assign(id, ParamValue::vector(std::vector<double>(numbers.begin(), numbers.end())));
    return *this;
}

// Changes only the choice of variant; values already entered for another variant of the group stay
// in `values`.
RawValues& RawValues::select_variant(const std::string& group, const std::string& variant) {
    variants.insert_or_assign(group, variant);
    return *this;
}

}  // namespace sorvelt

namespace sorvelt::json {
namespace {

// The tags listed when a kind is refused. They must agree with the comparisons in read_payload and
// with the tags kind_name writes, or a written value could not be read back.
constexpr std::string_view kind_names[] = {"real", "integer", "choice", "bool", "vector"};

// kind: the value of the "kind" member, for a refusal of an unknown kind.
Result<ParamValue> read_payload(const Value& kind_value, std::string_view kind, const Value& v) {
    if (kind == "real") {
        auto d = read_real(v, "value");
        if (!d) return std::unexpected(d.error());
        return ParamValue::real(*d);
    }
    if (kind == "integer") {
        auto i = read_i64(v, "value");
        if (!i) return std::unexpected(i.error());
        return ParamValue::integer(*i);
    }
    if (kind == "choice") {
        auto s = read_string(v, "value");
        if (!s) return std::unexpected(s.error());
        return ParamValue::choice(std::move(*s));
    }
    if (kind == "bool") {
        auto b = read_bool(v, "value");
        if (!b) return std::unexpected(b.error());
        return ParamValue::boolean(*b);
    }
    if (kind == "vector") {
        // No parameter takes a longer list than a fill expands to, and a
        // request or a project file from outside may hold any.
        if (v.is_array() && v.as_array().size() > max_vector_length) {
            // Refused before read_reals runs, so an overlong list is never converted to doubles. A
            // list of exactly max_vector_length numbers still passes.
            return std::unexpected(wrong_length(v, "value", 0, max_vector_length,
                                                "invalid length " + std::to_string(v.as_array().size()) +
                                                    ", expected a vector of at most " +
                                                    std::to_string(max_vector_length) + " numbers"));
        }
        // A value that is no array skips the length check above and reaches this call, whose error
        // is then returned.
        auto list = read_reals(v, "value");
        if (!list) return std::unexpected(list.error());
        return ParamValue::vector(std::move(*list));
    }
    return std::unexpected(unknown_variant(kind_value, "kind", kind, kind_names));
}

// Reads an object into a map, handing each member's value and key to read_one. One bad member
// fails the whole map, an empty object gives an empty map, and a key met twice keeps its later
// value.
template <class T, class ReadOne>
Result<IdMap<T>> read_map(const Value& v, std::string_view field, ReadOne read_one) {
    if (!v.is_object()) return std::unexpected(invalid_type(field, Form::object, v));
    IdMap<T> out;
    for (const auto& m : v.as_object()) {
        auto item = read_one(m.value, m.key);
        if (!item) return std::unexpected(item.error());
        out.insert_or_assign(m.key, std::move(*item));
    }
    return out;
}

}  // namespace

Value Codec<ParamValue>::write(const ParamValue& v) {
    Object o;
    put(o, "kind", Value(kind_name(v.kind())));
    // The generic lambda is compiled once for each payload type. A list of doubles needs
    // reals_value to become an array, while the other four types convert through Value directly.
    std::visit(
        [&o](const auto& payload) {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, std::vector<double>>) put(o, "value", reals_value(payload));
            else put(o, "value", Value(payload));
        },
        v.payload);
    return Value(std::move(o));
}

Result<ParamValue> Codec<ParamValue>::read(const Value& v) {
    auto fields = Fields::open(v, "ParamValue");
    if (!fields) return std::unexpected(fields.error());
    // The tag is looked up and checked before the value, so an object lacking both members is
    // refused for its "kind". The tag's own JSON value is passed on as well, because the refusal
    // of an unknown kind needs it.
    auto kind = fields->required("kind");
    if (!kind) return std::unexpected(kind.error());
    auto name = read_string(**kind, "kind");
    if (!name) return std::unexpected(name.error());
    auto payload = fields->required("value");
    if (!payload) return std::unexpected(payload.error());
    return read_payload(**kind, *name, **payload);
}

// All three members are written even when their maps are empty, unlike in a plan record, which
// leaves out what is empty.
Value Codec<RawValues>::write(const RawValues& v) {
    Object values;
    values.reserve(v.values.size());
    for (const auto& [k, pv] : v.values) put(values, k, Codec<ParamValue>::write(pv));
    Object o;
    put(o, "values", Value(std::move(values)));
    put(o, "units", string_map_value(v.units));
    put(o, "variants", string_map_value(v.variants));
    return Value(std::move(o));
}

// Each member may be missing and then leaves its map empty, so {} reads as an empty set. The maps
// are not compared with each other: a unit for an id without a value is accepted here.
Result<RawValues> Codec<RawValues>::read(const Value& v) {
    auto fields = Fields::open(v, "RawValues");
    if (!fields) return std::unexpected(fields.error());
    RawValues out;
    if (const Value* values = fields->find("values")) {
        auto map = read_map<ParamValue>(*values, "values",
                                        [](const Value& item, std::string_view) { return Codec<ParamValue>::read(item); });
        if (!map) return std::unexpected(map.error());
        out.values = std::move(*map);
    }
    if (const Value* units = fields->find("units")) {
        auto map = read_string_map(*units, "units");
        if (!map) return std::unexpected(map.error());
        out.units = std::move(*map);
    }
    if (const Value* variants = fields->find("variants")) {
        auto map = read_string_map(*variants, "variants");
        if (!map) return std::unexpected(map.error());
        out.variants = std::move(*map);
    }
    return out;
}

// Splits the values by type into four members, all present even when empty. Since the compact form
// enters the result fingerprint, renaming or reordering a member here changes the fingerprint of
// unchanged values. Within a member the order follows the map, not the order of insertion.
Value Codec<CanonicalSet>::write(const CanonicalSet& v) {
    Object nums, choices, bools, vectors;
    for (const auto& [k, d] : v.nums) put(nums, k, Value(d));
    for (const auto& [k, s] : v.choices) put(choices, k, Value(s));
    for (const auto& [k, b] : v.bools) put(bools, k, Value(b));
    for (const auto& [k, list] : v.vectors) put(vectors, k, reals_value(list));
    Object o;
    put(o, "nums", Value(std::move(nums)));
    put(o, "choices", Value(std::move(choices)));
    put(o, "bools", Value(std::move(bools)));
    put(o, "vectors", Value(std::move(vectors)));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
