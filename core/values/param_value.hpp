#pragma once
// The values of one computation: what a user entered (ParamValue, RawValues)
// and what the engine made of it (CanonicalSet).

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/json/codec.hpp"

namespace sorvelt {

// One entered value, tagged by its kind.
struct ParamValue {
    enum class Kind : std::uint8_t { real, integer, choice, boolean, vector };
    using Payload = std::variant<double, std::int64_t, std::string, bool, std::vector<double>>;

    Payload payload = 0.0;

    static ParamValue real(double v) { return ParamValue{v}; }
    static ParamValue integer(std::int64_t v) { return ParamValue{v}; }
    static ParamValue choice(std::string v) { return ParamValue{std::move(v)}; }
    static ParamValue boolean(bool v) { return ParamValue{v}; }
    static ParamValue vector(std::vector<double> v) { return ParamValue{std::move(v)}; }

    Kind kind() const { return static_cast<Kind>(payload.index()); }
    const double* if_real() const { return std::get_if<double>(&payload); }
    const std::int64_t* if_integer() const { return std::get_if<std::int64_t>(&payload); }
    const std::string* if_choice() const { return std::get_if<std::string>(&payload); }
    const bool* if_bool() const { return std::get_if<bool>(&payload); }
    const std::vector<double>* if_vector() const { return std::get_if<std::vector<double>>(&payload); }

    bool operator==(const ParamValue&) const = default;
};

// The JSON tag of a kind: "real", "integer", "choice", "bool", "vector".
std::string_view kind_name(ParamValue::Kind kind);

// Everything a user entered for one request.
struct RawValues {
    IdMap<ParamValue> values;
    IdMap<std::string> units;
    IdMap<std::string> variants;

    // Builders replace whatever is stored under the key and return *this.
    RawValues& set(const std::string& id, double value);
    RawValues& set_vector(const std::string& id, std::span<const double> numbers);
    RawValues& select_variant(const std::string& group, const std::string& variant);
    RawValues clone() const { return *this; }

    bool operator==(const RawValues&) const = default;
};

// The values after canonicalisation: numbers in canonical units, chosen
// options, switches and lists, each map ordered by parameter id.
struct CanonicalSet {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<bool> bools;
    IdMap<std::vector<double>> vectors;

    bool operator==(const CanonicalSet&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<ParamValue> {
    static Value write(const ParamValue& v);
    static Result<ParamValue> read(const Value& v);
};

template <>
struct Codec<RawValues> {
    static Value write(const RawValues& v);
    static Result<RawValues> read(const Value& v);
};

// Written only: its compact form is part of every result fingerprint.
template <>
struct Codec<CanonicalSet> {
    static Value write(const CanonicalSet& v);
};

}  // namespace sorvelt::json
