// The justification sentence of "pharma-nti-fda": the split by sequence, the
// simulated power, the three checks with their constants and the assumed
// ratio, reference CV, SD ratio and interaction.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/nti_fda/nti_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {

// Reads the canonical values by id and fills one template. A required value that is absent becomes
// NaN instead of stopping the sentence, whereas an absent interaction SD reads as 0, matching the
// power, which also runs without it.
std::string NtiFda::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or;
    using reads::num_or_nan;
    // The sentence's main count is the analysed subjects, 0 if the axis is absent. Recruitment is
    // a separate clause, so 24 analysed and 27 recruited both appear.
    const std::int64_t n = size.analysed(scaled_be::size_axis).value_or(0);
    const std::string recruited =
        sentence::recruited_under("kernel.pharma-nti-fda", size.recruited(scaled_be::size_axis));
    // One level gives two percentages: at 0.05 the scaled criterion's one-sided bound is quoted at
    // 100(1 − α) = 95%, and both two-sided intervals at 100(1 − 2α) = 90%.
    const double alpha = num_or_nan(values.nums, "alpha");
    const double sigma_w0 = num_or_nan(values.nums, "sigma_w0");
    const double delta = num_or_nan(values.nums, "delta_limit");
    // The stored spread is a log-scale SD, but the sentence quotes a coefficient of variation,
    // √(exp(sd²) − 1). An SD of √ln 1.01, about 0.09975, is printed as 0.1; expm1 keeps the digits
    // that subtracting 1 would lose for a small SD.
    const double sd = num_or_nan(values.nums, "sd_within_reference");
    // Each placeholder in braces must have an argument of the same name in the list below. θ comes
    // from the shared theta function, not from a second formula here, and the ratio is turned back
    // from its logarithm.
    return i18n::render(
        "kernel.pharma-nti-fda.sentence",
        "A four-period full replicate crossover (TRTR | RTRT) requires {n} subject{n||s} in all "
        "({split} by sequence){recruited} for a simulated power of {power}% to show "
        "bioequivalence of a narrow-therapeutic-index drug under the FDA's rule: the {conf}% "
        "upper confidence bound of (μT − μR)² − θσ²WR by Howe's approximation must not exceed "
        "zero, with θ = (ln {big_delta}/{s0})² = {theta}; the {conf2}% confidence interval of "
        "the ratio of geometric means must lie within 80.00–125.00%; and the upper limit of the "
        "{conf2}% interval for σWT/σWR must not exceed {limit}. It assumes a true ratio of "
        "geometric means of {ratio}, a reference within-subject coefficient of variation of "
        "{cv}, a test-to-reference ratio of within-subject SDs of {sdr} and a "
        "subject-by-formulation interaction SD of {sdd}. Each simulated study is analysed as the "
        "guidance's Appendix F does (FDA 2026; Jiang et al. 2015).",
        {{"n", Arg::integer(n)},
         {"split", Arg::from(scaled_be::split_text("trtr_rtrt", static_cast<double>(n)))},
         {"recruited", Arg::from(recruited)},
         sentence::power_arg(achieved),
         {"conf", Arg::num(100 * (1 - alpha))},
         {"big_delta", Arg::from(reported.quote("delta_limit", delta))},
         {"s0", Arg::from(reported.quote("sigma_w0", sigma_w0))},
         {"theta", Arg::num(nti_fda::theta(delta, sigma_w0))},
         {"conf2", Arg::num(100 * (1 - 2 * alpha))},
         {"limit",
          Arg::from(reported.quote("sd_ratio_limit", num_or_nan(values.nums, "sd_ratio_limit")))},
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(std::sqrt(std::expm1(sd * sd)))},
         {"sdr", Arg::from(reported.quote("sd_ratio", num_or_nan(values.nums, "sd_ratio")))},
         {"sdd",
          Arg::from(reported.quote("sd_interaction", num_or(values.nums, "sd_interaction", 0)))}});
}

}  // namespace sorvelt::pharma
