#pragma once
// Small pieces of the navigator's vocabulary: the analysis frame a claim
// asks for, and the phrase that names a target in a sentence.

#include <optional>
#include <string>
#include <string_view>

#include "core/values/inference_target.hpp"

namespace sorvelt::navigator {

// The choice of the analysis frame modifier's "frame" parameter that a claim
// sets: "superior_by_margin" -> "superiority_margin", "non_inferior" ->
// "non_inferiority", "equivalent" -> "equivalence"; none for any other claim.
std::optional<std::string_view> frame_of(std::string_view claim_id);

// The target as a phrase for the middle of a sentence, in the caller's
// language ("a sample size", "the power at a given size", …). No answer
// leads to the assurance or the duration: they are named by their labels.
std::string target_words(InferenceTarget target);

}  // namespace sorvelt::navigator
