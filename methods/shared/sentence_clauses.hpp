#pragma once
// The parentheses that follow a per-unit count in a justification sentence:
// the total and, when the engine inflated recruitment for dropout, the numbers
// to recruit. Every clause begins with a space and an opening parenthesis, so
// the caller appends it directly behind a number or a word. Rendered in the
// calling thread's language; integer arguments take the French number form
// there, and so does a total given as English digits ("1234", "12.5"), while
// one already in French form is inserted as it stands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sorvelt::sentence {

// The unit a per-unit count refers to: parallel arms, groups, crossover
// sequences, clusters, sites of a multisite design.
enum class Per : std::uint8_t { arm, group, sequence, cluster, site };

// " (40 in all)".
std::string total_only(std::string_view total);

// Without recruited numbers, total_only(total). With the pair (r, r_total):
// " (40 in all; 44 per cluster and 88 in all recruited after dropout inflation)".
std::string note(std::string_view total,
                 std::optional<std::pair<std::int64_t, std::int64_t>> recruited, Per per);

// For designs whose size axis counts group 1: " (300 in all; 330 recruited in
// group 1 after dropout inflation)", or total_only of the total's digits.
std::string in_all_first(std::int64_t total, std::optional<std::int64_t> recruited);

// " (300 in all; 330 recruited in the control arm after dropout inflation)",
// "control group" when group is set, or total_only of the total's digits.
std::string in_all_control(std::int64_t total, std::optional<std::int64_t> recruited, bool group);

// Two arms of unequal size, both inflated for dropout: " (693 in all; 257 in
// the control arm and 514 in the treatment arm recruited after dropout
// inflation, 771 in all)".
std::string in_all_recruited_arms(std::int64_t total, std::int64_t control,
                                  std::int64_t treatment);

// " (77 recruited after dropout inflation)" under the calling method's own
// key "<prefix>.clause.recruited" (prefix "kernel.<method id>"), or nothing
// when dropout inflated nothing.
std::string recruited_under(const std::string& prefix, std::optional<std::int64_t> recruited);

}  // namespace sorvelt::sentence
