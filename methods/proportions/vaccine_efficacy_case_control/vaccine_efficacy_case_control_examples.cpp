// The published worked examples of
// "proportions-vaccine-efficacy-case-control", all sized to a width on the
// efficacy scale at 95%: PASS chapter 209's Example 1 at two efficacies and
// three widths and its Example 2 validating O'Neill, O'Neill's own example
// with one and four controls a case, and PASS chapter 208's odds-ratio
// example at two odds ratios and three widths.

#include <array>
#include <string>

#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::num;
using example::precise;

// Builds the list of fixtures, each pairing a set of raw inputs with the number of cases a
// publication prints for it. width_of fills in what all the examples share, the caller chains the
// effect and any controls-per-case ratio onto its result, and precise wraps that with the expected
// count and this axis name. fixtures() then joins the groups into one list. The axis string has to
// match the size axis the schema declares, since the expected counts are numbers of cases and not
// totals.
constexpr std::string_view axis = "cases";

// The width and the "efficacy_width" variant go in together, because the schema ties that
// parameter to that variant. An alpha of 0.05 gives the 95% level the fixtures quote. No
// controls-per-case ratio is set here, so a fixture that adds none relies on the schema's default
// of one.
RawValues width_of(double p_controls, double width) {
    return RawValues()
        .set("p_controls", p_controls)
        .set("efficacy_interval_width", width)
        .set("alpha", 0.05)
        .select_variant("precision", "efficacy_width");
}

// The effect is an efficacy in the chapter 209 table but an odds ratio in the chapter 208 one, so
// rows cannot be moved between them: 0.7 at width 0.15 needs 4515 cases in the first and 9694 in
// the second.
struct Row {
    double effect;
    double width;
    int cases;
};

// First row traced: OR = 0.3 and p₂ = 0.06 give p₁ = 0.01879, so n₁·v = 53.22 + 1.02 + 16.67 +
// 1.06 = 71.97. With d = asinh(0.15/0.6) = 0.2475, n₁ = 1.96²·71.97/0.2475² = 4514.7, which rounds
// up to 4515.
void add_pass_209_example_1(std::vector<Fixture>& out) {
    constexpr std::array<Row, 6> rows = {{
        {0.7, 0.15, 4515},
        {0.7, 0.2, 2579},
        {0.7, 0.25, 1682},
        {0.8, 0.15, 2802},
        {0.8, 0.2, 1628},
        {0.8, 0.25, 1082},
    }};
    for (const Row& row : rows) {
        const std::string n = std::to_string(row.cases);
        out.push_back(precise(
            {"pass-209-ex1-ve" + num(row.effect) + "-w" + num(row.width),
             "PASS chapter 209, Example 1 (printed p. 209-11)",
             "efficacy " + num(row.effect) +
                 ", control vaccination prevalence 0.06, 95% interval no wider "
                 "than " +
                 num(row.width) + " on the efficacy scale => " + n + " cases and as many controls"},
            {}, width_of(0.06, row.width).set("vaccine_efficacy", row.effect), row.cases,
            std::string(axis)));
    }
}

// The tolerance is set through out.back(), so it has to follow the push of the same fixture
// directly; a push in between would loosen the wrong one.
void add_oneill(std::vector<Fixture>& out) {
    for (const int k : {1, 4}) {
        const std::string controls = std::to_string(k);
        out.push_back(precise(
            {"oneill-1988-example-c" + controls,
             "O'Neill 1988, Stat Med 7:1279–1288, An example (printed p. 1286)",
             "vaccination prevalence 0.20 among controls, efficacy 0.80, a 95% interval of width "
             "0.24 (relative width 0.30), " +
                 controls + " control(s) a case => " + (k == 1 ? "336" : "280") + " cases" +
                 (k == 4 ? " (280.34, printed to the nearest; this engine rounds up)" : "")},
            {}, width_of(0.2, 0.24).set("vaccine_efficacy", 0.8).set("controls_per_case", k),
            k == 1 ? 336 : 280, std::string(axis)));
        // O'Neill rounds 280.34 to the nearest case; the search rounds up.
        if (k == 4) out.back().tolerance = 1;
    }
}

// Efficacy is one minus the odds ratio, which flips the interval but keeps its width, so a width
// printed for the odds ratio can be entered as an efficacy width. The "odds_ratio" variant must be
// selected as well, because the schema ties that parameter to it.
void add_pass_208(std::vector<Fixture>& out) {
    constexpr std::array<Row, 6> rows = {{
        {0.7, 0.15, 9694},
        {0.7, 0.2, 5469},
        {0.7, 0.25, 3514},
        {0.8, 0.15, 11427},
        {0.8, 0.2, 6442},
        {0.8, 0.25, 4135},
    }};
    for (const Row& row : rows) {
        out.push_back(precise(
            {"pass-208-ex1-or" + num(row.effect) + "-w" + num(row.width),
             "PASS chapter 208, Confidence Intervals for the Odds Ratio of Two Proportions using "
             "an Unmatched Case-Control Design, Example 1 (printed p. 208-10)",
             "odds ratio " + num(row.effect) +
                 ", control exposure 0.06, four controls a case, 95% Mantel-Haenszel interval no "
                 "wider than " +
                 num(row.width) + " => " + std::to_string(row.cases) + " cases"},
            {},
            width_of(0.06, row.width)
                .set("odds_ratio", row.effect)
                .set("controls_per_case", 4)
                .select_variant("effect", "odds_ratio"),
            row.cases, std::string(axis)));
    }
}

}  // namespace

// The 15 reserved places are 6 + 1 + 2 + 6. O'Neill's four-control design appears twice with the
// same inputs, expecting 281 here and 280 with a tolerance of one in add_oneill.
std::vector<Fixture> VaccineEfficacyCaseControl::fixtures() const {
    std::vector<Fixture> out;
    out.reserve(15);
    add_pass_209_example_1(out);
    out.push_back(
        precise({"pass-209-ex2-oneill-1988",
                 "PASS chapter 209, Example 2 (printed p. 209-14), validating O'Neill "
                 "(1988) p. 1286",
                 "efficacy 0.8, control vaccination prevalence 0.2, four controls per "
                 "case, 95% interval no wider than 0.24 => 281 cases and 1124 controls, "
                 "where O'Neill prints 280"},
                {}, width_of(0.2, 0.24).set("vaccine_efficacy", 0.8).set("controls_per_case", 4),
                281, std::string(axis)));
    add_oneill(out);
    add_pass_208(out);
    return out;
}

}  // namespace sorvelt::proportions
