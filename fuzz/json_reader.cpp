// Any bytes as JSON text. The reader answers a value or an error, never
// anything else; a value it reads is written in each of the three forms, and
// each form reads back to a value written the same way again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/json/parse.hpp"
#include "core/json/write.hpp"

namespace {

using sorvelt::json::Value;

void check_round_trip(std::string (*form)(const Value&), const Value& value) {
    const std::string written = form(value);
    const auto again = sorvelt::json::parse(written);
    if (!again || form(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = sorvelt::json::parse(text);
    if (!value) return 0;
    check_round_trip(sorvelt::json::compact, *value);
    check_round_trip(sorvelt::json::pretty, *value);
    check_round_trip(sorvelt::json::canonical, *value);
    return 0;
}
