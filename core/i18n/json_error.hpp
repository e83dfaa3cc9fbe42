#pragma once
// The text of a JSON reader's error in the thread's language. A text that is
// not JSON is described in the program's own words, what went wrong and
// where (line and column); a record reader's refusal of readable JSON says
// what is wrong with which member, named by its place in the text
// ("values.values.sd") once the reader's caller has placed it. A refusal
// without a fault keeps the reader's own text.

#include <string>

#include "core/json/parse.hpp"

namespace sorvelt::i18n {

std::string json_error_text(const json::Error& error);

}  // namespace sorvelt::i18n
