/*
 * Turns stratum populations and anticipated proportions into a stratified design, reads its
 * half-width at a given total, and converts a relative error to a half-width and back.
 * stratified_design takes the lists and choices from the context and hands them to design_of,
 * which checks the proportions, forms the variances and leaves the strata to survey::strata_of.
 * half_width and warnings rebuild that design on every call, so no result is kept between them.
 * The conversions go through overall instead, which needs neither alpha nor an allocation.
 * Failures travel as std::expected values, and the first one met is the one returned.
 */
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"

#include <algorithm>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::epidemiology {
namespace {

// Stops at the first proportion outside the open interval and does not say which stratum it was.
// An empty list passes. At 0 or 1 the variance p(1 − p) would be 0, and an overall proportion of 0
// could not serve as the divisor in from_canonical.
std::expected<void, ComputeError> check_proportions(std::span<const double> proportions) {
    for (const double p : proportions) {
        // Written so that not-a-number is refused too.
        if (!(p > 0 && p < 1)) {
            return std::unexpected(inputs::refused(
                "stratum_proportion",
                i18n::render("kernel.survey-proportion-stratified.refusal.stratum_proportion",
                             "every stratum's anticipated proportion must lie strictly between "
                             "0 and 1")));
        }
    }
    return {};
}

// ΣN_h·P_h over the pairs both lists hold, over ΣN_h.
double weighted(std::span<const double> populations, std::span<const double> proportions) {
    // The divisor takes in every population, even one without a proportion. For
    // 14000/18000/6000/10000 with 0.25/0.20/0.15/0.10 this gives 9000/48000 = 0.1875; with the
    // last proportion left out it gives 8000/48000, not 8000/38000.
    double total = 0.0;
    for (const double n : populations)
        total += n;
    double numerator = 0.0;
    for (std::size_t h = 0; h < std::min(populations.size(), proportions.size()); ++h)
        numerator += populations[h] * proportions[h];
    return numerator / total;
}

}  // namespace

std::expected<survey::StratifiedDesign, ComputeError> survey_proportion_stratified::design_of(
    std::span<const double> populations, std::span<const double> proportions,
    std::string_view convention, double alpha, std::string_view allocation) {
    // Comes before strata_of looks at the populations, so when both lists are bad the refusal
    // names stratum_proportion.
    if (auto checked = check_proportions(proportions); !checked)
        return std::unexpected(checked.error());
    std::vector<double> variances;
    variances.reserve(proportions.size());
    // Keeps one variance per proportion in the same order, because strata are matched by position:
    // 0.25 gives 0.1875 and 0.10 gives 0.09.
    for (const double p : proportions)
        variances.push_back((1 - p) * p);
    auto strata = survey::strata_of(populations, variances, convention);
    if (!strata) return std::unexpected(strata.error());
    // alpha is split over the two tails: 0.05 asks for the upper 0.025 point, about 1.96.
    return survey::StratifiedDesign{std::move(*strata), std::string(allocation),
                                    dist::norm_upper_quantile(alpha / 2)};
}

std::expected<double, ComputeError> survey_proportion_stratified::overall(
    std::span<const double> populations, std::span<const double> proportions) {
    if (auto checked = check_proportions(proportions); !checked)
        return std::unexpected(checked.error());
    return weighted(populations, proportions);
}

std::expected<survey::StratifiedDesign, ComputeError> SurveyProportionStratified::stratified_design(
    const PowerContext& ctx) {
    // Each list must be present before design_of can judge its values. With both absent the error
    // concerns the populations, whereas with both present and invalid it concerns the proportions.
    const auto populations = ctx.vector("stratum_population");
    if (!populations) return std::unexpected(populations.error());
    const auto proportions = ctx.vector("stratum_proportion");
    if (!proportions) return std::unexpected(proportions.error());
    // The fallback "n_minus_one" has to agree with the schema's default and with the fallbacks in
    // derived_extras and cite_clause, or the number and the sentence would follow different
    // conventions.
    return survey_proportion_stratified::design_of(
        *populations, *proportions, ctx.choice("finite_population_correction", "n_minus_one"),
        ctx.analysis.alpha, ctx.choice("allocation", "proportional"));
}

// The same text stands in metadata and inside the render keys, so a change here has to be carried
// to both.
std::string_view SurveyProportionStratified::id() const {
    return "survey-proportion-stratified";
}

MethodMeta SurveyProportionStratified::metadata() const {
    return MethodMeta{
        "survey-proportion-stratified",
        "M11",
        "Survey: a proportion from a stratified sample",
        "Sizes a stratified random sample — the population divided into age groups, districts or "
        "facility types, each sampled separately — to estimate an overall proportion such as a "
        "prevalence to within a stated margin of error or relative error, and shares the total "
        "between the strata proportionally, optimally (Neyman) or equally.",
        {"stratified prevalence survey", "stratified sampling", "Neyman allocation",
         "optimal allocation", "proportional allocation", "Yamane", "Levy and Lemeshow"},
        {"survey", "epidemiology", "precision", "binary", "stratified"},
        Maturity::beta,
    };
}

std::span<const std::string_view> SurveyProportionStratified::admitted_modifiers() const {
    return admitted::dropout_only;
}

SizeSearch SurveyProportionStratified::size_search(const IdMap<std::string>& choices) const {
    return survey::stratified_size_search(choices);
}

// This name is also the key that the schema declares and that both conversions read or write.
std::string_view SurveyProportionStratified::effect_param() const {
    return "half_width_target";
}

std::expected<double, ComputeError> SurveyProportionStratified::power(const PowerContext&) const {
    return std::unexpected(interval_only::no_test(
        id(),
        i18n::render("kernel.survey-proportion-stratified.refusal.power.what", "a proportion")));
}

std::optional<SizeNote> SurveyProportionStratified::size_limit(const PowerContext& ctx,
                                                               std::string_view axis) const {
    return survey::stratified_size_limit(ctx, axis);
}

std::vector<Warning> SurveyProportionStratified::warnings(const PowerContext& ctx) const {
    return survey::stratified_warnings(stratified_design(ctx), ctx);
}

std::expected<double, ComputeError> SurveyProportionStratified::half_width(
    const PowerContext& ctx) const {
    // The design is built before the size is read, so a bad list is reported ahead of an absent
    // sample_size.
    const auto d = stratified_design(ctx);
    if (!d) return std::unexpected(d.error());
    const auto n = inputs::required(ctx.sizes, "sample_size");
    if (!n) return std::unexpected(n.error());
    return d->half_width("sample_size", *n);
}

std::expected<std::optional<double>, ComputeError> SurveyProportionStratified::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // An unknown group or variant is an error, while inputs that are absent give an empty optional
    // further down. Callers can thus tell a wrong request from one that cannot be computed yet.
    if (group != "precision")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "half_width") return values.num("half_width_target");
    if (variant != "relative_error")
        return std::unexpected(ComputeError::unknown_variant("precision", std::string(variant)));
    const auto error = values.num("relative_error");
    const auto populations = values.vector("stratum_population");
    const auto proportions = values.vector("stratum_proportion");
    // Lists of unequal length count as incomplete input and give no value. Without this test
    // overall would pair what it could and return a proportion that is too small.
    if (!error || !populations || !proportions || populations->size() != proportions->size())
        return std::optional<double>{};
    const auto p = survey_proportion_stratified::overall(*populations, *proportions);
    if (!p) return std::unexpected(p.error());
    // With a relative error of 0.1 and an overall proportion of 0.1875 the half-width is 0.01875.
    return std::optional(*error * *p);
}

std::optional<std::vector<IdValue>> SurveyProportionStratified::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The way back has no error channel, so an unknown name, an absent input and a refused
    // proportion all end in nullopt. List lengths are not compared here, unlike in to_canonical.
    const auto d = values.num("half_width_target");
    if (group != "precision" || !d) return std::nullopt;
    if (variant == "half_width") return std::vector<IdValue>{{"half_width_target", *d}};
    const auto populations = values.vector("stratum_population");
    const auto proportions = values.vector("stratum_proportion");
    if (variant != "relative_error" || !populations || !proportions) return std::nullopt;
    const auto p = survey_proportion_stratified::overall(*populations, *proportions);
    if (!p) return std::nullopt;
    // Inverse of the product in to_canonical: 0.03 / 0.1875 = 0.16. The divisor is above 0 when
    // each population is positive, since refused proportions have already returned.
    return std::vector<IdValue>{{"relative_error", *d / *p}};
}

std::vector<DerivedExtra> SurveyProportionStratified::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto populations = values.vector("stratum_population");
    const auto proportions = values.vector("stratum_proportion");
    // weighted does no checking of its own, so the proportions are tested here. A refusal gives no
    // rows, as this method cannot return an error.
    if (!populations || !proportions || !check_proportions(*proportions)) return {};
    std::vector<DerivedExtra> rows{
        {"overall_proportion",
         i18n::render("kernel.survey-proportion-stratified.derived.overall_proportion",
                      "Overall proportion (P = Σ W_h P_h)"),
         weighted(*populations, *proportions)}};
    const auto d = survey_proportion_stratified::design_of(
        *populations, *proportions, values.choice("finite_population_correction", "n_minus_one"),
        values.num("alpha").value_or(0.05), values.choice("allocation", "proportional"));
    const auto n = sizes.find("sample_size");
    // The overall proportion needs no sample size, so its row is returned even when the design is
    // refused or no total is known yet.
    if (!d || n == sizes.end()) return rows;
    for (DerivedExtra& row : d->allocation_rows(n->second))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<Reference> SurveyProportionStratified::references() const {
    return {
        {"pass117",
         "NCSS, LLC. PASS 2026 Documentation, chapter 117: Confidence Intervals for One "
         "Proportion in a Stratified Design. Kaysville, Utah; 2026."},
        {"levy2008",
         "Levy PS, Lemeshow S. Sampling of Populations: Methods and Applications. 4th ed. "
         "Hoboken: Wiley; 2008. §6.5 and §6.7."},
        {"yamane1967",
         "Yamane T. Elementary Sampling Theory. Englewood Cliffs: Prentice-Hall; 1967."},
    };
}

}  // namespace sorvelt::epidemiology
