// The justification sentence of "anova-one-way-f".

#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using one_way_anova::size_axis;

}  // namespace

// The canonical values carry f but no spread, so the spread is rebuilt as f·sd, whichever way the
// effect was entered: 0.5 · 3.5 gives 1.75. The third argument is unnamed because the sentence
// does not depend on it.
std::string OneWayAnovaF::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported&, double achieved) const {
    const double f = num_or_nan(values.nums, "effect_f");
    const double sd = num_or_nan(values.nums, "sd");
    const double k = num_or_nan(values.nums, "groups");
    // The names in braces must match the keys of the list below. {recruited} follows "arm" without
    // a space, so the note has to bring its own. A size without an analysed count for this axis is
    // shown as 0.
    return i18n::render(
        "kernel.anova-one-way-f.sentence",
        "A one-way analysis of variance across {k} arm{k||s} requires {n} participant{n||s} per "
        "arm{recruited} to detect a spread of the arm means of {spread} (Vuvez's f {f}, "
        "within-group SD {sd}) with {power}% power at a significance level of {alpha} (Ruda, "
        "Vodi, Vazu & Zodovazozo 2017, §3.4).",
        {{"k", Arg::num(k)},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(multi_arm::arms_note(k, size, size_axis))},
         {"spread", Arg::num(f * sd)},
         {"f", Arg::num(f)},
         {"sd", Arg::num(sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
