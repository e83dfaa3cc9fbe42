/*
 * Converts parsed values into C++ values, or refuses them with an Error that carries both an
 * English message and a RecordFault. Record readers open an object through Fields, which checks
 * for repeated keys once, and then hand the members they find to the readers of single forms. A
 * refusal keeps the address of the value it is about, so the tree has to stay where it is until
 * place_fault has turned that address into a place. Errors from inner readers are passed up
 * unchanged, which keeps that address intact.
 */
#include "core/json/read.hpp"

#include <limits>
#include <unordered_set>

#include "core/json/member_watch.hpp"

namespace sorvelt::json {
namespace {

std::string quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

Error with_fault(std::string message, RecordFault fault) {
    return Error{std::move(message), std::nullopt, std::move(fault)};
}

// Keeps the address of node, not a copy: a fault built on a copied Value would match nothing when
// place_fault_at walks the tree. The fields that belong to one kind only keep their defaults until
// the caller fills them.
RecordFault fault_of(RecordFault::Kind kind, std::string_view member, const Value& node) {
    RecordFault fault;
    fault.kind = kind;
    fault.member = std::string(member);
    fault.node = &node;
    return fault;
}

// An element of an array of the wrong type: the message names the array's
// form, the fault the element's.
Error element_error(std::string_view field, Form array_form, Form element_form, const Value& element) {
    // Passing the element makes it the fault's node and its form the found one. For [1, "a"] the
    // message speaks of an array of numbers, while the fault expects a number and is placed at
    // index 1.
    Error error = invalid_type(field, array_form, element);
    error.fault->expected = element_form;
    return error;
}

// The first member, in the object's order, whose key an earlier member
// has; null when none does. The few members of a record are compared
// pairwise; an object of many, which text from outside can hold (members
// no reader knows), is looked through with a set, so that the time grows
// with the members and not with their square.
const Member* first_repeated(const Object& object) {
    // Eight members cost at most 28 comparisons and no allocation.
    constexpr std::size_t pairwise = 8;
    if (object.size() <= pairwise) {
        // The outer index is the later member, so the earliest repeat wins: keys a, b, b, a give
        // the second b. The set below stops at the same member, so both branches name the same
        // key.
        for (std::size_t i = 0; i < object.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                if (object[i].key == object[j].key) return &object[i];
        }
        return nullptr;
    }
    // The views point into the object's own keys, which stay unchanged during the scan, so no key
    // is copied.
    std::unordered_set<std::string_view> keys;
    keys.reserve(object.size());
    for (const Member& member : object)
        if (!keys.insert(member.key).second) return &member;
    return nullptr;
}

}  // namespace

Error invalid_type(std::string_view field, Form expected, const Value& got) {
    RecordFault fault = fault_of(RecordFault::Kind::wrong_form, field, got);
    fault.expected = expected;
    fault.found = form_of(got);
    return with_fault("invalid type for " + quoted(field) + ": expected " + std::string(form_text(expected)) +
                          ", got " + std::string(got.type_name()),
                      std::move(fault));
}

// The names go into the message in the order given and are also copied into the fault, which
// therefore does not depend on the caller's span. With names a and b and the text c, the message
// ends in: expected one of "a", "b".
Error unknown_variant(const Value& tag, std::string_view field, std::string_view got,
                      std::span<const std::string_view> names) {
    std::string list;
    RecordFault fault = fault_of(RecordFault::Kind::unknown_name, field, tag);
    fault.given = std::string(got);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += ", ";
        list += quoted(names[i]);
        fault.names.emplace_back(names[i]);
    }
    return with_fault("unknown variant " + quoted(got) + ", expected one of " + list, std::move(fault));
}

// An absent member has no value to point at, so the node is the object that lacks it; placing then
// appends the key, and "sd" missing from the object at "values" is placed at "values.sd".
Error missing_member(const Value& object, std::string_view key) {
    return with_fault("missing field " + quoted(key), fault_of(RecordFault::Kind::missing, key, object));
}

Error repeated_member(const Value& object, std::string_view key, std::string_view record) {
    return with_fault("duplicate field " + quoted(key) + " in " + std::string(record),
                      fault_of(RecordFault::Kind::repeated, key, object));
}

Error out_of_range(const Value& value, std::string_view field) {
    return with_fault("integer out of range for " + quoted(field),
                      fault_of(RecordFault::Kind::out_of_range, field, value));
}

Error not_finite(const Value& value, std::string_view field) {
    return with_fault("invalid value for " + quoted(field) + ": not a finite number",
                      fault_of(RecordFault::Kind::not_finite, field, value));
}

Error wrong_length(const Value& array, std::string_view field, std::size_t fewest, std::size_t most,
                   std::string message) {
    RecordFault fault = fault_of(RecordFault::Kind::wrong_length, field, array);
    // A value that is not an array counts as length 0, so as_array is called on arrays only.
    fault.length = array.is_array() ? array.as_array().size() : 0;
    fault.fewest = fewest;
    fault.most = most;
    return with_fault(std::move(message), std::move(fault));
}

// The form is checked first because the search for repeats needs an object. The Fields returned
// holds a pointer to value, which must outlive it.
Result<Fields> Fields::open(const Value& value, std::string_view record) {
    if (!value.is_object()) return std::unexpected(invalid_type(record, Form::object, value));
    if (const Member* repeated = first_repeated(value.as_object())) {
        return std::unexpected(repeated_member(value, repeated->key, record));
    }
    // Reached only once both checks have passed, so a refused object is not reported as opened.
    MemberWatch::opened(value);
    return Fields(value);
}

// Scans in the object's order; open has refused repeated keys, so the first match is the only one.
// A hit is reported to MemberWatch, a miss is not.
const Value* Fields::find(std::string_view key) const {
    for (const auto& m : value_->as_object()) {
        if (m.key == key) {
            MemberWatch::looked_up(m);
            return &m.value;
        }
    }
    return nullptr;
}

// A null member has already been reported as looked up by find, although the caller gets the same
// nullptr as for an absent one.
const Value* Fields::optional(std::string_view key) const {
    const Value* v = find(key);
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

Result<const Value*> Fields::required(std::string_view key) const {
    const Value* v = find(key);
    if (v == nullptr) return std::unexpected(missing_member(*value_, key));
    return v;
}

// The index returned is a position in names, so reordering the caller's list changes what each
// result means.
Result<std::size_t> read_variant(const Value& value, std::string_view field,
                                 std::span<const std::string_view> names) {
    if (!value.is_string()) return std::unexpected(invalid_type(field, Form::string, value));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == value.as_string()) return i;
    }
    return std::unexpected(unknown_variant(value, field, value.as_string(), names));
}

Result<std::string> read_string(const Value& value, std::string_view field) {
    if (!value.is_string()) return std::unexpected(invalid_type(field, Form::string, value));
    return value.as_string();
}

Result<bool> read_bool(const Value& value, std::string_view field) {
    if (!value.is_bool()) return std::unexpected(invalid_type(field, Form::boolean, value));
    return value.as_bool();
}

Result<double> read_real(const Value& value, std::string_view field) {
    if (!value.is_number()) return std::unexpected(invalid_type(field, Form::number, value));
    return value.as_double();
}

Result<std::int64_t> read_i64(const Value& value, std::string_view field) {
    const auto& s = value.storage();
    if (const auto* i = std::get_if<std::int64_t>(&s)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(&s)) {
        // The limit is widened to unsigned rather than the value narrowed first, so nothing wraps
        // before the test: 9223372036854775807 passes and 9223372036854775808 is out of range.
        if (*u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(*u);
        }
        return std::unexpected(out_of_range(value, field));
    }
    return std::unexpected(invalid_type(field, Form::integer, value));
}

Result<std::uint64_t> read_u64(const Value& value, std::string_view field) {
    const auto& s = value.storage();
    if (const auto* u = std::get_if<std::uint64_t>(&s)) return *u;
    if (const auto* i = std::get_if<std::int64_t>(&s)) {
        // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
        if (*i >= 0) return static_cast<std::uint64_t>(*i);
        // invalid_type would report the value found as a plain integer; the message and the found
        // form are replaced so that the refusal is about the sign.
        Error negative = invalid_type(field, Form::non_negative_integer, value);
        negative.message = "invalid value for " + quoted(field) + ": expected a non-negative integer";
        negative.fault->found = Form::negative_integer;
        return std::unexpected(std::move(negative));
    }
    // A real marked big_integer is refused for its range, other reals for their form.
    if (value.is_real() && value.as_real().literal == Literal::big_integer) {
        return std::unexpected(out_of_range(value, field));
    }
    return std::unexpected(invalid_type(field, Form::non_negative_integer, value));
}

// Form and sign are refused by read_u64, leaving the upper bound to check here: 4294967295 passes,
// 4294967296 does not.
Result<std::uint32_t> read_u32(const Value& value, std::string_view field) {
    auto wide = read_u64(value, field);
    if (!wide) return std::unexpected(wide.error());
    if (*wide > std::numeric_limits<std::uint32_t>::max()) return std::unexpected(out_of_range(value, field));
    return static_cast<std::uint32_t>(*wide);
}

// The first element that is not a number ends the reading, and the numbers gathered so far are
// dropped with out.
Result<std::vector<double>> read_reals(const Value& value, std::string_view field) {
    if (!value.is_array()) return std::unexpected(invalid_type(field, Form::numbers, value));
    std::vector<double> out;
    out.reserve(value.as_array().size());
    for (const auto& element : value.as_array()) {
        if (!element.is_number()) return std::unexpected(element_error(field, Form::numbers, Form::number, element));
        out.push_back(element.as_double());
    }
    return out;
}

Result<std::vector<std::string>> read_strings(const Value& value, std::string_view field) {
    if (!value.is_array()) return std::unexpected(invalid_type(field, Form::strings, value));
    std::vector<std::string> out;
    out.reserve(value.as_array().size());
    for (const auto& element : value.as_array()) {
        if (!element.is_string()) return std::unexpected(element_error(field, Form::strings, Form::string, element));
        out.push_back(element.as_string());
    }
    return out;
}

// Reads the object without Fields, so a repeated key is not refused and MemberWatch is told
// nothing. A wrong entry is reported under its own key; field names only a value that is not an
// object.
Result<IdMap<std::string>> read_string_map(const Value& value, std::string_view field) {
    if (!value.is_object()) return std::unexpected(invalid_type(field, Form::object, value));
    IdMap<std::string> out;
    for (const auto& m : value.as_object()) {
        if (!m.value.is_string()) return std::unexpected(invalid_type(m.key, Form::string, m.value));
        out[m.key] = m.value.as_string();
    }
    return out;
}

// out is assigned only after the read has succeeded, so a refusal leaves its old text in place.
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
    // Reads the whole list aside first, so a bad element leaves out as it was. The key doubles as
    // the field name in the error.
    auto list = read_strings(*v, key);
    if (!list) return std::unexpected(list.error());
    out = std::move(*list);
    return {};
}

// An empty list gives an empty array, not null.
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

// Entries are put in the map's iteration order; an empty map gives an empty object.
Value string_map_value(const IdMap<std::string>& map) {
    Object o;
    o.reserve(map.size());
    for (const auto& [k, v] : map) put(o, k, Value(v));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
