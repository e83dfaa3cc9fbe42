#pragma once
// The symbolic labels of the expert presentation for the parameter ids that
// recur across many methods ("sd" is "σ (standard deviation)"), so that every
// method using a common id shows the same symbol without repeating it.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"

namespace sorvelt {

// The English expert label of the id, or nothing. The id must match a row's
// key whole, byte for byte and case-sensitive. Allocates nothing; the text
// lives as long as the program.
std::optional<std::string_view> expert_vocabulary(std::string_view id);

// Every parameter without an expert label whose id has a row gets the row's
// label in the thread's language (the message "vocabulary." and the id, the
// row's label as English). Parameters that carry a label keep it.
void fill_expert_labels(std::vector<ParamSpec>& params);

}  // namespace sorvelt
