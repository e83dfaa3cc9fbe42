#pragma once
// The regression reading: what `ulvarn compute` answers to one request, as
// one line of text that neither the language nor the last bits of a number
// change. A result reads as its sizes, the quantities achieved, each row's
// id and role, and the codes of its warnings; a refusal as its kind and the
// ids it names. No rendered text is kept. Every number is written to 9
// significant digits, so that only a change in the answer shows, not noise
// in the last digits of a double.

#include <map>
#include <string>
#include <string_view>

namespace sorvelt::shell::regression {

// The answer of `ulvarn compute` read: its exit status and its standard
// output (one JSON line for 0 and 1, nothing otherwise). Sections are
// separated by " | ":
//   answered | size <axis>/<stage>=<n>[~<exact>] … | achieved <name>=<x> …
//     | default <id> … | derived <id> … | entered <id> … | solved <id> …
//     | warnings <code>[:<param>] …
//   refused <kind> [<field>=<id> …]
//   unreadable request    (status 2: the program could not read the request)
//   internal error        (status 3)
// The rows are listed under their roles, in the engine's order within each,
// without their values. A size's exact value is written only for a size
// that is not whole.
std::string reading_of(int status, std::string_view out);

// x to 9 significant digits, the shortest way: "0.801460375", "64", "1e-09";
// a negative zero is written "0".
std::string rounded(double x);

// A reading of many requests: the reading of each request, by its key.
using Reading = std::map<std::string, std::string>;

// The file holds one "key<TAB>reading" line per request, in byte order of
// the keys. A missing file reads as an empty reading.
Reading read_reading(const std::string& path);
void write_reading(const std::string& path, const Reading& reading);

}  // namespace sorvelt::shell::regression
