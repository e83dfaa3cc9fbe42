// The published worked examples of "survival-one-sample-exponential": PASS
// chapter 712's Example 1 at three follow-ups and two hazard ratios, and
// Vare's phase II example as PASS and Vare print it, each a sample size run
// as a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::fixed;
using example::num;
using example::sized;

void add_pass_example_1(std::vector<Fixture>& out) {
    struct Row {
        double follow_up;
        double hr;
        int n;
    };
    // Each row gives follow-up, hazard ratio and the printed size. At one ratio the size falls as
    // follow-up grows, 221, 153, 124 at 0.7, since more subjects have their event in time.
    constexpr std::array<Row, 6> rows = {
        {{1, 0.7, 221}, {1, 0.8, 510}, {2, 0.7, 153}, {2, 0.8, 357}, {3, 0.7, 124}, {3, 0.8, 296}}};
    for (const Row& row : rows) {
        // Tails are left unset, so these cases also rely on the two-sided default. In the first
        // row 221 is the smallest size that works: it gives a power of about 0.900, and 220 gives
        // 0.899.
        RawValues v = RawValues()
                          .set("median_control", 1.54)
                          .set("hazard_ratio", row.hr)
                          .set("accrual_duration", 1)
                          .set("follow_up_duration", row.follow_up)
                          .set("alpha", 0.05)
                          .set("power_target", 0.9)
                          .select_variant("baseline", "median");
        // Follow-up and ratio both go into the id, because neither alone tells the six rows apart.
        out.push_back(sized({"pass-712-ex1-tf" + num(row.follow_up) + "-hr" + fixed(row.hr, 1),
                             "PASS chapter 712, Example 1 (printed p. 712-5)",
                             "historical median 1.54, hazard ratio " + fixed(row.hr, 1) +
                                 ", accrual 1, follow-up " + num(row.follow_up) +
                                 ", two-sided alpha 0.05, power 0.90 => " + std::to_string(row.n) +
                                 " subjects"},
                            {}, std::move(v), row.n, "participants"));
    }
}

// Hazards 0.693 and 0.462, follow-up 1, one-sided 0.1, power 0.9.
RawValues vare(double accrual) {
    // Both groups have to select "hazard", or the two hazards entered would not be the values
    // read. The ratio, 0.462/0.693 ≈ 0.667, is left for to_canonical to derive, so these cases
    // exercise that path as well.
    RawValues v = RawValues()
                      .set("hazard_control", 0.693)
                      .set("hazard_treatment", 0.462)
                      .set("accrual_duration", accrual)
                      .set("follow_up_duration", 1)
                      .set("alpha", 0.1)
                      .set("power_target", 0.9)
                      .select_variant("baseline", "hazard")
                      .select_variant("effect", "hazard");
    choose(v, "tails", "one_sided");
    return v;
}

}  // namespace

std::vector<Fixture> OneSampleExponential::fixtures() const {
    std::vector<Fixture> out;
    // Six rows from the first example and the two cases below.
    out.reserve(8);
    add_pass_example_1(out);
    // The accrual period is the whole-number answer divided by the rate: 77/60 ≈ 1.2833. The size
    // needed is then about 76.2, which rounds up to 77.
    out.push_back(sized(
        {"pass-712-ex2-vare-2013",
         "PASS chapter 712, Example 2 (printed p. 712-7), from Vare (2013) p. 59",
         "hazards 0.693 and 0.462, follow-up 1, one-sided alpha 0.1, power 0.90, at the accrual "
         "period his rate of 60 implies => 77 subjects, which Vare and PASS both print"},
        {}, vare(1.2833333333333334), 77, "participants"));
    // Here the accrual period matches the size before rounding: 1.272 × 60 ≈ 76.3. Both periods
    // lead to 77, so the small difference between them does not show in the result.
    out.push_back(sized({"vare-2013-example-4.2",
                         "Vare 2013, Randomized Phase II Cancer Clinical Trials, Example 4.2 "
                         "(printed p. 59)",
                         "hazards 0.693 and 0.462, accrual 1.272 years (his a* at 60 a year), "
                         "follow-up 1, one-sided alpha 0.10, power 0.90 => 77 patients"},
                        {}, vare(1.272), 77, "participants"));
    return out;
}

}  // namespace sorvelt::survival
