// The published worked examples of "survival-logrank-piecewise": Lakatos's
// cardiovascular trial at two sub-interval counts and its power as PASS
// prints it, PASS chapter 902's table of six sizes, Wu's SHEP and PBC
// trials, and PASS chapter 879's delayed effect with unit weights.

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::expecting;

// Stores the number as an integer value and replaces any earlier one under the same id. It returns
// the same object it was given, so the change is made in place.
RawValues& whole(RawValues& v, const std::string& id, std::int64_t n) {
    v.values.insert_or_assign(id, ParamValue::integer(n));
    return v;
}

std::vector<double> repeated(std::size_t n, double value) {
    return std::vector<double>(n, value);
}

// K periods, A accrual periods (0 for simultaneous entry), B sub-intervals,
// the control hazard λ in every period, the hazard ratio, and each period's
// loss (both arms), drop-in and non-compliance; unit onset and weights,
// uniform accrual, two-sided 0.05.
RawValues trial(std::size_t k, std::size_t a, std::int64_t b, double lambda, double hr,
                 double loss, double dropin, double noncompliance) {
    // design_from asks for `accrual_periods` even under simultaneous entry, so a zero is raised to
    // 1 here, giving a one-entry pattern. That pattern has no effect in that case, as design_from
    // reads it only for staggered entry.
    const std::size_t accrual = std::max<std::size_t>(a, 1);
    RawValues v = RawValues()
                      .set_vector("accrual_pattern", repeated(accrual, 1))
                      .set_vector("hazard_control", repeated(k, lambda))
                      .set_vector("effect_onset", repeated(k, 1))
                      .set_vector("loss_control", repeated(k, loss))
                      .set_vector("loss_treatment", repeated(k, loss))
                      .set_vector("dropin", repeated(k, dropin))
                      .set_vector("noncompliance", repeated(k, noncompliance))
                      .set_vector("period_weights", repeated(k, 1))
                      .set("hazard_ratio", hr)
                      .set("alpha", 0.05);
    whole(v, "periods", static_cast<std::int64_t>(k));
    whole(v, "accrual_periods", static_cast<std::int64_t>(accrual));
    whole(v, "intervals_per_period", b);
    // The original `a` decides the entry pattern, not the raised `accrual`, which can no longer
    // tell zero from one.
    choose(v, "entry", a == 0 ? "simultaneous" : "staggered");
    return v;
}

// Builds an example that asks for the sample size: the target power is added to the inputs and the
// expected answer is compared as `participants_total`. The inputs are taken by value, so a
// caller's copy is not changed.
Fixture sized(example::Texts texts, std::vector<std::string> modifiers, RawValues v,
              double power, double expected, double tolerance) {
    v.set("power_target", power);
    return expecting(std::move(texts), InferenceTarget::sample_size, std::move(modifiers),
                     std::move(v), "participants_total", expected, tolerance);
}

// Hazards 1 and 0.5 over two years, everyone entering at once.
RawValues lakatos(std::int64_t intervals) {
    // The last three arguments are loss, drop-in and non-compliance, in that order. All are plain
    // doubles, so a swap would compile and alter the example.
    return trial(2, 0, intervals, 1.0, 0.5, 0.03, 0.05, 0.04);
}

void add_pass_902_example_1(std::vector<Fixture>& out) {
    struct Row {
        double survival;
        int n80, n90;
    };
    constexpr std::array<Row, 3> rows = {{{0.65, 226, 303}, {0.7, 123, 165}, {0.75, 75, 101}}};
    // Survival is turned into hazards with one year as the period. The control arm's 0.50 gives a
    // hazard of ln 2, and the ratio is ln(S2) / −ln 2: for 0.65 that is 0.431 / 0.693 = 0.621.
    // Each row yields two examples, one per power, so the table adds six.
    for (const Row& row : rows) {
        for (const auto& [power, n] : {std::pair{0.8, row.n80}, {0.9, row.n90}}) {
            // Integer division puts the odd participant in the second arm: 303 is described as
            // 151/152. The split appears only in the text, and the comparison is on the total.
            const int half = n / 2;
            // The ids keep the English number form in every language, so
            // that the validation digest is one.
            out.push_back(sized(
                {"pass-902-example-1-s2-" + engine::format_num_en(row.survival) + "-power-" +
                     engine::format_num_en(power),
                 "PASS 2026 chapter 902, Example 1; PASS 879, Example 1",
                 "S1 0.50, S2 " + example::num(row.survival) +
                     " at one year, accrual one year of three, 5% lost, 3% drop-in, 4% "
                     "non-compliance, two-sided 0.05, " +
                     std::to_string(saturate_cast<int>(std::round(power * 100))) + "% power => " +
                     std::to_string(n) + " in all (PASS splits it " + std::to_string(half) + "/" +
                     std::to_string(n - half) + ")"},
                {},
                trial(3, 1, 100, std::numbers::ln2, std::log(row.survival) / -std::numbers::ln2,
                       0.05, 0.03, 0.04),
                power, n, 1.0));
        }
    }
}

// Four equal quarters of a yearly probability.
std::vector<double> quarterly(std::initializer_list<double> yearly) {
    std::vector<double> out;
    for (const double p : yearly) {
        // Solves (1 − q)^4 = 1 − p for the quarterly probability q, so the four quarters compound
        // back to the yearly figure. A yearly 0.03 gives 0.007586, slightly more than 0.03 / 4 =
        // 0.0075. log1p and expm1 keep the precision that small probabilities would lose in a
        // plain subtraction.
        const double quarter = -std::expm1(std::log1p(-p) * 0.25);
        out.insert(out.end(), 4, quarter);
    }
    return out;
}

// Built by hand because the losses and switching rates change from year to year, which `trial`
// cannot express. The period is a quarter: six yearly figures expand to the 24 entries that
// `periods` demands, and the control hazard is −ln(1 − 0.016) / 4. The entry pattern is left
// unset, which design_from reads as staggered.
RawValues shep() {
    RawValues v = RawValues()
                      .set_vector("accrual_pattern", std::vector<double>{2, 4, 5, 5, 5, 5, 5, 5})
                      .set_vector("hazard_control", repeated(24, 0.004032345482470911))
                      .set_vector("effect_onset", repeated(24, 1))
                      .set_vector("period_weights", repeated(24, 1))
                      .set_vector("loss_control", quarterly({0.03, 0.032, 0.034, 0.036, 0.038, 0.04}))
                      .set_vector("loss_treatment",
                                  quarterly({0.03, 0.032, 0.034, 0.036, 0.038, 0.04}))
                      .set_vector("dropin", quarterly({0.09, 0.045, 0.05, 0.055, 0.06, 0.065}))
                      .set_vector("noncompliance",
                                  quarterly({0.07, 0.035, 0.035, 0.035, 0.035, 0.035}))
                      .set("hazard_ratio", 0.5981)
                      .set("alpha", 0.05);
    whole(v, "periods", 24);
    whole(v, "accrual_periods", 8);
    whole(v, "intervals_per_period", 25);
    return v;
}

// The control hazards −ln(1 − p) of yearly event probabilities.
std::vector<double> yearly_hazards(std::initializer_list<double> probabilities) {
    // A constant hazard of −ln(1 − p) over one year gives an event with probability p. For 0.04638
    // the hazard is 0.04749. Each probability must be below 1, since 1 would give an infinite
    // hazard.
    std::vector<double> out;
    for (const double p : probabilities)
        out.push_back(-std::log(1 - p));
    return out;
}

}  // namespace

std::vector<Fixture> LogrankPiecewise::fixtures() const {
    std::vector<Fixture> out;
    // Three examples on Lakatos's design, six from the PASS table, one SHEP, two PBC and one
    // delayed effect make 13. The figure only saves reallocation and should follow the list when
    // examples are added.
    out.reserve(13);
    out.push_back(sized({"lakatos-1988-cardiovascular-size",
                         "Lakatos 1988, Biometrics 44:231-234; Wu 2018 §7.6 input 1; PASS 902 "
                         "Example 2",
                         "Hazards 1 and 0.5, two years, simultaneous entry, 3% lost, 4% "
                         "non-compliance, 5% drop-in, two-sided 0.05, 90% power => 139 (root "
                         "138.26 at 100 sub-intervals; 138.57 at Wu's 20)"},
                        {}, lakatos(100), 0.9, 139, 0.5));
    // The same design on a coarser grid. The root moves from 138.26 to 138.57, yet both round up
    // to 139, so the two examples share one expected size.
    out.push_back(sized({"wu-2018-example-7-2-sbdv-20",
                         "Wu 2018, Statistical Methods for Survival Trial Design, §7.6 input 1 "
                         "(sbdv = 20)",
                         "Lakatos's design at 20 sub-intervals a year: d = 101.43, n = 138.57 => "
                         "139"},
                        {}, lakatos(20), 0.9, 139, 0.5));
    // Runs the other way round: the total is given and the power is expected. Design::power uses
    // 69.5 per arm where PASS uses 69 and 70, and the tolerance of 0.0004 covers the resulting gap
    // of 0.90181 − 0.90150 = 0.00031.
    out.push_back(expecting({"pass-902-example-2-power",
                             "PASS 2026 chapter 902, Example 2 (validation using Wu 2018)",
                             "Lakatos's design at 139: PASS prints 0.90181 for 69 + 70; the even "
                             "split gives 0.90150"},
                            InferenceTarget::power, {},
                            lakatos(100).set("participants_total", 139), "power", 0.90181,
                            0.0004));
    add_pass_902_example_1(out);
    out.push_back(sized({"wu-2018-shep-trial",
                         "Wu 2018 §7.6 input 2 (the SHEP trial, after Lakatos 1996)",
                         "Six years in quarters, 1.6% yearly control events, HR 0.5981, losses "
                         "3% rising to 4%, non-compliance 7% then 3.5%, drop-in 9% then "
                         "4.5–6.5%, accrual 2:4:5 over 0.25, 0.25 and 1.5 years, two-sided 0.05, "
                         "90% => 4950 (his 4949.1, this chain's 4949.3)"},
                        {}, shep(), 0.9, 4950, 1.0));
    // `trial` is called with a control hazard of 0, and set_vector then puts the nine yearly
    // hazards in its place. The list must keep nine entries to match the nine periods, or
    // design_from refuses the design.
    out.push_back(sized({"wu-2018-pbc-weibull",
                         "Wu 2018 §7.6 input 3 (the PBC trial, Weibull control, Table 7.3)",
                         "Nine yearly control event probabilities 0.046 to 0.089 from a Weibull "
                         "with median 9 and shape 1.22, HR 0.5834, uniform accrual over six "
                         "years, no loss, two-sided 0.05, 90% => 532 (d = 148.6)"},
                        {},
                        trial(9, 6, 100, 0, 0.5834, 0, 0, 0)
                            .set_vector("hazard_control",
                                        yearly_hazards({0.04638, 0.06119, 0.06836, 0.07345,
                                                        0.07748, 0.08084, 0.08374, 0.0863,
                                                        0.0886})),
                        0.9, 532, 0.5));
    // The ratio counts treatment participants per control participant, so 2.0 is the 1:2
    // allocation in the text. The replacement accrual pattern has six entries, one for each
    // accrual period passed to `trial`.
    out.push_back(sized({"wu-2018-pbc-adjusted",
                         "Wu 2018 §7.6 input 5 (the PBC trial adjusted for loss, switching, "
                         "non-uniform accrual and a 1:2 allocation)",
                         "The Kaplan–Meier yearly rates, HR 0.5834, 3% lost, 5% non-compliance, "
                         "4% drop-in, accrual 1:1:1:2:2:2, control : treatment 1:2, two-sided "
                         "0.05, 90% => 1126 (d = 255)"},
                        {"allocation"},
                        trial(9, 6, 100, 0, 0.5834, 0.03, 0.04, 0.05)
                            .set_vector("hazard_control",
                                        yearly_hazards({0.057, 0.03393, 0.0933, 0.07506, 0.0733,
                                                        0.06638, 0.11649, 0.07192, 0.11808}))
                            .set_vector("accrual_pattern", std::vector<double>{1, 1, 1, 2, 2, 2})
                            .set("allocation_ratio", 2.0),
                        0.9, 1126, 1.0));
    std::vector<double> delayed = repeated(30, 1);
    // Zero onset in the first three months makes the treatment hazard equal to the control hazard
    // there; from the fourth month on, the full hazard ratio applies.
    std::fill_n(delayed.begin(), 3, 0.0);
    // A third of the root 502.3 is 167.4 control participants. PASS rounds that to 168 and doubles
    // it for the other arm, giving 504, while rounding the total alone gives 503. The tolerance of
    // 1.5 allows for that difference.
    out.push_back(sized({"pass-879-example-8-w1", "PASS 2026 chapter 879, Example 8 (weight set W1)",
                         "Thirty months, a three-month delay then HR 0.5146, twelve months of "
                         "accrual, monthly loss and switching, 1:2 allocation, two-sided 0.05, "
                         "90%, unit weights => 504 (168 + 336; the root is 502.3 and PASS rounds "
                         "the control arm up)"},
                        {"allocation"},
                        trial(30, 12, 100, 0.0288808, 0.5145875460513559, 0.00253505,
                               0.00426532, 0.00339605)
                            .set_vector("effect_onset", delayed)
                            .set("allocation_ratio", 2.0),
                        0.9, 504, 1.5));
    return out;
}

}  // namespace sorvelt::survival
