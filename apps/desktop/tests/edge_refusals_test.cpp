// Refusals at the edges of what a design can do, through `ulvarn compute`,
// in English and in French: each names the real cause (a size or design that
// cannot reach the target, the cap of the search, an effect too small for
// the largest size searched, the entered input that leaves no room), blames
// an input the user entered or the solved quantity, never quotes a value a
// search tried or a rounding residue as a property of the design, never says
// that an effect in the direction tested points the other way, and speaks
// of what cannot be computed rather than of the arithmetic.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::compute;
using compute_command::each_in_both_languages;
using compute_command::Outcome;
using compute_command::with_choice;
using compute_command::with_integer;

struct Case {
    const char* name;
    ComputeRequest request;
    // Said in the refusal, in English and in French.
    std::string english;
    std::string french;
};

// Numbers a search tries or a rounding leaves, which no design has: the
// first departure of an effect search, residues of 1 − x and of x − x, and
// the largest double. Quoted only when the user entered them.
const char* const residues[] = {"1e-9",        "1e-300",      "1.11022e-16", "1,11022e-16",
                                "5.55112e-17", "5,55112e-17", "3.46945e-18", "3,46945e-18",
                                "1.79769e308", "1,79769e308"};

// Words of the arithmetic, which mean nothing to a user.
const char* const arithmetic_words[] = {"double precision", "double-precision", "Newton",
                                        "double précision", "sub-intervals per unit time"};

// Whether the user entered a number that reads as text in either language.
bool entered_as(const RawValues& values, std::string_view text) {
    for (const auto& [id, value] : values.values) {
        if (const double* x = value.if_real()) {
            for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
                if (i18n::Arg::real(*x).render(lang) == text ||
                    i18n::Arg::num(*x).render(lang) == text)
                    return true;
            }
        }
    }
    return false;
}

// What a refusal says of an effect on the value the test compares against.
const std::string on_null =
    "the effect entered is exactly the value the test compares against (a difference of zero, a "
    "ratio of one)";
const std::string on_null_fr =
    "l’effet saisi est exactement la valeur de référence du test (une différence nulle, un "
    "rapport égal à un)";

// No difference between three groups compared in all pairs by Tukey's
// procedure, or two treatments compared with a control by Dunnett's, under
// a definition of power.
ComputeRequest tukey(const std::string& definition) {
    return asking("means-tukey-all-pairs", InferenceTarget::sample_size,
                  with_choice(with_integer(RawValues().set("mean_difference", 0.0).set(
                                               "power_target", 0.9),
                                           "groups", 3),
                              "power_definition", definition));
}
ComputeRequest dunnett(const std::string& definition) {
    return asking("means-dunnett-vs-control", InferenceTarget::sample_size,
                  with_choice(RawValues().set("mean_difference", 0.0).set("power_target", 0.9),
                              "power_definition", definition));
}

TEST(EdgeRefusals, NameTheRealCauseInEitherLanguage) {
    using T = InferenceTarget;
    const std::vector<Case> cases = {
        // The expected count at 50,000 units is 0.075: too little exposure,
        // not an effect on the null or pointing the other way.
        {"an exact Poisson test with too little exposure per unit",
         asking("rates-one-poisson", T::sample_size,
                RawValues().set("rate_null", 1).set("rate", 1.5).set("exposure_per_unit", 1e-6)),
         "the effect entered is not the value the test compares against, but with the other "
         "values entered no study of that size detects it",
         "l’effet saisi n’est pas la valeur de référence du test, mais, avec les autres valeurs "
         "saisies, aucune étude de cette taille ne le détecte"},
        // The exact power at a billion pairs wavers by its rounding about
        // the level.
        {"an exact correlation test of a correlation of 1e-8",
         asking("correlation-pearson-one", T::sample_size,
                with_choice(RawValues().set("correlation", 1e-8), "method", "exact")),
         "so close to it that the size it needs lies beyond the largest size searched",
         "il en est si proche que l’effectif nécessaire dépasse le plus grand effectif essayé"},
        {"a McNemar test of one pair",
         asking("proportions-paired-mcnemar-z", T::detectable_effect,
                with_integer(RawValues(), "pairs", 1)),
         "the design cannot tell an effect from none. Enter a larger sample",
         "le plan ne permet pas de distinguer un effet de l’absence d’effet. Saisissez un "
         "échantillon plus grand"},
        {"a control rate that leaves a difference no room",
         asking("proportions-two-sample-z", T::detectable_effect,
                with_integer(RawValues().set("p_control", 0.999999999), "participants_per_arm",
                             100)),
         "the values entered leave the effect too little room above the value the test "
         "compares against",
         "les valeurs saisies laissent trop peu de place à l’effet au-dessus de la valeur de "
         "référence du test"},
        {"a reference proportion next to 1",
         asking("proportions-one-sample-z", T::detectable_effect,
                with_integer(RawValues().set("p_reference", 0.999999999), "participants", 100)),
         "too little room", "trop peu de place"},
        {"a background incidence next to 1",
         asking("proportions-post-marketing-surveillance", T::detectable_effect,
                with_integer(RawValues().set("background_incidence", 0.999999999),
                             "participants", 100)),
         "too little room", "trop peu de place"},
        // The power's peak, not a rounding residue of the largest effect.
        {"a one-sample exponential test of two participants",
         asking("survival-one-sample-exponential", T::detectable_effect,
                with_integer(RawValues(), "participants", 2)),
         "the power peaks at 0.13308 where “Hazard ratio to detect” is 0.123805",
         "la puissance culmine à 0,13308"},
        {"clusters whose control rate is next to 1",
         asking("cluster-parallel-proportions", T::detectable_effect,
                with_integer(RawValues().set("p_control", 0.999999999), "clusters_per_arm", 10)),
         "too little room", "trop peu de place"},
        {"matched clusters whose control rate is next to 1",
         asking("cluster-matched-proportions", T::detectable_effect,
                with_integer(RawValues().set("p_control", 0.999999999).set("sd_between_pair",
                                                                            0.0075),
                             "cluster_pairs", 10)),
         "too little room", "trop peu de place"},
        // The null sensitivity is quoted as entered, not as 1.
        {"a null sensitivity next to 1",
         asking("diagnostic-sensitivity", T::detectable_effect,
                with_integer(RawValues().set("null_value", 0.999999999), "diseased", 100)),
         "where “Anticipated sensitivity” is 0.999999999",
         "là où «\u202FSensibilité attendue\u202F» vaut 0,999999999"},
        {"a null specificity next to 1",
         asking("diagnostic-specificity", T::detectable_effect,
                with_integer(RawValues().set("null_value", 0.999999999), "non_diseased", 100)),
         "0.999999999", "0,999999999"},
        {"paired sensitivities, the first next to 1",
         asking("diagnostic-paired-sensitivities", T::detectable_effect,
                with_integer(RawValues().set("value_1", 0.999999999), "diseased", 100)),
         "too little room", "trop peu de place"},
        {"independent sensitivities, the first next to 1",
         asking("diagnostic-two-sensitivities", T::detectable_effect,
                with_integer(RawValues().set("value_1", 0.999999999), "diseased_per_group",
                             100)),
         "too little room", "trop peu de place"},
        {"a control hazard of 1e-300",
         asking("survival-logrank-exponential", T::detectable_effect,
                with_integer(RawValues().set("hazard_control", 1e-300), "participants_per_arm",
                             100)),
         "too little room below the value the test compares against (where “Hazard ratio to "
         "detect” is 1)",
         "en dessous de la valeur de référence du test"},
        // Edges quoted as the limits themselves.
        {"a low incidence at its defaults, 50 per group",
         asking("proportions-low-incidence", T::detectable_effect,
                with_integer(RawValues(), "participants_per_group", 50)),
         "where “Incidence in the test group” is 0, the largest effect",
         "vaut 0, le plus grand effet"},
        {"a log-rank test of two per arm",
         asking("survival-logrank-exponential", T::detectable_effect,
                with_integer(RawValues(), "participants_per_arm", 2)),
         "where “Hazard ratio to detect” is 0,", "vaut 0,"},
        {"a milestone comparison of four participants",
         asking("survival-milestone", T::detectable_effect,
                with_integer(RawValues(), "participants_total", 4)),
         "where “Hazard ratio to detect” is 0,", "vaut 0,"},
        {"a within-subject CV at two subjects per arm",
         asking("variance-within-subject-cv", T::detectable_effect,
                with_integer(RawValues(), "subjects_per_arm", 2)),
         "is 0, the largest effect", "vaut 0, le plus grand effet"},
        {"a target power of 0.999999999",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", 1e-9).set("sd", 1.0).set("power_target",
                                                                       0.999999999)),
         "the target power 0.999999999", "la puissance visée 0,999999999"},
        // The input entered is the one blamed.
        {"billions of arms compared in all pairs",
         asking("anova-repeated-measures", T::sample_size,
                with_integer(RawValues(), "groups", 2147483647)),
         "2147483647 arms make", "2\u202F147\u202F483\u202F647 bras donnent"},
        {"billions of groups under Tukey's procedure",
         asking("means-tukey-all-pairs", T::sample_size,
                with_integer(RawValues(), "groups", 2147483647)),
         "is too small for that critical value to be computed",
         "est trop petit pour que cette valeur critique puisse être calculée"},
        {"a mean difference of 1e15 under individual bioequivalence",
         asking("pharma-individual-be", T::sample_size, RawValues().set("mean_difference", 1e15)),
         "do not meet the individual bioequivalence criterion", "bioéquivalence individuelle"},
        // A correlation on its reference is refused before any search, from
        // its power at the floor and at the random design's limit: the
        // search took 83 s to find that no size helps.
        {"a point-biserial correlation of 0.3 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 0.3).set("correlation", 0.3)),
         "the power is 0.05 at every size from 4 up to the largest searched (10000000 subjects), "
         "so no "
         "size reaches the target power 0.8: " +
             on_null,
         "si bien qu’aucun effectif n’atteint la puissance visée 0,8\u202F: " + on_null_fr},
        {"a point-biserial correlation of 1e-10 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 1e-10).set("correlation", 1e-10)),
         on_null, on_null_fr},
        {"a point-biserial correlation of 1e-100 on its reference, split fixed",
         asking("correlation-point-biserial", T::sample_size,
                with_choice(RawValues().set("correlation_null", 1e-100).set("correlation", 1e-100),
                            "design", "fixed")),
         on_null, on_null_fr},
        {"a point-biserial correlation of 1e-300 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 1e-300).set("correlation", 1e-300)),
         on_null, on_null_fr},
        // An effect on the value the test compares against is named so
        // whatever the power does there, before any search and before a
        // method's ceiling: where several comparisons share the level
        // (Tukey's, Dunnett's) or a Bonferroni split divides it, the power
        // falls or stays below the level, which read as an effect pointing
        // the other way; a cluster size's ceiling blamed the clusters; an
        // exact test at its limit called the effect too small; a simulated
        // search blamed its limit.
        {"Tukey's per-comparison power of no difference among three groups",
         tukey("per_comparison"),
         "the power is highest at a size of 2 (participants per group), where it is 0.024965, "
         "and falls as the size grows, to 0.019093 at the largest size searched (1000000000 "
         "participants per group), so no size reaches the target power 0.9: " +
             on_null + ", and a larger study does not raise the power",
         "jusqu’à 0,019093 au plus grand effectif essayé (1\u202F000\u202F000\u202F000 participants par "
         "groupe), si bien qu’aucun effectif n’atteint la puissance visée 0,9\u202F: " +
             on_null_fr + ", et une étude plus grande n’augmente pas la puissance"},
        {"Tukey's any-pair power of no difference", tukey("any_pair"),
         "to 0.03576 at the largest size searched (1000000000 participants per group), so no size "
         "reaches the target power 0.9: " +
             on_null,
         on_null_fr},
        {"Tukey's all-pairs power of no difference", tukey("all_pairs"),
         "to 0.002427 at the largest size searched (1000000000 participants per group), so no "
         "size reaches the target power 0.9: " +
             on_null,
         on_null_fr},
        {"Hsu's power of no difference", tukey("coverage_and_narrowness"),
         "the power is 0 at every size from 2 up to the largest searched (1000000000 participants "
         "per group), so no size reaches the target power 0.9: " +
             on_null + ", and a larger study never rejects more often than at the significance "
                       "level",
         on_null_fr + ", et une étude plus grande ne rejette jamais plus souvent qu’au niveau du "
                      "risque de première espèce"},
        {"Dunnett's per-comparison power of no difference", dunnett("per_comparison"),
         "to 0.018825 at the largest size searched (1000000000 participants per group), so no "
         "size reaches the target power 0.9: " +
             on_null,
         on_null_fr},
        {"Dunnett's all-pairs power of no difference", dunnett("all_pairs"),
         "to 0.000664 at the largest size searched (1000000000 participants per group), so no "
         "size reaches the target power 0.9: " +
             on_null,
         on_null_fr},
        {"no difference between arms compared in all pairs by Bonferroni's split",
         asking("anova-repeated-measures", T::sample_size, RawValues().set("difference", 0.0)),
         "the power is 0.016667 at every size from 2 up to the largest searched (1000000000 "
         "subjects per arm), so no size reaches the target power 0.8: " +
             on_null,
         on_null_fr},
        {"no difference between cluster arms, the cluster size solved",
         asking("cluster-parallel-proportions", T::sample_size,
                RawValues().set("difference", 0.0).set("clusters_per_arm", 25)),
         "(1000000000 average participants per cluster), so no size reaches the target power "
         "0.8: " +
             on_null,
         on_null_fr},
        {"no difference between a clustered and an individual arm",
         asking("cluster-partially-nested-means", T::sample_size,
                RawValues().set("difference", 0.0).set("clusters", 15)),
         on_null, on_null_fr},
        {"no difference between two proportions by Fisher's exact test",
         asking("proportions-two-sample-fisher", T::sample_size,
                RawValues().set("p_control", 0.3).set("difference", 0.0)),
         "still 0.044581 at the largest size searched (1000 participants per arm), so no size "
         "reaches the target power 0.8: " +
             on_null,
         on_null_fr},
        {"no difference between paired proportions by the exact McNemar test",
         asking("proportions-paired-mcnemar-exact", T::sample_size,
                RawValues().set("difference", 0.0)),
         on_null, on_null_fr},
        {"two sensitivities alike",
         asking("diagnostic-two-sensitivities", T::sample_size,
                with_choice(RawValues().set("value_1", 0.71).set("value_2", 0.71), "method",
                            "enumeration")),
         on_null, on_null_fr},
        {"a simulated log-rank test of a hazard ratio of 1",
         asking("survival-logrank-exponential", T::sample_size,
                with_choice(RawValues().set("hazard_ratio", 1.0), "route", "simulation")),
         "no higher than the significance level 0.05 beyond its Monte Carlo error, so no size "
         "the simulation can run reaches the target 0.8: " +
             on_null,
         "sans dépasser le risque de première espèce 0,05 au-delà de son erreur de Monte-Carlo"},
        {"a log-rank test of a hazard ratio of 1, the follow-up solved",
         asking("survival-logrank-exponential", T::duration,
                with_integer(RawValues().set("hazard_ratio", 1.0), "participants_per_arm", 200)),
         "so no follow-up after accrual reaches the target power 0.8: " + on_null +
             ", and a longer study only ever rejects at the significance level",
         on_null_fr + ", et une étude plus longue ne rejette jamais qu’au niveau du risque de "
                      "première espèce"},
        // Where the effect is a list, the method names the entry on its null.
        {"co-primary endpoints, one of them alike in both groups",
         asking("proportions-co-primary-endpoints", T::sample_size,
                RawValues()
                    .set_vector("p_treatment", std::vector<double>{0.5, 0.3})
                    .set_vector("p_control", std::vector<double>{0.3, 0.3})),
         "cannot exceed 0.025 at this design, below the target 0.8: endpoint 2 has the same "
         "proportion in both groups (0.3)",
         "le critère 2 a la même proportion dans les deux groupes (0,3)"},
        {"strata whose win ratios are all 1",
         asking("composite-win-ratio-stratified", T::sample_size,
                with_integer(RawValues().set_vector("stratum_effect", std::vector<double>{1, 1}),
                             "strata", 2)),
         "the strata's wins and losses balance, a weighted win ratio of 1",
         "les victoires et les défaites des strates s’équilibrent"},
        {"a simulated win ratio whose hazard ratios are 1",
         asking("composite-win-ratio", T::sample_size,
                with_choice(RawValues().set("hazard_ratio_death", 1.0).set("hazard_ratio_event",
                                                                           1.0),
                            "route", "simulation")),
         "every hazard ratio of the simulation is 1",
         "tous les rapports des risques de la simulation valent 1"},
        {"a rate ratio whose exponential overflows",
         asking("regression-poisson", T::sample_size,
                RawValues().set("log_rate_ratio", 710).select_variant("effect", "log_rate_ratio")),
         "too far from 1 to be computed", "trop loin de 1 pour être calculé"},
        {"a hazard ratio too high for the weighted log-rank recursion",
         asking("survival-weighted-logrank", T::sample_size, RawValues().set("hazard_ratio", 1e308)),
         "too high for the recursion even at its finest step, 1/10000 of a time unit",
         "trop élevé pour la récurrence, même à son pas le plus fin, 1/10\u202F000 d’unité de "
         "temps"},
    };
    each_in_both_languages(cases, 1, [&](const Case& c, const Asked& answer) {
        const std::string& said = answer.in_its_language(c.english, c.french);
        EXPECT_NE(answer.err.find(said), std::string::npos) << answer.err;
        for (const char* residue : residues) {
            if (entered_as(c.request.values, residue)) continue;
            EXPECT_EQ(answer.err.find(residue), std::string::npos) << answer.err;
        }
        for (const char* word : arithmetic_words)
            EXPECT_EQ(answer.err.find(word), std::string::npos) << answer.err;
        // Every effect here lies on the null, or off it on the side tested.
        EXPECT_EQ(answer.err.find("points the other way"), std::string::npos) << answer.err;
        EXPECT_EQ(answer.err.find("sens opposé"), std::string::npos) << answer.err;
        // The refusal blames an input entered, or the quantity solved for.
        const nlohmann::json& error = answer.json;
        const std::string kind = error.at("kind");
        if (kind == "invalid_parameter") {
            EXPECT_TRUE(c.request.values.values.contains(error.at("param_id").get<std::string>()))
                << error.dump();
        } else {
            EXPECT_EQ(kind, "no_solution");
            EXPECT_EQ(error.at("target"), target_name(c.request.target)) << error.dump();
        }
    });
}

// Under the power target an effect on the null has its power, the
// procedure's chance of rejecting there: the level, or below it where
// several comparisons share it or every endpoint must reject.
TEST(EdgeRefusals, AnEffectOnTheNullHasItsPowerAnswered) {
    const struct {
        const char* name;
        ComputeRequest request;
        const char* size;
        double power;
    } cases[] = {
        {"Tukey per comparison", tukey("per_comparison"), "participants_per_group", 0.0},
        {"Tukey all pairs", tukey("all_pairs"), "participants_per_group", 0.0},
        {"Hsu", tukey("coverage_and_narrowness"), "participants_per_group", 0.0},
        {"Dunnett per comparison", dunnett("per_comparison"), "participants_per_group", 0.0},
        {"Fisher", asking("proportions-two-sample-fisher", InferenceTarget::sample_size,
                          RawValues().set("p_control", 0.3).set("difference", 0.0)),
         "participants_per_arm", 0.0},
        {"co-primary endpoints",
         asking("proportions-co-primary-endpoints", InferenceTarget::sample_size,
                RawValues()
                    .set_vector("p_treatment", std::vector<double>{0.3, 0.3})
                    .set_vector("p_control", std::vector<double>{0.3, 0.3})),
         "participants_per_group", 0.000625},
    };
    for (const auto& c : cases) {
        ComputeRequest request = c.request;
        request.target = InferenceTarget::power;
        request.values = with_integer(std::move(request.values), c.size, 40);
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 0) << answer.err;
            const double power =
                nlohmann::json::parse(answer.out).at("achieved").at("power").get<double>();
            EXPECT_LE(power, 0.05);
            if (c.power > 0) EXPECT_NEAR(power, c.power, 1e-12);
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
