// The published worked examples of "ordinal-proportional-odds": PASS's
// four-category example sized and powered at three odds ratios, its
// validation of Whitehead's example, its six-category COVID-19 scale at 2:1
// allocation, and three of Machin's examples checked against the closed form.

#include <array>
#include <string>
#include <vector>

#include "methods/categorical/proportional_odds/proportional_odds.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {
namespace {

using example::bracketed;
using example::fixed;
using example::num;

// The control list goes in as written, as weights or probabilities, and the category count is
// taken from its length so that the two cannot disagree.
RawValues control_list(const std::vector<double>& control, double power_target) {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", power_target)
                      .set_vector("control_probability", control);
    example::count(v, "categories", static_cast<std::int64_t>(control.size()));
    return v;
}

RawValues of_odds_ratio(const std::vector<double>& control, double power_target, double theta) {
    // The value and the selected variant belong together: the variant names the form in which the
    // effect was entered, and to_canonical turns that form into the log odds ratio.
    return control_list(control, power_target)
        .set("odds_ratio", theta)
        .select_variant("effect", "odds_ratio");
}

void add_pass_four_categories(std::vector<Fixture>& out) {
    struct Row {
        double theta, n, power;
    };
    // Each row serves twice: the size is sought from the target of 0.9, then the power is computed
    // at that size. The second is the sharper check, since neighbouring powers can round to the
    // same whole size. The achieved powers exceed 0.9 because sizes are whole numbers.
    constexpr std::array<Row, 3> rows = {{{1.5, 451, 0.9005}, {2, 155, 0.901}, {2.5, 89, 0.9014}}};
    const std::vector<double> control = {2, 5, 2, 1};
    const std::string source = "PASS chapter 252, Example 1 (printed p. 252-4)";
    for (const Row& row : rows) {
        out.push_back(example::sized({"pass-252-ex1-or" + num(row.theta), source,
                                      "Control 0.2/0.5/0.2/0.1, odds ratio " + num(row.theta) +
                                          ", two-sided 0.05, 90% power => " + fixed(row.n, 0) +
                                          " per group (power " + num(row.power) + ")"},
                                     {}, of_odds_ratio(control, 0.9, row.theta), row.n,
                                     "participants_per_group"));
        // The printed powers carry four decimals, so they may be off by 5e-5 from rounding; the
        // tolerance of 6e-5 leaves little beyond that.
        out.push_back(example::expecting(
            {"pass-252-ex1-or" + num(row.theta) + "-power", source,
             "The same at " + fixed(row.n, 0) + " per group => power " + num(row.power)},
            InferenceTarget::power, {},
            of_odds_ratio(control, 0.9, row.theta).set("participants_per_group", row.n), "power",
            row.power, 6e-5));
    }
}

Fixture whitehead() {
    // The effect is entered as the log itself. Its odds ratio, about 2.428, would need rounding to
    // be written down and would no longer give exactly 0.887.
    RawValues v = control_list({0.2, 0.5, 0.2, 0.1}, 0.9)
                      .set("log_odds_ratio", 0.887)
                      .select_variant("effect", "log_odds_ratio");
    return example::sized(
        {"pass-252-ex2-whitehead",
         "PASS chapter 252, Example 2, validating Whitehead 1993 (printed p. 252-7)",
         "Whitehead's example: log odds ratio 0.887, control 0.2/0.5/0.2/0.1, 90% power => 95 "
         "per group (he prints 94, whose power is 0.8985)"},
        {}, std::move(v), 95, "participants_per_group");
}

void add_covid_scale(std::vector<Fixture>& out) {
    struct Pattern {
        std::string name;
        std::vector<double> control;
        std::array<double, 3> sizes;
    };
    // Control lists are weights with different sums: 15, 1, 1, 1, 1, 1 sums to 20 and puts 0.75 in
    // the first category. That uneven scale has the smallest tie factor and so the largest sizes.
    // Entries of sizes pair by position with odds_ratios below, so neither may be reordered alone.
    const std::array<Pattern, 4> patterns = {{
        {"equal", {1, 1, 1, 1, 1, 1}, {188, 384, 978}},
        {"pilot", {23, 13, 36, 10, 9, 9}, {194, 397, 1013}},
        {"linear", {6, 5, 4, 3, 2, 1}, {190, 389, 993}},
        {"first-large", {15, 1, 1, 1, 1, 1}, {275, 586, 1549}},
    }};
    // Ratios below 1 move the treatment group towards the worse categories. The nearer to 1, the
    // smaller the effect and the larger the trial: 188, 384, then 978 controls for the equal
    // pattern.
    constexpr std::array<double, 3> odds_ratios = {0.6, 0.7, 0.8};
    for (const Pattern& pattern : patterns) {
        for (std::size_t i = 0; i < odds_ratios.size(); ++i) {
            const double theta = odds_ratios[i];
            // The expected size counts controls; at 2:1 a size of 188 stands beside 376 treated
            // subjects.
            out.push_back(example::sized(
                {"pass-252-ex4-" + pattern.name + "-or" + num(theta),
                 "PASS chapter 252, Examples 3 and 4 (printed pp. 252-9 and 252-11)",
                 "Six-category COVID-19 scale, control pattern " + pattern.name + ", odds ratio " +
                     num(theta) + ", 2:1 allocation, 90% power => " + fixed(pattern.sizes[i], 0) +
                     " controls"},
                {"allocation"},
                of_odds_ratio(pattern.control, 0.9, theta).set("allocation_ratio", 2),
                pattern.sizes[i], "participants_per_group"));
        }
    }
}

void add_machin(std::vector<Fixture>& out) {
    struct Row {
        std::string id, reference;
        std::vector<double> control;
        double theta;
        std::string note, key;
        double expected, tolerance;
    };
    // These compare with the closed-form rows, not with the size the power leads to, because the
    // book's equation uses N for N + 1. The tolerances follow the printed rounding: 0.2 covers the
    // gap between 670.74 and 670.89, and 1 covers 4,465.2 against 4,466.
    const std::array<Row, 3> rows = {{
        {"machin-2018-example-4.1",
         "Example 4.1 (printed p. 60)",
         {0.14, 0.24, 0.24, 0.38},
         3.65,
         "N₄ = 60.09 by his equation 4.3 (this method's own answer is 31 per group)",
         "closed_form_total",
         60.09,
         0.01},
        {"machin-2018-example-4.3",
         "Example 4.3 (printed p. 61)",
         {0.1579, 0.2842, 0.5263, 0.0316},
         1.5,
         "N₄ = 670.74 by his equation 4.3 with Γ = 3.5129 (670.89 unrounded)",
         "closed_form_total",
         670.74,
         0.2},
        {"machin-2018-example-4.4",
         "Example 4.4 (printed p. 63)",
         {23, 50, 95, 125, 156, 82},
         0.9,
         "4,466 per group by his equation 4.3 (4,465.2 before rounding up)",
         "closed_form_per_group",
         4466,
         1},
    }};
    for (const Row& row : rows) {
        // row.key has to equal the id of a row from derived_extras; the total and the per-group
        // figure differ by the factor 1 + r, which is 2 here.
        out.push_back(example::expecting(
            {row.id,
             "Machin, Campbell, Tan & Tan 2018, Sample Sizes for Clinical, Laboratory and "
             "Epidemiology Studies 4e, " +
                 row.reference,
             "Control " + bracketed(row.control) + ", odds ratio " + num(row.theta) +
                 ", two-sided 0.05, 80% power => " + row.note},
            InferenceTarget::sample_size, {}, of_odds_ratio(row.control, 0.8, row.theta), row.key,
            row.expected, row.tolerance));
    }
}

}  // namespace

std::vector<Fixture> ProportionalOdds::fixtures() const {
    std::vector<Fixture> out;
    // Six from the four-category example, one from Whitehead, twelve from four patterns at three
    // odds ratios, and three from Machin.
    out.reserve(22);
    add_pass_four_categories(out);
    out.push_back(whitehead());
    add_covid_scale(out);
    add_machin(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
