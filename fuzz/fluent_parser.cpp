// Any bytes as a Fluent resource. The parser reads messages and junk and
// never fails; every message of the catalogue built from the text renders in
// French with arguments of each kind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/arg.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/fluent/parse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorvelt::i18n;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fluent::TextStore store;
    const fluent::Resource resource = fluent::parse(text, store);
    (void)resource;

    const Catalogue catalogue = parse_catalogue(text);
    const std::vector<NamedArg> args = {
        {"count", Arg::num(2)},           {"x", Arg::real(-0.5)},
        {"name", Arg::from("n\u00e9")},   {"n", Arg::integer(-7)},
        {"p", Arg::fixed(1e300, 3)},      {"value", Arg::num(1e-300)},
    };
    for (const auto& [key, pattern] : catalogue.messages()) {
        (void)render_pattern(catalogue, pattern, args, 0);
    }
    return 0;
}
