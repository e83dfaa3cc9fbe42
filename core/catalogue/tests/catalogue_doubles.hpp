#pragma once
// Methods and modifiers for the facade's tests, registered through the
// facade's own registration calls: a method whose metadata, schema, admitted
// modifiers, examples and references a test sets field by field, and
// modifiers with the ids, titles and conflicts of the real ones.

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "core/engine/tests/test_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::catalogue_testing {

class ListedMethod : public engine::testing::TestKernel {
public:
    ListedMethod(std::string id, std::string module) {
        method_id = id;
        meta.id = std::move(id);
        meta.module = std::move(module);
        meta.title = "Title of " + meta.id;
    }

    std::vector<Fixture> examples;
    std::vector<Reference> works = {Reference{"cohen1988", "Cohen J (1988)."}};
    // The language of the thread at each call of fixtures.
    mutable std::vector<i18n::Lang> example_languages;

    std::vector<Fixture> fixtures() const override {
        example_languages.push_back(i18n::current());
        return examples;
    }
    std::vector<Reference> references() const override { return works; }
};

class NamedModifier : public engine::testing::TestModifier {
public:
    NamedModifier(std::string id, std::string title_text,
                  std::vector<DeclaredConflict> declared = {})
        : TestModifier(std::move(id)),
          title(std::move(title_text)),
          declared_conflicts(std::move(declared)) {}

    std::string title;
    std::vector<DeclaredConflict> declared_conflicts;

    ModifierFragment fragment() const override { return ModifierFragment{title, params}; }
    std::span<const DeclaredConflict> conflicts() const override { return declared_conflicts; }
};

inline constexpr std::string_view fdr_multiplicity =
    "both would own the level each test runs at; under a false-discovery rate it is derived from "
    "q, the counts and the power";
inline constexpr std::string_view fdr_posterior =
    "both would own the level each test runs at; the posterior error rates derive one level, "
    "Benjamini–Hochberg another";
inline constexpr std::string_view fdr_sequential =
    "a level spent across interim looks has no single per-test level for Benjamini–Hochberg's "
    "relation to share";
inline constexpr std::string_view fdr_assurance =
    "no source on disk averages the false-discovery fixed point over a prior on the effect";

// The nine modifiers in registration order, with their English titles and
// the conflicts "fdr" declares.
inline std::vector<std::unique_ptr<Modifier>> nine_modifiers() {
    std::vector<std::unique_ptr<Modifier>> out;
    const auto add = [&out](std::string id, std::string title,
                            std::vector<DeclaredConflict> conflicts = {}) {
        out.push_back(
            std::make_unique<NamedModifier>(std::move(id), std::move(title), std::move(conflicts)));
    };
    add("posterior_error", "Bayesian error rates (posterior error approach)");
    add("frame", "Hypothesis frame");
    add("multiplicity", "Multiplicity (a family of tests)");
    add("fdr", "False-discovery rate (many features tested at once)",
        {{"multiplicity", fdr_multiplicity},
         {"posterior_error", fdr_posterior},
         {"group_sequential", fdr_sequential},
         {"assurance", fdr_assurance}});
    add("allocation", "Allocation");
    add("nonadherence", "Non-adherence");
    add("dropout", "Dropout");
    add("group_sequential", "Group-sequential design");
    add("assurance", "Assurance (prior on the design)");
    return out;
}

// A facade holding the modifiers, then the methods, in the order given.
inline Ulvarn facade_of(std::vector<std::unique_ptr<Method>> methods,
                        std::vector<std::unique_ptr<Modifier>> modifiers = nine_modifiers()) {
    Ulvarn facade;
    for (auto& modifier : modifiers)
        facade.register_modifier(std::move(modifier));
    for (auto& method : methods)
        facade.register_method(std::move(method));
    return facade;
}

template <class... Methods>
std::vector<std::unique_ptr<Method>> methods_of(std::unique_ptr<Methods>... methods) {
    std::vector<std::unique_ptr<Method>> out;
    (out.push_back(std::move(methods)), ...);
    return out;
}

}  // namespace sorvelt::catalogue_testing
