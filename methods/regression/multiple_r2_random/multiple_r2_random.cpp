/*
 * Computes the power of a test on a population R² from the exact law of the sample R², and
 * converts between the two ways of entering the alternative. The power runs in two steps: the raw
 * context is read into a checked design or a refusal, and the design is then evaluated by taking
 * critical values under the reference R² and tail probabilities under the alternative. The stored
 * effect is the difference of the two R² values, so the alternative is rebuilt by addition
 * wherever it is needed. The size limit and the derived rows apply their own checks and answer
 * with nothing where the power would give a reason. No state is kept between calls.
 */
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/missing_participants.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;
using multiple_r2_random::max_r_squared;
using multiple_r2_random::size_axis;

// A population R² checked on param_id: the range [0, 1) first, then the
// largest value the law is summed at.
std::expected<void, ComputeError> check_r_squared(std::string_view param_id, double r) {
    // Tested first so that NaN and the infinities get their own text; the range message below
    // prints the value it was given.
    if (!std::isfinite(r)) {
        return std::unexpected(refused(
            param_id, i18n::render("kernel.regression-multiple-r2-random.refusal.r_squared."
                                   "not_finite",
                                   "a squared multiple correlation must be a number in [0, 1)")));
    }
    if (!(r >= 0 && r < 1)) {
        return std::unexpected(refused(
            param_id, i18n::render("kernel.regression-multiple-r2-random.refusal.r_squared.range",
                                   "a squared multiple correlation must lie in [0, 1); got {r}",
                                   {{"r", Arg::real(r)}})));
    }
    // Reached only by values already in [0, 1): 0.9995 is stopped here and 1.2 above, while
    // exactly 0.999 passes.
    if (r > max_r_squared) {
        return std::unexpected(refused(
            param_id,
            i18n::render("kernel.regression-multiple-r2-random.refusal.r_squared.max",
                         "a population R² must be at most {max}: above it less than a thousandth "
                         "of the outcome's variance is unexplained, and the sample R²'s "
                         "distribution is a mixture whose length grows as 1/(1 − ρ²); got {r}",
                         {{"max", Arg::real(max_r_squared)}, {"r", Arg::real(r)}})));
    }
    return {};
}

bool valid_r_squared(double r) {
    // The same verdict as check_r_squared without a text to render. The ceiling of 0.999 makes a
    // separate test against 1 needless, and NaN fails both comparisons.
    return r >= 0 && r <= max_r_squared;
}

// At least m + 2 observations, written as the difference so that a size or
// a count beyond the whole doubles is refused rather than rounded onto it,
// and with the law's own n > m + 1.
bool enough_observations(double n, double m) {
    // With 9 predictors, 11 observations pass and 10.9 do not. The second test matters where m + 1
    // itself rounds: for m = 2^53 + 2 and n = 2^53 + 4 the difference is 2, but m + 1 rounds up to
    // n, and the law's condition fails.
    return n - m >= 2 && n > m + 1;
}

// The largest size the law of R² is summed at under both population values:
// infinite when both are 0.
double largest_size(double rho0, double rho1) {
    // The mixture lengthens with the population value, so the larger of the two sets the bound for
    // both the quantiles and the tail.
    return dist::squared_multiple_correlation_largest_n(std::max(rho0, rho1));
}

// Shared by the refusal in read and the note of size_limit, so that both state the bound in the
// same words. The saturating cast is there because converting a double beyond the integer's range
// directly is undefined.
std::string limit_text(double rho, double largest) {
    return i18n::render(
        "kernel.regression-multiple-r2-random.refusal.participants.limit",
        "at a population R² of {r} the exact law of the sample R² is summed for "
        "at most {max} observation{max||s}: beyond them its mixture grows past 200,000 "
        "terms",
        {{"r", Arg::real(rho)}, {"max", Arg::integer(saturate_cast<std::int64_t>(largest))}});
}

// A design that has passed the checks of read: exact_power tests nothing again and must not be
// handed one built otherwise. Both rho0 and rho1 hold squared correlations, not their roots.
struct Design {
    double rho0;
    double rho1;
    double m;
    double n;
    bool one_sided;
};

// The rejection probability under ρ₁² of the test whose critical values are
// the quantiles of R² under ρ₀².
double exact_power(const Design& d, double alpha) {
    // The two closures are bound to different population values on purpose: probabilities under
    // rho1, critical values under rho0. When the two are equal the power falls back to the level,
    // 1 − (1 − α) = α.
    const auto cdf = [&](double r2) {
        return dist::squared_multiple_correlation_cdf(r2, d.rho1, d.m, d.n);
    };
    const auto quantile = [&](double p) {
        return dist::squared_multiple_correlation_quantile(p, d.rho0, d.m, d.n);
    };
    // Each tail gets half the level: at 0.05 the test rejects below the 2.5% quantile and above
    // the 97.5% one, and both probabilities count towards the power.
    if (!d.one_sided) return cdf(quantile(alpha / 2)) + (1 - cdf(quantile(1 - alpha / 2)));
    // A one-sided test looks in the direction of the alternative. From 0.1 to 0.3 it rejects above
    // the 95% quantile at level 0.05; from 0.3 to 0.1 it rejects below the 5% quantile. Equal
    // values take the upper tail.
    if (d.rho1 >= d.rho0) return 1 - cdf(quantile(1 - alpha));
    return cdf(quantile(alpha));
}

std::expected<Design, ComputeError> read(const PowerContext& ctx) {
    const auto rho0 = inputs::required(ctx.nums, "r_squared_null");
    if (!rho0) return std::unexpected(rho0.error());
    const auto delta = inputs::required(ctx.nums, "r_squared_difference");
    if (!delta) return std::unexpected(delta.error());
    // Both inputs must be present before either is range-checked, since the alternative is their
    // sum.
    const double rho1 = *rho0 + *delta;
    if (auto checked = check_r_squared("r_squared_null", *rho0); !checked)
        return std::unexpected(checked.error());
    // A bad alternative is charged to the difference, the input that was entered, but the text
    // shows the sum: 0.3 with a difference of 0.8 is refused as 1.1.
    if (auto checked = check_r_squared("r_squared_difference", rho1); !checked)
        return std::unexpected(checked.error());
    const auto m = inputs::required(ctx.nums, "predictors");
    if (!m) return std::unexpected(m.error());
    // Written so that a count that is not a number is refused too.
    if (!(*m >= 1)) {
        return std::unexpected(
            refused("predictors", i18n::render("kernel.regression-multiple-r2-random.refusal."
                                               "predictors",
                                               "at least one predictor is needed")));
    }
    const auto n = ctx.sizes.find(size_axis);
    if (n == ctx.sizes.end()) return std::unexpected(missing_participants());
    // Comes after the check on the predictors, because the smallest size depends on their number.
    if (!enough_observations(n->second, *m)) {
        return std::unexpected(
            refused(size_axis, i18n::render("kernel.regression-multiple-r2-random.refusal."
                                            "participants",
                                            "at least m + 2 observations are needed")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "one_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double largest = largest_size(*rho0, rho1);
    // The bound itself is accepted. With both population values 0 it is infinite, and no finite
    // size is refused.
    if (!(n->second <= largest)) {
        return std::unexpected(refused(size_axis, limit_text(std::max(*rho0, rho1), largest)));
    }
    return Design{*rho0, rho1, *m, n->second, *one_sided};
}

}  // namespace

std::string_view MultipleR2Random::id() const {
    return identity::multiple_r2_random.method_id;
}

MethodMeta MultipleR2Random::metadata() const {
    // The id comes from the same identity entry as id(), so the two cannot drift apart.
    return MethodMeta{
        std::string(identity::multiple_r2_random.method_id),
        "M7",
        "Multiple regression R² (random predictors, exact)",
        "Sizes a multiple regression whose predictors are sampled rather than fixed — a survey or "
        "observational cohort — to show that the population R² exceeds a reference value, by the "
        "exact sampling distribution of the squared multiple correlation (Sampson; Gatsonis and "
        "Sampson; G*Power).",
        {"random predictors", "unconditional model", "multivariate normal",
         "squared multiple correlation", "Sampson", "Gatsonis", "R squared"},
        {"regression", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MultipleR2Random::admitted_modifiers() const {
    return identity::multiple_r2_random.admitted_modifiers;
}

std::string_view MultipleR2Random::effect_param() const {
    return identity::multiple_r2_random.effect_param;
}

std::expected<double, ComputeError> MultipleR2Random::power(const PowerContext& ctx) const {
    const auto design = read(ctx);
    if (!design) return std::unexpected(design.error());
    // The level is tested after the inputs, so a bad input is reported first when both fail.
    // Within this statement refused names the returned error and hides the function of that name,
    // which is why it can be moved from.
    if (auto refused = engine::level_within_reach(
            ctx.analysis.alpha, dist::squared_multiple_correlation_smallest_level))
        return std::unexpected(std::move(*refused));
    return exact_power(*design, ctx.analysis.alpha);
}

std::optional<SizeNote> MultipleR2Random::size_limit(const PowerContext& ctx,
                                                     std::string_view axis) const {
    const auto rho0 = ctx.nums.find("r_squared_null");
    const auto delta = ctx.nums.find("r_squared_difference");
    // The iterators are compared with end() before the sum below reads through them. Another axis
    // or a missing value gives no note rather than an error.
    if (axis != size_axis || rho0 == ctx.nums.end() || delta == ctx.nums.end()) return std::nullopt;
    const double rho1 = rho0->second + delta->second;
    if (!valid_r_squared(rho0->second) || !valid_r_squared(rho1)) return std::nullopt;
    const double largest = largest_size(rho0->second, rho1);
    // Both population values are 0 here, so there is no bound to announce to a search.
    if (!std::isfinite(largest)) return std::nullopt;
    return SizeNote{limit_text(std::max(rho0->second, rho1), largest), largest};
}

std::expected<std::optional<double>, ComputeError> MultipleR2Random::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("r_squared_difference");
    if (variant == "r_squared") {
        const auto rho1 = values.num("r_squared");
        const auto rho0 = values.num("r_squared_null");
        // This is a successful answer holding no value, not an error: the conversion waits until
        // both R² values are entered.
        if (!rho1 || !rho0) return std::nullopt;
        // An R² of 0.3 over a reference of 0.25 becomes 0.05. No range is checked here, so an R²
        // of 1.2 converts too and is refused only when the power is asked for.
        return *rho1 - *rho0;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> MultipleR2Random::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    const auto delta = values.num("r_squared_difference");
    // Here an unknown group and a missing difference look the same to the caller, unlike in
    // to_canonical, which names the group it does not know.
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"r_squared_difference", *delta}};
    if (variant == "r_squared") {
        const auto rho0 = values.num("r_squared_null");
        if (!rho0) return std::nullopt;
        return std::vector<IdValue>{{"r_squared", *delta + *rho0}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> MultipleR2Random::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto size = sizes.find(size_axis);
    const auto rho0 = values.num("r_squared_null");
    const auto delta = values.num("r_squared_difference");
    const auto m = values.num("predictors");
    const auto alpha = values.num("alpha");
    // The ranges are written as negated conditions so that NaN, which fails each comparison, is
    // turned away with the rest.
    if (size == sizes.end() || !rho0 || !(*rho0 >= 0 && *rho0 < 1) || !delta || !m || !(*m >= 1) ||
        !alpha || !(*alpha > 0 && *alpha < 1))
        return {};
    // The rows describe a study of whole observations: 10.2 counts as 11. With 9 predictors that
    // is enough for rows, although the power refuses 10.2 as entered.
    const double n = arm_counts::whole_count(size->second);
    const double rho1 = *rho0 + *delta;
    // The alternative may come up to 1 here, beyond the 0.999 the power accepts, because it enters
    // only f², which needs nothing more than 1 − ρ₁² above 0.
    if (!enough_observations(n, *m) || !(rho1 >= 0 && rho1 < 1)) return {};
    // The critical value is a quantile under ρ₀² alone, and is reported
    // wherever the law is summed there.
    if (!(n <= dist::squared_multiple_correlation_largest_n(*rho0))) return {};
    const bool two_sided = values.choice("tails", "one_sided") == "two_sided";
    // Only the upper critical value is reported, so a two-sided 0.05 asks for the 97.5% quantile
    // and a one-sided 0.05 for the 95% one.
    const double level = two_sided ? *alpha / 2 : *alpha;
    // A level so small that 1 − level rounds to 1 has no quantile.
    if (!(1 - level < 1)) return {};
    // For a reference of 0.25 and a difference of 0.05 the second row is 0.3/0.7, about 0.4286. It
    // measures the whole model against no predictors, not the increase over the reference.
    return {
        {"critical_r_squared",
         i18n::render("kernel.regression-multiple-r2-random.derived.critical_r_squared",
                      "Sample R² beyond which the reference is rejected (upper critical value) "
                      "at this size"),
         dist::squared_multiple_correlation_quantile(1 - level, *rho0, *m, n)},
        {"f_squared",
         i18n::render("kernel.regression-multiple-r2-random.derived.f_squared",
                      "Vuvez's f² of the alternative, ρ₁²/(1 − ρ₁²), the fixed model's effect"),
         rho1 / (1 - *rho0 - *delta)},
    };
}

std::vector<Reference> MultipleR2Random::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §7: Exact test — "
         "Multiple Regression, random model."},
        {"sampson1974",
         "Sampson AR. A tale of two regressions. J Am Stat Assoc. 1974;69(347):682-689."},
        {"gatsonis1989",
         "Gatsonis C, Sampson AR. Multiple correlation: exact power and sample size "
         "calculations. Psychol Bull. 1989;106(3):516-524."},
        {"shieh2007",
         "Shieh G, Kung C-F. Methodological and computational considerations for multiple "
         "correlation analysis. Behav Res Methods. 2007;39(4):731-734."},
    };
}

}  // namespace sorvelt::regression
