// The published worked examples of "epi-matched-case-control-dupont": PASS's
// powers over three odds ratios and five numbers of cases, its sizes over
// three odds ratios and seven numbers of controls a case, its validation of
// Dupont's own table, and Schlesselman's pair-matched study, each run as a
// full computation by the catalogue's validation.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

// Shared opening of the source text for the three groups of PASS examples; each appends its own
// example number.
const std::string pass_155 =
    "PASS 2026 chapter 155, Tests for Two Correlated Proportions in a Matched Case-Control Design";

// Sets what all the examples have in common, including the level of 0.05. It leaves "tails" unset,
// for which the power reads "two_sided" as its fallback. Neither a size nor a power target is set
// here, because which of the two is an input depends on the example.
RawValues design(double psi, double p0, double phi, std::int64_t controls) {
    RawValues v = RawValues()
                      .set("odds_ratio", psi)
                      .set("exposure_control", p0)
                      .set("correlation", phi)
                      .set("alpha", 0.05);
    return example::count(v, "controls_per_case", controls);
}

// Turns a design into one that solves for the cases at the given power. The values are taken by
// copy and moved on, so the caller's design is not changed. Published numbers of cases are whole,
// and the tolerance stays at zero unless a source rounds differently from the engine.
Fixture cases_for(example::Texts texts, RawValues values, double power, double cases,
                  double tolerance = 0) {
    values.set("power_target", power);
    return example::expecting(std::move(texts), InferenceTarget::sample_size, {}, std::move(values),
                              std::string(matched_dupont::size_axis), cases, tolerance);
}

// Example 1: p₀ 0.6, φ 0.2, one control a case.
void add_powers(std::vector<Fixture>& out) {
    // Each power belongs to the number of cases at the same position in the array below, so the
    // two must keep the same length and order. For example, 2.5 with 100 cases expects 0.75646.
    struct Row {
        double psi;
        std::array<double, 5> powers;
    };
    constexpr std::array<double, 5> cases = {25, 50, 100, 150, 200};
    constexpr std::array<Row, 3> rows = {{
        {1.5, {0.08863, 0.13364, 0.22622, 0.31832, 0.40652}},
        {2.5, {0.23067, 0.44278, 0.75646, 0.90966, 0.97004}},
        {3.5, {0.36379, 0.6857, 0.95159, 0.99482, 0.99956}},
    }};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::string psi = format_num_en(r.psi);
            const std::string n = format_num_en(cases[i]);
            RawValues values = design(r.psi, 0.6, 0.2, 1);
            // Here the number of cases is an input and the power the answer, the reverse of
            // cases_for, so no power target is set.
            values.set(std::string(matched_dupont::size_axis), cases[i]);
            // The source prints five decimals, which puts the true power within 0.000005 of the
            // printed one; the tolerance is just above that. The odds ratio and the number of
            // cases go into the identifier to keep the fifteen rows distinct.
            out.push_back(example::expecting(
                {"pass-155-ex1-or" + psi + "-n" + n, pass_155 + ", Example 1",
                 "p₀ 0.6, φ 0.2, one control a case, OR " + psi + " at " + n +
                     " cases, two-sided 0.05 => power " + format_num_en(r.powers[i])},
                InferenceTarget::power, {}, std::move(values), "power", r.powers[i], 0.000006));
        }
    }
}

// Example 2: p₀ 0.3, φ 0.2, 80% power, one to twenty controls a case.
void add_sizes(std::vector<Fixture>& out) {
    // The positions follow the list of controls below: an odds ratio of 2 needs 180 cases with one
    // control, 93 with five and still 76 with twenty.
    struct Row {
        double psi;
        std::array<double, 7> cases;
    };
    constexpr std::array<std::int64_t, 7> controls = {1, 2, 3, 4, 5, 10, 20};
    constexpr std::array<Row, 3> rows = {{
        {1.5, {539, 378, 324, 297, 281, 248, 232}},
        {2, {180, 127, 108, 99, 93, 82, 76}},
        {2.5, {102, 72, 61, 56, 53, 46, 43}},
    }};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const std::string psi = format_num_en(r.psi);
            const std::string m = std::to_string(controls[i]);
            // The identifier joins the odds ratio and the controls, the two things that vary here,
            // so each of the twenty-one rows gets its own.
            out.push_back(cases_for(
                {"pass-155-ex2-or" + psi + "-m" + m, pass_155 + ", Example 2",
                 "p₀ 0.3, φ 0.2, " + m + " control(s) a case, OR " + psi +
                     ", two-sided 0.05, 80% power => " + format_num_en(r.cases[i]) + " cases"},
                design(r.psi, 0.3, 0.2, controls[i]), 0.8, r.cases[i]));
        }
    }
}

// Example 3: Dupont's own table, ψ 3, p₀ 0.6, φ 0.2, 80% power.
void add_dupont_1988(std::vector<Fixture>& out) {
    struct Row {
        std::int64_t controls;
        double cases;
    };
    // The odds ratio of 3 and the other settings are fixed, so only the controls and the expected
    // cases vary: 80 cases with one control and 50 with three.
    for (const Row r : {Row{1, 80}, Row{3, 50}}) {
        const std::string m = std::to_string(r.controls);
        out.push_back(cases_for(
            {"pass-155-ex3-dupont-1988-m" + m,
             pass_155 + ", Example 3, validating Dupont (1988) p. 1164",
             "p₀ 0.6, φ 0.2, OR 3, " + m + " control(s) a case, two-sided 0.05, 80% power => " +
                 format_num_en(r.cases) + " cases, as Dupont prints"},
            design(3, 0.6, 0.2, r.controls), 0.8, r.cases));
    }
}

}  // namespace

// The groups are appended in a set order, which the header promises to callers: the powers, the
// sizes, Dupont's table, then Schlesselman's study.
std::vector<Fixture> matched_dupont_examples() {
    std::vector<Fixture> out;
    add_powers(out);
    add_sizes(out);
    add_dupont_1988(out);
    // The only example without correlation, with a power of 0.90 and with a tolerance. A set is
    // informative with probability 0.4846, so 90.34 discordant pairs need 186.4 pairs, while 90
    // need only 185.7. The tolerance of 1 lets the engine's 187 meet the book's 186.
    out.push_back(cases_for(
        {"schlesselman-1982-6.6-pair-matched",
         "Schlesselman 1982, §6.6 (printed p. 162), equations (6.20)–(6.23)",
         "pair-matched case-control study, exposure 0.30 among controls, relative risk 2, "
         "two-sided 0.05, power 0.90 => about 186 pairs (the engine's 186.41 rounds up to 187; "
         "the book rounds its 90.34 discordant pairs to 90 first)"},
        design(2, 0.3, 0, 1), 0.9, 186, 1));
    return out;
}

std::vector<Fixture> MatchedCaseControlDupont::fixtures() const {
    return matched_dupont_examples();
}

}  // namespace sorvelt::epidemiology
