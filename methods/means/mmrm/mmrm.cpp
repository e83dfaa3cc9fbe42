/*
 * Computes the power of a two-arm longitudinal comparison at the last visit, together with the
 * conversions and derived figures that surround it. The retention profile, correlation structure
 * and correlation are first reduced to one variance inflation factor, phi; the total is split by
 * the allocation ratio; and the standardised effect over its standard error becomes the shift of a
 * normal or noncentral t test. The effect reaches power() in standardised form, which to_canonical
 * produces from a raw difference and SD. derived_extras recomputes phi from the same inputs to
 * explain the result, and no state is kept between calls.
 */
#include "methods/means/mmrm/mmrm.hpp"

#include <cmath>
#include <cstddef>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mmrm_inflation.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using mmrm::size_axis;

// Nothing when the profile never rises by more than 1e-12; otherwise the
// refusal naming the first visit that does and the one before it.
std::optional<ComputeError> rising_visit(std::span<const double> retention) {
    // Starting at 1 gives each visit a predecessor and means that an empty or single-visit profile
    // passes without being read.
    for (std::size_t k = 1; k < retention.size(); ++k) {
        // The slack accepts a flat profile whose equal fractions differ by rounding. For 1, 0.8,
        // 0.85 the test fires at k = 2, and the message speaks of visit 3 against visit 2, because
        // visits are numbered from 1.
        if (retention[k] > retention[k - 1] + 1e-12) {
            return ComputeError::invalid_parameter(
                "retention",
                i18n::render("kernel.means-mmrm-last-visit.refusal.retention",
                             "retention cannot rise: visit {visit} is {value} against {previous} "
                             "at visit {previous_visit}",
                             {{"visit", Arg::integer(static_cast<std::int64_t>(k + 1))},
                              {"value", Arg::num(retention[k])},
                              {"previous", Arg::num(retention[k - 1])},
                              {"previous_visit", Arg::integer(static_cast<std::int64_t>(k))}}));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view Mmrm::id() const {
    return "means-mmrm-last-visit";
}

// The record is filled by position, so the order of the entries matters. The first repeats the
// string returned by id(), and the two have to change together.
MethodMeta Mmrm::metadata() const {
    return MethodMeta{
        "means-mmrm-last-visit",
        "M1",
        "Repeated measures with dropout (MMRM), compared at the last visit",
        "Sizes a longitudinal trial whose analysis uses every visit rather than only the last, "
        "from the fraction of participants expected to remain at each one. Earlier visits carry "
        "information about the measurement a dropout missed, so the trial costs less than a "
        "completers analysis — how much less depends on the correlation.",
        {"MMRM", "mixed model for repeated measures", "longitudinal", "repeated measures",
         "dropout", "attrition", "missing at random", "retention", "last visit"},
        {"means", "continuous", "parallel", "longitudinal", "repeated-measures"},
        Maturity::beta,
    };
}

// Dropout is not a modifier of this method: it already enters through the retention profile and
// phi.
std::span<const std::string_view> Mmrm::admitted_modifiers() const {
    return admitted::allocation_only;
}

// This is the canonical parameter, the one power() requires and to_canonical returns.
std::string_view Mmrm::effect_param() const {
    return "standardised_effect";
}

// Inputs are checked before they are used, and the first problem found is returned as the error.
// The result is a probability for the total as given; no search for a size takes place here.
std::expected<double, ComputeError> Mmrm::power(const PowerContext& ctx) const {
    const auto retention = ctx.vector("retention");
    if (!retention) return std::unexpected(retention.error());
    const auto delta = inputs::required(ctx.nums, "standardised_effect");
    if (!delta) return std::unexpected(delta.error());
    const auto rho = inputs::required(ctx.nums, "correlation");
    if (!rho) return std::unexpected(rho.error());
    const auto total = inputs::required(ctx.sizes, size_axis);
    if (!total) return std::unexpected(total.error());
    // Checked before phi is computed, so that a rising profile gets a refusal naming the visits
    // rather than the general one about correlation below.
    if (auto rising = rising_visit(*retention)) return std::unexpected(std::move(*rising));
    const std::optional<double> phi =
        mmrm::inflation_factor(*retention, ctx.choice("correlation_structure", "ar1"), *rho);
    // An empty phi means there is no usable variance for the last visit, so no standard error can
    // be formed and the method refuses.
    if (!phi) {
        return std::unexpected(ComputeError::invalid_parameter(
            "correlation",
            i18n::render("kernel.means-mmrm-last-visit.refusal.correlation",
                         "this retention profile and correlation give no information about the "
                         "last visit; check that the correlation is below 1 and the profile does "
                         "not fall to zero")));
    }
    const double a = reads::allocation_ratio(ctx.nums);
    // The negated test also refuses a NaN. A positive ratio keeps a + 1 above 1 and both arms
    // above zero, which the divisions below rely on.
    if (!(a > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.means-mmrm-last-visit.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    if (!(*total >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-mmrm-last-visit.refusal.participants_total",
                         "a two-arm trial needs at least two participants")));
    }
    // The ratio is treatment per control, so a total of 189 at 2:1 gives 63 control and 126
    // treatment. The shares are not rounded here, so power changes smoothly with the total.
    const double control = *total / (a + 1);
    const double treatment = *total - control;
    // The SD does not appear because the effect is already in SD units. With phi = 1 and 84 per
    // arm this is √(2/84), about 0.154.
    const double se = std::sqrt(*phi / treatment + *phi / control);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());

    const double alpha = ctx.analysis.alpha;
    // The absolute value makes power depend on the size of the effect and not its sign: −0.5 and
    // 0.5 give the same result.
    const double shift = std::fabs(*delta) / se;
    if (ctx.choice("method", "t") == "normal") {
        // Even when two-sided, this counts rejections in the effect's direction alone, so a shift
        // of 0 returns alpha/2. For an effect of 0.5, phi = 1 and 168 in total, the shift is
        // 3.240; less 1.960 that is 1.280, a power of just under 0.90.
        return dist::norm_cdf(shift - dist::norm_upper_quantile(*one_sided ? alpha : alpha / 2));
    }
    const double df = *total - 2;
    // Placed after the normal branch because only the t test needs it: a total from 2 up to but
    // not including 3 passes the earlier check and works for the normal test, but leaves less than
    // one degree of freedom.
    if (!(df >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-mmrm-last-visit.refusal.participants_total.t_test",
                         "at least three participants are needed for the t test")));
    }
    // One-sided, only the tail of the effect's direction rejects.
    if (*one_sided) return 1 - dist::nct_cdf(dist::t_upper_quantile(alpha, df), df, shift);
    // Two-sided, alpha is halved for the critical value and a rejection on either side counts.
    return dist::nct_outside(dist::t_upper_quantile(alpha / 2, df), df, shift);
}

// A missing entry gives an empty result, whereas an unknown group or variant is an error.
std::expected<std::optional<double>, ComputeError> Mmrm::to_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "standardised") return values.num("standardised_effect");
    if (variant == "raw") {
        const auto difference = values.num("mean_difference");
        const auto sd = values.num("sd");
        // Dividing needs an SD above 0; zero, negative and NaN values are treated like a missing
        // one. A raw difference of 5 with an SD of 10 becomes 0.5.
        if (!difference || !sd || !(*sd > 0)) return std::nullopt;
        return *difference / *sd;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Undoes to_canonical for the chosen variant. An unknown name gives an empty result here, not an
// error.
std::optional<std::vector<IdValue>> Mmrm::from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values) const {
    const auto delta = values.num("standardised_effect");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "standardised") return std::vector<IdValue>{{"standardised_effect", *delta}};
    if (variant == "raw") {
        const auto sd = values.num("sd");
        if (!sd) return std::nullopt;
        // The entered SD fixes the scale, so 0.5 with an SD of 10 goes back to 5; without an SD
        // the raw difference cannot be recovered.
        return std::vector<IdValue>{{"mean_difference", *delta * *sd}};
    }
    return std::nullopt;
}

// Adds rows as far as the inputs allow: the dropout figures need phi, the arm counts need a size,
// and either part can be absent without losing the other. Without a retention profile there are no
// rows.
std::vector<DerivedExtra> Mmrm::derived_extras(const Values& values,
                                               const IdMap<double>& sizes) const {
    const auto retention = values.vector("retention");
    if (!retention) return {};
    std::vector<DerivedExtra> rows;
    const std::optional<double> phi =
        mmrm::inflation_factor(*retention, values.choice("correlation_structure", "ar1"),
                               num_or_nan(values.nums, "correlation"));
    if (phi) {
        rows.push_back({"inflation_factor",
                        i18n::render("kernel.means-mmrm-last-visit.derived.inflation_factor",
                                     "Variance inflation from dropout, Lu's phi — the multiple of "
                                     "the complete-data size this design needs"),
                        *phi});
        // Guards the division by the last retention: with nobody left at the last visit a
        // completers analysis has no finite size.
        if (!retention->empty() && retention->back() > 0) {
            const double last = retention->back();
            rows.push_back(
                {"completers_inflation",
                 i18n::render("kernel.means-mmrm-last-visit.derived.completers_inflation",
                              "What a completers analysis would need instead, 1 / retention at "
                              "the last visit"),
                 1 / last});
            // Completers need 1/last times the complete-data size and this design needs phi times
            // it, so the share saved is 1 − last·phi. With a last retention of 0.7 and phi = 1.3
            // that is 1 − 0.91, or 9 percent.
            rows.push_back(
                {"saving_versus_completers",
                 i18n::render("kernel.means-mmrm-last-visit.derived.saving_versus_completers",
                              "Percent of the trial saved by analysing every visit rather than "
                              "only the last"),
                 (1 - last * *phi) * 100});
        }
    }
    const auto size = sizes.find(size_axis);
    // Before a size is known, the dropout rows are still returned.
    if (size == sizes.end()) return rows;
    const arm_counts::TotalSplit arms =
        arm_counts::split_total(size->second, reads::allocation_ratio(values.nums));
    rows.push_back({"participants_control",
                    i18n::render("kernel.means-mmrm-last-visit.derived.participants_control",
                                 "Participants randomised to control"),
                    arms.control});
    rows.push_back({"participants_treatment",
                    i18n::render("kernel.means-mmrm-last-visit.derived.participants_treatment",
                                 "Participants randomised to treatment"),
                    arms.treatment});
    return rows;
}

std::vector<Reference> Mmrm::references() const {
    return {
        {"lu2008",
         "Lu K, Luo X, Chen P-Y. Sample size estimation for repeated measures analysis in "
         "randomized clinical trials with missing data. Int J Biostat. 2008;4(1):Article 9."},
        {"lu2009",
         "Lu K, Mehrotra DV, Zov G. Sample size determination for constrained longitudinal data "
         "analysis. Stat Med. 2009;28(4):679-699."},
    };
}

}  // namespace sorvelt::means
