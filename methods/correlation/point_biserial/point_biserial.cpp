/*
 * Computes the power of a test on a point-biserial correlation, and the half-width of a
 * large-sample interval around that correlation. Both take their inputs through one validating
 * reader, which turns a reference and a difference into two correlations strictly inside (−1, 1).
 * Power then comes from a binomial mixture when the split between the groups is random, or from
 * one noncentral t when it is fixed; the half-width is offered for the random design alone. The
 * remaining methods tell the engine in advance where a size search cannot succeed, convert entered
 * effects, and add explanatory rows to a result.
 */
#include "methods/correlation/point_biserial/point_biserial.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/correlation/point_biserial/tate_mixture.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using point_biserial::size_axis;

// Marks a critical value that cannot be found. fixed_power hands it back as an ordinary value, not
// as a ComputeError, so a caller of power has to expect it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// A size this close above a whole number is that whole number.
constexpr double whole_fraction = 1e-12;

// Tate's mixture has a component for each group size within nine standard
// deviations of the binomial's mean, about 18√(nP(1 − P)) of them: each
// power condenses them onto a few points, but builds them first, one
// binomial mass each, so the work and the memory grow as √n (28,000 masses
// per whole size at ten million subjects, a size search there 60 ms).
constexpr double random_design_limit = 1e7;

// Shared by power, which refuses a larger size, and by size_limit, which announces the bound
// beforehand, so both give the same reason and the same number.
std::string random_limit_reason() {
    return i18n::render(
        "kernel.correlation-point-biserial.limit.random",
        "the random design's exact mixture is computed for at most {limit} subject{limit||s}; at "
        "such "
        "sizes the split hardly varies from the one expected, so choose the fixed design",
        {{"limit", Arg::num(random_design_limit)}});
}

// The ids used when the effect is entered as an anticipated correlation beside its reference
// instead of as the "difference" that read takes. Both conversions below use this one constant, so
// they cannot drift apart.
constexpr difference_effect::Anticipated anticipated_correlation{"correlation", "correlation",
                                                                 "correlation_null"};

// The random design's power at a real size: the mixture's power at the whole
// sizes on either side, joined by a straight line.
std::expected<double, ComputeError> random_power(const point_biserial::Inputs& in, double alpha,
                                                 const PowerContext& ctx) {
    const point_biserial::Hypotheses h{in.reference, in.anticipated, in.probability, in.one_sided};
    // A size of 20.25 gives whole 20 and fraction 0.25, so the result is the power at 20 plus a
    // quarter of the step to the power at 21.
    const double whole = std::floor(in.subjects);
    const double fraction = in.subjects - whole;
    // power has already held the size to random_design_limit, so the cast is in range. Nor does m
    // + 1 pass that limit: a size with a fraction lies below 10,000,000, and its upper neighbour
    // is at most that.
    const auto m = saturate_cast<std::uint64_t>(whole);
    const double at_m = point_biserial::random_power_whole(m, h, alpha, ctx.cancel);
    const double power =
        fraction < whole_fraction
            ? at_m
            : at_m + fraction *
                         (point_biserial::random_power_whole(m + 1, h, alpha, ctx.cancel) - at_m);
    // Not-a-number alone does not prove a cancellation, so the context is asked as well. Without a
    // cancellation the value is returned as it stands.
    if (std::isnan(power) && ctx.cancelled()) return std::unexpected(ComputeError::cancelled());
    return power;
}

// The fixed design: one noncentral t with n − 2 degrees of freedom, the
// critical values from the law under ρ₀ (central when ρ₀ is zero).
double fixed_power(const point_biserial::Inputs& in, double alpha) {
    // The probability of X = 1 is not read in this function: with the split fixed, power depends
    // on n, the two correlations, the level and the sidedness.
    const double n = in.subjects;
    const double df = n - 2;
    // The noncentrality for a correlation. With n = 12 and ρ = 0.5 it is 3.464 × 0.5 / 0.866 =
    // 2.0, on 10 degrees of freedom. read keeps both correlations strictly inside (−1, 1), without
    // which the divisor could be zero or the root undefined.
    const auto shift = [n](double rho) { return std::sqrt(n) * rho / std::sqrt(1 - rho * rho); };
    const double null_shift = shift(in.reference);
    // The critical values of the lower and of the upper tail q, each from q
    // itself.
    const auto lower = [&](double q) {
        // The condition is negated so that a q that is not a number is turned away along with 0, 1
        // and anything outside them.
        if (!(q > 0 && q < 1)) return nan;
        return in.reference == 0 ? dist::t_quantile(q, df) : dist::nct_quantile(q, df, null_shift);
    };
    const auto upper = [&](double q) {
        if (!(q > 0 && q < 1)) return nan;
        return in.reference == 0 ? dist::t_upper_quantile(q, df)
                                 : dist::nct_upper_quantile(q, df, null_shift);
    };
    const double alternative_shift = shift(in.anticipated);
    // Critical values come from the law under the reference, while this probability is taken under
    // the anticipated correlation. Swapping the two shifts would give a plausible but wrong power.
    const auto below = [&](double c) { return dist::nct_cdf(c, df, alternative_shift); };
    if (in.one_sided) {
        // The direction of a one-sided test follows the sign of the difference: a reference of 0.3
        // with an anticipated 0.1 rejects in the lower tail. Equal correlations count as upwards,
        // and the power is then the level itself.
        const bool upwards = in.anticipated >= in.reference;
        const double c = upwards ? upper(alpha) : lower(alpha);
        if (std::isnan(c)) return nan;
        return upwards ? 1 - below(c) : below(c);
    }
    const double low = lower(alpha / 2);
    const double high = upper(alpha / 2);
    if (std::isnan(low) || std::isnan(high)) return nan;
    // Rejections in both tails count, including those in the direction opposite to the anticipated
    // one. When the correlations are equal, each tail contributes α/2 and the sum is α, the figure
    // power_ceiling reports.
    return below(low) + 1 - below(high);
}

}  // namespace

namespace point_biserial {

// The match is exact and case-sensitive. The refusal quotes the text it was given, and the absent
// choice is not handled here: callers pass "random" as the default themselves.
std::expected<bool, ComputeError> random_of(std::string_view option) {
    if (option == "random") return true;
    if (option == "fixed") return false;
    return std::unexpected(inputs::refused(
        "design",
        i18n::render("kernel.correlation-point-biserial.refusal.design",
                     "`{other}` is not one of the designs", {{"other", Arg::from(option)}})));
}

// Stops at the first input that fails, so a caller sees one refusal at a time. The order matters
// for the first two: the reference must be known to be a correlation before the difference is
// added to it.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto reference = inputs::required(ctx.nums, "correlation_null");
    if (!reference) return std::unexpected(reference.error());
    if (auto checked = check_correlation("correlation_null", *reference); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double anticipated = *reference + *difference;
    // A reference of 0.6 with a difference of 0.5 gives 1.1 and is refused on "difference", since
    // the reference has already passed its own check. The strict bound also excludes ±1, and the
    // negated form catches a sum that is not a number.
    if (!(std::fabs(anticipated) < 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.correlation-point-biserial.refusal.difference",
                         "the reference {rho0} plus the difference is {rho1}, which is not a "
                         "correlation",
                         {{"rho0", Arg::real(*reference)}, {"rho1", Arg::real(anticipated)}})));
    }
    const auto probability = inputs::required(ctx.nums, "probability_x");
    if (!probability) return std::unexpected(probability.error());
    // Both ends are excluded because P(1 − P) is a divisor in half_width and in the derived rows,
    // and is zero at 0 and at 1.
    if (!(*probability > 0 && *probability < 1)) {
        return std::unexpected(inputs::refused(
            "probability_x",
            i18n::render("kernel.correlation-point-biserial.refusal.probability_x",
                         "the probability that X = 1 must lie strictly between 0 and 1")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 4)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.correlation-point-biserial.refusal.participants",
                                    "at least four subjects are needed: the statistic has n − 2 "
                                    "degrees of freedom")));
    }
    const auto random = random_of(ctx.choice("design", "random"));
    if (!random) return std::unexpected(random.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Filled by position, so the order must match the fields of Inputs. The last two are both
    // bool, and exchanging them would still compile.
    return Inputs{*reference, anticipated, *probability, *n, *random, *one_sided};
}

double half_width(double rho, double probability, double n, double alpha) {
    const double z = dist::norm_upper_quantile(alpha / 2);
    // P enters only through this product, so P and 1 − P give the same width: 0.2 and 0.8 both
    // yield 0.16.
    const double spread = probability * (1 - probability);
    const double rho2 = rho * rho;
    // The header's formula brought over the common divisor 4nP(1 − P). With ρ = 0.4, P = 0.65, n =
    // 100 and α = 0.01 the root is about 0.0813 and z about 2.576, giving 0.2093. The radicand
    // stays positive for any ρ inside (−1, 1), as P(1 − P) is at most 1/4. Inputs are not checked
    // here: callers validate first.
    return z * std::sqrt((1 - rho2) * (1 - rho2) * (rho2 + 2 * spread * (2 - 3 * rho2)) /
                         (4 * n * spread));
}

}  // namespace point_biserial

std::string_view PointBiserial::id() const {
    return ids::point_biserial;
}

MethodMeta PointBiserial::metadata() const {
    return MethodMeta{
        std::string(ids::point_biserial),
        "M6",
        "Point-biserial correlation",
        "Tests the correlation between a continuous and a binary variable against a reference — "
        "Tate's exact binomial mixture of non-central t when the binary variable is random, a "
        "single non-central t when its split is fixed — one- or two-sided, and sizes a study to "
        "estimate it to a confidence-interval half-width by Tate's large-sample interval (PASS "
        "807 and 816).",
        {"point biserial", "biserial", "binary and continuous", "dichotomous variable",
         "item-total correlation", "Tate", "correlation with a group indicator"},
        {"correlation", "continuous", "binary", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> PointBiserial::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The same id under which read takes the effect and power_ceiling looks for a zero, so the three
// have to change together.
std::string_view PointBiserial::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PointBiserial::power(const PowerContext& ctx) const {
    const auto in = point_biserial::read(ctx);
    if (!in) return std::unexpected(in.error());
    // Under a reference of 0 the null law is Student's t itself; otherwise
    // its critical values come from noncentral t tails known only to an
    // absolute error.
    if (in->reference != 0) {
        if (auto refused =
                engine::level_within_reach(ctx.analysis.alpha, dist::nct_smallest_level))
            return std::unexpected(std::move(*refused));
    }
    if (in->random) {
        // Tested before random_power builds anything, because the cost of the mixture grows with
        // the size.
        if (!(in->subjects <= random_design_limit))
            return std::unexpected(
                inputs::refused(point_biserial::size_axis, random_limit_reason()));
        return random_power(*in, ctx.analysis.alpha, ctx);
    }
    return fixed_power(*in, ctx.analysis.alpha);
}

std::optional<SizeNote> PointBiserial::power_ceiling(const PowerContext& ctx,
                                                     std::string_view axis) const {
    if (axis != point_biserial::size_axis) return std::nullopt;
    // Looks up just the two numbers it needs instead of calling read, so an absent input means no
    // ceiling, not an error. The comparison with zero is exact: a difference of 0.001 has no
    // ceiling below 1 to announce.
    const auto difference = reads::find_num(ctx.nums, "difference");
    const auto reference = reads::find_num(ctx.nums, "correlation_null");
    if (!difference || *difference != 0 || !reference) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.correlation-point-biserial.ceiling.reference",
                     "the anticipated correlation is the reference correlation itself ({rho0}), "
                     "so a study of any size rejects no more often than the significance level; "
                     "enter the smallest correlation worth detecting away from the reference",
                     {{"rho0", Arg::entered(*reference)}}),
        ctx.analysis.alpha};
}

std::optional<SizeNote> PointBiserial::size_limit(const PowerContext& ctx,
                                                  std::string_view axis) const {
    if (axis != point_biserial::size_axis) return std::nullopt;
    const auto random = point_biserial::random_of(ctx.choice("design", "random"));
    // An unrecognised design yields no limit here; the refusal for it comes from read when the
    // power is computed.
    if (!random || !*random) return std::nullopt;
    return SizeNote{random_limit_reason(), random_design_limit};
}

std::expected<double, ComputeError> PointBiserial::half_width(const PowerContext& ctx) const {
    // Tate's interval is the random design's: the fixed one is turned away
    // before anything else is read.
    const auto random = point_biserial::random_of(ctx.choice("design", "random"));
    if (!random) return std::unexpected(random.error());
    if (!*random) {
        return std::unexpected(inputs::refused(
            "design",
            i18n::render("kernel.correlation-point-biserial.refusal.design.precision",
                         "Tate's interval, and PASS chapter 816, are for the random design; "
                         "choose it, or size the fixed design for power")));
    }
    // read also validates "tails", though the width does not use it, and checks "design" a second
    // time. random_design_limit plays no part, because this closed formula builds no mixture.
    const auto in = point_biserial::read(ctx);
    if (!in) return std::unexpected(in.error());
    // Centred on the anticipated correlation; the reference matters only through the sum that
    // forms it. The qualification is needed because inside the class the plain name finds this
    // member function.
    return point_biserial::half_width(in->anticipated, in->probability, in->subjects,
                                      ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> PointBiserial::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_correlation);
}

std::optional<std::vector<IdValue>> PointBiserial::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_correlation);
}

std::vector<DerivedExtra> PointBiserial::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto reference = values.num("correlation_null");
    const auto difference = values.num("difference");
    const auto probability = values.num("probability_x");
    const auto alpha = values.num("alpha");
    const auto size = sizes.find(size_axis);
    // These rows are extras, so a missing or out-of-range value gives an empty list and no error.
    // The ranges below repeat those of read, as this method receives raw values that have not
    // passed through it.
    if (!reference || !difference || !probability || !alpha || size == sizes.end()) return {};
    const double rho0 = *reference;
    const double rho1 = rho0 + *difference;
    const double p = *probability;
    const double a = *alpha;
    if (!(std::fabs(rho0) < 1 && p > 0 && p < 1 && a > 0 && a < 1 && size->second >= 4 &&
          std::fabs(rho1) < 1))
        return {};
    // Links a correlation to a mean difference d in standard deviations by ρ/√(1 − ρ²) = d√(P(1 −
    // P)). With ρ₁ = 0.5 and P = 0.5, d is 0.577 / 0.5 = 1.155, and it keeps the sign of ρ₁.
    const double spread = p * (1 - p);
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"standardised_difference",
         i18n::render("kernel.correlation-point-biserial.derived.standardised_difference",
                      "Standardised mean difference in Y between the two groups that the "
                      "anticipated correlation stands for (Vuvez's d)"),
         rho1 / std::sqrt(1 - rho1 * rho1) / std::sqrt(spread)});
    // The same relation solved for ρ with d set to 5: at P = 0.5 it is 2.5 / √7.25, about 0.928.
    // The row is informative; the anticipated correlation is not compared with it.
    rows.push_back({"maximum_correlation",
                    i18n::render("kernel.correlation-point-biserial.derived.maximum_correlation",
                                 "Largest point-biserial correlation attainable at this P (a mean "
                                 "difference of five standard deviations)"),
                    5 * std::sqrt(spread) / std::sqrt(25 * spread + 1)});
    if (values.choice("design", "random") == "random") {
        // The whole size the result reports.
        const double n = arm_counts::whole_count(size->second);
        rows.push_back(
            {"half_width_at_size",
             i18n::render("kernel.correlation-point-biserial.derived.half_width_at_size",
                          "Half the width of the {level}% confidence interval at this size "
                          "(Tate's large-sample variance, random design)",
                          {{"level", Arg::num((1 - a) * 100)}}),
             point_biserial::half_width(rho1, p, n, a)});
    }
    return rows;
}

std::vector<Reference> PointBiserial::references() const {
    return {
        {"pass807",
         "NCSS. PASS 2026 Sample Size Software, chapter 807: Point Biserial Correlation Tests; "
         "chapter 816: Confidence Intervals for Point Biserial Correlation."},
        {"tate1954",
         "Tate RF. Correlation between a discrete and a continuous variable. Point-biserial "
         "correlation. Ann Math Stat. 1954;25(3):603-607."},
        {"tate1955",
         "Tate RF. Applications of correlation models for biserial data. J Am Stat Assoc. "
         "1955;50(272):1078-1095."},
        {"lev1949",
         "Lev J. The point biserial coefficient of correlation. Ann Math Stat. "
         "1949;20(1):125-126."},
        {"gpower31",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3.1 manual. §16, t test: Correlation "
         "— point biserial model."},
    };
}

}  // namespace sorvelt::correlation
