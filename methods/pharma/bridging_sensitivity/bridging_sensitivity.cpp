/*
 * Computes the power of the bridging study's t test from the original study's results, and
 * converts and derives the quantities around it. Entered values first pass through to_canonical,
 * which reduces them to the sensitivity index and the original difference; power then reads just
 * these two, together with the pooled SD, the level and the size. The helpers pooled_sd and
 * original_t are shared by the power, the conversions and the derived rows, so that all of them
 * rest on the same formulas. Absent inputs give an empty result in the helpers and conversions,
 * and a refusal with a message in power.
 */
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::bridging_sensitivity {

// Weights each group's variance by its size less one. With 10 subjects in each group and SDs of 2
// and 4 this is √((9 × 4 + 9 × 16)/18) = √10 = 3.162.
std::optional<double> pooled_sd(const IdMap<double>& nums) {
    const auto n_ot = reads::find_num(nums, "original_size_treatment");
    const auto n_oc = reads::find_num(nums, "original_size_control");
    const auto s_ot = reads::find_num(nums, "original_sd_treatment");
    const auto s_oc = reads::find_num(nums, "original_sd_control");
    // A total of 2 would divide by zero below. The comparison is negated so that a NaN size also
    // ends here, since no comparison with NaN is true.
    if (!n_ot || !n_oc || !s_ot || !s_oc || !(*n_ot + *n_oc > 2)) return std::nullopt;
    return std::sqrt(((*n_ot - 1) * *s_ot * *s_ot + (*n_oc - 1) * *s_oc * *s_oc) /
                     (*n_ot + *n_oc - 2));
}

// The inverse of the "t_statistic" branch of to_canonical; the two must change together. With the
// pooled SD of 3.162 from 10 subjects per group, a difference of 2 gives 2/(3.162 × √0.2) = 1.414.
std::optional<double> original_t(const IdMap<double>& nums) {
    const auto d_o = reads::find_num(nums, "original_difference");
    const auto s_p = pooled_sd(nums);
    if (!d_o || !s_p) return std::nullopt;
    // The lookups need no check of their own because pooled_sd returned a value, which it does
    // only when both sizes are present. They must stay after that test.
    const double n_ot = nums.find("original_size_treatment")->second;
    const double n_oc = nums.find("original_size_control")->second;
    return *d_o / (*s_p * std::sqrt(1 / n_ot + 1 / n_oc));
}

}  // namespace sorvelt::pharma::bridging_sensitivity

namespace sorvelt::pharma {
namespace {

using bridging_means::size_axis;

// The two-sided probability that a t statistic on df degrees of freedom with
// noncentrality ncp clears the level's critical value.
double two_sided(double ncp, double df, double alpha) {
    // The level is two-sided, so half of it goes to each tail. The sum below counts results above
    // c and those below −c, in either direction. At noncentrality 0 each tail holds alpha/2, and
    // the result is alpha itself.
    const double c = dist::t_upper_quantile(alpha / 2, df);
    return (1 - dist::nct_cdf(c, df, ncp)) + dist::nct_cdf(-c, df, ncp);
}

}  // namespace

std::string_view BridgingSensitivity::id() const {
    return "pharma-bridging-sensitivity";
}

MethodMeta BridgingSensitivity::metadata() const {
    return MethodMeta{
        "pharma-bridging-sensitivity",
        "M18",
        "Bridging study by the sensitivity index (test of sensitivity)",
        "Sizes a two-group bridging study in a new region from the original study's t statistic "
        "and a sensitivity index — the new region's signal-to-noise ratio as a fraction of the "
        "original's — and reports the original result's reproducibility and generalisability "
        "probabilities that decide whether a bridging study is needed (Ruda, Vodi and Hu).",
        {"bridging study", "sensitivity index", "test of sensitivity",
         "reproducibility probability", "generalizability", "generalisability", "ethnic factors",
         "ICH E5", "new region", "multi-regional", "MRCT"},
        {"pharma", "means", "bridging", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> BridgingSensitivity::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The effect of this method is Δ, a ratio without units; the original difference it multiplies
// counts as an ordinary input.
std::string_view BridgingSensitivity::effect_param() const {
    return "sensitivity_index";
}

// The checks run one by one and the first that fails is returned, so their order decides which
// message a user with several gaps sees first. The size is read last, after everything about the
// original study.
std::expected<double, ComputeError> BridgingSensitivity::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "sensitivity_index");
    if (!delta) return std::unexpected(delta.error());
    const auto d_o = inputs::required(ctx.nums, "original_difference");
    if (!d_o) return std::unexpected(d_o.error());
    const auto s_p = bridging_sensitivity::pooled_sd(ctx.nums);
    if (!s_p) {
        return std::unexpected(inputs::refused(
            "original_size_treatment",
            i18n::render("kernel.pharma-bridging-sensitivity.refusal.original_size",
                         "the original study needs more than two subjects in all for its pooled "
                         "standard deviation and its t statistic")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The size counts one group and r times as many are in the other: n = 100 with r = 1.5 makes
    // 250 subjects and 248 degrees of freedom.
    const double r = reads::allocation_ratio(ctx.nums);
    const double df = *n + r * *n - 2;
    // One subject per group at r = 1 gives 0 degrees of freedom and is refused. The size is tested
    // separately because it is a divisor below, and both tests are negated so that NaN is refused
    // too.
    if (!(*n > 0) || !(df > 0)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("kernel.pharma-bridging-sensitivity.refusal.participants_per_arm",
                         "the bridging study needs more than two subjects in all for "
                         "its t test to have degrees of freedom")));
    }
    // The effect is the original difference shrunk by Δ, and its standard error combines the
    // original study's SD with the new study's sizes. With Δ = 0.8, D_O = 2, s_p = 3.162 and 100
    // per group, it is 1.6 over 0.447, a noncentrality of 3.58.
    return engine::t_frame_power(ctx.analysis, *delta * *d_o,
                                 *s_p * std::sqrt(1 / *n + 1 / (r * *n)), df);
}

// There are three outcomes: a number, an empty value when the inputs do not yet suffice, and an
// error for a group or variant that does not exist. A caller must tell the last two apart, since
// an empty value is no failure.
std::expected<std::optional<double>, ComputeError> BridgingSensitivity::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "sensitivity") {
        if (variant == "index") return values.num("sensitivity_index");
        if (variant == "components") {
            const auto r_md = values.num("relative_mean_difference");
            const auto r_sd = values.num("sd_ratio");
            // The SD ratio is a divisor, so zero, negative and NaN ratios give an empty value. A
            // mean 10% larger with an SD ratio of 1.25 gives Δ = 1.1/1.25 = 0.88, and a difference
            // of 0 with a ratio of 1 gives 1, the same signal-to-noise ratio in both regions.
            if (!r_md || !r_sd || !(*r_sd > 0)) return std::nullopt;
            return (1 + *r_md) / *r_sd;
        }
    } else if (group == "original") {
        if (variant == "difference") return values.num("original_difference");
        if (variant == "t_statistic") {
            const auto t = values.num("original_t");
            const auto s_p = bridging_sensitivity::pooled_sd(values.nums);
            if (!t || !s_p) return std::nullopt;
            // Both sizes are known to be present once pooled_sd has returned a value, so they are
            // dereferenced directly.
            const double n_ot = *values.num("original_size_treatment");
            const double n_oc = *values.num("original_size_control");
            // Solves the t statistic's formula for the difference: t = 1.414 with s_p = 3.162 and
            // 10 per group gives back 2.
            return *t * *s_p * std::sqrt(1 / n_oc + 1 / n_ot);
        }
    } else {
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    }
    // Reached by a known group whose variant matched none of the branches above; an unknown group
    // has already returned.
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The "components" variant has no branch because one Δ does not determine two parts: 0.88 is
// 1.1/1.25 as well as 0.88/1. It ends in the empty result, as does a name that is not known,
// without an error.
std::optional<std::vector<IdValue>> BridgingSensitivity::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "sensitivity" && variant == "index") {
        if (const auto delta = values.num("sensitivity_index"))
            return std::vector<IdValue>{{"sensitivity_index", *delta}};
    } else if (group == "original" && variant == "difference") {
        if (const auto d_o = values.num("original_difference"))
            return std::vector<IdValue>{{"original_difference", *d_o}};
    } else if (group == "original" && variant == "t_statistic") {
        if (const auto t = bridging_sensitivity::original_t(values.nums))
            return std::vector<IdValue>{{"original_t", *t}};
    }
    return std::nullopt;
}

// The rows about the original study are added when they can be computed, and the size rows follow
// in either case. The order of the pushes is the order of the rows returned.
std::vector<DerivedExtra> BridgingSensitivity::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto t = bridging_sensitivity::original_t(values.nums);
    const auto alpha = values.num("alpha");
    // A value in t implies that both sizes and both SDs are present, which is why the sizes and
    // the pooled SD are dereferenced below without a test.
    if (t && alpha) {
        const double df =
            *values.num("original_size_treatment") + *values.num("original_size_control") - 2;
        rows.push_back({"pooled_sd",
                        i18n::render("kernel.pharma-bridging-sensitivity.derived.pooled_sd",
                                     "Original study: pooled standard deviation (s_p)"),
                        *bridging_sensitivity::pooled_sd(values.nums)});
        // Takes the observed t as if it were the true noncentrality, at the original study's
        // degrees of freedom and not the bridging study's. A t that just equals the critical value
        // therefore has a probability of only about one half of being repeated.
        rows.push_back(
            {"reproducibility_probability",
             i18n::render("kernel.pharma-bridging-sensitivity.derived.reproducibility_probability",
                          "Reproducibility probability of the original result, p(T(x)) (Vodi and "
                          "Ruda)"),
             two_sided(*t, df, *alpha)});
        // The same probability with t scaled by Δ, so at Δ = 1 this row equals the one before it.
        // It is skipped without Δ, while the other rows stay.
        if (const auto delta = values.num("sensitivity_index")) {
            rows.push_back(
                {"generalizability_probability",
                 i18n::render(
                     "kernel.pharma-bridging-sensitivity.derived.generalizability_probability",
                     "Probability of generalising it to the new region, p(ΔT(x)) — PASS's Power′"),
                 two_sided(*delta * *t, df, *alpha)});
        }
    }
    for (DerivedExtra& row : bridging_means::size_rows(values, sizes))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<Reference> BridgingSensitivity::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §20.5.1, the sensitivity index."},
        {"ruda2002bridging",
         "Ruda SC, Vodi J, Hu OYP. Assessing sensitivity and similarity in bridging studies. J "
         "Biopharm Stat. 2002;12(3):385-400."},
        {"vodi2002",
         "Vodi J, Ruda SC. Reproducibility probability in clinical trials. Stat Med. "
         "2002;21:1727-1742."},
        {"pass266",
         "NCSS, LLC. PASS 2026 Documentation, chapter 266: Bridging Study Test of Sensitivity "
         "using a Two-Group T-Test (Continuous Outcome). Kaysville, Utah; 2026."},
        {"pass264",
         "NCSS, LLC. PASS 2026 Documentation, chapter 264: Bridging Study Sensitivity Index. "
         "Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::pharma
