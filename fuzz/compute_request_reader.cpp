// Any bytes as the JSON of a compute request. The reader answers a request
// or an error; a request it reads writes back to a text that reads to the
// same request.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"
#include "core/values/compute_request.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sorvelt::ComputeRequest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto request = sorvelt::json::from_text<ComputeRequest>(text);
    if (!request) return 0;
    const std::string written = sorvelt::json::to_compact(*request);
    const auto again = sorvelt::json::from_text<ComputeRequest>(written);
    if (!again || !(*again == *request) || sorvelt::json::to_compact(*again) != written) std::abort();
    return 0;
}
