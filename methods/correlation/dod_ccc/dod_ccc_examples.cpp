// The published worked examples of "agreement-lin-ccc": PASS's chapter 812
// powers over three anticipated correlations and four sizes, its Example 2
// after Dod et al.'s Table 1, and that table's 32 powers at 30 pairs, each run
// as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::correlation {
namespace {

using example::num;

// Taken from the constant that power reads the size by, so the examples cannot drift from the axis
// id.
const std::string axis(dod_ccc::size_axis);

// Holds what the published cases share: the null shifts 0.15 and 1.15 and the level 0.05. The
// effect is entered as ρ₁ under the "correlation" variant, so it must be turned into a difference
// before power can use it, and the examples exercise that step as well.
RawValues pairs(double rho0, double rho1, double location1, double scale1, double n) {
    return RawValues()
        .set("correlation_null", rho0)
        .set("correlation", rho1)
        .set("location_shift_null", 0.15)
        .set("location_shift", location1)
        .set("scale_shift_null", 1.15)
        .set("scale_shift", scale1)
        .set("alpha", 0.05)
        .set(axis, n)
        .select_variant("effect", "correlation");
}

// The published powers have four decimals, so rounding alone can put a correct result up to
// 0.00005 away; the tolerances passed in are of that size.
Fixture power_example(example::Texts texts, RawValues values, double power, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", power, tolerance);
}

// Example 1: ρ₀ 0.97 against three anticipated correlations over four sizes.
void add_pass_powers(std::vector<Fixture>& out) {
    constexpr std::array<double, 3> anticipated = {0.975, 0.98, 0.985};
    constexpr std::array<double, 4> sizes = {10, 20, 30, 40};
    // Rows follow the anticipated correlations and columns the sizes, so 0.574 in the first row is
    // ρ₁ 0.975 with 30 pairs. Reordering either list above means reordering this table.
    constexpr std::array<std::array<double, 4>, 3> powers = {{
        {0.2784, 0.4431, 0.574, 0.6775},
        {0.3844, 0.6183, 0.7711, 0.8664},
        {0.5308, 0.8064, 0.9263, 0.9735},
    }};
    for (std::size_t r = 0; r < anticipated.size(); ++r) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string rho = num(anticipated[r]);
            const std::string n = example::fixed(sizes[i], 0);
            // The id joins ρ₁ and n, which tells the twelve cases apart.
            out.push_back(power_example({"pass-812-ex1-r" + rho + "-n" + n,
                                         "PASS chapter 812, Example 1 (printed p. 812-5)",
                                         "ρ₀ 0.97 (υ₀ 0.15, ω₀ 1.15; CCC₀ 0.95) against ρ₁ " + rho +
                                             " (υ₁ 0.05, ω₁ 1.05), one-sided 0.05, " + n +
                                             " pairs => power " + num(powers[r][i])},
                                        pairs(0.97, anticipated[r], 0.05, 1.05, sizes[i]),
                                        powers[r][i], 0.00006));
        }
    }
}

// Dod et al.'s Table 1 (CCC, random X): four least acceptable correlations,
// two location and two scale shifts, and ρ₁ = tanh(atanh ρ₀ + s) for s 0.1
// and 0.2, at 30 pairs.
void add_dod_table(std::vector<Fixture>& out) {
    constexpr std::array<double, 4> nulls = {0.8, 0.9, 0.95, 0.99};
    // One row for each ρ₀. The eight columns run through location, then scale, then step, with the
    // step changing fastest: the sixth column is location 0.1, scale 1.05, step 0.2.
    constexpr std::array<std::array<double, 8>, 4> powers = {{
        {0.1936, 0.3666, 0.1783, 0.3432, 0.1787, 0.3421, 0.1643, 0.3196},
        {0.2644, 0.4551, 0.2286, 0.406, 0.229, 0.4026, 0.1968, 0.3562},
        {0.4117, 0.6112, 0.3321, 0.5202, 0.3293, 0.5089, 0.2598, 0.4211},
        {0.9486, 0.9813, 0.8388, 0.9186, 0.7875, 0.8702, 0.588, 0.6957},
    }};
    for (std::size_t r = 0; r < nulls.size(); ++r) {
        // Starts again for each row and advances once per innermost pass, so the nesting order of
        // the three loops is what ties a power to its inputs.
        std::size_t column = 0;
        for (const double location : {0.05, 0.1}) {
            for (const double scale : {1.05, 1.1}) {
                for (const double step : {0.1, 0.2}) {
                    const double rho0 = nulls[r];
                    // The step is added on Fisher's z scale: for ρ₀ 0.8, 1.0986 + 0.1 = 1.1986,
                    // which transforms back to about 0.83323.
                    const double rho1 = std::tanh(std::atanh(rho0) + step);
                    const double power = powers[r][column++];
                    out.push_back(power_example(
                        {"dod-2002-table1-r" + num(rho0) + "-u" + num(location) + "-w" +
                             num(scale) + "-plus" + num(step),
                         "Dod, Darorur, Dozed & Doza 2002, Table 1 (printed p. 264), CCC, random X",
                         "ρ₀ " + num(rho0) + " (υ₀ 0.15, ω₀ 1.15) against ρ₁ = tanh(tanh⁻¹ρ₀ + " +
                             num(step) + ") = " + engine::format_num_en(rho1) + " (υ₁ " +
                             num(location) + ", ω₁ " + num(scale) +
                             "), one-sided 0.05, 30 pairs => power " + num(power)},
                        pairs(rho0, rho1, location, scale, 30), power, 0.00005));
                }
            }
        }
    }
}

}  // namespace

// Yields 45 fixtures: 12 from the first example, one from the second and 32 from the table.
std::vector<Fixture> dod_ccc_examples() {
    std::vector<Fixture> out;
    add_pass_powers(out);
    // The same case as the table's first cell, but with ρ₁ rounded to 0.8332. The expected powers
    // therefore differ in the last decimal, 0.1935 here and 0.1936 there.
    out.push_back(power_example(
        {"pass-812-ex2-lin-table-1",
         "PASS chapter 812, Example 2 (printed p. 812-8), after Dod et al. 2002 Table 1",
         "ρ₀ 0.8 against ρ₁ 0.8332 with the same shifts, one-sided 0.05, 30 pairs => power 0.1935 "
         "(Dod: 0.1936)"},
        pairs(0.8, 0.8332, 0.05, 1.05, 30), 0.1935, 0.00006));
    add_dod_table(out);
    return out;
}

std::vector<Fixture> DodCcc::fixtures() const {
    return dod_ccc_examples();
}

}  // namespace sorvelt::correlation
