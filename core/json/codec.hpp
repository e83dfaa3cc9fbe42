#pragma once
// One pattern for every record's JSON form: a record type T specialises
// Codec<T> with `static Value write(const T&)` and, when it is read back,
// `static Result<T> read(const Value&)`. The free functions below give the
// compact, pretty and parsed-value writers and the readers from a parsed value
// and from text, all encoding that one form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/parse.hpp"
#include "core/json/value.hpp"
#include "core/json/write.hpp"

namespace sorvelt::json {

template <class T>
struct Codec;

// An optional record embedded in another: an absent one is written as null,
// and null is read as absent.
template <class T>
struct Codec<std::optional<T>> {
    static Value write(const std::optional<T>& record) {
        return record ? Codec<T>::write(*record) : Value(Null{});
    }
    static Result<std::optional<T>> read(const Value& value) {
        if (value.is_null()) return std::optional<T>();
        auto record = Codec<T>::read(value);
        if (!record) return std::unexpected(record.error());
        return std::optional<T>(std::move(*record));
    }
};

template <class T>
Value to_value(const T& record) {
    return Codec<T>::write(record);
}

// The record's value, or null when it is absent.
template <class T>
Value to_value_or_null(const std::optional<T>& record) {
    return record ? Codec<T>::write(*record) : Value(Null{});
}

// An array of the records' values, in list order.
template <class T>
Value records_value(const std::vector<T>& records) {
    Array array;
    array.reserve(records.size());
    for (const T& record : records)
        array.push_back(Codec<T>::write(record));
    return Value(std::move(array));
}

template <class T>
std::string to_compact(const T& record) {
    return compact(Codec<T>::write(record));
}

template <class T>
std::string to_pretty(const T& record) {
    return pretty(Codec<T>::write(record));
}

// The readers from a parsed value and from text: a refusal's fault is
// placed from the top of what was read (place_fault).
template <class T>
Result<T> from_value(const Value& value) {
    auto record = Codec<T>::read(value);
    if (!record) place_fault(record.error(), value);
    return record;
}

template <class T>
Result<T> from_text(std::string_view text) {
    auto value = parse(text);
    if (!value) return std::unexpected(value.error());
    return from_value<T>(*value);
}

// from_text with the values read taken from budget (parse.hpp).
template <class T>
Result<T> from_text(std::string_view text, ValueBudget& budget) {
    auto value = parse(text, budget);
    if (!value) return std::unexpected(value.error());
    return from_value<T>(*value);
}

}  // namespace sorvelt::json
