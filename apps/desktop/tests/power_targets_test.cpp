// Sizes for a target power, through `ulvarn compute`, in English and in
// French: a size at which a method certifies no power at all is a size below
// the target, so the search goes on past it to the first size that certifies
// the target (individual bioequivalence at 7 per sequence, in vitro
// bioequivalence at 13 canisters, near a target of one half). Across the
// catalogue no target power above the level is refused where a higher one is
// answered: the size that meets the higher target meets the lower one. And a
// target power at or below the level, which the smallest size meets, is
// answered so by every route that sizes the method, the group-sequential
// design among them, or refused in words, never by a solver's own text.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/i18n/format_num.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::each_in_both_languages;
using compute_command::with_choice;
using compute_command::with_integer;

struct Case {
    const char* name;
    ComputeRequest request;
    // Said in the sentence, in English and in French.
    std::vector<std::string> english;
    std::vector<std::string> french;
};

TEST(PowerTargets, TheFirstSizeThatCertifiesTheTargetInEitherLanguage) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    const auto ibe = [](double target) {
        return asking("pharma-individual-be", T::sample_size,
                      RawValues().set("power_target", target));
    };
    const std::string eight_en =
        "(TRTR/RTRT) requires 8 subjects per sequence, 16 in total, to show individual "
        "bioequivalence with 64.4% power";
    const std::string eight_fr =
        "(TRTR/RTRT) requiert 8 sujets par séquence, soit 16 au total, pour montrer la "
        "bioéquivalence individuelle avec une puissance de 64,4" +
        nnbsp + "%";
    const std::vector<Case> cases = {
        // At the defaults 7 per sequence meets Equation 10.18 for 0.51 to
        // 0.58 but certifies nothing; 8 certifies 0.643707 (R's uniroot).
        {"individual bioequivalence for 0.52",
         ibe(0.52),
         {eight_en, "The target power was 52%; the design reported achieves 64.4%."},
         {eight_fr, "La puissance visée était de 52" + nnbsp + "%" + nnbsp +
                        "; le plan présenté atteint 64,4" + nnbsp + "%."}},
        {"individual bioequivalence for 0.55", ibe(0.55), {eight_en}, {eight_fr}},
        {"individual bioequivalence for 0.6", ibe(0.6), {eight_en}, {eight_fr}},
        // The extra-reference design at a one-sided 1%: 9 per sequence
        // certifies nothing, 10 certifies 0.639333.
        {"the extra-reference design for 0.55",
         asking("pharma-individual-be", T::sample_size,
                with_choice(RawValues()
                                .set("power_target", 0.55)
                                .set("alpha", 0.01)
                                .set("sd_within_test", 0.15),
                            "design", "extra_reference_2x3")),
         {"requires 10 subjects per sequence, 20 in total, to show individual bioequivalence "
          "with 63.9% power"},
         {"requiert 10 sujets par séquence, soit 20 au total, pour montrer la bioéquivalence "
          "individuelle avec une puissance de 63,9" +
          nnbsp + "%"}},
        // From a minimum of 2 canisters, 13 meet Equation 10.23 and certify
        // nothing; 14 certify 0.619348.
        {"in vitro bioequivalence from 2 canisters for 0.55",
         asking("pharma-in-vitro-be", T::sample_size,
                with_integer(RawValues().set("power_target", 0.55), "minimum_canisters", 2)),
         {"With 14 canisters of each product and one measurement from each", "with 61.9% power"},
         {"Avec 14 flacons de chaque produit et une mesure sur chacun",
          "avec une puissance de 61,9" + nnbsp + "%"}},
        // The minimum of 13 canisters with one measurement each certifies
        // nothing; with 2 from each it certifies 0.75739.
        {"in vitro bioequivalence by replicates from 13 canisters for 0.52",
         asking("pharma-in-vitro-be", T::sample_size,
                with_choice(
                    with_integer(RawValues().set("power_target", 0.52), "minimum_canisters", 13),
                    "procedure", "more_replicates")),
         {"With 13 canisters of each product and 2 replicate measurements from each",
          "with 75.7% power"},
         {"Avec 13 flacons de chaque produit et 2 mesures répétées sur chacun",
          "avec une puissance de 75,7" + nnbsp + "%"}},
    };
    each_in_both_languages(cases, 0, [](const Case& c, const Asked& answer) {
        const std::string sentence = answer.json.at("justification");
        for (const std::string& said : answer.lang == "en" ? c.english : c.french)
            EXPECT_NE(sentence.find(said), std::string::npos) << said << "\n" << sentence;
    });
}

// Every method that sizes for a target power, at its defaults and at the
// request of its first published example, asked for targets from just above
// the level to 0.99: a target refused, other than by the method's own range
// of targets (individual bioequivalence sizes for more than one half), is
// never one below a target answered. The targets at or below the level are
// left out: every size meets them.
TEST(PowerTargets, NoTargetIsRefusedBelowOneThatIsAnswered) {
    const double targets[] = {0.0500001, 0.06, 0.1,  0.2, 0.3, 0.4, 0.45, 0.5,  0.5000001, 0.51,
                              0.52,      0.55, 0.58, 0.6, 0.7, 0.8, 0.9,  0.95, 0.99};
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const auto offered = std::ranges::find(schema->targets, InferenceTarget::sample_size,
                                               &TargetAvailability::target);
        if (offered == schema->targets.end() || !offered->available) continue;
        std::vector<ComputeRequest> bases = {
            asking(method->id(), InferenceTarget::sample_size, RawValues())};
        if (auto example = example_requests::base_request(*method, InferenceTarget::sample_size))
            bases.push_back(std::move(*example));
        for (const ComputeRequest& base : bases) {
            // The lowest target refused so far, and why.
            std::optional<std::pair<double, std::string>> refused;
            for (const double target : targets) {
                ComputeRequest request = base;
                request.values.units.erase("power_target");
                request.values.set("power_target", target);
                request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
                const auto answer = catalogue().compute(request);
                if (!answer) {
                    const auto* invalid =
                        std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
                    const bool target_range =
                        invalid != nullptr && invalid->param_id == "power_target";
                    if (!refused && !target_range)
                        refused = std::pair{target, answer.error().text()};
                    continue;
                }
                EXPECT_FALSE(refused)
                    << method->id() << " answers " << engine::format_num_en(target)
                    << " but refuses " << engine::format_num_en(refused->first) << ": "
                    << refused->second;
                refused.reset();
            }
        }
    }
}


// A target power at or below the level is met by the smallest size the
// design evaluates, with or without looks: a group-sequential design needs no
// drift to reach it and inflates nothing, and says so. Futility boundaries,
// which spend 1 − the target power under the design's drift, refuse it on the
// target power; the detectable effect refuses it as it does without looks.
// A target within 1e-12 above the level is said to lie within its rounding,
// not to be at or below it ("a target power of 0.05, at or below the
// significance level 0.05" was said of 0.05000000000001).
// Just above the level a futility design needs many times the fixed drift,
// and its search goes on to find it.
TEST(PowerTargets, AtOrBelowTheLevelAGroupSequentialDesignAnswersInWords) {
    using T = InferenceTarget;
    const std::string nnbsp = "\u202F";
    const std::vector<std::string_view> looks = {"group_sequential"};
    const auto schoenfeld = [&](double target, const char* futility) {
        RawValues values = with_choice(
            with_choice(RawValues().set("power_target", target), "tails", "one_sided"),
            "futility", futility);
        if (std::string_view(futility) != "none") values.set("beta_spending_gamma", -2.0);
        return asking("survival-logrank-schoenfeld", T::sample_size, values, looks);
    };
    const std::string nothing_en =
        "Reboussin, DeMets, Kim & Lan, with nothing to inflate, since a target power at or below "
        "the significance level is reached with no effect at all.";
    const std::string nothing_fr =
        "Reboussin, DeMets, Kim et Lan, sans majoration de l’effectif, puisqu’une puissance visée "
        "inférieure ou égale au seuil de signification est atteinte sans aucun effet.";
    struct Answer {
        const char* name;
        ComputeRequest request;
        // The size, whether the rows give an inflation factor, and what the
        // sentence says in English and in French.
        std::int64_t size;
        bool inflated;
        std::vector<std::string> english;
        std::vector<std::string> french;
    };
    const std::vector<Answer> answers = {
        // Without looks, 1 per arm (6.4%); three looks need 3, the first at 1.
        {"known variance, two-sided, 0.04",
         asking("means-two-sample-known-variance", T::sample_size,
                RawValues().set("power_target", 0.04), looks),
         3,
         false,
         {"requires 3 participants per arm (6 in all)",
          "The target power was 4%; the design reported achieves 9.3%.", nothing_en},
         {"requiert 3 participants par bras (6 au total)",
          "La puissance visée était de 4" + nnbsp + "%" + nnbsp + "; le plan présenté atteint 9,3" +
              nnbsp + "%.",
          nothing_fr}},
        {"known variance, two-sided, at the level",
         asking("means-two-sample-known-variance", T::sample_size,
                RawValues().set("power_target", 0.05), looks),
         3,
         false,
         {nothing_en},
         {nothing_fr}},
        {"log-rank, one-sided, 0.01", schoenfeld(0.01, "none"), 3, false,
         {"The target power was 1%; the design reported achieves 8.7%.", nothing_en},
         {nothing_fr}},
        // 1e-14 above the level, within its rounding: not at or below it.
        {"log-rank, one-sided, 1e-14 above the level", schoenfeld(0.05000000000001, "none"), 3,
         false,
         {"The target power was 5.000000000001%;",
          "Kim & Lan, with nothing to inflate, since a target power within the rounding of the "
          "significance level is reached with no effect at all."},
         {"Kim et Lan, sans majoration de l’effectif, puisqu’une puissance visée qui ne se "
          "distingue du seuil de signification que par les arrondis du calcul est atteinte sans "
          "aucun effet."}},
        {"log-rank, non-binding futility, just above the level", schoenfeld(0.0500000001, "non_binding"),
         3,
         true,
         {"The target power was 5.00000001%;"},
         {"La puissance visée était de 5,00000001" + nnbsp + "%"}},
    };
    each_in_both_languages(answers, 0, [](const Answer& c, const Asked& answer) {
        const nlohmann::json& result = answer.json;
        EXPECT_EQ(result.at("size").at("components").at(0).at("value"), c.size);
        EXPECT_EQ(std::ranges::any_of(result.at("assumptions"),
                                      [](const nlohmann::json& row) {
                                          return row.at("param_id") == "gs_inflation_factor";
                                      }),
                  c.inflated);
        const std::string sentence = result.at("justification");
        for (const std::string& said : answer.lang == "en" ? c.english : c.french)
            EXPECT_NE(sentence.find(said), std::string::npos) << said << "\n" << sentence;
    });

    struct Refusal {
        const char* name;
        ComputeRequest request;
        std::string english;
        std::string french;
    };
    const std::vector<Refusal> refusals = {
        {"log-rank, non-binding futility, 0.04", schoenfeld(0.04, "non_binding"),
         "parameter `power_target` is invalid: futility boundaries spend the type II error, 1 − "
         "the target power, under the drift at which the design reaches that power, and a target "
         "power of 0.04, at or below the significance level 0.05, is reached with no effect at "
         "all. Enter a target power above the level, or switch futility off",
         "le paramètre `power_target` n’est pas valide" + nnbsp +
             ": les bornes de futilité dépensent le risque de deuxième espèce, 1 − la puissance "
             "visée, sous la dérive à laquelle le plan atteint cette puissance, or une puissance "
             "visée de 0,04, inférieure ou égale au seuil de signification 0,05, est atteinte "
             "sans aucun effet. Saisissez une puissance visée supérieure au seuil, ou renoncez "
             "aux bornes de futilité"},
        // The level in its own digits, which quoted the target's beside it.
        {"log-rank, binding futility, 1e-13 below the level",
         schoenfeld(0.0499999999999, "binding"),
         "a target power of 0.0499999999999, at or below the significance level 0.05, is reached",
         "une puissance visée de 0,0499999999999, inférieure ou égale au seuil de signification "
         "0,05, est atteinte"},
        // Read back from 1 − β to 0.05, as the level, though entered above it.
        {"log-rank, binding futility, 1e-14 above the level",
         schoenfeld(0.05000000000001, "binding"),
         "futility boundaries spend the type II error, 1 − the target power, under the drift at "
         "which the design reaches that power, and a target power of 0.05000000000001 lies within "
         "the rounding of the significance level 0.05: to that rounding it is reached with no "
         "effect at all. Enter a target power further above the level, or switch futility off",
         "or une puissance visée de 0,05000000000001 ne se distingue du seuil de signification "
         "0,05 que par les arrondis du calcul" + nnbsp +
             ": à ces arrondis près, elle est atteinte sans aucun effet. Saisissez une puissance "
             "visée plus nettement supérieure au seuil, ou renoncez aux bornes de futilité"},
        {"two proportions, detectable effect at the level",
         asking("proportions-two-sample-z", T::detectable_effect,
                with_integer(RawValues().set("power_target", 0.05), "participants_per_arm", 100),
                looks),
         "no solution for `detectable_effect`: the target power 0.05 is not above the power at no "
         "effect",
         "aucune solution pour `detectable_effect`" + nnbsp +
             ": la puissance visée 0,05 ne dépasse pas la puissance en l’absence d’effet"},
    };
    each_in_both_languages(refusals, 1, [](const Refusal& c, const Asked& answer) {
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
    });
}

// Every method that sizes for a target power or solves for the effect, at
// its defaults and at its first published example's request, asked for
// targets at and below the level: without modifiers, and under each modifier
// it admits (the group-sequential design also one-sided where the method has
// a sidedness, and with non-binding and binding futility). No refusal is a
// solver's own text, and a size the method answers is answered under every
// modifier too, or refused as an input the modifier cannot take.
TEST(PowerTargets, AtAndBelowTheLevelEveryRouteAnswersAsTheMethodDoes) {
    const auto solver_text = [](const std::string& text) {
        return text.find("search bracket") != std::string::npos ||
               text.find("sign change") != std::string::npos ||
               text.find("no convergence") != std::string::npos;
    };
    struct Route {
        std::vector<std::string> modifiers;
        std::vector<std::pair<std::string, std::string>> choices;
    };
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        std::vector<Route> routes = {{}};
        for (const std::string_view id : method->admitted_modifiers()) {
            routes.push_back({{std::string(id)}, {}});
            if (id != "group_sequential") continue;
            for (const char* futility : {"none", "non_binding", "binding"}) {
                routes.push_back({{"group_sequential"}, {{"futility", futility}, {"tails", "one_sided"}}});
                if (std::string_view(futility) != "none")
                    routes.push_back({{"group_sequential"}, {{"futility", futility}}});
            }
        }
        for (const InferenceTarget target :
             {InferenceTarget::sample_size, InferenceTarget::detectable_effect}) {
            const auto offered =
                std::ranges::find(schema->targets, target, &TargetAvailability::target);
            if (offered == schema->targets.end() || !offered->available) continue;
            std::vector<ComputeRequest> bases = {asking(method->id(), target, RawValues())};
            if (auto example = example_requests::base_request(*method, target))
                bases.push_back(std::move(*example));
            for (const ComputeRequest& base : bases) {
                double alpha = 0.05;
                if (const auto a = base.values.values.find("alpha"); a != base.values.values.end())
                    if (const double* entered = a->second.if_real()) alpha = *entered;
                const std::set<double> targets = {1e-4, 0.01, 0.04, alpha / 2, alpha};
                for (const double goal : targets) {
                    std::optional<bool> answered;
                    for (const Route& route : routes) {
                        ComputeRequest request = base;
                        for (const std::string& id : route.modifiers)
                            if (std::ranges::find(request.modifiers, id, &ModifierSpec::id) ==
                                request.modifiers.end())
                                request.modifiers.push_back(ModifierSpec{id});
                        for (const auto& [id, option] : route.choices)
                            request.values.values.insert_or_assign(id, ParamValue::choice(option));
                        if (!route.choices.empty()) request.values.set("beta_spending_gamma", -2.0);
                        request.values.units.erase("power_target");
                        request.values.set("power_target", goal);
                        request.simulation =
                            SimulationSpec{SimulationSpec::min_replications, std::nullopt};
                        const auto answer = catalogue().compute(request);
                        const std::string where = std::string(method->id()) + " (" +
                                                  std::string(target_name(target)) + ") " +
                                                  (route.modifiers.empty() ? "" : route.modifiers[0]) +
                                                  " for " + engine::format_num_en(goal);
                        if (route.modifiers.empty()) answered = answer.has_value();
                        if (answer) continue;
                        EXPECT_FALSE(solver_text(answer.error().text()))
                            << where << ": " << answer.error().text();
                        if (target == InferenceTarget::sample_size && answered.value_or(false)) {
                            EXPECT_FALSE(std::holds_alternative<ComputeError::NoSolution>(
                                answer.error().kind))
                                << where << ": " << answer.error().text();
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
