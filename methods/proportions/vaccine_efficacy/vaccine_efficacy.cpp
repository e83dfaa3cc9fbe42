/*
 * Turns incidence, efficacy and arm sizes into the power of a test on the vaccinated share of
 * cases, or into the half-length of an interval for the log risk ratio. Power and half-length both
 * start from cohort_design, which checks the inputs and derives the two incidences and arm sizes;
 * power then takes its null and sidedness from null_of. Effects are held as an efficacy and
 * precision as a log half-length, so to_canonical and from_canonical carry other spellings to and
 * from those two numbers. The derived rows reuse the same interval formula at whole participant
 * counts. The methods keep no state, so calls may come in any order.
 */
#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace vaccine_efficacy {

// Missing inputs are reported before out-of-range ones, because the three required reads finish
// before the first range check. A later caller can divide by the incidences, the arm size and the
// risk ratio because of the checks made here.
std::expected<CohortDesign, ComputeError> cohort_design(const IdMap<double>& nums,
                                                        const IdMap<double>& sizes) {
    using inputs::required;
    const auto p_c = required(nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto efficacy = required(nums, "vaccine_efficacy");
    if (!efficacy) return std::unexpected(efficacy.error());
    const double r = reads::allocation_ratio(nums);
    const auto n = required(sizes, "participants_per_arm");
    if (!n) return std::unexpected(n.error());
    if (auto checked = z_approx::check_proportion("p_control", *p_c); !checked)
        return std::unexpected(checked.error());
    // At an efficacy of 1 the vaccinated incidence is 0, so the log risk ratio has no finite value
    // and the alternative's standard deviation in power, a divisor there, would be 0.
    if (*efficacy >= 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            "vaccine_efficacy",
            i18n::render("kernel.proportions-vaccine-efficacy-cohort.refusal.vaccine_efficacy",
                         "an efficacy of 1 leaves no cases among the vaccinated and no share to "
                         "test; enter a value below 1")));
    }
    // With p_control 0.002 and efficacy 0.5 this gives 0.001. A negative efficacy is allowed and
    // raises the incidence, so p_control 0.6 with efficacy -1 gives 1.2, which the next check
    // refuses.
    const double p_t = *p_c * (1 - *efficacy);
    if (p_t >= 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            "vaccine_efficacy",
            i18n::render(
                "kernel.proportions-vaccine-efficacy-cohort.refusal.vaccine_efficacy.incidence",
                "the vaccinated incidence p_C(1 − π) is {p_t}, which is not a proportion",
                {{"p_t", i18n::Arg::real(p_t)}})));
    }
    // Written as a negated comparison so that a NaN size is refused too; *n < 1 would let it
    // through.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_arm",
            i18n::render("kernel.proportions-vaccine-efficacy-cohort.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    // The vaccinated arm is r times the placebo arm and stays fractional, so power and half-length
    // vary smoothly with the size instead of jumping at whole participants.
    return CohortDesign{p_t, *p_c, r * *n, *n, 1 - *efficacy};
}

}  // namespace vaccine_efficacy

namespace {

using vaccine_efficacy::CohortDesign;

ComputeError refused(std::string param, std::string reason) {
    return ComputeError::invalid_parameter(std::move(param), std::move(reason));
}

// The null efficacy and whether the test is one-sided, from the frame.
struct NullShare {
    // Zero for a plain equality test, otherwise the superiority threshold, which is below 1 and
    // may be the larger or smaller of it and the assumed efficacy.
    double efficacy;
    // Decides in power both whether alpha is halved and whether the opposite tail is added; the
    // two must change together.
    bool one_sided;
};

// The superiority margin case returns before "tails" is read, and the two refused frames return as
// well, so equality is the case that breaks out to the code after the switch.
std::expected<NullShare, ComputeError> null_of(const PowerContext& ctx) {
    switch (ctx.analysis.frame.kind) {
        case FrameKind::superiority_margin:
            // A threshold of 1 would put the null share of cases at 0, leaving the null
            // distribution without variance.
            if (ctx.analysis.frame.margin >= 1) {
                return std::unexpected(refused(
                    "margin",
                    i18n::render("kernel.proportions-vaccine-efficacy-cohort.refusal.margin",
                                 "the efficacy threshold must be below 1")));
            }
            return NullShare{ctx.analysis.frame.margin, true};
        case FrameKind::non_inferiority:
            return std::unexpected(refused(
                "frame",
                i18n::render(
                    "kernel.proportions-vaccine-efficacy-cohort.refusal.frame.non_inferiority",
                    "a vaccine is not shown non-inferior to a placebo; relative efficacy against "
                    "a licensed vaccine is the two-sample odds-ratio method (Ruda §20.6.3)")));
        case FrameKind::equivalence:
            return std::unexpected(refused(
                "frame",
                i18n::render("kernel.proportions-vaccine-efficacy-cohort.refusal.frame.equivalence",
                             "an equivalence claim has no form in this design; use the "
                             "two-sample odds-ratio method with an equivalence margin")));
        case FrameKind::equality:
            break;
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // Equality means no efficacy, so the null share becomes 1/(u + 1), or one half with equal
    // arms.
    return NullShare{0.0, *one_sided};
}

// z(1 − α/2)·√((1 − p_T)/(n_T p_T) + (1 − p_C)/(n_C p_C)).
double katz_half_length(double alpha, double p_t, double n_t, double p_c, double n_c) {
    // Alpha is halved here whatever the test's sidedness, so callers pass the full alpha. The rare
    // arm dominates the sum: with incidences 0.01 and 0.02, 14214 per arm and alpha 0.05, the
    // terms are about 0.00697 and 0.00345, the root is 0.1020 and the result 0.200.
    return dist::norm_upper_quantile(alpha / 2) *
           std::sqrt((1 - p_t) / (n_t * p_t) + (1 - p_c) / (n_c * p_c));
}

// The efficacy π from the chosen spelling of the effect.
std::expected<std::optional<double>, ComputeError> efficacy_of(std::string_view variant,
                                                               const Values& values) {
    // Three outcomes must stay distinct: a number, an empty optional when an input of a known
    // spelling is absent, and an error for an unknown spelling.
    if (variant == "efficacy") return values.num("vaccine_efficacy");
    if (variant == "relative_risk") {
        const auto rr = values.num("relative_risk");
        if (!rr) return std::nullopt;
        return 1 - *rr;
    }
    if (variant == "proportion") {
        const auto p_t = values.num("p_treatment");
        const auto p_c = values.num("p_control");
        // The incidence on placebo is the divisor, so zero, negative or NaN values count as not
        // yet convertible instead of yielding an infinite efficacy.
        if (!p_t || !p_c || !(*p_c > 0)) return std::nullopt;
        // Incidences 0.001 and 0.005 give a ratio of 0.2 and an efficacy of 0.8.
        return 1 - *p_t / *p_c;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

}  // namespace

std::string_view VaccineEfficacyCohort::id() const {
    // The translation keys in this class repeat this string after "kernel.", so changing it alone
    // would leave the two out of step.
    return "proportions-vaccine-efficacy-cohort";
}

std::span<const std::string_view> VaccineEfficacyCohort::admitted_modifiers() const {
    return admitted::parallel_single_analysis;
}

std::string_view VaccineEfficacyCohort::effect_param() const {
    // Must match the key cohort_design reads, which is also the one from_canonical starts from.
    return "vaccine_efficacy";
}

std::expected<double, ComputeError> VaccineEfficacyCohort::power(const PowerContext& ctx) const {
    if (ctx.analysis.direction == Direction::lower_better) {
        return std::unexpected(refused(
            "direction",
            i18n::render("kernel.proportions-vaccine-efficacy-cohort.refusal.direction",
                         "vaccine efficacy is a relative reduction in risk, so a higher efficacy "
                         "is the better one by definition; choose 'higher is better'")));
    }
    const auto design = vaccine_efficacy::cohort_design(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    const auto null = null_of(ctx);
    if (!null) return std::unexpected(null.error());
    // Placebo participants per vaccinated one, which is 1/r. It makes the shares depend on the
    // allocation as well as on the risk ratio.
    const double u = design->n_c / design->n_t;
    const double theta_0 = (1 - null->efficacy) / (u + 1 - null->efficacy);
    const double theta_1 = design->rr / (u + design->rr);
    // The information in the test comes from this count, not from the participants. Incidences
    // 0.001 and 0.002 with 17837 per arm give only about 53.5 expected cases.
    const double cases = design->p_t * design->n_t + design->p_c * design->n_c;
    const double alpha = ctx.analysis.alpha;
    // The critical value is scaled by the null spread s0, while the distance is divided by the
    // alternative spread s1, so s0 and s1 are not interchangeable below.
    const double z = dist::norm_upper_quantile(null->one_sided ? alpha : alpha / 2);
    const double s0 = std::sqrt(theta_0 * (1 - theta_0));
    const double s1 = std::sqrt(theta_1 * (1 - theta_1));
    const double root = std::sqrt(cases);
    // A protective vaccine lowers the share, so rejection lies where theta_1 falls below theta_0.
    // For the 53.5 cases above and one-sided alpha 0.05, the shares are 1/2 and 1/3, the root is
    // 7.315, and (7.315/6 - 1.645·0.5)/0.4714 is about 0.842, a power of 0.80.
    const double power = dist::norm_cdf((root * (theta_0 - theta_1) - z * s0) / s1);
    if (null->one_sided) return power;
    // Adds the chance of rejecting in the harmful direction. When the two shares are equal each
    // tail gives alpha/2, so the sum is alpha, as a test at its null should give.
    return power + dist::norm_cdf((root * (theta_1 - theta_0) - z * s0) / s1);
}

std::expected<double, ComputeError> VaccineEfficacyCohort::half_width(
    const PowerContext& ctx) const {
    const auto d = vaccine_efficacy::cohort_design(ctx.nums, ctx.sizes);
    if (!d) return std::unexpected(d.error());
    // Direction, frame and "tails" are not consulted, so a frame that power refuses still gets an
    // interval here.
    return katz_half_length(ctx.analysis.alpha, d->p_t, d->n_t, d->p_c, d->n_c);
}

std::expected<std::optional<double>, ComputeError> VaccineEfficacyCohort::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return efficacy_of(variant, values);
    if (group != "precision")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "log_half_length") return values.num("half_width_target");
    if (variant != "efficacy_width")
        return std::unexpected(ComputeError::unknown_variant("precision", std::string(variant)));
    const auto width = values.num("efficacy_interval_width");
    // Without a width the effect is never looked at, so an unknown effect spelling goes unreported
    // on this path.
    if (!width) return std::nullopt;
    // The effect is read in the spelling the user chose, with "efficacy" as the default, so a
    // width can be converted even when the effect was entered as incidences or a relative risk.
    const auto efficacy = efficacy_of(values.variant("effect", "efficacy"), values);
    // Passes on either an error or an empty result; past this point the double dereference is
    // valid.
    if (!efficacy || !*efficacy) return efficacy;
    if (!(1 - **efficacy > 0)) {
        return std::unexpected(
            refused("vaccine_efficacy",
                    i18n::render(
                        "kernel.proportions-vaccine-efficacy-cohort.refusal.vaccine_efficacy.width",
                        "an efficacy of 1 leaves no relative risk to put an interval around, so "
                        "a width on the efficacy scale has nothing to convert through; enter a "
                        "value below 1")));
    }
    // Exact inverse of the sinh in from_canonical. A width of 0.24 at efficacy 0.8 gives
    // asinh(0.24/0.4) = asinh(0.6), about 0.569. The same width means a different log half-length
    // at another efficacy.
    return std::asinh(*width / (2 * (1 - **efficacy)));
}

// Unlike to_canonical, this has no error channel: an unknown group or variant gives an empty
// result, just like a missing number.
std::optional<std::vector<IdValue>> VaccineEfficacyCohort::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto efficacy = values.num("vaccine_efficacy");
    if (group == "effect") {
        if (!efficacy) return std::nullopt;
        if (variant == "efficacy") return std::vector<IdValue>{{"vaccine_efficacy", *efficacy}};
        if (variant == "relative_risk")
            return std::vector<IdValue>{{"relative_risk", 1 - *efficacy}};
        // Efficacy alone cannot restore the vaccinated incidence, so this spelling also needs the
        // placebo incidence: 0.2·0.005 gives back 0.001.
        const auto p_c = values.num("p_control");
        if (variant == "proportion" && p_c)
            return std::vector<IdValue>{{"p_treatment", (1 - *efficacy) * *p_c}};
        return std::nullopt;
    }
    const auto d = values.num("half_width_target");
    if (group != "precision" || !d) return std::nullopt;
    if (variant == "log_half_length") return std::vector<IdValue>{{"half_width_target", *d}};
    // A risk ratio of zero or less has no logarithm, so the width is withheld there, matching the
    // refusal in to_canonical.
    if (variant == "efficacy_width" && efficacy && 1 - *efficacy > 0)
        return std::vector<IdValue>{
            {"efficacy_interval_width", 2 * (1 - *efficacy) * std::sinh(*d)}};
    return std::nullopt;
}

// Rows appear in stages as inputs become known: shares need efficacy and p_control, expected cases
// also need a size, and the interval also needs alpha. Inputs that are absent or unusable for the
// interval drop rows instead of raising an error.
std::vector<DerivedExtra> VaccineEfficacyCohort::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const double r = reads::allocation_ratio(values.nums);
    const auto efficacy = values.num("vaccine_efficacy");
    const auto p_c = values.num("p_control");
    const auto size = sizes.find("participants_per_arm");
    std::vector<DerivedExtra> rows;
    if (efficacy && p_c) {
        const double rr = 1 - *efficacy;
        const double u = 1 / r;
        rows.push_back(
            {"vaccinated_share_of_cases",
             i18n::render(
                 "kernel.proportions-vaccine-efficacy-cohort.derived.vaccinated_share_of_cases",
                 "Expected share of all cases that fall among the vaccinated, θ = R/(R + u)"),
             rr / (u + rr)});
        // Always the no-efficacy share, even when a superiority threshold is being tested, in
        // which case power compares against a different null share.
        rows.push_back(
            {"null_share_of_cases",
             i18n::render("kernel.proportions-vaccine-efficacy-cohort.derived.null_share_of_cases",
                          "Share of cases under no efficacy, 1/(1 + u)"),
             1 / (u + 1)});
        if (size != sizes.end()) {
            const double n_c = arm_counts::whole_count(size->second);
            // The vaccinated arm is scaled from the whole placebo count, not from the raw size, so
            // these rows can differ slightly from power and half_width, which use fractional arms.
            const double n_t = arm_counts::whole_count(r * n_c);
            rows.push_back(
                {"expected_cases",
                 i18n::render("kernel.proportions-vaccine-efficacy-cohort.derived.expected_cases",
                              "Expected number of cases the trial observes, both arms"),
                 *p_c * n_t * rr + *p_c * n_c});
            const auto alpha = values.num("alpha");
            const double p_t = *p_c * rr;
            // Keeps zero out of the divisors in katz_half_length. An efficacy of 1 still shows the
            // rows above but no interval.
            if (rr > 0 && p_t > 0 && n_c >= 1 && alpha && std::isfinite(*alpha)) {
                const double v = katz_half_length(*alpha, p_t, n_t, *p_c, n_c);
                // The limits swap sides because a larger risk ratio means a lower efficacy. With
                // ratio 0.2 and v 0.569 they are about 0.647 and 0.887, uneven around 0.8 and 0.24
                // apart. The upper limit stays below 1, while the lower can be negative.
                const double lower = 1 - rr * std::exp(v);
                const double upper = 1 - rr * std::exp(-v);
                rows.push_back(
                    {"interval_half_length_log",
                     i18n::render("kernel.proportions-vaccine-efficacy-cohort.derived."
                                  "interval_half_length_log",
                                  "Half-length of the confidence interval for log(p_T/p_C) at "
                                  "this size"),
                     v});
                rows.push_back(
                    {"efficacy_lower_limit",
                     i18n::render(
                         "kernel.proportions-vaccine-efficacy-cohort.derived.efficacy_lower_limit",
                         "Lower confidence limit for the vaccine efficacy"),
                     lower});
                rows.push_back(
                    {"efficacy_upper_limit",
                     i18n::render(
                         "kernel.proportions-vaccine-efficacy-cohort.derived.efficacy_upper_limit",
                         "Upper confidence limit for the vaccine efficacy"),
                     upper});
                rows.push_back(
                    {"efficacy_interval_width_achieved",
                     i18n::render("kernel.proportions-vaccine-efficacy-cohort.derived."
                                  "efficacy_interval_width_achieved",
                                  "Width of the confidence interval for the vaccine efficacy at "
                                  "this size"),
                     upper - lower});
            }
        }
    }
    // Outside the efficacy block on purpose of its inputs: the arm rows need just the size and the
    // ratio, so they appear even before an effect is entered.
    if (size != sizes.end()) {
        for (DerivedExtra& arm : arm_counts::rows(
                 size->second, r, "participants_treatment",
                 [] { return i18n::render(
                     "kernel.proportions-vaccine-efficacy-cohort.derived.participants_treatment",
                     "Vaccinated participants (implied by the allocation ratio)"); },
                 i18n::render(
                     "kernel.proportions-vaccine-efficacy-cohort.derived.participants_total",
                     "Total participants")))
            rows.push_back(std::move(arm));
    }
    return rows;
}

std::vector<Reference> VaccineEfficacyCohort::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §20.6.2, vaccine efficacy with extremely "
         "low disease incidence."},
        {"pass219",
         "NCSS, LLC. PASS 2026 Documentation, chapter 219: Confidence Intervals for Vaccine "
         "Efficacy using a Cohort Design. Kaysville, Utah; 2026. Example 2 reproduces O'Neill "
         "(1988)."},
        {"oneill1988",
         "O'Neill RT. On sample sizes to estimate the protective efficacy of a vaccine. "
         "Statistics in Medicine. 1988;7(12):1279-1288."},
        {"katz1978",
         "Katz D, Baptista J, Azen SP, Pike MC. Obtaining confidence intervals for the risk ratio "
         "in cohort studies. Biometrics. 1978;34(3):469-474."},
        {"chan2003",
         "Chan ISF, Vazu WWB, Heyse JF. Vaccine clinical trials. In: Ruda S-C, ed. Encyclopedia "
         "of Biopharmaceutical Statistics. 2nd ed. New York: Marcel Dekker; 2003."},
    };
}

}  // namespace sorvelt::proportions
