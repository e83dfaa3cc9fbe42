// The published worked examples of "regression-poisson": Signorini's
// swimmers in the G*Power manual's §30.3 under each variance method and
// with R² 0.1, the manual's power at Lyles, Dod and Ruzadudaon's setting
// and its Table 2, and PASS chapter 870's Example 2 at three powers.

#include <array>
#include <cmath>
#include <string>

#include "methods/regression/poisson/poisson.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::choose;
using example::num;
using example::sized;

// Needed only by the fixtures whose answer is a size. The fixtures that answer a power name the
// target and the "power" output instead.
const std::string axis(poisson::size_axis);

// Infections in swimmers against non-swimmers, half each: base rate 0.85,
// rate ratio 1.3, one-sided 0.05.
RawValues swimmers(std::string_view method, double r2, double power) {
    // The effect is entered as a ratio, so the variant "rate_ratio" must be selected with it;
    // "log_rate_ratio" stays unset and follows from the conversion.
    RawValues v = RawValues()
                      .set("base_rate", 0.85)
                      .set("rate_ratio", 1.3)
                      .set("mean_exposure", 1)
                      .set("binary_prevalence", 0.5)
                      .set("r_squared_covariates", r2)
                      .set("alpha", 0.05)
                      .set("power_target", power)
                      .select_variant("effect", "rate_ratio");
    // `choose` changes `v` in place and also returns the values, which is why the first two
    // results can be dropped and the last one returned.
    choose(v, "covariate", "binary");
    choose(v, "method", method);
    return choose(v, "tails", "one_sided");
}

void add_gpower_swimmers(std::vector<Fixture>& out) {
    // `n` is the size the source prints and the one the fixture is checked against. `note` only
    // feeds the description.
    struct Row {
        std::string_view method;
        double r2;
        std::string_view note;
        int n;
    };
    // R² is applied to the continuous size before rounding up. 697 / 0.9 is 774.4 and would round
    // up to 775, whereas a root between 696 and 696.6 gives both the printed 697 and the printed
    // 774.
    constexpr std::array<Row, 4> rows = {{
        {"signorini", 0, "Signorini's own 697", 697},
        {"demidenko_corrected", 0, "the variance-corrected method", 649},
        {"demidenko", 0, "Demidenko without correction", 655},
        {"signorini", 0.1, "Signorini with R² 0.1 to other covariates", 774},
    }};
    for (const Row& row : rows) {
        // Two rows share the method "signorini", so the id must carry R² as well. The prefix "-r2"
        // is followed directly by the number, and R² 0.1 therefore ends the id in "-r20.1".
        out.push_back(sized(
            {"gpower-30-signorini-swimmers-" + std::string(row.method) + "-r2" + num(row.r2),
             "G*Power 3.1 manual §30.3, after Signorini 1991 p. 449",
             "infections in swimmers against non-swimmers (half each), base rate 0.85, rate ratio "
             "1.3, one-sided 0.05, power 0.95, " +
                 std::string(row.note) + " => " + std::to_string(row.n) + " subjects"},
            {}, swimmers(row.method, row.r2, 0.95), row.n, axis));
    }
}

// β₀ 0.5 and the entered β₁, two-sided 0.05 by default, 200 subjects.
RawValues lyles(std::string_view covariate, std::string_view method, double beta1,
                double prevalence) {
    // The schema takes the rate itself and not its logarithm, so β₀ 0.5 enters as exp(0.5), about
    // 1.649. The size is part of the input here because the answer is a power.
    RawValues v = RawValues()
                      .set("base_rate", std::exp(0.5))
                      .set("log_rate_ratio", beta1)
                      .set("mean_exposure", 1)
                      .set("binary_prevalence", prevalence)
                      .set("r_squared_covariates", 0)
                      .set("alpha", 0.05)
                      .set("participants", 200)
                      .select_variant("effect", "log_rate_ratio");
    // The tails are left unset on purpose: the schema's default must supply the two-sided test,
    // and a test checks that the key is absent.
    choose(v, "covariate", covariate);
    return choose(v, "method", method);
}

void add_gpower_lyles(std::vector<Fixture>& out) {
    // The one value printed to six decimals, hence the tolerance of 1e-6. It is the same setting
    // as the first row of the table below, where 0.444593 appears rounded as 0.445. The prevalence
    // of 0.5 has no effect with a normal covariate.
    out.push_back(example::expecting(
        {"gpower-30-lyles-normal-demidenko-corrected-exact", "G*Power 3.1 manual §30.3",
         "standard normal covariate, β₀ 0.5, β₁ \u22120.1, two-sided 0.05, 200 subjects, "
         "corrected Demidenko => power 0.444593"},
        InferenceTarget::power, {}, lyles("continuous_normal", "demidenko_corrected", -0.1, 0.5),
        "power", 0.444593, 0.000001));
    struct Row {
        std::string_view covariate;
        std::string_view method;
        double beta1;
        double power;
    };
    // Tests address the fixtures by position, with the six normal rows first and the six binary
    // ones after them, so a row added or moved here shifts those indices.
    constexpr std::array<Row, 12> rows = {{
        {"continuous_normal", "demidenko_corrected", -0.1, 0.445},
        {"continuous_normal", "demidenko_corrected", -0.15, 0.782},
        {"continuous_normal", "demidenko_corrected", -0.2, 0.956},
        {"continuous_normal", "signorini", -0.1, 0.443},
        {"continuous_normal", "signorini", -0.15, 0.779},
        {"continuous_normal", "signorini", -0.2, 0.954},
        {"binary", "demidenko", -0.2, 0.268},
        {"binary", "demidenko", -0.4, 0.692},
        {"binary", "demidenko_corrected", -0.2, 0.254},
        {"binary", "demidenko_corrected", -0.4, 0.716},
        {"binary", "signorini", -0.2, 0.321},
        {"binary", "signorini", -0.4, 0.788},
    }};
    for (const Row& row : rows) {
        // Decides both the prevalence that is entered and whether the description mentions it. A
        // normal covariate ignores the 0.5 it is given.
        const bool binary = row.covariate == "binary";
        // Owned strings, because a string_view cannot be joined with `+` in the id and the
        // description.
        const std::string covariate(row.covariate);
        const std::string method(row.method);
        // The table prints three decimals, so a correct power can differ from it by up to 0.0005
        // through rounding alone; 0.0006 leaves a little room above that. The slope is written by
        // `num`, with a plain hyphen, as in "-b-0.2".
        out.push_back(example::expecting(
            {"gpower-30-lyles-" + covariate + "-b" + num(row.beta1) + "-" + method,
             "G*Power 3.1 manual §30.3, Table 2 (after Lyles, Dod & Ruzadudaon 2007 Table III)",
             covariate + " covariate" + (binary ? " with 0.2 exposed" : "") + ", β₀ 0.5, β₁ " +
                 num(row.beta1) + ", two-sided 0.05, 200 subjects, " + method + " => power " +
                 num(row.power)},
            InferenceTarget::power, {},
            lyles(row.covariate, row.method, row.beta1, binary ? 0.2 : 0.5), "power", row.power,
            0.0006));
    }
}

void add_pass(std::vector<Fixture>& out) {
    struct Row {
        double power;
        int n;
    };
    // The row at power 0.95 repeats the 697 of the first G*Power swimmers fixture from a second
    // source; the id prefix keeps the two apart.
    constexpr std::array<Row, 3> rows = {{{0.8, 406}, {0.9, 556}, {0.95, 697}}};
    for (const Row& row : rows) {
        const std::string power = num(row.power);
        out.push_back(sized({"pass-870-example-2-signorini-power" + power,
                             "PASS 2026 chapter 870, Example 2 (printed p. 870-8), validating "
                             "Signorini 1991 p. 449",
                             "Binomial covariate at 0.5, base rate 0.85, rate ratio 1.3, one-sided "
                             "0.05, power " +
                                 power + " => " + std::to_string(row.n) + " observations"},
                            {}, swimmers("signorini", 0, row.power), row.n, axis));
    }
}

}  // namespace

// The order of the three calls fixes the indices: swimmers at 0 to 3, the six-decimal power at 4,
// the table at 5 to 16 and PASS at 17 to 19.
std::vector<Fixture> Poisson::fixtures() const {
    std::vector<Fixture> out;
    // 4 + 1 + 12 + 3 fixtures; the tests expect exactly this count.
    out.reserve(20);
    add_gpower_swimmers(out);
    add_gpower_lyles(out);
    add_pass(out);
    return out;
}

}  // namespace sorvelt::regression
