// The published worked examples of "prediction-development-survival": Riley
// et al.'s Part II (the recurrent venous thromboembolism model of §5.2 and
// the person-years of §4.2) and their 2020 BMJ guide (the same model with
// 30 and 20 candidate parameters), each run as a full computation by the
// catalogue's validation.

#include <cstdint>
#include <string>

#include "methods/prediction/development_survival/development_survival.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::prediction {
namespace {

constexpr std::string_view part_two = "Riley et al. 2019, Stat Med 38:1276, Part II";
constexpr std::string_view bmj = "Riley et al. 2020, BMJ 368:m441";

// Holds the targets at Riley's values, so an example varies only in parameters, R², rate,
// follow-up and time point. The names must match the ids that design_from() reads.
RawValues inputs(std::int64_t p, double r2, double rate, double follow_up, double time) {
    RawValues v = RawValues()
                      .set("r_squared", r2)
                      .set("event_rate", rate)
                      .set("mean_follow_up", follow_up)
                      .set("time_point", time)
                      .set("shrinkage_target", 0.9)
                      .set("optimism_target", 0.05)
                      .set("margin_target", 0.05)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    // Selects the Cox–Snell variant because r_squared is given directly, so no ceiling conversion
    // enters the expected numbers.
    v.select_variant("fit", "cox_snell");
    // The parameter count is an integer in the schema, so it is set through the count helper and
    // not with the reals above.
    return example::count(v, "predictor_parameters", p);
}

// The recurrent VTE model with p candidate parameters.
RawValues vte(std::int64_t p) {
    // The expected events per participant are 0.065 × 2.07 = 0.13455, which puts the ceiling at
    // 0.555, well above the R² of 0.051.
    return inputs(p, 0.051, 0.065, 2.07, 2);
}

// The key names the output to compare. The tolerances below are half a unit in the last printed
// digit: 0.5 for whole counts, 0.0005 for three decimals, 0.05 for one.
Fixture expect(std::string id, std::string_view source, std::string description, RawValues values,
               std::string key, double expected, double tolerance) {
    return example::expecting({std::move(id), std::string(source), std::move(description)},
                              InferenceTarget::precision, {}, std::move(values), std::move(key),
                              expected, tolerance);
}

}  // namespace

std::vector<Fixture> development_survival_examples() {
    // The shrinkage size is proportional to the parameter count, about 171.42 participants each
    // here: 25 give 4285.5, 30 give 5142.7 and 20 give 3428.4, rounded up to 4286, 5143 and 3429.
    // The §4.2 entry checks n_risk, the size for the risk criterion alone, so its 10 parameters
    // and R² of 0.05 only have to pass design_from(). There the lower limit decides: it lies
    // 0.04999 from the risk at 2366 and 0.05000 plus a little at 2365.
    return {
        expect("riley-2019-ii-vte-participants", part_two,
               "Recurrent VTE: 25 candidate parameters, Cox–Snell R² 0.051, 0.065 events per "
               "person-year, mean follow-up 2.07 years => 4286 in all, the shrinkage binding "
               "(§5.2)",
               vte(25), "participants", 4286, 0.5),
        expect("riley-2019-ii-vte-events", part_two,
               "Recurrent VTE at 4286 participants: 8872 person-years and about 577 events",
               vte(25), "expected_events", 577, 0.5),
        expect("riley-2019-ii-vte-risk-lower", part_two,
               "Recurrent VTE at 4286 participants: the two-year risk of 0.122 has an interval "
               "from 0.113 (§5.2.4)",
               vte(25), "risk_lower", 0.113, 0.0005),
        expect("riley-2019-ii-vte-risk-upper", part_two,
               "Recurrent VTE at 4286 participants: … to 0.131", vte(25), "risk_upper", 0.131,
               0.0005),
        expect("riley-2019-ii-section-4.2-person-years", part_two,
               "A rate of 0.10 per person-year and a ten-year risk of 0.632: 2366 person-years put "
               "both limits of the interval within 0.05 (§4.2; entered as 2366 participants "
               "followed a year each)",
               inputs(10, 0.05, 0.1, 1, 10), "n_risk", 2366, 0.5),
        expect("riley-2020-example-2-participants", bmj,
               "Recurrent VTE with 30 candidate parameters, Cox–Snell R² 0.051, rate 0.065, mean "
               "follow-up 2.07, two-year risk => 5143 in all (692 events, 23.1 per parameter)",
               vte(30), "participants", 5143, 0.5),
        expect("riley-2020-example-2-20-parameters", bmj,
               "Recurrent VTE with 20 candidate parameters => 3429", vte(20), "participants", 3429,
               0.5),
        expect("riley-2020-example-2-events-per-parameter", bmj,
               "Recurrent VTE with 30 candidate parameters at 5143: 23.1 events per parameter",
               vte(30), "events_per_parameter", 23.1, 0.05),
    };
}

// Hands out the free function's list, so both routes give the same examples in the same order.
std::vector<Fixture> DevelopmentSurvival::fixtures() const {
    return development_survival_examples();
}

}  // namespace sorvelt::prediction
