// The published worked examples of "categorical-marginal-homogeneity":
// Ruda's monocyte shift table (his rounded-down size and PASS's validation
// of it, sized and powered) and PASS's four-category powers over sizes.

#include <array>
#include <vector>

#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {
namespace {

using example::fixed;
using example::num;

// Repeats the value of marginal_homogeneity::axis; the two must stay equal, or the examples would
// set and expect a size under an id that power does not read.
constexpr std::string_view axis = "participants_total";

// Holds the inputs shared by all the examples, with the level fixed at 0.05. Callers add either a
// power target or a size, depending on what is solved for.
RawValues shift(double discrepancy, std::int64_t categories) {
    RawValues v = RawValues().set("shift_discrepancy", discrepancy).set("alpha", 0.05);
    example::count(v, "categories", categories);
    return v;
}

// Ruda's pilot table of 25 subjects: 0.32/3 at full precision.
RawValues monocytes() {
    return shift(0.10666666666666667, 3).set("power_target", 0.8);
}

// Checks power along a range of sizes with the effect held fixed. At 60 pairs the noncentrality is
// 60 · 0.1 = 6 on 4 · 3/2 = 6 degrees of freedom, for a printed power of 0.40283.
void add_four_categories(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 8> rows = {{{60, 0.40283},
                                                                {80, 0.53065},
                                                                {100, 0.64385},
                                                                {120, 0.73803},
                                                                {140, 0.81256},
                                                                {160, 0.86917},
                                                                {180, 0.9107},
                                                                {200, 0.94026}}};
    for (const auto& [n, power] : rows) {
        // The tolerance of 0.000006 is just over half a unit in the fifth decimal, the most that
        // rounding in the printed values can account for.
        out.push_back(example::expecting(
            {"pass-151-ex1-n" + fixed(n, 0), "PASS chapter 151, Example 1 (printed p. 151-4)",
             "Four categories, discrepancy 0.1, " + fixed(n, 0) + " pairs, alpha 0.05 => power " +
                 num(power)},
            InferenceTarget::power, {}, shift(0.1, 4).set(std::string(axis), n), "power", power,
            0.000006));
    }
}

}  // namespace

std::vector<Fixture> MarginalHomogeneity::fixtures() const {
    std::vector<Fixture> out;
    // Three examples on the monocyte table plus the eight sizes of the four-category table.
    out.reserve(11);
    // The published 102 is 102.21 rounded down, while sizes here are rounded up to 103, so this
    // example needs a tolerance of one subject.
    out.push_back(example::expecting(
        {"ruda-6-4-3-2-monocytes", "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.4.3.2 (printed p. 142)",
         "Three categories, a pilot shift table of 25 subjects giving a discrepancy of 0.1067, "
         "two-sided alpha 0.05, power 0.80 => 102 subjects (Ruda rounds 102.21 down; this engine "
         "rounds a size up)"},
        InferenceTarget::sample_size, {}, monocytes(), std::string(axis), 102, 1));
    // The same inputs as the example above, but here the published size was rounded up too, so 103
    // itself is expected.
    out.push_back(example::sized({"pass-151-ex2-chows-table",
                                  "PASS chapter 151, Example 2, validating Ruda (printed p. 151-8)",
                                  "Ruda's 3 x 3 pilot table at full precision (DPRS 0.10667), "
                                  "two-sided 0.05, 80% power => 103 pairs"},
                                 {}, monocytes(), 103, std::string(axis)));
    // Goes the other way: the size of 103 is fed back in, and the power comes out slightly above
    // the 0.8 target because 103 is more than the 102.21 needed.
    out.push_back(example::expecting(
        {"pass-151-ex2-power-at-103", "PASS chapter 151, Example 2 (printed p. 151-8)",
         "The same at 103 pairs => power 0.80335"},
        InferenceTarget::power, {}, monocytes().set(std::string(axis), 103), "power", 0.80335,
        0.000006));
    add_four_categories(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
