#pragma once
// Small routing-table texts for the reading tests.

#include <string_view>

namespace sorvelt::navigator_testing {

// Five questions of one option each, and the heuristic: the smallest table
// that loads. Line numbers matter to the messages below.
inline constexpr std::string_view minimal = R"(version = 1
[[questions]]
id = "outcome"
prompt = "What does your primary outcome look like?"
[[questions.options]]
id = "measurement"
label = "A measurement"
[[questions]]
id = "comparison"
prompt = "How will you compare?"
[[questions.options]]
id = "two_parallel"
label = "Two groups in parallel"
[[questions]]
id = "claim"
prompt = "What do you want to be able to say?"
[[questions.options]]
id = "differ"
label = "That the groups differ"
[[questions]]
id = "justification"
prompt = "Which sample size justification applies?"
[[questions.options]]
id = "a_priori_power"
label = "A priori power"
[[questions]]
id = "modifiers"
prompt = "Anything that changes the arithmetic?"
multiple = true
[[questions.options]]
id = "dropout"
label = "Expected dropout"
modifier = "dropout"
[heuristic]
kernel = "pilot-main-trial-ucl"
why = "A rule of thumb from a pilot."
)";

}  // namespace sorvelt::navigator_testing
