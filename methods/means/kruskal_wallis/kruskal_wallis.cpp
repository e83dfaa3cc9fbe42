/*
 * Computes the power of a K-group rank test from a noncentral chi-square tail and converts its
 * effect between two forms. Everything meets in one canonical number, the noncentrality per
 * participant: to_canonical() produces it, power() and derived_extras() scale it by K·n, and
 * from_canonical() turns it back through exceedance_of(). The methods are const and keep no state,
 * so their results depend on the values passed in. power() reports a bad input as a ComputeError,
 * whereas the conversions return an empty optional when a needed value is missing.
 */
#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::kruskal_wallis {

// Shared by power(), which passes the refusal on to its caller, and derived_extras(), which turns
// the same refusal into an empty list of rows.
std::expected<double, ComputeError> groups_of(const IdMap<double>& nums) {
    const auto k = inputs::required(nums, "groups");
    if (!k) return std::unexpected(k.error());
    // Written as a negated comparison so that NaN, for which k >= 2 is false, is refused too. The
    // bound also keeps the K − 1 degrees of freedom at 1 or more.
    if (!(*k >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "groups", i18n::render("kernel.anova-kruskal-wallis.refusal.groups",
                                   "the Kruskal–Wallis test compares at least two groups")));
    }
    return *k;
}

std::optional<double> exceedance_of(double lambda, double k) {
    // K = 1 would divide by zero below and a negative Λ would put a negative number under the
    // root; NaN in either argument fails the test as well.
    if (!(k >= 2 && lambda >= 0)) return std::nullopt;
    // Inverts the one_group_apart formula of to_canonical(). With Λ = 0.0192 and K = 2 the root is
    // √(0.0192·4/12) = 0.08, so p = 0.58.
    const double p = 0.5 + std::sqrt(lambda * k * k / (12 * (k - 1)));
    // At K = 3 the largest Λ that passes is 6/9 ≈ 0.667, where the root reaches ½ and p is exactly
    // 1.
    if (!(p <= 1)) return std::nullopt;
    return p;
}

}  // namespace sorvelt::means::kruskal_wallis

namespace sorvelt::means {
namespace {

using kruskal_wallis::groups_of;

using kruskal_wallis::size_axis;

}  // namespace

// The same literal stands first in metadata() and inside the i18n keys of this file, so a rename
// has to reach all of them.
std::string_view KruskalWallis::id() const {
    return "anova-kruskal-wallis";
}

MethodMeta KruskalWallis::metadata() const {
    return MethodMeta{
        "anova-kruskal-wallis",
        "M1",
        "Kruskal–Wallis test — several groups compared by ranks",
        "Sizes a parallel trial of K groups analysed by the Kruskal–Wallis rank test, by Fan, "
        "Vodir & Vodir's noncentral chi-square method. The effect is entered either for one "
        "group apart from the rest (its probability of exceeding an observation from any other "
        "group) or as the noncentrality per participant computed from all the pairwise "
        "probabilities. Equal allocation across groups.",
        {"Kruskal-Wallis", "rank ANOVA", "nonparametric ANOVA", "one-way ANOVA on ranks",
         "multiple groups nonparametric", "H test", "noncentral chi-square"},
        {"means", "parallel", "multi-arm", "nonparametric", "rank"},
        Maturity::validated,
    };
}

// The span only views the shared array and copies nothing.
std::span<const std::string_view> KruskalWallis::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must stay the key that power() reads from ctx.nums and that the conversions use for the
// canonical effect.
std::string_view KruskalWallis::effect_param() const {
    return "noncentrality_per_participant";
}

std::expected<double, ComputeError> KruskalWallis::power(const PowerContext& ctx) const {
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.anova-kruskal-wallis.refusal.frame",
                                  "the Kruskal–Wallis test asks only whether the groups differ; a "
                                  "margin frame has no meaning for it")));
    }
    const auto lambda = inputs::required(ctx.nums, "noncentrality_per_participant");
    if (!lambda) return std::unexpected(lambda.error());
    // Zero is allowed: the groups then do not differ and the power comes out as α. NaN is refused
    // along with negative values.
    if (!(*lambda >= 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "noncentrality_per_participant",
            i18n::render("kernel.anova-kruskal-wallis.refusal.noncentrality_per_participant",
                         "a noncentrality is non-negative")));
    }
    const auto k = groups_of(ctx.nums);
    if (!k) return std::unexpected(k.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The engine never asks at a negative size; a caller that does is refused
    // rather than handing the law a negative noncentrality.
    if (!(*n >= 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.anova-kruskal-wallis.refusal.participants_per_group",
                         "a number of participants cannot be negative")));
    }
    const double df = *k - 1;
    // The rejection threshold under no difference, for example 5.991 on 2 degrees of freedom at K
    // = 3 and α = 0.05.
    const double critical = dist::chi2_upper_quantile(ctx.analysis.alpha, df);
    // Power is the noncentral mass above the threshold. The size is per group, so K·n turns Λ into
    // the noncentrality of the whole trial: Λ = 0.074331, K = 3 and n = 44 give 0.074331·132 ≈
    // 9.81.
    return 1 - dist::ncchi2_cdf(critical, df, *lambda * *k * *n);
}

std::expected<std::optional<double>, ComputeError> KruskalWallis::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // An unknown group or variant is an error, while a known variant with a missing value yields
    // an empty optional; callers can tell the two apart.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "noncentrality") return values.num("noncentrality_per_participant");
    if (variant == "one_group_apart") {
        const auto p = values.num("p_exceed_apart");
        const auto k = values.num("groups");
        // K is checked here directly, because a K that is absent or below 2 means "no value yet"
        // in a conversion and not a refusal.
        if (!p || !k || !(*k >= 2)) return std::nullopt;
        // Squaring drops the direction: p = 0.42 and p = 0.58 at K = 2 both give 12·1·0.0064/4 =
        // 0.0192, and from_canonical() returns 0.58 for either.
        return 12 * (*k - 1) * (*p - 0.5) * (*p - 0.5) / (*k * *k);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Unlike to_canonical(), unknown names give an empty optional here, since the return type carries
// no error. The noncentrality variant is answered before K is looked up and so works without it.
std::optional<std::vector<IdValue>> KruskalWallis::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    const auto lambda = values.num("noncentrality_per_participant");
    if (group != "effect" || !lambda) return std::nullopt;
    if (variant == "noncentrality")
        return std::vector<IdValue>{{"noncentrality_per_participant", *lambda}};
    const auto k = values.num("groups");
    if (variant != "one_group_apart" || !k) return std::nullopt;
    const auto p = kruskal_wallis::exceedance_of(*lambda, *k);
    if (!p) return std::nullopt;
    return std::vector<IdValue>{{"p_exceed_apart", *p}};
}

std::vector<DerivedExtra> KruskalWallis::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto k = groups_of(values.nums);
    if (!k) return {};
    // Rows are added as their inputs become available: df needs only K, the critical value also α,
    // the total also a size, and the last row Λ as well.
    std::vector<DerivedExtra> rows{
        {"df",
         i18n::render("kernel.anova-kruskal-wallis.derived.df",
                      "Degrees of freedom of the Kruskal–Wallis statistic, K − 1"),
         *k - 1}};
    if (const auto alpha = values.num("alpha")) {
        rows.push_back({"chi_square_critical_value",
                        i18n::render("kernel.anova-kruskal-wallis.derived.chi_square_critical_value",
                                     "Critical value of the chi-square statistic"),
                        dist::chi2_upper_quantile(*alpha, *k - 1)});
    }
    const auto size = sizes.find(size_axis);
    // Without a size the rows gathered so far are still returned.
    if (size == sizes.end()) return rows;
    // The total and the noncentrality below both use this one converted size, so the two rows
    // describe the same trial.
    const double n = static_cast<double>(whole_size(size->second));
    rows.push_back({"participants_total",
                    i18n::render("kernel.anova-kruskal-wallis.derived.participants_total",
                                 "Total participants analysed (all groups)"),
                    counts::total(*k * n)});
    if (const auto lambda = values.num("noncentrality_per_participant")) {
        // The same product that power() hands to the noncentral law, here at the whole size.
        rows.push_back({"noncentrality",
                        i18n::render("kernel.anova-kruskal-wallis.derived.noncentrality",
                                     "Noncentrality of the statistic at this size, Λ N"),
                        n * *k * *lambda});
    }
    return rows;
}

std::vector<Reference> KruskalWallis::references() const {
    return {
        {"fan2011",
         "Fan C, Vodir D, Vodir C-H. On sample size of the Kruskal-Wallis test with application "
         "to a mouse peritoneal cavity study. Biometrics. 2011;67(1):213-224."},
        {"kruskalwallis1952",
         "Kruskal WH, Wallis WA. Use of ranks in one-criterion variance analysis. J Am Stat "
         "Assoc. 1952;47(260):583-621."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §14.5.3."},
    };
}

}  // namespace sorvelt::means
