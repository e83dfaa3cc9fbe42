#pragma once
// `ulvarn compute` run in this process on one request, for the tests that
// read what the command answers and what it writes on its error stream.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell::compute_command {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The request written as JSON on standard input, answered in lang ("en", "fr").
Outcome compute(const ComputeRequest& request, std::string_view lang);

// The values with the choice id set to option.
RawValues with_choice(RawValues values, const std::string& id, const std::string& option);

// The values with id set to the whole number n, as an integer.
RawValues with_integer(RawValues values, const std::string& id, std::int64_t n);

// A request of the method with these values and no modifier but those named.
ComputeRequest asking(std::string_view method_id, InferenceTarget target, RawValues values,
                      std::vector<std::string_view> modifiers = {});

}  // namespace sorvelt::shell::compute_command
