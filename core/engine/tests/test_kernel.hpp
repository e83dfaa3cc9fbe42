/*
 * Supplies configurable doubles whose overrides mostly hand back public fields, so a test shapes a
 * run by assigning them. The logic sits in to_canonical, which records each call, applies the
 * refusal switches and then picks a formula by variant id. effect_group and spread_group declare
 * the ids and entries those formulas look up, so a name changed on one side has to change on the
 * other. Both groups touch "sd": the standardised effect reads it as an entry, while the spread
 * group produces it.
 */
#pragma once
// A method and a modifier for the engine's tests, each configured field by
// field: the method publishes whatever schema a test gives it and converts
// its one outcome-scale group ("effect") and one other group ("spread") by
// fixed formulas; the modifier contributes the parameters, replacements,
// relabels, scale and transform a test asks for.

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/json/codec.hpp"

namespace sorvelt {

// Failed expectations show the error's JSON form.
inline void PrintTo(const ComputeError& error, std::ostream* out) {
    *out << json::to_compact(error);
}

}  // namespace sorvelt

namespace sorvelt::engine::testing {

// The effect group: the canonical difference, entered as it is, as two means,
// or as a standardised difference times the standard deviation. The spread
// group: the standard deviation, or a variance.
inline ParameterisationGroup effect_group() {
    // The repeated id names the default and the canonical variant, and the final true marks the
    // outcome-scale group, the one margins are converted through. The means variant carries no
    // margin label, so a margin entered beside two means stays as entered.
    return ParameterisationGroup{
        "effect",
        "Effect",
        "How the effect is entered.",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference", "", {"difference"})
             .with_margin("Margin (difference)"),
         ParameterisationVariant::make("means", "Two means", "", {"mean_treatment", "mean_control"}),
         ParameterisationVariant::make("standardised", "Standardised difference", "",
                                       {"standardised", "sd"})
             .with_margin("Margin (standardised)")},
        true};
}

// The final false keeps margins from being converted through this group.
inline ParameterisationGroup spread_group() {
    return ParameterisationGroup{
        "spread",
        "Spread",
        "",
        "sd",
        "sd",
        {ParameterisationVariant::make("sd", "Standard deviation", "", {"sd"}),
         ParameterisationVariant::make("variance", "Variance", "", {"variance"})},
        false};
}

// One call of to_canonical as the method saw it.
struct Conversion {
    std::string group;
    std::string variant;
    // Owned copies, so a record stays readable after the Values handed to to_canonical is gone.
    std::optional<std::string> effect_group;
    std::optional<std::string> solved_axis;
    // The numbers it was handed.
    IdMap<double> nums;
};

// Several overrides return views or spans into the fields, so the kernel must outlive whatever
// holds them, and a field should not be reassigned while such a view is in use.
class TestKernel : public Method {
public:
    // Independent of the id inside meta: a test that renames the method sets both if they have to
    // agree.
    std::string method_id = "test-kernel";
    MethodMeta meta{"test-kernel", "M1", "Test kernel", "A kernel for the engine's tests.",
                    {"test"}, {}, Maturity::beta};
    ParameterSchema declared;
    bool level_read = true;
    // Holds views, not strings: an id put here must refer to storage that outlives the kernel, as
    // a literal does.
    std::vector<std::string_view> admitted = {"frame", "dropout", "assurance"};
    std::string effect = "difference";
    std::optional<EffectNull> null = EffectNull{0.0};
    // Makes to_canonical refuse, or answer nothing, for a variant id.
    std::optional<std::string> refused_variant;
    std::optional<std::string> inconvertible_variant;
    std::optional<PowerWords> words;
    // Mutable because to_canonical is const. Nothing here clears it, so a kernel reused for a
    // second run still lists the first run's calls ahead of the new ones.
    mutable std::vector<Conversion> conversions;

    std::string_view id() const override { return method_id; }
    MethodMeta metadata() const override { return meta; }
    ParameterSchema schema() const override { return declared; }
    std::span<const std::string_view> admitted_modifiers() const override { return admitted; }
    std::string_view effect_param() const override { return effect; }
    std::optional<EffectNull> effect_null() const override { return null; }
    bool reads_alpha() const override { return level_read; }
    std::optional<PowerWords> power_words() const override { return words; }
    // Constant whatever the context holds, so this kernel exercises conversions and schemas, not a
    // search over sizes.
    std::expected<double, ComputeError> power(const PowerContext&) const override { return 0.5; }
    std::vector<Reference> references() const override {
        return {Reference{"cohen1988", "Cohen J (1988)."}};
    }
    std::vector<Fixture> fixtures() const override { return {}; }
    std::string justification(const CanonicalSet&, const DesignSize&, const Reported&,
                              double) const override {
        return "";
    }

    // The variant id alone selects the formula; the group is only recorded and named in the
    // unknown-variant error. Variant ids therefore have to differ between groups.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override {
        Conversion call{std::string(group), std::string(variant), std::nullopt, std::nullopt,
                        values.nums};
        if (values.effect_group) call.effect_group = std::string(*values.effect_group);
        if (values.solved_axis) call.solved_axis = std::string(*values.solved_axis);
        // Recorded before any check, so refused and inconvertible calls are counted too.
        conversions.push_back(std::move(call));
        // An empty optional equals no variant id, so an unset switch never fires. An id set in
        // both switches is refused, as this one is tested first.
        if (refused_variant == variant)
            return std::unexpected(ComputeError::invalid_parameter(std::string(variant), "refused"));
        // A success holding no value, which is distinct from an error: the caller decides,
        // refusing the entry normally and keeping it as entered in form mode.
        if (inconvertible_variant == variant) return std::optional<double>();
        const auto num = [&values](std::string_view id) { return values.num(id); };
        if (variant == "difference") return num("difference");
        // Means of 5 and 3 give a difference of 2; with either one absent the answer is empty
        // rather than an error.
        if (variant == "means") {
            const auto t = num("mean_treatment");
            const auto c = num("mean_control");
            if (!t || !c) return std::optional<double>();
            return std::optional<double>(*t - *c);
        }
        if (variant == "standardised") {
            const auto d = num("standardised");
            const auto sd = num("sd");
            if (!d || !sd) return std::optional<double>();
            // 0.5 with an sd of 3 gives 1.5. The product is not checked here: 1e308 times 10
            // overflows to infinity, which lets tests see the engine refuse it.
            return std::optional<double>(*d * *sd);
        }
        if (variant == "sd") return num("sd");
        if (variant == "variance") {
            const auto v = num("variance");
            if (!v) return std::optional<double>();
            // A variance of 16 gives an sd of 4.
            return std::optional<double>(std::sqrt(*v));
        }
        return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
};

// With only an id given, it adds no parameters, replaces and relabels nothing, sets no scale and
// leaves the values alone.
class TestModifier : public Modifier {
public:
    explicit TestModifier(std::string id) : modifier_id(std::move(id)) {}

    std::string modifier_id;
    std::vector<ParamSpec> params;
    std::vector<std::string_view> replaced;
    std::vector<std::string_view> derived;
    // The transparent comparator lets relabels look up a string_view without building a string.
    std::map<std::string, Relabel, std::less<>> relabelled;
    std::optional<double> scale;
    std::function<std::expected<std::vector<Warning>, ComputeError>(CanonicalSet&)> rewrite;

    std::string_view id() const override { return modifier_id; }
    ModifierFragment fragment() const override { return ModifierFragment{modifier_id, params}; }
    std::span<const std::string_view> supersedes() const override { return replaced; }
    std::span<const std::string_view> derives() const override { return derived; }
    std::optional<Relabel> relabels(std::string_view param_id) const override {
        const auto it = relabelled.find(param_id);
        if (it == relabelled.end()) return std::nullopt;
        return it->second;
    }
    std::optional<double> effect_scale(const CanonicalSet&) const override { return scale; }
    std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view, std::span<const SizeAxis>) const override {
        // An unset std::function throws when called, so no callback means success without
        // warnings.
        if (rewrite) return rewrite(values);
        return std::vector<Warning>{};
    }
    std::optional<std::string> justification_clause(const CanonicalSet&,
                                                    const Reported&) const override {
        return std::nullopt;
    }
};

}  // namespace sorvelt::engine::testing
