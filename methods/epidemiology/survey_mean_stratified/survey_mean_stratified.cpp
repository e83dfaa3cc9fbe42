/*
 * Builds a stratified design from two per-stratum lists, populations and standard deviations, and
 * reads the confidence interval's half-width at a given total from it. The class holds no fields,
 * so each call rebuilds the design from its inputs: half_width and warnings through
 * stratified_design, derived_extras directly through design_of. Entered precision passes through
 * to_canonical, which turns a relative error and an anticipated mean into the half-width target
 * that half_width is solved against. Once a total is found, derived_extras splits it into one row
 * per stratum. Limits, search mode, warnings and conversions are delegated to the shared survey
 * helpers, with this method supplying its own ids and mean check.
 */
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"

#include <cmath>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

// Handed to survey::precision_to_canonical as the test on the anticipated mean. Asking for mean >
// 0, and refusing otherwise, also catches not-a-number, for which the comparison is false. A mean
// of 0 would turn a 20% error into a half-width of 0, which describes no usable target.
std::expected<void, ComputeError> check_mean(double mean) {
    if (mean > 0) return {};
    return std::unexpected(inputs::refused(
        "mean_anticipated",
        i18n::render("kernel.survey-mean-stratified.refusal.mean_anticipated",
                     "a relative error is a fraction of the mean, which must be positive")));
}

}  // namespace

// The one place where the entered lists become a design, shared by the solver path and the
// per-stratum rows so that both work from the same strata, z and allocation. Refusals come back as
// errors naming the input at fault, and the first one found ends the work.
std::expected<survey::StratifiedDesign, ComputeError> survey_mean_stratified::design_of(
    std::span<const double> populations, std::span<const double> sds, std::string_view convention,
    double alpha, std::string_view allocation) {
    std::vector<double> variances;
    variances.reserve(sds.size());
    // This loop runs before strata_of, so a bad standard deviation is reported ahead of a bad
    // population or lists of unequal length. The tests pin that order.
    for (const double sd : sds) {
        // Written so that not-a-number is refused too.
        if (!(sd > 0) || !std::isfinite(sd)) {
            return std::unexpected(inputs::refused(
                "stratum_sd", i18n::render("kernel.survey-mean-stratified.refusal.stratum_sd",
                                           "every stratum's standard deviation must be positive")));
        }
        // Strata are built from variances, so the entered 15 goes in as 225. Pushing in list order
        // keeps each variance at the index of its own population.
        variances.push_back(sd * sd);
    }
    auto strata = survey::strata_of(populations, variances, convention);
    if (!strata) return std::unexpected(strata.error());
    // The allocation is copied into an owned string because the parameter is only a view, whose
    // text need not outlive the call. Halving alpha gives the two-sided quantile: 0.05 leaves
    // 0.025 in the upper tail, so z is about 1.96.
    return survey::StratifiedDesign{std::move(*strata), std::string(allocation),
                                    dist::norm_upper_quantile(alpha / 2)};
}

// Missing lists are reported one at a time, populations first. The fallbacks "n" and
// "proportional" apply when a choice was not entered, and derived_extras must use the same two, or
// its rows would describe another design than the one solved.
std::expected<survey::StratifiedDesign, ComputeError> SurveyMeanStratified::stratified_design(
    const PowerContext& ctx) {
    const auto populations = ctx.vector("stratum_population");
    if (!populations) return std::unexpected(populations.error());
    const auto sds = ctx.vector("stratum_sd");
    if (!sds) return std::unexpected(sds.error());
    return survey_mean_stratified::design_of(
        *populations, *sds, ctx.choice("finite_population_correction", "n"), ctx.analysis.alpha,
        ctx.choice("allocation", "proportional"));
}

std::string_view SurveyMeanStratified::id() const {
    return "survey-mean-stratified";
}

MethodMeta SurveyMeanStratified::metadata() const {
    return MethodMeta{
        "survey-mean-stratified",
        "M11",
        "Survey: a mean or total from a stratified sample",
        "Sizes a stratified random sample to estimate an overall mean — or a total — to within a "
        "stated margin of error or relative error, and shares the total between the strata "
        "proportionally, optimally (Neyman) or equally.",
        {"stratified survey mean", "stratified sampling", "Neyman allocation", "optimal allocation",
         "proportional allocation", "Levy and Lemeshow"},
        {"survey", "epidemiology", "precision", "continuous", "stratified"},
        Maturity::validated,
    };
}

// Dropout is admitted because a survey inflates its total for nonresponse; the sentence then
// quotes the units to approach.
std::span<const std::string_view> SurveyMeanStratified::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The mode depends on the allocation: "equal" gives an exhaustive search over totals, while an
// empty set of choices gives a continuous one.
SizeSearch SurveyMeanStratified::size_search(const IdMap<std::string>& choices) const {
    return survey::stratified_size_search(choices);
}

std::string_view SurveyMeanStratified::effect_param() const {
    return "half_width_target";
}

// The context is left unnamed because the refusal does not depend on the inputs. The id and the
// phrase "a mean" are fitted into the shared message for interval-only methods.
std::expected<double, ComputeError> SurveyMeanStratified::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(), i18n::render("kernel.survey-mean-stratified.refusal.power.what", "a mean")));
}

std::optional<SizeNote> SurveyMeanStratified::size_limit(const PowerContext& ctx,
                                                         std::string_view axis) const {
    return survey::stratified_size_limit(ctx, axis);
}

// The design is passed on with its error, if any, instead of being unwrapped here, so this method
// has no failure path of its own.
std::vector<Warning> SurveyMeanStratified::warnings(const PowerContext& ctx) const {
    return survey::stratified_warnings(stratified_design(ctx), ctx);
}

// The design is checked before the total, so a run lacking both a list and "sample_size" reports
// the list. The total need not be split into whole units first: it is handed to the design as a
// double under the axis name.
std::expected<double, ComputeError> SurveyMeanStratified::half_width(
    const PowerContext& ctx) const {
    const auto d = stratified_design(ctx);
    if (!d) return std::unexpected(d.error());
    const auto n = inputs::required(ctx.sizes, "sample_size");
    if (!n) return std::unexpected(n.error());
    return d->half_width("sample_size", *n);
}

std::expected<std::optional<double>, ComputeError> SurveyMeanStratified::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // A missing mean is not an error: the result is then an empty optional, whereas a mean of 0 is
    // refused through check_mean.
    return survey::precision_to_canonical(group, variant, values, "mean_anticipated", check_mean);
}

std::optional<std::vector<IdValue>> SurveyMeanStratified::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return survey::precision_from_canonical(group, variant, values, "mean_anticipated");
}

// The return type carries no error, so a missing total, a missing list or a refused design yields
// an empty list. The refusal itself reaches the user through half_width.
std::vector<DerivedExtra> SurveyMeanStratified::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto n = sizes.find("sample_size");
    const auto populations = values.vector("stratum_population");
    const auto sds = values.vector("stratum_sd");
    if (n == sizes.end() || !populations || !sds) return {};
    // Alpha enters design_of only through z, and 0.05 stands in when it was not entered.
    const auto d = survey_mean_stratified::design_of(
        *populations, *sds, values.choice("finite_population_correction", "n"),
        values.num("alpha").value_or(0.05), values.choice("allocation", "proportional"));
    if (!d) return {};
    return d->allocation_rows(n->second);
}

std::vector<Reference> SurveyMeanStratified::references() const {
    return {
        {"levy2008",
         "Levy PS, Lemeshow S. Sampling of Populations: Methods and Applications. 4th ed. "
         "Hoboken: Wiley; 2008. §6.5 and §6.7."},
        {"pass118",
         "NCSS, LLC. PASS 2026 Documentation, chapter 118: Confidence Intervals for One Mean in a "
         "Stratified Design. Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::epidemiology
