/*
 * Sizes and describes the confidence interval for a vaccine's efficacy from an unmatched
 * case-control study, where the efficacy is one minus the odds ratio. Entered values are first
 * brought by to_canonical to an efficacy and a half-length on the log odds-ratio scale, and
 * from_canonical goes the other way. half_width then validates a candidate study through
 * case_control_study and returns the half-length it reaches, which a size search compares with the
 * target. derived_extras works from the same variance through interval_at, so the table agrees
 * with the solved size. The number of controls stays fractional in the interval and is rounded
 * only where people are counted.
 */
#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace vaccine_efficacy {

// Multiplies the odds among controls by the odds ratio and turns the result back into a
// proportion. For an odds ratio of 0.3 and 0.06 among controls it is 0.018 / 0.958, about 0.0188.
// efficacy_of holds the inverse.
double case_prevalence(double odds_ratio, double p_controls) {
    return odds_ratio * p_controls / (1 - p_controls + odds_ratio * p_controls);
}

// Checks the inputs in a fixed order and stops at the first problem: both effect parameters
// present, then their ranges, then the cases, the controls per case, and last the prevalence
// derived from them. The order decides which message the user sees, and the tests rely on it.
std::expected<CaseControlStudy, ComputeError> case_control_study(const IdMap<double>& nums,
                                                                 const IdMap<double>& sizes) {
    using inputs::required;
    const auto p_2 = required(nums, "p_controls");
    if (!p_2) return std::unexpected(p_2.error());
    const auto efficacy = required(nums, "vaccine_efficacy");
    if (!efficacy) return std::unexpected(efficacy.error());
    if (auto checked = z_approx::check_proportion("p_controls", *p_2); !checked)
        return std::unexpected(checked.error());
    // Written as a negated comparison so that NaN is refused as well, as in the checks on the
    // cases and the ratio below. Values above 1 are caught too, since they would make the odds
    // ratio negative.
    if (!(1 - *efficacy > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "vaccine_efficacy",
            i18n::render(
                "kernel.proportions-vaccine-efficacy-case-control.refusal.vaccine_efficacy",
                "an efficacy of 1 puts the odds ratio at zero, and a confidence interval "
                "on the log odds-ratio scale has nothing to sit around; enter a value "
                "below 1")));
    }
    const auto cases = required(sizes, "cases");
    if (!cases) return std::unexpected(cases.error());
    // The number of cases need not be whole: 1.5 passes, which leaves a search free to try sizes
    // between integers.
    if (!(*cases >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "cases", i18n::render("kernel.proportions-vaccine-efficacy-case-control.refusal.cases",
                                  "at least one case is required")));
    }
    const auto k = required(nums, "controls_per_case");
    if (!k) return std::unexpected(k.error());
    // Any positive ratio will do, including fractions such as 2.5 or values below 1. At zero there
    // would be no controls and the variance would divide by zero.
    if (!(*k > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "controls_per_case",
            i18n::render(
                "kernel.proportions-vaccine-efficacy-case-control.refusal.controls_per_case",
                "there must be at least some controls per case; got {ratio}",
                {{"ratio", i18n::Arg::real(*k)}})));
    }
    // Both inputs can be valid while the derived prevalence still rounds to 0 or 1, as with an
    // efficacy of −1e300. One cell of the table would then be empty and the variance infinite, so
    // this is refused under the efficacy, the input that drove it there.
    const double p_1 = case_prevalence(1 - *efficacy, *p_2);
    if (auto checked = z_approx::check_proportion("vaccine_efficacy", p_1); !checked)
        return std::unexpected(checked.error());
    // The controls are kept as a product without rounding, 101 × 2.5 = 252.5, so the half-length
    // changes smoothly with the number of cases.
    return CaseControlStudy{*cases, *k * *cases, p_1, *p_2};
}

// The Robins, Breslow and Greenland variance of the log odds ratio, for a single table. With one
// stratum it reduces to Woolf's 1/a + 1/b + 1/c + 1/d. With 100 cases at 0.2 and 100 controls at
// 0.5 the cells are 20, 80, 50 and 50, and both forms give 0.1025.
double log_odds_ratio_variance(double cases, double controls, double p_cases, double p_controls) {
    // Expected cell counts, which may be fractional: vaccinated and unvaccinated cases, then
    // vaccinated and unvaccinated controls. All four must be above zero, because r and s below are
    // divisors.
    const double a = p_cases * cases;
    const double b = (1 - p_cases) * cases;
    const double c = p_controls * controls;
    const double d = (1 - p_controls) * controls;
    const double total = cases + controls;
    const double p = (a + d) / total;
    const double q = (b + c) / total;
    const double r = a * d / total;
    const double s = b * c / total;
    return p / (2 * r) + (p * s + q * r) / (2 * r * s) + q / (2 * s);
}

// Gives the half-length together with the limits on the efficacy scale. It does no checking, so
// callers must pass prevalences strictly between 0 and 1 and positive counts.
Interval interval_at(double alpha, double cases, double controls, double p_1, double p_2) {
    const double h = dist::norm_upper_quantile(alpha / 2) *
                     std::sqrt(log_odds_ratio_variance(cases, controls, p_1, p_2));
    const double odds_ratio = p_1 * (1 - p_2) / (p_2 * (1 - p_1));
    // A higher odds ratio means a lower efficacy, so adding h gives the lower limit and
    // subtracting it the upper. At an odds ratio of 0.3 and h = 0.2475 the limits are about 0.616
    // and 0.766, a width of 0.15 that is not centred on 0.7.
    return {h, 1 - odds_ratio * std::exp(h), 1 - odds_ratio * std::exp(-h)};
}

}  // namespace vaccine_efficacy

namespace {

using i18n::Arg;
using vaccine_efficacy::case_prevalence;
using vaccine_efficacy::Interval;
using vaccine_efficacy::interval_at;
using vaccine_efficacy::log_odds_ratio_variance;

constexpr std::string_view method_id = "proportions-vaccine-efficacy-case-control";

ComputeError refused(std::string param, std::string reason) {
    return ComputeError::invalid_parameter(std::move(param), std::move(reason));
}

// The efficacy from the chosen spelling of the effect.
std::expected<std::optional<double>, ComputeError> efficacy_of(std::string_view variant,
                                                               const Values& values) {
    // There are three outcomes: a value, an empty optional when an input is absent or cannot be
    // used, and an error only for a variant name that is not known.
    if (variant == "efficacy") return values.num("vaccine_efficacy");
    if (variant == "odds_ratio") {
        const auto odds_ratio = values.num("odds_ratio");
        if (!odds_ratio) return std::nullopt;
        return 1 - *odds_ratio;
    }
    if (variant == "prevalence") {
        const auto p_1 = values.num("p_cases");
        const auto p_2 = values.num("p_controls");
        // Proportions of 0 or 1 have odds of zero or infinity, and the formula below would divide
        // by zero for some of them. They count as not yet entered, so no error is raised here.
        if (!p_1 || !p_2 || !(*p_1 > 0 && *p_1 < 1) || !(*p_2 > 0 && *p_2 < 1)) return std::nullopt;
        // One minus the odds among cases over the odds among controls. With 0.0188 and 0.06 this
        // returns the efficacy of 0.7.
        return 1 - *p_1 * (1 - *p_2) / (*p_2 * (1 - *p_1));
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

}  // namespace

std::string_view VaccineEfficacyCaseControl::id() const {
    return method_id;
}

std::span<const std::string_view> VaccineEfficacyCaseControl::admitted_modifiers() const {
    return admitted::dropout_only;
}

// This is the parameter that every spelling of the effect is converted to by to_canonical, and the
// one case_control_study reads.
std::string_view VaccineEfficacyCaseControl::effect_param() const {
    return "vaccine_efficacy";
}

// Refuses before looking at the context, so the answer is the same for complete and incomplete
// inputs.
std::expected<double, ComputeError> VaccineEfficacyCaseControl::power(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(method_id), "power",
        i18n::render("kernel.proportions-vaccine-efficacy-case-control.refusal.power",
                     "a case-control vaccine study reports an efficacy and a confidence interval "
                     "around it, and runs no hypothesis test to have power; the odds-ratio "
                     "method sizes the test")));
}

// Alpha comes from the analysis in the context and is split over both sides. For a fixed ratio of
// controls the variance is proportional to 1/cases, so the half-length falls steadily as cases are
// added, and four times the cases halve it. That is what lets an upward search stop at the first
// size that meets the target.
std::expected<double, ComputeError> VaccineEfficacyCaseControl::half_width(
    const PowerContext& ctx) const {
    const auto study = vaccine_efficacy::case_control_study(ctx.nums, ctx.sizes);
    if (!study) return std::unexpected(study.error());
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) *
           std::sqrt(log_odds_ratio_variance(study->cases, study->controls, study->p_cases,
                                             study->p_controls));
}

std::expected<std::optional<double>, ComputeError> VaccineEfficacyCaseControl::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return efficacy_of(variant, values);
    if (group != "precision")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // The log half-length is already canonical, so it is returned before the effect is read and
    // works without an efficacy.
    if (variant == "log_half_length") return values.num("half_width_target");
    const bool relative = variant == "relative_width";
    if (!relative && variant != "efficacy_width")
        return std::unexpected(ComputeError::unknown_variant("precision", std::string(variant)));
    const auto entered =
        values.num(relative ? "efficacy_relative_width" : "efficacy_interval_width");
    if (!entered) return std::nullopt;
    // A width can only be converted at a known efficacy, and that is taken from the spelling the
    // user chose, falling back to the efficacy itself. An error or an empty result is handed on
    // unchanged by the next line.
    const auto efficacy = efficacy_of(values.variant("effect", "efficacy"), values);
    if (!efficacy || !*efficacy) return efficacy;
    const double ve = **efficacy;
    if (relative && !(ve > 0)) {
        return std::unexpected(refused(
            "efficacy_relative_width",
            i18n::render(
                "kernel.proportions-vaccine-efficacy-case-control.refusal.efficacy_relative_width",
                "a relative width is a multiple of the efficacy, so it needs an efficacy above "
                "zero; enter the absolute width instead")));
    }
    // From here both spellings share one path: a relative width of 0.3 at an efficacy of 0.8
    // becomes 0.24.
    const double width = relative ? *entered * ve : *entered;
    if (!(1 - ve > 0)) {
        return std::unexpected(refused(
            "vaccine_efficacy",
            i18n::render(
                "kernel.proportions-vaccine-efficacy-case-control.refusal.vaccine_efficacy.width",
                "an efficacy of 1 leaves no odds ratio to put an interval around, so a width on "
                "the efficacy scale has nothing to convert through; enter a value below 1")));
    }
    // The limits are one minus the odds ratio times e^d and e^−d, so the width is 2 × (1 − VE) ×
    // sinh(d), and this solves it for d. A width of 0.24 at an efficacy of 0.8 gives asinh(0.6),
    // about 0.569.
    return std::asinh(width / (2 * (1 - ve)));
}

// The inverse of to_canonical, used to show canonical values in another spelling. It has no error
// channel: an unknown name, an absent value or a spelling that does not exist at this efficacy all
// return an empty result.
std::optional<std::vector<IdValue>> VaccineEfficacyCaseControl::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto efficacy = values.num("vaccine_efficacy");
    if (!efficacy) return std::nullopt;
    const double odds_ratio = 1 - *efficacy;
    if (group == "effect") {
        if (variant == "efficacy") return std::vector<IdValue>{{"vaccine_efficacy", *efficacy}};
        if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", odds_ratio}};
        const auto p_2 = values.num("p_controls");
        if (variant == "prevalence" && p_2)
            return std::vector<IdValue>{{"p_cases", case_prevalence(odds_ratio, *p_2)}};
        return std::nullopt;
    }
    const auto d = values.num("half_width_target");
    if (group != "precision" || !d) return std::nullopt;
    // The same relation as in to_canonical, solved for the width: at an efficacy of 0.8 and d =
    // asinh(0.6) it is 2 × 0.2 × 0.6 = 0.24.
    const double width = 2 * odds_ratio * std::sinh(*d);
    if (variant == "log_half_length") return std::vector<IdValue>{{"half_width_target", *d}};
    if (variant == "efficacy_width")
        return std::vector<IdValue>{{"efficacy_interval_width", width}};
    // At zero the division has no answer and below zero the ratio would be negative, so no
    // relative width is given, in line with the refusal in to_canonical.
    if (variant == "relative_width" && *efficacy > 0)
        return std::vector<IdValue>{{"efficacy_relative_width", width / *efficacy}};
    return std::nullopt;
}

// Builds the table rows and leaves out what cannot be computed, without raising errors. The number
// of rows therefore varies: none for an unusable effect, two without a size, eight with one, and
// nine when the efficacy is above zero.
std::vector<DerivedExtra> VaccineEfficacyCaseControl::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p_2 = values.num("p_controls");
    const auto efficacy = values.num("vaccine_efficacy");
    // These conditions protect the divisions in case_prevalence and interval_at, which do not
    // check their own arguments.
    if (!p_2 || !(*p_2 > 0 && *p_2 < 1) || !efficacy || !(1 - *efficacy > 0)) return {};
    const double odds_ratio = 1 - *efficacy;
    const double p_1 = case_prevalence(odds_ratio, *p_2);
    std::vector<DerivedExtra> rows = {
        {"odds_ratio_implied",
         i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived.odds_ratio_implied",
                      "Odds ratio the efficacy implies (1 − VE)"),
         odds_ratio},
        {"p_cases_implied",
         i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived.p_cases_implied",
                      "Prevalence of vaccination among cases (p₁)"),
         p_1},
    };
    const auto cases = sizes.find("cases");
    const double k = values.num("controls_per_case").value_or(1);
    // An empty study, or one without controls, has no interval to show.
    if (cases == sizes.end() || !(cases->second > 0) || !(k > 0)) return rows;
    const double n_1 = cases->second;
    // The interval uses the fractional number, 252.5 for 101 cases at 2.5 each, so that its row
    // matches half_width at the same size.
    const double n_0 = k * n_1;
    // Alpha is read from the values here, with 0.05 when it is absent, because this method is not
    // given an analysis context.
    const Interval at = interval_at(values.num("alpha").value_or(0.05), n_1, n_0, p_1, *p_2);
    rows.push_back(
        {"interval_half_length_log",
         i18n::render(
             "kernel.proportions-vaccine-efficacy-case-control.derived.interval_half_length_log",
             "Half-length of the confidence interval for log(OR) at this size"),
         at.half_length});
    rows.push_back(
        {"efficacy_lower_limit",
         i18n::render(
             "kernel.proportions-vaccine-efficacy-case-control.derived.efficacy_lower_limit",
             "Lower confidence limit for the vaccine efficacy"),
         at.lower});
    rows.push_back(
        {"efficacy_upper_limit",
         i18n::render(
             "kernel.proportions-vaccine-efficacy-case-control.derived.efficacy_upper_limit",
             "Upper confidence limit for the vaccine efficacy"),
         at.upper});
    rows.push_back({"efficacy_interval_width_achieved",
                    i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived."
                                 "efficacy_interval_width_achieved",
                                 "Width of the confidence interval for the vaccine efficacy at "
                                 "this size"),
                    at.upper - at.lower});
    // The row is left out for a zero or negative efficacy, so readers of the table must look it up
    // by id and not by position.
    if (*efficacy > 0) {
        rows.push_back({"efficacy_relative_width_achieved",
                        i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived."
                                     "efficacy_relative_width_achieved",
                                     "Width as a fraction of the efficacy (RW) at this size"),
                        (at.upper - at.lower) / *efficacy});
    }
    // Only the head counts use whole controls: 252.5 is shown as 253, and the total for 101 cases
    // is 354.
    rows.push_back(
        {"controls",
         i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived.controls",
                      "Controls recruited"),
         arm_counts::whole_count(n_0)});
    rows.push_back(
        {"total_participants",
         i18n::render("kernel.proportions-vaccine-efficacy-case-control.derived.total_participants",
                      "Total participants"),
         n_1 + arm_counts::whole_count(n_0)});
    return rows;
}

std::vector<Reference> VaccineEfficacyCaseControl::references() const {
    return {
        {"pass209",
         "NCSS. PASS Sample Size Software, chapter 209: Confidence Intervals for Vaccine Efficacy "
         "using an Unmatched Case-Control Design. Kaysville, Utah: NCSS, LLC."},
        {"oneill1988",
         "O'Neill RT. On sample sizes to estimate the protective efficacy of a vaccine. "
         "Statistics in Medicine. 1988;7(12):1279-1288."},
        {"robins1986",
         "Robins J, Breslow N, Greenland S. Estimators of the Mantel-Haenszel variance consistent "
         "in both sparse data and large-strata limiting models. Biometrics. 1986;42(2):311-323."},
    };
}

}  // namespace sorvelt::proportions
