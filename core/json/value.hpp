#pragma once
// A parsed JSON value. Unlike a general-purpose DOM it keeps what the
// program's readers need to refuse: the kind of every number literal (integer,
// fraction, exponent) and every object member in order, repeated keys
// included, so that a record reader can refuse a key given twice.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorvelt::json {

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

struct Null {
    bool operator==(const Null&) const = default;
};

// How a floating number was spelled in the text it was read from. Numbers made
// by the program itself are `computed`.
enum class Literal : std::uint8_t {
    computed,
    fraction,   // has a decimal point and no exponent: 3.0
    exponent,   // has an exponent: 3e0, 1.5E-7
    big_integer // an integer literal outside the 64-bit ranges, held as the nearest double
};

struct Real {
    double value = 0.0;
    Literal literal = Literal::computed;
    bool operator==(const Real& other) const { return value == other.value; }
};

class Value {
public:
    using Storage = std::variant<Null, bool, std::int64_t, std::uint64_t, Real, std::string, Array, Object>;

    // Defined after Member: clang instantiates the variant's constructors
    // where they are used, and Object must be complete by then.
    Value();
    Value(Null);
    Value(std::nullptr_t);
    Value(bool b);
    Value(int i);
    Value(long i);
    Value(long long i);
    Value(unsigned i);
    Value(unsigned long i);
    Value(unsigned long long i);
    Value(double d);
    Value(Real r);
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(Array a);
    Value(Object o);

    bool is_null() const { return std::holds_alternative<Null>(storage_); }
    bool is_bool() const { return std::holds_alternative<bool>(storage_); }
    bool is_string() const { return std::holds_alternative<std::string>(storage_); }
    bool is_array() const { return std::holds_alternative<Array>(storage_); }
    bool is_object() const { return std::holds_alternative<Object>(storage_); }
    // An integer literal within the signed or unsigned 64-bit range.
    bool is_integer() const {
        return std::holds_alternative<std::int64_t>(storage_) ||
               std::holds_alternative<std::uint64_t>(storage_);
    }
    bool is_real() const { return std::holds_alternative<Real>(storage_); }
    bool is_number() const { return is_integer() || is_real(); }

    bool as_bool() const { return std::get<bool>(storage_); }
    const std::string& as_string() const { return std::get<std::string>(storage_); }
    const Array& as_array() const { return std::get<Array>(storage_); }
    Array& as_array() { return std::get<Array>(storage_); }
    const Object& as_object() const { return std::get<Object>(storage_); }
    Object& as_object() { return std::get<Object>(storage_); }
    const Real& as_real() const { return std::get<Real>(storage_); }
    // Any number as the nearest double.
    double as_double() const;

    const Storage& storage() const { return storage_; }

    // A short name of the value's JSON type for reader errors ("a string", …).
    std::string_view type_name() const;

    bool operator==(const Value& other) const;

private:
    Storage storage_;
};

struct Member {
    std::string key;
    Value value;
    bool operator==(const Member& other) const = default;
};

inline Value::Value() = default;
inline Value::Value(Null) {}
inline Value::Value(std::nullptr_t) {}
inline Value::Value(bool b) : storage_(b) {}
inline Value::Value(int i) : storage_(static_cast<std::int64_t>(i)) {}
inline Value::Value(long i) : storage_(static_cast<std::int64_t>(i)) {}
inline Value::Value(long long i) : storage_(static_cast<std::int64_t>(i)) {}
inline Value::Value(unsigned i) : storage_(static_cast<std::uint64_t>(i)) {}
inline Value::Value(unsigned long i) : storage_(static_cast<std::uint64_t>(i)) {}
inline Value::Value(unsigned long long i) : storage_(static_cast<std::uint64_t>(i)) {}
inline Value::Value(double d) : storage_(Real{d, Literal::computed}) {}
inline Value::Value(Real r) : storage_(r) {}
inline Value::Value(const char* s) : storage_(std::string(s)) {}
inline Value::Value(std::string s) : storage_(std::move(s)) {}
inline Value::Value(std::string_view s) : storage_(std::string(s)) {}
inline Value::Value(Array a) : storage_(std::move(a)) {}
inline Value::Value(Object o) : storage_(std::move(o)) {}

// Appends a member to an object value under construction.
inline void put(Object& object, std::string key, Value value) {
    object.push_back(Member{std::move(key), std::move(value)});
}

}  // namespace sorvelt::json
