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
#include "core/i18n/arg.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;

RawValues with_integer(RawValues values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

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
        // A correlation on its reference is refused before any search: the
        // random design's took 83 s to find that no size helps.
        {"a point-biserial correlation of 0.3 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 0.3).set("correlation", 0.3)),
         "cannot exceed 0.05 at this design, below the target 0.8: the anticipated correlation "
         "is the reference correlation itself (0.3)",
         "la corrélation attendue est la corrélation de référence elle-même (0,3)"},
        {"a point-biserial correlation of 1e-10 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 1e-10).set("correlation", 1e-10)),
         "the reference correlation itself (1e-10)", "la corrélation de référence elle-même"},
        {"a point-biserial correlation of 1e-100 on its reference, split fixed",
         asking("correlation-point-biserial", T::sample_size,
                with_choice(RawValues().set("correlation_null", 1e-100).set("correlation", 1e-100),
                            "design", "fixed")),
         "the reference correlation itself (1e-100)", "la corrélation de référence elle-même"},
        {"a point-biserial correlation of 1e-300 on its reference",
         asking("correlation-point-biserial", T::sample_size,
                RawValues().set("correlation_null", 1e-300).set("correlation", 1e-300)),
         "the reference correlation itself (1e-300)", "la corrélation de référence elle-même"},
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
    for (const Case& c : cases) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(c.request, lang);
            ASSERT_EQ(answer.status, 1) << answer.out;
            const std::string& said = lang == "en" ? c.english : c.french;
            EXPECT_NE(answer.err.find(said), std::string::npos) << answer.err;
            for (const char* residue : residues) {
                if (entered_as(c.request.values, residue)) continue;
                EXPECT_EQ(answer.err.find(residue), std::string::npos) << answer.err;
            }
            for (const char* word : arithmetic_words)
                EXPECT_EQ(answer.err.find(word), std::string::npos) << answer.err;
            // Every effect here lies off the null on the side tested.
            EXPECT_EQ(answer.err.find("points the other way"), std::string::npos) << answer.err;
            EXPECT_EQ(answer.err.find("sens opposé"), std::string::npos) << answer.err;
            // The refusal blames an input entered, or the quantity solved for.
            const auto error = nlohmann::json::parse(answer.out);
            const std::string kind = error.at("kind");
            if (kind == "invalid_parameter") {
                EXPECT_TRUE(c.request.values.values.contains(error.at("param_id").get<std::string>()))
                    << error.dump();
            } else {
                EXPECT_EQ(kind, "no_solution");
                EXPECT_EQ(error.at("target"), target_name(c.request.target)) << error.dump();
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
