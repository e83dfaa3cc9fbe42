// What a Monte Carlo result tells about its simulation: the rows after the
// method's own and the clause at the end of the sentence, in English and in
// French.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/simulation_rows.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

// Pins the exact wording and table rows that report a Monte Carlo result. The fixtures here feed
// both the sentence clause and the rows, so the two are held to the same counts, error and seed.
// The output language comes from an i18n::Scope object and not from an argument, so each test
// opens one before it calls the code. Most expectations compare whole strings or whole rows, so a
// change of punctuation, spacing or row order fails them.
const SimulationDiagnostics full_budget{10000, 10000, 0.004, false, 20260915};
// The first number is the budget and the second the trials actually run: the texts below report
// 4200 trials out of a budget of 100000. The flag before the seed marks the early stop.
const SimulationDiagnostics early_stop{100000, 4200, 0.0061, true, 20260915};
// Two forms of one name: the capitalised one opens the clause, and the other stands inside a row
// label.
const PowerWords success{"Probability of success", "probability of success"};

// Builds an expected row with the parts that the three simulation rows share: no value in the
// optional field, a derived role and the core as source. The extras of the last test carry the
// kernel as source, so they are written out in full there.
AssumptionRow core_row(std::string id, std::string label, double value, std::string display) {
    return AssumptionRow{std::move(id), std::move(label), value, std::move(display),
                         std::nullopt, ParamRole::derived, ParamSource::core()};
}

TEST(SimulationClause, ReadsAsPublishedInEnglish) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        SimulationDiagnostics diagnostics;
        InferenceTarget target;
        // Empty selects the default "The power". Words that are present are used as they stand,
        // even when blank, which is why the row with two empty strings expects a clause that
        // starts with a space.
        std::optional<PowerWords> words;
        std::string clause;
    };
    // The target decides the ending: only sample_size adds the remark on the chosen size. The
    // early stop adds its budget, and an error of exactly 0 keeps the plain four decimals, while
    // 0.0000126 is written as 0.000013.
    const Case cases[] = {
        {full_budget, InferenceTarget::sample_size, std::nullopt,
         "The power is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0040; "
         "seed 20260915), and the size is the smallest at which that estimate meets the target."},
        {full_budget, InferenceTarget::power, std::nullopt,
         "The power is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0040; "
         "seed 20260915)."},
        {early_stop, InferenceTarget::power, std::nullopt,
         "The power is a Monte Carlo estimate from 4200 simulated trials, stopped early on the "
         "target standard error out of a budget of 100000 (standard error 0.0061; seed "
         "20260915)."},
        {full_budget, InferenceTarget::power, success,
         "Probability of success is a Monte Carlo estimate from 10000 simulated trials (standard "
         "error 0.0040; seed 20260915)."},
        {full_budget, InferenceTarget::power, PowerWords{"Élan", "élan"},
         "Élan is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0040; "
         "seed 20260915)."},
        {full_budget, InferenceTarget::power, PowerWords{"", ""},
         " is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0040; seed "
         "20260915)."},
        // An error that four decimals would write as 0 keeps two significant
        // digits: a power of 0.99984 from a million trials.
        {SimulationDiagnostics{1000000, 1000000, 0.0000126, false, 7}, InferenceTarget::power,
         std::nullopt,
         "The power is a Monte Carlo estimate from 1000000 simulated trials (standard error "
         "0.000013; seed 7)."},
        {SimulationDiagnostics{10000, 10000, 0.0, false, 7}, InferenceTarget::power, std::nullopt,
         "The power is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0000; "
         "seed 7)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(simulation_clause(c.diagnostics, c.target, c.words), c.clause);
    }
}

// The ending depends on what the search saw below the chosen size. Only a set flag lets the clause
// call the size the smallest that meets the target; otherwise it cites the size that fell short,
// or, when there is none, the size at which the search starts.
TEST(SimulationClause, ClaimsTheSmallestSizeOnlyWhereTheSearchShowedIt) {
    // Stops before any punctuation, because each ending brings its own: a comma and the remark on
    // the size, or a bare full stop.
    const std::string opening =
        "The power is a Monte Carlo estimate from 10000 simulated trials (standard error 0.0040; "
        "seed 20260915)";
    struct Case {
        SearchedBelow below;
        std::string english;
        std::string french;
    };
    // In each row the flag comes first, then the size that fell short, then the start of the
    // search. The 19 is printed only in the second ending and the start of 2 only in the third;
    // the first ending prints neither.
    const Case cases[] = {
        {{true, 2, 2},
         ", and the size is the smallest at which that estimate meets the target.",
         ", et la taille retenue est la plus petite pour laquelle cette estimation atteint la "
         "valeur visée."},
        {{false, 19, 2},
         ", and the size is the one from which the search found that estimate at or above the "
         "target; it fell short at 19, and the search did not simulate every smaller size.",
         ", et la taille retenue est celle à partir de laquelle la recherche a trouvé cette "
         "estimation au moins égale à la valeur visée\u202F; l’estimation restait en deçà à 19, "
         "et la recherche n’a pas simulé toutes les tailles inférieures."},
        {{false, std::nullopt, 2},
         ", and the size is the smallest that the search simulated, where that estimate meets the "
         "target; the search starts at 2.",
         ", et la taille retenue est la plus petite que la recherche a simulée, là où cette "
         "estimation atteint la valeur visée\u202F; la recherche commence à 2."},
    };
    for (const Case& c : cases) {
        {
            // The inner block ends the English scope before the French one opens, so the two
            // languages never overlap within a pass of the loop.
            const i18n::Scope english(i18n::Lang::En);
            EXPECT_EQ(
                simulation_clause(full_budget, InferenceTarget::sample_size, std::nullopt, c.below),
                opening + c.english);
            // Another target says nothing of how a size was chosen.
            EXPECT_EQ(simulation_clause(full_budget, InferenceTarget::power, std::nullopt, c.below),
                      opening + ".");
        }
        const i18n::Scope french(i18n::Lang::Fr);
        // Only the ending is compared in French; the full French sentence is pinned by the next
        // test.
        EXPECT_TRUE(
            simulation_clause(full_budget, InferenceTarget::sample_size, std::nullopt, c.below)
                .ends_with(c.french));
    }
}

TEST(SimulationClause, UsesTheFrenchNumberFormsButThePlainSeed) {
    const i18n::Scope french(i18n::Lang::Fr);
    // Trial counts are grouped with a narrow no-break space and the error takes a decimal comma,
    // but the seed stays an unbroken run of digits. With no fourth argument the clause claims the
    // smallest size, as it does with the flag set.
    EXPECT_EQ(simulation_clause(full_budget, InferenceTarget::sample_size, std::nullopt),
              "La puissance est une estimation de Monte-Carlo obtenue sur 10\u202F000 essais "
              "simulés (erreur type 0,0040\u202F; graine 20260915), et la taille retenue est la "
              "plus petite pour laquelle cette estimation atteint la valeur visée.");
    EXPECT_EQ(simulation_clause(early_stop, InferenceTarget::power,
                                PowerWords{"Probabilité de succès", "probabilité de succès"}),
              "Probabilité de succès est une estimation de Monte-Carlo obtenue sur 4\u202F200 "
              "essais simulés, avec arrêt anticipé dès que l’erreur type visée a été atteinte, "
              "sur un budget de 100\u202F000 (erreur type 0,0061\u202F; graine 20260915).");
}

TEST(SimulationRows, ShowTheReplicationsTheErrorAndTheSeed) {
    const i18n::Scope english(i18n::Lang::En);
    std::vector<AssumptionRow> rows;
    push_simulation_rows(rows, early_stop, std::nullopt);
    // Whole rows are compared, so order, ids, roles and sources count too. The value of the first
    // row is the 4200 trials run, and the budget appears only in its display. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rows, (std::vector<AssumptionRow>{
                        core_row("simulation_replications",
                                 "Monte Carlo replications behind the power", 4200,
                                 "4200 (stopped early on the target standard error; budget "
                                 "100000)"),
                        core_row("simulation_mc_se", "Monte Carlo standard error of the power",
                                 0.0061, "0.0061"),
                        core_row("simulation_seed", "Random seed", 20260915, "20260915")}));

    // The phrase names the quantity as it stands; a seed above 2^53 keeps
    // every digit, its value the nearest double.
    rows.clear();
    // The seed is 2^53 + 1, halfway between two doubles, and rounds to the even neighbour
    // 9007199254740992. A display made from the double would therefore end in 2 and not in 3.
    const SimulationDiagnostics large_seed{10000, 10000, 0.004, false, 9007199254740993u};
    push_simulation_rows(rows, large_seed, success);
    // ASSERT and not EXPECT, because a shorter vector would make the indexing below read past its
    // end.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Monte Carlo replications behind probability of success");
    EXPECT_EQ(rows[0].display, "10000");
    EXPECT_EQ(rows[1].label, "Monte Carlo standard error of probability of success");
    EXPECT_EQ(rows[1].display, "0.0040");
    EXPECT_EQ(rows[2].display, "9007199254740993");
    EXPECT_EQ(rows[2].value, 9007199254740992.0);
}

TEST(SimulationRows, InFrenchGroupTheReplicationsAndKeepTheSeedPlain) {
    const i18n::Scope french(i18n::Lang::Fr);
    std::vector<AssumptionRow> rows;
    push_simulation_rows(rows, full_budget, std::nullopt);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].display, "10\u202F000");
    EXPECT_EQ(rows[1].display, "0,0040");
    EXPECT_EQ(rows[2].display, "20260915");
    // Emptied so that index 0 is the row of the early stop and not one left from the full budget.
    rows.clear();
    push_simulation_rows(rows, early_stop, std::nullopt);
    EXPECT_EQ(rows[0].display,
              "4\u202F200 (arrêt anticipé, l’erreur type visée étant atteinte\u202F; budget de "
              "100\u202F000)");
}

// One extra yields two rows, the estimate and then its error. The second takes its id and label
// from the first, with "_mc_se" and a dash with the words for the error appended.
TEST(SimulatedRows, GiveEachExtraItsValueAndItsError) {
    const i18n::Scope english(i18n::Lang::En);
    std::vector<AssumptionRow> rows;
    const std::vector<SimulatedRow> extras = {{"selected_dose_3", "Selecting dose 3", 0.2512, 0.0043}};
    push_simulated_rows(rows, extras);
    EXPECT_EQ(rows, (std::vector<AssumptionRow>{
                        {"selected_dose_3", "Selecting dose 3", 0.2512, "0.2512", std::nullopt,
                         ParamRole::derived, ParamSource::kernel()},
                        {"selected_dose_3_mc_se",
                         "Selecting dose 3 \u2014 Monte Carlo standard error", 0.0043, "0.0043",
                         std::nullopt, ParamRole::derived, ParamSource::kernel()}}));
}

}  // namespace
}  // namespace sorvelt::engine
