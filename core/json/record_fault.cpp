/*
 * Supplies the wording of refusals: one function names a form in English, the other finds the form
 * of a parsed value.
 */
#include "core/json/record_fault.hpp"

#include "core/json/value.hpp"

namespace sorvelt::json {

// The views point to string literals and stay valid; a value outside the enumeration gives an
// empty view.
std::string_view form_text(Form form) {
    switch (form) {
        case Form::null: return "null";
        case Form::boolean: return "a boolean";
        case Form::integer: return "an integer";
        case Form::negative_integer: return "a negative integer";
        case Form::number: return "a number";
        case Form::string: return "a string";
        case Form::array: return "an array";
        case Form::object: return "an object";
        case Form::non_negative_integer: return "a non-negative integer";
        case Form::numbers: return "an array of numbers";
        case Form::strings: return "an array of strings";
        case Form::string_null_or_boolean: return "a string, null or a boolean";
    }
    return {};
}

// Object is what remains when the other tests fail. negative_integer is not given here: a negative
// integer comes back as integer, and read_u64 sets the narrower form itself.
Form form_of(const Value& value) {
    if (value.is_null()) return Form::null;
    if (value.is_bool()) return Form::boolean;
    if (value.is_integer()) return Form::integer;
    if (value.is_real()) return Form::number;
    if (value.is_string()) return Form::string;
    if (value.is_array()) return Form::array;
    return Form::object;
}

}  // namespace sorvelt::json
