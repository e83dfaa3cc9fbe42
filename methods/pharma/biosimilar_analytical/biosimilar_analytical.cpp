/*
 * Computes the power of two one-sided t tests for the mean difference between test and reference
 * lots, and supplies the conversions, notes and report rows around that calculation. The
 * difference and the acceptance criterion can each be entered on the attribute's own scale or as a
 * multiple of σR; to_canonical turns either entry into the absolute value that power reads, and
 * from_canonical goes back. The power and the derived rows share one formula for the degrees of
 * freedom, so they agree on which sizes are usable. No method keeps state: each works from the
 * values passed to it.
 */
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"

#include <cmath>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tost_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

using biosimilar_analytical::size_axis;

// ν = nT + k·nT − 2, the pooled variance's degrees of freedom.
double pooled_df(double n_test, double k) {
    // k·nT is not rounded, so the result may be fractional: 10 test lots at k = 1.25 give 10 +
    // 12.5 − 2 = 20.5. Callers must check that it is at least 1 before using it in a t
    // distribution.
    return n_test + k * n_test - 2;
}

// Wraps a single id and value in the list form that from_canonical returns; the optional it gives
// back is always filled.
std::optional<std::vector<IdValue>> one(std::string_view id, double value) {
    return std::vector<IdValue>{{std::string(id), value}};
}

// The canonical entry of each group and its entry as a multiple of σR.
struct GroupEntries {
    // Both views point at string literals, which live as long as the program, so a GroupEntries
    // can be copied and returned freely.
    std::string_view absolute;
    std::string_view multiple;
};

// The single place that ties a group to its two entry names, used by both conversion directions. A
// new group that can be given as a multiple of σR needs a line here, or to_canonical reports it as
// unknown and from_canonical yields nothing.
std::optional<GroupEntries> entries_of(std::string_view group) {
    if (group == "difference") return GroupEntries{"difference", "difference_multiple"};
    if (group == "eac") return GroupEntries{"eac", "eac_multiple"};
    return std::nullopt;
}

}  // namespace

// The same string is the first field of metadata() and is part of the message keys below, so a
// change here has to be carried through to them.
std::string_view BiosimilarAnalytical::id() const {
    return "pharma-biosimilar-analytical";
}

MethodMeta BiosimilarAnalytical::metadata() const {
    return MethodMeta{
        "pharma-biosimilar-analytical",
        "M18",
        "Analytical similarity — Tier 1 equivalence test (biosimilar)",
        "Sizes FDA's Tier 1 equivalence test of a critical quality attribute: lots of a proposed "
        "biosimilar against lots of the reference product, two one-sided t tests within an "
        "equivalence acceptance criterion of a multiple of the reference lots' standard "
        "deviation (1.5 σR by FDA's recommendation), with the power at a true difference of "
        "σR/8 by default. Solves for the test lots, the power, or the narrowest acceptance "
        "criterion the lots can meet.",
        {"biosimilar", "biosimilarity", "analytical similarity", "Tier 1",
         "equivalence acceptance criterion", "EAC", "critical quality attribute", "CQA",
         "reference lots", "follow-on biologic", "TOST"},
        {"means", "parallel", "continuous", "equivalence", "pharma", "biosimilar"},
        Maturity::validated,
    };
}

std::span<const std::string_view> BiosimilarAnalytical::admitted_modifiers() const {
    return {};
}

// The quantity solved for as the effect is the acceptance criterion, not the assumed true
// difference, which stays a fixed input. This is what makes "the narrowest criterion the lots can
// meet" an answer.
std::string_view BiosimilarAnalytical::effect_param() const {
    return "eac";
}

// Inputs are fetched one at a time and the first one that fails is returned as the error, so the
// order of the reads decides which problem the user sees when several are missing.
std::expected<double, ComputeError> BiosimilarAnalytical::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto eac = inputs::required(ctx.nums, "eac");
    if (!eac) return std::unexpected(eac.error());
    const auto sd = inputs::required(ctx.nums, "sd_reference");
    if (!sd) return std::unexpected(sd.error());
    const auto k = inputs::required(ctx.nums, "reference_lots_per_test_lot");
    if (!k) return std::unexpected(k.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const double df = pooled_df(*n, *k);
    // Written as a negated comparison so that a NaN is refused along with values below 1. One test
    // lot at k = 1 leaves 0 and is refused; one test lot at k = 2 leaves exactly 1 and goes
    // through.
    if (!(df >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-biosimilar-analytical.refusal.test_lots",
                                    "the test and reference lots together must leave at least "
                                    "one degree of freedom for the pooled variance")));
    }
    // One σR serves both groups, and k·nT stands for the reference lots. With σR = 18 and 14 lots
    // each, this is 18·√(2/14) ≈ 6.80 on 26 degrees of freedom.
    const double se = *sd * std::sqrt(1 / *n + 1 / (*k * *n));
    // The difference keeps its sign here, while the criterion is the half-width of limits placed
    // symmetrically around zero. Both must already be in absolute units, as the standard error is.
    return dist::tost_t_power(*d, se, df, *eac, ctx.analysis.alpha);
}

std::optional<SizeNote> BiosimilarAnalytical::power_ceiling(const PowerContext& ctx,
                                                            std::string_view axis) const {
    // Only the lots axis has a ceiling; absent inputs also give no note rather than an error,
    // since power() is what reports them.
    if (axis != size_axis) return std::nullopt;
    const auto d = ctx.nums.find("difference");
    const auto eac = ctx.nums.find("eac");
    if (d == ctx.nums.end() || eac == ctx.nums.end()) return std::nullopt;
    // Equality counts as outside: a true difference exactly on the limit, such as −27 against ±27,
    // is already non-equivalence, and there the power cannot rise above alpha however many lots
    // are tested. The absolute value covers both limits, and the negated form gives no note when
    // either number is NaN.
    if (!(std::fabs(d->second) >= eac->second)) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.pharma-biosimilar-analytical.ceiling.test_lots",
                     "the assumed true difference, {delta}, is not inside the equivalence "
                     "acceptance criterion of ±{eac}: similarity is then false, and no number "
                     "of lots shows it more often than the significance level. A smaller "
                     "assumed difference or a wider criterion is needed",
                     {{"delta", i18n::Arg::num(d->second)}, {"eac", i18n::Arg::num(eac->second)}}),
        ctx.analysis.alpha};
}

// There are three outcomes: a value, an empty optional when an entry the variant needs is absent,
// and an error when the group or the variant is not known. Callers must keep the last two apart.
std::expected<std::optional<double>, ComputeError> BiosimilarAnalytical::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto entries = entries_of(group);
    if (entries && variant == "absolute") return values.num(entries->absolute);
    if (entries && variant == "multiple") {
        const auto multiple = values.num(entries->multiple);
        const auto sd = values.num("sd_reference");
        if (!multiple || !sd) return std::nullopt;
        // A multiple of 1.5 with σR = 18 becomes 27. The result depends on σR, so it has to be
        // worked out again whenever σR changes.
        return *multiple * *sd;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The reverse of to_canonical, except that an unknown group or variant gives nothing here instead
// of an error.
std::optional<std::vector<IdValue>> BiosimilarAnalytical::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto entries = entries_of(group);
    if (!entries) return std::nullopt;
    const auto value = values.num(entries->absolute);
    if (!value) return std::nullopt;
    if (variant == "absolute") return one(entries->absolute, *value);
    if (variant == "multiple") {
        const auto sd = values.num("sd_reference");
        // A multiple of no spread is no number.
        if (!sd || !(*sd > 0)) return std::nullopt;
        // Undoes the product in to_canonical: 27 over a σR of 18 gives back 1.5.
        return one(entries->multiple, *value / *sd);
    }
    return std::nullopt;
}

std::vector<DerivedExtra> BiosimilarAnalytical::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto size = sizes.find(size_axis);
    const auto k = values.num("reference_lots_per_test_lot");
    if (size == sizes.end() || !k) return {};
    // The rows describe whole lots, so the solved size goes through whole_count before the degrees
    // of freedom and the reference lots are derived from it.
    const double n_test = arm_counts::whole_count(size->second);
    const double df = pooled_df(n_test, *k);
    // Applies the same limit as power(), but leaves the rows out instead of returning an error.
    if (!(df >= 1)) return {};
    // Only the reported count is made whole; df above keeps the unrounded k·nT, as the power does.
    // With a fractional k·nT, the total lots minus 2 can therefore differ from the degrees of
    // freedom shown.
    const double n_reference = arm_counts::whole_count(*k * n_test);
    std::vector<DerivedExtra> rows = {
        {"reference_lots",
         i18n::render("kernel.pharma-biosimilar-analytical.derived.reference_lots",
                      "Reference-product lots (implied by the ratio)"),
         n_reference},
        {"lots_total",
         i18n::render("kernel.pharma-biosimilar-analytical.derived.lots_total",
                      "Lots tested in all"),
         counts::total(n_test + n_reference)},
        {"df_residual",
         i18n::render("kernel.pharma-biosimilar-analytical.derived.df_residual",
                      "Degrees of freedom of the pooled variance"),
         df},
    };
    // The quantile needs a level strictly between 0 and 1, so without one this row alone is
    // dropped and the others still appear. At alpha 0.05 with 10 lots each, the value is about
    // 1.734 on 18 degrees of freedom.
    if (const auto alpha = values.num("alpha"); alpha && *alpha > 0 && *alpha < 1) {
        rows.push_back({"t_critical_value",
                        i18n::render("kernel.pharma-biosimilar-analytical.derived.t_critical_value",
                                     "Critical value of each one-sided t test"),
                        dist::t_upper_quantile(*alpha, df)});
    }
    return rows;
}

std::vector<Reference> BiosimilarAnalytical::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §10.6, Equations 10.24-10.27."},
        {"pass685",
         "NCSS. PASS 2026 Sample Size Software, chapter 685: Biosimilarity Tests for the "
         "Difference Between Means using a Parallel Two-Group Design. Kaysville, Utah: NCSS, "
         "LLC."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. §3.4 and Table III."},
        {"wu2018tier1",
         "Wu K, Pan H, Li C, Zhao Q, Vazu L, Xia J. An evaluation roadmap for critical quality "
         "attributes from tier 1 in analytical similarity assessment. PLoS One. "
         "2018;13(12):e0208354."},
        {"schuirmann1987",
         "Schuirmann DJ. A comparison of the two one-sided tests procedure and the power approach "
         "for assessing the equivalence of average bioavailability. J Pharmacokinet Biopharm. "
         "1987;15(6):657-680."},
    };
}

}  // namespace sorvelt::pharma
