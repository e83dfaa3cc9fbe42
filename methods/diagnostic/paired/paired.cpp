/*
 * Computes the power of a comparison of two diagnostic tests given to the same participants, along
 * with the derived rows and search hints that go with it. The inputs pass through design_from,
 * whose checked Design feeds the power, the start of the size scan and the derived rows. The power
 * then goes to an exact enumeration or to one of three normal formulas, depending on the "test"
 * choice. The measure flag changes the id, the words and the size axis but not the arithmetic.
 * Sizes count the stratum; the total to screen appears in the derived rows alone.
 */
#include "methods/diagnostic/paired/paired.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/two_tests.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/mcnemar_exact.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace paired {

using i18n::Arg;

// The key under which the stratum's size is looked up. A size entered under the other measure's
// key is treated as missing by the power.
std::string_view axis_of(Measure measure) {
    return measure == Measure::sensitivity ? "diseased" : "non_diseased";
}

// Stops at the first refusal, in the order value_1, difference, proportion_discordant. A Design
// that comes back has its second value strictly between 0 and 1 and |d| no larger than q. The
// formulas below rely on this, and on open_unit keeping q above 0 and below 1, for their divisions
// and square roots.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums) {
    const auto p1 = stratum::open_unit(nums, "value_1");
    if (!p1) return std::unexpected(p1.error());
    const auto d = inputs::required(nums, "difference");
    if (!d) return std::unexpected(d.error());
    const double p2 = *p1 + *d;
    // Written as a negation so that a NaN sum is refused too.
    if (!(p2 > 0 && p2 < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render(
                "methods.diagnostic.paired.refusal.difference",
                "test 1's {p1} plus the difference {delta} is {p2}, which is not a "
                "proportion",
                {{"p1", Arg::real(*p1)}, {"delta", Arg::real(*d)}, {"p2", Arg::real(p2)}})));
    }
    const auto q = stratum::open_unit(nums, "proportion_discordant");
    if (!q) return std::unexpected(q.error());
    // The two discordant shares are (q + d) / 2 and (q - d) / 2. With d = 0.1 and q = 0.05 the
    // second would be -0.025, which is no probability.
    if (std::fabs(*d) > *q) {
        return std::unexpected(inputs::refused(
            "proportion_discordant",
            i18n::render("methods.diagnostic.paired.refusal.proportion_discordant.below_difference",
                         "the proportion discordant must be at least the absolute difference "
                         "{difference}: a difference can only live in discordant pairs",
                         {{"difference", Arg::real(std::fabs(*d))}})));
    }
    // Adds the largest share that can be positive on test 1 only to the largest positive on test 2
    // only. For values of 0.7 and 0.8 that is min(0.7, 0.2) + min(0.8, 0.3) = 0.5.
    const double most = std::min(*p1, 1 - p2) + std::min(p2, 1 - *p1);
    // The tolerance admits a proportion entered exactly at the maximum, which rounding in the sums
    // could otherwise place just above it.
    if (*q > most + 1e-12) {
        return std::unexpected(inputs::refused(
            "proportion_discordant",
            i18n::render("methods.diagnostic.paired.refusal.proportion_discordant.above_maximum",
                         "the proportion discordant cannot exceed min(p₂, 1 − p₁) + min(p₁, 1 − "
                         "p₂) = {max} for these two values",
                         {{"max", Arg::num(most)}})));
    }
    return Design{*p1, *d, *q};
}

// Uses the variance q / n under the null hypothesis for the critical value and (q - d²) / n for
// the spread under the alternative. For q = 0.2, d = 0.1, n = 200 and z = 1.96 this is (0.1 -
// 0.0620) / 0.0308 = 1.23, a power of about 0.89. Since |d| ≤ q < 1, v stays positive.
double connor_power(const Design& design, double n, double z) {
    const double v = design.q - design.d * design.d;
    return dist::norm_cdf((std::fabs(design.d) - z * std::sqrt(design.q / n)) / std::sqrt(v / n));
}

// Works through the odds ratio of the discordant pairs. Multiplying out psi gives the same
// expression as connor_power, so the two agree up to rounding: q = 0.2, d = 0.1, n = 200 and z =
// 1.96 lead to 1.23 in both.
double machin_power(const Design& design, double n, double z) {
    const double q = design.q;
    // The shares positive on one test only: they add up to q and differ by d. For q = 0.2 and d =
    // 0.1 they are 0.15 and 0.05, so psi is 3.
    const double up = (q + design.d) / 2;
    const double down = (q - design.d) / 2;
    // All discordant pairs on one side (q = |d|): the odds ratio is infinite
    // or nil, and the formula's limit in either direction is this.
    if (!(up > 0 && down > 0)) return dist::norm_cdf((std::sqrt(q * n) - z) / std::sqrt(1 - q));
    const double psi = up / down;
    const double k = (psi + 1) * (psi + 1) - q * (psi - 1) * (psi - 1);
    return dist::norm_cdf((std::sqrt(q * n) * std::fabs(psi - 1) - z * (psi + 1)) / std::sqrt(k));
}

// Has the numerator of Connor's formula multiplied through by the root of q·n, but a smaller
// variance term, d²(3 + q) / 4 being subtracted in place of q·d². With q = 0.2, d = 0.1, n = 200
// and z = 1.96 the argument is 1.34 instead of 1.23. The root stays real because |d| ≤ q and (3 +
// q) / 4 < 1.
double miettinen_power(const Design& design, double n, double z) {
    const double q = design.q;
    const double d = design.d;
    return dist::norm_cdf((std::sqrt(q * n) * std::fabs(d) - z * q) /
                          std::sqrt(q * q - d * d * (3 + q) / 4));
}

}  // namespace paired

namespace {

using i18n::Arg;
using paired::axis_of;

// The order has to match the flag that id() casts from the measure; swapping the two would
// exchange the methods' ids.
constexpr IdPair ids{"diagnostic-paired-sensitivities", "diagnostic-paired-specificities"};

// Shared by the refusal in power() and the note from size_limit(), so both quote the same limit.
std::string too_large() {
    return i18n::render("methods.diagnostic.paired.refusal.stratum.too_large",
                        "the enumeration runs up to {n_max} in the stratum; the normal "
                        "approximation sizes designs of that order",
                        {{"n_max", Arg::integer(static_cast<std::int64_t>(paired::max_count))}});
}

}  // namespace

std::string_view Paired::id() const {
    return ids.pick(static_cast<VariantFlag>(measure_));
}

MethodMeta Paired::metadata() const {
    const bool se = measure_ == Measure::sensitivity;
    const std::string stratum = se ? "diseased participants" : "non-diseased participants";
    const std::string word = se ? "sensitivity" : "specificity";
    const std::string plural = se ? "sensitivities" : "specificities";
    return MethodMeta{
        std::string(id()),
        "M8",
        "Two diagnostic tests' " + plural + " compared in the same participants (paired)",
        "Sizes the " + stratum +
            " needed to show that two diagnostic tests given to the same participants differ in " +
            word +
            ", by McNemar's test on the stratum with the power enumerated over the discordant "
            "pairs (PASS 276 after Li & Fine) or by Connor's or Miettinen's normal "
            "approximation, and turns the stratum into the total to screen through the "
            "prevalence.",
        {"paired " + plural, "McNemar", "discordant pairs", "two diagnostic tests", "same patients",
         "Li and Fine", "Schork and Ruzaduda", "Miettinen"},
        {"diagnostic", word, "paired", "binary"},
        Maturity::beta,
    };
}

std::span<const std::string_view> Paired::admitted_modifiers() const {
    return admitted::dropout_only;
}

// A missing choice counts as exact, matching the default in power(). The exact power can dip as
// the count grows, so its sizes are tried exhaustively; the normal formulas are smooth in n.
SizeSearch Paired::size_search(const IdMap<std::string>& choices) const {
    const auto test = choices.find("test");
    const bool exact = test == choices.end() || test->second == "exact";
    return exact ? SizeSearch::exhaustive : SizeSearch::continuous;
}

std::string_view Paired::effect_param() const {
    return "difference";
}

// Refuses in a fixed order: the design, a missing stratum, a stratum below one, and last an
// unknown test. The level comes from the analysis in the context, not from the entered numbers.
std::expected<double, ComputeError> Paired::power(const PowerContext& ctx) const {
    const auto design = paired::design_from(ctx.nums);
    if (!design) return std::unexpected(design.error());
    const std::string_view axis = axis_of(measure_);
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    // A value other than "one_sided" is taken as two-sided.
    const bool two_sided = ctx.choice("tails", "two_sided") != "one_sided";
    const std::string_view test = ctx.choice("test", "exact");
    // Checked before the rounding below, which would turn 0.5 into 1. The negated form catches NaN
    // as well.
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            axis, i18n::render("methods.diagnostic.paired.refusal.stratum.none",
                               "at least one participant in the stratum is required")));
    }
    const double alpha = ctx.analysis.alpha;
    // Two-sided tests put half the level in each tail: 0.05 gives z = 1.96, against 1.645
    // one-sided. The normal formulas take |d| and count rejection in the direction of the
    // difference.
    const double z = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    if (test == "exact") {
        // The enumeration needs a whole count, so 40.4 becomes 40; the normal formulas below take
        // n as entered. The saturating cast keeps a huge size representable, so that the limit
        // check can refuse it.
        const auto count = saturate_cast<std::uint64_t>(std::round(*n));
        if (count > paired::max_count) return std::unexpected(inputs::refused(axis, too_large()));
        // The last probability is the chance that a discordant pair is positive on test 2 only: q
        // = 0.2 and d = 0.1 give 0.3 / 0.4 = 0.75. The sign of d passes on the direction.
        return mcnemar_exact::unconditional(count, design->d >= 0, two_sided, design->q,
                                            (design->q + design->d) / (2 * design->q), alpha);
    }
    if (test == "connor") return paired::connor_power(*design, *n, z);
    if (test == "machin") return paired::machin_power(*design, *n, z);
    if (test == "miettinen") return paired::miettinen_power(*design, *n, z);
    return std::unexpected(inputs::refused(
        "test", i18n::render("methods.diagnostic.paired.refusal.test",
                             "`{other}` is not one of the methods", {{"other", Arg::from(test)}})));
}

// Gives the size scan a starting count for the exact test, or nothing when the axis, the test or
// the design does not fit. The arguments must stay in step with those power() gives to the
// enumeration, or the start would belong to another design.
std::optional<std::int64_t> Paired::scan_start(const PowerContext& ctx, std::string_view axis,
                                               double target_power) const {
    const auto design = paired::design_from(ctx.nums);
    if (axis != axis_of(measure_) || ctx.choice("test", "exact") != "exact" || !design)
        return std::nullopt;
    const bool two_sided = ctx.choice("tails", "two_sided") != "one_sided";
    return mcnemar_exact::scan_start(design->d >= 0, two_sided, design->q,
                                     (design->q + design->d) / (2 * design->q), ctx.analysis.alpha,
                                     target_power, static_cast<std::int64_t>(paired::max_count));
}

// Reports the ceiling of the exact test alone, since the normal formulas have none here. It does
// not look at the design, so it answers even when the numbers are incomplete.
std::optional<SizeNote> Paired::size_limit(const PowerContext& ctx, std::string_view axis) const {
    if (axis != axis_of(measure_) || ctx.choice("test", "exact") != "exact") return std::nullopt;
    return SizeNote{too_large(), static_cast<double>(paired::max_count)};
}

std::expected<std::optional<double>, ComputeError> Paired::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_tests::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> Paired::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    return two_tests::from_canonical(group, variant, values);
}

// A refused design yields no rows. The three shares need no size and come first; the rows that
// depend on the stratum follow once it holds at least one participant.
std::vector<DerivedExtra> Paired::derived_extras(const Values& values,
                                                 const IdMap<double>& sizes) const {
    const auto design = paired::design_from(values.nums);
    if (!design) return {};
    const double p1 = design->p1;
    const double p2 = p1 + design->d;
    // The third row is a yardstick for the entered proportion: values of 0.7 and 0.8 with
    // independent tests would give 0.8 × 0.3 + 0.2 × 0.7 = 0.38.
    std::vector<DerivedExtra> rows = {
        {"discordant_up",
         i18n::render("methods.diagnostic.paired.derived.discordant_up",
                      "P(b): positive on test 2 only (share of the stratum)"),
         (design->q + design->d) / 2},
        {"discordant_down",
         i18n::render("methods.diagnostic.paired.derived.discordant_down",
                      "P(c): positive on test 1 only"),
         (design->q - design->d) / 2},
        {"discordant_independent",
         i18n::render("methods.diagnostic.paired.derived.discordant_independent",
                      "Proportion discordant with the two tests independent, p₁(1 − p₂) + p₂(1 − "
                      "p₁)"),
         p2 * (1 - p1) + (1 - p2) * p1},
    };
    const auto size = sizes.find(axis_of(measure_));
    if (size == sizes.end() || !(size->second >= 1)) return rows;
    // The screening rows start from a whole count of participants, unlike the expected pairs
    // below, which use the size as entered.
    for (DerivedExtra& row : stratum::prevalence_rows(
             measure_, arm_counts::whole_count(size->second), values.num("prevalence")))
        rows.push_back(std::move(row));
    // An expectation, so it may be fractional: q = 0.2 in a stratum of 91 gives 18.2 pairs.
    rows.push_back({"discordant_pairs_expected",
                    i18n::render("methods.diagnostic.paired.derived.discordant_pairs_expected",
                                 "Discordant pairs expected in the stratum"),
                    design->q * size->second});
    return rows;
}

std::vector<Reference> Paired::references() const {
    return {
        {"pass276",
         "NCSS. PASS Sample Size Software, chapter 276: Tests for Paired Sensitivities; chapter "
         "232: Tests for Paired Specificities."},
        {"schork1980",
         "Schork MA, Ruzaduda GW. Number of observations required for the comparison of two "
         "correlated proportions. Commun Stat Simul Comput. 1980;9:349-357."},
        {"obuchowski1998",
         "Obuchowski NA. Sample size calculations in studies of test accuracy. Stat Methods Med "
         "Res. 1998;7:371-392. §4, after Connor RJ (1987) Biometrics 43:207-211."},
        {"miettinen1968",
         "Miettinen OS. The matched pairs design in the case of all-or-none responses. "
         "Biometrics. 1968;24:339-352."},
        {"machin2009",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Size Tables for Clinical Studies. 3rd ed. "
         "Chichester: Wiley-Blackwell; 2009."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §21.3."},
        {"lifine2004",
         "Li J, Fine J. On sample size for sensitivity and specificity in prospective diagnostic "
         "accuracy studies. Stat Med. 2004;23:2537-2550."},
    };
}

}  // namespace sorvelt::diagnostic
