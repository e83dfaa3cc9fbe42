/*
 * Turns a JSON reader's error into one sentence in the thread's language. json_error_text looks
 * for a record fault first, then a syntax error, and otherwise returns the error's own message.
 * Syntax errors get their wording from what_of, with line and column added for most kinds; faults
 * go through fault_text, which names the member by place_of. Smaller phrases, such as the words
 * for a JSON form, are rendered first and then passed as arguments to the sentence around them.
 */
#include "core/i18n/json_error.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::i18n {
namespace {

// Says what went wrong, without where. The phrases carry no full stop, because json_error_text
// puts most of them in front of "at line ..., column ...".
std::string what_of(const json::SyntaxError& syntax) {
    using Kind = json::SyntaxError::Kind;
    // Taken once for the three kinds that quote it: unexpected, invalid_literal and
    // number_too_large.
    const Arg token = Arg::from(syntax.token);
    switch (syntax.kind) {
        case Kind::empty:
            return localize("core.json.empty", "the text is empty");
        case Kind::too_deep:
            return render("core.json.too-deep", "JSON nesting deeper than {depth} level{depth||s}",
                          {{"depth", Arg::integer(json::max_depth)}});
        case Kind::too_many_values:
            // The limit comes from the error itself, whereas the depth above is a constant of the
            // reader.
            return render("core.json.too-many-values", "more than {limit} JSON value{limit||s}",
                          {{"limit", Arg::integer(static_cast<std::int64_t>(syntax.budget))}});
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
    // Reached only when kind holds none of the values listed above. The switch has no default, so
    // a new kind needs its own case here or its text is empty.
    return {};
}

// The words for a JSON form, with their article where they need one, so that fault_text can set
// them straight into "should be {expected}, not {found}": "should be an integer, not a string".
std::string form_words(json::Form form) {
    using json::Form;
    switch (form) {
        case Form::null: return localize("core.json.form.null", "null");
        case Form::boolean: return localize("core.json.form.boolean", "a boolean");
        case Form::integer: return localize("core.json.form.integer", "an integer");
        case Form::negative_integer: return localize("core.json.form.negative-integer", "a negative integer");
        case Form::number: return localize("core.json.form.number", "a number");
        case Form::string: return localize("core.json.form.string", "a string");
        case Form::array: return localize("core.json.form.array", "an array");
        case Form::object: return localize("core.json.form.object", "an object");
        case Form::non_negative_integer:
            return localize("core.json.form.non-negative-integer", "a non-negative integer");
        case Form::numbers: return localize("core.json.form.numbers", "an array of numbers");
        case Form::strings: return localize("core.json.form.strings", "an array of strings");
        case Form::string_null_or_boolean:
            return localize("core.json.form.string-null-or-boolean", "a string, null or a boolean");
    }
    return {};
}

// The names a tag takes, each in backquotes, separated by commas.
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        // The comma goes before each name but the first. The backquotes make out non-empty after
        // one name, even an empty one, so {"a", "b"} gives "`a`, `b`" and an empty list gives an
        // empty text.
        if (!out.empty()) out += ", ";
        out += "`" + name + "`";
    }
    return out;
}

// The member by its place in the text; one that could not be placed by the
// reader's own name for it.
std::string place_of(const json::RecordFault& fault) {
    // A fault that is placed but has an empty place concerns the whole value. It gets the member
    // name here too, so wrong_form and wrong_length test for that case themselves and leave the
    // name out.
    return fault.placed && !fault.place.empty() ? fault.place : fault.member;
}

// Picks one sentence for each kind of fault. The keys that end in "-top" are for a fault of the
// whole value, whose sentence has no {place}.
std::string fault_text(const json::RecordFault& fault) {
    using Kind = json::RecordFault::Kind;
    const Arg place = Arg::from(place_of(fault));
    switch (fault.kind) {
        case Kind::missing:
            return render("core.json.missing", "the member `{place}` is missing", {{"place", place}});
        case Kind::repeated:
            return render("core.json.repeated", "the member `{place}` is given twice", {{"place", place}});
        case Kind::wrong_form: {
            // Both forms are put into words in the thread's language before the sentence that
            // holds them is rendered.
            const Arg expected = Arg::from(form_words(fault.expected));
            const Arg found = Arg::from(form_words(fault.found));
            // The same condition as in wrong_length below: placed, with nothing to name.
            if (fault.placed && fault.place.empty()) {
                return render("core.json.wrong-form-top", "the value should be {expected}, not {found}",
                              {{"expected", expected}, {"found", found}});
            }
            return render("core.json.wrong-form", "`{place}` should be {expected}, not {found}",
                          {{"place", place}, {"expected", expected}, {"found", found}});
        }
        case Kind::unknown_name:
            // The sentence shows both the name that was given and the names allowed, which listed
            // has already put in backquotes; {names} therefore has none around it, unlike {place}
            // and {given}.
            return render("core.json.unknown-name", "`{place}` is `{given}`, which is none of {names}",
                          {{"place", place}, {"given", Arg::from(fault.given)}, {"names", Arg::from(listed(fault.names))}});
        case Kind::out_of_range:
            return render("core.json.out-of-range", "`{place}` is an integer out of range", {{"place", place}});
        case Kind::not_finite:
            return render("core.json.not-finite", "`{place}` is not a finite number", {{"place", place}});
        case Kind::wrong_length: {
            const Arg length = Arg::integer(static_cast<std::int64_t>(fault.length));
            const Arg fewest = Arg::integer(static_cast<std::int64_t>(fault.fewest));
            const Arg most = Arg::integer(static_cast<std::int64_t>(fault.most));
            // The whole value is the list: it has no place to name, and the
            // reader's own name for it is no word of the user's.
            if (fault.placed && fault.place.empty()) {
                // Equal bounds mean one exact length, so a single figure is named: bounds 2 and 2
                // read "instead of 2", bounds 2 and 5 read "instead of 2 to 5".
                if (fault.fewest == fault.most) {
                    return render("core.json.wrong-length-top",
                                  "the list holds {length} element{length||s} instead of {fewest}",
                                  {{"length", length}, {"fewest", fewest}});
                }
                return render("core.json.wrong-length-range-top",
                              "the list holds {length} element{length||s} instead of {fewest} to {most}",
                              {{"length", length}, {"fewest", fewest}, {"most", most}});
            }
            // The same choice between one length and a range, for a list that has a name.
            if (fault.fewest == fault.most) {
                return render("core.json.wrong-length",
                              "`{place}` holds {length} element{length||s} instead of {fewest}",
                              {{"place", place}, {"length", length}, {"fewest", fewest}});
            }
            return render("core.json.wrong-length-range",
                          "`{place}` holds {length} element{length||s} instead of {fewest} to {most}",
                          {{"place", place}, {"length", length}, {"fewest", fewest}, {"most", most}});
        }
    }
    return {};
}

}  // namespace

std::string json_error_text(const json::Error& error) {
    // The fault is tested first, so it decides the text even if the error also holds a syntax
    // part.
    if (error.fault) return fault_text(*error.fault);
    // From here on syntax is present, which the dereference below relies on.
    if (!error.syntax) return error.message;
    const json::SyntaxError& syntax = *error.syntax;
    using Kind = json::SyntaxError::Kind;
    // The reader stops on these wherever it is, or before any place.
    if (syntax.kind == Kind::empty || syntax.kind == Kind::too_deep || syntax.kind == Kind::too_many_values)
        return what_of(syntax);
    return render("core.json.at", "{what} at line {line}, column {column}",
                  {{"what", Arg::from(what_of(syntax))},
                   {"line", Arg::integer(static_cast<std::int64_t>(syntax.line))},
                   {"column", Arg::integer(static_cast<std::int64_t>(syntax.column))}});
}

}  // namespace sorvelt::i18n
