/*
 * Turns one row of a published table into a fixture in two steps. pass_frame writes the row's
 * frame or tails into its values and answers the modifiers; the caller then hands both to
 * pass_cell, which adds a power target or a size and names the result to expect.
 */
#include "methods/variances/pass_cells.hpp"

#include "methods/shared/published_example.hpp"

namespace sorvelt::variances {

using example::num;

std::vector<std::string> pass_frame(RawValues& values, std::string_view code, double margin) {
    // A margin is stored only for these two codes; the tails codes ignore the argument.
    if (code == "ni" || code == "sm") {
        example::choose(values, "frame", code == "ni" ? "non_inferiority" : "superiority_margin");
        values.set("margin", margin);
        return {"frame"};
    }
    example::choose(values, "tails", code == "=1" ? "one_sided" : "two_sided");
    return {};
}

Fixture pass_cell(std::string id, std::uint16_t chapter, std::string_view label, RawValues values,
                  double power_target, double size, double power, double tolerance,
                  std::vector<std::string> modifiers, std::string_view size_key) {
    Fixture f;
    f.id = std::move(id);
    f.source = "PASS chapter " + std::to_string(chapter);
    f.modifiers = std::move(modifiers);
    // A target of 0 marks a power row, so its size becomes an input instead of the expected
    // result.
    if (power_target > 0) {
        values.set("power_target", power_target);
        f.description = std::string(label) + ", power " + num(power_target) + " => " + num(size);
        f.target = InferenceTarget::sample_size;
        f.expect_key = size_key;
        f.expected = size;
        f.tolerance = 0;
    } else {
        values.set("power_target", 0.8);
        values.set(std::string(size_key), size);
        f.description = std::string(label) + ", N " + num(size) + " => power " + num(power);
        f.target = InferenceTarget::power;
        f.expect_key = "power";
        f.expected = power;
        f.tolerance = tolerance;
    }
    // Moved last because both branches above still write into values.
    f.values = std::move(values);
    return f;
}

}  // namespace sorvelt::variances
