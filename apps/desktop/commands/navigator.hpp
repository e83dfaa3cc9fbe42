#pragma once
// `ulvarn navigator_questions` and `ulvarn navigator_resolve`: the design
// navigator's two requests, answered as the front end's commands answer them.

#include <ostream>
#include <string_view>

#include "core/catalogue/registry.hpp"

namespace sorvelt::shell {

// The questions of the routing table, in the caller's language, as a JSON
// list on out; 0.
int navigator_questions(std::ostream& out);

// Reads Answers from input and resolves them, the catalogue answering as the
// registry. The Resolution's compact JSON on out and 0; the navigator's error
// on err and 1; input that is no readable answers, the reader's error on err
// and 2, followed by the answers' shape when the whole value has another. An
// answer that names no option of its question is no readable answer: the
// reader's error names its member and lists the question's options. Each
// answer ends with a line feed; a warning on err names each member of the
// answers that no record knows (it is ignored).
int navigator_resolve(const Registry& registry, std::string_view input, std::ostream& out,
                      std::ostream& err);

}  // namespace sorvelt::shell
