// Any bytes as JSON text. The reader answers a value or an error, never
// anything else; a value it reads is written in each of the three forms, and
// each form reads back to a value written the same way again. The compact
// form as it leaves the program holds no control character raw and reads
// back as the same value.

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

// A control character raw: C0, DEL, or a C1 control in its UTF-8 form.
bool holds_control(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F)) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = sorvelt::json::parse(text);
    if (!value) return 0;
    check_round_trip(sorvelt::json::compact, *value);
    check_round_trip(sorvelt::json::pretty, *value);
    check_round_trip(sorvelt::json::canonical, *value);
    const std::string compact = sorvelt::json::compact(*value);
    const std::string leaving = sorvelt::json::with_controls_escaped(compact);
    const auto read = sorvelt::json::parse(leaving);
    if (!read || sorvelt::json::compact(*read) != compact || holds_control(leaving)) std::abort();
    return 0;
}
