// The published worked examples of "regression-mediation-cox": PASS chapter
// 825's Example 1 (a continuous mediator at three coefficients) and Example
// 2, and Vittinghoff, Sen and McCulloch's binary mediator with its expected
// events.

#include <array>
#include <cmath>
#include <string>

#include "methods/regression/mediation_cox/mediation_cox.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::regression {
namespace {

using example::choose;
using example::num;
using example::sized;

// A std::string copy of the constant the schema gives its size axis, so the examples and the
// schema name the axis alike. It is built when the program starts, like paper_source below, so
// fixtures() must not be called from another static object's constructor that may run earlier.
const std::string axis(mediation_cox::size_axis);

// A binary mediator present in a quarter, correlated 0.3 with the exposure,
// ψ 0.2, one-sided 0.025, power 0.8, at the coefficient given.
RawValues vittinghoff(double beta) {
    // Equation (13) at these inputs is (1.960 + 0.842)² / (β² · 0.1875 · 0.91 · 0.2), where 0.1875
    // is 0.25 · 0.75 and 0.91 is 1 − 0.3². The coefficient is squared, so the size is sensitive to
    // how β is rounded.
    RawValues v = RawValues()
                      .set("mediator_coefficient", beta)
                      .set("correlation_x_m", 0.3)
                      .set("mediator_probability", 0.25)
                      .set("probability_uncensored", 0.2)
                      .set("alpha", 0.025)
                      .set("power_target", 0.8);
    // The result is dropped here, so choose must change v in place; the second call does the same
    // and passes v on as the return value.
    choose(v, "mediator", "binary");
    return choose(v, "tails", "one_sided");
}

const std::string paper_source =
    "Vittinghoff, Sen & McCulloch 2009, Stat Med 28:541–557, §6 (printed p. 547)";

}  // namespace

// The order of the examples is part of what the tests rely on: they look up the first, fifth and
// sixth by position. New examples go at the end, and the tests' count of six changes with them.
std::vector<Fixture> MediationCox::fixtures() const {
    std::vector<Fixture> out;
    struct Row {
        double beta;
        int n;
    };
    // The sizes follow from (1.960 + 1.282)² = 10.507 divided by β² · 0.91 · 0.7. That gives
    // 412.38 for 0.2, 183.28 for 0.3 and 103.10 for 0.4, rounded up to 413, 184 and 104.
    constexpr std::array<Row, 3> rows = {{{0.2, 413}, {0.3, 184}, {0.4, 104}}};
    for (const Row& row : rows) {
        // Neither the mediator's type nor the sidedness is set, so these examples also exercise
        // the schema's defaults, continuous and two-sided. Changing either default would change
        // what they compute.
        RawValues v = RawValues()
                          .set("mediator_coefficient", row.beta)
                          .set("correlation_x_m", 0.3)
                          .set("mediator_sd", 1)
                          .set("probability_uncensored", 0.7)
                          .set("alpha", 0.05)
                          .set("power_target", 0.9);
        out.push_back(sized(
            {"pass-825-ex1-b" + num(row.beta), "PASS chapter 825, Example 1 (printed p. 825-3)",
             "continuous mediator (σ 1) correlated 0.3 with the exposure, ψ 0.7, "
             "β_M " +
                 num(row.beta) + ", two-sided 0.05, power 0.90 => " + std::to_string(row.n) +
                 " subjects"},
            {}, std::move(v), row.n, axis));
    }
    // The coefficient is 0.4055, log 1.5 rounded to four places, and not the full value. The
    // unrounded size is then 1398.79, which goes up to 1399; with the full log 1.5 it is 1399.03
    // and goes up to 1400.
    out.push_back(sized({"pass-825-ex2-vittinghoff",
                         "PASS chapter 825, Example 2 (printed p. 825-5), after Vittinghoff et al. "
                         "2009 p. 547 (PASS says p. 545)",
                         "binary mediator present in a quarter, correlated 0.3 with the exposure, "
                         "ψ 0.2, β_M log 1.5, one-sided 0.025, power 0.80 => 1399 subjects"},
                        {}, vittinghoff(0.4055), 1399, axis));
    // The paper rounds its 1399.03 to the nearest whole subject, the search
    // up to 1400.
    out.push_back(example::expecting(
        {"vittinghoff-2009-cox-n", paper_source,
         "binary mediator present in a quarter, correlated 0.3 with the exposure, ψ 0.2, β_M log "
         "1.5, one-sided 0.025, power 0.80 => n = 1399 by equation (13) (1399.03, which the paper "
         "rounds to the nearest and the engine up: tolerance one)"},
        InferenceTarget::sample_size, {}, vittinghoff(std::log(1.5)), axis, 1399, 1));
    // The value checked is the derived row expected_events, not the size axis, though the target
    // is still the sample size. The tolerance of 0.5 takes in both 1400 · 0.2 = 280 and the
    // paper's own 1399 · 0.2 = 279.8.
    out.push_back(example::expecting(
        {"vittinghoff-2009-cox-events", paper_source,
         "the same => d = nψ = 280 expected events (280.0 at the engine's 1400)"},
        InferenceTarget::sample_size, {}, vittinghoff(std::log(1.5)), "expected_events", 280, 0.5));
    return out;
}

}  // namespace sorvelt::regression
