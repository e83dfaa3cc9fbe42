#pragma once
// The bounds of the engine's own searches, which are no property of any
// design: the largest size a search tries (1e9), the tops a diagnosis
// doubles up to below it (lo·2^k, 536870912 from 2), the largest departure
// of an effect (1e15, and 1e15 + 1 from a null of 1), and the edge where an
// exponential leaves the doubles (ln of the largest double, 709.78). A
// refusal names them as "the largest size searched" and "however large the
// effect", the size itself only in parentheses right after the words that
// call it the largest searched ("at the largest size searched (1000000000
// participants per arm)", "au plus grand effectif essayé (…"); the tests
// hold every refusal of every method to that.

#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::engine {

// The first of those bounds that text writes as a number, in the English or
// the French form (digits grouped by U+202F, a decimal comma), as written
// without its grouping, but for a size named as the largest searched;
// nothing when it names none.
std::optional<std::string> search_bound_named(std::string_view text);

// Whether text speaks of the largest size or the longest length searched
// ("searched", "essayé") without giving it anywhere as such.
bool searched_size_unstated(std::string_view text);

// Whether text gives the longest length searched without its time units: a
// number after the words that call it the longest searched not followed by
// "time unit" or "unité", the method's own time unit.
bool searched_length_without_unit(std::string_view text);

}  // namespace sorvelt::engine
