// The published worked examples of "proportions-vaccine-efficacy-cohort":
// Ruda's test of no efficacy and his log interval, PASS chapter 219's
// reproduction of O'Neill's efficacy-width example, and the three sizes and
// one power of PASS chapter 109's Example 1; none with a modifier.

#include <array>
#include <string>

#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::num;
using example::precise;
using example::sized;

// PASS chapter 109: attack rate 0.003 on placebo, one-sided 0.025.
RawValues pass_109(double p_treatment) {
    // The effect is entered as two incidences, so these examples also exercise the conversion in
    // efficacy_of: 0.001 against 0.003 becomes an efficacy of 0.66667.
    RawValues v = RawValues()
                      .set("p_control", 0.003)
                      .set("p_treatment", p_treatment)
                      .set("alpha", 0.025)
                      .set("power_target", 0.8)
                      .select_variant("effect", "proportion");
    choose(v, "tails", "one_sided");
    return v;
}

void add_pass_109(std::vector<Fixture>& out) {
    struct Row {
        double p_treatment;
        // Text, like the power below, because both only go into the description; the value checked
        // is n.
        const char* efficacy;
        int n;
        const char* power;
    };
    constexpr std::array<Row, 3> rows = {{
        {0.001, "0.66667", 7230, "0.80001"},
        {0.0015, "0.5", 15163, "0.80000"},
        {0.002, "0.33333", 38770, "0.80001"},
    }};
    for (const Row& row : rows) {
        const std::string p1 = num(row.p_treatment);
        // For the first row the shares are 1/2 and 1/4 with 0.004·7230 = 28.92 expected cases,
        // which puts the normal argument near 0.8417 and the power at 0.80001.
        out.push_back(sized(
            {"pass-109-example-1-p1-" + p1, "PASS 2026 chapter 109, Example 1 (printed p. 109-3)",
             "Attack rates " + p1 + " against 0.003 (VE " + row.efficacy +
                 "), one-sided 0.025, power 0.80 => " + std::to_string(row.n) + " per arm (power " +
                 row.power + ")"},
            {}, pass_109(row.p_treatment), row.n));
    }
}

}  // namespace

std::vector<Fixture> VaccineEfficacyCohort::fixtures() const {
    std::vector<Fixture> out;
    // One slot for each example below: three built here, three from add_pass_109 and the final
    // power check. Adding an example without raising it costs a reallocation, nothing more.
    out.reserve(7);
    RawValues rare = RawValues()
                         .set("p_control", 0.002)
                         .set("vaccine_efficacy", 0.5)
                         .set("alpha", 0.05)
                         .set("power_target", 0.8);
    // "tails" has to be set because null_of falls back to a two-sided test, which would need more
    // participants than the 17837 expected here.
    choose(rare, "tails", "one_sided");
    out.push_back(sized(
        {"ruda-20.6.2-rare-disease", "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.6.2 example (p. 460)",
         "incidence 0.001 vaccinated against 0.002 placebo, no-efficacy null "
         "one-sided at alpha 0.05, power 0.80 => 17,837 per arm"},
        {}, std::move(rare), 17837));
    // No "tails" here, since half_width does not read it and always takes alpha/2.
    out.push_back(precise(
        {"ruda-20.6.1-log-interval", "Ruda, Vodi, Vazu & Zodovazozo 2017, §20.6.1 example (p. 459)",
         "incidence 0.01 vaccinated against 0.02 placebo, 95% interval for "
         "log(p_T/p_C) of half-length 0.20 => 14,214 per arm"},
        {},
        RawValues()
            .set("p_control", 0.02)
            .set("vaccine_efficacy", 0.5)
            .set("alpha", 0.05)
            .set("half_width_target", 0.2),
        14214));
    // Covers both conversions at once: the incidences give efficacy 0.8, which the width then
    // needs to become the log half-length asinh(0.6), about 0.5688. At 14224 per arm the
    // interval's half-length comes to the same 0.5688.
    out.push_back(precise({"pass-219-ex2-oneill-katz",
                           "PASS chapter 219, Example 2 (printed p. 219-13), reproducing O'Neill "
                           "1988 p. 1284",
                           "incidence 0.001 vaccinated against 0.005 placebo, 95% Katz interval "
                           "for the efficacy of total width 0.24 => 14,224 per arm"},
                          {},
                          RawValues()
                              .set("p_control", 0.005)
                              .set("p_treatment", 0.001)
                              .set("alpha", 0.05)
                              .set("efficacy_interval_width", 0.24)
                              .select_variant("effect", "proportion")
                              .select_variant("precision", "efficacy_width"),
                          14224));
    add_pass_109(out);
    // Runs the second chapter 109 row backwards, from size to power: 0.0045·15163 is about 68.23
    // cases, and the normal argument 0.8416 gives 0.80000. The last argument is half a unit in the
    // fifth decimal, the precision to which that power is quoted.
    out.push_back(expecting({"pass-109-example-1-p1-0.0015-power",
                             "PASS 2026 chapter 109, Example 1 (printed p. 109-3)",
                             "The same at 15163 per arm => power 0.80000"},
                            InferenceTarget::power, {},
                            pass_109(0.0015).set("participants_per_arm", 15163), "power", 0.8,
                            0.000005));
    return out;
}

}  // namespace sorvelt::proportions
