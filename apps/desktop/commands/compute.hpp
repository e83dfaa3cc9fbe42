#pragma once
// `ulvarn compute`: one request read as JSON, its result or refusal written
// as JSON.

#include <ostream>
#include <string_view>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

// Reads a ComputeRequest from input and computes it through the facade.
// The ComputeResult's compact JSON on out and 0; a refusal's ComputeError
// JSON on out and 1; input that is no readable request, the reader's error
// on err and 2. Each answer ends with a line feed. A warning on err names
// each member of the request that no record knows (it is ignored), and,
// with a result, repeats the result's warnings, among them the engine's
// notes of each input taken from the schema's default and each entry nothing
// read (core/engine/entry_notes.hpp); a refused option is followed by its
// parameter's options, and a refused unit by its parameter's units. Whatever
// is written back of the request is shown as terminal_text.hpp says.
int compute(const Ulvarn& facade, std::string_view input, std::ostream& out, std::ostream& err);

}  // namespace sorvelt::shell
