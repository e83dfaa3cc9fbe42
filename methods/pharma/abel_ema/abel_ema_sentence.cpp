// The justification sentence of "pharma-abel-ema": the design and its split
// by sequence, the simulated power, the expanding limits with their three
// constants, the assumed ratio and CV, and the analysis simulated.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Opens the sentence, hence the capital letter. Any id other than the two tested is worded as the
// four-period design, so a new design needs its own branch or it will be described wrongly.
std::string design_clause(std::string_view design) {
    if (design == "trt_rtr")
        return i18n::render("kernel.pharma-abel-ema.clause.design.three",
                            "A three-period full replicate crossover (TRT | RTR)");
    if (design == "trr_rtr_rrt")
        return i18n::render("kernel.pharma-abel-ema.clause.design.partial",
                            "A three-period partial replicate crossover (TRR | RTR | RRT)");
    return i18n::render("kernel.pharma-abel-ema.clause.design.full",
                        "A four-period full replicate crossover (TRTR | RTRT)");
}

// Completes "is analysed", so the wording has to start with "by". Any id other than "anova" gets
// the contrasts text.
std::string analysis_clause(std::string_view analysis) {
    if (analysis == "anova")
        return i18n::render("kernel.pharma-abel-ema.clause.analysis.anova",
                            "by the guideline's analysis of variance (fixed sequence, subject, "
                            "period and formulation effects; the reference's variance from its "
                            "data alone)");
    return i18n::render("kernel.pharma-abel-ema.clause.analysis.contrasts",
                        "by each subject's test-minus-reference contrast and the differences of "
                        "the reference replicates, as Tóthfalusi and Endrényi's tables are");
}

}  // namespace

// Takes numbers in canonical form (log ratio, log-scale standard deviation) and turns them back
// into the ratio and CV a reader expects; the design, the analysis and the three constants come
// through the reported inputs.
std::string AbelEma::justification(const CanonicalSet& values, const DesignSize& size,
                                   const Reported& reported, double achieved) const {
    const std::string_view design = reported.choice("design", "trtr_rtrt");
    // Without a size the sentence is still written, with n = 0 and an empty split.
    const std::int64_t n = size.analysed(scaled_be::size_axis).value_or(0);
    // This clause brings its own leading space, as in " (28 recruited after dropout inflation)",
    // which is why the template puts {recruited} directly after the closing bracket.
    const std::string recruited =
        sentence::recruited_under("kernel.pharma-abel-ema", size.recruited(scaled_be::size_axis));
    const double alpha = num_or_nan(values.nums, "alpha");
    const double sd = num_or_nan(values.nums, "sd_within");
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The argument names must match the placeholders of the template. A one-sided alpha of 0.05
    // gives conf = 100·(1 − 2·0.05) = 90. The CV undoes the log-scale conversion: for a CV of 0.3,
    // sd² = ln 1.09 and sqrt(expm1(sd²)) returns 0.3. The first argument is the key under which a
    // translation is found, so the French text has to carry the same placeholders.
    return i18n::render(
        "kernel.pharma-abel-ema.sentence",
        "{design} requires {n} subject{n||s} in all ({split} by sequence){recruited} for a "
        "simulated "
        "power of {power}% to show bioequivalence under the EMA's average bioequivalence with "
        "expanding limits: the {conf}% confidence interval of the ratio of geometric means "
        "(one-sided level {alpha} on each side) must lie within exp(±{k}·sWR) when the "
        "reference's estimated within-subject coefficient of variation exceeds {switch}, the "
        "widening stopping at {cap}, and within 80.00–125.00% otherwise, with the estimated "
        "ratio within 0.80–1.25. It assumes a true ratio of geometric means of {ratio} and a "
        "within-subject coefficient of variation of {cv} for both formulations. Each simulated "
        "study is analysed {analysis} (EMA 2010, §4.1.10; Tóthfalusi and Endrényi 2012).",
        {{"design", Arg::from(design_clause(design))},
         {"n", Arg::integer(n)},
         {"split", Arg::from(scaled_be::split_text(design, static_cast<double>(n)))},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"conf", Arg::num(100 * (1 - 2 * alpha))},
         {"alpha", Arg::num(alpha)},
         {"k", quote("k_regulatory")},
         {"switch", quote("cv_switch")},
         {"cap", quote("cv_cap")},
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(std::sqrt(std::expm1(sd * sd)))},
         {"analysis", Arg::from(analysis_clause(reported.choice("analysis", "anova")))}});
}

}  // namespace sorvelt::pharma
