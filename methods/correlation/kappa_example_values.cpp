/*
 * Builds the kappa examples' request values in layers, the one-sided set starting from the general
 * one, and turns numbers into text for them.
 */
#include "methods/correlation/kappa_example_values.hpp"

#include <cstdint>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation::kappa {

RawValues fixture_values(std::span<const double> frequencies, double reference,
                         double anticipated) {
    RawValues values;
    // No "tails" choice is set here, so the kappa method's read falls back to two-sided.
    values.set("kappa_null", reference)
        .set("kappa", anticipated)
        .set("alpha", 0.05)
        .set_vector("category_frequencies", frequencies)
        .select_variant("effect", "kappa");
    // The count is taken from the span itself, so it cannot disagree with the vector: frequencies
    // 2, 1, 1 give 3.
    return example::count(values, "categories", static_cast<std::int64_t>(frequencies.size()));
}

RawValues one_sided_fixture_values(std::span<const double> frequencies) {
    RawValues values = fixture_values(frequencies, 0.4, 0.6);
    values.set("power_target", 0.8);
    return example::choose(values, "tails", "one_sided");
}

std::vector<std::string> formatted_numbers(std::span<const double> numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (double x : numbers)
        texts.push_back(engine::format_num_en(x));
    return texts;
}

}  // namespace sorvelt::correlation::kappa
