/*
 * Sizes a two-arm trial that will be analysed by Fisher's exact test. Power checks the inputs,
 * turns the size and the allocation ratio into two whole arms and hands them to the enumeration. A
 * sample size is found by scanning sizes through power, and scan_start and size_limit tell that
 * scan where it may begin and must end; for this the three have to agree on how arms are rounded
 * and capped. The effect is always worked with as the difference, and the treatment rate is
 * rebuilt from it and the control rate. The schema, built once, is the only thing kept between
 * calls.
 */
#include "methods/proportions/two_sample_fisher/two_sample_fisher.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/fisher_exact.hpp"
#include "methods/proportions/schema_parts.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/proven_scan_start.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;

// Both the refusal in power and the note in size_limit use this text, so the user reads the same
// words either way. The text carries its own 1000 while the checks read max_per_arm, so the two
// have to change together.
std::string limit_text() {
    return i18n::render(
        "kernel.proportions-two-sample-fisher.refusal.participants_per_arm.limit",
        "Fisher's exact test is enumerated up to {n_max} participant{n_max||s} per arm; "
        "the z-test method with Yates's correction sizes designs of that order",
        {{"n_max", Arg::integer(1000)}});
}

ParameterSchema build_schema() {
    using probability_params::rate;
    ParameterSchema s;
    s.params.push_back(rate("p_control", "Control-group proportion (p_C)",
                            "The anticipated response rate in the control group.")
                           .with_default(ParamValue::real(0.1)));
    s.params.push_back(rate("difference", "Difference to detect (p_T − p_C)",
                            "The anticipated true difference in response rates, treatment minus "
                            "control; positive favours treatment and sets the direction of a "
                            "one-sided test.",
                            probability_params::open_difference)
                           .with_default(ParamValue::real(0.25))
                           .in_variant("effect", "difference"));
    // The other way to enter the effect. It belongs to the same group as the difference and has no
    // default of its own; power never reads it, because the entry is converted to the difference
    // first.
    s.params.push_back(rate("p_treatment", "Treatment-group proportion (p_T)",
                            "The anticipated response rate in the treatment group.")
                           .in_variant("effect", "proportion"));
    s.params.push_back(z_approx::tails_spec(
        "Two-sided rejects every table no more probable than the observed one (the ordering of "
        "R's fisher.test and G*Power). One-sided rejects the tail in the direction of the "
        "anticipated difference — what Ruda's Table 5.3 tabulates."));
    s.groups.push_back(difference_effect::effect_group(
        {"The difference in response rates the study should be able to detect, as the difference "
         "or as the treatment rate.",
         "Risk difference", "p_T − p_C, in proportion units.", "Treatment-group proportion",
         "Enter the treatment rate; the difference is derived."}));
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    s.targets = schema_parts::targets(
        false,
        "Fisher's test conditions on the margins, so the only interval it inverts is the "
        "conditional exact interval for the odds ratio, not the risk difference this method "
        "sizes. The two-proportion z method sizes the interval for the difference, with Yates's "
        "correction, which approximates Fisher's test.");
    return s;
}

}  // namespace

// Requests name the method by this string. It is also repeated in the metadata and inside the
// translation keys, so a rename has to reach all of them.
std::string_view TwoProportionsFisher::id() const {
    return "proportions-two-sample-fisher";
}

MethodMeta TwoProportionsFisher::metadata() const {
    return MethodMeta{
        "proportions-two-sample-fisher",
        "M2",
        "Two proportions, Fisher's exact test",
        "Compares the response rates of two parallel groups by Fisher's exact test, with the "
        "power enumerated over every possible 2×2 table rather than approximated. The test for "
        "small trials and rates near zero or one; the sample size is the first that reaches the "
        "target power.",
        {"Fisher exact", "exact test", "2x2 table", "hypergeometric", "conditional test",
         "small sample", "rare events"},
        {"proportions", "binary", "parallel", "two-sample", "exact"},
        Maturity::validated,
    };
}

// The first call builds the schema; the language guarantees that this happens once even if several
// threads arrive together.
ParameterSchema TwoProportionsFisher::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

// The allocation ratio is read by power, scan_start, size_limit and the derived rows. No method
// here reads dropout: the sizes they handle are participants analysed.
std::span<const std::string_view> TwoProportionsFisher::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The power of an exact test does not rise steadily with the size, because the set of rejected
// tables changes in jumps. Bisection could settle on a size that meets the target and miss a
// smaller one that does too, so the sizes are scanned.
SizeSearch TwoProportionsFisher::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view TwoProportionsFisher::effect_param() const {
    return "difference";
}

// The order of the checks decides which refusal a user sees when several inputs are wrong: control
// rate, difference, treatment rate, size, arm limit, tails. The tests pin this order.
std::expected<double, ComputeError> TwoProportionsFisher::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto p_c = required(ctx.nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto delta = required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    if (auto checked = z_approx::check_proportion("p_control", *p_c); !checked)
        return std::unexpected(checked.error());
    const double p_t = *p_c + *delta;
    // Both ends are allowed for the treatment rate, unlike the control rate, so 0.75 + 0.25 = 1
    // passes. The negated form also refuses a sum that is not a number.
    if (!(p_t >= 0 && p_t <= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "difference",
            i18n::render("kernel.proportions-two-sample-fisher.refusal.difference",
                         "the control rate {p_c} plus the difference {delta} is {p_t}, which is "
                         "not a proportion",
                         {{"p_c", Arg::real(*p_c)},
                          {"delta", Arg::real(*delta)},
                          {"p_t", Arg::real(p_t)}})));
    }
    const auto n = required(ctx.sizes, "participants_per_arm");
    if (!n) return std::unexpected(n.error());
    const double phi = reads::allocation_ratio(ctx.nums);
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_arm",
            i18n::render("kernel.proportions-two-sample-fisher.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    // Control is rounded to the nearest whole and treatment is rounded up. The 1e-9 absorbs
    // floating-point noise: 1.1 × 50 comes out a hair above 55, and without it the arm would
    // become 56. The lower limit of 1 keeps the arm from being empty when the ratio is minute.
    const double n_c = std::round(*n);
    const double n_t = std::max(std::ceil(phi * *n - 1e-9), 1.0);
    // The comparison is made on floating-point values, before the casts, so a huge size is refused
    // here and never reaches the enumeration.
    if (!(n_c <= max_per_arm && n_t <= max_per_arm))
        return std::unexpected(
            ComputeError::invalid_parameter("participants_per_arm", limit_text()));
    // A missing choice means two-sided, while a word that is not recognised is refused.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Treatment comes before control in the sizes and in the rates alike; exchanging one pair
    // without the other would give each arm the wrong rate.
    return fisher::fisher_power(saturate_cast<std::uint64_t>(n_t), saturate_cast<std::uint64_t>(n_c),
                                *one_sided, p_t, *p_c, ctx.analysis.alpha);
}

// Gives a size below which none can reach the target, so that the scan may skip the smaller ones.
// Inputs it cannot use lead to an empty answer and not to an error, since power is the method that
// explains refusals.
std::optional<std::int64_t> TwoProportionsFisher::scan_start(const PowerContext& ctx,
                                                             std::string_view axis,
                                                             double target_power) const {
    const auto p_c = ctx.nums.find("p_control");
    const auto delta = ctx.nums.find("difference");
    if (axis != "participants_per_arm" || p_c == ctx.nums.end() || delta == ctx.nums.end() ||
        !(p_c->second > 0 && p_c->second < 1))
        return std::nullopt;
    const double p_t = p_c->second + delta->second;
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!(p_t >= 0 && p_t <= 1) || !one_sided) return std::nullopt;
    const double phi = reads::allocation_ratio(ctx.nums);
    // The arms the power enumerates at a whole size.
    const auto arms = [phi](std::int64_t n) {
        const double size = static_cast<double>(n);
        return fisher::Arms{saturate_cast<std::uint64_t>(std::max(std::ceil(phi * size - 1e-9), 1.0)),
                            saturate_cast<std::uint64_t>(size)};
    };
    const double alpha = ctx.analysis.alpha;
    // A trial run at size 1 shows whether a bound exists for these inputs. It has to come before
    // the search, because the function below dereferences its bound without asking again.
    if (!fisher::power_bound(arms(1), arms(1), *one_sided, phi == 1, p_t, p_c->second, alpha))
        return std::nullopt;
    // The rounds of the search ask for the same sizes again, with other
    // starts: each size's rising part is computed once.
    std::unordered_map<std::int64_t, double> rising;
    // The bound takes two sizes: the rising part is read at s and the rest is computed at a. The
    // store is keyed by s alone, which is enough only because the rates, ratio, tails and level
    // are fixed within one call; it must not outlive it.
    const auto bound = [&](std::int64_t a, std::int64_t s) {
        auto known = rising.find(s);
        if (known == rising.end()) {
            known = rising
                        .emplace(s, *fisher::rising_bound(arms(s), *one_sided, phi == 1, p_t,
                                                          p_c->second, alpha))
                        .first;
        }
        return fisher::power_bound_with(known->second, arms(a), *one_sided, phi == 1, p_t,
                                        p_c->second, alpha);
    };
    // The pooled z-test's size per control participant, where the search
    // begins.
    const double p_bar = (phi * p_t + p_c->second) / (phi + 1);
    const double z = dist::norm_upper_quantile(*one_sided ? alpha : alpha / 2);
    const double root = (z * std::sqrt(p_bar * (1 - p_bar) * (1 + 1 / phi)) +
                         dist::norm_quantile(target_power) *
                             std::sqrt(p_t * (1 - p_t) / phi + p_c->second * (1 - p_c->second))) /
                        std::fabs(delta->second);
    // The largest control arm that keeps both arms within the cap, by the same formula as
    // size_limit. The 1e-9 keeps a quotient that falls just short of a whole number from losing a
    // participant.
    const auto last = saturate_cast<std::int64_t>(std::floor(max_per_arm / std::max(phi, 1.0) + 1e-9));
    // A very small difference makes the square of root enormous or even infinite. Converting such
    // a value with a plain cast would be undefined, hence the saturating one.
    return scan_start::proven(1, last, saturate_cast<std::int64_t>(std::ceil(root * root)),
                              target_power, bound);
}

std::optional<SizeNote> TwoProportionsFisher::size_limit(const PowerContext& ctx,
                                                         std::string_view axis) const {
    if (axis != "participants_per_arm") return std::nullopt;
    const double phi = reads::allocation_ratio(ctx.nums);
    // Dividing by the ratio only when it is above 1 caps whichever arm is larger. At a ratio of 3
    // the quotient is 333.3, so control stops at 333 with 999 on treatment.
    return SizeNote{limit_text(), std::floor(max_per_arm / std::max(phi, 1.0) + 1e-9)};
}

std::expected<std::optional<double>, ComputeError> TwoProportionsFisher::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The control rate is the base of the conversion: with 0.1 on control, a treatment rate of
    // 0.35 stands for a difference of 0.25, and from_canonical goes the other way with the same
    // base.
    return difference_effect::to_canonical(group, variant, values, "p_control");
}

std::optional<std::vector<IdValue>> TwoProportionsFisher::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_control");
}

std::vector<DerivedExtra> TwoProportionsFisher::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto size = sizes.find("participants_per_arm");
    if (size == sizes.end()) return {};
    // The label of the treatment row is passed as a function, so it need not be rendered when that
    // row is left out, as it is for equal arms.
    return arm_counts::rows(
        size->second, reads::allocation_ratio(values.nums), "participants_treatment",
        [] { return i18n::render("kernel.proportions-two-sample-fisher.derived.participants_treatment",
                     "Treatment-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.proportions-two-sample-fisher.derived.participants_total",
                     "Total participants analysed"));
}

std::vector<Reference> TwoProportionsFisher::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §5.3, Fisher's exact test, Table 5.3."},
        {"pass194",
         "NCSS, LLC. PASS 2026 Documentation, chapter 194: Fisher's Exact Test for Two "
         "Proportions. Kaysville, Utah; 2026."},
        {"gpower31",
         "Faul F, Erdfelder E, Lang A-G, Buchner A. G*Power 3.1 manual. §6, Exact: Proportions — "
         "inequality of two independent groups (Fisher's exact test)."},
    };
}

}  // namespace sorvelt::proportions
