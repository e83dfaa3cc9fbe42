/*
 * Turns a power request into a checked review and computes the power of its pooled normal test.
 * review reads K, τ² and the sidedness, and synthesis_power combines them with the θ and v that a
 * method supplies. per_study_ceiling calls the same power function with v = 0, so the limit and
 * the ordinary power cannot drift apart.
 */
#include "methods/meta/synthesis.hpp"

#include <cmath>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::meta {

using i18n::Arg;

IdMap<double> with_sizes(const IdMap<double>& nums, const IdMap<double>& sizes) {
    IdMap<double> merged = nums;
    // A size replaces a canonical value with the same id, and the caller's maps stay as they were.
    for (const auto& [id, x] : sizes)
        merged.insert_or_assign(id, x);
    return merged;
}

std::expected<Review, ComputeError> review(const PowerContext& ctx) {
    const auto k = inputs::required(ctx.sizes, studies_axis_id);
    if (!k) return std::unexpected(k.error());
    if (*k < 2) {
        return std::unexpected(inputs::refused(
            studies_axis_id,
            i18n::render("methods.meta.review.refusal.studies",
                         "a meta-analysis combines at least two studies; with one there is "
                         "nothing to pool, and the single-study methods size that trial")));
    }
    const auto tau2 = inputs::required(ctx.nums, "tau_squared");
    if (!tau2) return std::unexpected(tau2.error());
    if (*tau2 < 0) {
        return std::unexpected(
            inputs::refused("tau_squared", i18n::render("methods.meta.review.refusal.tau_squared",
                                                        "a variance cannot be negative")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Review{*k, *tau2, *one_sided};
}

double synthesis_power(const Review& review, const Analysis& analysis, double theta, double v) {
    using dist::norm_cdf;
    // With v = 0.25, τ² = 0.15 and K = 40 this is √(0.4/40) = 0.1.
    const double se = std::sqrt((v + review.tau_squared) / review.studies);
    // The sign is turned so that a positive e is a benefit, which lets one formula per margin
    // frame serve both directions.
    const double e = analysis.direction == Direction::lower_better ? -theta : theta;
    const double m = analysis.frame.margin;
    const double alpha = analysis.alpha;
    switch (analysis.frame.kind) {
        case FrameKind::equality: {
            // The one-sided equality test takes the size of θ and ignores the direction.
            if (review.one_sided) {
                const double z = dist::norm_upper_quantile(alpha);
                return norm_cdf(std::fabs(theta) / se - z);
            }
            const double z = dist::norm_upper_quantile(alpha / 2);
            // Both rejection regions count, so the sum is the same for e and −e.
            return norm_cdf(e / se - z) + norm_cdf(-e / se - z);
        }
        // The margin frames use the whole α in one tail and do not read the review's sidedness.
        case FrameKind::superiority_margin:
            return norm_cdf((e - m) / se - dist::norm_upper_quantile(alpha));
        case FrameKind::non_inferiority:
            return norm_cdf((e + m) / se - dist::norm_upper_quantile(alpha));
        case FrameKind::equivalence: {
            const double z = dist::norm_upper_quantile(alpha);
            // Equivalence needs both one-sided tests to reject, and the chance of that is the sum
            // of their powers less 1. The sum can fall below 1 when the margin is narrow against
            // se.
            const double p = norm_cdf((e + m) / se - z) + norm_cdf((m - e) / se - z) - 1;
            // Written so that a p that is not a number gives 0 too.
            return p > 0 ? p : 0.0;
        }
    }
    // Reached only when the kind is none of the four above.
    return 0.0;
}

std::optional<SizeNote> per_study_ceiling(const Review& review, const Analysis& analysis,
                                          double theta) {
    // Without τ² the standard error would shrink to 0 at v = 0, and the power call below would
    // divide by it.
    if (review.tau_squared <= 0) return std::nullopt;
    return SizeNote{
        i18n::render(
            "methods.meta.per_study_ceiling.reason",
            "at {studies} {studies|study|studies} the studies can grow without bound and the "
            "between-study variance τ² = {tau2} remains, so the pooled effect's "
            "variance cannot fall below τ²/K; add studies",
            {{"studies", Arg::num(review.studies)}, {"tau2", Arg::num(review.tau_squared)}}),
        synthesis_power(review, analysis, theta, 0.0)};
}

}  // namespace sorvelt::meta
