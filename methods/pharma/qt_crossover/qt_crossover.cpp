/*
 * Computes the power of a two-sequence crossover from a difference, a recording's SD, the
 * replicate settings, the period variance ratio γ and the subjects per sequence. The power reduces
 * to one standard error handed to the engine's normal power, and the ceiling reuses that formula
 * without its sample-size term, so the two must change together. Effect conversions, replicate
 * rows and references are delegated to the parallel design, which ties this method to its
 * parameter names. The object holds no state between calls; each method reads what it needs from
 * its arguments.
 */
#include "methods/pharma/qt_crossover/qt_crossover.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {

using qt_crossover::size_axis;

// The same string opens the metadata and forms part of the kernel text keys, so renaming it means
// changing all of them.
std::string_view QtCrossover::id() const {
    return "pharma-qt-crossover";
}

MethodMeta QtCrossover::metadata() const {
    return MethodMeta{
        "pharma-qt-crossover",
        "M18",
        "QT/QTc study with recording replicates — two-sequence crossover",
        "Compares two treatments on the mean QT (or QTc) interval in a two-period, two-sequence "
        "crossover with several ECG recordings per subject at the time point: Ruda's model with "
        "a random period effect, whose variance does not average away with more subjects and "
        "caps the power.",
        {"QT", "QTc", "QT interval", "QT prolongation", "thorough QT", "TQT", "ECG replicates",
         "replicate ECGs", "cardiac safety", "ICH E14", "period effect"},
        {"pharma", "means", "crossover", "continuous", "qt"},
        Maturity::beta,
    };
}

// A span does not own its elements, so the list it views has to outlive the call; a local array
// would dangle.
std::span<const std::string_view> QtCrossover::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

// Names the parameter that power() reads as the effect, so the two strings have to stay equal.
std::string_view QtCrossover::effect_param() const {
    return "difference";
}

// Reads and checks inputs one at a time and returns the first refusal, so the order of the blocks
// decides which message a caller sees when several inputs are wrong.
std::expected<double, ComputeError> QtCrossover::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "difference");
    if (!d) return std::unexpected(d.error());
    const auto sd = inputs::required(ctx.nums, "sd_recording");
    if (!sd) return std::unexpected(sd.error());
    // K and ρ are read and checked together here, ahead of γ: with K 0 and γ -1 the refusal is
    // about the replicates.
    const auto replicates = qt_parallel::replicates_and_correlation(ctx.nums);
    if (!replicates) return std::unexpected(replicates.error());
    const auto gamma = inputs::required(ctx.nums, "period_variance_ratio");
    if (!gamma) return std::unexpected(gamma.error());
    // Written as a negated comparison so that NaN is refused too; zero passes and means no period
    // effect.
    if (!(*gamma >= 0)) {
        return std::unexpected(inputs::refused(
            "period_variance_ratio",
            i18n::render("kernel.pharma-qt-crossover.refusal.period_variance_ratio",
                         "the period effect's variance is a variance, so its ratio to a "
                         "recording's cannot be negative")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Refuses NaN as well as sizes below 1. Fractional sizes such as 7.25 are accepted, so power
    // can be evaluated between whole sizes.
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.pharma-qt-crossover.refusal.participants_per_sequence",
                                    "at least one subject per sequence is required")));
    }
    // Only the replicate term is divided by n. With γ 0.004 and a replicate term of 0.005 after
    // division, the standard error is σ√0.009, about 0.095σ; a larger n can bring it towards
    // 0.063σ but not below.
    const double se = *sd * std::sqrt(*gamma + qt_parallel::replicate_factor(*replicates) / *n);
    return engine::normal_frame_power(ctx.analysis, *d, se);
}

// Gives no note, rather than an error, when an input is absent; power() is where a missing value
// is refused by name.
std::optional<SizeNote> QtCrossover::power_ceiling(const PowerContext& ctx,
                                                   std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto gamma = reads::find_num(ctx.nums, "period_variance_ratio");
    // With γ 0 the standard error tends to zero as n grows, so there is no ceiling to report.
    if (!gamma || !(*gamma > 0)) return std::nullopt;
    const auto d = reads::find_num(ctx.nums, "difference");
    const auto sd = reads::find_num(ctx.nums, "sd_recording");
    if (!d || !sd) return std::nullopt;
    // The value is power() with the n term dropped. For d 0.3, σ 1 and γ 0.01 the standard error
    // is 0.1 and the two-sided 5% power stops near 0.851.
    return SizeNote{
        i18n::render("kernel.pharma-qt-crossover.ceiling.participants_per_sequence",
                     "each treatment is given in only two periods, so the random period "
                     "effect's variance (γ = {gamma} of a single recording's) stays in the "
                     "difference however many subjects are enrolled; a smaller period effect, a "
                     "larger difference or a parallel design would be needed",
                     {{"gamma", i18n::Arg::num(*gamma)}}),
        engine::normal_frame_power(ctx.analysis, *d, *sd * std::sqrt(*gamma))};
}

// The schema takes its effect group from the parallel design, so the conversions, here and in the
// reverse direction, must come from there as well.
std::expected<std::optional<double>, ComputeError> QtCrossover::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return qt_parallel::effect_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> QtCrossover::from_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) const {
    return qt_parallel::effect_from_canonical(group, variant, values);
}

std::vector<DerivedExtra> QtCrossover::derived_extras(const Values& values,
                                                      const IdMap<double>& sizes) const {
    // The shared replicate rows come first; the rows added below follow them in a fixed order that
    // the tests index.
    std::vector<DerivedExtra> rows = qt_parallel::replicate_rows(values);
    const auto sd = values.num("sd_recording");
    const auto gamma = values.num("period_variance_ratio");
    // Without a period effect the floor would be zero, so the row is left out.
    if (sd && *sd > 0 && gamma && *gamma > 0) {
        rows.push_back({"se_floor",
                        i18n::render("kernel.pharma-qt-crossover.derived.se_floor",
                                     "Standard error the difference keeps however many subjects, "
                                     "σ√γ"),
                        *sd * std::sqrt(*gamma)});
    }
    // The total needs a size on this axis. Rounding to whole subjects comes before doubling: 95.5
    // per sequence becomes 96 and gives 192, where doubling first would give 191.
    if (const auto size = sizes.find(size_axis); size != sizes.end()) {
        rows.push_back({"participants_total",
                        i18n::render("kernel.pharma-qt-crossover.derived.participants_total",
                                     "Total subjects analysed (two sequences)"),
                        counts::total(2 * arm_counts::whole_count(size->second))});
    }
    return rows;
}

std::vector<Reference> QtCrossover::references() const {
    return qt_parallel::references();
}

}  // namespace sorvelt::pharma
