/*
 * Computes the half-width of a confidence interval for a mean from a simple random sample, with a
 * finite population taken into account where one is given. half_width checks the standard
 * deviation, has the shared code read the sample and the population, and passes the variance on to
 * the shared formula. The conversions translate between a relative error and a half-width through
 * the anticipated mean. derived_extras reads similar inputs for display but answers unusable ones
 * with fewer rows or none, where half_width refuses.
 */
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"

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

// A function rather than a constant, so that the text is rendered at the time of the call, in the
// language then in force.
std::string population_refusal() {
    return i18n::render("kernel.survey-mean-simple-random.refusal.population_size",
                        "a finite population holds at least two units; leave the field blank "
                        "for an infinite one");
}

std::string sample_refusal() {
    return i18n::render("kernel.survey-mean-simple-random.refusal.sample_size",
                        "a sample holds at least one unit");
}

// The order matters: both entries have the same signature, so swapping them would still compile
// but attach the wrong message to each fault.
constexpr simple_random::Refusals refusals{population_refusal, sample_refusal};

// Finite and above 0; not-a-number fails.
bool valid_sd(double sd) {
    // Shared by half_width, which turns a false into a refusal, and derived_extras, which turns it
    // into an empty list.
    return sd > 0 && std::isfinite(sd);
}

// Written as a positive test so that not-a-number falls through to the refusal with zero and
// negative means. The shared conversion to a half-width receives it as its check.
std::expected<void, ComputeError> check_mean(double mean) {
    if (mean > 0) return {};
    return std::unexpected(inputs::refused(
        "mean_anticipated",
        i18n::render("kernel.survey-mean-simple-random.refusal.mean_anticipated",
                     "a relative error is a fraction of the mean, which must be positive")));
}

}  // namespace

std::string_view SurveyMeanSimpleRandom::id() const {
    return "survey-mean-simple-random";
}

MethodMeta SurveyMeanSimpleRandom::metadata() const {
    return MethodMeta{
        "survey-mean-simple-random",
        "M11",
        "Survey: a mean or total from a simple random sample",
        "Sizes a simple random sample drawn from a finite population to estimate a mean — or a "
        "total, whose relative error is the mean's — to within a stated margin of error or "
        "relative error, with the finite-population correction when the population's size is "
        "known.",
        {"survey mean", "estimate a mean", "estimate a total", "finite population correction",
         "simple random sampling", "margin of error", "Levy and Lemeshow"},
        {"survey", "epidemiology", "precision", "continuous"},
        Maturity::validated,
    };
}

// Dropout is admitted here, so the size may be subject to an allowance for lost units.
std::span<const std::string_view> SurveyMeanSimpleRandom::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view SurveyMeanSimpleRandom::effect_param() const {
    return "sd";
}

// An interval has no hypothesis to reject, so this returns an error whatever the context holds.
std::expected<double, ComputeError> SurveyMeanSimpleRandom::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.survey-mean-simple-random.refusal.power.what", "a mean")));
}

std::optional<SizeNote> SurveyMeanSimpleRandom::size_limit(const PowerContext& ctx,
                                                           std::string_view axis) const {
    return survey::population_limit(ctx.nums, axis);
}

std::vector<Warning> SurveyMeanSimpleRandom::warnings(const PowerContext& ctx) const {
    return survey::approach_warnings(ctx);
}

// The standard deviation is settled before the sample is read, so its refusal comes first when
// both are wrong. The two steps after it can rely on a finite, positive value.
std::expected<double, ComputeError> SurveyMeanSimpleRandom::half_width(
    const PowerContext& ctx) const {
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    if (!valid_sd(*sd)) {
        return std::unexpected(
            inputs::refused("sd", i18n::render("kernel.survey-mean-simple-random.refusal.sd",
                                               "the standard deviation must be positive")));
    }
    const auto sample = simple_random::read_sample(ctx, refusals);
    if (!sample) return std::unexpected(sample.error());
    // The shared formula takes a variance, hence the square: a standard deviation of 35 goes in as
    // 1225. Passing the deviation itself would compile and give a wrong width.
    return simple_random::half_width(
        *sd * *sd, *sample, ctx.choice("finite_population_correction", "n"), ctx.analysis.alpha);
}

// The string "mean_anticipated" must be the same here, in from_canonical and in check_mean, so
// that both directions use one parameter and a refusal points at it.
std::expected<std::optional<double>, ComputeError> SurveyMeanSimpleRandom::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_to_canonical(group, variant, values, "mean_anticipated", check_mean);
}

std::optional<std::vector<IdValue>> SurveyMeanSimpleRandom::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_from_canonical(group, variant, values, "mean_anticipated");
}

// Rows are added as their inputs allow. Without a usable standard deviation, a sample size or a
// readable population there are none at all, even for the relative variance, which uses neither
// the size nor the population.
std::vector<DerivedExtra> SurveyMeanSimpleRandom::derived_extras(const Values& values,
                                                                 const IdMap<double>& sizes) const {
    const std::optional<double> sd = values.num("sd");
    const auto n = sizes.find(size_axis);
    if (!sd || n == sizes.end() || !valid_sd(*sd)) return {};
    const std::optional<double> population = simple_random::population_of(values.nums);
    if (!population) return {};
    const double z = survey::z_of(values);
    std::vector<DerivedExtra> rows;
    // The test for a positive mean also guards the division. With σ = 35 and a mean of 40 the row
    // shows 1225 / 1600 ≈ 0.766.
    if (const auto mean = values.num("mean_anticipated"); mean && *mean > 0) {
        rows.push_back({"relative_variance",
                        i18n::render("kernel.survey-mean-simple-random.derived.relative_variance",
                                     "Relative variance of the variable (V² = σ² / X̄²)"),
                        *sd * *sd / (*mean * *mean)});
    }
    // An infinite population has no sampling fraction and nothing to correct for, so both rows
    // below are left out. For a finite one, 400 units out of 2000 give a fraction of 0.2.
    if (std::isfinite(*population)) {
        rows.push_back({"sampling_fraction",
                        i18n::render("kernel.survey-mean-simple-random.derived.sampling_fraction",
                                     "Sampling fraction (n / N)"),
                        arm_counts::whole_count(n->second) / *population});
        // Shows what the size would be without the correction, for comparison. At 95%, σ = 35 and
        // d = 2 give 3.8415 × 1225 / 4 ≈ 1176.4; the value is not rounded up here. A missing or
        // zero half-width drops this row and leaves the fraction in place.
        if (const auto d = values.num("half_width_target"); d && *d > 0) {
            rows.push_back(
                {"infinite_population_size",
                 i18n::render("kernel.survey-mean-simple-random.derived.infinite_population_size",
                              "Size without the finite-population correction (z²σ²/d²)"),
                 z * z * *sd * *sd / (*d * *d)});
        }
    }
    return rows;
}

std::vector<Reference> SurveyMeanSimpleRandom::references() const {
    return {
        {"levy2008",
         "Levy PS, Lemeshow S. Sampling of Populations: Methods and Applications. 4th ed. "
         "Hoboken: Wiley; 2008. §3.7 and Box 3.5."},
        {"pass420",
         "NCSS, LLC. PASS 2026 Documentation, chapter 420: Confidence Intervals for One Mean. "
         "Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::epidemiology
