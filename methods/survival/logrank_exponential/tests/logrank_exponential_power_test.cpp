// The power of the exponential log-rank method through its contract: the
// refusals in their order, the formula route's published values and the
// properties of its three null variances and its frames, and the simulated
// route's arms, direction, reproducibility and refusals.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential_power.hpp"

namespace sorvelt::survival {
namespace {

const LogrankExponential method;

// Lachin and Foulkes's design: hazards 0.3 and 0.2, accrual 3, follow-up 2,
// no losses, uniform entry, 189 per arm, one-sided 0.05, Equation 4.2.
struct Inputs {
    // The allocation ratio is left out on purpose of the lists: the method accepts its absence and
    // uses equal arms. The effect is held in canonical form, as a hazard difference, because power
    // is called here without the conversions.
    IdMap<double> nums{{"hazard_control", 0.3},      {"hazard_difference", 0.1},
                       {"accrual_duration", 3},      {"accrual_shape", 0},
                       {"loss_hazard_control", 0},   {"loss_hazard_treatment", 0}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"follow_up_duration", 2}, {"participants_per_arm", 189}};
    Analysis analysis{};
    // Null is right for the formula route. The simulated route needs a harness, which the
    // Simulated struct below supplies.
    sim::Simulation* simulation = nullptr;
    CancelCheck cancel;

    // The context holds a pointer to this object's own cancel member, so it must not outlive the
    // Inputs it was made from.
    PowerContext context() const {
        return {nums, choices, vectors, sizes, analysis, simulation, &cancel};
    }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
};

struct Refusal {
    std::string kind;
    std::string param;
};

// Flattens an answer to a kind and a parameter so that tests can compare plain strings. An
// unexpected success becomes a kind such as "power 0.901200", which then shows up in the failure
// message.
Refusal refusal_of(const std::expected<double, ComputeError>& answer) {
    if (answer) return {"power " + std::to_string(*answer), ""};
    const ComputeError& e = answer.error();
    if (const auto* m = std::get_if<ComputeError::MissingParameter>(&e.kind))
        return {"missing_parameter", m->param_id};
    if (const auto* i = std::get_if<ComputeError::InvalidParameter>(&e.kind))
        return {"invalid_parameter", i->param_id};
    return {std::string(e.kind_name()), ""};
}

// Call it only on a refusal, since it reads error() without checking. Refusals other than an
// invalid parameter have no reason here and give an empty text.
std::string reason_of(const std::expected<double, ComputeError>& answer) {
    const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
    return i == nullptr ? std::string() : i->reason;
}

// Starts with no numbers at all and adds, one at a time, the input that was just reported missing.
// Each pass therefore shows which of the remaining gaps is found first.
TEST(LogrankExponentialPower, MissingInputsAreReportedInTheirOrder) {
    const Inputs full;
    Inputs in;
    in.nums.clear();
    in.sizes.clear();
    // The flag says where the input lives: true for the sizes, false for the entered numbers.
    // Follow-up is asked for in the middle of the numbers, and the participants come last.
    const std::vector<std::pair<bool, std::string>> order = {
        {false, "hazard_control"},      {false, "hazard_difference"},
        {false, "accrual_duration"},    {true, "follow_up_duration"},
        {false, "accrual_shape"},       {false, "loss_hazard_control"},
        {false, "loss_hazard_treatment"}, {true, "participants_per_arm"},
    };
    for (const auto& [on_axis, id] : order) {
        const Refusal r = refusal_of(in.power());
        EXPECT_EQ(r.kind, "missing_parameter") << id;
        EXPECT_EQ(r.param, id);
        (on_axis ? in.sizes : in.nums)[id] = (on_axis ? full.sizes : full.nums).at(id);
    }
    // With the eight inputs restored the method answers, so nothing beyond them is required; the
    // allocation ratio is still absent.
    EXPECT_TRUE(in.power().has_value());
}

// Every input listed is wrong at the start, so a refusal shows which check runs first. Mending one
// input must bring up the next in the list and no other.
TEST(LogrankExponentialPower, RefusalsComeInTheirOrderEachNamingItsParameter) {
    Inputs in;
    in.nums["hazard_control"] = 0;
    // Stays wrong after the first mend: a control hazard of 0.2 less 0.5 leaves −0.3. Only a
    // reduction of 0.1, leaving 0.1, satisfies the check on the treatment hazard.
    in.nums["hazard_difference"] = 0.5;
    in.nums["accrual_duration"] = 0;
    in.sizes["follow_up_duration"] = -1;
    in.sizes["participants_per_arm"] = 0.5;
    in.choices = {{"tails", "both"}, {"route", "exact"}, {"variance", "pooled"}};
    // Each step mends the input the previous refusal named.
    const std::vector<std::pair<std::string, std::function<void(Inputs&)>>> steps = {
        {"hazard_control", [](Inputs& i) { i.nums["hazard_control"] = 0.2; }},
        {"hazard_difference", [](Inputs& i) { i.nums["hazard_difference"] = 0.1; }},
        {"accrual_duration", [](Inputs& i) { i.nums["accrual_duration"] = 3; }},
        {"follow_up_duration", [](Inputs& i) { i.sizes["follow_up_duration"] = 0; }},
        {"participants_per_arm", [](Inputs& i) { i.sizes["participants_per_arm"] = 1; }},
        {"tails", [](Inputs& i) { i.choices["tails"] = "two_sided"; }},
        {"route", [](Inputs& i) { i.choices["route"] = "formula"; }},
        {"variance", [](Inputs& i) { i.choices["variance"] = "conditional"; }},
    };
    for (const auto& [param, mend] : steps) {
        const Refusal r = refusal_of(in.power());
        EXPECT_EQ(r.kind, "invalid_parameter") << param;
        EXPECT_EQ(r.param, param);
        // Mends after the checks, so the last step leaves inputs with nothing left to refuse. They
        // hold the smallest accepted values, a follow-up of 0 and 1 participant per arm.
        mend(in);
    }
    EXPECT_TRUE(in.power().has_value()) << "F = 0 and n = 1 are accepted";

    Inputs nan_size;
    // NaN compares false with everything, so a check written as "size below 1" would miss it. This
    // case makes sure it is refused as well.
    nan_size.sizes["participants_per_arm"] = std::nan("");
    EXPECT_EQ(refusal_of(nan_size.power()).param, "participants_per_arm");
}

TEST(LogrankExponentialPower, RefusalTextsQuoteTheirValues) {
    Inputs in;
    in.nums["hazard_control"] = 0.25;
    in.nums["hazard_difference"] = 0.5;
    // 0.25 − 0.5 is −0.25, and the text writes it with the typographic minus sign U+2212, not a
    // hyphen.
    EXPECT_EQ(reason_of(in.power()),
              "a hazard reduction of 0.5 leaves the treatment hazard at \u22120.25; it must stay "
              "positive");
    in = Inputs{};
    in.choices["route"] = "exact";
    EXPECT_EQ(reason_of(in.power()), "`exact` is not one of the routes");
    in = Inputs{};
    in.choices["variance"] = "pooled";
    EXPECT_EQ(reason_of(in.power()), "`pooled` is not one of the variance options");
    // The variance is still "pooled" here, yet the refusal is about the tails, because that choice
    // is checked first.
    in.choices["tails"] = "both";
    EXPECT_EQ(reason_of(in.power()), "`both` is not one of the sidedness options");
}

// A margin moves the null away from equal hazards, so a variance built on one pooled hazard no
// longer fits. Both conditional forms are refused under each margin frame, and the unconditional
// one is accepted.
TEST(LogrankExponentialPower, MarginFramesNeedTheUnconditionalFormula) {
    for (const Frame frame :
         {Frame::superiority(0.02), Frame::non_inferiority(0.05), Frame::equivalence(0.15)}) {
        Inputs in;
        in.analysis.frame = frame;
        for (const char* form : {"conditional_own_losses", "conditional"}) {
            in.choices["variance"] = form;
            const auto answer = in.power();
            EXPECT_EQ(refusal_of(answer).param, "variance") << form;
            EXPECT_EQ(reason_of(answer),
                      "the conditional (pooled-hazard) form does not extend to a margin (Ruda "
                      "§7.2.5.1); choose the unconditional variance under a superiority, "
                      "non-inferiority or equivalence frame");
        }
        in.choices["variance"] = "unconditional";
        EXPECT_TRUE(in.power().has_value());
        in.choices["route"] = "simulation";
        // These inputs have no simulation harness, and reaching the simulation without one throws.
        // Getting a refusal on the route proves that the frame is checked earlier.
        EXPECT_EQ(refusal_of(in.power()).param, "route") << "no simulation is run";
    }
}

TEST(LogrankExponentialPower, LachinAndFoulkesSizeFor90PercentPower) {
    Inputs in;
    EXPECT_NEAR(*in.power(), 0.9012, 5e-5);
    // One participant fewer per arm falls just short, 0.8999 against 0.90, which makes 189 the
    // smallest size that reaches the target.
    in.sizes["participants_per_arm"] = 188;
    EXPECT_NEAR(*in.power(), 0.8999, 5e-5);
}

TEST(LogrankExponentialPower, NullVarianceForms) {
    Inputs in;
    in.nums["loss_hazard_control"] = 0.1;
    in.nums["loss_hazard_treatment"] = 0.1;
    // Unequal arms make the comparison stricter: the two forms must agree through the weighting by
    // arm size, not merely because the arms are alike.
    in.nums["allocation_ratio"] = 1.7;
    const auto power_with = [&](const char* form) {
        in.choices["variance"] = form;
        return *in.power();
    };
    // With equal losses the two conditional forms are one.
    EXPECT_NEAR(power_with("conditional"), power_with("conditional_own_losses"), 1e-15);
    // Once the arms lose subjects at different rates, own losses and pooled losses no longer give
    // the same null variance. The difference must be visible, which shows that the choice reaches
    // the formula.
    in.nums["loss_hazard_treatment"] = 0.3;
    EXPECT_GT(std::fabs(power_with("conditional") - power_with("conditional_own_losses")), 1e-4);

    // The unconditional form's null error is the alternative's.
    in = Inputs{};
    in.choices["variance"] = "unconditional";
    logrank_exponential::Trial t = *logrank_exponential::read_trial(in.context());
    const auto se =
        logrank_exponential::standard_errors(t, logrank_exponential::NullVariance::unconditional);
    // Exact equality is meant: in this form the null error is the same number as the
    // alternative's, not a close approximation of it.
    EXPECT_EQ(se.null, se.alternative);
    // With a single standard error the power reduces to Φ(δ/se − z), where z is the 0.95 normal
    // quantile for a one-sided test at 0.05.
    EXPECT_NEAR(*in.power(), dist::norm_cdf(0.1 / se.alternative - dist::norm_quantile(0.95)),
                1e-15);
}

TEST(LogrankExponentialPower, FormulaIsSymmetricInTheSignOfTheEffect) {
    Inputs in;
    Inputs mirrored;
    // A control hazard of 0.2 with a reduction of −0.1 gives a treatment hazard of 0.3, the
    // reference design with its arms exchanged. The arms are of equal size, so exchanging them
    // must leave the power alone.
    mirrored.nums["hazard_control"] = 0.2;
    mirrored.nums["hazard_difference"] = -0.1;
    for (const char* tails : {"one_sided", "two_sided"}) {
        in.choices["tails"] = mirrored.choices["tails"] = tails;
        EXPECT_NEAR(*mirrored.power(), *in.power(), 1e-15) << tails;
    }
}

TEST(LogrankExponentialPower, UnconditionalMarginsTakeTheirAbsoluteValue) {
    // A hazard-ratio margin of 1.3 arrives as the hazard difference −0.3·λ_C.
    Inputs in;
    in.choices["variance"] = "unconditional";
    // −0.09 is that difference for λ_C = 0.3. The margin's size is what counts, so the same figure
    // with a positive sign must give exactly the same power.
    in.analysis.frame = Frame::non_inferiority(-0.09);
    const double negative = *in.power();
    in.analysis.frame = Frame::non_inferiority(0.09);
    EXPECT_EQ(*in.power(), negative);
    const auto t = *logrank_exponential::read_trial(in.context());
    const double se = logrank_exponential::standard_errors(
                          t, logrank_exponential::NullVariance::unconditional)
                          .alternative;
    // The non-inferiority margin adds to the effect: the distance from the null is 0.1 + 0.09 =
    // 0.19, and the one-sided quantile is taken off as usual.
    EXPECT_NEAR(negative, dist::norm_cdf((0.1 + 0.09) / se - dist::norm_quantile(0.95)), 1e-15);
}

TEST(LogrankExponentialPower, LongerFollowUpApproachesTheCeiling) {
    Inputs in;
    const auto t = *logrank_exponential::read_trial(in.context());
    // The variance form, the reduction 0.1 and the one-sided flag repeat what Inputs leads to by
    // default. They must change together with it, or the ceiling would belong to another design.
    const double ceiling = logrank_exponential::frame_power(
        logrank_exponential::unbounded_standard_errors(
            t, logrank_exponential::NullVariance::conditional_own_losses),
        0.1, true, in.analysis);
    double previous = 0;
    // The last step is so long that survival without an event, exp(−0.2 · 400), is about 1e-35, so
    // the power there equals the ceiling to rounding. At 50 it is still about 5e-5, enough for the
    // final increase to show.
    for (const double f : {0.0, 2.0, 10.0, 50.0, 400.0}) {
        in.sizes["follow_up_duration"] = f;
        const double p = *in.power();
        EXPECT_GT(p, previous) << f;
        // Equality is allowed because at the longest follow-up the two values can round to the
        // same number.
        EXPECT_LE(p, ceiling) << f;
        previous = p;
    }
    EXPECT_NEAR(previous, ceiling, 1e-12);
}

// Simulated powers carry random noise, so their size search must be the Monte Carlo one. Only the
// exact name "simulation" selects it; no route, "formula" or a capital S gives the continuous
// search.
TEST(LogrankExponentialPower, TheRouteChoosesTheSearch) {
    EXPECT_EQ(method.size_search({{"route", "simulation"}}), SizeSearch::monte_carlo);
    for (const IdMap<std::string>& choices :
         {IdMap<std::string>{}, IdMap<std::string>{{"route", "formula"}},
          IdMap<std::string>{{"route", "Simulation"}}})
        EXPECT_EQ(method.size_search(choices), SizeSearch::continuous);
}

// --- the simulated route ------------------------------------------------------

struct Simulated : Inputs {
    sim::Simulation harness;
    explicit Simulated(std::uint64_t replications = 2000) {
        choices["route"] = "simulation";
        // The number of replications sets the noise of the estimate. The default suits tests of
        // refusals and repeatability, and the test that compares with the formula asks for 10000.
        harness.spec.replications = replications;
        harness.seed = 20260915;
        // Points at this object's own harness. A copy would still point at the harness of the
        // original, so create each Simulated in place.
        simulation = &harness;
    }
};

TEST(LogrankExponentialSimulation, ArmsAreTheCountsTheResultReports) {
    Inputs in;
    in.nums["allocation_ratio"] = 1.3;
    in.sizes["participants_per_arm"] = 41;
    const auto t = *logrank_exponential::read_trial(in.context());
    // The treatment arm is 1.3 · 41 = 53.3, taken up to 54. Simulating the same whole counts that
    // are reported keeps the estimate tied to the trial described.
    EXPECT_EQ(*logrank_exponential::simulated_arms(t), (sim::survival::ArmSizes{41, 54}));

    // One participant beyond what a simulated trial holds is refused, not clamped.
    in.nums["allocation_ratio"] = 1;
    in.sizes["participants_per_arm"] = 500000;
    EXPECT_TRUE(logrank_exponential::simulated_arms(
        *logrank_exponential::read_trial(in.context())));
    // With equal arms 500000 each is exactly the limit of 1000000. One more per arm makes 1000002,
    // the number quoted in the refusal.
    in.sizes["participants_per_arm"] = 500001;
    Simulated beyond;
    beyond.sizes = in.sizes;
    const auto answer = beyond.power();
    EXPECT_EQ(refusal_of(answer).param, "participants_per_arm");
    EXPECT_EQ(reason_of(answer),
              "a simulated trial can hold at most 1000000 participants; got 1000002");
    // The harness holds no record of a run, so the size was refused before anything was simulated.
    EXPECT_FALSE(beyond.harness.last.has_value());
}

TEST(LogrankExponentialSimulation, NegativeLossesAreRefusedOnTheControlLoss) {
    Simulated in;
    // The treatment loss is the negative one, but the refusal is reported under the control loss;
    // the text speaks of a loss hazard in general.
    in.nums["loss_hazard_treatment"] = -0.01;
    EXPECT_EQ(refusal_of(in.power()).param, "loss_hazard_control");
    EXPECT_EQ(reason_of(in.power()), "a loss hazard cannot be negative");
}

TEST(LogrankExponentialSimulation, SameEstimateOnOneThreadAndOnMany) {
    Simulated one;
    double single = 0;
    {
        // The limit lasts as long as this object, hence the inner block. When several limits are
        // alive TBB applies the smallest, so this one has to be gone before the limit of 8 can
        // take effect.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, 1);
        single = *one.power();
    }
    Simulated many;
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, 8);
    // Exact equality, not closeness: with one seed, the replications must not depend on which
    // thread runs them. The recorded run is compared as well.
    EXPECT_EQ(*many.power(), single);
    EXPECT_EQ(many.harness.last, one.harness.last);
}

TEST(LogrankExponentialSimulation, TestsInTheDirectionOfTheEffectAsTheFormulaDoes) {
    // Treatment worse than control: λ_C = 0.2 against 0.3. One-sided, the
    // simulation rejects when the better (control) arm has fewer events, so
    // it answers the formula's 0.90, not the 0.0 of a test that looks only
    // for fewer treatment events.
    Simulated worse(10000);
    worse.nums["hazard_control"] = 0.2;
    worse.nums["hazard_difference"] = -0.1;
    const double simulated = *worse.power();
    worse.choices["route"] = "formula";
    // At a power of 0.90, 10000 replications have a standard error of about 0.003, so 0.02 leaves
    // ample room for noise while still catching a test aimed in the wrong direction.
    EXPECT_NEAR(simulated, *worse.power(), 0.02);

    // The mirrored design is the same trial with the arms' roles swapped.
    Simulated better(10000);
    // Both use the same seed and number of replications, so the swap has to reproduce the estimate
    // exactly.
    EXPECT_EQ(*better.power(), simulated);
}

TEST(LogrankExponentialSimulation, CancellationAndAMissingHarness) {
    Simulated in;
    // The harness keeps only a pointer to the query, so the query is a named variable that
    // outlives the call. It says yes from the first time it is asked.
    const sim::CancelQuery query = [] { return true; };
    in.harness.cancel = &query;
    EXPECT_EQ(refusal_of(in.power()).kind, "cancelled");

    Inputs bare;
    bare.choices["route"] = "simulation";
    // A missing harness is a mistake in the calling code, not in the user's input, so it throws
    // instead of returning a refusal.
    EXPECT_THROW((void)bare.power(), ProgrammingError);
}

}  // namespace
}  // namespace sorvelt::survival
