// The justification sentence of "pharma-rsabe-fda": the design and its split
// by sequence, the simulated power, the mixed scaling with its constants and
// the assumed ratio, reference CV, SD ratio and interaction.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or;
using reads::num_or_nan;

// The last return serves every id not tested above, including the default. A new design needs its
// own branch, or the sentence would describe it as a four-period crossover.
std::string design_clause(std::string_view design) {
    if (design == "trt_rtr")
        return i18n::render("kernel.pharma-rsabe-fda.clause.design.three",
                            "A three-period full replicate crossover (TRT | RTR)");
    if (design == "trr_rtr_rrt")
        return i18n::render("kernel.pharma-rsabe-fda.clause.design.partial",
                            "A three-period partial replicate crossover (TRR | RTR | RRT)");
    return i18n::render("kernel.pharma-rsabe-fda.clause.design.full",
                        "A four-period full replicate crossover (TRTR | RTRT)");
}

}  // namespace

// This only words values already computed: it runs no simulation, and the power quoted is the
// achieved one passed in, not the target.
std::string RsabeFda::justification(const CanonicalSet& values, const DesignSize& size,
                                    const Reported& reported, double achieved) const {
    const std::string_view design = reported.choice("design", "trtr_rtrt");
    // A missing size is shown as 0 subjects. The split by sequence is worked out from this
    // analysed number, not from the recruited one.
    const std::int64_t n = size.analysed(scaled_be::size_axis).value_or(0);
    // The template puts this clause straight after a closing bracket, so the clause must bring its
    // own leading space or punctuation.
    const std::string recruited =
        sentence::recruited_under("kernel.pharma-rsabe-fda", size.recruited(scaled_be::size_axis));
    // A missing value becomes NaN, which shows up in the text, and not a plausible number. The SD
    // ratio and the interaction are different: they fall back to 1 and 0, the values the power
    // itself uses when they are absent.
    const double alpha = num_or_nan(values.nums, "alpha");
    const double sigma_w0 = num_or_nan(values.nums, "sigma_w0");
    const double sd = num_or_nan(values.nums, "sd_within_reference");
    // The names in braces must match the argument list, in translations too. An alpha of 0.05 is
    // quoted twice, as the 95% bound of the scaled criterion, 100·(1 − α), and as the 90% interval
    // of the two one-sided tests, 100·(1 − 2α). The log ratio and log SD are turned back to a
    // ratio and a CV: an SD of 0.3853 reads as 0.4. Using expm1 keeps the digits that exp(x) − 1
    // would lose at a small SD.
    return i18n::render(
        "kernel.pharma-rsabe-fda.sentence",
        "{design} requires {n} subject{n||s} in all ({split} by sequence){recruited} for a "
        "simulated "
        "power of {power}% to show bioequivalence under the FDA's reference-scaled average "
        "bioequivalence for highly variable drugs: where the reference's estimated "
        "within-subject SD is at least {switch}, the {conf}% upper confidence bound of "
        "(μT − μR)² − θσ²WR by Howe's approximation must not exceed zero, with θ = "
        "(ln 1.25/{s0})² = {theta}, and the estimated ratio of geometric means must lie within "
        "0.80–1.25; below it, the two one-sided tests at the one-sided level {alpha} must place "
        "the {conf2}% confidence interval within 80.00–125.00%. It assumes a true ratio of "
        "geometric means of {ratio}, a reference within-subject coefficient of variation of "
        "{cv}, a test-to-reference ratio of within-subject SDs of {sdr} and a "
        "subject-by-formulation interaction SD of {sdd}. Each simulated study is analysed by the "
        "subject contrasts of the guidance's Appendix G (FDA 2026; Tóthfalusi and Endrényi "
        "2012).",
        {{"design", Arg::from(design_clause(design))},
         {"n", Arg::integer(n)},
         {"split", Arg::from(scaled_be::split_text(design, static_cast<double>(n)))},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"switch", Arg::from(reported.quote("sd_switch", num_or_nan(values.nums, "sd_switch")))},
         {"conf", Arg::num(100 * (1 - alpha))},
         {"s0", Arg::from(reported.quote("sigma_w0", sigma_w0))},
         {"theta", Arg::num(rsabe_fda::theta(sigma_w0))},
         {"alpha", Arg::num(alpha)},
         {"conf2", Arg::num(100 * (1 - 2 * alpha))},
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(std::sqrt(std::expm1(sd * sd)))},
         {"sdr", Arg::from(reported.quote("sd_ratio", num_or(values.nums, "sd_ratio", 1)))},
         {"sdd",
          Arg::from(reported.quote("sd_interaction", num_or(values.nums, "sd_interaction", 0)))}});
}

}  // namespace sorvelt::pharma
