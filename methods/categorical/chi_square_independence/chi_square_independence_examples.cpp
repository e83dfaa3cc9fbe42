// The published worked examples of "categorical-chi-square-independence":
// Ruda's hypotension pilot table from two groups' distributions, and PASS's
// political-party table powered over sizes and levels, its 3 × 3 sizes and
// its validation of Vuvez's sex-by-party table.

#include <array>
#include <string>
#include <vector>

#include "core/base/saturate.hpp"
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {
namespace {

using example::fixed;
using example::num;

// The shape is stored as integer counts, hence the conversion from the double arguments.
RawValues table(double rows, double columns) {
    RawValues v;
    example::count(v, "rows", saturate_cast<std::int64_t>(rows));
    example::count(v, "columns", saturate_cast<std::int64_t>(columns));
    return v;
}

// Selects the "w" variant along with the value, so the effect is taken as entered and no
// distributions are needed.
RawValues of_w(double w, double rows, double columns) {
    return table(rows, columns).set("effect_size_w", w).select_variant("effect", "w");
}

// Exercises the whole path from raw counts to a size: normalisation, conversion to w, then the
// search for N. The lists are pilot counts that sum to 10 per group, and no allocation ratio is
// set, so the equal groups of the example rest on the default.
Fixture ruda_hypotension() {
    RawValues v = table(2, 3)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set_vector("probability_group_1", std::vector{2.0, 7.0, 1.0})
                      .set_vector("probability_group_2", std::vector{2.0, 5.0, 3.0})
                      .select_variant("effect", "two_groups");
    return example::sized(
        {"ruda-6-2-3-hypotension", "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.2.3 (printed p. 136)",
         "A 2 x 3 pilot table (2/7/1 against 2/5/3, equal groups) giving w² "
         "0.0667, two-sided 0.05, 80% power => 145 subjects (144.52)"},
        {}, std::move(v), 145, "participants_total");
}

// Crosses five sizes with three levels into 15 power fixtures on a table with (3 − 1)(2 − 1) = 2
// degrees of freedom. The tolerance of 0.000006 is just over half a unit in the fifth decimal, to
// which the expected powers are given.
void add_political_party(std::vector<Fixture>& out) {
    constexpr std::array<double, 5> sizes = {20, 50, 100, 200, 311};
    constexpr std::array<double, 3> levels = {0.01, 0.05, 0.1};
    // Rows follow the order of sizes and columns that of levels, so the three arrays must be
    // edited together: 0.63538 belongs to N 50 at alpha 0.05.
    constexpr std::array<std::array<double, 3>, 5> powers = {{{0.12127, 0.29104, 0.41007},
                                                              {0.39621, 0.63538, 0.74622},
                                                              {0.78214, 0.91678, 0.95512},
                                                              {0.9884, 0.99795, 0.99927},
                                                              {0.9998, 0.99998, 1.0}}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        for (std::size_t j = 0; j < levels.size(); ++j) {
            const double n = sizes[i];
            const double alpha = levels[j];
            const double power = powers[i][j];
            // Size and level both go into the id, which keeps the 15 ids distinct.
            out.push_back(example::expecting(
                {"pass-250-ex1-n" + fixed(n, 0) + "-a" + num(alpha),
                 "PASS chapter 250, Example 1 (printed p. 250-5)",
                 "The 3 x 2 political-party table, w 0.366213, N " + fixed(n, 0) + ", alpha " +
                     num(alpha) + " => power " + fixed(power, 5)},
                InferenceTarget::power, {},
                of_w(0.366213, 3, 2).set("alpha", alpha).set("participants_total", n), "power",
                power, 0.000006));
        }
    }
}

// These fixtures run the other way, from a target power to a size, on 4 degrees of freedom. At a
// fixed power N w² stays nearly constant, a quick check on a new row: 1194 · 0.01 = 11.94, 133 ·
// 0.09 = 11.97 and 48 · 0.25 = 12 at 80% power.
void add_three_by_three(std::vector<Fixture>& out) {
    struct Row {
        double w, power, n;
    };
    // The values follow the field order w, power, n.
    constexpr std::array<Row, 6> rows = {{{0.1, 0.8, 1194},
                                          {0.1, 0.9, 1541},
                                          {0.3, 0.8, 133},
                                          {0.3, 0.9, 172},
                                          {0.5, 0.8, 48},
                                          {0.5, 0.9, 62}}};
    for (const Row& row : rows) {
        out.push_back(
            example::sized({"pass-250-ex2-w" + num(row.w) + "-p" + num(row.power),
                            "PASS chapter 250, Example 2 (printed p. 250-8)",
                            "A 3 x 3 table, w " + num(row.w) + ", alpha 0.05, power " +
                                num(row.power) + " => " + fixed(row.n, 0) + " respondents"},
                           {}, of_w(row.w, 3, 3).set("alpha", 0.05).set("power_target", row.power),
                           row.n, "participants_total"));
    }
}

void add_vuvez_validation(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 2> rows = {{{0.3, 0.74841}, {0.4, 0.96641}}};
    for (const auto& [w, power] : rows) {
        out.push_back(example::expecting(
            {"pass-250-ex3-vuvez-w" + num(w),
             "PASS chapter 250, Example 3, validating Vuvez 1988 p. 251 (printed p. 250-9)",
             "Vuvez's sex-by-party table (2 df), N 140, alpha 0.01, w " + num(w) + " => power " +
                 num(power) + " (Vuvez's tables print " + fixed(power, 2) + ")"},
            InferenceTarget::power, {},
            of_w(w, 2, 3).set("alpha", 0.01).set("participants_total", 140), "power", power,
            0.000006));
    }
}

}  // namespace

// The order of the calls fixes the order of the examples, with the one built from distributions
// first.
std::vector<Fixture> ChiSquareIndependence::fixtures() const {
    std::vector<Fixture> out;
    // Room for 1 + 15 + 6 + 2 = 24 fixtures; a different count would still work, at the cost of a
    // reallocation or some spare space.
    out.reserve(24);
    out.push_back(ruda_hypotension());
    add_political_party(out);
    add_three_by_three(out);
    add_vuvez_validation(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
