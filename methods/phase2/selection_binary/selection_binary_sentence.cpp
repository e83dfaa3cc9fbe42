// The justification sentence of "phase2-selection-binary".

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/selection_binary/selection_binary.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::phase2::selection {

using i18n::Arg;

std::string Selection::justification(const CanonicalSet& values, const DesignSize& size,
                                     const Reported& reported, double achieved) const {
    // The sentence speaks of the analysed size; the recruited size, larger when dropout is allowed
    // for, goes into a clause of its own.
    const std::int64_t m = size.analysed("participants_per_group").value_or(0);
    const std::string recruited = sentence::recruited_under(
        "kernel.phase2-selection-binary", size.recruited("participants_per_group"));
    // The clause brings its own leading comma and stays empty when no total is reported, so the
    // text reads either "per treatment, 132 in all selects" or "per treatment selects", with no
    // stray space or comma.
    std::string total;
    if (const auto t = reported.display("participants_total")) {
        total = i18n::render("kernel.phase2-selection-binary.clause.total", ", {t} in all",
                             {{"t", Arg::from(*t)}});
    }
    // Each quoted input is looked up by id in the canonical values, with NaN handed on when the id
    // has no value there. The advantage is therefore quoted as "difference" even if the user
    // entered the best treatment's rate.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // The size is passed as an integer argument because the text picks "participant" or
    // "participants" from it.
    return i18n::render(
        "kernel.phase2-selection-binary.sentence",
        "A randomised phase II selection design (Simon, Wittes & Ellenberg 1985) with {groups} "
        "treatment{groups||s}"
        " and {m} participant{m||s} per treatment{recruited}{total} selects the treatment "
        "with the most responses, ties broken at random; if one treatment's true response rate "
        "exceeds the others' {p0} by {delta}, it is selected with probability {power}% (exact "
        "binomial calculation). No significance test is run, so no type I error applies.",
        {{"groups", quoted("groups")},
         {"m", Arg::integer(m)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::from(total)},
         {"p0", quoted("p_worst")},
         {"delta", quoted("difference")},
         sentence::power_arg(achieved)});
}

}  // namespace sorvelt::phase2::selection
