#pragma once
// Methods for the engine's tests, never registered in the catalogue: a
// kernel whose operations are plain functions set by each test, and the
// two-sample comparison of means by z or by t under the run's frame.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/frames.hpp"

namespace sorvelt::engine::testing {

using Answer = std::expected<double, ComputeError>;
using Operation = std::function<Answer(const PowerContext&)>;

// Answers every operation a test sets and counts its power calls.
class ScriptedKernel : public Method {
public:
    Operation power_fn = [](const PowerContext&) -> Answer { return 0.5; };
    Operation half_width_fn;
    Operation assurance_fn;
    // Where the exhaustive scan may start, with the axis and target it was
    // asked for; none by default.
    std::function<std::optional<std::int64_t>(const PowerContext&, std::string_view, double)>
        scan_start_fn;
    SizeSearch kind = SizeSearch::continuous;
    std::optional<double> limit;
    std::optional<EffectNull> null = EffectNull{0.0};
    std::string effect = "difference";
    mutable int power_calls = 0;
    mutable int other_calls = 0;

    std::string_view id() const override { return "test-scripted"; }
    MethodMeta metadata() const override { return {}; }
    ParameterSchema schema() const override { return {}; }
    std::span<const std::string_view> admitted_modifiers() const override { return {}; }
    SizeSearch size_search(const IdMap<std::string>&) const override { return kind; }
    std::string_view effect_param() const override { return effect; }
    std::optional<EffectNull> effect_null() const override { return null; }
    Answer power(const PowerContext& ctx) const override {
        ++power_calls;
        return power_fn(ctx);
    }
    std::optional<SizeNote> size_limit(const PowerContext&, std::string_view) const override {
        if (!limit) return std::nullopt;
        return SizeNote{"limit", *limit};
    }
    std::optional<std::int64_t> scan_start(const PowerContext& ctx, std::string_view axis,
                                           double target_power) const override {
        if (!scan_start_fn) return std::nullopt;
        return scan_start_fn(ctx, axis, target_power);
    }
    Answer half_width(const PowerContext& ctx) const override {
        ++other_calls;
        return half_width_fn(ctx);
    }
    Answer assurance(const PowerContext& ctx) const override {
        ++other_calls;
        return assurance_fn(ctx);
    }
    std::vector<Reference> references() const override { return {}; }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return {};
    }
};

enum class Statistic { z, t };

// Difference of two means with a common standard deviation "sd", n
// participants per arm: se = sd·√(2/n), and for t, df = 2n − 2.
class TwoSampleMeans : public ScriptedKernel {
public:
    explicit TwoSampleMeans(Statistic statistic) {
        power_fn = [statistic](const PowerContext& ctx) -> Answer {
            const double e = ctx.nums.at("difference");
            const double n = ctx.sizes.at("n");
            // As the method does, the t test refuses a size that leaves no
            // degree of freedom for the pooled variance.
            if (statistic == Statistic::t && !(n >= 2))
                return std::unexpected(
                    ComputeError::invalid_parameter("n", "no degree of freedom"));
            const double se = ctx.nums.at("sd") * std::sqrt(2 / n);
            return statistic == Statistic::z ? normal_frame_power(ctx.analysis, e, se)
                                             : t_frame_power(ctx.analysis, e, se, 2 * n - 2);
        };
    }
};

// The maps an Evaluation borrows, owned together for a test.
struct Inputs {
    IdMap<double> nums;
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes;

    Evaluation over(const Method& kernel, Analysis analysis = {}, double scale = 1.0,
                    const CancelCheck* cancel = nullptr, sim::Simulation* simulation = nullptr) const {
        return {kernel, nums, choices, vectors, scale, analysis, simulation, cancel};
    }
};

// The "no_solution" detail, or empty for another kind of error.
inline std::string detail_of(const ComputeError& e) {
    const auto* none = std::get_if<ComputeError::NoSolution>(&e.kind);
    return none ? none->detail : std::string();
}
inline std::string target_of(const ComputeError& e) {
    const auto* none = std::get_if<ComputeError::NoSolution>(&e.kind);
    return none ? none->target : std::string();
}

}  // namespace sorvelt::engine::testing
