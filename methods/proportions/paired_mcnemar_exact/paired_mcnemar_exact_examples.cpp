// The published worked examples of "proportions-paired-mcnemar-exact":
// O'Brien's one-sided example as G*Power's manual works it, PASS chapter
// 150's Example 1 at two sizes, its Example 2 (Schork & Ruzaduda's size) and
// the twelve sizes of its Example 3 over three marginal differences and four
// within-subject correlations; none with a modifier.

#include <array>
#include <string>

#include "methods/proportions/paired_mcnemar_exact/paired_mcnemar_exact.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::fixed;
using example::num;
using example::sized;

// Builds one power fixture of Example 1. The effect goes in as a ratio of discordant cells, not as
// a difference: ratio 2 with 0.3 discordant splits into cells 0.2 and 0.1, hence a difference of
// 0.1. Call it with 150 or 200 only, since any other count is given the power published for 200.
Fixture pass_example_1(int pairs) {
    const std::string n = std::to_string(pairs);
    RawValues v = RawValues()
                      .set("p_discordant", 0.3)
                      .set("discordant_ratio", 2)
                      .set("alpha", 0.05)
                      .set("pairs", pairs)
                      .select_variant("effect", "ratio");
    choose(v, "tails", "two_sided");
    // The last argument, 0.00005, is half a unit in the fourth decimal, the precision to which
    // these powers are stated.
    return expecting(
        {"pass-150-example-1-n" + n, "PASS 2026 chapter 150, Example 1 (printed p. 150-5)",
         "McNemar odds ratio 2, discordant proportion 0.3, two-sided 0.05, " + n +
             " pairs => power " + (pairs == 150 ? "0.5646" : "0.7034") +
             " by multinomial enumeration"},
        InferenceTarget::power, {}, std::move(v), "power", pairs == 150 ? 0.5646 : 0.7034, 0.00005);
}

// Appends one sample-size fixture per table row, in table order. The tests look reports up by
// position, so reordering or inserting rows moves the ids they expect.
void add_pass_example_3(std::vector<Fixture>& out) {
    // Only p_discordant and difference reach the solver. The treatment proportion and the
    // correlation serve the fixture's id and its text.
    struct Row {
        double p_treatment;
        double correlation;
        // Follows from the other columns as p1(1 − p2) + p2(1 − p1) − 2ρ√(p1(1 − p1)p2(1 − p2))
        // with p2 = 0.5, rounded to four decimals. For 0.55 and ρ = 0.2 that is 0.5 − 0.4 × 0.2487
        // = 0.4005.
        double p_discordant;
        double difference;
        int pairs;
    };
    constexpr std::array<Row, 12> rows = {{
        {0.55, 0.0, 0.5, 0.05, 1606},
        {0.55, 0.2, 0.4005, 0.05, 1293},
        {0.55, 0.4, 0.301, 0.05, 978},
        {0.55, 0.6, 0.2015, 0.05, 662},
        {0.6, 0.0, 0.5, 0.1, 408},
        {0.6, 0.2, 0.402, 0.1, 330},
        {0.6, 0.4, 0.304, 0.1, 252},
        {0.6, 0.6, 0.2061, 0.1, 173},
        {0.65, 0.0, 0.5, 0.15, 183},
        {0.65, 0.2, 0.4046, 0.15, 149},
        {0.65, 0.4, 0.3092, 0.15, 115},
        {0.65, 0.6, 0.2138, 0.15, 77},
    }};
    for (const Row& row : rows) {
        // A power target is set and "pairs" is not, because the number of pairs is what these
        // fixtures solve for.
        RawValues v = RawValues()
                          .set("p_discordant", row.p_discordant)
                          .set("difference", row.difference)
                          .set("alpha", 0.05)
                          .set("power_target", 0.8);
        choose(v, "tails", "two_sided");
        const std::string pt = num(row.p_treatment);
        // One fixed decimal makes a correlation of zero read "0.0", as in the id
        // "pass-150-example-3-pt0.55-rho0.0" that the tests look up.
        const std::string rho = fixed(row.correlation, 1);
        out.push_back(
            sized({"pass-150-example-3-pt" + pt + "-rho" + rho,
                   "PASS 2026 chapter 150, Example 3 (printed p. 150-10)",
                   "Marginal probabilities " + pt + " against 0.5 (difference " +
                       num(row.difference) + "), within-subject correlation " + rho +
                       " (discordant proportion " + num(row.p_discordant) +
                       "), two-sided 0.05, power 0.80 => " + std::to_string(row.pairs) + " pairs"},
                  {}, std::move(v), row.pairs, "pairs"));
    }
}

}  // namespace

// The order is part of what the tests check: O'Brien first, then Example 1 twice, Example 2, and
// Example 3 from index 4 to 15.
std::vector<Fixture> PairedMcNemarExact::fixtures() const {
    std::vector<Fixture> out;
    // 1 + 2 + 1 + 12 fixtures.
    out.reserve(16);
    // The negative difference stands for the odds ratio of 0.25: the cells are (0.4 − 0.24)/2 =
    // 0.08 and (0.4 + 0.24)/2 = 0.32, and 0.08/0.32 = 0.25.
    RawValues obrien = RawValues()
                           .set("p_discordant", 0.4)
                           .set("difference", -0.24)
                           .set("alpha", 0.05)
                           .set("pairs", 50);
    choose(obrien, "tails", "one_sided");
    out.push_back(expecting({"gpower-5.3-obrien-one-sided-power",
                             "G*Power 3.1 manual, §5.3, after O'Brien 2002 pp. 161-163",
                             "50 pairs, 40% discordant, odds ratio 0.25, one-sided alpha 0.05 => "
                             "power 0.839343 (0.839 in O'Brien), actual alpha 0.032578"},
                            InferenceTarget::power, {}, std::move(obrien), "power", 0.839343,
                            0.00002));
    out.push_back(pass_example_1(150));
    out.push_back(pass_example_1(200));
    RawValues schork = RawValues()
                           .set("p_discordant", 0.7)
                           .set("difference", 0.2)
                           .set("alpha", 0.025)
                           .set("power_target", 0.8);
    choose(schork, "tails", "one_sided");
    out.push_back(sized({"pass-150-example-2-schork-ruzaduda",
                         "PASS 2026 chapter 150, Example 2 (printed p. 150-8), validating Schork & "
                         "Ruzaduda 1980 p. 354",
                         "Difference 0.2, discordant proportion 0.7, one-sided 0.025, power 0.80 "
                         "=> 144 pairs"},
                        {}, std::move(schork), 144, "pairs"));
    add_pass_example_3(out);
    return out;
}

}  // namespace sorvelt::proportions
