// The published worked examples of "survival-cox-regression": PASS chapter
// 850's table of twelve powers and its two validation examples, Hsieh and
// Lavori's example and Table 1, and Schoenfeld's example, where every
// subject having the event is written 0.999999999999 because a rate of 1 is
// refused.

#include <array>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::fixed;
using example::num;
using example::sized;

// It falls short of 1 by 1e-12, so it passes the strict upper bound in power and shifts a required
// size by about one part in 10¹², too little to alter the rounded sizes expected below.
constexpr double every_subject = 0.999999999999;

// Builds the part the coefficient examples share, with alpha fixed at 0.05. It sets neither the
// sidedness nor a size nor a power target: the caller adds "participants" to ask for power, or
// goes through one_sided to ask for a size. No covariate variant is selected, so the entry relies
// on the group's default, "sd".
RawValues coefficient(double b, double sd, double event_rate, double r2) {
    return RawValues()
        .set("log_hazard_ratio", b)
        .set("covariate_sd", sd)
        .set("event_rate", event_rate)
        .set("r_squared", r2)
        .set("alpha", 0.05)
        .select_variant("effect", "log_hazard_ratio");
}

// Takes its values by copy, so the set passed in by the caller is left as it was. The power target
// makes the result an input for solving the size.
RawValues one_sided(RawValues v, double power) {
    v.set("power_target", power);
    choose(v, "tails", "one_sided");
    return v;
}

// These rows leave "tails" unset, which power reads as two-sided, and compare the computed power
// with the printed one.
void add_pass_example_1(std::vector<Fixture>& out) {
    // The tolerance is held twice, as the number compared and as the text shown in the
    // description, so a change to one needs the same change to the other.
    struct Row {
        double b;
        int n;
        double power, tolerance;
        const char* tolerance_text;
    };
    // Each tolerance has to cover the far tail that the printed figures omit, which shrinks as δ
    // grows. For B = 0.2 it is about 0.0007 at 45 participants, 0.00014 at 85 and 0.00003 at 125,
    // hence 0.001, 0.0002 and 0.00005. At B = 0.3 and 45 participants it is about 0.00008, within
    // 0.0001.
    constexpr std::array<Row, 12> rows = {{{0.2, 45, 0.22959, 0.001, "1e-3"},
                                           {0.2, 85, 0.38837, 0.0002, "2e-4"},
                                           {0.2, 125, 0.52908, 0.00005, "5e-5"},
                                           {0.2, 165, 0.64643, 0.00005, "5e-5"},
                                           {0.2, 205, 0.74004, 0.00005, "5e-5"},
                                           {0.2, 245, 0.81223, 0.00005, "5e-5"},
                                           {0.3, 45, 0.44815, 0.0001, "1e-4"},
                                           {0.3, 85, 0.71043, 0.00005, "5e-5"},
                                           {0.3, 125, 0.86202, 0.00005, "5e-5"},
                                           {0.3, 165, 0.93865, 0.00005, "5e-5"},
                                           {0.3, 205, 0.97412, 0.00005, "5e-5"},
                                           {0.3, 245, 0.98953, 0.00005, "5e-5"}}};
    for (const Row& row : rows) {
        const std::string n = std::to_string(row.n);
        out.push_back(example::expecting(
            {"pass-850-ex1-b" + fixed(row.b, 1) + "-n" + n,
             "PASS chapter 850, Example 1 (printed p. 850-4)",
             "coefficient " + fixed(row.b, 1) +
                 " on a covariate of SD 1.2, event rate 0.70, R² 0.18, two-sided alpha 0.05, " + n +
                 " participants => power " + fixed(row.power, 5) +
                 " (PASS's one-tail figure; the far tail this engine keeps is " +
                 row.tolerance_text + " or less here)"},
            InferenceTarget::power, {},
            coefficient(row.b, 1.2, 0.7, 0.18).set("participants", row.n), "power", row.power,
            row.tolerance));
    }
}

// With σ = 1, R² = 0 and almost every subject having the event, the size reduces to (z_alpha +
// z_power)²/θ² rounded up. For θ = 0.35 and power 0.8 that is 6.183/0.1225 ≈ 50.5, so 51.
void add_hsieh_lavori_table_1(std::vector<Fixture>& out) {
    struct Row {
        double theta, power;
        int n;
    };
    constexpr std::array<Row, 6> rows = {{{0.2, 0.9, 215},
                                          {0.35, 0.8, 51},
                                          {0.35, 0.9, 70},
                                          {0.35, 0.95, 89},
                                          {0.5, 0.8, 25},
                                          {0.5, 0.95, 44}}};
    for (const Row& row : rows) {
        out.push_back(sized(
            {"hsieh-lavori-2000-table-1-theta" + num(row.theta) + "-power" + num(row.power),
             "Hsieh & Lavori 2000, Table 1 (printed p. 555)",
             "a covariate of variance 1, log hazard ratio " + num(row.theta) +
                 " per unit, death rate 1.0, one-sided 5%, power " + num(row.power) + " => " +
                 std::to_string(row.n) + " deaths and participants"},
            {}, one_sided(coefficient(row.theta, 1, every_subject, 0), row.power), row.n,
            "participants"));
    }
}

}  // namespace

// The order is part of the contract: the tests pick examples by position. The twelve power rows
// come first, then the four single examples, the six table rows and the one entered as a hazard
// ratio and share.
std::vector<Fixture> CoxRegression::fixtures() const {
    std::vector<Fixture> out;
    // 12 + 4 + 6 + 1. It only sets the capacity, so a new example would not break it.
    out.reserve(23);
    add_pass_example_1(out);
    // The formula gives about 105.02, which rounds up to 106. Rounding the unadjusted 63.27 to 64
    // first and then dividing by 0.738 × 0.8163 gives 106.2, and so the 107 of the description.
    out.push_back(sized({"pass-850-ex2-hsieh-lavori",
                         "PASS chapter 850, Example 2 (printed p. 850-7), from Hsieh & Lavori "
                         "(2000)",
                         "B 1.0 on a covariate of SD 0.3126, event rate 0.738, R² 0.1837, "
                         "one-sided alpha 0.05, power 0.80 => 106, where Hsieh & Lavori print 107 "
                         "by adjusting for P and R² in two steps"},
                        {}, one_sided(coefficient(1, 0.3126, 0.738, 0.1837), 0.8), 106,
                        "participants"));
    out.push_back(sized({"pass-850-ex2-hsieh-lavori-unadjusted",
                         "PASS chapter 850, Example 2 (printed p. 850-8), from Hsieh & Lavori "
                         "(2000)",
                         "the same design with R² 0 and every subject having the event => 64, "
                         "which Hsieh & Lavori also print — the step before their rounding "
                         "diverges"},
                        {}, one_sided(coefficient(1, 0.3126, every_subject, 0), 0.8), 64,
                        "participants"));
    // The coefficient is ln 1.5 rounded to four places; the size comes to about 211.8, so the
    // rounding does not move it off 212.
    out.push_back(sized({"pass-850-ex3-schoenfeld",
                         "PASS chapter 850, Example 3 (printed p. 850-9), from Schoenfeld (1983) "
                         "p. 502",
                         "a binary covariate at an even split, hazard ratio 1.5, event rate 0.71, "
                         "one-sided alpha 0.05, power 0.80 => 212, which Schoenfeld also prints"},
                        {}, one_sided(coefficient(0.4055, 0.5, 0.71, 0), 0.8), 212,
                        "participants"));
    // Same inputs as the unadjusted example above, kept under its own id because it cites a
    // different source.
    out.push_back(sized({"hsieh-lavori-2000-example-deaths",
                         "Hsieh & Lavori 2000, Example (printed p. 557)",
                         "LOGBUN, σ 0.3126, log hazard ratio 1, no other covariates, one-sided "
                         "5%, power 80% => 64 deaths (participants when every one has the event)"},
                        {}, one_sided(coefficient(1, 0.3126, every_subject, 0), 0.8), 64,
                        "participants"));
    add_hsieh_lavori_table_1(out);
    // The one example entered as a hazard ratio and a binary share, so it also exercises both
    // conversions in to_canonical: 1.5 becomes 0.405465 and 0.5 becomes σ = 0.5. Both variants
    // must be selected, since "sd" is the covariate group's default.
    RawValues schoenfeld = RawValues()
                               .set("hazard_ratio", 1.5)
                               .set("covariate_share", 0.5)
                               .set("event_rate", 0.71)
                               .set("r_squared", 0)
                               .set("alpha", 0.05)
                               .select_variant("effect", "hazard_ratio")
                               .select_variant("covariate", "binary");
    out.push_back(sized({"schoenfeld-1983-section-4",
                         "Schoenfeld 1983, §4 Example (printed p. 502)",
                         "treatment split evenly, hazard ratio 1.5, proportion dying 0.71, "
                         "one-sided 5%, power 80% => 212 patients"},
                        {}, one_sided(std::move(schoenfeld), 0.8), 212, "participants"));
    return out;
}

}  // namespace sorvelt::survival
