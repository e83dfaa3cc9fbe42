#include "methods/means/published_example.hpp"

#include <array>
#include <charconv>
#include <iterator>

#include "core/json/number_text.hpp"
#include "methods/shared/priors.hpp"

namespace sorvelt::means::example {
namespace {

Fixture on_size_axis(Texts texts, InferenceTarget target, std::vector<std::string> modifiers,
                     RawValues values, double expected, std::string axis) {
    return Fixture{.id = std::move(texts.id),
                   .source = std::move(texts.source),
                   .description = std::move(texts.description),
                   .target = target,
                   .modifiers = std::move(modifiers),
                   .values = std::move(values),
                   .expect_key = std::move(axis),
                   .expected = expected,
                   .tolerance = 0};
}

}  // namespace

std::string num(double x) {
    return json::shortest_positional(x);
}

std::string fixed(double x, int decimals) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    return std::string(buffer, end);
}

RawValues& choose(RawValues& values, const std::string& id, std::string_view option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::string(option)));
    return values;
}

Fixture sized(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
              std::string axis) {
    return on_size_axis(std::move(texts), InferenceTarget::sample_size, std::move(modifiers),
                        std::move(values), expected, std::move(axis));
}

Fixture precise(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                std::string axis) {
    return on_size_axis(std::move(texts), InferenceTarget::precision, std::move(modifiers),
                        std::move(values), expected, std::move(axis));
}

Fixture assured(Texts texts, std::vector<std::string> modifiers, RawValues values, double expected,
                double tolerance) {
    return Fixture{.id = std::move(texts.id),
                   .source = std::move(texts.source),
                   .description = std::move(texts.description),
                   .target = InferenceTarget::power,
                   .modifiers = std::move(modifiers),
                   .values = std::move(values),
                   .expect_key = "assurance",
                   .expected = expected,
                   .tolerance = tolerance};
}

void append(std::vector<Fixture>& out, std::vector<Fixture> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end()));
}

void tabulated_sd_prior(RawValues& values) {
    priors::nuisance_table(values, 'a', "sd", std::array{12.0, 16.0, 20.0},
                           std::array{0.2, 0.6, 0.2});
}

RawValues tabulated_priors_example() {
    RawValues values = RawValues()
                           .set("difference", 7)
                           .set("sd", 16)
                           .set("participants_per_arm", 70)
                           .set("alpha", 0.025)
                           .set("margin", 1e-9);
    choose(values, "frame", "superiority_margin");
    priors::table(values, "effect_prior", std::array{5.0, 7.0, 9.0}, std::array{0.3, 0.4, 0.3});
    tabulated_sd_prior(values);
    return values;
}

}  // namespace sorvelt::means::example
