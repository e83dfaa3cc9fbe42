/*
 * Writes priors as plain keyed entries into the caller's RawValues. Each function first settles a
 * base key, stores the family name under it, then adds the numbers under suffixes of that key.
 * Nuisance priors also record which parameter the slot describes.
 */
#include "methods/shared/priors.hpp"

#include <cstdint>
#include <string>

#include "core/base/programming_error.hpp"

namespace sorvelt::priors {
namespace {

std::string nuisance_key(char letter) {
    return std::string("nuisance_") + letter;
}

void set_choice(RawValues& values, const std::string& key, std::string_view option) {
    values.values.insert_or_assign(key, ParamValue::choice(std::string(option)));
}

}  // namespace

// For slot a describing "sd", this writes nuisance_a = "sd", nuisance_a_prior = "normal", then
// nuisance_a_prior_location and nuisance_a_prior_scale. The effect has no parameter to name, so
// its base key is fixed.
void normal(RawValues& values, const Slot& slot, std::optional<Truncation> truncation,
            double location, double scale) {
    std::string key = "effect_prior";
    if (slot.nuisance) {
        const std::string slot_key = nuisance_key(slot.nuisance->letter);
        set_choice(values, slot_key, slot.nuisance->param_id);
        key = slot_key + "_prior";
    }
    set_choice(values, key, "normal");
    values.set(key + "_location", location).set(key + "_scale", scale);
    if (truncation) values.set(key + "_min", truncation->min).set(key + "_max", truncation->max);
}

void table(RawValues& values, std::string_view key, std::span<const double> points,
           std::span<const double> probabilities) {
    // Checked before the first write, so a mismatch leaves the values as they were. Two empty
    // lists pass and store a point count of 0.
    if (points.size() != probabilities.size()) {
        throw ProgrammingError("priors::table requires as many probabilities as points, got " +
                               std::to_string(points.size()) + " points and " +
                               std::to_string(probabilities.size()) + " probabilities");
    }
    const std::string k(key);
    set_choice(values, k, "custom");
    values.values.insert_or_assign(k + "_points",
                                   ParamValue::integer(static_cast<std::int64_t>(points.size())));
    values.set_vector(k + "_values", points);
    values.set_vector(k + "_probabilities", probabilities);
}

// The slot's choice is stored before table compares the lengths, so it is already in the values if
// table throws.
void nuisance_table(RawValues& values, char letter, std::string_view param_id,
                    std::span<const double> points, std::span<const double> probabilities) {
    const std::string slot_key = nuisance_key(letter);
    set_choice(values, slot_key, param_id);
    table(values, slot_key + "_prior", points, probabilities);
}

}  // namespace sorvelt::priors
