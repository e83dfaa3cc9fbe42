/*
 * Computes the power of a two-arm trial that is positive only if the test of each binary endpoint
 * rejects, and describes that design to the engine. The power method checks its inputs, has
 * endpoints() turn the rates into a standardised mean and a loading per endpoint, and takes the
 * joint probability that they all exceed zero. power_ceiling explains when a larger trial cannot
 * help, and derived_extras adds rows for the report from the same rates and size. Throughout, the
 * size axis counts the control arm, and the treatment arm is the allocation ratio times that.
 */
#include "methods/proportions/co_primary/co_primary.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions::co_primary {

// An endpoint is won when its observed difference, less the correction, exceeds z times the null
// standard error. Dividing the expected margin by the standard error under the alternative gives
// mean, so the normal distribution function at mean is the power of that endpoint alone. Only a
// higher rate on treatment counts as a win. The caller must pass positive n and r, and rates that
// don't leave both arms without variance, or s1 is zero.
std::vector<Endpoint> endpoints(std::span<const double> treatment, std::span<const double> control,
                                bool continuity, double n, double r, double alpha_s) {
    const double nc = n;
    // Neither arm is rounded here, so power is a smooth function of n even when r * n is not
    // whole.
    const double nt = r * n;
    // alpha_s is the level in one tail; a two-sided alpha has to be halved before it gets here.
    const double z = dist::norm_upper_quantile(alpha_s);
    // Half the sum of the reciprocal arm sizes: with 100 in each arm the correction takes 0.01 off
    // the observed difference.
    const double cc = continuity ? 0.5 * (1 / nc + 1 / nt) : 0.0;
    // Pairs the rates by position and stops at the shorter list. The power method refuses unequal
    // lengths before this, so nothing is dropped on that path.
    const std::size_t k = std::min(treatment.size(), control.size());
    std::vector<Endpoint> out;
    out.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
        const double pt = treatment[i];
        const double pc = control[i];
        const double vt = pt * (1 - pt) / nt;
        const double vc = pc * (1 - pc) / nc;
        // The common rate weights each arm by its size. It enters s0, the standard error the test
        // uses under the null, while s1 keeps the two arms' own variances.
        const double pooled = (nt * pt + nc * pc) / (nt + nc);
        const double s0 = std::sqrt(pooled * (1 - pooled) * (1 / nt + 1 / nc));
        const double s1 = std::sqrt(vt + vc);
        // Rates 0.7 and 0.5 with 100 per arm at 0.025 give s0 = 0.0693 and s1 = 0.0678, so mean =
        // (0.2 − 1.96 × 0.0693) / 0.0678 ≈ 0.947, a power of about 0.83 alone. The loading is the
        // treatment arm's part of the standard error, √0.0021 / 0.0678 ≈ 0.676; its square and the
        // control arm's sum to 1.
        out.push_back({(pt - pc - z * s0 - cc) / s1, std::sqrt(vt) / s1});
    }
    return out;
}

}  // namespace sorvelt::proportions::co_primary

namespace sorvelt::proportions {
namespace {

using co_primary::size_axis;
using i18n::Arg;

}  // namespace

// The same string opens the metadata and forms part of each text key rendered in the methods
// below, so a change has to be made in all of these places.
std::string_view CoPrimaryBinaryEndpoints::id() const {
    return "proportions-co-primary-endpoints";
}

MethodMeta CoPrimaryBinaryEndpoints::metadata() const {
    return MethodMeta{
        "proportions-co-primary-endpoints",
        "M2",
        "Co-primary binary endpoints (all must reach significance)",
        "Sizes a two-arm trial that is positive only if every one of several binary endpoints "
        "reaches significance. Alpha is not divided — the intersection-union test needs no "
        "multiplicity adjustment — and the cost is paid in power, offset by whatever correlation "
        "the endpoints have.",
        {"co-primary endpoints", "multiple primary endpoints", "intersection-union test",
         "all endpoints", "binary endpoints", "multiple binary outcomes"},
        {"proportions", "binary", "multiple-endpoints", "co-primary", "parallel"},
        Maturity::validated,
    };
}

ParameterSchema CoPrimaryBinaryEndpoints::schema() const {
    ParameterSchema s;
    // The count sets the length of the two rate vectors below, which name it as their dimension.
    // The power method doesn't read it and goes by the lengths of the vectors.
    s.params.push_back(
        ParamSpec::integer("endpoints", "Number of co-primary endpoints",
                           "How many binary endpoints the trial must succeed on. All of them must "
                           "reach significance for the trial to be positive; one endpoint is an "
                           "ordinary two-proportion comparison.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(2))
            .with_typical("beyond about four co-primary endpoints the trial becomes very large", 2,
                          4));
    s.params.push_back(ParamSpec::vector(
        "p_treatment", "Treatment-group response rate at each endpoint",
        "The anticipated proportion responding in the treatment group, one per endpoint. The "
        "weakest endpoint tends to decide the trial.",
        Dimension::probability, probability_params::open_unit, "endpoints", "Endpoint {i}", 0.7));
    s.params.push_back(ParamSpec::vector(
        "p_control", "Control-group response rate at each endpoint",
        "The anticipated proportion responding in the control group, one per endpoint, in the "
        "same order.",
        Dimension::probability, probability_params::open_unit, "endpoints", "Endpoint {i}", 0.5));
    // The upper bound of 0.9 is checked again in the power method, whose refusal quotes it, so the
    // two have to change together.
    s.params.push_back(
        ParamSpec::real(
            "endpoint_correlation", "Correlation between the endpoints",
            "The correlation between any two of the binary responses, taken the same for every "
            "pair and the same in both arms. Correlation helps here. Note that this is the "
            "correlation of the *responses*, not of the test statistics: the statistics end up "
            "less correlated than this whenever the endpoints have different response rates. "
            "Enter 0 if you have nothing to go on, which is the conservative choice. Capped at "
            "0.9, above which two endpoints are close to being one.",
            Dimension::dimensionless, Bounds{0.0, 0.9, false, false})
            .with_default(ParamValue::real(0))
            .with_typical("0 is conservative; endpoints measuring related things often sit near "
                          "0.5",
                          0, 0.8));
    s.params.push_back(z_approx::tails_spec(
        "Sozu's tables test each endpoint one-sided at 0.025, which is the usual regulatory shape "
        "and equals a two-sided 0.05."));
    s.params.push_back(z_approx::continuity_spec(
        "Whether each endpoint's test applies Yates's correction — Sozu's ANc against his AN. "
        "The correction costs about ten participants a group in every design his Table III "
        "lists, and brings the answer close to what Fisher's exact test would need."));
    // size_axis is also the key under which power and derived_extras look up the size, and the
    // axis that power_ceiling answers for.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per group (control arm when allocation is unequal)"));
    // Only the size and the power can be solved for. Each target refused here carries the reason
    // shown to the user.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a pair of rates per endpoint, not one number: a single detectable "
         "value would have to assume how the endpoints share it, and any such assumption would "
         "be the answer rather than an input. Enter the rates and read the power instead."},
        {InferenceTarget::precision, false,
         "A confidence interval for several endpoints at once is a region, not a width; the "
         "precision target sizes one interval."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's responses are assessed once, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

// The allocation ratio is not among the schema's own parameters; it comes in through this
// admission and is read by power and derived_extras.
std::span<const std::string_view> CoPrimaryBinaryEndpoints::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view CoPrimaryBinaryEndpoints::effect_param() const {
    // No schema parameter bears it: the detectable-effect target is refused.
    return "p_treatment_common";
}

// The checks run in a fixed order and the first failure is returned: rates, matching lengths,
// correlation, size, allocation, the range of each rate, then the two choices. The numerical work
// starts only after they have passed.
std::expected<double, ComputeError> CoPrimaryBinaryEndpoints::power(const PowerContext& ctx) const {
    const auto treatment = ctx.vector("p_treatment");
    if (!treatment) return std::unexpected(treatment.error());
    const auto control = ctx.vector("p_control");
    if (!control) return std::unexpected(control.error());
    // endpoints() would silently ignore the surplus rates of the longer list and so report the
    // power of a trial with fewer endpoints.
    if (treatment->size() != control->size()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "p_control",
            i18n::render("kernel.proportions-co-primary-endpoints.refusal.p_control",
                         "{treatment} treatment rate{treatment||s} but {control} control "
                         "rate{control||s}; there must "
                         "be one of each per endpoint",
                         {{"treatment", Arg::integer(static_cast<std::int64_t>(treatment->size()))},
                          {"control", Arg::integer(static_cast<std::int64_t>(control->size()))}})));
    }
    const auto rho = inputs::required(ctx.nums, "endpoint_correlation");
    if (!rho) return std::unexpected(rho.error());
    // Written as a negated range so that a value that is not a number is refused too: its
    // comparisons are false, and the negation catches them. The size and allocation checks below
    // are built the same way.
    if (!(*rho >= 0 && *rho <= 0.9)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "endpoint_correlation",
            i18n::render("kernel.proportions-co-primary-endpoints.refusal.endpoint_correlation",
                         "this method takes a correlation in [0, 0.9]; got {rho}. The ceiling is "
                         "the quadrature's, not the design's — above it the orthant probability "
                         "stops being accurate to the fourth decimal",
                         {{"rho", Arg::real(*rho)}})));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Fractional sizes from 1 upwards are accepted, so the power can be evaluated between whole
    // numbers.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.proportions-co-primary-endpoints.refusal.participants_per_group",
                         "at least one participant per group is required")));
    }
    const double r = reads::allocation_ratio(ctx.nums);
    // A ratio of zero would leave the treatment arm empty and make 1 / nt infinite in endpoints().
    if (!(r > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.proportions-co-primary-endpoints.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    // The rates are checked before they are used as variances. If both arms of an endpoint had a
    // rate of exactly 0 or 1, s1 would be zero and the division by it would fail to give a usable
    // mean.
    for (const double p : *treatment) {
        if (auto ok = z_approx::check_proportion("p_treatment", p); !ok)
            return std::unexpected(ok.error());
    }
    for (const double p : *control) {
        if (auto ok = z_approx::check_proportion("p_control", p); !ok)
            return std::unexpected(ok.error());
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const auto continuity = z_approx::corrected(ctx.choice("continuity_correction", "none"));
    if (!continuity) return std::unexpected(continuity.error());

    const double alpha = ctx.analysis.alpha;
    // A two-sided 0.05 is passed on as 0.025, the level of the tail in which the treatment does
    // better.
    const auto ends = co_primary::endpoints(*treatment, *control, *continuity, *n, r,
                                            *one_sided ? alpha : alpha / 2);
    std::vector<double> means(ends.size());
    std::vector<double> loadings(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        means[i] = ends[i].mean;
        loadings[i] = ends[i].loading;
    }
    // The threshold is 0 because the critical value is already subtracted in the means. A response
    // correlation ρ gives two statistics with loadings a and b the correlation ρ(ab + √((1 − a²)(1
    // − b²))), which equals ρ when a = b and is smaller otherwise. At ρ = 0 the powers multiply:
    // two endpoints at 0.828 give about 0.686.
    return dist::two_factor_upper_orthant(means, loadings, 0.0, *rho);
}

// Looks for an endpoint that holds the power down at every size, and returns the explanation with
// the limit. Inputs that can't be read give no note here, since the power method reports them
// itself.
std::optional<SizeNote> CoPrimaryBinaryEndpoints::power_ceiling(const PowerContext& ctx,
                                                                std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto treatment = ctx.vector("p_treatment");
    const auto control = ctx.vector("p_control");
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!treatment || !control || !one_sided) return std::nullopt;
    const std::size_t k = std::min(treatment->size(), control->size());
    for (std::size_t i = 0; i < k; ++i) {
        // With equal rates the pooled and unpooled standard errors coincide, so mean is −z, or
        // lower with the correction, whatever n is. That endpoint then rejects with probability
        // alpha_s at most, and the joint power can't exceed it. The comparison is exact because
        // even a tiny difference in favour of the treatment can be detected by a large enough
        // trial.
        if ((*treatment)[i] != (*control)[i]) continue;
        const double alpha = ctx.analysis.alpha;
        // The first such endpoint settles the matter, and it is numbered from 1 as on the input
        // form. The limit is the level in one tail: 0.025 for a two-sided 0.05.
        return SizeNote{
            i18n::render("kernel.proportions-co-primary-endpoints.ceiling.null_endpoint",
                         "endpoint {endpoint} has the same proportion in both groups ({p}), so "
                         "its test rejects no more often than at the significance level "
                         "however large the study, and every endpoint must reject; enter on "
                         "each endpoint the smallest difference worth detecting",
                         {{"endpoint", Arg::integer(static_cast<std::int64_t>(i + 1))},
                          {"p", Arg::entered((*treatment)[i])}}),
            *one_sided ? alpha : alpha / 2};
    }
    return std::nullopt;
}

// The effect row needs only the rates and the participant rows only the size, so a call without a
// size can still return the first.
std::vector<DerivedExtra> CoPrimaryBinaryEndpoints::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto treatment = values.vector("p_treatment");
    const auto control = values.vector("p_control");
    if (treatment && control && !treatment->empty() && !control->empty()) {
        // Infinity serves as the starting value and as the sign that no endpoint gave a usable
        // number. The minimum is signed, so an endpoint where the treatment does worse ranks as
        // the weakest.
        double weakest = std::numeric_limits<double>::infinity();
        const std::size_t k = std::min(treatment->size(), control->size());
        for (std::size_t i = 0; i < k; ++i) {
            const double pt = (*treatment)[i];
            const double pc = (*control)[i];
            // fmin passes over a term that is not a number.
            weakest = std::fmin(weakest, (pt - pc) / std::sqrt(pt * (1 - pt) + pc * (1 - pc)));
        }
        // Rates of 0.7 and 0.5 give 0.2 / √(0.21 + 0.25) ≈ 0.295. The figure depends on neither
        // the size nor the allocation. If it is still infinite, the row is left out.
        if (std::isfinite(weakest)) {
            rows.push_back(
                {"weakest_endpoint",
                 i18n::render("kernel.proportions-co-primary-endpoints.derived.weakest_endpoint",
                              "Smallest standardised effect Δ = (π₁ − π₂)/√(v₁ + v₂), which "
                              "tends to decide the trial"),
                 weakest});
        }
    }
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    const double g = size->second;
    const double r = values.num("allocation_ratio").value_or(1.0);
    // The small allowance keeps rounding error in the product from adding a participant:
    // 150.00000000000003 stays 150, while 1.5 × 101 = 151.5 still becomes 152.
    const double treatment_arm = std::ceil(r * g - 1e-9);
    // With equal arms the row would only repeat the size axis, so it is left out. The tolerance
    // treats a ratio that is 1 up to rounding as equal.
    if (std::fabs(r - 1) > 1e-12) {
        rows.push_back(
            {"participants_treatment",
             i18n::render("kernel.proportions-co-primary-endpoints.derived.participants_treatment",
                          "Treatment-arm participants (implied by the allocation ratio)"),
             treatment_arm});
    }
    // Each arm is rounded up before adding, so the total matches whole arms. For g = 100.4 and r =
    // 1.5 that is 101 + 151 = 252, whereas rounding the sum of 251 would fall one short.
    rows.push_back(
        {"participants_total",
         i18n::render("kernel.proportions-co-primary-endpoints.derived.participants_total",
                      "Total participants"),
         std::ceil(g - 1e-9) + treatment_arm});
    return rows;
}

std::vector<Reference> CoPrimaryBinaryEndpoints::references() const {
    return {
        {"sozu2010",
         "Sozu T, Sugimoto T, Hamasaki T. Sample size determination in clinical trials with "
         "multiple co-primary binary endpoints. Statistics in Medicine. 2010;29(21):2169-2179."},
        {"sozu2015",
         "Sozu T, Sugimoto T, Hamasaki T, Evans SR. Sample Size Determination in Clinical Trials "
         "with Multiple Endpoints. SpringerBriefs in Statistics. Cham: Springer; 2015."},
        {"vodir2017",
         "Vodir Z. Sample size calculation in clinical trials with binary co-primary endpoints or "
         "multiple testing procedures. In: JSM Proceedings, Biopharmaceutical Section. "
         "Alexandria, VA: American Statistical Association; 2017. pp. 68-81."},
    };
}

}  // namespace sorvelt::proportions
