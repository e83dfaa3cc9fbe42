#pragma once
// What the assurance modifier's wrapper (assured.hpp) is built from: the
// priors placed on the method's parameters and the entered values they
// replace. Its integral's working parts (assured_workspace.hpp) read the same
// records.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/analysis.hpp"
#include "modifiers/assurance_prior.hpp"

namespace sorvelt::modifiers {

// One prior placed on one method parameter.
struct Slot {
    // True when the parameter is a field of the spelling in which the effect
    // is entered: its value is set among the entered numbers and reaches the
    // canonical values through the method's conversion.
    bool on_spelling_field = false;
    std::string param_id;
    assurance::Prior prior;
    // The parameter's label in the inner method's schema, or its id.
    std::string label;
    // "effect_prior", "nuisance_a_prior" or "nuisance_b_prior".
    std::string prefix;

    bool operator==(const Slot&) const = default;
};

// A value given to a slot's parameter.
struct Assignment {
    const Slot* slot;
    double value;
};

// The priors and the entered values of one wrapped method (Assured::Setup).
struct AssuredSetup {
    Analysis analysis;
    // The slots with a prior, in the order effect, second, third.
    std::vector<Slot> slots;
    // The effect's group and the chosen variant, when that variant does
    // not list the effect parameter itself.
    std::optional<std::pair<std::string, std::string>> spelling;
    // The numbers as entered in the chosen spellings, and the variants.
    IdMap<double> entered;
    IdMap<std::string> variants;
    // The product of the modifiers' effect scales.
    double effect_scale = 1.0;
};

}  // namespace sorvelt::modifiers
