/*
 * Runs a method's power, half-width or assurance behind shared checks. Each of the three first
 * asks refusal_before, then calls the kernel over a context built for the given sizes, and passes
 * the kernel's own error on unchanged. Powers and assurances then go through checked_power, while
 * a half-width need only be finite. Only the power and the scan start see the diluted effect, so a
 * search starts from the same numbers that its powers are computed with.
 */
#include "core/engine/evaluation.hpp"

#include <cmath>
#include <optional>

#include "core/engine/effect_scale.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {

namespace {

// What stops an evaluation before the method is called.
std::optional<ComputeError> refusal_before(const Evaluation& at) {
    // Cancellation is asked first, so a stopped job answers cancelled even when its level is
    // unusable too.
    if (at.cancelled()) return ComputeError::cancelled();
    return usable_alpha(at.analysis);
}

// The effect's value diluted by the modifiers' effect scale, in a copy of the
// numbers; absent when the scale leaves the effect as entered.
std::optional<IdMap<double>> scaled_nums(const Evaluation& at) {
    // Both a scale of 1 and an effect parameter missing from the numbers end in nums.end(), so
    // neither costs a copy.
    const auto effect = at.effect_scale < 1 ? at.nums.find(at.kernel.effect_param()) : at.nums.end();
    if (effect == at.nums.end()) return std::nullopt;
    IdMap<double> scaled = at.nums;
    // Dilution moves the effect toward its null, not toward 0: a ratio
    // of 1.5 diluted by half is 1.25.
    double& value = scaled.find(effect->first)->second;
    // The null is taken from the undiluted at.nums; value refers into the copy, so the caller's
    // map keeps the effect as entered.
    value = scaled_effect(value, at.kernel.effect_null_at(at.nums), at.effect_scale);
    return scaled;
}

}  // namespace

bool Evaluation::cancelled() const {
    // A null pointer and an empty function both count as no query, and the simulation is asked
    // only when the first query has not said yes.
    if (cancel != nullptr && *cancel && (*cancel)()) return true;
    return simulation != nullptr && simulation->cancelled();
}

std::expected<double, ComputeError> power_at(const Evaluation& at, const IdMap<double>& sizes) {
    if (auto refused = refusal_before(at)) return std::unexpected(std::move(*refused));

    // The copy stays in a local so that it outlives the context that reads it during the method
    // call.
    const auto scaled = scaled_nums(at);
    const auto power = scaled ? at.kernel.power(at.context(sizes).with_nums(*scaled))
                              : at.kernel.power(at.context(sizes));
    if (!power) return power;
    return checked_power(at.kernel, *power);
}

// This asks the method directly, without polling for cancellation or checking the level.
std::optional<std::int64_t> scan_start_at(const Evaluation& at, const IdMap<double>& sizes,
                                          std::string_view axis, double target_power) {
    const auto scaled = scaled_nums(at);
    return scaled ? at.kernel.scan_start(at.context(sizes).with_nums(*scaled), axis, target_power)
                  : at.kernel.scan_start(at.context(sizes), axis, target_power);
}

std::expected<double, ComputeError> checked_power(const Method& kernel, double value) {
    // The margin absorbs rounding at the ends: −5e-10 becomes 0 and 1.0000000005 becomes 1, while
    // −1e-6 or 1.2 is refused.
    if (std::isfinite(value) && value >= -1e-9 && value <= 1.000000001) {
        return value < 0 ? 0.0 : value > 1 ? 1.0 : value;
    }
    return std::unexpected(not_a_probability(kernel, value));
}

ComputeError not_a_probability(const Method& kernel, double value) {
    // A message never prints a number that is not one.
    if (!std::isfinite(value)) {
        return ComputeError::no_solution(
            "power", i18n::render("core.solve.power-not-a-number",
                                  "method `{kernel}` produced no finite number for the power at "
                                  "these inputs; check the entered values for an impossible "
                                  "combination",
                                  {{"kernel", i18n::Arg::from(kernel.id())}}));
    }
    // Only a finite value gets this far, so it can be printed.
    return ComputeError::no_solution(
        "power", i18n::render("core.solve.power-not-a-probability",
                              "method `{kernel}` produced a power of {power} at these inputs, "
                              "which is not a probability; check the entered values for an "
                              "impossible combination",
                              {{"kernel", i18n::Arg::from(kernel.id())},
                               {"power", i18n::Arg::real(value)}}));
}

std::expected<double, ComputeError> half_width_at(const Evaluation& at,
                                                  const IdMap<double>& sizes) {
    if (auto refused = refusal_before(at)) return std::unexpected(std::move(*refused));
    const auto width = at.kernel.half_width(at.context(sizes));
    // An error and a finite width leave here alike; nothing is clamped, so a negative width passes
    // through.
    if (!width || std::isfinite(*width)) return width;
    // A message never prints a number that is not one.
    return std::unexpected(ComputeError::no_solution(
        "half_width", i18n::render("core.precision.half-width-not-finite",
                                   "method `{kernel}` produced no finite number for the half-width "
                                   "at these inputs; check the entered values for an impossible "
                                   "combination",
                                   {{"kernel", i18n::Arg::from(at.kernel.id())}})));
}

std::expected<double, ComputeError> assurance_at(const Evaluation& at,
                                                 const IdMap<double>& sizes) {
    if (auto refused = refusal_before(at)) return std::unexpected(std::move(*refused));
    const auto assurance = at.kernel.assurance(at.context(sizes));
    if (!assurance) return assurance;
    return checked_power(at.kernel, *assurance);
}

}  // namespace sorvelt::engine
