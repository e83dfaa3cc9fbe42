// Simulated searches and powers through `ulvarn compute`, in English and in
// French: a sentence that says only what the size search showed, searches
// that end within seconds once their power cannot reach the target within
// the work a simulation may do, a power beyond that work refused before it
// starts, a power at the defaults as it was, and the share of simulated
// trials whose statistic was not defined.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/base/processor_time.hpp"
#include "core/json/codec.hpp"
#include "core/values/compute_request.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::compute;
using compute_command::Outcome;

ComputeRequest request_of(const char* text) {
    auto request = json::from_text<ComputeRequest>(text);
    if (!request) ADD_FAILURE() << "unreadable request: " << text;
    return request.value_or(ComputeRequest{});
}

// One request answered in both languages, each answer holding its text.
struct Row {
    const char* name;
    const char* request;
    // Held by the answer's sentence, or by its refusal, in each language.
    std::string english;
    std::string french;
};

// The answer's sentence, or the text of its refusal.
std::string said(const Outcome& answer) {
    const auto json = nlohmann::json::parse(answer.out);
    if (json.contains("justification")) return json["justification"].get<std::string>();
    if (json.contains("detail")) return json["detail"].get<std::string>();
    return json.value("reason", std::string());
}

void expect_rows(const std::vector<Row>& rows, double most_seconds) {
    for (const Row& row : rows) {
        for (const auto& [lang, text] : {std::pair{"en", row.english}, {"fr", row.french}}) {
            const double start = processor_seconds();
            const Outcome answer = compute(request_of(row.request), lang);
            const double seconds = processor_seconds() - start;
            EXPECT_NE(said(answer).find(text), std::string::npos)
                << row.name << " (" << lang << "): " << answer.out;
            EXPECT_LT(seconds, most_seconds) << row.name << " (" << lang << ")";
        }
    }
}

// The rows of the dose-finding sentences and of the undefined statistic.
const char* const crm_case =
    R"({"method_id":"pharma-dose-escalation-crm","modifiers":[],"target":"sample_size",
        "values":{"values":{"target_toxicity":{"kind":"real","value":0.33},
        "doses":{"kind":"integer","value":5},
        "true_toxicity":{"kind":"vector","value":[0.23,0.35,0.61,0.63,0.69]},
        "skeleton":{"kind":"vector","value":[0.05,0.175,0.3,0.425,0.55]},
        "start_dose":{"kind":"integer","value":5},"prior":{"kind":"choice","value":"exponential"},
        "prior_variance":{"kind":"real","value":1.34},
        "allocation_rule":{"kind":"choice","value":"probability"},
        "escalation_restrictions":{"kind":"choice","value":"no_skipping"},
        "power_target":{"kind":"real","value":0.6}}}})";
const char* const no_losing_pair_case =
    R"({"method_id":"composite-win-ratio","modifiers":[],"target":"power",
        "values":{"values":{"participants_per_arm":{"kind":"integer","value":30},
        "hazard_death_control":{"kind":"real","value":5},
        "hazard_ratio_death":{"kind":"real","value":0.001},
        "tails":{"kind":"choice","value":"one_sided"},
        "route":{"kind":"choice","value":"simulation"}}}})";

// The PCS of these trials is far from monotone in the size (the TITE-CRM's
// is 0.50 at 4 and 0.58 at 7, under the target from 8 to 19), and the search
// visits only some sizes: the sentence says where it found the estimate
// short, not that no smaller trial meets the target.
TEST(SimulatedSearches, TheSentenceSaysOnlyWhatTheSearchShowed) {
    const std::vector<Row> rows = {
        {"CRM, 22 patients", crm_case,
         "seed 20260915), and the size is the one from which the search found that estimate at or "
         "above the target; it fell short at 21, and the search did not simulate every smaller "
         "size.",
         "graine 20260915), et la taille retenue est celle à partir de laquelle la recherche a "
         "trouvé cette estimation au moins égale à la valeur visée\u202F; l’estimation restait en "
         "deçà à 21, et la recherche n’a pas simulé toutes les tailles inférieures."},
        {"TITE-CRM, 20 patients",
         R"({"method_id":"pharma-dose-escalation-tite-crm","modifiers":[],"target":"sample_size",
             "values":{"values":{"doses":{"kind":"integer","value":4},
             "target_toxicity":{"kind":"real","value":0.3},
             "true_toxicity":{"kind":"vector","value":[0.06,0.09,0.44,0.47]},
             "skeleton":{"kind":"vector","value":[0.25,0.35,0.45,0.55]},
             "start_dose":{"kind":"integer","value":3},"prior":{"kind":"choice","value":"exponential"},
             "power_target":{"kind":"real","value":0.5}}}})",
         "it fell short at 19, and the search did not simulate every smaller size.",
         "l’estimation restait en deçà à 19, et la recherche n’a pas simulé toutes les tailles "
         "inférieures."},
    };
    expect_rows(rows, 10);
}

// Requests that searched or simulated for minutes: each took from 57 to
// over 280 processor seconds before the work bounds.
TEST(SimulatedSearches, EndWithinTheWorkASimulationMayDo) {
    const std::string survival_bound_en =
        "one evaluation of the simulation draws at most 100000000 participants (simulated trials "
        "× participants in a trial), so each of its 10000 trials holds at most 10000 "
        "participants";
    const std::string survival_bound_fr =
        "une évaluation de la simulation tire au plus 100\u202F000\u202F000 participants (essais "
        "simulés × participants par essai), si bien que chacun de ses 10\u202F000 essais compte au "
        "plus 10\u202F000 participants";
    const std::vector<Row> rows = {
        {"the log-rank with its seed",
         R"({"method_id":"survival-logrank-exponential","modifiers":[],"target":"sample_size",
             "values":{"values":{"accrual_shape":{"kind":"real","value":821.0},
             "hazard_difference":{"kind":"real","value":821.0},
             "hazard_ratio":{"kind":"real","value":3485.0},
             "loss_hazard_control":{"kind":"real","value":4262.0},
             "loss_hazard_treatment":{"kind":"real","value":1.9685716620842868},
             "route":{"kind":"choice","value":"simulation"}},"units":{},
             "variants":{"effect":"survival"}},"seed":8174438797694912198})",
         "the simulated power does not reach the target by 5000, the largest size the design "
         "admits: " +
             survival_bound_en,
         "la puissance simulée n’atteint pas la valeur visée avec 5\u202F000, la plus grande "
         "taille que le plan admet\u202F: " +
             survival_bound_fr},
        {"the log-rank at an allocation of 100 with the control arm lost at once",
         R"({"method_id":"survival-logrank-exponential","modifiers":[{"id":"allocation"}],
             "target":"sample_size","values":{"values":{
             "allocation_ratio":{"kind":"real","value":100.0},
             "loss_hazard_control":{"kind":"real","value":1747.0},
             "route":{"kind":"choice","value":"simulation"}}}})",
         "the simulated power does not reach the target by 99, the largest size the design "
         "admits: " +
             survival_bound_en,
         "la puissance simulée n’atteint pas la valeur visée avec 99, la plus grande taille que "
         "le plan admet\u202F: " +
             survival_bound_fr},
        {"the win ratio at a follow-up of 1e308",
         R"({"method_id":"composite-win-ratio","modifiers":[],"target":"sample_size",
             "values":{"values":{"follow_up_period":{"kind":"real","value":1e308},
             "score_shift":{"kind":"real","value":-1e308},
             "route":{"kind":"choice","value":"simulation"}}}})",
         "the simulated power does not reach the target by 1000, the largest size the design "
         "admits: one evaluation of the simulation compares at most 10000000000 treated–control "
         "pairs (simulated trials × pairs in a trial)",
         "la puissance simulée n’atteint pas la valeur visée avec 1\u202F000, la plus grande "
         "taille que le plan admet\u202F: une évaluation de la simulation compare au plus "
         "10\u202F000\u202F000\u202F000 paires traité–contrôle (essais simulés × paires par "
         "essai)"},
        {"the win ratio's power at 3162 per arm, refused before it starts",
         R"({"method_id":"composite-win-ratio","modifiers":[],"target":"power",
             "values":{"values":{"participants_per_arm":{"kind":"integer","value":3162},
             "hazard_death_control":{"kind":"real","value":1e15},
             "hazard_ratio_death":{"kind":"real","value":1e16},
             "route":{"kind":"choice","value":"simulation"}}}})",
         "10000 simulated trials of 9998244 treated–control pairs each would compare 99982440000 "
         "pairs, beyond the 10000000000 (simulated trials × pairs in a trial) that one evaluation "
         "of the simulation may compare",
         "10\u202F000 essais simulés de 9\u202F998\u202F244 paires traité–contrôle chacun "
         "compareraient 99\u202F982\u202F440\u202F000 paires, au-delà des "
         "10\u202F000\u202F000\u202F000 (essais simulés × paires par essai)"},
    };
    expect_rows(rows, 30);
}

TEST(SimulatedSearches, APowerAtTheDefaultsIsAsItWasAndSaysHowOftenItsStatisticWasUndefined) {
    const std::vector<Row> rows = {
        {"the log-rank at 98 per arm",
         R"({"method_id":"survival-logrank-exponential","modifiers":[],"target":"power",
             "values":{"values":{"participants_per_arm":{"kind":"integer","value":98},
             "route":{"kind":"choice","value":"simulation"}}}})",
         "with 80.2% power at a two-sided significance level of 0.05",
         "avec une puissance de 80,2\u202F% à un seuil de signification bilatéral de 0,05"},
        {"the win ratio at 100 per arm",
         R"({"method_id":"composite-win-ratio","modifiers":[],"target":"power",
             "values":{"values":{"participants_per_arm":{"kind":"integer","value":100},
             "route":{"kind":"choice","value":"simulation"}}}})",
         "for 33.9% power (Monte Carlo standard error 0.0047)",
         "pour une puissance de 33,9\u202F% (erreur type de Monte-Carlo 0,0047)"},
        // A trial with no pair that the treated arm loses has no log win
        // ratio, and its z of 0 does not reject: the power falls as the
        // effect grows, and the result says why.
        {"the one-sided win ratio at 30 per arm and a death hazard ratio of 0.001",
         no_losing_pair_case,
         "The test statistic was not defined in 8038 of the 10000 simulated trials (80.38%); "
         "each such trial counts as one whose test does not reject the null hypothesis.",
         "La statistique de test n’était pas définie dans 8\u202F038 des 10\u202F000 essais "
         "simulés (80,38\u202F%)\u202F; chacun de ces essais compte comme un essai dont le test "
         "ne rejette pas l’hypothèse nulle."},
    };
    expect_rows(rows, 10);
    // The powers as they were before the work bounds, and a warning only
    // where some trial had no statistic (beside the notes of the inputs left
    // to their defaults).
    const struct {
        const Row& row;
        double power;
        std::vector<std::string> warnings;
    } answers[] = {{rows[0], 0.8019, {}},
                   {rows[1], 0.3389, {}},
                   {rows[2], 0.1962, {"simulation_statistic_undefined"}}};
    for (const auto& a : answers) {
        const auto answer = nlohmann::json::parse(compute(request_of(a.row.request), "en").out);
        EXPECT_EQ(answer["achieved"]["power"], a.power) << a.row.name;
        std::vector<std::string> codes;
        for (const auto& w : answer["warnings"])
            if (w["code"] != "default_input") codes.push_back(w["code"].get<std::string>());
        EXPECT_EQ(codes, a.warnings) << a.row.name;
    }
}

// The same bytes on one thread and on eight: the sentence that says where
// the search found the estimate short, and the share of trials without a
// statistic, come from seeded trials counted alike on any number of threads.
TEST(SimulatedSearches, AnswerTheSameOnOneAndEightThreads) {
    for (const char* request : {crm_case, no_losing_pair_case}) {
        std::vector<std::string> answers;
        for (const int threads : {1, 8}) {
            const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
            answers.push_back(compute(request_of(request), "fr").out);
        }
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_NE(answers[0].find("essais simulés"), std::string::npos) << answers[0];
    }
}

}  // namespace
}  // namespace sorvelt::shell
