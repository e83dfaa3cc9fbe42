// The justification sentence of "pharma-abe-replicate": the design, the
// participants per sequence and in all, the power and level, the ratio and
// CV (from the canonical values, whatever was entered), the test, the
// analysis, the degrees of freedom, the route and the limits.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The full replicate has no test of its own and is what remains after the four named designs.
// justification() has already returned for an id that layout() does not resolve, so a new design
// added to the layouts without a branch here would be described as TRTR | RTRT.
std::string design_clause(std::string_view design) {
    if (design == "dual_trr_rtt") {
        return i18n::render("kernel.pharma-abe-replicate.clause.design.dual",
                            "A three-period, two-sequence dual crossover (TRR | RTT)");
    }
    if (design == "four_period_trrt_rttr") {
        return i18n::render("kernel.pharma-abe-replicate.clause.design.four_two",
                            "A four-period, two-sequence crossover (TRRT | RTTR)");
    }
    if (design == "four_period_four_sequence") {
        return i18n::render("kernel.pharma-abe-replicate.clause.design.four_four",
                            "A four-period, four-sequence crossover (TTRR | RRTT | TRRT | RTTR)");
    }
    if (design == "balaam") {
        return i18n::render("kernel.pharma-abe-replicate.clause.design.balaam",
                            "Balaam's two-period, four-sequence crossover (TT | RR | TR | RT)");
    }
    return i18n::render("kernel.pharma-abe-replicate.clause.design.full",
                        "A four-period, two-sequence full replicate crossover (TRTR | RTRT)");
}

// Chosen by the layout's carryover flag, not by the design id, so a design's wording follows its
// model. The same flag decides whether the interaction SD is mentioned.
std::string analysis_clause(bool carryover_model) {
    if (carryover_model) {
        return i18n::render("kernel.pharma-abe-replicate.clause.analysis.chen",
                            "by the analysis of variance with subject, period, formulation and "
                            "first-order carryover effects (Chen, Ruda and Li 1997, through PASS "
                            "chapter 545)");
    }
    return i18n::render("kernel.pharma-abe-replicate.clause.analysis.contrasts",
                        "on each subject's test-minus-reference contrast (Ruda, Vodi, Vazu and "
                        "Zodovazozo 2017, §3.3 and §10.4)");
}

// A frame other than the two named reads as one-sided. A missing frame does not end up there,
// because the caller substitutes "equality_two_sided" first.
std::string test_clause(std::string_view frame) {
    if (frame == "equivalence") {
        return i18n::render("kernel.pharma-abe-replicate.clause.test.equivalence",
                            "the two one-sided t tests are made");
    }
    if (frame == "equality_two_sided") {
        return i18n::render("kernel.pharma-abe-replicate.clause.test.two_sided",
                            "the two-sided t test is made");
    }
    return i18n::render("kernel.pharma-abe-replicate.clause.test.one_sided",
                        "the one-sided t test is made");
}

std::string route_clause(std::string_view route) {
    if (route == "central_t") {
        return i18n::render("kernel.pharma-abe-replicate.clause.route.central",
                            "by Chen, Ruda and Li's central-t approximation, the form PASS prints");
    }
    // The returned words finish the template's "the power is computed {route}", so a new wording
    // must read on from there and carry no full stop.
    return i18n::render("kernel.pharma-abe-replicate.clause.route.exact", "exactly");
}

}  // namespace

// Gathers the optional clauses first, each an empty string when it does not apply, then renders
// them all through one template. The layout supplies the number of sequences, the carryover flag
// and the two coefficients of the degrees of freedom.
std::string AbeReplicate::justification(const CanonicalSet& values, const DesignSize& size,
                                        const Reported& reported, double achieved) const {
    const std::string_view design_id = reported.choice("design", abe_replicate::default_design);
    const auto design = abe_replicate::layout(design_id);
    // Without a layout there is no total and no degrees of freedom to state, so the result is an
    // empty string.
    if (!design) return {};
    // This is the analysed count, before any dropout inflation. The total and the degrees of
    // freedom below rest on it, not on the recruited number.
    const std::int64_t n = size.analysed(abe_replicate::size_axis).value_or(0);
    const double whole = static_cast<double>(n);
    const std::optional<std::int64_t> recruited = size.recruited(abe_replicate::size_axis);
    // The clause brings its own leading space, and the template has none before {recruited}, so
    // leaving it out leaves no stray gap.
    const std::string recruited_clause =
        recruited ? i18n::render("kernel.pharma-abe-replicate.clause.recruited",
                                 " ({r} recruited per sequence after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    const double sd_interaction = reads::num_or(values.nums, "sd_interaction", 0);
    // Zero is treated as no interaction, and a carryover design omits the clause even if a value
    // is present, since its model has no such term.
    const std::string interaction =
        !design->carryover_model && sd_interaction > 0
            ? i18n::render("kernel.pharma-abe-replicate.clause.interaction",
                           ", with a subject-by-formulation interaction SD of {sd} on the log "
                           "scale",
                           {{"sd", Arg::num(sd_interaction)}})
            : std::string();
    const std::string_view frame = reported.choice("frame", "equality_two_sided");
    std::string limits;
    // The margin is on the log scale, and taking its absolute value makes the sign irrelevant. A
    // margin of 0.2231 gives limits of 0.8 to 1.25, while 0.2 gives about 0.819 to 1.221. Other
    // frames have no equivalence limits to report, even when a margin is set.
    if (const auto margin = reads::find_num(values.nums, "margin");
        margin && frame == "equivalence") {
        const double m = std::fabs(*margin);
        limits =
            i18n::render("kernel.pharma-abe-replicate.clause.limits",
                         " The equivalence limits are {lower} to {upper} on the ratio scale.",
                         {{"lower", Arg::num(std::exp(-m))}, {"upper", Arg::num(std::exp(m))}});
    }
    // The ratio and CV are worked back from the canonical logs, so each spelling of an input leads
    // to the same sentence: -0.0513 prints as about 0.95. By the schema's formulas, 12 per
    // sequence gives the full replicate 24 in all and 2·12 − 2 = 22 degrees of freedom, and
    // Balaam's design 48 in all and 4·12 − 3 = 45. The {limits} placeholder follows the full stop
    // directly because that clause starts with a space and ends its own sentence.
    return i18n::render(
        "kernel.pharma-abe-replicate.sentence",
        "{design} requires {n} participant{n||s} per sequence{recruited}, {total} in all, for "
        "{power}% power at a {sided} significance level of {alpha}, assuming a true ratio of "
        "geometric means of {ratio} and a within-subject coefficient of variation of "
        "{cv}{interaction}. The exposure is log-transformed and {test} {analysis}, on {df} "
        "degree{df||s}"
        " of freedom; the power is computed {route}.{limits}",
        {{"design", Arg::from(design_clause(design_id))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause)},
         {"total", Arg::num(design->sequences * whole)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(log_ratio::cv_of_sd_log(num_or_nan(values.nums, "sd_log")))},
         {"interaction", Arg::from(interaction)},
         {"test", Arg::from(test_clause(frame))},
         {"analysis", Arg::from(analysis_clause(design->carryover_model))},
         {"df", Arg::num(design->df_per_subject * whole - design->df_lost)},
         {"route", Arg::from(route_clause(reported.choice("power_computed_by", "exact_tost")))},
         {"limits", Arg::from(limits)}});
}

}  // namespace sorvelt::pharma
