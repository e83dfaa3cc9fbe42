#pragma once
// Helpers for record readers: a view of an object's members that refuses a
// key given twice and names the first missing required key, and readers of
// the primitive forms that refuse every other type.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/json/codec.hpp"
#include "core/json/parse.hpp"
#include "core/json/value.hpp"

namespace sorvelt::json {

// The errors record readers give, each with its English message and its
// fault (record_fault.hpp). field is the reader's name for the value; a value
// passed by reference is the one the fault is about.
//
// A value of the wrong JSON type.
Error invalid_type(std::string_view field, Form expected, const Value& got);
// A tag that names none of the variants: lists every name.
Error unknown_variant(const Value& tag, std::string_view field, std::string_view got,
                      std::span<const std::string_view> names);
// A required member absent from object.
Error missing_member(const Value& object, std::string_view key);
// A member given twice in object, the record named as the message names it.
Error repeated_member(const Value& object, std::string_view key, std::string_view record);
// An integer beyond the range of its field.
Error out_of_range(const Value& value, std::string_view field);
// A number that is not finite.
Error not_finite(const Value& value, std::string_view field);
// An array whose length lies outside fewest to most; message is the English.
Error wrong_length(const Value& array, std::string_view field, std::size_t fewest, std::size_t most,
                   std::string message);

class Fields {
public:
    // Refuses a non-object and an object that repeats any key.
    static Result<Fields> open(const Value& value, std::string_view record);

    // The member under key, or nullptr when absent.
    const Value* find(std::string_view key) const;
    // The member under key, absent and null alike giving nullptr.
    const Value* optional(std::string_view key) const;
    // The member under key (null included); a missing key is refused by name.
    Result<const Value*> required(std::string_view key) const;
    // The members under keys, in that order. Every key is looked for before
    // any member is read, so that a record missing several names the first
    // missing one in its own order.
    template <std::size_t N>
    Result<std::array<const Value*, N>> required(
        const std::array<std::string_view, N>& keys) const {
        std::array<const Value*, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            auto member = required(keys[i]);
            if (!member) return std::unexpected(member.error());
            out[i] = *member;
        }
        return out;
    }

private:
    explicit Fields(const Value& value) : value_(&value) {}
    const Value* value_;
};

// For records whose every key is optional: reads the member under key into
// out when the key is present (null refused like any other wrong type) and
// leaves out unchanged when it is missing.
Result<void> read_present_string(const Fields& fields, std::string_view key, std::string& out);
Result<void> read_present_strings(const Fields& fields, std::string_view key,
                                  std::vector<std::string>& out);

Result<std::string> read_string(const Value& value, std::string_view field);
// read_string, the text stored into out.
Result<void> read_string_into(const Value& value, std::string_view field, std::string& out);
// A string naming one of names exactly (case matters): its index in names.
Result<std::size_t> read_variant(const Value& value, std::string_view field,
                                 std::span<const std::string_view> names);
Result<bool> read_bool(const Value& value, std::string_view field);
// Any JSON number, integer literals converted to the nearest double.
Result<double> read_real(const Value& value, std::string_view field);
// An integer literal in the signed 64-bit range (no fraction, no exponent).
Result<std::int64_t> read_i64(const Value& value, std::string_view field);
// An integer literal in the unsigned 64-bit range (no sign, fraction or exponent).
Result<std::uint64_t> read_u64(const Value& value, std::string_view field);
// An integer literal in the unsigned 32-bit range.
Result<std::uint32_t> read_u32(const Value& value, std::string_view field);
// An array of numbers, integer literals converted to doubles.
Result<std::vector<double>> read_reals(const Value& value, std::string_view field);
Result<std::vector<std::string>> read_strings(const Value& value, std::string_view field);
// An object of strings; a repeated entry keeps its last value.
Result<IdMap<std::string>> read_string_map(const Value& value, std::string_view field);

// For records with optional members: reads the member under key into out
// when it is present and not null, and leaves out none otherwise.
template <class T>
Result<void> read_optional_record(const Fields& fields, std::string_view key,
                                  std::optional<T>& out) {
    const Value* member = fields.optional(key);
    if (member == nullptr) return {};
    auto record = Codec<T>::read(*member);
    if (!record) return std::unexpected(record.error());
    out = std::move(*record);
    return {};
}

// For members with a default: reads the member under key into out when it
// is present (null refused like any other wrong type), and leaves the
// default when it is missing.
template <class T>
Result<void> read_present_record(const Fields& fields, std::string_view key, T& out) {
    const Value* member = fields.find(key);
    if (member == nullptr) return {};
    auto record = Codec<T>::read(*member);
    if (!record) return std::unexpected(record.error());
    out = std::move(*record);
    return {};
}

// Writers of the containers that many records hold.
Value strings_value(const std::vector<std::string>& texts);
Value reals_value(const std::vector<double>& numbers);
Value string_map_value(const IdMap<std::string>& map);
// The value, or null when absent.
template <class T>
Value nullable(const std::optional<T>& value) {
    return value ? Value(*value) : Value(Null{});
}

// A list of records as a JSON array in list order.
template <class T>
Value list_value(const std::vector<T>& list) {
    Array a;
    a.reserve(list.size());
    for (const auto& item : list) {
        a.push_back(Codec<T>::write(item));
    }
    return Value(std::move(a));
}

// A JSON array of records; the first element that its reader refuses
// refuses the whole list.
template <class T>
Result<std::vector<T>> read_list(const Value& value, std::string_view field) {
    if (!value.is_array()) return std::unexpected(invalid_type(field, Form::array, value));
    std::vector<T> out;
    out.reserve(value.as_array().size());
    for (const auto& item : value.as_array()) {
        auto record = Codec<T>::read(item);
        if (!record) return std::unexpected(record.error());
        out.push_back(std::move(*record));
    }
    return out;
}

}  // namespace sorvelt::json
