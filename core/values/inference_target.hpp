#pragma once
// What a request solves for, and how far a method is validated.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt {

enum class InferenceTarget : std::uint8_t {
    sample_size,
    power,
    detectable_effect,
    precision,
    assurance,
    duration,
};

inline constexpr std::array<InferenceTarget, 6> all_targets = {
    InferenceTarget::sample_size, InferenceTarget::power,     InferenceTarget::detectable_effect,
    InferenceTarget::precision,   InferenceTarget::assurance, InferenceTarget::duration,
};

// The JSON name: "sample_size", "power", "detectable_effect", "precision",
// "assurance" or "duration".
std::string_view target_name(InferenceTarget target);
std::optional<InferenceTarget> target_from_name(std::string_view name);
// The target's label in the calling thread's language ("Sample size", …).
std::string target_label(InferenceTarget target);

enum class Maturity : std::uint8_t { validated, beta, experimental };

// The JSON name: "validated", "beta" or "experimental".
std::string_view maturity_name(Maturity maturity);
// The maturity's label in the calling thread's language ("Validated", …).
std::string maturity_label(Maturity maturity);

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<InferenceTarget> {
    static Value write(InferenceTarget t);
    // The bare name, or an object holding the name as its only key with null.
    static Result<InferenceTarget> read(const Value& v);
};

template <>
struct Codec<Maturity> {
    static Value write(Maturity m);
    static Result<Maturity> read(const Value& v);
};

}  // namespace sorvelt::json
