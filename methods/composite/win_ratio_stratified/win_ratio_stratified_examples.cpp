// The published worked examples of "composite-win-ratio-stratified": PASS
// 353's three equal strata sized for three effect multipliers, and its hand
// calculation of two weighted strata's power, combined ratio and variance.

#include <string>
#include <vector>

#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::composite {
namespace {

using example::choose;
using example::expecting;

// Gathers the inputs both examples have in common, so a case states just what sets it apart.
// Treatment takes half of each stratum, the level is 0.05, and the relative sizes are all one,
// which makes the strata equal. `count` must agree with the lengths of `effects` and `weights`:
// the shares are built from it, but the other two lists are stored as they come.
RawValues strata(std::int64_t count, std::vector<double> effects, std::vector<double> weights,
                 double p_tie, std::string_view spelling, std::string_view tails) {
    RawValues v = RawValues()
                      .set("p_tie", p_tie)
                      .set("treated_share", 0.5)
                      .set("alpha", 0.05)
                      .set_vector("stratum_effect", std::move(effects))
                      .set_vector("stratum_weight", std::move(weights))
                      .set_vector("stratum_share", std::vector<double>(count, 1.0));
    example::count(v, "strata", count);
    choose(v, "stratum_spelling", spelling);
    return choose(v, "tails", tails);
}

}  // namespace

std::vector<Fixture> WinRatioStratified::fixtures() const {
    const std::string source =
        "PASS chapter 353, Tests for Two Groups using the Win-Ratio Composite Endpoint in a "
        "Stratified Design";
    std::vector<Fixture> out;
    const struct {
        double multiplier;
        double participants;
    } example_1[] = {{1, 573}, {1.04, 480}, {1.08, 411}};
    // The multiplier scales the three ratios together, so 1.04 enters 1.56, 1.664 and 1.56. A
    // larger effect needs a smaller study, hence the falling totals.
    for (const auto& row : example_1) {
        const double m = row.multiplier;
        RawValues v =
            strata(3, {1.5 * m, 1.6 * m, 1.5 * m}, {1, 1, 1}, 0.3, "win_ratio", "two_sided");
        v.set("power_target", 0.9);
        out.push_back(expecting(
            {"pass-353-example-1-x" + example::num(m), source,
             "Example 1: three equal strata with win ratios 1.5, 1.6, 1.5 times " +
                 example::num(m) + ", tie probability 0.3, two-sided 0.05, 90% power => " +
                 example::num(row.participants) +
                 " in all (PASS sums its rounded per-stratum arms; the continuous total rounds "
                 "within two)"},
            InferenceTarget::sample_size, {}, std::move(v), "participants", row.participants, 2));
    }
    // Each tolerance is half a unit in the last printed digit: 0.000005 for five decimals,
    // 0.0000005 for six. A result passes when it rounds to the published figure.
    const struct {
        const char* key;
        const char* label;
        double expected;
        double tolerance;
    } example_2[] = {
        {"power", "power", 0.59183, 0.000005},
        {"win_ratio_combined", "combined win ratio", 1.71659, 0.000005},
        {"variance_log_win_ratio", "variance of the log ratio", 0.082863, 0.0000005},
    };
    for (const auto& row : example_2) {
        // The inputs are rebuilt on each pass because the fixture takes them over by move. The
        // effects here are probabilities of a win: with ties at 0.5 the losses are 0.19 and 0.18.
        // Weighted, the wins come to 1.5 × 0.31 + 2.2 × 0.32 = 1.169 and the losses to 0.681,
        // whose ratio is the 1.71659 expected above.
        RawValues v = strata(2, {0.31, 0.32}, {1.5, 2.2}, 0.5, "p_win", "one_sided");
        v.set("participants", 200);
        out.push_back(expecting(
            {std::string("pass-353-example-2-") + row.key, source,
             std::string("Example 2, PASS's hand calculation: two strata of 100, win probabilities "
                         "0.31 and 0.32, tie 0.5, weights 1.5 and 2.2, one-sided 0.05 => ") +
                 row.label + " " + example::num(row.expected)},
            InferenceTarget::power, {}, std::move(v), row.key, row.expected, row.tolerance));
    }
    return out;
}

}  // namespace sorvelt::composite
