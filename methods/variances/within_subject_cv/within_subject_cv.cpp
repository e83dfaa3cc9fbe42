/*
 * Computes the power of a normal test that compares the within-subject CVs of two products, and
 * converts between the ways the effect can be entered. Everything turns on one canonical effect,
 * the reference CV minus the test CV: to_canonical derives it, and power subtracts it from the
 * reference CV to get the test CV back. The two CVs and arm sizes then go to standard_error, whose
 * result feeds the shared normal approximation. from_canonical runs the conversion backwards, and
 * derived_extras reports σ* by the formula that standard_error uses. Missing or refused input
 * travels back as an error value and is not thrown.
 */
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/variances/f_ratio_power.hpp"

namespace sorvelt::variances {
namespace {

using within_subject_cv::reduction;
using within_subject_cv::size_axis;

// σ*² of a CV estimated from m replicates under the simple model.
double simple_sigma_star_squared(double cv, double m) {
    // Returns the square, so callers take the root themselves. Replicates shrink only the first
    // term: a CV of 0.7 with m = 2 gives 0.1225 + 0.2401 = 0.3626, and no number of replicates
    // brings it below 0.2401.
    return cv * cv / (2 * m) + cv * cv * cv * cv;
}

// The standard error of the CV difference at n_test and n_reference subjects
// under the chosen model: σ* entered for each product under the conditional
// model (replicates unread), σ* from the CVs and m under the simple one.
std::expected<double, ComputeError> standard_error(const PowerContext& ctx, double cv_test,
                                                   double cv_reference, double n_test,
                                                   double n_reference) {
    // The CV arguments go unused in this branch; the CVs then reach the power only through their
    // difference.
    if (ctx.choice("model", "simple") == "conditional") {
        const auto star_test = inputs::required(ctx.nums, "sd_star_treatment");
        if (!star_test) return std::unexpected(star_test.error());
        const auto star_reference = inputs::required(ctx.nums, "sd_star_control");
        if (!star_reference) return std::unexpected(star_reference.error());
        // The variances of two independent arms add, each divided by its own size: σ* of 0.3 and
        // 0.35 at 15 subjects per arm give √(0.2125 / 15) ≈ 0.119.
        return std::sqrt(*star_test * *star_test / n_test +
                         *star_reference * *star_reference / n_reference);
    }
    const auto m = inputs::required(ctx.nums, "replicates");
    if (!m) return std::unexpected(m.error());
    // Written as a negated comparison so that NaN is refused along with values below 2.
    if (!(*m >= 2)) {
        return std::unexpected(inputs::refused(
            "replicates",
            i18n::render("kernel.variance-within-subject-cv.refusal.replicates",
                         "a within-subject CV needs at least two replicates per subject")));
    }
    // CVs of 0.5 and 0.7 with two replicates give σ*² of 0.125 and 0.3626, so 34 subjects per arm
    // yield √(0.4876 / 34) ≈ 0.120.
    return std::sqrt(simple_sigma_star_squared(cv_test, *m) / n_test +
                     simple_sigma_star_squared(cv_reference, *m) / n_reference);
}

}  // namespace

std::string_view VarianceWithinSubjectCv::id() const {
    return "variance-within-subject-cv";
}

// The first string is the same literal that id() returns, and the message keys in this file
// contain it too, so a rename has to touch them all.
MethodMeta VarianceWithinSubjectCv::metadata() const {
    return MethodMeta{
        "variance-within-subject-cv",
        "M16",
        "Two within-subject coefficients of variation",
        "Sizes a parallel study with replicate measurements comparing the intra-subject "
        "coefficient of variation of a test product with a reference — the normal test of the "
        "CV difference under Quan & Shih's simple random-effects model or Ruda & Tse's "
        "conditional one, for equality, non-inferiority, superiority and similarity.",
        {"coefficient of variation", "CV", "within-subject CV", "intra-subject CV",
         "reproducibility", "highly variable drug", "equivalence of CVs"},
        {"variances", "coefficient of variation", "parallel", "replicated"},
        Maturity::validated,
    };
}

std::span<const std::string_view> VarianceWithinSubjectCv::admitted_modifiers() const {
    return admitted::parallel_rank;
}

// The same key is read by power and filled by to_canonical, so the three must stay in step.
std::string_view VarianceWithinSubjectCv::effect_param() const {
    return reduction;
}

// Each input is checked before the arithmetic that relies on it: positive CVs before the σ*
// formula, arm sizes of at least one before the division. The first failing check decides which
// error the caller sees.
std::expected<double, ComputeError> VarianceWithinSubjectCv::power(const PowerContext& ctx) const {
    const auto checked = direction_check(ctx);
    if (!checked) return std::unexpected(checked.error());
    const auto d = inputs::required(ctx.nums, reduction);
    if (!d) return std::unexpected(d.error());
    const auto cv_reference = inputs::required(ctx.nums, "cv_control");
    if (!cv_reference) return std::unexpected(cv_reference.error());
    // Undoes the canonical effect: a reference CV of 0.7 and a reduction of 0.2 leave 0.5. A
    // negative reduction is valid and means a more variable test product.
    const double cv_test = *cv_reference - *d;
    if (!(*cv_reference > 0) || !(cv_test > 0)) {
        // The test product's CV is what the reduction leaves of the
        // reference's: a reduction as large as the reference CV is at fault.
        return std::unexpected(inputs::refused(
            *cv_reference > 0 ? reduction : "cv_control",
            i18n::render("kernel.variance-within-subject-cv.refusal.cv_control",
                         "both coefficients of variation must be positive")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The product stays fractional, so power varies smoothly with n. At a ratio of 0.5, n = 1
    // gives 0.5 test subjects and is refused below, while n = 2 just passes.
    const double n_test = reads::allocation_ratio(ctx.nums) * *n;
    if (!(*n >= 1) || !(n_test >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.variance-within-subject-cv.refusal.subjects_per_arm",
                                    "each arm needs at least one subject")));
    }
    // The test arm's CV and size come first in each pair; swapping one pair alone would divide a
    // variance by the wrong arm's size.
    const auto se = standard_error(ctx, cv_test, *cv_reference, n_test, *n);
    if (!se) return std::unexpected(se.error());
    // The sidedness is read under every frame; it matters under equality only.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The standard error does not depend on the difference assumed under the null, so the callback
    // ignores its argument and returns the value also passed for the alternative.
    return z_approx::two_se_frame_power([&](double) { return *se; }, *one_sided, ctx.analysis, *d,
                                        *se, 0);
}

// An empty optional means that an input is not there yet, which is not an error; only an unknown
// group or variant name is.
std::expected<std::optional<double>, ComputeError> VarianceWithinSubjectCv::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "cv_treatment") {
        const auto reference = values.num("cv_control");
        const auto test = values.num("cv_treatment");
        if (!reference || !test) return std::optional<double>{};
        return std::optional(*reference - *test);
    }
    // The entered difference is test minus reference, the opposite sign of the canonical effect:
    // −0.1 becomes a reduction of 0.1. The reference CV is not needed here.
    if (variant == "cv_difference") {
        const auto difference = values.num("cv_difference");
        if (!difference) return std::optional<double>{};
        return std::optional(-*difference);
    }
    if (variant == reduction) return values.num(reduction);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Inverse of to_canonical: with a reference CV of 0.7, a reduction of 0.2 gives back a test CV of
// 0.5. Unlike there, unknown names and missing values both end in nullopt.
std::optional<std::vector<IdValue>> VarianceWithinSubjectCv::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto c = values.num(reduction);
    if (group != "effect" || !c) return std::nullopt;
    if (variant == "cv_treatment") {
        const auto reference = values.num("cv_control");
        if (!reference) return std::nullopt;
        return std::vector<IdValue>{{"cv_treatment", *reference - *c}};
    }
    if (variant == "cv_difference") return std::vector<IdValue>{{"cv_difference", -*c}};
    if (variant == reduction) return std::vector<IdValue>{{std::string(reduction), *c}};
    return std::nullopt;
}

// The sizes are ignored because σ* describes a single subject's contribution. For CVs of 0.5 and
// 0.7 with two replicates the results are about 0.354 and 0.602.
std::vector<DerivedExtra> VarianceWithinSubjectCv::derived_extras(const Values& values,
                                                                  const IdMap<double>&) const {
    const auto d = values.num(reduction);
    const auto cv_reference = values.num("cv_control");
    const auto m = values.num("replicates");
    // Under the conditional model σ* is itself an input, so there is nothing to derive.
    if (values.choice("model", "simple") != "simple" || !d || !cv_reference || !m) return {};
    return {
        {"sd_star_treatment_derived",
         i18n::render("kernel.variance-within-subject-cv.derived.sd_star_treatment_derived",
                      "σ* of the test product under the simple model, √(CV²/(2m) + CV⁴)"),
         std::sqrt(simple_sigma_star_squared(*cv_reference - *d, *m))},
        {"sd_star_control_derived",
         i18n::render("kernel.variance-within-subject-cv.derived.sd_star_control_derived",
                      "σ* of the reference product under the simple model"),
         std::sqrt(simple_sigma_star_squared(*cv_reference, *m))},
    };
}

std::vector<Reference> VarianceWithinSubjectCv::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §9.2, comparing intra-subject CVs."},
        {"pass149",
         "NCSS, LLC. PASS 2026 Documentation, chapter 149: Equivalence Tests for the Difference of "
         "Two Within-Subject CVs in a Parallel Design. Kaysville, Utah; 2026."},
        {"quan1996",
         "Quan H, Shih WJ. Assessing reproducibility by the within-subject coefficient of "
         "variation with random effects models. Biometrics. 1996;52(4):1195-1203."},
        {"ruda1990",
         "Ruda S-C, Tse S-K. A related problem in bioavailability/bioequivalence studies — "
         "estimation of the intrasubject variability with a common CV. Biometrical Journal. "
         "1990;32(5):597-607."},
    };
}

}  // namespace sorvelt::variances
