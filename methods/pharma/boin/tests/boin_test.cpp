// "pharma-dose-escalation-boin": the published examples, the count tables,
// the decisions at their edges, the final selection, the input refusals in
// their order, the risk counters, the derived rows, the simulated rows on
// any number of threads and the sentence.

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
#include "methods/pharma/boin/boin.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using boin::never;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using reported_rows::row;

// Selections borrow their maps: an empty one that outlives them.
const IdMap<std::string> no_variants;
// One constant kernel serves the tests below; what varies from test to test lives in Inputs.
const BoinKernel method;

// Zov & Yuan's scenario 2 at 36 patients.
struct Inputs {
    // The defaults form a valid design, so a test changes just the entries it is about. The number
    // of doses stands both here and as the length of true_toxicity.
    IdMap<double> nums = {{"target_toxicity", 0.25},
                          {"subtherapeutic_ratio", 0.6},
                          {"overly_toxic_ratio", 1.4},
                          {"elimination_cutoff", 0.95},
                          {"doses", 6},
                          {"cohort_size", 3},
                          {"start_dose", 1}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors = {{"true_toxicity", {0.1, 0.25, 0.4, 0.6, 0.7, 0.8}}};
    IdMap<double> sizes = {{"participants", 36}};
    // The power run leaves its results here, and simulated_extras can read them back through a
    // later context of the same Inputs.
    sim::Simulation simulation;

    explicit Inputs(std::uint64_t replications = 2000) {
        simulation.spec.replications = replications;
        simulation.seed = 20261227;
    }
    // The context carries a pointer to this object's simulation, so the Inputs must outlive it; a
    // named object is needed, not a temporary.
    PowerContext context() { return {nums, choices, vectors, sizes, {}, &simulation}; }
    Values values() const { return {nums, vectors, Selection{no_variants, choices}}; }
    std::expected<double, ComputeError> power() { return method.power(context()); }
};

TEST(BoinKernel, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("pharma-dose-escalation-boin", 40);
    const auto fixtures = method.fixtures();
    std::set<std::string> ids;
    for (const Fixture& f : fixtures)
        ids.insert(f.id);
    // Collecting the ids in a set makes a duplicate show up as a size below 40.
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(fixtures[1].description,
              "Scenario 2: 0.1, 0.25, 0.4, 0.6, 0.7, 0.8, target 0.25, 36 patients in cohorts of 3 "
              "=> MTD selected in 66.3% of 10,000 trials");
    EXPECT_NE(fixtures[0].description.find("in 63.0% of"), std::string::npos);
    // The fixtures are read by position here and below, so inserting one earlier in the list
    // shifts these indices.
    EXPECT_EQ(fixtures[4].id, "zov-yuan-2015-table-4-scenario1-selected-dose-2");
    EXPECT_TRUE(fixtures[4].description.ends_with(
        "=> dose 2 selected in 20.6% of 10,000 trials (tolerance 0.0177)"));
    EXPECT_EQ(fixtures[16].id, "zov-yuan-2015-table-1-phi0.15-escalation");
    EXPECT_EQ(fixtures[23].id, "zov-yuan-2015-table-1-phi0.3-deescalation");
    EXPECT_EQ(fixtures[23].expected, 0.3585);
    EXPECT_EQ(fixtures[23].tolerance, 0.000500001);
    EXPECT_EQ(fixtures[39].id, "yuan-2016-supplement-3plus3-mean-size");
}

// The escalation count is the largest whole count at or below boundary times n, the de-escalation
// count the smallest at or above it. At a target of 0.3 and n = 6 the products are 0.2365 · 6 =
// 1.42 and 0.3585 · 6 = 2.15, giving 1 and 3.
TEST(BoinRules, TheCountTables) {
    struct Case {
        double phi;
        std::uint32_t n;
        std::uint32_t escalate, deescalate, eliminate;
    };
    // No dose is eliminated on fewer than three patients. Under a uniform prior two DLTs in two
    // would already put the posterior probability of exceeding 0.3 at 1 − 0.3³ = 0.973, above the
    // 0.95 cutoff, yet the entry is never.
    const std::vector<Case> cases = {
        {0.3, 1, 0, 1, never},  {0.3, 2, 0, 1, never},  {0.3, 3, 0, 2, 3},
        {0.3, 6, 1, 3, 4},      {0.3, 9, 2, 4, 5},      {0.3, 12, 2, 5, 7},
        {0.25, 1, 0, 1, never}, {0.25, 2, 0, 1, never}, {0.25, 3, 0, 1, 3},
        {0.25, 6, 1, 2, 4},     {0.25, 9, 1, 3, 5},     {0.25, 12, 2, 4, 6},
    };
    for (const Case& c : cases) {
        // The constructor takes the two limits as probabilities, hence the products: 0.6 · 0.3 =
        // 0.18 and 1.4 · 0.3 = 0.42.
        const boin::CountRules rules(12, c.phi, 0.6 * c.phi, 1.4 * c.phi, 0.95);
        EXPECT_EQ(rules.escalate[c.n], c.escalate) << c.phi << " " << c.n;
        EXPECT_EQ(rules.deescalate[c.n], c.deescalate) << c.phi << " " << c.n;
        EXPECT_EQ(rules.eliminate[c.n], c.eliminate) << c.phi << " " << c.n;
    }
    const boin::CountRules rules(12, 0.3, 0.18, 0.42, 0.95);
    // With no patients there is no rate to judge, so the entries at zero can neither de-escalate
    // nor eliminate.
    EXPECT_EQ(rules.escalate[0], 0u);
    EXPECT_EQ(rules.deescalate[0], never);
    EXPECT_EQ(rules.eliminate[0], never);
    EXPECT_NEAR(boin::escalation_boundary(0.3, 0.18), 0.2365, 1e-4);
    EXPECT_NEAR(boin::deescalation_boundary(0.3, 0.42), 0.3585, 1e-4);
}

// A trial of certain outcomes at each dose, with its record.
struct Played {
    // The index counts from zero, and is empty when the trial selects no dose.
    std::optional<std::size_t> selected;
    dose_finding::TrialRecord record;
};

// With true probabilities of 0 and 1 the DLT outcomes are fixed whatever the generator draws, so
// the records can be compared exactly. The start is an index from zero here, unlike the start_dose
// input, which counts from 1.
Played play(std::vector<double> truth, std::uint32_t n, std::uint32_t cohort, std::size_t start = 0,
            double phi = 0.3) {
    const boin::CountRules rules(n, phi, 0.6 * phi, 1.4 * phi, 0.95);
    const boin::BoinTrial trial{rules, truth, phi, 0.95, start, cohort, n};
    sim::Rng rng(5, 0);
    Played p{std::nullopt, dose_finding::TrialRecord(truth.size())};
    p.selected = trial.run_recorded(rng, &p.record);
    return p;
}

TEST(BoinTrial, DecisionsAtTheirEdges) {
    // No DLT anywhere: up one level a cohort, then staying at the top.
    auto p = play({0, 0, 0}, 12, 3);
    // Four cohorts of three go to levels 1, 2, 3 and 3 again.
    EXPECT_EQ(p.record.patients, (std::vector<std::uint64_t>{3, 3, 6}));
    EXPECT_EQ(p.selected, 2u);
    // Three DLTs in three at the second dose eliminate it and the third;
    // back at the first, whose rate calls for escalation, the trial stays,
    // the next dose being eliminated.
    p = play({0, 1, 1}, 15, 3);
    // Of the five cohorts, one goes to the second dose and the other four to the first, which
    // therefore ends with 12 patients.
    EXPECT_EQ(p.record.patients, (std::vector<std::uint64_t>{12, 3, 0}));
    EXPECT_EQ(p.record.dlts, (std::vector<std::uint64_t>{0, 3, 0}));
    EXPECT_EQ(p.selected, 0u);
    // The lowest dose eliminated: the trial stops, selects nothing and
    // keeps its record.
    p = play({1, 0, 0}, 30, 3);
    EXPECT_FALSE(p.selected);
    EXPECT_EQ(p.record.patients, (std::vector<std::uint64_t>{3, 0, 0}));
    EXPECT_EQ(p.record.dlts, (std::vector<std::uint64_t>{3, 0, 0}));
    // N 10 in cohorts of 3: the fourth cohort holds one patient and moves
    // nothing.
    p = play({0, 0, 0, 0}, 10, 3);
    EXPECT_EQ(p.record.patients, (std::vector<std::uint64_t>{3, 3, 3, 1}));
    // A single patient without a DLT is enough to make the fourth dose eligible for selection.
    EXPECT_EQ(p.selected, 3u);
    // The lowest dose certain to be toxic: three DLTs in the first cohort
    // eliminate it before the last patient, and the trial selects none.
    p = play({1, 1, 1}, 4, 3, 0, 0.3);
    EXPECT_EQ(p.record.patients, (std::vector<std::uint64_t>{3, 0, 0}));
    EXPECT_FALSE(p.selected);
}

TEST(BoinSelection, TheThreeExamples) {
    using P = std::vector<std::uint32_t>;
    // The raw rates 0, 2/6 and 0/3 are not increasing, so the last two are pooled to about 2/9 =
    // 0.22. They tie below the target of 0.3, and the higher of the tied doses is selected.
    EXPECT_EQ(boin::select_mtd(P{3, 6, 3}, P{0, 2, 0}, 0.3, 0.95), 2u);
    // Nothing needs pooling in the rates 0, 0.5 and 1. The second lies 0.2 from the target and the
    // first 0.3, while six DLTs in six eliminate the third.
    EXPECT_EQ(boin::select_mtd(P{6, 6, 6}, P{0, 3, 6}, 0.3, 0.95), 1u);
    // Elimination of the lowest dose takes the doses above it along, so the second dose is not
    // selected even with no DLT in three patients.
    EXPECT_FALSE(boin::select_mtd(P{3, 3}, P{3, 0}, 0.3, 0.95));
    // Untreated doses are never selected.
    EXPECT_EQ(boin::select_mtd(P{0, 0, 6}, P{0, 0, 1}, 0.3, 0.95), 2u);
    EXPECT_FALSE(boin::select_mtd(P{0, 0, 0}, P{0, 0, 0}, 0.3, 0.95));
    // The last cohort's outcome counts: one patient more with a DLT makes
    // three in four at the lowest dose, which eliminates it.
    EXPECT_EQ(boin::select_mtd(P{3, 0}, P{2, 0}, 0.3, 0.95), 0u);
    // Under a uniform prior the posterior probability of exceeding 0.3 is about 0.916 after two
    // DLTs in three patients and 0.969 after three in four, on either side of the 0.95 cutoff.
    EXPECT_FALSE(boin::select_mtd(P{4, 0}, P{3, 0}, 0.3, 0.95));
}

TEST(BoinKernel, InputRefusalsInOrder) {
    // The refusal texts are compared word for word, so the language has to be fixed.
    const i18n::Scope english(i18n::Lang::En);
    // Some cases break two inputs at once; the parameter expected is then the one checked first,
    // which pins the order of the checks.
    struct Case {
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;  // empty for a missing parameter
    };
    const std::vector<Case> cases = {
        {[](Inputs& in) { in.vectors.clear(); }, "true_toxicity", ""},
        {[](Inputs& in) { in.vectors["true_toxicity"] = {0.2}; }, "true_toxicity",
         "at least two doses are needed to select among"},
        {[](Inputs& in) {
             // Both the scenario and the target are out of range, and the scenario is reported.
             in.vectors["true_toxicity"] = {0.1, 1.2};
             in.nums["target_toxicity"] = 2;
         },
         "true_toxicity", "1.2 is not a probability"},
        {[](Inputs& in) { in.nums.erase("target_toxicity"); }, "target_toxicity", ""},
        {[](Inputs& in) {
             // Each ratio is just past its own limit; the subtherapeutic one is reported first.
             in.nums["subtherapeutic_ratio"] = 0.91;
             in.nums["overly_toxic_ratio"] = 1.09;
         },
         "subtherapeutic_ratio",
         "the subtherapeutic limit must lie between 0 and 0.9 times the target, so that it is "
         "distinguishable from it; got 0.91"},
        {[](Inputs& in) {
             // The limit is 4 · 0.25 = 1 exactly, which shows that a probability of 1 is itself
             // refused. The cutoff of 0.5 is also inadmissible but is checked later.
             in.nums["overly_toxic_ratio"] = 4;
             in.nums["elimination_cutoff"] = 0.5;
         },
         "overly_toxic_ratio",
         "the overly toxic limit must be at least 1.1 times the target and below a probability of "
         "1; got 4 times 0.25"},
        {[](Inputs& in) { in.nums["overly_toxic_ratio"] = 1.09; }, "overly_toxic_ratio",
         "the overly toxic limit"},
        {[](Inputs& in) { in.nums["elimination_cutoff"] = 0.5; }, "elimination_cutoff",
         "the elimination cutoff is a posterior probability between 0.5 and 1; got 0.5"},
        {[](Inputs& in) { in.nums["cohort_size"] = 13; }, "cohort_size",
         "a cohort holds from 1 to 12 patients; got 13"},
        {[](Inputs& in) {
             // The doses entry still says 6 here, so the refusal shows that the starting level is
             // checked against the length of the scenario.
             in.vectors["true_toxicity"] = {0.05, 0.25, 0.45, 0.65, 0.85};
             in.nums["start_dose"] = 6;
         },
         "start_dose", "the starting dose level 6 is not one of the 5 doses"},
        {[](Inputs& in) {
             // The second and third doses both lie 0.05 from the target, which leaves no single
             // true MTD. The tie is reported ahead of the excessive trial size.
             in.vectors["true_toxicity"] = {0.1, 0.2, 0.3, 0.4};
             in.sizes["participants"] = 300;
         },
         "true_toxicity", "doses 2 and 3 are equally close to the target 0.25"},
        {[](Inputs& in) { in.sizes["participants"] = 257; }, "participants",
         "the simulation runs trials of up to 256 patients; a dose-finding trial larger than that "
         "is not what the design is for"},
        {[](Inputs& in) { in.sizes["participants"] = 0.6; }, "participants",
         "at least one patient is required"},
    };
    for (const Case& c : cases) {
        // A new set of inputs for each case keeps one case's change from reaching the next.
        Inputs in;
        c.change(in);
        const auto got = in.power();
        ASSERT_FALSE(got) << c.param;
        EXPECT_EQ(param_of(got.error()), c.param);
        if (c.reason.empty()) {
            // An absent parameter is compared as a whole error, since it has no reason text to
            // match.
            EXPECT_EQ(got.error(), ComputeError::missing_parameter(c.param));
        } else {
            // Matching the beginning lets a case give a shortened reason.
            EXPECT_TRUE(reason_of(got.error()).starts_with(c.reason)) << reason_of(got.error());
        }
    }
    // Ratios at their admitted ends, the counts rounded half away.
    Inputs ends(200);
    ends.nums["overly_toxic_ratio"] = 1.1;
    ends.nums["subtherapeutic_ratio"] = 0.9;
    ends.nums["cohort_size"] = 2.5;
    ends.nums["start_dose"] = 1.5;
    EXPECT_TRUE(ends.power());
    const auto in = boin::inputs(ends.nums, 6);
    ASSERT_TRUE(in);
    // 2.5 rounds up to 3 patients. The start of 1.5 rounds to level 2, which is held as index 1.
    EXPECT_EQ(in->cohort, 3u);
    EXPECT_EQ(in->start, 1u);
    Inputs largest(200);
    largest.sizes["participants"] = 256;
    EXPECT_TRUE(largest.power());
    // The reported limit has to agree with the refusals: 256 runs just above, while 257 is refused
    // among the cases.
    EXPECT_EQ(method.size_limit(largest.context(), "participants")->value, 256);
}

// The four counters are trials without a selection, patients treated, trials with too many DLTs
// and trials with too few patients at the true MTD. The third argument is that dose's index from
// zero; selecting another dose, as in the first call, adds to none of them.
TEST(BoinKernel, TheRisksAt36Patients) {
    dose_finding::TrialRecord record(6);
    record.patients = {6, 6, 6, 6, 6, 6};
    record.dlts = {0, 1, 2, 3, 4, 0};
    // 10 DLTs exceed 0.25·36 = 9; 6 patients at the MTD are not fewer than
    // 36/6.
    EXPECT_EQ(boin::risk_counts(2, record, 1, 0.25, 36),
              (std::array<std::uint64_t, 4>{0, 36, 1, 0}));
    // 9 DLTs do not; 5 patients at the MTD are fewer. A trial without a
    // selection counts in the first counter.
    record.dlts = {0, 1, 2, 3, 3, 0};
    // This trial treats 32 patients, but its 9 DLTs are held against the planned 0.25 · 36 = 9 and
    // do not exceed it. Measured against the patients treated, 0.25 · 32 = 8, they would.
    record.patients = {6, 5, 6, 6, 6, 3};
    EXPECT_EQ(boin::risk_counts(std::nullopt, record, 1, 0.25, 36),
              (std::array<std::uint64_t, 4>{1, 32, 0, 1}));
}

TEST(BoinKernel, DerivedRowsAndTheSimulatedRowsOnAnyThreads) {
    Inputs defaults;
    defaults.nums["doses"] = 5;
    defaults.vectors["true_toxicity"] = {0.05, 0.25, 0.45, 0.65, 0.85};
    const auto rows = method.derived_extras(defaults.values(), {});
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NEAR(rows[0].value, 0.1968, 1e-4);
    EXPECT_NEAR(rows[1].value, 0.2984, 1e-4);
    // The true MTD is reported as a level counted from 1, followed by its true DLT probability.
    EXPECT_EQ(rows[2].value, 2);
    EXPECT_EQ(rows[3].value, 0.25);
    EXPECT_EQ(rows[9].id, "ster_expected_dlts");
    // A tied scenario keeps only the boundaries.
    defaults.vectors["true_toxicity"] = {0.1, 0.2, 0.3, 0.4, 0.5};
    // Doses at 0.2 and 0.3 are equally far from the target of 0.25, so the rows that need a true
    // MTD drop out while the boundaries, which do not depend on the scenario, remain.
    EXPECT_EQ(method.derived_extras(defaults.values(), {}).size(), 2u);
    EXPECT_TRUE(method.simulated_extras(defaults.context()).empty());

    std::vector<double> powers;
    std::vector<std::vector<SimulatedRow>> extras;
    for (const int threads : {1, 8}) {
        // The limit holds while this object lives, that is for one pass of the loop.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Inputs in(3000);
        powers.push_back(*in.power());
        extras.push_back(method.simulated_extras(in.context()));
    }
    // The equality is exact on purpose: the way the trials are shared among threads must not reach
    // the result, not even in the last digit.
    EXPECT_EQ(powers[0], powers[1]);
    EXPECT_EQ(extras[0], extras[1]);
    // The rows read the counters the power run kept: the same as running
    // the same trials again without it.
    Inputs fresh(3000);
    // No power run precedes this call on the new inputs, so the rows have to come from trials it
    // runs itself.
    EXPECT_EQ(method.simulated_extras(fresh.context()), extras[0]);
    ASSERT_EQ(extras[0].size(), 25u);
    // The first six rows are the selection probabilities by dose. The second dose is the true MTD,
    // so its row must equal the power exactly.
    EXPECT_EQ(extras[0][1].value, powers[0]);
    EXPECT_EQ(extras[0][21].id, "no_dose_selected");
    EXPECT_EQ(extras[0][24].id, "poor_allocation_risk");
    double selected = extras[0][21].value;
    for (std::size_t i = 0; i < 6; ++i)
        selected += extras[0][i].value;
    // A trial selects one dose or none, so the seven shares add up to 1, apart from rounding in
    // the sum.
    EXPECT_NEAR(selected, 1, 1e-12);
}

// The participants are left out because the justification receives the solved size as a separate
// argument.
CanonicalSet canonical(const Inputs& in) {
    CanonicalSet values;
    values.nums = in.nums;
    values.vectors = in.vectors;
    return values;
}

TEST(BoinKernel, TheSentenceInBothLanguages) {
    Inputs in;
    // The rows are written by hand, so the sentence is tested apart from the simulation. Their
    // values carry more digits than the text shows: 0.19677 must read 0.197 and 11.82 must read
    // 11.8.
    const std::vector<AssumptionRow> rows = {
        row("cohort_size", 3, "3"),
        row("start_dose", 1, "1"),
        row("doses", 6, "6"),
        row("target_toxicity", 0.25, "0.25"),
        row("elimination_cutoff", 0.95, "0.95"),
        row("true_toxicity", std::nullopt, "0.1, 0.25, 0.4, 0.6, 0.7, 0.8"),
        row("escalation_boundary", 0.19677),
        row("deescalation_boundary", 0.29836),
        row("true_mtd", 2, "2"),
        row("ster_correct_selection", 0.41),
        row("ster_expected_patients", 11.82),
    };
    const Reported reported{Selection{no_variants, in.choices}, rows};
    {
        const i18n::Scope english(i18n::Lang::En);
        EXPECT_EQ(method.justification(canonical(in), contract_inputs::solved("participants", 36),
                                       reported, 0.663),
                  "A Bayesian optimal interval design (Zov & Yuan 2015) with a maximum of 36 "
                  "patients in cohorts of 3, starting at dose level 1 of 6, escalating when the "
                  "DLT rate observed at the current dose is at most 0.197 and de-escalating when "
                  "it is at least 0.298 (target DLT probability 0.25), eliminating a dose whose "
                  "posterior probability of exceeding the target is above 0.95, and selecting the "
                  "MTD by isotonic regression, selects the true maximum tolerated dose (level 2) "
                  "with probability 66.3% when the true DLT probabilities are 0.1, 0.25, 0.4, 0.6, "
                  "0.7, 0.8. A 3+3 design with de-escalation at the same doses would declare it "
                  "with probability 41.0% and treat 11.8 patients on average (Dod & Shih 2001; "
                  "Ruda, Vodi, Vazu & Zodovazozo 2017, §11.6).");
        // A second size of 40 adds the enrolled number in brackets, while the design itself keeps
        // its 36 patients.
        const std::string s = method.justification(
            canonical(in), contract_inputs::solved("participants", 36, 40), reported, 0.663);
        EXPECT_NE(s.find("36 patients (40 enrolled after dropout inflation) in cohorts"),
                  std::string::npos);
    }
    const i18n::Scope french(i18n::Lang::Fr);
    const std::string s = method.justification(
        canonical(in), contract_inputs::solved("participants", 36, 40), reported, 0.663);
    EXPECT_TRUE(s.starts_with("Un plan bayésien à intervalle optimal")) << s;
    (void)method.derived_extras(in.values(), {});
    (void)method.simulated_extras(in.context());
    for (const char* id : {"target_toxicity", "subtherapeutic_ratio", "overly_toxic_ratio",
                           "elimination_cutoff", "cohort_size", "start_dose"}) {
        Inputs bad(200);
        // The value 40 lies outside the admitted range of each of the six parameters, so one
        // number brings out a refusal for each.
        bad.nums[id] = 40;
        (void)bad.power();
    }
    Inputs one(200);
    one.vectors["true_toxicity"] = {0.3};
    (void)one.power();
    one.vectors["true_toxicity"] = {0.3, 3};
    (void)one.power();
    // These doses are valid and not tied around 0.25, so the checks get as far as the trial size,
    // which is then refused as too large.
    one.vectors["true_toxicity"] = {0.3, 0.4};
    one.sizes["participants"] = 300;
    (void)one.power();
    (void)method.size_limit(one.context(), "participants");
    one.sizes["participants"] = 0;
    (void)one.power();
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::pharma
