// "pharma-dose-escalation-tite-crm": the published examples, the timing
// refusals, the refusals in their order, the derived rows, the onset laws,
// the simulated rows on any number of threads and the sentence.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::param_of;
using contract_inputs::reason_of;
using reported_rows::row;

// Selections borrow their maps: an empty one that outlives them.
const IdMap<std::string> no_variants;

// One kernel serves all the tests here. It is const, and the seed and trial count of a run come in
// through the context.
const TiteCrmKernel method;

// The schema's defaults at 25 patients.
struct Inputs {
    // Five levels, a start at level 3 and 6 / 0.5 = 12 arrivals per window. Tests change single
    // entries of these maps before calling the kernel.
    IdMap<double> nums = {
        {"target_toxicity", 0.25}, {"prior_variance", 1.34},  {"doses", 5},
        {"start_dose", 3},         {"observation_window", 6}, {"arrival_interval", 0.5}};
    IdMap<std::string> choices = {{"prior", "normal"},
                                  {"escalation_restrictions", "no_skipping"},
                                  {"toxicity_onset", "uniform"}};
    // Level 2 has exactly the target probability 0.25, which makes it the one true maximum
    // tolerated dose.
    IdMap<std::vector<double>> vectors = {{"true_toxicity", {0.05, 0.25, 0.45, 0.65, 0.85}},
                                          {"skeleton", {0.05, 0.175, 0.3, 0.425, 0.55}}};
    IdMap<double> sizes = {{"participants", 25}};
    sim::Simulation simulation;

    // The seed is fixed, so two objects with the same maps and trial count give identical results.
    // Tests that need no precision pass a smaller count.
    explicit Inputs(std::uint64_t replications = 1000) {
        simulation.spec.replications = replications;
        simulation.seed = 20261227;
    }
    // The context points at this object's simulation, so the object must outlive it, and a power
    // run leaves its record there for later calls on the same object.
    PowerContext context() { return {nums, choices, vectors, sizes, {}, &simulation}; }
    // The selection borrows `choices`, so the result must not be kept longer than this object.
    Values values() const { return {nums, vectors, Selection{no_variants, choices}}; }
    std::expected<double, ComputeError> power() { return method.power(context()); }
};

TEST(TiteCrmKernel, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("pharma-dose-escalation-tite-crm", 34);
    const auto fixtures = method.fixtures();
    // A set drops repeats, so two fixtures sharing an id would leave it short of 34.
    std::set<std::string> ids;
    for (const Fixture& f : fixtures)
        ids.insert(f.id);
    EXPECT_EQ(ids.size(), 34u);
    // Fixed positions pin the order of the list as well as its contents.
    EXPECT_EQ(fixtures[0].id, "cheung-chappell-2000-tite-uniform-config1-n25");
    EXPECT_EQ(fixtures[22].id, "cheung-chappell-2000-tite-log_logistic-config3-n48");
    EXPECT_EQ(fixtures[33].id, "cheung-chappell-2000-crm_duration-n48");
    EXPECT_EQ(fixtures[32].description,
              "n = 48, window 6 months, one arrival every 0.5 month => expected duration 2.5 "
              "years (30 months)");
    // Three standard errors with the variance p(1 − p), plus 0.005, half a unit of the second
    // decimal. At p = 0.5 this is about 0.055, and at p = 0.99 about 0.015, so results near 0 or 1
    // are held to a tighter band.
    EXPECT_NEAR(fixtures[0].tolerance, 3 * std::sqrt(0.25 * 0.0011) + 0.005, 1e-15);
    EXPECT_NEAR(fixtures[21].tolerance, 3 * std::sqrt(0.99 * 0.01 * 0.0011) + 0.005, 1e-15);
}

TEST(TiteCrmKernel, TheTimingRefusals) {
    // The reasons are compared as English text, so the language is fixed for the length of the
    // test.
    const i18n::Scope english(i18n::Lang::En);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double window;
        double interval;
        std::string param;  // empty when accepted
        std::string reason;
    };
    // Both ends of the accepted range are included: an interval equal to the window is one patient
    // per window, and 6 / 0.25 is the limit of 24. Just beyond them, 6.000001 is longer than the
    // window and 6 / 0.24 makes 25.
    const std::vector<Case> cases = {
        {6, 6, "", ""},
        {6, 0.25, "", ""},
        // 2.16/0.09 is 24.000000000000004 in binary: still 24 per window.
        {2.16, 0.09, "", ""},
        {6, 6.000001, "arrival_interval",
         "the time between arrivals must be positive and no longer than the observation window 6 "
         "(at the window's length the design is the CRM with complete follow-up); got 6.000001"},
        {6, 0.24, "arrival_interval",
         "an enrolment of 25 patients per observation window is more than the 24 the simulation "
         "follows at once (Cheung 2011 studies up to 12); lengthen the time between arrivals"},
        {6, 0, "arrival_interval", "the time between arrivals must be positive"},
        {0, 0.5, "observation_window",
         "the observation window must be a positive length of time; got 0"},
        {inf, 0.5, "observation_window", "the observation window must be a positive length"},
        // A quotient that overflows is refused without printing it.
        {1.797e308, 0.5, "arrival_interval",
         "the observation window is more than 24 times the time between arrivals, more patients "
         "per window than the simulation follows at once"},
    };
    for (const Case& c : cases) {
        const auto got =
            tite_crm::timing({{"observation_window", c.window}, {"arrival_interval", c.interval}});
        if (c.param.empty()) {
            ASSERT_TRUE(got) << c.window << " " << c.interval;
            EXPECT_EQ(got->window, c.window);
            EXPECT_EQ(got->arrival_interval, c.interval);
            continue;
        }
        ASSERT_FALSE(got) << c.window << " " << c.interval;
        EXPECT_EQ(param_of(got.error()), c.param);
        // A prefix is enough, so a case may give only the start of a long reason.
        EXPECT_TRUE(reason_of(got.error()).starts_with(c.reason)) << reason_of(got.error());
    }
    // With both entries missing the window is the one reported, which fixes the order in which
    // they are looked up.
    EXPECT_EQ(tite_crm::timing({}).error(), ComputeError::missing_parameter("observation_window"));
    EXPECT_EQ(tite_crm::timing({{"observation_window", 6}}).error(),
              ComputeError::missing_parameter("arrival_interval"));
}

TEST(TiteCrmKernel, ScenarioErrorsComeBeforeSizePriorAndTiming) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        std::function<void(Inputs&)> change;
        std::string param;
    };
    // Breaks the size (300 is above the limit of 256), the prior and the timing (7 is longer than
    // the window 6) together. Each case then adds an earlier fault or repairs the first ones, so
    // the parameter named shows which check comes first.
    const auto breaks_all_after = [](Inputs& in) {
        in.sizes["participants"] = 300;
        in.nums.erase("prior_variance");
        in.nums["arrival_interval"] = 7;
    };
    const std::vector<Case> cases = {
        {[&](Inputs& in) {
             breaks_all_after(in);
             in.vectors.erase("true_toxicity");
         },
         "true_toxicity"},
        {[&](Inputs& in) {
             breaks_all_after(in);
             // The scenario has five levels, so level 9 does not exist.
             in.nums["start_dose"] = 9;
         },
         "start_dose"},
        {[&](Inputs& in) {
             breaks_all_after(in);
             // 0.15 and 0.35 are equally far from the target 0.25, so no single level is the true
             // maximum tolerated dose.
             in.vectors["true_toxicity"] = {0.05, 0.15, 0.35, 0.5, 0.6};
         },
         "true_toxicity"},
        {breaks_all_after, "participants"},
        {[&](Inputs& in) {
             // With the size repaired, the missing prior variance is next in line. The last case
             // repairs that too, and the interval is reported.
             breaks_all_after(in);
             in.sizes["participants"] = 25;
         },
         "prior_variance"},
        {[&](Inputs& in) {
             breaks_all_after(in);
             in.sizes["participants"] = 25;
             in.nums["prior_variance"] = 1.34;
         },
         "arrival_interval"},
    };
    for (const Case& c : cases) {
        Inputs in;
        c.change(in);
        const auto got = in.power();
        ASSERT_FALSE(got) << c.param;
        EXPECT_EQ(param_of(got.error()), c.param);
        // The simulated rows carry no error of their own: for inputs that the power refuses, the
        // list is simply empty.
        EXPECT_TRUE(method.simulated_extras(in.context()).empty());
    }
}

// A trial whose calendar length (N − 1)Δ + T leaves the doubles is refused
// at every size where it does, before anything is simulated; a trial of one
// patient, whose length is T, still runs.
TEST(TiteCrmKernel, ATrialTooLongToCountIsRefusedAtEverySize) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        double window;
        double interval;
        double patients;
        bool refused;
    };
    // Two patients with Δ = T = 1e308 need 2e308, above the largest double of about 1.8e308. With
    // Δ = T/24 and T = 2e307, 25 patients need 24Δ + T = 4e307 and run, while 256 need about
    // 2.3e308. The ratios T/Δ of 1 and 24 pass the timing check, so the refusal comes from the
    // length.
    const Case cases[] = {
        {1e308, 1e308, 2, true},
        {1e308, 1e308, 256, true},
        {1e308, 1e308, 1, false},
        {2e307, 2e307 / 24, 256, true},
        {2e307, 2e307 / 24, 25, false},
    };
    for (const Case& c : cases) {
        // 200 trials are enough, since the test asks whether the run happens and not for its
        // precision.
        Inputs in(200);
        in.nums["observation_window"] = c.window;
        in.nums["arrival_interval"] = c.interval;
        in.sizes["participants"] = c.patients;
        const auto got = in.power();
        ASSERT_EQ(got.has_value(), !c.refused) << c.window << " " << c.patients;
        if (!c.refused) {
            // The value is unimportant here, but the comparison would also fail on NaN, which an
            // overflow in the calendar could produce.
            EXPECT_GE(*got, 0.0);
            continue;
        }
        EXPECT_EQ(param_of(got.error()), "observation_window");
        EXPECT_TRUE(reason_of(got.error()).starts_with("with patients arriving "))
            << reason_of(got.error());
    }
}

double derived(const std::vector<DerivedExtra>& rows, std::string_view id) {
    for (const DerivedExtra& r : rows)
        if (r.id == id) return r.value;
    // NaN equals nothing, itself included, so a missing row fails any EXPECT_EQ on it and cannot
    // pass for a value.
    return std::numeric_limits<double>::quiet_NaN();
}

TEST(TiteCrmKernel, DerivedRowsAtTheDefaults) {
    Inputs in;
    auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(derived(rows, "true_mtd"), 2);
    EXPECT_EQ(derived(rows, "true_mtd_toxicity"), 0.25);
    // 6 / 0.5 = 12 patients per window. The trial lasts 24 intervals of 0.5 and the last patient's
    // window, 12 + 6 = 18. With complete follow-up before the next patient it would be 25 · 6 =
    // 150.
    EXPECT_EQ(derived(rows, "patients_per_window"), 12);
    EXPECT_EQ(derived(rows, "trial_duration"), 18);
    EXPECT_EQ(derived(rows, "crm_duration"), 150);
    // A tied scenario keeps the timing rows; a bad timing the MTD rows.
    in.vectors["true_toxicity"] = {0.05, 0.15, 0.35, 0.5, 0.6};
    rows = method.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "patients_per_window");
    Inputs bad;
    // 6 / 0.1 is 60 patients per window, over the limit of 24, so the three timing rows drop out
    // and the two about the true dose remain.
    bad.nums["arrival_interval"] = 0.1;
    rows = method.derived_extras(bad.values(), bad.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, "true_mtd_toxicity");
    // Without a size the lengths are left out.
    EXPECT_EQ(method.derived_extras(Inputs().values(), {}).size(), 3u);
}

TEST(TiteCrmKernel, AnUnknownOnsetIsUniformAndResultsDoNotDependOnThreads) {
    std::vector<double> powers;
    std::vector<std::vector<SimulatedRow>> extras;
    for (const int threads : {1, 8}) {
        // The limit on the TBB pool holds while this object lives, so it is made inside the loop
        // and released before the next thread count is set.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        // An unknown name is not refused but handled as the uniform onset, so both names must give
        // the same numbers.
        for (const std::string onset : {"uniform", "sideways"}) {
            Inputs in(2000);
            in.choices["toxicity_onset"] = onset;
            // The power runs first, so that the rows can be read from what it kept; the comparison
            // with `fresh` below covers the other path.
            powers.push_back(*in.power());
            extras.push_back(method.simulated_extras(in.context()));
        }
    }
    // Exact equality, not a tolerance: the four runs must agree to the last bit whatever the order
    // in which threads finish their trials.
    for (std::size_t i = 1; i < powers.size(); ++i) {
        EXPECT_EQ(powers[i], powers[0]);
        EXPECT_EQ(extras[i], extras[0]);
    }
    ASSERT_EQ(extras[0].size(), 18u);
    EXPECT_EQ(extras[0][1].value, powers[0]);
    // The rows read the counters the power run kept: the same as running
    // the same trials again without it.
    Inputs fresh(2000);
    // No power was asked of `fresh`, so its rows have to come from a simulation of their own.
    EXPECT_EQ(method.simulated_extras(fresh.context()), extras[0]);
    // A late onset changes the course of the trials.
    Inputs late(2000);
    late.choices["toxicity_onset"] = "weibull";
    // Without this check the equalities above would also hold if the onset were ignored
    // altogether.
    EXPECT_NE(*late.power(), powers[0]);
}

TEST(TiteCrmKernel, TheSchemaAndTheContract) {
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The vectors are compared element by element, so moving a parameter in the schema fails the
    // test as surely as dropping one.
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "power_target", "target_toxicity", "doses", "true_toxicity", "skeleton",
                       "start_dose", "prior", "prior_variance", "escalation_restrictions",
                       "observation_window", "arrival_interval", "toxicity_onset"}));
    // The method has no significance level to read, and its size is found by simulation, up to the
    // 256 patients checked below.
    EXPECT_FALSE(method.reads_alpha());
    EXPECT_EQ(method.size_search({}), SizeSearch::monte_carlo);
    Inputs in;
    EXPECT_EQ(method.size_limit(in.context(), "participants")->value, 256);
    EXPECT_EQ(s.targets.size(), 6u);
}

// Hands the test's inputs to the sentence in the form `justification` takes, leaving the other
// members at their defaults.
CanonicalSet canonical(const Inputs& in) {
    CanonicalSet values;
    values.nums = in.nums;
    values.choices = in.choices;
    values.vectors = in.vectors;
    return values;
}

TEST(TiteCrmKernel, TheSentenceInBothLanguages) {
    Inputs in;
    // The sentence takes its numbers from the texts of these rows. They are written out by hand,
    // so its wording is tested apart from the code that derives the true dose and the duration.
    const std::vector<AssumptionRow> rows = {
        row("doses", 5, "5"),
        row("start_dose", 3, "3"),
        row("arrival_interval", 0.5, "0.5"),
        row("observation_window", 6, "6"),
        row("skeleton", std::nullopt, "0.05, 0.175, 0.3, 0.425, 0.55"),
        row("target_toxicity", 0.25, "0.25"),
        row("prior_variance", 1.34, "1.34"),
        row("true_toxicity", std::nullopt, "0.05, 0.25, 0.45, 0.65, 0.85"),
        row("true_mtd", 2, "2"),
        row("trial_duration", 18, "18"),
    };
    {
        // The inner block ends the English scope before the French one begins.
        const i18n::Scope english(i18n::Lang::En);
        const Reported reported{Selection{no_variants, in.choices}, rows};
        EXPECT_EQ(
            method.justification(canonical(in), contract_inputs::solved("participants", 25),
                                 reported, 0.612),
            "A time-to-event continual reassessment method (Cheung & Chappell 2000) with 25 "
            "patients at 5 dose levels from level 3, one arriving every 0.5 and each followed for "
            "6 — the partial follow-up of patients still without a toxicity weighting a "
            "one-parameter power model on the initial guesses 0.05, 0.175, 0.3, 0.425, 0.55, with "
            "a normal prior of variance 1.34 on its log-parameter and a target DLT probability of "
            "0.25 — recommends the true maximum tolerated dose (level 2) with probability 61.2% "
            "when the true probabilities of a DLT within the window are 0.05, 0.25, 0.45, 0.65, "
            "0.85 and the toxicities' onset within it is uniform; the last patient's window closes "
            "at 18, in the unit the window and the arrivals are given in.");
        // A named map, because the selection borrows it and would dangle on a temporary. The other
        // prior and onset reach the wordings that the full sentence above does not contain.
        const IdMap<std::string> choices = {{"prior", "exponential"},
                                            {"toxicity_onset", "weibull"}};
        const Reported other{Selection{no_variants, choices}, rows};
        const std::string s = method.justification(
            canonical(in), contract_inputs::solved("participants", 25, 28), other, 0.5);
        // The third argument of `solved` is the enrolment after dropout. The parenthesis with the
        // 28 appears when it is given, and the first sentence shows the form without it.
        EXPECT_NE(s.find("with 25 patients (28 enrolled after dropout inflation) at 5"),
                  std::string::npos);
        EXPECT_NE(s.find("with an exponential prior on its parameter and a target"),
                  std::string::npos);
        EXPECT_NE(s.find("within it is Weibull (late);"), std::string::npos);
    }
    // This scope lasts to the end of the test, so the discarded calls below also form their rows
    // and refusals in French: 60 patients per window, an interval longer than the window, and a
    // negative window.
    const i18n::Scope french(i18n::Lang::Fr);
    const Reported reported{Selection{no_variants, in.choices}, rows};
    const std::string s = method.justification(
        canonical(in), contract_inputs::solved("participants", 25, 28), reported, 0.612);
    EXPECT_TRUE(s.starts_with("Une méthode de réévaluation continue à temps d’événement")) << s;
    (void)method.derived_extras(in.values(), in.sizes);
    (void)tite_crm::timing({{"observation_window", 6}, {"arrival_interval", 0.1}});
    (void)tite_crm::timing({{"observation_window", 6}, {"arrival_interval", 7}});
    (void)tite_crm::timing({{"observation_window", -1}});
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::pharma
