// The published worked examples of "regression-logistic": the G*Power
// manual's §29.4 sizes (a standard normal covariate at OR 1.5, a binary one
// at p₁ 0.05 against p₂ 0.10) and Hsieh's power at 317, then PASS chapter
// 860's table of Hsieh powers at a baseline probability of 0.07 and its two
// validations of Hsieh, Bloch and Larsen's examples.

#include <array>
#include <string>

#include "methods/regression/logistic/logistic.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::choose;
using example::fixed;
using example::sized;

// A short local name for the size axis that each example solved for a size reports its answer on.
constexpr std::string_view axis = logistic::size_axis;

// The manual's inputs: level 0.05, power 0.95, two-sided by default.
RawValues gpower(double p1, double prevalence, double r2, std::string_view covariate,
                 std::string_view method) {
    // The prevalence is stored for a normal covariate too, where the power does not read it. No
    // sidedness is set, so the schema's default applies.
    RawValues v = RawValues()
                      .set("event_probability_null", p1)
                      .set("binary_prevalence", prevalence)
                      .set("r_squared_covariates", r2)
                      .set("alpha", 0.05)
                      .set("power_target", 0.95);
    // The covariate goes into v before the method is chosen, so the value returned by the second
    // call carries both choices.
    choose(v, "covariate", covariate);
    return choose(v, "method", method);
}

// Standard normal covariate with the effect entered as an odds ratio. The prevalence of 0.5 only
// fills gpower's argument, and r2 stays at zero unless the caller gives an adjustment.
RawValues normal_at_or_1_5(std::string_view method, double r2 = 0) {
    return gpower(0.5, 0.5, r2, "continuous_normal", method)
        .set("odds_ratio", 1.5)
        .select_variant("effect", "odds_ratio");
}

// The effect is entered as p₂ and has to be converted before it is used: odds of 0.1/0.9 against
// 0.05/0.95 give an odds ratio of about 2.11, hence β₁ of about 0.747.
RawValues binary_5_against_10(double prevalence, std::string_view method) {
    return gpower(0.05, prevalence, 0, "binary", method)
        .set("event_probability", 0.1)
        .select_variant("effect", "probability");
}

// Appends ten examples: four normal sizes, one normal power and five binary sizes.
// logistic_test.cpp looks examples up by position, so adding or moving one here shifts the indices
// it checks.
void add_gpower(std::vector<Fixture>& out) {
    const std::string source = "G*Power 3.1 manual §29.4";
    const std::string normal =
        "standard normal covariate, OR 1.5 at p₁ 0.5, two-sided 0.05, power 0.95, ";
    out.push_back(
        sized({"gpower-29-normal-hsieh-r20", source, normal + "Hsieh's Table II => 317 subjects"},
              {}, normal_at_or_1_5("hsieh"), 317, std::string(axis)));
    out.push_back(sized({"gpower-29-normal-demidenko_corrected-r20", source,
                         normal + "the variance-corrected method => 337 subjects"},
                        {}, normal_at_or_1_5("demidenko_corrected"), 337, std::string(axis)));
    out.push_back(sized({"gpower-29-normal-demidenko-r20", source,
                         normal + "Demidenko without correction => 355 subjects"},
                        {}, normal_at_or_1_5("demidenko"), 355, std::string(axis)));
    // The adjustment divides the size by 1 − R²: 355 / 0.9 = 394.4, so 395 subjects. The corrected
    // method's 337 / 0.9 = 374.4 gives the 375 named in the note.
    out.push_back(sized({"gpower-29-normal-demidenko-r20.1", source,
                         normal + "R² 0.1 with the other covariates — the manual attributes 395 "
                                  "to the corrected method, which gives 375 => 395 subjects"},
                        {}, normal_at_or_1_5("demidenko", 0.1), 395, std::string(axis)));
    RawValues at_317 = normal_at_or_1_5("hsieh").set("participants", 317);
    // gpower() filled in a target power, but here the size is given and the power is the answer,
    // so the target is taken out.
    at_317.values.erase("power_target");
    // The tolerance of 1e-6 matches the six decimals of the expected power.
    out.push_back(example::expecting({"gpower-29-normal-hsieh-power", source,
                                      "Hsieh's method at 317 subjects => power 0.950486"},
                                     InferenceTarget::power, {}, std::move(at_317), "power",
                                     0.950486, 1e-6));

    const std::string binary = "binary covariate with ";
    const std::string rates = " exposed, p₁ 0.05 and p₂ 0.10, two-sided 0.05, power 0.95, ";
    struct Row {
        double prevalence;
        std::string_view method;
        std::string_view note;
        int n;
    };
    // With equal groups and no correction the variance is 1/(0.5·0.05·0.95) + 1/(0.5·0.10·0.90) =
    // 42.1 + 22.2 = 64.3; times (1.960 + 1.645)²/0.747² = 23.27 this is about 1497.2, so 1498
    // subjects. Shares of 0.2 and 0.8 give different sizes because the two groups' event variances
    // differ.
    constexpr std::array<Row, 5> rows = {{
        {0.5, "hsieh", "Hsieh's Table I", 1437},
        {0.5, "demidenko_corrected", "the variance-corrected method", 1437},
        {0.5, "demidenko", "Demidenko without correction", 1498},
        {0.2, "demidenko_corrected", "a fifth exposed", 2158},
        {0.8, "demidenko_corrected", "four fifths exposed", 2368},
    }};
    for (const Row& row : rows) {
        // The share becomes part of the id as text, as in "-b0.2". Three rows share 0.5 and three
        // share a method, so the id needs both to stay distinct.
        const std::string b = example::num(row.prevalence);
        out.push_back(sized({"gpower-29-binary-" + std::string(row.method) + "-b" + b, source,
                             binary + b + rates + std::string(row.note) + " => " +
                                 std::to_string(row.n) + " subjects"},
                            {}, binary_5_against_10(row.prevalence, row.method), row.n,
                            std::string(axis)));
    }
}

// PASS's inputs: level 0.05, half exposed, no adjustment, Hsieh's formulas,
// two-sided.
RawValues pass_hsieh(double p1, double n) {
    // The size is given and no target power is set, since these inputs are used for power
    // examples. The covariate and the effect are left for the caller to add.
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("binary_prevalence", 0.5)
                      .set("r_squared_covariates", 0)
                      .set("event_probability_null", p1)
                      .set("participants", n);
    choose(v, "method", "hsieh");
    return choose(v, "tails", "two_sided");
}

RawValues pass_normal(double p1, double odds_ratio, double n) {
    // Adds what pass_hsieh leaves open: the normal covariate and the effect as an odds ratio. The
    // prevalence of 0.5 already in v is not read for this covariate.
    RawValues v = pass_hsieh(p1, n);
    choose(v, "covariate", "continuous_normal");
    return v.set("odds_ratio", odds_ratio).select_variant("effect", "odds_ratio");
}

// The tolerance of 5e-6 is half a unit in the fifth decimal, the precision to which the expected
// powers are given.
Fixture pass_power(example::Texts texts, RawValues values, double power) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", power, 5e-6);
}

// Appends twenty examples: two curves of nine sizes each, then two single validations. They follow
// the ten of add_gpower, so the curve at odds ratio 2.0 starts at index 19.
void add_pass(std::vector<Fixture>& out) {
    constexpr std::array<int, 9> sizes = {20, 50, 100, 200, 300, 500, 700, 1000, 1200};
    struct Curve {
        double odds_ratio;
        std::array<double, 9> powers;
    };
    // Each power belongs to the size at the same index: 0.42410 at odds ratio 2.0 is the power at
    // 100 subjects. The sizes and both rows must keep the same order and length.
    constexpr std::array<Curve, 2> curves = {{
        {1.5, {0.06716, 0.10964, 0.17737, 0.30962, 0.43325, 0.63808, 0.78147, 0.90516, 0.94779}},
        {2.0, {0.12119, 0.23903, 0.42410, 0.70579, 0.86504, 0.97696, 0.99673, 0.99986, 0.99998}},
    }};
    for (const Curve& curve : curves) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const std::string n = std::to_string(sizes[i]);
            // One fixed decimal keeps the trailing zero, so the ids read "or1.5" and "or2.0". The
            // power is likewise printed with five decimals, as 0.42410.
            const std::string odds_ratio = fixed(curve.odds_ratio, 1);
            out.push_back(
                pass_power({"pass-860-example-1-or" + odds_ratio + "-n" + n,
                            "PASS 2026 chapter 860, Example 1 (printed p. 860-5)",
                            "Standard-normal covariate, baseline probability 0.07, odds ratio " +
                                odds_ratio + ", two-sided 0.05, " + n + " observations => power " +
                                fixed(curve.powers[i], 5) + " (Hsieh)"},
                           pass_normal(0.07, curve.odds_ratio, sizes[i]), curve.powers[i]));
        }
    }
    // The same setting as the G*Power example at 317 subjects, whose 0.950486 rounds to the
    // 0.95049 expected here.
    out.push_back(pass_power({"pass-860-example-5-hsieh-continuous",
                              "PASS 2026 chapter 860, Example 5 (printed p. 860-11), validating "
                              "Hsieh 1998 p. 1628",
                              "Standard-normal covariate, baseline probability 0.5, odds ratio "
                              "1.5, two-sided 0.05, 317 observations => power 0.95049"},
                             pass_normal(0.5, 1.5, 317), 0.95049));
    // Half exposed comes from pass_hsieh. The effect is added below as p₂ = 0.5, an odds ratio of
    // 1 / (0.4/0.6) = 1.5.
    RawValues binary = pass_hsieh(0.4, 1282);
    choose(binary, "covariate", "binary");
    out.push_back(pass_power(
        {"pass-860-example-6-hsieh-binary",
         "PASS 2026 chapter 860, Example 6 (printed p. 860-12), validating "
         "Hsieh 1998 p. 1626",
         "Binary covariate at 50%, probabilities 0.4 against 0.5, two-sided "
         "0.05, 1282 observations => power 0.95021"},
        binary.set("event_probability", 0.5).select_variant("effect", "probability"), 0.95021));
}

}  // namespace

std::vector<Fixture> Logistic::fixtures() const {
    std::vector<Fixture> out;
    // Ten examples from add_gpower and twenty from add_pass; the order of the two calls fixes each
    // example's index.
    out.reserve(30);
    add_gpower(out);
    add_pass(out);
    return out;
}

}  // namespace sorvelt::regression
