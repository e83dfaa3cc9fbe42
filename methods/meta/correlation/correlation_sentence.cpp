// The justification sentence of "meta-correlation": the studies and their
// average size, the pooled correlation, the model and the level.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/correlation/correlation.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::meta {

using correlation::per_study_axis_id;
using i18n::Arg;

// Placeholders in the text are filled by name, so each one needs an argument with the same id; the
// power, sidedness and level arguments come from shared helpers.
std::string MetaCorrelation::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    const SizeComponent* n = size.get(per_study_axis_id, SizeStage::analysed);
    // The size component may be missing, and at 3 or fewer the variance has no meaning. NaN then
    // marks it as unknown instead of passing on a false figure. The exact size is used, so N = 10
    // gives 1/7.
    const double v =
        n && n->exact > 3 ? 1 / (n->exact - 3) : std::numeric_limits<double>::quiet_NaN();
    // The values hold the effect as z, so tanh brings it back to a correlation: 0.20273 is quoted
    // as 0.2. A missing τ² counts as 0 and selects the fixed-effect wording.
    return i18n::render(
        "kernel.meta-correlation.sentence",
        "A meta-analysis of {studies} {studies|study|studies}, each with an average of {per_study} "
        "participant{per_study||s} "
        "({total} in all), has {power}% power to detect a pooled correlation of {correlation} "
        "under {model} at a {sided} significance level of {alpha}. The test is the normal test of "
        "the pooled Fisher z (PASS chapters 636–637, after Hedges and Pigott, 2001).",
        {{"studies", Arg::integer(size.analysed(studies_axis_id).value_or(0))},
         {"per_study", Arg::from(size.shown(per_study_axis_id).value_or(""))},
         {"total", Arg::from(std::string(reported.display("subjects_total").value_or("")))},
         sentence::power_arg(achieved),
         {"correlation", Arg::from(reported.quote("correlation", std::tanh(reads::num_or_nan(
                                                                     values.nums, "fisher_z"))))},
         {"model", Arg::from(model_clause(reads::num_or(values.nums, "tau_squared", 0.0), v))},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::meta
