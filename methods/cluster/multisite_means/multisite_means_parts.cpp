// What the two multisite methods share: the readers of the sizes and of the
// variance of the treatment effect across sites, the power ceiling along
// the participants per site, the axes, the targets and the total's clause.

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::cluster::multisite_means {

// Checked inputs are turned into one power or one ceiling here, and the pieces a design's schema
// and sentence need are assembled. Readers return the first refusal as an error, so later
// arithmetic can rely on at least two sites, at least two participants per site and a variance of
// zero or more. per_site_ceiling works out the limiting standard error and hands it to power_at,
// so the ceiling follows the same choice of test as any power computed through that function.
// Nothing here keeps state between calls.
std::expected<Sizes, ComputeError> read_sizes(const PowerContext& ctx) {
    const auto sites = inputs::required(ctx.sizes, sites_axis_id);
    if (!sites) return std::unexpected(sites.error());
    const auto per_site = inputs::required(ctx.sizes, per_site_axis_id);
    if (!per_site) return std::unexpected(per_site.error());
    // Written so that a value that is not a number is refused too.
    if (!(*sites >= 2)) {
        return std::unexpected(inputs::refused(
            sites_axis_id, i18n::render("methods.cluster.multisite.refusal.sites",
                                        "a multisite trial needs at least two sites")));
    }
    // The per-site count covers both arms, so 2 is one participant in each, while 1.5 would leave
    // 0.75 per arm and is refused.
    if (!(*per_site >= 2)) {
        return std::unexpected(inputs::refused(
            per_site_axis_id,
            i18n::render("methods.cluster.multisite.refusal.participants_per_site",
                         "each site must randomise at least one participant to each arm")));
    }
    return Sizes{*sites, *per_site};
}

std::expected<double, ComputeError> read_heterogeneity(const PowerContext& ctx) {
    const auto variance = inputs::required(ctx.nums, "treatment_by_site_variance");
    if (!variance) return std::unexpected(variance.error());
    // Zero passes, meaning the effect is the same at every site; −0.01 and a value that is not a
    // number are both refused.
    if (!(*variance >= 0)) {
        return std::unexpected(inputs::refused(
            "treatment_by_site_variance",
            i18n::render("methods.cluster.multisite.refusal.treatment_by_site_variance",
                         "a variance cannot be negative")));
    }
    return *variance;
}

double power_at(bool t_analysis, bool one_sided, const Analysis& frame, double effect, double se,
                std::optional<double> df) {
    // An absent df takes the normal branch even when t_analysis is set, so a caller that wants the
    // t must supply it.
    if (!t_analysis || !df) {
        // The standard error does not depend on the effect, so the function ignores its argument
        // and returns the same se that is passed separately.
        return z_approx::two_se_frame_power([se](double) { return se; }, one_sided, frame, effect,
                                            se, 0.0);
    }
    // A one-sided equality test takes the size of the effect, so −0.3 and 0.3 have the same power.
    // With effect 0.3, se 0.2041 and 5 degrees of freedom the noncentrality is 1.47, set against
    // the critical value 2.015 at α 0.05.
    if (frame.frame.kind == FrameKind::equality && one_sided) {
        return 1 -
               dist::nct_cdf(dist::t_upper_quantile(frame.alpha, *df), *df, std::fabs(effect) / se);
    }
    // Two-sided equality and the margin frames end here. one_sided is not passed on, so the
    // sidedness cannot change a margin test.
    return engine::t_frame_power(frame, effect, se, *df);
}

std::optional<SizeNote> per_site_ceiling(bool t_analysis, bool one_sided, const Analysis& frame,
                                         double effect, double variance, double sites,
                                         std::optional<double> df, double factor) {
    // Without variance between sites the standard error shrinks to zero as participants are added,
    // so there is no limit to report, and the division by se in power_at would have a zero
    // divisor.
    if (!(variance > 0)) return std::nullopt;
    // The participants per site drop out of the limit. With factor 1, variance 0.1 and 10 sites,
    // se is √0.01 = 0.1.
    const double se = factor * std::sqrt(variance / sites);
    std::string message = i18n::render(
        "methods.cluster.multisite.ceiling.participants_per_site",
        "at {sites} site{sites||s} the participants per site can grow without bound and the "
        "variation of "
        "the treatment effect across sites (variance {variance}) remains, so the average "
        "effect's variance cannot fall below σ²_τ/J; add sites",
        {{"sites", i18n::Arg::num(sites)}, {"variance", i18n::Arg::num(variance)}});
    return SizeNote{std::move(message), power_at(t_analysis, one_sided, frame, effect, se, df)};
}

std::vector<SizeAxis> axes() {
    // A multisite trial: two sites at least.
    SizeAxis sites = SizeAxis::participants(sites_axis_id, "Sites (J)").at_least(2);
    // Dropout removes participants and not whole sites, so only the other axis is inflated.
    sites.attrition_applies = false;
    SizeAxis per_site =
        SizeAxis::participants(per_site_axis_id, "Participants per site, both arms (n)");
    per_site.whole = false;
    per_site.default_value = 20;
    return {std::move(sites), std::move(per_site)};
}

std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "No source on disk sizes a confidence interval for the average effect of a multisite "
         "trial, so it is not offered rather than offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false,
         "The outcome is measured at a fixed follow-up, so calendar time does not enter the "
         "power function."},
    };
}

// The clause needs the reported total; recruited figures alone produce no text.
std::string recruited_clause(const DesignSize& size, const Reported& reported) {
    const auto total = reported.display("participants_total");
    if (!total) return {};
    const std::int64_t sites = size.analysed(sites_axis_id).value_or(0);
    std::optional<std::pair<std::int64_t, std::int64_t>> recruited;
    // The recruited total multiplies the per-site count by the analysed sites, since sites are not
    // inflated: 23 per site at 15 sites gives 345. Without a recruited count the clause has the
    // analysed total alone.
    if (const auto r = size.recruited(per_site_axis_id)) recruited.emplace(*r, *r * sites);
    return sentence::note(*total, recruited, sentence::Per::site);
}

}  // namespace sorvelt::cluster::multisite_means
