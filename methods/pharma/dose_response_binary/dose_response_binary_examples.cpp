// The published worked examples of "pharma-dose-response-binary": Ruda's
// Table 11.3 of five response profiles under five contrasts and his Table
// 11.11 of the trend test as the linear contrast (one-sided totals), and the
// powers of the Cochran–Armitage example of PASS (two-sided), each run as a
// full computation by the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/pharma/dose_response_examples.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using dose_response::joined;
using dose_response::Shape;
using example::expecting;

// Equal groups are written as a share of 1 per coefficient, so each relative size is 1 and the
// total is the number of groups times n₁. The rates must come in the order of the coefficients,
// control first, because the two lists are matched by position.
RawValues values_of(std::span<const double> coefficients, std::span<const double> rates) {
    const std::vector<double> ones(coefficients.size(), 1.0);
    RawValues v = dose_response::trial_values(coefficients, ones);
    v.set_vector("response_rate", rates);
    return v;
}

// One-sided at 0.05 with 80% power, solved for the total.
RawValues ruda_values(std::span<const double> coefficients, std::span<const double> rates) {
    // Only the target power and the side are set here. The alpha of 0.05 has to come from
    // trial_values or from the defaults, so a change to either moves every total solved from these
    // values.
    RawValues v = values_of(coefficients, rates);
    v.set("power_target", 0.8);
    example::choose(v, "tails", "one_sided");
    return v;
}

// Ruda's totals (rows: the profile; columns: the contrast); 0 marks a
// combination that is not an example.
constexpr std::array<std::array<int, 5>, 5> table_11_3 = {{
    {26, 28, 44, 0, 0},
    {0, 28, 68, 0, 40},
    {48, 68, 28, 792, 36},
    {0, 0, 476, 24, 176},
    {0, 44, 38, 288, 0},
}};

// Rows and columns are paired with ruda_shapes and ruda_contrasts by position alone. Reordering
// one of the lists without the table would test a total against the wrong profile or contrast and
// still run. Of the 25 cells 17 are not zero, so 17 examples are added.
void add_table_11_3(std::vector<Fixture>& out) {
    for (std::size_t p = 0; p < dose_response::ruda_shapes.size(); ++p) {
        for (std::size_t c = 0; c < dose_response::ruda_contrasts.size(); ++c) {
            const int total = table_11_3[p][c];
            if (total == 0) continue;
            const Shape& profile = dose_response::ruda_shapes[p];
            const Shape& contrast = dose_response::ruda_contrasts[c];
            // The comparison is with the closed-form total before rounding up to whole groups. The
            // rates 0.1, 0.3, 0.5, 0.7 under -3, -1, 1, 3 give about 26.008 against a printed 26,
            // whereas whole groups of 7 would give 28 and miss it.
            out.push_back(expecting(
                {"ruda-table-11.3-" + std::string(profile.name) + "-response-" +
                     std::string(contrast.name) + "-contrast",
                 "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.2, Table 11.3 (printed p. 262), shapes "
                 "and contrasts of Table 11.1",
                 "The " + std::string(profile.name) + " response (rates " + joined(profile.values) +
                     ") tested by the " + std::string(contrast.name) + " contrast (" +
                     joined(contrast.values) +
                     "), equal groups, one-sided alpha 0.05, power 0.80 => " +
                     engine::format_num_en(total) +
                     " in total; Ruda's totals are all even and rounded by no single rule, so "
                     "within one participant"},
                InferenceTarget::sample_size, {}, ruda_values(contrast.values, profile.values),
                "total_unrounded", total, 1));
        }
    }
}

void add_table_11_11(std::vector<Fixture>& out) {
    constexpr std::array<int, 5> totals = {26, 32, 48, 37, 49};
    // The first entry of ruda_contrasts has to stay the linear one: the text of each example below
    // quotes -3, -1, 1, 3 whatever this entry holds.
    const Shape& linear = dose_response::ruda_contrasts[0];
    for (std::size_t p = 0; p < dose_response::ruda_shapes.size(); ++p) {
        const Shape& profile = dose_response::ruda_shapes[p];
        // Rounding to the nearest whole number moves a total by at most 0.5, which allows a
        // tighter limit here than the whole participant of Table 11.3.
        out.push_back(expecting(
            {"ruda-table-11.11-" + std::string(profile.name) + "-response-linear-contrast",
             "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.5, Table 11.11 (printed p. 271), after Nam "
             "1987",
             "The " + std::string(profile.name) + " response (rates " + joined(profile.values) +
                 ") at four equally spaced doses: the trend test without correction is the "
                 "linear contrast -3, -1, 1, 3; one-sided alpha 0.05, power 0.80 => " +
                 engine::format_num_en(totals[p]) + " in total, rounded to the nearest"},
            InferenceTarget::sample_size, {}, ruda_values(linear.values, profile.values),
            "total_unrounded", totals[p], 0.5));
    }
}

// The coefficients sum to zero and give δ = -0.35 - 0.15 + 2 = 1.5. No sidedness is set, so the
// two-sided test these powers assume rests on the default.
void add_pass_255(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> coefficients = {-7, -1, 8};
    constexpr std::array<double, 3> rates = {0.05, 0.15, 0.25};
    constexpr std::array<std::pair<int, double>, 9> powers = {{
        {30, 0.57754},
        {35, 0.64383},
        {40, 0.7019},
        {45, 0.75214},
        {50, 0.79514},
        {55, 0.83161},
        {60, 0.86229},
        {65, 0.8879},
        {70, 0.90915},
    }};
    for (const auto& [n, power] : powers) {
        RawValues v = values_of(coefficients, rates);
        // Entering the size of group 1 instead of a target power is what lets the example be run
        // for the power.
        v.set("participants_reference", n);
        // The limit is half a unit of the fifth decimal, the last one printed.
        out.push_back(expecting(
            {"pass-255-example-4-n" + engine::format_num_en(n),
             "PASS 2026 chapter 255, Cochran-Armitage Test for Trend in Proportions, Example 4 "
             "(p. 18)",
             "Doses 0, 2, 5 as the contrast -7, -1, 8 (d minus its mean, times 3), rates 0.05, "
             "0.15, 0.25, two-sided alpha 0.05, no continuity correction, " +
                 engine::format_num_en(n) + " per group => power " + example::num(power)},
            InferenceTarget::power, {}, std::move(v), "power", power, 0.000005));
    }
}

}  // namespace

std::vector<Fixture> dose_response_binary_examples() {
    std::vector<Fixture> out;
    // The count is 17 from Table 11.3, 5 from Table 11.11 and 9 powers. PublishedExamplesReproduce
    // expects the same 31, so adding or dropping an example means changing both numbers.
    out.reserve(31);
    add_table_11_3(out);
    add_table_11_11(out);
    add_pass_255(out);
    return out;
}

std::vector<Fixture> DoseResponseBinary::fixtures() const {
    return examples::runnable(dose_response_binary_examples());
}

}  // namespace sorvelt::pharma
