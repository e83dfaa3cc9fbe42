// The published worked examples of "proportions-two-sample-z", in thirteen
// families: sizes of Ruda and of Machin, the score test's sizes and powers
// from PASS chapter 213 and Machin's chapter 11, group-sequential sizes and
// assurances from PASS, Schlesselman's case-control sizes, and the interval
// sizes and half-widths of PASS chapter 216 and Machin's chapter 9. Each runs
// as a full computation in the catalogue's validation.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/priors.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::assured;
using example::choose;
using example::expecting;
using example::fixed;
using example::num;
using example::precise;
using example::sized;

// The modifier list of the fixtures tested against a margin; those under plain equality pass an
// empty list or name other modifiers.
const std::vector<std::string> frame = {"frame"};

// The difference is treatment minus control, so a treatment that lowers the rate has a negative
// one: 0.38 with -0.15 stands for 0.23 against 0.38.
RawValues rates(double p_control, double difference, double alpha) {
    return RawValues()
        .set("p_control", p_control)
        .set("difference", difference)
        .set("alpha", alpha);
}

// The effect entered as the treatment rate.
RawValues proportions_entered(double p_control, double p_treatment, double alpha) {
    // The selected variant marks which form of the effect was entered, since p_treatment stands
    // here in place of the difference that the computation reads.
    return RawValues()
        .set("p_control", p_control)
        .set("p_treatment", p_treatment)
        .set("alpha", alpha)
        .select_variant("effect", "proportion");
}

// A sum of two rates as a description states it: 0.4 + 0.2 reads 0.6, not
// the last binary digit of the double.
std::string rate_text(double x) {
    // Rounding at the twelfth decimal drops the binary residue of a sum and leaves the short
    // decimals of the rates untouched. It serves descriptions only; the computation gets the
    // unrounded values.
    return num(std::round(x * 1e12) / 1e12);
}

// Sizes under the pooled and unpooled variances, with and without Yates's correction. Sources that
// print a total N are entered per group, so N 870 becomes 435.
void add_sizes(std::vector<Fixture>& out) {
    const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
    const std::string machin = "Machin, Campbell, Tan & Tan 2018, ";
    // The base of the three unpooled designs. Its variance sum is 0.85·0.15 + 0.65·0.35 = 0.355,
    // and (1.96 + 0.8416)²·0.355/0.2² = 69.7, hence 70 per arm.
    RawValues cure = rates(0.65, 0.2, 0.05).set("power_target", 0.8);
    choose(cure, "variance", "unpooled");
    out.push_back(sized({"ruda-4.2.4.1-equality-unpooled", ruda + "§4.2.4.1 (Equation 4.7)",
                         "cure rates 0.85 against 0.65, two-sided alpha 0.05, power 0.80 => 70 "
                         "per arm"},
                        {}, cure, 70));
    // Cloned so that the margin and frame stay out of the base, which is cloned again for
    // superiority. The margin widens the distance to 0.2 + 0.1 = 0.3 and the test is one-sided:
    // 6.183·0.355/0.09 = 24.4, so 25.
    RawValues non_inferior = cure.clone().set("margin", 0.1);
    out.push_back(sized({"ruda-4.2.4.2-noninferiority-unpooled", ruda + "§4.2.4.2 (Equation 4.8)",
                         "true difference 0.20 with a non-inferiority margin of 0.10, one-sided "
                         "alpha 0.05, power 0.80 => 25 per arm"},
                        frame, choose(non_inferior, "frame", "non_inferiority"), 25));
    // A superiority margin shortens the distance instead, to 0.2 - 0.05 = 0.15, and the size rises
    // to 6.183·0.355/0.0225 = 97.6, so 98.
    RawValues superior = cure.clone().set("margin", 0.05);
    out.push_back(sized({"ruda-4.2.4.3-superiority-unpooled", ruda + "§4.2.4.3 (Equation 4.8)",
                         "true difference 0.20 with a superiority margin of 0.05, one-sided alpha "
                         "0.05, power 0.80 => 98 per arm"},
                        frame, choose(superior, "frame", "superiority_margin"), 98));
    // No variance is chosen here or in the designs below, which leaves them to the pooled form
    // that power() falls back to.
    out.push_back(
        sized({"machin-3.1-lingual-retainers-pooled", machin + "§3.5 Example 3.1 (Equation 3.2)",
               "failure 0.23 with self-etching against 0.38 with acid etching, "
               "two-sided alpha 0.05, power 0.90 => N 391.82, 392 in all, 196 per "
               "group"},
              {}, rates(0.38, -0.15, 0.05).set("power_target", 0.9), 196));
    const RawValues mrsa = rates(0.25, -0.2, 0.05).set("power_target", 0.8);
    out.push_back(sized({"machin-3.2-mrsa-pooled", machin + "§3.5 Example 3.2 (Equation 3.2)",
                         "MRSA infection 0.05 with the ointment against 0.25, two-sided alpha "
                         "0.05, power 0.80 => N 97.68, 98 in all, 49 per group"},
                        {}, mrsa, 49));
    // choose() changes the values it is given, so the corrected design works on a clone of the
    // constant one. The correction alone moves the size from 49 to 59.
    RawValues mrsa_corrected = mrsa.clone();
    out.push_back(
        sized({"machin-3.2-mrsa-continuity-corrected", machin + "§3.5 Example 3.2 (Equation 3.5)",
               "the same design sized for Yates's correction => 58.57, 59 per group"},
              {}, choose(mrsa_corrected, "continuity_correction", "yates"), 59));
    RawValues capnography = rates(0.12, -0.06, 0.05).set("power_target", 0.8);
    out.push_back(sized({"machin-3.3-capnography-continuity-corrected",
                         machin + "§3.5 Example 3.3 (Equations 3.2 and 3.5)",
                         "desaturation 0.06 with capnography against 0.12, two-sided alpha 0.05, "
                         "power 0.80, sized for the corrected test => 389 per group"},
                        {}, choose(capnography, "continuity_correction", "yates"), 389));
    out.push_back(
        sized({"machin-table-3.1-0.05-0.10-pooled", machin + "Table 3.1 (Equation 3.2, φ = 1)",
               "π₁ 0.05 against π₂ 0.10, two-sided alpha 0.05, power 0.80 => N 870, 435 "
               "per group"},
              {}, rates(0.05, 0.05, 0.05).set("power_target", 0.8), 435));
}

// A margin rules out the pooled variance, so the form is set to score together with the frame. The
// values are returned so that a caller can chain the power target or the size onto them.
RawValues score_frame(double p_control, double difference, double margin, double alpha,
                      std::string_view frame_kind) {
    RawValues v = rates(p_control, difference, alpha).set("margin", margin);
    choose(v, "variance", "score");
    return choose(v, "frame", frame_kind);
}

// Sizes of the score test under equivalence and non-inferiority margins, one table row to a
// fixture.
void add_score_sizes(std::vector<Fixture>& out) {
    // The difference is treatment minus control and n counts one group, though several
    // descriptions quote the total: N 864 is entered as 432.
    struct Row {
        std::string_view id;
        std::string_view source;
        std::string_view description;
        double p_control, difference, margin, alpha, power;
        std::string_view frame_kind;
        int n;
    };
    constexpr std::string_view pass = "PASS chapter 213, Example 2 (printed p. 213-14)";
    constexpr std::string_view machin_11_4 =
        "Machin, Campbell, Tan & Tan 2018, Example 11.4 (Equation 11.5)";
    // Where a description also quotes a size from Equation 11.6, n is the other figure, from the
    // score form: 115 per group is N 230, not 232.
    const std::array<Row, 7> rows = {{
        {"pass-213-ex2-d1-0.00", pass,
         "equivalence within 0.15, both rates 0.50, alpha 0.05, power 0.80 => 188 per group, "
         "achieved power 0.8003",
         0.5, 0, 0.15, 0.05, 0.8, "equivalence", 188},
        {"pass-213-ex2-d1-0.05", pass,
         "equivalence within 0.15, rates 0.55 against 0.50, alpha 0.05, power 0.80 => 304 per "
         "group, achieved power 0.8001",
         0.5, 0.05, 0.15, 0.05, 0.8, "equivalence", 304},
        {"pass-213-ex2-d1-0.10", pass,
         "equivalence within 0.15, rates 0.60 against 0.50, alpha 0.05, power 0.80 => 1202 per "
         "group, achieved power 0.8001",
         0.5, 0.1, 0.15, 0.05, 0.8, "equivalence", 1202},
        {"machin-11.3-hiv-non-inferiority",
         "Machin, Campbell, Tan & Tan 2018, Example 11.3 (Equation 11.5)",
         "fosamprenavir 0.70 against lopinavir 0.72, non-inferiority margin 0.12, one-sided alpha "
         "0.025, power 0.90 => N 864, 432 per group",
         0.72, -0.02, 0.12, 0.025, 0.9, "non_inferiority", 432},
        {"machin-table-11.2-0.70-0.15",
         "Machin, Campbell, Tan & Tan 2018, Table 11.2 via Example 11.3",
         "both rates 0.70, non-inferiority margin 0.15, one-sided alpha 0.05, power 0.80 => N "
         "230, 115 per group, where his Equation 11.6 gives 232",
         0.7, 0, 0.15, 0.05, 0.8, "non_inferiority", 115},
        {"machin-11.4-targit-non-inferiority", machin_11_4,
         "5-year local recurrence 0.06 in both arms, non-inferiority margin 0.025, one-sided "
         "alpha 0.05, power 0.80 => N 2282, 1141 per group, where his Equation 11.6 gives 2232",
         0.06, 0, 0.025, 0.05, 0.8, "non_inferiority", 1141},
        {"machin-11.4-targit-observed-rate", machin_11_4,
         "the same trial at the 0.015 recurrence rate it observed => N 752, 376 per group, where "
         "his Equation 11.6 gives 585 — the approximation underpowers as the rates approach zero",
         0.015, 0, 0.025, 0.05, 0.8, "non_inferiority", 376},
    }};
    for (const Row& r : rows) {
        // The row holds views of string literals, and the fixture's texts are built from them as
        // strings of their own.
        out.push_back(sized({std::string(r.id), std::string(r.source), std::string(r.description)},
                            frame,
                            score_frame(r.p_control, r.difference, r.margin, r.alpha, r.frame_kind)
                                .set("power_target", r.power),
                            r.n));
    }
}

// Power at given sizes for equivalence within 0.15, so the size is an input and no power target is
// set.
void add_score_powers(std::vector<Fixture>& out) {
    struct Row {
        double d;
        int n;
        double power;
    };
    // The zero is a real result. With 50 per group the restricted rates are 0.575 and 0.425, the
    // null error is 0.0989, and 1.645·0.0989 = 0.163 exceeds the margin of 0.15, so no observed
    // difference can reject both bounds. With 100 per group the cut-off is 0.115, and the 0.035
    // left over is 0.495 alternative standard errors: 2Φ(0.495) - 1 gives about 0.3795.
    constexpr std::array<Row, 10> rows = {{{0, 50, 0},
                                           {0, 100, 0.3795},
                                           {0, 200, 0.8305},
                                           {0, 500, 0.9982},
                                           {0.05, 100, 0.3029},
                                           {0.05, 300, 0.7954},
                                           {0.05, 500, 0.9384},
                                           {0.1, 100, 0.1523},
                                           {0.1, 300, 0.3455},
                                           {0.1, 500, 0.4851}}};
    for (const Row& r : rows) {
        // The difference and size become part of the identifier, which keeps the ten rows apart.
        const std::string d = fixed(r.d, 2);
        const std::string n = std::to_string(r.n);
        // The tolerance is half a unit in the fourth decimal, the last one printed: 0.3795 admits
        // 0.37945 to 0.37955.
        out.push_back(expecting(
            {"pass-213-ex1-d" + d + "-n" + n, "PASS chapter 213, Example 1 (printed p. 213-10)",
             "equivalence within 0.15, control rate 0.50, actual difference " + d + ", " + n +
                 " per group => power " + fixed(r.power, 4)},
            InferenceTarget::power, frame,
            score_frame(0.5, r.d, 0.15, 0.05, "equivalence").set("participants_per_arm", r.n),
            "power", r.power, 0.00005));
    }
}

// Four-look designs under the group_sequential modifier, with the effect entered as the treatment
// rate. No frame is chosen, which the pooled variance requires.
void add_sequential_sizes(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, int>, 2> rows = {{{0.6, 1102}, {0.7, 187}}};
    for (const auto& [p2, n] : rows) {
        RawValues v = proportions_entered(0.53, p2, 0.05).set("power_target", 0.9);
        // The number of looks is stored as an integer value directly in the map, while the other
        // numbers go through set().
        v.values.insert_or_assign("looks", ParamValue::integer(4));
        choose(v, "variance", "pooled");
        choose(v, "continuity_correction", "yates");
        // Held in a variable because the tolerance is set after the fixture is built.
        Fixture f = sized(
            {"pass-220-example-1-p2-" + num(p2),
             "PASS chapter 220, Example 1 (Reboussin, DeMets, Kim & Lan 1992; Fleiss's continuity "
             "adjustment)",
             "proportions 0.53 and " + num(p2) +
                 ", two-sided 0.05, power 0.90, four looks with O'Brien-Fleming spending, "
                 "continuity correction => " +
                 std::to_string(n) +
                 " per arm (PASS's Fleiss adjustment; the Yates-corrected chi-square is one "
                 "participant under)"},
            {"group_sequential"}, std::move(v), n);
        // One participant either way is accepted, since the expected size comes from Fleiss's
        // adjustment and the Yates-corrected test falls one short of it: 1101 against 1102.
        f.tolerance = 1;
        out.push_back(std::move(f));
    }
}

// PASS 2026 chapter 283: two-sided pooled z at 0.05, the treatment rate 0.54
// against 0.44 entered as proportions.
RawValues assurance_design(int n) {
    // The size is given, not solved for, because assurance is evaluated at a fixed design. The
    // rates here are also the centres of the priors that the callers attach.
    RawValues v = proportions_entered(0.44, 0.54, 0.05).set("participants_per_arm", n);
    return choose(v, "variance", "pooled");
}

// Assurance is power averaged over priors on both rates: first over discrete tables, then over
// truncated normal laws.
void add_assurances(std::vector<Fixture>& out) {
    const std::vector<std::string> assurance = {"assurance"};
    RawValues tabulated = assurance_design(500);
    // The points are treatment rates, not differences, because the design enters its effect as a
    // proportion. The weights sum to 1 and the mean is 0.3·0.48 + 0.4·0.54 + 0.3·0.60 = 0.54, the
    // design's own rate.
    priors::table(tabulated, "effect_prior", std::array{0.48, 0.54, 0.60},
                  std::array{0.3, 0.4, 0.3});
    // The two tables combine as independent, giving nine pairs of rates weighted by products: 0.54
    // against 0.44 counts 0.4·0.6 = 0.24, and 0.48 against 0.47 counts 0.3·0.2 = 0.06.
    priors::nuisance_table(tabulated, 'a', "p_control", std::array{0.41, 0.44, 0.47},
                           std::array{0.2, 0.6, 0.2});
    out.push_back(assured(
        {"pass-283-example-2-assurance", "PASS 2026 chapter 283, Example 2 (validation by hand)",
         "two-sided pooled z at 0.05, 500 per arm, P₁ over {0.48, 0.54, 0.60} with {0.3, 0.4, "
         "0.3}, P₂ over {0.41, 0.44, 0.47} with {0.2, 0.6, 0.2} => assurance 0.72279"},
        assurance, std::move(tabulated), 0.72279, 0.00001));

    // Each row holds the size, the expected assurance and its tolerance. The tolerances are wider
    // than the 0.00001 above because these figures come from a 50-point numerical rule, not from a
    // finite sum.
    constexpr std::array<std::tuple<int, double, double>, 2> rows = {
        {{100, 0.47312, 0.002}, {2000, 0.86581, 0.001}}};
    // A normal law reaches beyond 0 and 1, while both rates must lie strictly between them for
    // power to be defined. The truncation keeps every prior rate inside.
    const priors::Truncation inside{0.0001, 0.9999};
    for (const auto& [n, expected, tolerance] : rows) {
        // The design is built anew for each row, since the previous one was moved into its
        // fixture.
        RawValues v = assurance_design(n);
        priors::normal(v, priors::Slot::effect(), inside, 0.54, 0.1);
        priors::normal(v, priors::Slot::nuisance_of('a', "p_control"), inside, 0.44, 0.1);
        out.push_back(assured({"pass-283-example-1-assurance-n" + std::to_string(n),
                               "PASS 2026 chapter 283, Example 1",
                               "two-sided pooled z at 0.05, " + std::to_string(n) +
                                   " per arm, P₁ ~ N(0.54, 0.1) and P₂ ~ N(0.44, 0.1) on "
                                   "[0.0001, 0.9999] => assurance " +
                                   num(expected) + " by PASS's 50-point rule"},
                              assurance, std::move(v), expected, tolerance));
    }
}

// The exposure among cases when it is 0.3 among controls and the relative
// risk is r.
double exposure_among_cases(double r) {
    // The relative risk multiplies the odds of exposure: 0.3/0.7 times 4 is 12/7, a rate of 12/19
    // = 0.632, and the formula gives the same as 1.2/1.9. At r = 1 it returns 0.3, and for a
    // positive r it stays below 1.
    return 0.3 * r / ((r - 1) * 0.3 + 1);
}

// Controls take the place of the control arm and cases that of the treatment arm, with exposure as
// the outcome. The relative risk reaches the method only through the exposure rate of the cases.
void add_case_control(std::vector<Fixture>& out) {
    struct Row {
        double r;
        int n;
        double tolerance;
    };
    // The fourth row alone has a tolerance: 45.45 is printed as 45, while a size that must reach
    // the target power is rounded up to 46.
    constexpr std::array<Row, 6> rows = {
        {{2, 188, 0}, {3, 73, 0}, {4, 45, 1}, {5, 34, 0}, {7, 24, 0}, {10, 18, 0}}};
    for (const Row& row : rows) {
        // The remark is tied to the tolerance, so a row that gains one also gains this text in its
        // description.
        const std::string note =
            row.tolerance > 0 ? " (45.45, which the book rounds to the nearest integer)" : "";
        Fixture f = sized(
            {"schlesselman-1982-table-6.2-r" + num(row.r),
             "Schlesselman 1982, Table 6.2 (printed p. 147), after Schlesselman 1974, equation "
             "(6.1)",
             "unmatched case-control study, exposure 0.30 among controls, relative risk " +
                 num(row.r) + ", two-sided 0.05, power 0.90 => " + std::to_string(row.n) +
                 " per group" + note},
            {},
            proportions_entered(0.3, exposure_among_cases(row.r), 0.05).set("power_target", 0.9),
            row.n);
        f.tolerance = row.tolerance;
        out.push_back(std::move(f));
    }
    // The ratio is treatment over control, so two controls to a case is 0.5. The expected size
    // counts controls: 68, with 0.5·68 = 34 cases.
    out.push_back(sized(
        {"schlesselman-1982-6.2-two-controls-per-case",
         "Schlesselman 1982, §6.2 (printed pp. 150–151), equation (6.6)",
         "two controls a case, relative risk 4, exposure 0.30 among controls, two-sided 0.05, "
         "power 0.90 => 34 cases and 68 controls (the control arm is the size axis)"},
        {"allocation"},
        proportions_entered(0.3, exposure_among_cases(4), 0.05)
            .set("power_target", 0.9)
            .set("allocation_ratio", 0.5),
        68));
}

// Sizes for the Yates-corrected Wald interval, four rows by six widths, which makes 24 fixtures.
void add_corrected_wald_sizes(std::vector<Fixture>& out) {
    // The sizes in n follow the order of the widths array below, and the two must change together.
    struct Row {
        int example;
        std::string_view page;
        double p_control, difference, confidence;
        std::array<int, 6> n;
    };
    constexpr std::array<double, 6> widths = {0.05, 0.1, 0.15, 0.2, 0.25, 0.3};
    constexpr std::array<Row, 4> rows = {{
        {1, "216-10", 0.3, 0.05, 0.95, {2769, 712, 325, 188, 124, 88}},
        {1, "216-10", 0.3, 0.05, 0.99, {4725, 1201, 543, 310, 202, 143}},
        {2, "216-14", 0.4, 0.2, 0.95, {3030, 778, 354, 204, 134, 95}},
        {2, "216-14", 0.4, 0.2, 0.99, {5176, 1314, 593, 339, 220, 155}},
    }};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const double w = widths[i];
            // The source states full widths and the method targets half of one. For width 0.05 at
            // 95%, 0.35 against 0.30 with 2769 per group gives 1.96·√(0.4375/2769) + 1/2769 =
            // 0.024997, just within 0.025; with 2768 it is 0.025002.
            RawValues v = rates(row.p_control, row.difference, 1 - row.confidence)
                              .set("half_width_target", w / 2);
            choose(v, "continuity_correction", "yates");
            const std::string k = std::to_string(row.example);
            out.push_back(precise(
                {"pass-216-ex" + k + "-conf" + num(row.confidence) + "-w" + num(w),
                 "PASS chapter 216, Example " + k + " (printed p. " + std::string(row.page) + ")",
                 "two-sided " + num(row.confidence) + " Yates-corrected interval for " +
                     rate_text(row.p_control + row.difference) + " − " + num(row.p_control) +
                     ", no wider than " + num(w) + " => " + std::to_string(row.n[i]) +
                     " per group"},
                {}, std::move(v), row.n[i]));
        }
    }
}

// 0.2 against 0.1 at two-sided 95%, half-width 0.075, with the allocation
// ratio when it is not 1.
RawValues example_9_5(double phi) {
    // The target 0.075 is half of the published width of 0.15.
    RawValues v = rates(0.1, 0.1, 1 - 0.95).set("half_width_target", 0.075);
    // The ratio is set only when it differs from 1, by the same test as in
    // allocation_if_unequal(). The two must agree, so that a fixture carries a ratio exactly when
    // it names the allocation modifier.
    if (std::fabs(phi - 1) > 1e-12) v.set("allocation_ratio", phi);
    return v;
}

std::vector<std::string> allocation_if_unequal(double phi) {
    if (std::fabs(phi - 1) > 1e-12) return {"allocation"};
    return {};
}

// Adds three allocations for one of the two intervals. It is called once for each, at separate
// places in the list, to follow the order of the examples.
void add_example_9_5(std::vector<Fixture>& out, bool newcombe) {
    // Each pair is φ and the control arm's size. At φ = 1, 1.96·√(0.25/171) = 0.0749 meets 0.075
    // and 170 does not. At φ = 0.8 the variance sum is 0.16/0.8 + 0.09 = 0.29, which raises the
    // control arm to 199.
    constexpr std::array<std::pair<double, int>, 3> wald = {{{1, 171}, {0.8, 199}, {1.25, 149}}};
    constexpr std::array<std::pair<double, int>, 3> score = {{{1, 175}, {0.8, 202}, {1.25, 153}}};
    for (const auto& [phi, n] : newcombe ? score : wald) {
        RawValues v = example_9_5(phi);
        if (newcombe) choose(v, "interval", "newcombe");
        const std::string form = newcombe ? "newcombe" : "wald";
        const std::string interval =
            newcombe ? "Newcombe's two-sided 95% interval" : "two-sided 95% Wald interval";
        out.push_back(precise({"machin-2018-example-9.5-" + form + "-phi" + num(phi),
                               "Machin, Campbell, Tan & Tan 2018, Example 9.5 (printed p. 146)",
                               "0.2 against 0.1, " + interval + " of width 0.15, φ = " + num(phi) +
                                   " => " + std::to_string(n) + " in the control arm"},
                              allocation_if_unequal(phi), std::move(v), n));
    }
}

// PASS chapter 216, Example 3: 0.9 against 0.3, 10 a group, two-sided 95%.
RawValues example_216_3(double half_width_target) {
    // Sets a size as well as a half-width target. Its callers compare the half-width reached with
    // 10 per arm, which half_width() works out without reading the target.
    return rates(0.3, 0.6, 1 - 0.95)
        .set("half_width_target", half_width_target)
        .set("participants_per_arm", 10);
}

// Neither an interval nor a correction is chosen, so half_width() falls back to the uncorrected
// Wald form: 1.96·√(0.09/10 + 0.21/10) = 0.33948, within the tolerance of 0.3395.
void add_pearson_half_width(std::vector<Fixture>& out) {
    out.push_back(
        expecting({"pass-216-ex3-pearson-n10", "PASS chapter 216, Example 3 (printed p. 216-15)",
                   "0.9 against 0.3, 10 a group, two-sided 95% Wald interval => width "
                   "0.679, half-width 0.3395"},
                  InferenceTarget::power, {}, example_216_3(0.3395), "half_width", 0.3395, 0.0001));
}

// Expands the table into one fixture per usable cell: 29 of the 30 rows with eight cells each,
// less three single cells, makes 229.
void add_newcombe_table(std::vector<Fixture>& out) {
    // p1 is the control rate and p2 the treatment rate. The sizes are totals over both groups, the
    // first four at 90% confidence and the last four at 95%, each four in the order of the widths.
    struct Row {
        double p1, p2;
        std::array<int, 8> n;
    };
    constexpr std::array<Row, 30> rows = {{
        {0.1, 0.2, {2170, 548, 246, 140, 3082, 776, 350, 200}},
        {0.1, 0.3, {2600, 652, 292, 164, 3692, 926, 414, 234}},
        {0.1, 0.4, {2858, 716, 318, 180, 4058, 1014, 452, 254}},
        {0.1, 0.5, {2944, 736, 328, 184, 4180, 1044, 464, 260}},
        {0.1, 0.6, {2856, 714, 318, 178, 4056, 1014, 450, 252}},
        {0.1, 0.7, {2598, 650, 288, 162, 3688, 922, 410, 230}},
        {0.1, 0.8, {2166, 542, 242, 136, 3074, 770, 342, 194}},
        {0.1, 0.9, {1564, 394, 178, 102, 2220, 560, 252, 144}},
        {0.2, 0.3, {3202, 800, 356, 200, 4546, 1136, 504, 282}},
        {0.2, 0.4, {3462, 864, 382, 214, 4914, 1226, 544, 304}},
        {0.2, 0.5, {3548, 884, 392, 220, 5036, 1256, 556, 312}},
        {0.2, 0.6, {3460, 864, 382, 214, 4912, 1226, 542, 304}},
        {0.2, 0.7, {4332, 798, 354, 198, 4544, 1134, 502, 280}},
        {0.2, 0.8, {2770, 692, 306, 172, 3932, 982, 434, 244}},
        {0.2, 0.9, {2166, 542, 242, 136, 3074, 770, 342, 194}},
        {0.3, 0.4, {3892, 970, 430, 240, 5526, 1378, 610, 340}},
        {0.3, 0.5, {3978, 992, 438, 246, 5648, 1408, 622, 348}},
        {0.3, 0.6, {3892, 970, 430, 240, 5526, 1378, 608, 340}},
        {0.3, 0.7, {3632, 906, 400, 224, 5158, 1286, 568, 318}},
        {0.3, 0.8, {4332, 798, 354, 198, 4544, 1134, 502, 280}},
        {0.3, 0.9, {2598, 650, 288, 162, 3688, 922, 410, 230}},
        {0.4, 0.5, {4238, 1056, 468, 260, 6016, 1500, 662, 370}},
        {0.4, 0.6, {4152, 1034, 458, 256, 5894, 1468, 650, 362}},
        {0.4, 0.7, {3892, 970, 430, 240, 5526, 1378, 610, 340}},
        {0.4, 0.8, {3460, 864, 382, 214, 4912, 1226, 542, 304}},
        {0.4, 0.9, {2598, 650, 288, 162, 3688, 922, 410, 230}},
        {0.5, 0.6, {4238, 1056, 468, 260, 6016, 1500, 662, 370}},
        {0.5, 0.7, {3978, 992, 438, 246, 5648, 1408, 622, 348}},
        {0.5, 0.8, {3548, 884, 392, 220, 5036, 1256, 556, 312}},
        {0.5, 0.9, {2944, 736, 328, 184, 4180, 1044, 464, 260}},
    }};
    // The cells the book prints out of line with its neighbours: (row, cell).
    constexpr std::array<std::pair<std::pair<double, double>, int>, 3> skipped = {
        {{{0.2, 0.7}, 0}, {{0.3, 0.8}, 0}, {{0.4, 0.7}, 6}}};
    constexpr std::array<double, 2> confidences = {0.9, 0.95};
    constexpr std::array<double, 4> widths = {0.05, 0.1, 0.15, 0.2};
    for (const Row& row : rows) {
        // The whole row is left out because its totals repeat those of 0.3 against 0.9. Replacing
        // both rates by their complements leaves the width unchanged, so it would have to match
        // 0.1 against 0.6, which starts at 2856. Comparing doubles for equality works here because
        // both sides come from the same literals.
        if (row.p1 == 0.4 && row.p2 == 0.9) continue;
        for (std::size_t cell = 0; cell < row.n.size(); ++cell) {
            // The cell index is cast to int to match the element type of the skipped list, and the
            // rates match exactly for the same reason as above.
            const auto skip = std::ranges::find(
                skipped, std::pair{std::pair{row.p1, row.p2}, static_cast<int>(cell)});
            if (skip != skipped.end()) continue;
            // Cell 5 gives 5 / 4 = 1 and 5 % 4 = 1, which is 95% confidence at width 0.1.
            const double c = confidences[cell / 4];
            const double w = widths[cell % 4];
            // All the totals are even, so the halving below loses nothing: 776 in all is 388 per
            // group.
            const int total = row.n[cell];
            // The table gives two rates, so the difference is taken here and the treated rate is
            // formed from it again in arms().
            RawValues v = rates(row.p1, row.p2 - row.p1, 1 - c).set("half_width_target", w / 2);
            choose(v, "interval", "newcombe");
            out.push_back(precise(
                {"machin-2018-table-9.2-p" + num(row.p1) + "-p" + num(row.p2) + "-conf" + num(c) +
                     "-w" + num(w),
                 "Machin, Campbell, Tan & Tan 2018, Table 9.2 (printed p. 151)",
                 num(row.p2) + " against " + num(row.p1) + ", Newcombe's two-sided " + num(c) +
                     " interval of total width " + num(w) + ", equal groups => N = " +
                     std::to_string(total) + ", " + std::to_string(total / 2) + " a group"},
                {}, std::move(v), total / 2));
        }
    }
}

// Newcombe's half-width at 10 per group, without and with the continuity correction.
void add_newcombe_half_widths(std::vector<Fixture>& out) {
    struct Row {
        std::string_view suffix, page, clause;
        double width;
        bool yates;
    };
    // The suffix keeps the two identifiers apart, and the widths are full widths as printed.
    constexpr std::array<Row, 2> rows = {
        {{"", "216-16", "", 0.6385, false},
         {"-corrected", "216-17", " with the continuity correction", 0.7374, true}}};
    for (const Row& row : rows) {
        // The target of 0.3 only fills its field; the figure compared is the half-width reached at
        // the given size.
        RawValues v = example_216_3(0.3);
        choose(v, "interval", "newcombe");
        if (row.yates) choose(v, "continuity_correction", "yates");
        // The printed width is rounded to four decimals, good to 0.00005, so half of it is good to
        // 0.000025: 0.6385 is checked as 0.31925.
        out.push_back(expecting(
            {"pass-216-ex3-newcombe" + std::string(row.suffix) + "-n10",
             "PASS chapter 216, Example 3 (printed p. " + std::string(row.page) + ")",
             "0.9 against 0.3, 10 a group, Newcombe's two-sided 95% interval" +
                 std::string(row.clause) + " => width " + num(row.width)},
            InferenceTarget::power, {}, std::move(v), "half_width", row.width / 2, 0.000025));
    }
}

}  // namespace

// The order of the calls is the order of the resulting list, which is why the two runs of Example
// 9.5 stand apart with the table between them.
std::vector<Fixture> two_sample_z_examples() {
    std::vector<Fixture> out;
    // The exact number added below: 8, 7, 10, 2, 3, 7, 24, 1, 3, 229, 3 and 2. A different number
    // would still work and only cost a reallocation or some spare room.
    out.reserve(299);
    add_sizes(out);
    add_score_sizes(out);
    add_score_powers(out);
    add_sequential_sizes(out);
    add_assurances(out);
    add_case_control(out);
    add_corrected_wald_sizes(out);
    add_pearson_half_width(out);
    add_example_9_5(out, false);
    add_newcombe_table(out);
    add_example_9_5(out, true);
    add_newcombe_half_widths(out);
    return out;
}

// The full list is built anew on every call and then filtered; nothing is cached.
std::vector<Fixture> TwoProportionsZ::fixtures() const {
    return examples::runnable(two_sample_z_examples());
}

}  // namespace sorvelt::proportions
