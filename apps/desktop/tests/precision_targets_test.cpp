// A precision target no size reaches, through `ulvarn compute`, in English
// and in French: the refusal names the field the form asks for the target
// in (a full width W, a relative error, an upper bound, a threshold), by
// its label, and points at it, with the target as entered there, the value
// the design reaches written in the same field, and which way to move it;
// never the half-width the search compares, under a field the form does not
// have. Where the quantity cannot come down to the target however large the
// study, the method says so, and by how much it stays above.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "core/engine/search_bounds.hpp"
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

ComputeRequest precision(std::string_view method_id, RawValues values) {
    return asking(method_id, InferenceTarget::precision, std::move(values));
}

ComputeRequest in_variant(std::string_view method_id, std::string_view variant, RawValues values) {
    values.select_variant("precision", std::string(variant));
    return precision(method_id, std::move(values));
}

struct Case {
    const char* name;
    ComputeRequest request;
    // The field the refusal points at.
    std::string field;
    std::vector<std::string> english;
    std::vector<std::string> french;
};

// The words of the engine's own half-width field, which none of these
// forms shows.
const char* const shared_field_words[] = {"confidence-interval half-width", "target half-width",
                                          "demi-largeur de l’intervalle de confiance",
                                          "demi-largeur visée"};

TEST(PrecisionTargets, AnUnreachedTargetIsRefusedInTheFieldTheFormAsksForItIn) {
    const std::string nb = "\u202F";
    // From a sweep of every method offering the precision target, each of
    // its precision variants at a target beyond the largest size searched:
    // every field of a method's own, one row per kind of quantity.
    const std::vector<Case> cases = {
        {"a full width W of a variance's interval",
         precision("variance-one-sample", RawValues().set("interval_width", 1e-4)),
         "interval_width",
         {"no size meets the target 0.0001 entered in “Full interval width”, not even the "
          "largest size searched (1000000000 participants): the design reaches 0.000263 there. "
          "Enter a larger “Full interval width”."},
         {"aucun effectif n’atteint la cible 0,0001 saisie dans «" + nb +
          "Largeur totale de l’intervalle" + nb + "», pas même le plus grand effectif essayé (1" +
          nb + "000" + nb + "000" + nb + "000 participants)" + nb +
          ": le plan y atteint 0,000263. Saisissez une valeur plus grande dans «" + nb +
          "Largeur totale de l’intervalle" + nb + "»."}},
        {"a relative error of a variance, in the half-width's field",
         in_variant("variance-one-sample", "half_width",
                    with_choice(RawValues().set("half_width_target", 1e-6), "criterion",
                                "relative_error")),
         "half_width_target",
         {"the target 0.000001 entered in “Interval half-width, or relative error”",
          "the design reaches 0.0000877 there"},
         {"la cible 0,000001 saisie dans «" + nb +
              "Demi-largeur de l’intervalle, ou erreur relative" + nb + "»",
          "le plan y atteint 0,0000877"}},
        {"a full width W of a ratio of variances",
         precision("variance-ratio", RawValues().set("interval_width", 1e-6)),
         "interval_width",
         {"entered in “Full interval width”", "the design reaches 0.000198 there"},
         {"saisie dans «" + nb + "Largeur totale de l’intervalle" + nb + "»",
          "le plan y atteint 0,000198"}},
        {"a capability index's full width",
         precision("capability-cp-interval", RawValues().set("interval_width", 1e-6)),
         "interval_width",
         {"entered in “Confidence interval width”", "Enter a larger “Confidence interval width”"},
         {"saisie dans «" + nb + "Largeur de l’intervalle de confiance" + nb + "»"}},
        {"a vaccine efficacy's width, worked back from the log scale the search compares",
         in_variant("proportions-vaccine-efficacy-cohort", "efficacy_width",
                    RawValues().set("efficacy_interval_width", 1e-6)),
         "efficacy_interval_width",
         {"the target 0.000001 entered in “Total width of the vaccine-efficacy interval”",
          "the design reaches 0.002399 there"},
         {"saisie dans «" + nb + "Largeur totale de l’intervalle de l’efficacité vaccinale" + nb +
          "»"}},
        {"a vaccine efficacy's relative width",
         in_variant("proportions-vaccine-efficacy-case-control", "relative_width",
                    RawValues().set("efficacy_relative_width", 1e-9)),
         "efficacy_relative_width",
         {"entered in “Relative width of the efficacy interval”",
          "the design reaches 0.000451 there"},
         {"le plan y atteint 0,000451"}},
        {"a survey's relative error",
         in_variant("survey-proportion-cluster", "relative_error",
                    RawValues().set("relative_error", 1e-9)),
         "relative_error",
         {"entered in “Relative error”", "the design reaches 0.0000236 there"},
         {"saisie dans «" + nb + "Erreur relative" + nb + "»"}},
        {"an upper bound on a rate",
         precision("proportions-rule-of-three", RawValues().set("half_width_target", 1e-10)),
         "half_width_target",
         {"entered in “Largest acceptable upper bound on the rate”",
          "the design reaches 2.99573e-9 there"},
         {"le plan y atteint 2,99573e-9"}},
        {"a reference interval's relative margin",
         precision("reference-interval-normal", RawValues().set("half_width_target", 1e-9)),
         "half_width_target",
         {"entered in “Relative margin of error”"},
         {"saisie dans «" + nb + "Marge d’erreur relative" + nb + "»"}},
        {"a credible interval's half-width",
         precision("bayesian-mean-credible-interval", RawValues().set("half_width_target", 1e-9)),
         "half_width_target",
         {"entered in “Credible-interval half-width”"},
         {"saisie dans «" + nb + "Demi-largeur de l’intervalle de crédibilité" + nb + "»"}},
        {"an error margin on a difference in incidence",
         precision("proportions-low-incidence", RawValues().set("half_width_target", 1e-9)),
         "half_width_target",
         {"entered in “Maximum error margin allowed”", "the design reaches 0.0000104 there"},
         {"saisie dans «" + nb + "Marge d’erreur maximale admise" + nb + "»"}},
        // The interval's lower limit must clear the threshold: a larger
        // threshold asks for more, and the remedy is a smaller one.
        {"a threshold the interval must exclude, just below the likelihood ratio",
         precision("diagnostic-likelihood-ratio", RawValues().set("threshold", 2.9629)),
         "threshold",
         {"the target 2.9629 entered in “Threshold the interval must exclude”",
          "the design reaches 2.962647 there. Enter a smaller “Threshold the interval must "
          "exclude”"},
         {"le plan y atteint 2,962647. Saisissez une valeur plus petite dans «" + nb +
          "Seuil que l’intervalle doit exclure" + nb + "»"}},
    };
    each_in_both_languages(cases, 1, [&](const Case& c, const Asked& answer) {
        const nlohmann::json& error = answer.json;
        EXPECT_EQ(error.at("kind"), "invalid_parameter") << error.dump();
        EXPECT_EQ(error.at("param_id"), c.field) << error.dump();
        for (const std::string& said : answer.lang == "en" ? c.english : c.french)
            EXPECT_NE(answer.err.find(said), std::string::npos) << answer.err;
        for (const char* words : shared_field_words)
            EXPECT_EQ(answer.err.find(words), std::string::npos) << answer.err;
        EXPECT_EQ(engine::search_bound_named(answer.err), std::nullopt) << answer.err;
    });
}

// The engine's own half-width field is pointed at too; and an exact
// interval's search, stopped at its limit, speaks of the interval it was
// narrowing, not of a power.
TEST(PrecisionTargets, TheSharedHalfWidthAndTheExactIntervalSayWhatWasSought) {
    const Outcome shared =
        compute(precision("means-one-sample", RawValues().set("half_width_target", 1e-9)), "en");
    ASSERT_EQ(shared.status, 1) << shared.out;
    const auto error = nlohmann::json::parse(shared.out);
    EXPECT_EQ(error.at("kind"), "invalid_parameter") << error.dump();
    EXPECT_EQ(error.at("param_id"), "half_width_target") << error.dump();

    const ComputeRequest exact =
        precision("proportions-one-sample-exact", RawValues().set("half_width_target", 0.0002));
    const Outcome english = compute(exact, "en");
    ASSERT_EQ(english.status, 1) << english.out;
    EXPECT_NE(english.err.find("the exact interval is not yet as narrow as the target by 50000 "
                               "participants, where the search stops"),
              std::string::npos)
        << english.err;
    EXPECT_EQ(english.err.find("power"), std::string::npos) << english.err;
    const Outcome french = compute(exact, "fr");
    EXPECT_NE(french.err.find("l’intervalle exact n’est pas encore aussi étroit que la cible avec "
                              "un effectif de 50\u202F000 (participants)"),
              std::string::npos)
        << french.err;
}

// Jan and Shieh's half-width falls towards z·σ as the study grows: a target
// at or below it is refused at once, with the bound, where the method shows
// the half-width stays above it (the expected half-width, or an assured one
// with a probability of one half or more); with an assurance of 0.01 the
// half-width dips below z·σ, and a target there is met.
TEST(PrecisionTargets, TheRangeOfAgreementBoundsItsToleranceInterval) {
    struct Floor {
        const char* name;
        RawValues values;
        std::string english;
        std::string french;
    };
    const std::string nb = "\u202F";
    const std::vector<Floor> floors = {
        {"in expectation, at a standard deviation of 2",
         RawValues().set("half_width_target", 3.9).set("sd_difference", 2.0),
         "the half-width of Jan and Shieh's tolerance interval for the range of agreement never "
         "comes down to 3.9: however many subjects are measured, it stays above z·σ = 1.959964 "
         "× 2 = 3.919928, the half-width of the range of agreement itself for the central 0.95 "
         "of the differences. Enter a half-width above 3.919928",
         "la demi-largeur de l’intervalle de tolérance de Jan et Shieh pour l’étendue de "
         "concordance ne descend jamais jusqu’à 3,9" +
             nb +
             ": quel que soit le nombre de sujets mesurés, elle reste supérieure à z·σ = "
             "1,959964 × 2 = 3,919928, la demi-largeur de l’étendue de concordance elle-même "
             "pour la part centrale 0,95 des différences. Saisissez une demi-largeur supérieure "
             "à 3,919928"},
        {"assured with probability 0.9",
         with_choice(RawValues().set("half_width_target", 1.9).set("assurance_probability", 0.9),
                     "precision_rule", "assured_width"),
         "never comes down to 1.9: however many subjects are measured, it stays above z·σ = "
         "1.959964 × 1 = 1.959964",
         "ne descend jamais jusqu’à 1,9"},
    };
    for (const Floor& f : floors) {
        const ComputeRequest request = precision("agreement-bland-altman", f.values);
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(f.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 1) << answer.out;
            const auto error = nlohmann::json::parse(answer.out);
            EXPECT_EQ(error.at("param_id"), "half_width_target") << error.dump();
            EXPECT_NE(answer.err.find(lang == "en" ? f.english : f.french), std::string::npos)
                << answer.err;
            for (const char* words : shared_field_words)
                EXPECT_EQ(answer.err.find(words), std::string::npos) << answer.err;
        }
    }
    const Outcome dipped = compute(
        precision("agreement-bland-altman",
                  with_choice(
                      RawValues().set("half_width_target", 1.95).set("assurance_probability", 0.01),
                      "precision_rule", "assured_width")),
        "en");
    EXPECT_EQ(dipped.status, 0) << dipped.err;
    // A bound set by the study's size is not the method's: the expected
    // half-width still reaches 1.960067 at the largest size searched.
    const Outcome beyond = compute(
        precision("agreement-bland-altman", RawValues().set("half_width_target", 1.96)), "en");
    EXPECT_NE(beyond.err.find("the design reaches 1.960067 there"), std::string::npos)
        << beyond.err;
}

// Two refusals that a sweep of every precision method and variant, its
// target moved across its range, found still speaking of a half-width
// under a field of another name: a search that cannot settle on a whole
// size, just above the range of agreement's floor of z·σ = 1.644854, is
// told in the field's terms and points at it; and a survey's population
// sampled whole under equal allocation, short of a relative error, asks for
// a more precise estimate, not a smaller half-width.
TEST(PrecisionTargets, ASearchThatCannotSettleAndAPopulationLimitSpeakOfTheFieldEntered) {
    const std::string nb = "\u202F";
    const std::string agreement = "Largest acceptable half-width of the range of agreement";
    const std::string concordance =
        "Plus grande demi-largeur acceptable de l’étendue de concordance";
    RawValues stratified;
    stratified.values.insert_or_assign("stratum_population",
                                       ParamValue::vector({10.0, 1000.0, 1000.0}));
    stratified.set("relative_error", 0.001);
    stratified.select_variant("precision", "relative_error");
    struct Refusal {
        const char* name;
        ComputeRequest request;
        // The field the refusal points at; empty for a design's own limit,
        // which blames no field.
        std::string field;
        std::vector<std::string> english;
        std::vector<std::string> french;
    };
    const std::vector<Refusal> refusals = {
        {"a walk to a whole size that does not settle",
         precision("agreement-bland-altman", RawValues()
                                                 .set("mean_difference", 0.0)
                                                 .set("sd_difference", 1.0)
                                                 .set("maximum_difference", 2.5)
                                                 .set("central_proportion", 0.9)
                                                 .set("half_width_target", 1.6449509827955349)),
         "half_width_target",
         {"the value the design reaches in “" + agreement +
              "” changes too little, or not steadily, from one size to the next near ",
          "for the search to settle on the smallest size that meets the target "
          "1.6449509827955349 entered there: enter a larger “" +
              agreement + "”, or compute what the design reaches at sizes around "},
         {"la valeur que le plan atteint dans «" + nb + concordance + nb +
              "» varie trop peu, ou de façon irrégulière, d’un effectif au suivant autour de ",
          "pour que la recherche puisse retenir le plus petit effectif qui atteint la cible "
          "1,6449509827955349 saisie" +
              nb + ": saisissez une valeur plus grande dans «" + nb + concordance + nb +
              "», ou calculez ce que le plan atteint pour des effectifs voisins de "}},
        {"a population sampled whole, short of a relative error",
         precision("survey-proportion-stratified", with_choice(stratified, "allocation", "equal")),
         "",
         {"the precision reached is 0.052838, short of the target 0.001",
          "leaves part of some stratum unsampled; a more precise estimate needs another "
          "allocation or a census of every stratum"},
         {"la précision atteinte est de 0,052838, en deçà de la valeur visée 0,001",
          "une estimation plus précise exige une autre répartition ou un recensement de chaque "
          "strate"}},
    };
    each_in_both_languages(refusals, 1, [&](const Refusal& r, const Asked& answer) {
        const nlohmann::json& error = answer.json;
        if (r.field.empty()) {
            EXPECT_EQ(error.at("kind"), "no_solution") << error.dump();
        } else {
            EXPECT_EQ(error.at("kind"), "invalid_parameter") << error.dump();
            EXPECT_EQ(error.at("param_id"), r.field) << error.dump();
        }
        for (const std::string& said : answer.lang == "en" ? r.english : r.french)
            EXPECT_NE(answer.err.find(said), std::string::npos) << answer.err;
        for (const char* words : shared_field_words)
            EXPECT_EQ(answer.err.find(words), std::string::npos) << answer.err;
        EXPECT_EQ(
            answer.err.find(answer.lang == "en" ? "smaller half-width" : "demi-largeur plus faible"),
            std::string::npos)
            << answer.err;
    });
}

// A precision target that another target sets aside takes nothing from the
// answer: the expected half-width at a size comes with the power, as it
// does when no target is entered.
TEST(PrecisionTargets, AnUnusedTargetBelowTheBoundLeavesTheExpectedHalfWidth) {
    const auto half_width = [](RawValues values) {
        const Outcome answer = compute(asking("agreement-bland-altman", InferenceTarget::power,
                                              values.set("participants", 50)),
                                       "en");
        EXPECT_EQ(answer.status, 0) << answer.err;
        const auto achieved = nlohmann::json::parse(answer.out).at("achieved");
        return achieved.contains("half_width") ? achieved.at("half_width").get<double>() : 0.0;
    };
    const double without = half_width(RawValues());
    EXPECT_GT(without, 2.0);
    EXPECT_EQ(half_width(RawValues().set("half_width_target", 1.5)), without);
}

}  // namespace
}  // namespace sorvelt::shell
