#include "core/i18n/json_error.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

std::string what_of(const json::SyntaxError& syntax) {
    using Kind = json::SyntaxError::Kind;
    const Arg token = Arg::from(syntax.token);
    switch (syntax.kind) {
        case Kind::empty:
            return localize("core.json.empty", "the text is empty");
        case Kind::too_deep:
            return render("core.json.too-deep", "JSON nesting deeper than {depth} level{depth||s}",
                          {{"depth", Arg::integer(json::max_depth)}});
        case Kind::truncated:
            return localize("core.json.truncated",
                            "the text ends before the JSON value is complete");
        case Kind::unexpected:
            return render("core.json.unexpected", "unexpected `{token}`", {{"token", token}});
        case Kind::invalid_literal:
            return render("core.json.invalid-literal", "`{token}` is not a JSON value",
                          {{"token", token}});
        case Kind::control_character:
            return localize("core.json.control-character",
                            "a control character inside a string must be written as an escape");
        case Kind::invalid_escape:
            return localize("core.json.invalid-escape",
                            "a string holds an invalid escape sequence");
        case Kind::invalid_utf8:
            return localize("core.json.invalid-utf8", "the text is not valid UTF-8");
        case Kind::number_too_large:
            return render("core.json.number-too-large",
                          "the number `{token}` is too large to be represented",
                          {{"token", token}});
        case Kind::trailing:
            return localize("core.json.trailing", "more text follows the JSON value");
    }
    return {};
}

}  // namespace

std::string json_error_text(const json::Error& error) {
    if (!error.syntax) return error.message;
    const json::SyntaxError& syntax = *error.syntax;
    using Kind = json::SyntaxError::Kind;
    if (syntax.kind == Kind::empty || syntax.kind == Kind::too_deep) return what_of(syntax);
    return render("core.json.at", "{what} at line {line}, column {column}",
                  {{"what", Arg::from(what_of(syntax))},
                   {"line", Arg::integer(static_cast<std::int64_t>(syntax.line))},
                   {"column", Arg::integer(static_cast<std::int64_t>(syntax.column))}});
}

}  // namespace sorvelt::i18n
