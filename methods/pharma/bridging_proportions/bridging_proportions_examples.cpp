// The published worked examples of "pharma-bridging-proportions": PASS's two
// binary bridging chapters (non-inferiority, 263, and equivalence, 262),
// each example's size, its power at that size and the margin, each run as a
// full computation by the catalogue's validation.

#include <array>
#include <string>
#include <vector>

#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using example::expecting;
using example::fixed;
using example::num;

// One example's margin fraction, size, power at that size and margin.
struct Row {
    // The share of the original effect's absolute size; multiplied by that effect it gives
    // `margin`, as in 0.3 × 0.224 = 0.0672.
    double fraction;
    // Subjects in each bridging group, not the total of the study.
    int size;
    double power;
    double margin;
};

// One PASS chapter: its number, hypothesis and level, Example 1 at three
// margin fractions, then Example 2.
struct Chapter {
    // Used to build the fixture ids and the source text, so changing it renames every fixture of
    // the chapter.
    int number;
    // Passed on unchanged as the `hypothesis` choice, so it must be spelled as one of the choice's
    // accepted values.
    const char* hypothesis;
    double alpha;
    std::array<Row, 3> example_1;
    Row example_2;
};

constexpr Chapter chapters[] = {
    {263,
     "non_inferiority",
     0.025,
     {{{0.3, 4053, 0.80001, 0.0672}, {0.4, 801, 0.80024, 0.0896}, {0.5, 394, 0.80016, 0.112}}},
     {0.4, 288, 0.80022, 0.12}},
    {262,
     "equivalence",
     0.05,
     {{{0.4, 945, 0.80006, 0.0896}, {0.5, 447, 0.80052, 0.112}, {0.6, 272, 0.80094, 0.1344}}},
     {0.4, 323, 0.80065, 0.12}},
};

const std::string axis(bridging_means::size_axis);

// The size, then the power at that size, then the margin.
void add_example(std::vector<Fixture>& out, const std::string& id, const std::string& source,
                 const std::string& sized, const std::string& margin, RawValues values,
                 const Row& row, double margin_tolerance) {
    // `values` is passed as it stands because the two fixtures below start from the same entries.
    out.push_back(
        example::sized({id + "-size", source, sized + " => " + num(row.size) + " per group"}, {},
                       values, row.size, axis));
    // A separate copy takes the size, so that the margin fixture further down still runs as a
    // search for the size.
    RawValues at_size = values;
    at_size.set(axis, row.size);
    // The reference powers have five decimals, so 5e-6 accepts exactly their rounding error and
    // nothing wider.
    out.push_back(expecting(
        {id + "-power", source,
         "the same design at " + num(row.size) + " per group => power " + fixed(row.power, 5)},
        InferenceTarget::power, {}, std::move(at_size), "power", row.power, 5e-6));
    // This fixture moves `values` away, so it has to stay the last one built. It runs the size
    // calculation but checks the margin derived from the fraction.
    out.push_back(expecting({id + "-margin", source, margin}, InferenceTarget::sample_size, {},
                            std::move(values), "margin_difference", row.margin, margin_tolerance));
}

}  // namespace

namespace bridging_proportions {

RawValues pass_props(std::int64_t original_treatment, std::int64_t original_control,
                     std::string_view hypothesis, double treatment, double control, double fraction,
                     double alpha) {
    RawValues v;
    // Each proportion is entered once for the original study and once for the new region. With
    // equal pairs the conversion gives 0.732 − 0.508 − (0.732 − 0.508) = 0, so no θ needs to be
    // entered.
    v.set("original_proportion_treatment", treatment);
    v.set("original_proportion_control", control);
    v.set("bridging_proportion_control", control);
    v.set("bridging_proportion_treatment", treatment);
    v.set("margin_fraction", fraction);
    v.set("alpha", alpha);
    v.set("power_target", 0.8);
    example::count(v, "original_size_treatment", original_treatment);
    example::count(v, "original_size_control", original_control);
    example::choose(v, "hypothesis", hypothesis);
    // The entries above are a fraction and a treatment proportion, so the matching variants must
    // be selected. The effect group otherwise defaults to `difference`, which reads
    // `effect_difference` and not the proportion set here.
    v.select_variant("margin", "fraction");
    v.select_variant("effect", "proportion");
    return v;
}

}  // namespace bridging_proportions

std::vector<Fixture> bridging_proportions_examples() {
    // Each chapter adds four designs of three fixtures, so the list holds 24, in the order of the
    // table.
    std::vector<Fixture> out;
    for (const Chapter& c : chapters) {
        const std::string chapter = std::to_string(c.number);
        const std::string prefix = "pass-" + chapter + "-example-";
        for (const Row& row : c.example_1) {
            // The fraction is part of the id because three designs share Example 1; this gives ids
            // such as `pass-263-example-1-f0.3-size`. The margins are known to four decimals,
            // hence the tolerance of 5e-5.
            add_example(
                out, prefix + "1-f" + fixed(row.fraction, 1),
                "PASS 2026 chapter " + chapter + ", Example 1 (printed p. " + chapter + "-5)",
                "original 973/948 subjects, P_OT 0.732, P_OC 0.508 (the new region's the "
                "same), f " +
                    fixed(row.fraction, 1) + ", one-sided alpha " + num(c.alpha) + ", power 0.80",
                "the margin f × |P_OT − P_OC| = " + fixed(row.fraction, 1) + " × 0.224 => " +
                    fixed(row.margin, 4),
                bridging_proportions::pass_props(973, 948, c.hypothesis, 0.732, 0.508, row.fraction,
                                                 c.alpha),
                row, 5e-5);
        }
        // The two proportions have variances 0.8 × 0.2 = 0.16 and 0.5 × 0.5 = 0.25, which are the
        // SDs of 0.4 and 0.5 in the text. The margin is given to two decimals, so its tolerance is
        // 0.005 where Example 1 uses 5e-5.
        add_example(
            out, prefix + "2",
            "PASS 2026 chapter " + chapter + ", Example 2 (printed p. " + chapter +
                "-9), validated by PASS against its continuous chapter",
            "1000/1000 subjects, P_OT 0.8, P_OC 0.5 (SDs 0.4 and 0.5), f 0.4, one-sided "
            "alpha " +
                num(c.alpha) + ", power 0.80",
            "the margin 0.4 × |0.8 − 0.5| => 0.12",
            bridging_proportions::pass_props(1000, 1000, c.hypothesis, 0.8, 0.5, 0.4, c.alpha),
            c.example_2, 0.005);
    }
    return out;
}

std::vector<Fixture> BridgingProportions::fixtures() const {
    return bridging_proportions_examples();
}

}  // namespace sorvelt::pharma
