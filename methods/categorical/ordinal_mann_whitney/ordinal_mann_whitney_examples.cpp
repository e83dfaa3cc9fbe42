// The published worked examples of "ordinal-mann-whitney": PASS's
// five-category example at 2:1 allocation against three treatment
// distributions, and Machin's smokers against non-smokers, as PASS validates
// it and as Machin prints it with rounded percentages.

#include <array>
#include <string>
#include <vector>

#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {
namespace {

using example::bracketed;
using example::fixed;

// The lists may be counts, percentages or probabilities, since the method scales them. No
// allocation ratio is set, so a caller that needs unequal groups adds it to the result.
RawValues two_lists(const std::vector<double>& control, const std::vector<double>& treatment) {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set_vector("control_probability", control)
                      .set_vector("treatment_probability", treatment);
    // Derived from the control list, so the number of categories cannot disagree with it.
    example::count(v, "categories", static_cast<std::int64_t>(control.size()));
    return v;
}

void add_pass_five_categories(std::vector<Fixture>& out) {
    struct Row {
        std::string label;
        std::vector<double> treatment;
        double n, tolerance;
        std::string note;
    };
    // The weights in each list add up to 10, so {2, 4, 2, 1, 1} stands for 0.2/0.4/0.2/0.1/0.1.
    // The sizes are controls alone: at 2:1, 51 controls go with 102 treated subjects. A tolerance
    // of 1 lets the third row accept both 21 and 22.
    const std::array<Row, 3> rows = {{
        {"e1", {2, 4, 2, 1, 1}, 51, 0, "power 0.80472"},
        {"e2", {3, 3, 1, 1, 2}, 85, 0, "power 0.80267 by PASS's weights"},
        {"e3", {5, 2, 1, 1, 1}, 22, 1, "21 by Zhao's pooling weights, which this method uses"},
    }};
    for (const Row& row : rows) {
        // The description is built from the same row as the inputs, so the text and the numbers
        // change together. The control weights are repeated by hand in it, though, and must be
        // kept in step with the list passed below.
        out.push_back(example::expecting(
            {"pass-251-ex1-" + row.label, "PASS chapter 251, Example 1 (printed p. 251-4)",
             "Control 0.1/0.2/0.4/0.2/0.1 against " + bracketed(row.treatment) +
                 ", 2:1 allocation, two-sided 0.05, 80% power => " + fixed(row.n, 0) +
                 " controls (" + row.note + ")"},
            InferenceTarget::sample_size, {"allocation"},
            two_lists({1, 2, 4, 2, 1}, row.treatment).set("allocation_ratio", 2),
            "participants_per_group", row.n, row.tolerance));
    }
}

}  // namespace

std::vector<Fixture> OrdinalMannWhitney::fixtures() const {
    std::vector<Fixture> out;
    // Three rows from the helper and the two added below.
    out.reserve(5);
    add_pass_five_categories(out);
    out.push_back(example::sized(
        {"pass-251-ex2-machin-4-6",
         "PASS chapter 251, Example 2, validating Machin et al. 2018 pp. 64-65 (printed p. 251-7)",
         "Non-smokers 0.6632/0.1458/0.1910 against smokers 0.6062/0.2338/0.1600, equal groups, "
         "two-sided 0.05, 80% power => 3011 per group (power 0.80009)"},
        {}, two_lists({0.6632, 0.1458, 0.191}, {0.6062, 0.2338, 0.16}), 3011,
        "participants_per_group"));
    // Rounding the percentages moves π from about 0.4822 to 0.4849, so its distance from one half
    // shrinks from 0.0178 to 0.0152. The size goes with the inverse square of that distance, which
    // is why 3011 becomes 4171.
    out.push_back(example::sized(
        {"machin-4-6-rounded-percentages",
         "Machin, Campbell, Tan & Tan 2018, Example 4.6 (printed p. 65)",
         "The same with the percentages rounded to 66/15/19 and 61/23/16 => 8342 in all, 4171 "
         "per group"},
        {}, two_lists({66, 15, 19}, {61, 23, 16}), 4171, "participants_per_group"));
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
