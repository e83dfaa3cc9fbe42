/*
 * Words the size notes that multi-arm justifications put in brackets. arms_note scales per-arm
 * counts up to all arms and hands the numbers to sentence::note, while recruited_per_group_under
 * renders its own clause.
 */
#include "methods/means/multi_arm_sentence.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means::multi_arm {

std::string arms_note(double arms, const DesignSize& size, std::string_view axis,
                      sentence::Per per) {
    const double k = std::isfinite(arms) ? std::round(arms) : 0.0;
    // The product is formed in double, so a huge k × n cannot overflow a signed integer before
    // counts::whole turns it into a count.
    const auto times_k = [k](std::int64_t n) { return counts::whole(k * static_cast<double>(n)); };
    std::optional<std::pair<std::int64_t, std::int64_t>> recruited;
    // Per-arm number first, total second: k = 3 and r = 17 give {17, 51}.
    if (const auto r = size.recruited(axis)) recruited = std::pair{*r, times_k(*r)};
    return sentence::note(std::to_string(times_k(size.analysed(axis).value_or(0))), recruited, per);
}

std::string recruited_per_group_under(const std::string& prefix,
                                      std::optional<std::int64_t> recruited) {
    if (!recruited) return {};
    return i18n::render(prefix + ".clause.recruited",
                        " ({r} recruited per group after dropout inflation)",
                        {{"r", i18n::Arg::integer(*recruited)}});
}

}  // namespace sorvelt::means::multi_arm
