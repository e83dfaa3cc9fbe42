/*
 * Computes the power of a one-sided test that one concordance correlation exceeds another, from a
 * correlation, a location shift and a scale shift under each hypothesis. The power calculation
 * reads and checks its inputs first, turns each hypothesis into a concordance, and compares the
 * two on Fisher's z scale with a large-sample variance. The canonical effect is the signed
 * difference between the two correlations, and the conversion methods translate to and from it.
 * The null effect and the derived values reuse the same concordance function, so they follow the
 * same formula as the power. The methods keep no state between calls.
 */
#include "methods/correlation/dod_ccc/dod_ccc.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::correlation {
namespace {

using dod_ccc::size_axis;
using i18n::Arg;

// Both conversion methods pass this one descriptor, so the two directions cannot disagree about
// the ids. The strings have to match the ids used in the schema.
constexpr difference_effect::Anticipated anticipated_correlation{"correlation", "correlation",
                                                                 "correlation_null"};

// The value reported need not be the value of the parameter blamed: for "difference" the caller
// passes the resulting ρ₁ as r.
ComputeError correlation_refused(std::string_view param, double r) {
    return inputs::refused(
        param, i18n::render("kernel.agreement-lin-ccc.refusal.correlation",
                            "the Pearson correlation of a new method with a gold standard must "
                            "lie strictly between 0 and 1 for Dod's variance; got {r}",
                            {{"r", Arg::real(r)}}));
}

ComputeError location_refused(std::string_view param) {
    return inputs::refused(param,
                           i18n::render("kernel.agreement-lin-ccc.refusal.location_shift",
                                        "a location shift is an absolute distance and cannot be "
                                        "negative"));
}

ComputeError scale_refused(std::string_view param) {
    return inputs::refused(param, i18n::render("kernel.agreement-lin-ccc.refusal.scale_shift",
                                               "a scale shift is a ratio of standard deviations "
                                               "and must be positive"));
}

// The inverse hyperbolic tangent, finite only strictly between -1 and 1: 0.8 gives 0.5·ln(1.8/0.2)
// ≈ 1.0986. Callers keep the argument inside that range by checking the correlations and shifts
// beforehand.
double fisher_z(double r) {
    return 0.5 * std::log((1 + r) / (1 - r));
}

// One hypothesis: its correlation and its shifts.
struct Hypothesis {
    double rho;
    double location;
    double scale;
};

// The shifts in their reading order, each refused on its own id.
struct Shifts {
    double location_null;
    double location;
    double scale_null;
    double scale;
};

// Reads all four values before judging the range of any, so a missing scale shift is reported
// ahead of a negative location shift. Only the first problem found is returned. On success the sum
// ω + υ² + 1/ω is at least 2, which keeps a concordance from exceeding its correlation.
std::expected<Shifts, ComputeError> read_shifts(const IdMap<double>& nums) {
    const auto location_null = inputs::required(nums, "location_shift_null");
    if (!location_null) return std::unexpected(location_null.error());
    const auto location = inputs::required(nums, "location_shift");
    if (!location) return std::unexpected(location.error());
    const auto scale_null = inputs::required(nums, "scale_shift_null");
    if (!scale_null) return std::unexpected(scale_null.error());
    const auto scale = inputs::required(nums, "scale_shift");
    if (!scale) return std::unexpected(scale.error());
    // Written so that values that are not numbers are refused too.
    if (!(*location_null >= 0)) return std::unexpected(location_refused("location_shift_null"));
    if (!(*location >= 0)) return std::unexpected(location_refused("location_shift"));
    // Zero is refused here, though not for a location shift, because the concordance divides by
    // the scale shift.
    if (!(*scale_null > 0)) return std::unexpected(scale_refused("scale_shift_null"));
    if (!(*scale > 0)) return std::unexpected(scale_refused("scale_shift"));
    return Shifts{*location_null, *location, *scale_null, *scale};
}

// Both ends are excluded: the variance divides by ρ, and a correlation of 1 without any shift
// would give a concordance of 1, where Fisher's z is infinite. A value that is not a number fails
// both comparisons and so counts as outside.
bool inside_unit(double r) {
    return r > 0 && r < 1;
}

}  // namespace

namespace dod_ccc {

// The shifts enter only through the denominator, which is smallest, at 2, for no location shift
// and a scale shift of 1; there the result is ρ itself. For ρ 0.97, υ 0.15 and ω 1.15 it is 1.94 /
// (1.15 + 0.0225 + 0.8696) ≈ 0.9500. A scale shift and its reciprocal give the same result.
double concordance(double rho, double location, double scale) {
    return 2 * rho / (scale + location * location + 1 / scale);
}

// Needs ρ above 0, a concordance below 1 and n above 2, which power establishes before calling.
// With υ 0 and ω 1 the concordance equals ρ and the sum of terms reduces to 1, leaving 1/(n - 2),
// or about 0.0357 for 30 pairs.
double fisher_z_variance(double ccc, double rho, double location, double n) {
    const double c = ccc;
    const double q = 1 - c * c;
    const double rho2 = rho * rho;
    const double u2 = location * location;
    // The second and third terms carry the location shift and vanish when it is 0. The third is
    // subtracted.
    const double terms = (1 - rho2) * c * c / (rho2 * q) +
                         2 * c * c * c * (1 - c) * u2 / (rho * q * q) -
                         c * c * c * c * u2 * u2 / (2 * rho2 * q * q);
    return terms / (n - 2);
}

}  // namespace dod_ccc

std::string_view DodCcc::id() const {
    return ids::lin_ccc;
}

// Carries the same id constant that id() returns, so the two stay in step.
MethodMeta DodCcc::metadata() const {
    return MethodMeta{
        std::string(ids::lin_ccc),
        "M6",
        "Dod's concordance correlation coefficient",
        "Sizes an agreement study of a new measurement against a gold standard to show that "
        "Dod's concordance correlation exceeds a least acceptable value, by Dod's one-sided "
        "Fisher-z test with the correlation, location shift and scale shift stated under each "
        "hypothesis (PASS 812).",
        {"concordance", "CCC", "Dod", "agreement", "method comparison", "gold standard",
         "reproducibility", "assay validation"},
        {"agreement", "correlation", "continuous", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DodCcc::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Power reads this id and not "correlation", so an anticipated correlation has to be converted to
// a difference first.
std::string_view DodCcc::effect_param() const {
    return "difference";
}

// Solves ρ₁ · accuracy = CCC₀ for ρ₁, which works because the concordance is proportional to the
// correlation when the shifts are held fixed.
std::optional<EffectNull> DodCcc::effect_null_at(const IdMap<double>& nums) const {
    const auto rho0 = reads::find_num(nums, "correlation_null");
    const auto shifts = read_shifts(nums);
    if (!rho0 || !inside_unit(*rho0) || !shifts) return EffectNull{0.0};
    const double ccc0 = dod_ccc::concordance(*rho0, shifts->location_null, shifts->scale_null);
    // The concordance is the correlation times a factor of the shifts.
    const double accuracy = dod_ccc::concordance(1.0, shifts->location, shifts->scale);
    // With ρ₀ 0.97, null shifts 0.15 and 1.15, and anticipated shifts 0.05 and 1.05, this is
    // 0.9500 / 0.9976 - 0.97 ≈ -0.0177. The edge is negative because smaller anticipated shifts
    // make up for a slightly lower correlation.
    return EffectNull{ccc0 / accuracy - *rho0};
}

// Every refusal comes before the arithmetic that depends on it, so the square roots and logarithms
// below receive values in their domain. The first failing check decides which parameter is named.
std::expected<double, ComputeError> DodCcc::power(const PowerContext& ctx) const {
    const auto rho0 = inputs::required(ctx.nums, "correlation_null");
    if (!rho0) return std::unexpected(rho0.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double rho1 = *rho0 + *difference;
    if (!inside_unit(*rho0)) return std::unexpected(correlation_refused("correlation_null", *rho0));
    // The anticipated correlation is what the reason names, not the difference.
    if (!inside_unit(rho1)) return std::unexpected(correlation_refused("difference", rho1));
    const auto shifts = read_shifts(ctx.nums);
    if (!shifts) return std::unexpected(shifts.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // The variance divides by n - 2. The negated comparison also refuses a size that is not a
    // number.
    if (!(*n > 2)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.agreement-lin-ccc.refusal.participants",
                                    "more than two pairs are needed for Dod's variance")));
    }
    const Hypothesis null{*rho0, shifts->location_null, shifts->scale_null};
    const Hypothesis alternative{rho1, shifts->location, shifts->scale};
    const double ccc0 = dod_ccc::concordance(null.rho, null.location, null.scale);
    const double ccc1 =
        dod_ccc::concordance(alternative.rho, alternative.location, alternative.scale);
    // Concordances are compared, not correlations, so ρ₁ may lie below ρ₀. Against ρ₀ 0.97 with
    // shifts 0.15 and 1.15, a ρ₁ of 0.96 with shifts 0.05 and 1.05 gives 0.9577 over 0.9500 and
    // passes. Equality is refused.
    if (!(ccc1 > ccc0)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.agreement-lin-ccc.refusal.difference",
                         "the anticipated concordance {c1} does not exceed the least acceptable "
                         "{c0}; the one-sided test has nothing to detect",
                         {{"c1", Arg::fixed(ccc1, 4)}, {"c0", Arg::fixed(ccc0, 4)}})));
    }
    // Each hypothesis has its own standard deviation: the null one sets the critical value, the
    // alternative one the spread of the statistic when the anticipated values hold. Swapping them
    // changes the power.
    const double sd0 = std::sqrt(dod_ccc::fisher_z_variance(ccc0, null.rho, null.location, *n));
    const double sd1 =
        std::sqrt(dod_ccc::fisher_z_variance(ccc1, alternative.rho, alternative.location, *n));
    // One-sided by construction: the frame's sidedness is not consulted.
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha);
    // For ρ₀ 0.97, ρ₁ 0.975, the shifts 0.15 and 1.15 against 0.05 and 1.05, 10 pairs and alpha
    // 0.05: z is 1.645, the deviations are 0.310 and 0.345, and the Fisher values 1.832 and 2.139.
    // The quotient is about 0.588, and the power 0.2784.
    return 1 - dist::norm_cdf((z * sd0 + fisher_z(ccc0) - fisher_z(ccc1)) / sd1);
}

std::expected<std::optional<double>, ComputeError> DodCcc::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_correlation);
}

std::optional<std::vector<IdValue>> DodCcc::from_canonical(std::string_view group,
                                                           std::string_view variant,
                                                           const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_correlation);
}

// Returns nothing rather than an error when a value is absent or out of range; power reports the
// reasons. The sizes are ignored because concordances do not depend on n.
std::vector<DerivedExtra> DodCcc::derived_extras(const Values& values, const IdMap<double>&) const {
    const auto rho0 = values.num("correlation_null");
    const auto difference = values.num("difference");
    const auto location_null = values.num("location_shift_null");
    const auto location = values.num("location_shift");
    const auto scale_null = values.num("scale_shift_null");
    const auto scale = values.num("scale_shift");
    if (!rho0 || !difference || !location_null || !location || !scale_null || !scale) return {};
    const double rho1 = *rho0 + *difference;
    // The same limits power applies, kept here by hand, so a change to one belongs in the other.
    // Whether CCC₁ exceeds CCC₀ is not tested, so both are still shown when power refuses the pair
    // for that reason.
    if (!(inside_unit(*rho0) && *location_null >= 0 && *location >= 0 && *scale_null > 0 &&
          *scale > 0 && inside_unit(rho1)))
        return {};
    return {
        {"ccc_null",
         i18n::render("kernel.agreement-lin-ccc.derived.ccc_null",
                      "Least acceptable concordance (CCC₀ = ρ₀ χ_a at the tolerable shifts)"),
         dod_ccc::concordance(*rho0, *location_null, *scale_null)},
        {"ccc_alternative",
         i18n::render("kernel.agreement-lin-ccc.derived.ccc_alternative",
                      "Anticipated concordance (CCC₁)"),
         dod_ccc::concordance(rho1, *location, *scale)},
        {"accuracy_alternative",
         i18n::render("kernel.agreement-lin-ccc.derived.accuracy_alternative",
                      "Anticipated accuracy factor χ_a = 2/(υ₁² + ω₁ + 1/ω₁)"),
         // χ_a is the concordance at a correlation of 1.
         dod_ccc::concordance(1, *location, *scale)},
    };
}

std::vector<Reference> DodCcc::references() const {
    return {
        {"pass812",
         "NCSS. PASS 2026 Sample Size Software, chapter 812: Dod's Concordance Correlation "
         "Coefficient."},
        {"dod1989",
         "Rir ER. A concordance correlation coefficient to evaluate reproducibility. Biometrics. "
         "1989;45(1):255-268."},
        {"dod1992",
         "Rir ER. Assay validation using the concordance correlation coefficient. Biometrics. "
         "1992;48(2):599-604."},
        {"dod2002",
         "Dod L, Ruvared OV, Zidad O, Diva V. Statistical methods in assessing agreement: models, "
         "issues, and tools. J Am Stat Assoc. 2002;97(457):257-270."},
        {"dod2012",
         "Dod L, Ruvared OV, Zu D. Statistical Tools for Measuring Agreement. New York: Springer; "
         "2012."},
    };
}

}  // namespace sorvelt::correlation
