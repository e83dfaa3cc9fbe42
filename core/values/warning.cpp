/*
 * Makes warnings with or without a parameter and converts them to and from JSON. Reading stops at
 * the first problem and returns its error, so a partly filled warning never reaches the caller.
 */
#include "core/values/warning.hpp"

#include "core/json/read.hpp"

namespace sorvelt {

Warning Warning::about(std::string_view code, std::string_view param_id, std::string message) {
    return Warning{std::string(code), std::string(param_id), std::move(message)};
}

Warning Warning::general(std::string_view code, std::string message) {
    return Warning{std::string(code), std::nullopt, std::move(message)};
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<Warning>::write(const Warning& w) {
    Object o;
    put(o, "code", Value(w.code));
    put(o, "param_id", w.param_id ? Value(*w.param_id) : Value(Null{}));
    put(o, "message", Value(w.message));
    return Value(std::move(o));
}

Result<Warning> Codec<Warning>::read(const Value& v) {
    auto fields = Fields::open(v, "Warning");
    if (!fields) return std::unexpected(fields.error());
    // Both required fields are looked up before any type is checked, so {"code":3} is reported as
    // missing its message, not as a wrong type.
    auto code = fields->required("code");
    if (!code) return std::unexpected(code.error());
    auto message = fields->required("message");
    if (!message) return std::unexpected(message.error());

    Warning out;
    // The first star unwraps the result, the second reaches the JSON value it refers to.
    auto c = read_string(**code, "code");
    if (!c) return std::unexpected(c.error());
    out.code = std::move(*c);
    // When the key is missing or null this is skipped, and param_id keeps its empty default.
    if (const Value* param = fields->optional("param_id")) {
        auto p = read_string(*param, "param_id");
        if (!p) return std::unexpected(p.error());
        out.param_id = std::move(*p);
    }
    auto m = read_string(**message, "message");
    if (!m) return std::unexpected(m.error());
    out.message = std::move(*m);
    return out;
}

}  // namespace sorvelt::json
