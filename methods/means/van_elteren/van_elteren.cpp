/*
 * Computes the power of a stratified two-arm rank comparison from a weighted exceedance
 * probability, a control-arm size and an allocation ratio. power() checks the frame and the
 * probability, then turns size and ratio into a total and a treatment fraction, which distance()
 * reduces to a shift on the normal scale. The two conversions move between that probability and a
 * difference in outcome units under a chosen population shape. derived_extras repeats the
 * arithmetic on the size rounded up, through the same two helpers, so a change to either helper
 * alters the power and the reported rows together.
 */
#include "methods/means/van_elteren/van_elteren.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/rank_effect.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using van_elteren::group_id;
using van_elteren::size_axis;

// λ = |p − ½|·√(12·T·s·(1 − s)) for T participants in all.
double distance(double p, double total, double s) {
    // With p = 0.6, 264 participants and s = 0.5 this is 0.1·√792 ≈ 2.81, which at a two-sided
    // 0.05 gives a power of about 0.8035. The absolute value makes p = 0.4 give the same distance
    // as 0.6.
    return std::fabs(p - 0.5) * std::sqrt(12 * total * s * (1 - s));
}

double treatment_fraction(double r) {
    // A ratio of 1 gives one half and a ratio of 2 gives two thirds.
    return r / (1 + r);
}

}  // namespace

std::string_view VanElteren::id() const {
    return "means-van-elteren";
}

MethodMeta VanElteren::metadata() const {
    return MethodMeta{
        "means-van-elteren",
        "M1",
        "van Elteren stratified Wilcoxon–Mann–Whitney test — common treatment fraction",
        "Sizes a two-arm trial randomised and analysed within strata by the van Elteren test, "
        "using Zhao's Method B: Noether's formula on the stratum-weighted probability that a "
        "treated observation exceeds a control one, with the same allocation ratio in every "
        "stratum. The probability can be entered directly or as a common shift under an assumed "
        "shape of the population.",
        {"van Elteren", "stratified Wilcoxon", "stratified Mann-Whitney", "stratified rank-sum",
         "stratified nonparametric", "blocked Wilcoxon"},
        {"means", "parallel", "stratified", "nonparametric", "rank"},
        Maturity::validated,
    };
}

std::span<const std::string_view> VanElteren::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view VanElteren::effect_param() const {
    return "p_exceed_weighted";
}

std::optional<EffectNull> VanElteren::effect_null() const {
    // At one half distance() is zero and the two-sided power drops to alpha itself.
    return 0.5;
}

std::expected<double, ComputeError> VanElteren::power(const PowerContext& ctx) const {
    // The power formula has two tails and no term for a margin, so any other frame is refused
    // before an input is read.
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.means-van-elteren.refusal.frame",
                                  "Zhao's method sizes a test of no difference; it has no "
                                  "margin form")));
    }
    const auto p = inputs::required(ctx.nums, "p_exceed_weighted");
    if (!p) return std::unexpected(p.error());
    // Written as a negation so that NaN is refused along with 0, 1 and values outside them.
    if (!(*p > 0 && *p < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "p_exceed_weighted",
            i18n::render("kernel.means-van-elteren.refusal.p_exceed_weighted",
                         "a probability of superiority lies strictly between 0 and 1")));
    }
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The size axis counts controls, so the total includes the treated: 100 controls at a ratio of
    // 2 make 300 participants.
    const double total = (1 + r) * *n;
    return rank::two_sided_normal_power(distance(*p, total, treatment_fraction(r)),
                                        ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> VanElteren::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != group_id) return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // A probability not yet entered passes through as an empty value, not as an error.
    if (variant == "weighted_probability") return values.num("p_exceed_weighted");
    if (variant == "common_shift") {
        const auto d = values.num("difference");
        const auto sd = values.num("sd");
        // Incomplete input gives an empty result. A deviation that is zero, negative or NaN is
        // treated the same way, which keeps it out of the division below.
        if (!d || !sd || !(*sd > 0)) return std::nullopt;
        const auto shape = rank::family(values.selection);
        if (!shape) return std::unexpected(shape.error());
        // Only the shift in units of the deviation matters: a difference of 5 with sd 10 and one
        // of 1 with sd 2 both enter as 0.5.
        return dist::RankFamily::exceed_probability(*shape, *d / *sd);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> VanElteren::from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const {
    if (group != group_id) return std::nullopt;
    const auto p = values.num("p_exceed_weighted");
    if (!p) return std::nullopt;
    if (variant == "weighted_probability") {
        return std::vector<IdValue>{{"p_exceed_weighted", *p}};
    }
    if (variant == "common_shift") {
        const auto sd = values.num("sd");
        const auto shape = rank::family(values.selection);
        // An unusable shape gives an empty result here, where to_canonical reports the error. The
        // presence tests come first so that the deviation is not read when it is absent.
        if (!sd || !shape || !(*p > 0 && *p < 1 && *sd > 0)) return std::nullopt;
        // The probability fixes the shift only in units of the deviation, so the user's sd is
        // needed to return to the outcome scale: a shift of 0.5 with sd 10 is a difference of 5.
        return std::vector<IdValue>{{"difference", dist::RankFamily::shift_for(*shape, *p) * *sd}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> VanElteren::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    const double r = values.num("allocation_ratio").value_or(1.0);
    const double s = treatment_fraction(r);
    std::vector<DerivedExtra> rows;
    rows.push_back({"treatment_fraction",
                    i18n::render("kernel.means-van-elteren.derived.treatment_fraction",
                                 "Treatment fraction within every stratum, s"),
                    s});
    const auto size = sizes.find(size_axis);
    // Until a size is known, the treatment fraction is the only row that can be given.
    if (size == sizes.end()) return rows;
    // The small allowance stops rounding noise from adding a participant: 75.0000000001 stays 75,
    // while 74.2 becomes 75.
    const double n = std::ceil(size->second - 1e-9);
    // Not rounded: a fractional ratio gives a fractional arm here, unlike the
    // sentence's count.
    const double treatment = r * n;
    rows.push_back({"participants_treatment_arm",
                    i18n::render("kernel.means-van-elteren.derived.participants_treatment_arm",
                                 "Treatment participants across all strata"),
                    treatment});
    rows.push_back({"participants_total",
                    i18n::render("kernel.means-van-elteren.derived.participants_total",
                                 "Total participants analysed (all strata, both arms)"),
                    counts::total(n + treatment)});
    if (const auto p = values.num("p_exceed_weighted")) {
        // This uses the rounded-up control arm, so after a fractional size it is slightly larger
        // than the distance at the size itself.
        rows.push_back(
            {"van_elteren_noncentrality",
             i18n::render("kernel.means-van-elteren.derived.van_elteren_noncentrality",
                          "Standardised distance of the van Elteren statistic, sqrt(12 N s (1 − "
                          "s)) |π̄ − 1/2|"),
             distance(*p, n + treatment, s)});
    }
    return rows;
}

std::vector<Reference> VanElteren::references() const {
    return {
        {"vanelteren1960",
         "van Elteren PH. On the combination of independent two sample tests of Wilcoxon. Bull "
         "Int Stat Inst. 1960;37:351-361."},
        {"zhao2006",
         "Zhao YD. Sample size estimation for the van Elteren test - a stratified "
         "Wilcoxon-Mann-Whitney test. Stat Med. 2006;25(15):2675-2687."},
        {"noether1987",
         "Noether GE. Sample size determination for some common nonparametric tests. J Am Stat "
         "Assoc. 1987;82(398):645-647."},
    };
}

}  // namespace sorvelt::means
