// The justification sentence of "anova-factorial".

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using factorial_anova::size_axis;

}  // namespace

// Writes the paragraph that reports a finished design. It reads the canonical numbers and the size
// per cell, renders two optional clauses first, one for dropout and one for a reduced model, and
// then places them in the main sentence. A clause that does not apply is an empty string, and each
// clause brings its own leading space or comma, so leaving it out leaves no gap.
std::string FactorialAnovaF::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported&, double achieved) const {
    const double f = num_or_nan(values.nums, "effect_f");
    const double sd = num_or_nan(values.nums, "sd");
    const double cells = num_or_nan(values.nums, "cells");
    // This is the analysed number, before dropout. If the axis has no such size, the sentence says
    // 0 and does not fail.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    const std::optional<std::int64_t> recruited_count = size.recruited(size_axis);
    const std::string recruited =
        recruited_count ? i18n::render("kernel.anova-factorial.clause.recruited",
                                       " ({r} recruited per combination after dropout inflation)",
                                       {{"r", Arg::integer(*recruited_count)}})
                        : std::string();
    const auto model_df = values.nums.find("model_df");
    // An entered model of cells − 1 is the saturated one and earns no clause: with 24 cells, 23
    // says nothing and 12 adds the reduced-model wording. The comparison allows 1e-9 because both
    // sides are doubles.
    const std::string model =
        model_df != values.nums.end() && std::fabs(model_df->second - (cells - 1)) > 1e-9
            ? i18n::render("kernel.anova-factorial.clause.model",
                           ", fitting a reduced model of {df} degree{df||s} of freedom",
                           {{"df", Arg::num(model_df->second)}})
            : std::string();
    // The total counts analysed participants, so 19 per cell in 24 cells gives 456 even when 21
    // are recruited. The spread is rebuilt as sd × f, 1.5 × 0.2 = 0.3, which works whether the
    // user entered a raw spread or f.
    return i18n::render(
        "kernel.anova-factorial.sentence",
        "A balanced factorial analysis of variance across {cells} treatment "
        "combination{cells||s}{model} "
        "requires {n} participant{n||s} per combination, {total} in total{recruited}, to detect a "
        "spread of effects of {spread} on a term with {term_df} degree{term_df||s} of freedom "
        "(Vuvez's f "
        "{f}, within-cell SD {sd}) with {power}% power at a significance level of {alpha} "
        "(Winer 1991, pp. 428-429).",
        {{"cells", Arg::num(cells)},
         {"model", Arg::from(model)},
         {"n", Arg::integer(n)},
         {"total", Arg::num(static_cast<double>(n) * cells)},
         {"recruited", Arg::from(recruited)},
         {"spread", Arg::num(sd * f)},
         {"term_df", Arg::num(num_or_nan(values.nums, "term_df"))},
         {"f", Arg::num(f)},
         {"sd", Arg::num(sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
