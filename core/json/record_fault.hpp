#pragma once
// What a record reader refuses in readable JSON, kept as what is wrong and
// about which member rather than only as English text, so that the layers
// that show it can say it in the user's language and name the member by
// where it stands in the text ("values.values.sd", "modifiers[0].id").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::json {

class Value;

// The JSON forms a reader takes, and the ones it finds.
enum class Form : std::uint8_t {
    null,
    boolean,
    integer,
    negative_integer,  // found where a count is taken
    number,
    string,
    array,
    object,
    non_negative_integer,
    numbers,                 // an array of numbers
    strings,                 // an array of strings
    string_null_or_boolean,  // a scripted dialog's answer
};

// "an object", "an array of numbers", …: the English words of the reader's
// messages.
std::string_view form_text(Form form);
// The form of a parsed value, as a refusal reports what it found.
Form form_of(const Value& value);

struct RecordFault {
    enum class Kind : std::uint8_t {
        missing,       // a required member is absent
        repeated,      // a member is given twice in one object
        wrong_form,    // the value is not of the form the record takes
        unknown_name,  // a string that names none of the names taken
        out_of_range,  // an integer beyond the range of its field
        not_finite,    // a number that is not finite
        wrong_length,  // an array with another number of elements
    };
    Kind kind = Kind::wrong_form;
    // The key of a missing or repeated member, otherwise the reader's name
    // for the value; what is shown when the fault has no place.
    std::string member;
    Form expected = Form::object;  // wrong_form
    Form found = Form::null;       // wrong_form
    std::string given;               // unknown_name
    std::vector<std::string> names;  // unknown_name
    std::size_t length = 0;          // wrong_length: found, and the bounds taken
    std::size_t fewest = 0;
    std::size_t most = 0;
    // Where the member stands from the top of the value that was read, once
    // the reader's caller has placed the fault (fault_place.hpp): keys joined
    // by ".", elements as "[i]"; empty for the top value itself.
    bool placed = false;
    std::string place;
    // The value the fault is about (the object, for a missing or repeated
    // member), by which it is placed; only ever compared with the values of
    // the tree being read, never followed.
    const Value* node = nullptr;

    bool operator==(const RecordFault&) const = default;
};

}  // namespace sorvelt::json
