// The published worked examples of "proportions-rule-of-three": Machin's
// Poisson table of cohort sizes and his Example 6.5, PASS chapter 131's
// powers and size without background incidence, Hanley and Lippman-Hand's
// zero-numerator tables, and PASS chapter 836's reliability demonstrations,
// each run as a full computation in the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/proportions/rule_of_three/rule_of_three.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using engine::format_num;
using example::choose;
using example::expecting;

std::string whole(std::int64_t k) {
    return std::to_string(k);
}

// A cohort watched for at least a events at rate p.
RawValues cohort(std::int64_t a, bool poisson, double p) {
    // Alpha has no part in the probability of seeing a events, but it sets the confidence of the
    // upper bound, so the 95% bounds in add_hanley rest on this 0.05. Neither a size nor a target
    // is set here; the caller adds participants, power_target or half_width_target to say what is
    // known and what is to be found.
    RawValues v = RawValues().set("event_rate", p).set("alpha", 0.05);
    v.values.insert_or_assign("events_required", ParamValue::integer(a));
    // With poisson false the model is left out, and the reading of the inputs falls back to the
    // binomial.
    if (poisson) choose(v, "model", "poisson");
    return v;
}

// A bound on the rate below p₀ when no more than c events are seen.
RawValues bound(std::int64_t c, double p0, double alpha) {
    // The event rate is a required input although the bound does not depend on it: upper_bound
    // takes only a, the model, n and alpha. The 0.01 is there so that the inputs are complete, and
    // changing it would not move the sizes expected from this helper.
    RawValues v =
        RawValues().set("event_rate", 0.01).set("alpha", alpha).set("half_width_target", p0);
    // The method counts the events required, a, and its bound allows a − 1, so c allowed events
    // are entered as c + 1: none allowed gives a = 1, four allowed gives a = 5.
    v.values.insert_or_assign("events_required", ParamValue::integer(c + 1));
    return v;
}

// Machin's Table 6.1, rate by rate (outermost), a = 1 … 5, then the power. Its
// rows are ⌈λ/p⌉ with λ the Poisson mean at which P(at least a events) = γ;
// those of the rates 0.0005, 0.001 and 0.005 were computed so, offline, by
// tests/reference/make_machin_table_6_1.R, which reproduces the other two.
void add_machin_table(std::vector<Fixture>& out) {
    constexpr std::array<double, 5> rates = {0.0001, 0.0005, 0.001, 0.005, 0.01};
    constexpr std::array<double, 5> powers = {0.5, 0.8, 0.9, 0.95, 0.99};
    // Read as sizes[rate][a − 1][power]. The first entry is ln 2 / 0.0001 = 6931.5 rounded up to
    // 6932; for the rate 0.01 with a = 1 and power 0.95, −ln 0.05 / 0.01 = 299.6 gives 300. A new
    // rate or power needs its block or column here in the same place.
    constexpr std::array<std::array<std::array<int, 5>, 5>, 5> sizes = {{
        {{{6932, 16095, 23026, 29958, 46052},
          {16784, 29944, 38898, 47439, 66384},
          {26741, 42791, 53224, 62958, 84060},
          {36721, 55151, 66808, 77537, 100452},
          {46710, 67210, 79936, 91536, 116047}}},
        {{{1387, 3219, 4606, 5992, 9211},
          {3357, 5989, 7780, 9488, 13277},
          {5349, 8559, 10645, 12592, 16812},
          {7345, 11031, 13362, 15508, 20091},
          {9342, 13442, 15988, 18308, 23210}}},
        {{{694, 1610, 2303, 2996, 4606},
          {1679, 2995, 3890, 4744, 6639},
          {2675, 4280, 5323, 6296, 8406},
          {3673, 5516, 6681, 7754, 10046},
          {4671, 6721, 7994, 9154, 11605}}},
        {{{139, 322, 461, 600, 922},
          {336, 599, 778, 949, 1328},
          {535, 856, 1065, 1260, 1682},
          {735, 1104, 1337, 1551, 2010},
          {935, 1345, 1599, 1831, 2321}}},
        {{{70, 161, 231, 300, 461},
          {168, 300, 389, 475, 664},
          {268, 428, 533, 630, 841},
          {368, 552, 669, 776, 1005},
          {468, 673, 800, 916, 1161}}},
    }};
    // The nesting fixes the order of the 125 fixtures, the power changing fastest. The tests look
    // fixtures up by position, so swapping the loops would move them.
    for (std::size_t r = 0; r < rates.size(); ++r) {
        // a counts from 1 because it is the value entered and printed; only the table lookup
        // shifts it to a − 1.
        for (std::int64_t a = 1; a <= 5; ++a) {
            for (std::size_t g = 0; g < powers.size(); ++g) {
                const int n = sizes[r][a - 1][g];
                // Rate, a and power all go into the id, which keeps the ids of this table
                // distinct. The cohort is given a power target and no size, so the number of
                // subjects is what the run has to find.
                out.push_back(example::sized(
                    {"machin-table-6-1-rate" + format_num(rates[r]) + "-a" + whole(a) + "-p" +
                         format_num(powers[g]),
                     "Machin, Campbell, Tan & Tan 2018, Table 6.1 (printed p. 95 of the tables), "
                     "Equation 6.6",
                     "Rate " + format_num(rates[r]) + ", at least " + whole(a) +
                         " event(s) with probability " + format_num(powers[g]) + ", Poisson => " +
                         format_num(n) + " subjects"},
                    {}, cohort(a, true, rates[r]).set("power_target", powers[g]), n,
                    "participants"));
            }
        }
    }
}

void add_machin_example(std::vector<Fixture>& out) {
    struct Row {
        std::int64_t a;
        double p, power;
        std::string_view label;
        int n;
    };
    // For the second row, 9447 subjects at 0.0005 expect 4.72 events, and the Poisson chance of
    // three or more is then just over 0.85.
    constexpr std::array<Row, 2> rows = {{
        {1, 0.0003, 0.95, "one in 3,333, seen at least once with 95%: −ln 0.05 / 0.0003", 9986},
        {3, 0.0005, 0.85, "one in 2,000, seen at least three times with 85%", 9447},
    }};
    for (const Row& r : rows) {
        out.push_back(example::sized(
            {"machin-example-6-5-rate" + format_num(r.p) + "-a" + whole(r.a),
             "Machin, Campbell, Tan & Tan 2018, §6.3, Example 6.5 (printed pp. 90-91)",
             "Pioglitazone monitoring: " + std::string(r.label) + " => " + format_num(r.n) +
                 " subjects"},
            {}, cohort(r.a, true, r.p).set("power_target", r.power), r.n, "participants"));
    }
}

void add_pass_131(std::vector<Fixture>& out) {
    const std::string source =
        "PASS 2026 chapter 131, Tests for One Poisson Rate with No "
        "Background Incidence (Post-Marketing Surveillance)";
    // Entry i belongs to 5000·(i + 1) subjects, so the expected number of events runs from 0.5 to
    // 5. At 0.5 the chance of three or more is 1 − e^−0.5·(1 + 0.5 + 0.125) = 0.0144.
    constexpr std::array<double, 10> powers = {0.0144, 0.0803, 0.1912, 0.3233, 0.4562,
                                               0.5768, 0.6792, 0.7619, 0.8264, 0.8753};
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const double n = 5000.0 * static_cast<double>(i + 1);
        // Here the size is given and the power is compared. The powers are printed to four
        // decimals, so the tolerance is half a unit of the fourth, 0.00005.
        out.push_back(
            expecting({"pass-133-example-1-n" + format_num(n), source + ", Example 1 (p. 2)",
                       "Rate 0.0001, at least three events, " + format_num(n) +
                           " subjects, Poisson => power " + example::num(powers[i])},
                      InferenceTarget::power, {}, cohort(3, true, 0.0001).set("participants", n),
                      "power", powers[i], 0.00005));
    }
    // The same case stands in the table of add_machin_table, at rate 0.0001, a = 3 and power 0.99,
    // so the two expected sizes have to stay equal.
    out.push_back(example::sized(
        {"pass-133-example-2", source + ", Example 2 (p. 5), validating Machin's Example 6.4",
         "Rate 0.0001, at least three events with 99%, Poisson => 84,060"},
        {}, cohort(3, true, 0.0001).set("power_target", 0.99), 84060, "participants"));
}

void add_hanley(std::vector<Fixture>& out) {
    const std::string source = "Hanley & Lippman-Hand 1983, JAMA 249:1744";
    // q is the printed percentage of cohorts with no complication, while the method gives the
    // chance of at least one, so the comparison is with 1 − q/100. At p = 0.01, 0.99^167 = 0.187
    // is printed as 19, and the computed 0.813 is compared with 0.81.
    struct Risk {
        double p, q, tolerance;
    };
    // The tolerance follows the printed precision: half a percentage point where q is a whole
    // percentage, and 0.0005 for the last row, where q is given to a tenth. The rate 1.0 / 56
    // appears in its fixture id as 0.017857, a text the tests match.
    const std::array<Risk, 7> risks = {{
        {0.0001, 98, 0.005},
        {0.001, 85, 0.005},
        {0.0015, 78, 0.005},
        {0.005, 43, 0.005},
        {0.01, 19, 0.005},
        {1.0 / 56, 5, 0.005},
        {0.04, 0.1, 0.0005},
    }};
    for (const Risk& r : risks) {
        out.push_back(expecting({"hanley-table-1-rate" + format_num(r.p), source + ", Table 1",
                                 "167 patients at a long-run risk of " + format_num(r.p) + ": " +
                                     format_num(r.q) + "% chance of no complication, so a " +
                                     format_num(100 - r.q) + "% chance of at least one (binomial)"},
                                InferenceTarget::power, {},
                                cohort(1, false, r.p).set("participants", 167), "power",
                                1 - r.q / 100, r.tolerance));
    }
    // b is the printed upper bound in percent, divided by 100 before it is compared.
    struct Zero {
        double n, b, tolerance;
    };
    // The tolerance sits just above half a percentage point because the row for 30 subjects nearly
    // uses it up: the exact bound is 1 − 0.05^(1/30) = 0.0950, printed as 10%, a gap of 0.00497.
    constexpr std::array<Zero, 6> zeros = {{
        {10, 26, 0.0051},
        {20, 14, 0.0051},
        {30, 10, 0.0051},
        {50, 6, 0.0051},
        {100, 3, 0.0051},
        {1000, 0.3, 0.0005},
    }};
    for (const Zero& z : zeros) {
        // The run has a fixed size and the power as its target, yet the value compared is
        // half_width, which for this method is the one-sided upper bound on the rate. The event
        // rate of 0.01 does not enter that value.
        out.push_back(expecting(
            {"hanley-table-2-n" + format_num(z.n), source + ", Table 2, the exact column",
             "0/" + format_num(z.n) + ": the long-run rate is at most " + format_num(z.b) +
                 "% with 95% confidence (exact binomial; the rule of three says " +
                 format_num(300 / z.n) + "%)"},
            InferenceTarget::power, {},
            cohort(1, false, 0.01).set("participants", z.n).set("half_width_target", 0.5),
            "half_width", z.b / 100, z.tolerance));
    }
}

void add_pass_836(std::vector<Fixture>& out) {
    const std::string source =
        "PASS 2026 chapter 836, Reliability Demonstration Tests of One Proportion with Adverse "
        "Events";
    // Indexed by the number of events allowed. With none allowed, 0.9^28 = 0.052 is still above
    // alpha and 0.9^29 = 0.047 is below it, hence 29.
    constexpr std::array<int, 5> allowing = {29, 46, 61, 76, 89};
    for (std::int64_t c = 0; c < 5; ++c) {
        const int n = allowing[c];
        // The inputs from bound carry a target for the upper bound and none for the power, so the
        // size is solved from the bound.
        out.push_back(example::precise(
            {"pass-836-example-1-c" + whole(c), source + ", Example 1 (p. 3)",
             "Demonstrate a rate below 0.10 (reliability 0.90) at alpha 0.05 allowing " + whole(c) +
                 " event(s), exact binomial => " + format_num(n) + " subjects"},
            {}, bound(c, 0.1, 0.05), n, "participants"));
    }
    struct Level {
        double alpha;
        int n;
    };
    // No events are allowed in these rows, so the size is ln(alpha)/ln(0.99) rounded up: 298.07
    // gives 299 at 0.05, and 68.97 gives 69 at 0.5.
    constexpr std::array<Level, 9> levels = {{{0.0001, 917},
                                              {0.001, 688},
                                              {0.01, 459},
                                              {0.05, 299},
                                              {0.1, 230},
                                              {0.2, 161},
                                              {0.3, 120},
                                              {0.4, 92},
                                              {0.5, 69}}};
    for (const Level& l : levels) {
        out.push_back(example::precise(
            {"pass-836-example-2-alpha" + format_num(l.alpha),
             source + ", Example 2 (p. 6), after Abernethy 1996",
             "Demonstrate a rate below 0.01 (reliability 0.99) with confidence " +
                 format_num(1 - l.alpha) + " allowing no events, exact binomial => " +
                 format_num(l.n) + " subjects"},
            {}, bound(0, 0.01, l.alpha), l.n, "participants"));
    }
}

}  // namespace

// The order of these calls is relied on: the tests check ids at fixed positions, such as 125 for
// the first fixture after the table and 151 for the first reliability demonstration. New fixtures
// placed before the end shift the positions that follow.
std::vector<Fixture> RuleOfThree::fixtures() const {
    std::vector<Fixture> out;
    // 125 from the table, 2 from the example, 11 from add_pass_131, 13 from add_hanley and 14 from
    // add_pass_836. The reserve only spares reallocations, but the tests assert the same total.
    out.reserve(165);
    add_machin_table(out);
    add_machin_example(out);
    add_pass_131(out);
    add_hanley(out);
    add_pass_836(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
