#pragma once
// Helpers for record readers: a view of an object's members that refuses a
// key given twice and names the first missing required key, and readers of
// the primitive forms that refuse every other type.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/parse.hpp"
#include "core/json/value.hpp"

namespace sorvelt::json {

// The error for a member of the wrong JSON type.
Error invalid_type(std::string_view field, std::string_view expected, const Value& got);
// The error for a tag that names none of the variants: lists every name.
Error unknown_variant(std::string_view got, std::span<const std::string_view> names);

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

private:
    explicit Fields(const Object& object) : object_(&object) {}
    const Object* object_;
};

// For records whose every key is optional: reads the member under key into
// out when the key is present (null refused like any other wrong type) and
// leaves out unchanged when it is missing.
Result<void> read_present_string(const Fields& fields, std::string_view key, std::string& out);
Result<void> read_present_strings(const Fields& fields, std::string_view key,
                                  std::vector<std::string>& out);

Result<std::string> read_string(const Value& value, std::string_view field);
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
// An array of numbers, integer literals converted to doubles.
Result<std::vector<double>> read_reals(const Value& value, std::string_view field);
Result<std::vector<std::string>> read_strings(const Value& value, std::string_view field);
// An object of strings; a repeated entry keeps its last value.
Result<std::map<std::string, std::string>> read_string_map(const Value& value, std::string_view field);

// Writers of the containers that many records hold.
Value strings_value(const std::vector<std::string>& texts);
Value reals_value(const std::vector<double>& numbers);
Value string_map_value(const std::map<std::string, std::string>& map);
// The value, or null when absent.
template <class T>
Value nullable(const std::optional<T>& value) {
    return value ? Value(*value) : Value(Null{});
}

}  // namespace sorvelt::json
