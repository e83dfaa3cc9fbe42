/*
 * Computes the power of a two-group comparison of mean QT by the normal approximation, and
 * supplies the identity, effect conversions, derived rows and reference that go with it. power
 * reads its inputs one by one, returns the first refusal it meets, and turns σ, the group sizes
 * and the replicate factor into a standard error for normal_frame_power. The effect is held as a
 * plain difference; its conversion from and to the standardised form is left to the shared
 * qt_parallel functions. No state is kept: the methods are const and work from their arguments.
 */
#include "methods/pharma/qt_parallel/qt_parallel.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {

using qt_parallel::size_axis;

std::string_view QtParallel::id() const {
    return "pharma-qt-parallel";
}

MethodMeta QtParallel::metadata() const {
    // The first field repeats the string that id returns, so the two must change together.
    return MethodMeta{
        "pharma-qt-parallel",
        "M18",
        "QT/QTc study with recording replicates — parallel groups",
        "Compares two groups on the mean QT (or QTc) interval at a time point when each "
        "subject's ECG is recorded several times and the replicates are averaged: Ruda's "
        "random-subject model, in which the replicates save subjects only to the extent that "
        "they are not correlated.",
        {"QT", "QTc", "QT interval", "QT prolongation", "thorough QT", "TQT", "ECG replicates",
         "replicate ECGs", "cardiac safety", "ICH E14"},
        {"pharma", "means", "parallel", "continuous", "qt"},
        Maturity::beta,
    };
}

std::span<const std::string_view> QtParallel::admitted_modifiers() const {
    return admitted::parallel_ratio;
}

// Names the canonical key of the effect: the one power reads, and the one effect_to_canonical
// produces from either variant.
std::string_view QtParallel::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> QtParallel::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto sd = inputs::required(ctx.nums, "sd_recording");
    if (!sd) return std::unexpected(sd.error());
    const auto replicates = qt_parallel::replicates_and_correlation(ctx.nums);
    if (!replicates) return std::unexpected(replicates.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negated comparison so that NaN is refused along with values below 1. A size of
    // 0 would otherwise divide by zero in the standard error.
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-qt-parallel.refusal.participants_per_arm",
                                    "at least one subject per group is required")));
    }
    // n is the control group and r·n the treated one, which is not rounded here: r 1.5 with n 35
    // counts as 52.5. With σ 1, r 1, n 50, K 3 and ρ 0.8 the factor is 0.8667, so se = √(0.04 ·
    // 0.8667) ≈ 0.186.
    const double se =
        *sd * std::sqrt((1 / (r * *n) + 1 / *n) * qt_parallel::replicate_factor(*replicates));
    return engine::normal_frame_power(ctx.analysis, *d, se);
}

std::expected<std::optional<double>, ComputeError> QtParallel::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return qt_parallel::effect_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> QtParallel::from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const {
    return qt_parallel::effect_from_canonical(group, variant, values);
}

std::vector<DerivedExtra> QtParallel::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = qt_parallel::replicate_rows(values);
    const auto size = sizes.find(size_axis);
    // The replicate rows need no sample size, so they are still returned when none is known; just
    // the arm counts are dropped.
    if (size == sizes.end()) return rows;
    for (DerivedExtra& row : arm_counts::rows(
             size->second, reads::allocation_ratio(values.nums), "participants_treatment",
             [] { return i18n::render("kernel.pharma-qt-parallel.derived.participants_treatment",
                          "Treatment-group subjects (implied by the allocation "
                          "ratio)"); },
             i18n::render("kernel.pharma-qt-parallel.derived.participants_total",
                          "Total subjects analysed"))) {
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Reference> QtParallel::references() const {
    return qt_parallel::references();
}

}  // namespace sorvelt::pharma
