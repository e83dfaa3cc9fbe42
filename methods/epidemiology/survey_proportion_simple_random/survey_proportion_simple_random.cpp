/*
 * Sizes and describes a survey that estimates one proportion by its interval alone, with no test
 * behind it. half_width is the centre: it reads P, then the population and the sample, and hands
 * the unit variance P(1 − P) to the shared simple random sampling code. to_canonical and
 * from_canonical translate between a relative error and the half-width, and derived_extras reuses
 * the same half-width formula for the rows shown beside a finished size. Bad input is refused with
 * an error in half_width, but merely yields fewer rows or none in derived_extras.
 */
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

using simple_random::size_axis;

std::string population_refusal() {
    return i18n::render("kernel.survey-proportion-simple-random.refusal.population_size",
                        "a finite population holds at least two units; leave the field blank "
                        "for an infinite one");
}

std::string sample_refusal() {
    return i18n::render("kernel.survey-proportion-simple-random.refusal.sample_size",
                        "a sample holds at least one unit");
}

// Holds the functions rather than their texts, so a refusal is rendered when it is raised, in the
// language in force at that moment.
constexpr simple_random::Refusals refusals{population_refusal, sample_refusal};

// Adapts check_p to the form precision_to_canonical takes: a pass or an error, without the value.
std::expected<void, ComputeError> check_anticipated(double p) {
    if (auto checked = survey_proportion_simple_random::check_p(p); !checked)
        return std::unexpected(checked.error());
    return {};
}

}  // namespace

// Hands P back unchanged when it is usable. At 0 or 1 the variance P(1 − P) is 0, so an interval
// of zero width would come out at any sample size.
std::expected<double, ComputeError> survey_proportion_simple_random::check_p(double p) {
    // Written so that not-a-number is refused too.
    if (p > 0 && p < 1) return p;
    return std::unexpected(inputs::refused(
        "p_anticipated",
        i18n::render("kernel.survey-proportion-simple-random.refusal.p_anticipated",
                     "the anticipated proportion must lie strictly between 0 and 1")));
}

std::string_view SurveyProportionSimpleRandom::id() const {
    return "survey-proportion-simple-random";
}

MethodMeta SurveyProportionSimpleRandom::metadata() const {
    return MethodMeta{
        "survey-proportion-simple-random",
        "M11",
        "Survey: a proportion from a simple random sample",
        "Sizes a simple random sample drawn from a finite population — records, households, "
        "patients — to estimate a proportion such as a prevalence to within a stated margin of "
        "error or relative error, with the finite-population correction when the population's "
        "size is known.",
        {"prevalence survey", "estimate a prevalence", "finite population correction", "FPC",
         "simple random sampling", "margin of error", "Levy and Lemeshow", "survey sample size"},
        {"survey", "epidemiology", "precision", "binary"},
        Maturity::validated,
    };
}

std::span<const std::string_view> SurveyProportionSimpleRandom::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view SurveyProportionSimpleRandom::effect_param() const {
    return "p_anticipated";
}

// Ignores its context, so the refusal is the same however incomplete the inputs are.
std::expected<double, ComputeError> SurveyProportionSimpleRandom::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(),
        i18n::render("kernel.survey-proportion-simple-random.refusal.power.what", "a proportion")));
}

std::optional<SizeNote> SurveyProportionSimpleRandom::size_limit(const PowerContext& ctx,
                                                                 std::string_view axis) const {
    return survey::population_limit(ctx.nums, axis);
}

std::vector<Warning> SurveyProportionSimpleRandom::warnings(const PowerContext& ctx) const {
    return survey::approach_warnings(ctx);
}

std::expected<double, ComputeError> SurveyProportionSimpleRandom::half_width(
    const PowerContext& ctx) const {
    // P comes before the population and the size, so when several inputs are wrong the refusal
    // names P. The tests pin this order.
    const auto p = inputs::required(ctx.nums, "p_anticipated");
    if (!p) return std::unexpected(p.error());
    // Checked here as well as in to_canonical, since a half-width entered directly needs no
    // conversion and P would otherwise reach the formula unchecked.
    if (auto checked = survey_proportion_simple_random::check_p(*p); !checked)
        return std::unexpected(checked.error());
    // Refuses a bad population before a missing or bad size, using the two texts above for the
    // limits of each.
    const auto sample = simple_random::read_sample(ctx, refusals);
    if (!sample) return std::unexpected(sample.error());
    // For P 0.2, n 341, N 3000 and alpha 0.05 the result is about 0.03998 under "n_minus_one" and
    // 0.03997 under "n". The fallback convention matches the schema's default.
    return simple_random::half_width(*p * (1 - *p), *sample,
                                     ctx.choice("finite_population_correction", "n_minus_one"),
                                     ctx.analysis.alpha);
}

// Multiplies the relative error by P: 0.1 at P 0.5 becomes a half-width of 0.05. A missing
// relative error gives a success holding an empty optional, while a P outside the open interval is
// an error.
std::expected<std::optional<double>, ComputeError> SurveyProportionSimpleRandom::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_to_canonical(group, variant, values, "p_anticipated",
                                          check_anticipated);
}

// Divides the half-width by P: 0.05 at P 0.5 becomes a relative error of 0.1. Without P there is
// no divisor and the result is empty; a P above 1 is not refused here.
std::optional<std::vector<IdValue>> SurveyProportionSimpleRandom::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_from_canonical(group, variant, values, "p_anticipated");
}

std::vector<DerivedExtra> SurveyProportionSimpleRandom::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const std::optional<double> p = values.num("p_anticipated");
    const auto n = sizes.find(size_axis);
    // There is no error to return from here, so unusable input gives no rows. The comparison is
    // negated as a whole so that not-a-number is caught too.
    if (!p || n == sizes.end() || !(*p > 0 && *p < 1)) return {};
    // A blank population comes back as infinite, not as an empty optional, so the relative error
    // row is still produced for it.
    const std::optional<double> population = simple_random::population_of(values.nums);
    if (!population) return {};
    const double z = survey::z_of(values);
    const double m = arm_counts::whole_count(n->second);
    const double pq = *p * (1 - *p);
    std::vector<DerivedExtra> rows;
    // Beyond N the half-width is undefined, so 3001 units from 3000 lose this row but keep the
    // rows below.
    if (survey::within_population(size_axis, m, *population)) {
        // The values may carry no alpha; 0.05 then stands in.
        const double alpha = values.num("alpha").value_or(0.05);
        const auto d = simple_random::half_width(
            pq, {*population, m}, values.choice("finite_population_correction", "n_minus_one"),
            alpha);
        // A failed half-width drops this row alone. With P 0.2, m 341, N 3000 and convention "n"
        // the row is 0.03997 / 0.2, about 0.1999.
        if (d) {
            rows.push_back(
                {"relative_error_at_size",
                 i18n::render(
                     "kernel.survey-proportion-simple-random.derived.relative_error_at_size",
                     "Relative error at this size (half-width ÷ P)"),
                 *d / *p});
        }
    }
    // Both rows below compare with a finite N. For an infinite one the fraction would be 0 and the
    // size carries no correction to remove.
    if (std::isfinite(*population)) {
        rows.push_back(
            {"sampling_fraction",
             i18n::render("kernel.survey-proportion-simple-random.derived.sampling_fraction",
                          "Sampling fraction (n / N)"),
             m / *population});
        // The target must be positive because its square is the divisor. At P 0.2, d 0.04 and 95%
        // the row is 3.8415 · 0.16 / 0.0016, about 384.15, left unrounded.
        if (const auto d = values.num("half_width_target"); d && *d > 0) {
            rows.push_back(
                {"infinite_population_size",
                 i18n::render(
                     "kernel.survey-proportion-simple-random.derived.infinite_population_size",
                     "Size without the finite-population correction (z²P(1 − P)/d²)"),
                 z * z * pq / (*d * *d)});
        }
    }
    return rows;
}

std::vector<Reference> SurveyProportionSimpleRandom::references() const {
    return {
        {"levy2008",
         "Levy PS, Lemeshow S. Sampling of Populations: Methods and Applications. 4th ed. "
         "Hoboken: Wiley; 2008. §3.7 and Box 3.5."},
        {"pass116",
         "NCSS, LLC. PASS 2026 Documentation, chapter 116: Confidence Intervals for One "
         "Proportion from a Finite Population. Kaysville, Utah; 2026."},
        {"machin2009",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Size Tables for Clinical Studies. 3rd ed. "
         "Chichester: Wiley-Blackwell; 2009."},
    };
}

}  // namespace sorvelt::epidemiology
