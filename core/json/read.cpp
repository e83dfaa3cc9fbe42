#include "core/json/read.hpp"

#include <limits>

namespace sorvelt::json {
namespace {

std::string quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

}  // namespace

Error invalid_type(std::string_view field, std::string_view expected, const Value& got) {
    return Error{"invalid type for " + quoted(field) + ": expected " + std::string(expected) +
                 ", got " + std::string(got.type_name())};
}

Result<Fields> Fields::open(const Value& value, std::string_view record) {
    if (!value.is_object()) return std::unexpected(invalid_type(record, "an object", value));
    const Object& object = value.as_object();
    for (std::size_t i = 0; i < object.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (object[i].key == object[j].key) {
                return std::unexpected(Error{"duplicate field " + quoted(object[i].key) + " in " +
                                             std::string(record)});
            }
        }
    }
    return Fields(object);
}

const Value* Fields::find(std::string_view key) const {
    for (const auto& m : *object_) {
        if (m.key == key) return &m.value;
    }
    return nullptr;
}

const Value* Fields::optional(std::string_view key) const {
    const Value* v = find(key);
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

Result<const Value*> Fields::required(std::string_view key) const {
    const Value* v = find(key);
    if (v == nullptr) return std::unexpected(Error{"missing field " + quoted(key)});
    return v;
}

Error unknown_variant(std::string_view got, std::span<const std::string_view> names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += ", ";
        list += quoted(names[i]);
    }
    return Error{"unknown variant " + quoted(got) + ", expected one of " + list};
}

Result<std::size_t> read_variant(const Value& value, std::string_view field,
                                 std::span<const std::string_view> names) {
    if (!value.is_string()) return std::unexpected(invalid_type(field, "a string", value));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == value.as_string()) return i;
    }
    return std::unexpected(unknown_variant(value.as_string(), names));
}

Result<std::string> read_string(const Value& value, std::string_view field) {
    if (!value.is_string()) return std::unexpected(invalid_type(field, "a string", value));
    return value.as_string();
}

Result<bool> read_bool(const Value& value, std::string_view field) {
    if (!value.is_bool()) return std::unexpected(invalid_type(field, "a boolean", value));
    return value.as_bool();
}

Result<double> read_real(const Value& value, std::string_view field) {
    if (!value.is_number()) return std::unexpected(invalid_type(field, "a number", value));
    return value.as_double();
}

Result<std::int64_t> read_i64(const Value& value, std::string_view field) {
    const auto& s = value.storage();
    if (const auto* i = std::get_if<std::int64_t>(&s)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(&s)) {
        if (*u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(*u);
        }
        return std::unexpected(Error{"integer out of range for " + quoted(field)});
    }
    return std::unexpected(invalid_type(field, "an integer", value));
}

Result<std::uint64_t> read_u64(const Value& value, std::string_view field) {
    const auto& s = value.storage();
    if (const auto* u = std::get_if<std::uint64_t>(&s)) return *u;
    if (const auto* i = std::get_if<std::int64_t>(&s)) {
        if (*i >= 0) return static_cast<std::uint64_t>(*i);
        return std::unexpected(Error{"invalid value for " + quoted(field) + ": expected a non-negative integer"});
    }
    if (value.is_real() && value.as_real().literal == Literal::big_integer) {
        return std::unexpected(Error{"integer out of range for " + quoted(field)});
    }
    return std::unexpected(invalid_type(field, "a non-negative integer", value));
}

Result<std::uint32_t> read_u32(const Value& value, std::string_view field) {
    auto wide = read_u64(value, field);
    if (!wide) return std::unexpected(wide.error());
    if (*wide > std::numeric_limits<std::uint32_t>::max()) {
        return std::unexpected(Error{"integer out of range for " + quoted(field)});
    }
    return static_cast<std::uint32_t>(*wide);
}

Result<std::vector<double>> read_reals(const Value& value, std::string_view field) {
    if (!value.is_array()) return std::unexpected(invalid_type(field, "an array of numbers", value));
    std::vector<double> out;
    out.reserve(value.as_array().size());
    for (const auto& element : value.as_array()) {
        if (!element.is_number()) return std::unexpected(invalid_type(field, "an array of numbers", element));
        out.push_back(element.as_double());
    }
    return out;
}

Result<std::vector<std::string>> read_strings(const Value& value, std::string_view field) {
    if (!value.is_array()) return std::unexpected(invalid_type(field, "an array of strings", value));
    std::vector<std::string> out;
    out.reserve(value.as_array().size());
    for (const auto& element : value.as_array()) {
        if (!element.is_string()) return std::unexpected(invalid_type(field, "an array of strings", element));
        out.push_back(element.as_string());
    }
    return out;
}

Result<IdMap<std::string>> read_string_map(const Value& value, std::string_view field) {
    if (!value.is_object()) return std::unexpected(invalid_type(field, "an object", value));
    IdMap<std::string> out;
    for (const auto& m : value.as_object()) {
        if (!m.value.is_string()) return std::unexpected(invalid_type(m.key, "a string", m.value));
        out[m.key] = m.value.as_string();
    }
    return out;
}

Result<void> read_string_into(const Value& value, std::string_view field, std::string& out) {
    auto text = read_string(value, field);
    if (!text) return std::unexpected(text.error());
    out = std::move(*text);
    return {};
}

Result<void> read_present_string(const Fields& fields, std::string_view key, std::string& out) {
    const Value* v = fields.find(key);
    if (v == nullptr) return {};
    return read_string_into(*v, key, out);
}

Result<void> read_present_strings(const Fields& fields, std::string_view key,
                                  std::vector<std::string>& out) {
    const Value* v = fields.find(key);
    if (v == nullptr) return {};
    auto list = read_strings(*v, key);
    if (!list) return std::unexpected(list.error());
    out = std::move(*list);
    return {};
}

Value strings_value(const std::vector<std::string>& texts) {
    Array a;
    a.reserve(texts.size());
    for (const auto& t : texts) a.emplace_back(t);
    return Value(std::move(a));
}

Value reals_value(const std::vector<double>& numbers) {
    Array a;
    a.reserve(numbers.size());
    for (double d : numbers) a.emplace_back(d);
    return Value(std::move(a));
}

Value string_map_value(const IdMap<std::string>& map) {
    Object o;
    o.reserve(map.size());
    for (const auto& [k, v] : map) put(o, k, Value(v));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
