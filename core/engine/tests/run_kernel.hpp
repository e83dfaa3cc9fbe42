/*
 * Lets a test put a whole computation together by hand and run it through the engine. A Scenario
 * holds the kernel, the modifiers, the target and the entered values; its run() assembles the
 * schema anew and passes everything to engine::run, so changes made between two runs take effect.
 * The kernel and the modifiers answer the engine through const overrides that read their public
 * fields, and an empty field mostly means the base class's answer or a neutral one.
 * simulate_power() wraps the power the kernel holds at that moment, so a test that wants another
 * exact power has to set it first.
 */
#pragma once
// A method and a modifier for the tests of whole computations, reached only
// through the contracts as the catalogue reaches them.
//
// RunKernel is a two-sample comparison of means by z: the effect "difference"
// entered as a difference or as two means (group "effect"), the standard
// deviation "sd", the participants per arm "n". Its power, half-width
// (z(0.975)·sd·√(2/n)) and sentence can be replaced, and every other
// operation a run asks of a method is a field a test sets. RunModifier adds
// to TestModifier what a run reads of a modifier: attrition, analysis,
// wrapping and a clause.

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contract/forwarding_method.hpp"
#include "core/engine/assemble.hpp"
#include "core/engine/frames.hpp"
#include "core/engine/run.hpp"
#include "core/engine/tests/test_kernel.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt {

// Failed expectations show records in their JSON form.
inline void PrintTo(const SizeComponent& component, std::ostream* out) {
    *out << json::to_compact(component);
}
// GoogleTest finds PrintTo through the namespace of the argument's type, which is why these
// overloads sit outside the testing namespace.
inline void PrintTo(const AssumptionRow& row, std::ostream* out) {
    *out << json::to_compact(row);
}

}  // namespace sorvelt

namespace sorvelt::engine::testing {

using RunAnswer = std::expected<double, ComputeError>;
using RunOperation = std::function<RunAnswer(const PowerContext&)>;

// A real parameter on the outcome's scale, without bounds and with its unit choices and default
// unit removed, so tests enter bare numbers. Differences and means may thus be negative; a
// parameter that may not needs bounds of its own, as the standard deviation gets below.
inline ParamSpec outcome(std::string_view id, std::string_view label) {
    ParamSpec spec = ParamSpec::real(id, label, "", Dimension::outcome_scale, Bounds{});
    spec.unit_choices.clear();
    spec.default_unit.reset();
    return spec;
}

// The effect as a difference (canonical) or as two means.
inline ParameterisationGroup means_effect_group() {
    // The id "difference" names both a variant and the one parameter in it. The variant ids and
    // parameter ids here must agree with those in two_sample_schema() and in
    // RunKernel::from_canonical().
    return ParameterisationGroup{
        "effect",
        "Effect",
        "",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference", "", {"difference"}),
         ParameterisationVariant::make("means", "Two means", "", {"mean_treatment", "mean_control"})},
        true};
}

// Assurance is not offered as a target here, but a run for another target can still carry one
// through the kernel's assurance operation. Duration is refused with a reason to show.
inline std::vector<TargetAvailability> every_target_but_duration() {
    return {{InferenceTarget::sample_size, true, std::nullopt},
            {InferenceTarget::power, true, std::nullopt},
            {InferenceTarget::detectable_effect, true, std::nullopt},
            {InferenceTarget::precision, true, std::nullopt},
            {InferenceTarget::assurance, false, std::nullopt},
            {InferenceTarget::duration, false, "A comparison of means has no calendar axis."}};
}

inline ParameterSchema two_sample_schema() {
    ParamSpec sd = outcome("sd", "Standard deviation");
    // Replaces the free bounds from outcome() with a lower limit of 0 and no upper one.
    sd.param_type = ParamType{ParamType::Real{Bounds{0.0, {}, true, false}}};
    // Tests reach into these lists by position: the standard deviation is parameter 3 and "n" is
    // the first size axis. Append new entries rather than inserting them ahead.
    return ParameterSchema{
        {outcome("difference", "Difference in means").in_variant("effect", "difference"),
         outcome("mean_treatment", "Treatment mean").in_variant("effect", "means"),
         outcome("mean_control", "Control mean").in_variant("effect", "means"), sd},
        {means_effect_group()},
        {SizeAxis::participants("n", "Participants per arm")},
        every_target_but_duration()};
}

class RunKernel : public TestKernel {
public:
    // The id is set in both places that hold it, and the expected errors in the tests quote it.
    RunKernel() {
        method_id = "test-run";
        meta.id = "test-run";
        declared = two_sample_schema();
        admitted = {"posterior_error", "frame",   "multiplicity",     "fdr",      "allocation",
                    "nonadherence",    "dropout", "group_sequential", "assurance"};
    }

    // With the default values and 64 per arm the standard error is 0.1 × √(2 / 64) ≈ 0.0177, so
    // the difference of 0.05 is about 2.83 standard errors. The lookups throw if "sd",
    // "difference" or "n" is missing from the context.
    RunOperation power_fn = [](const PowerContext& ctx) -> RunAnswer {
        const double se = ctx.nums.at("sd") * std::sqrt(2 / ctx.sizes.at("n"));
        return normal_frame_power(ctx.analysis, ctx.nums.at("difference"), se);
    };
    // The quantile is fixed at 0.975 and does not follow the level in the context's analysis, so a
    // modifier that changes the level leaves this half-width as it was.
    RunOperation half_width_fn = [](const PowerContext& ctx) -> RunAnswer {
        return dist::norm_quantile(0.975) * ctx.nums.at("sd") * std::sqrt(2 / ctx.sizes.at("n"));
    };
    RunOperation assurance_fn;
    // How the engine is told to find a size. Setting it to design brings design_fn into use, and a
    // power that simulates goes with monte_carlo.
    SizeSearch kind = SizeSearch::continuous;
    std::function<std::expected<Design, ComputeError>(const PowerContext&, double)> design_fn;
    std::optional<SizeNote> ceiling;
    std::optional<SizeNote> limit;
    std::function<std::vector<Warning>(const PowerContext&)> warnings_fn;
    std::function<std::vector<SimulatedRow>(const PowerContext&)> extras_fn;
    std::function<std::vector<DerivedExtra>(const Values&, const IdMap<double>&)> derived_fn;
    std::optional<PowerWords> words;
    TargetStatement statement = TargetStatement::power;
    // The sentence; by default it quotes the size and the difference.
    std::function<std::string(const CanonicalSet&, const DesignSize&, const Reported&, double)>
        sentence_fn;
    // What the method was shown when asked for its ceiling and its extras.
    mutable IdMap<double> ceiling_nums;
    // Mutable because the recording happens in const operations. Each call overwrites the last, so
    // a test reads the numbers of the most recent one.
    mutable IdMap<double> extras_nums;

    SizeSearch size_search(const IdMap<std::string>&) const override { return kind; }
    // The second argument is the goal the design has to reach. Without a design_fn the base class
    // answers, as it would for a method that has no design of its own.
    std::expected<Design, ComputeError> design(const PowerContext& ctx,
                                               double goal) const override {
        if (!design_fn) return Method::design(ctx, goal);
        return design_fn(ctx, goal);
    }
    // Unlike the other operations this has no fallback: an emptied power_fn throws
    // std::bad_function_call when the engine asks for the power.
    RunAnswer power(const PowerContext& ctx) const override { return power_fn(ctx); }
    // Records the numbers even when there is no ceiling to report, so a test can check what the
    // method was shown in either case.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view) const override {
        ceiling_nums = ctx.nums;
        return ceiling;
    }
    std::optional<SizeNote> size_limit(const PowerContext&, std::string_view) const override {
        return limit;
    }
    RunAnswer assurance(const PowerContext& ctx) const override {
        if (!assurance_fn) return Method::assurance(ctx);
        return assurance_fn(ctx);
    }
    std::vector<Warning> warnings(const PowerContext& ctx) const override {
        return warnings_fn ? warnings_fn(ctx) : std::vector<Warning>{};
    }
    std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const override {
        extras_nums = ctx.nums;
        return extras_fn ? extras_fn(ctx) : std::vector<SimulatedRow>{};
    }
    std::optional<PowerWords> power_words() const override { return words; }
    TargetStatement target_statement() const override { return statement; }
    // The field has a default, so the base class answers only after a test has cleared it.
    RunAnswer half_width(const PowerContext& ctx) const override {
        if (!half_width_fn) return Method::half_width(ctx);
        return half_width_fn(ctx);
    }
    // Turns the canonical difference back into the variant asked for. Two means can't be recovered
    // from a difference alone, so the control mean must be known and the treatment mean is built
    // on it: a control of 10 and a difference of 0.05 give 10.05 and 10. Another group or variant,
    // or a missing value, yields nothing.
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override {
        if (group != "effect") return std::nullopt;
        const auto d = values.num("difference");
        if (!d) return std::nullopt;
        if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
        const auto control = values.num("mean_control");
        if (variant != "means" || !control) return std::nullopt;
        return std::vector<IdValue>{{"mean_treatment", *control + *d}, {"mean_control", *control}};
    }
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override {
        return derived_fn ? derived_fn(values, sizes) : std::vector<DerivedExtra>{};
    }
    // A test's sentence replaces the default completely. The default writes "?" when the size has
    // no "n", but needs the difference and throws without it.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override {
        if (sentence_fn) return sentence_fn(values, size, reported, achieved);
        return "Sized at " + size.shown("n").value_or("?") + " per arm for a difference of " +
               reported.quote("difference", values.nums.at("difference")) + ".";
    }
};

class RunModifier : public TestModifier {
public:
    using TestModifier::TestModifier;

    // None means that the modifier reports no attrition. The value is handed on unchecked, so a
    // test can send the engine fractions outside the valid range.
    std::optional<double> attrition;
    std::function<std::expected<void, ComputeError>(Analysis&)> analysis_fn;
    std::function<std::expected<std::unique_ptr<Method>, ComputeError>(std::unique_ptr<Method>,
                                                                       const WrapContext&)>
        wrap_fn;
    std::optional<std::string> clause;

    std::optional<double> attrition_fraction(const CanonicalSet&) const override {
        return attrition;
    }
    // The function may change the analysis in place or refuse it; without one the analysis is left
    // untouched and the call succeeds.
    std::expected<void, ComputeError> analysis(const CanonicalSet&,
                                               Analysis& analysis) const override {
        return analysis_fn ? analysis_fn(analysis) : std::expected<void, ComputeError>{};
    }
    // Ownership of the method passes through here. Without a wrap_fn the same method goes back
    // unwrapped, so a modifier that wraps nothing doesn't break the chain.
    std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const override {
        if (!wrap_fn) return inner;
        return wrap_fn(std::move(inner), context);
    }
    std::optional<std::string> justification_clause(const CanonicalSet&,
                                                    const Reported&) const override {
        return clause;
    }
};

// A decorator reporting, beside its inner method's derived quantities, the
// level and the effect scale it was wrapped under, as "wrapped_alpha" and
// "wrapped_scale".
class WrapReporter : public ForwardingMethod {
public:
    // Copies the two numbers out of the context, which therefore has to live only as long as this
    // call.
    WrapReporter(std::unique_ptr<Method> inner, const WrapContext& context)
        : ForwardingMethod(std::move(inner)),
          alpha_(context.analysis.alpha),
          scale_(context.effect_scale) {}

    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override {
        // Asks the inner method first, so its rows keep their place and the two reported here
        // follow them.
        auto extras = ForwardingMethod::derived_extras(values, sizes);
        extras.push_back({"wrapped_alpha", "Level seen by the wrapper", alpha_});
        extras.push_back({"wrapped_scale", "Effect scale seen by the wrapper", scale_});
        return extras;
    }

private:
    double alpha_;
    double scale_;
};

// Has the signature of RunModifier::wrap_fn and can be assigned to it directly.
inline std::expected<std::unique_ptr<Method>, ComputeError> report_wrap(
    std::unique_ptr<Method> inner, const WrapContext& context) {
    return std::make_unique<WrapReporter>(std::move(inner), context);
}

// The effective schema of the kernel with these modifiers switched on.
inline EffectiveSchema schema_of(const Method& kernel,
                                 const std::vector<const Modifier*>& active = {}) {
    // A schema that does not assemble is a mistake in the test's setup, so it throws here instead
    // of being returned as an error that could pass for a result of the run.
    auto schema = assemble(kernel, {}, active);
    if (!schema) throw std::runtime_error("test schema does not assemble");
    return std::move(*schema);
}

// One computation: the kernel, the modifiers in the order added, the request.
struct Scenario {
    RunKernel kernel;
    // The modifiers live on the heap, so their addresses hold while this vector grows and when the
    // scenario is moved. The raw pointers in `modifiers` and the references add() returns rely on
    // that.
    std::vector<std::unique_ptr<RunModifier>> owned;
    std::vector<const Modifier*> modifiers;
    InferenceTarget target = InferenceTarget::sample_size;
    RawValues values;
    std::optional<std::uint64_t> seed;
    std::optional<SimulationSpec> simulation;

    // Keeps `owned` and `modifiers` in step; a modifier pushed to the first alone would never
    // reach the engine. The reference returned lets a test set one field in the same statement.
    RunModifier& add(std::string id) {
        owned.push_back(std::make_unique<RunModifier>(std::move(id)));
        modifiers.push_back(owned.back().get());
        return *owned.back();
    }
    EffectiveSchema schema() const { return schema_of(kernel, modifiers); }
    // Changes nothing in the request, so one scenario can be run repeatedly, with fields or the
    // language altered in between. An unset seed or simulation is passed on as unset.
    std::expected<ComputeResult, ComputeError> run(const ProgressHooks& hooks = {}) const {
        return engine::run(kernel, modifiers, schema(), target, values, seed, simulation, hooks);
    }
};

// The kernel's power estimated by simulation: each replicate succeeds with
// the exact power's probability.
inline void simulate_power(RunKernel& kernel) {
    kernel.kind = SizeSearch::monte_carlo;
    // The capture is evaluated before the assignment, so `exact` holds the previous power and the
    // new function does not call itself. A second call to simulate_power() would nest one
    // simulation inside another.
    kernel.power_fn = [exact = kernel.power_fn](const PowerContext& ctx) -> RunAnswer {
        const auto p = exact(ctx);
        if (!p) return p;
        // Each uniform draw lies below p with probability p, so the estimate settles around the
        // exact power. The context must carry a simulation, as the pointer is used without a
        // check.
        const auto outcome =
            ctx.simulation->run([p = *p](sim::Rng& rng) { return rng.uniform() < p; });
        if (!outcome) return std::unexpected(outcome.error());
        return outcome->estimate;
    };
}

// Ruda's comparison: a difference of 0.05 with a standard deviation of 0.1.
inline Scenario ruda(InferenceTarget target = InferenceTarget::sample_size) {
    // Under the default target and goal of 80% these values solve to 63 per arm, with an exact
    // power of 80.1%, the numbers several tests quote. Changing a value here changes those texts.
    Scenario s;
    s.target = target;
    s.values.set("difference", 0.05).set("sd", 0.1);
    return s;
}

}  // namespace sorvelt::engine::testing
