// Target powers at and a hair above the significance level, through `ulvarn
// compute`, in English and in French. A group-sequential design for a target
// just above its level is answered at once, its inflation the one the
// targets a little further above the level converge to: at 1e-12 above a
// two-sided 0.05 the fixed drift came out 0 and the search for the design
// drift, doubling the top of a range that started there, never ended; at
// 1e-11 above it the fixed drift was 10% off and the design drift's range
// held no root, a solver's text; one-sided, the design drift's range was
// narrower than its search's 1e-9 at once, an inflation of 0.998; with
// binding futility, 1e-9 above, 1.0768 where it is 1.0373, and closer the
// level its bounds spend, placed anew at each drift, moved the drift's search
// off its range (a solver's text) and the inflation off its limit. And under
// the detectable effect a target equal to the level is answered as one just
// below it, in every method and at every level, with the level quoted as
// entered: the last bit of the power next to the null (0.05000000000000004,
// or 0.04999999999999993) answered a difference of 3.2e-8 with 5.0% power or
// refused it by turns; a target just above it that no effect is found for is
// refused with the power at no effect, not the level below the target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/base/processor_time.hpp"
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
using T = InferenceTarget;

const std::string nnbsp = "\u202F";

bool solver_text(const std::string& text) {
    return text.find("search bracket") != std::string::npos ||
           text.find("sign change") != std::string::npos ||
           text.find("no convergence") != std::string::npos;
}

TEST(NearLevelSearches, AGroupSequentialDesignJustAboveTheLevelIsAnsweredInEitherLanguage) {
    const std::vector<std::string_view> looks = {"group_sequential"};
    const double level = 0.010588;
    const auto one_sided = [&](double target, const char* futility) {
        RawValues values = with_choice(
            with_choice(RawValues().set("power_target", target), "tails", "one_sided"),
            "futility", futility);
        if (std::string_view(futility) != "none") values.set("beta_spending_gamma", -2.0);
        return asking("survival-logrank-schoenfeld", T::sample_size, values, looks);
    };
    // One-sided through a margin of 1e-9.
    RawValues binding_known_variance = with_integer(
        RawValues().set("power_target", 0.050000000001).set("margin", 1e-9), "looks", 5);
    for (const auto& [id, option] :
         {std::pair{"frame", "superiority_margin"}, {"futility", "binding"},
          {"alpha_spending", "obrien_fleming"}, {"beta_spending", "obrien_fleming"}})
        binding_known_variance = with_choice(std::move(binding_known_variance), id, option);
    struct Case {
        const char* name;
        ComputeRequest request;
        std::int64_t size;
        // Said in the sentence, in English and in French.
        std::vector<std::string> english;
        std::vector<std::string> french;
    };
    const std::vector<Case> cases = {
        {"1e-12 above a two-sided 0.05",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", 0.5).set("power_target", 0.050000000001), looks),
         5,
         {"The target power was 5.0000000001%;",
          "inflating the fixed design's size by a factor of 1.0207"},
         {"La puissance visée était de 5,0000000001" + nnbsp + "%", "d’un facteur 1,0207"}},
        {"four modifiers, 3.6e-14 above 1.0588 %",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues()
                    .set("difference", 0.5)
                    .set("alpha", level)
                    .set("power_target", level + 3.6e-14),
                {"group_sequential", "dropout", "allocation", "nonadherence"}),
         5,
         {"The target power was 1.0588000000036%;",
          "inflating the fixed design's size by a factor of 1.009"},
         {"La puissance visée était de 1,0588000000036" + nnbsp + "%", "d’un facteur 1,009"}},
        {"1e-11 above a two-sided 0.05",
         asking("means-two-sample-known-variance", T::sample_size,
                RawValues().set("power_target", 0.05000000001), looks),
         3,
         {"inflating the fixed design's size by a factor of 1.02078."},
         {"d’un facteur 1,02078."}},
        {"1e-11 above a one-sided 0.05", one_sided(0.05000000001, "none"), 3,
         {"inflating the fixed design's size by a factor of 1.0365"},
         {"d’un facteur 1,0365"}},
        {"binding futility, 1e-9 above a one-sided 0.05", one_sided(0.050000001, "binding"), 3,
         {"inflating the fixed design's size by a factor of 1.0373"},
         {"d’un facteur 1,0373"}},
        // Refused with a solver's text, "no sign change over the search
        // bracket [0.999, 1.00899]", 2e-14 to 1e-13 above the level.
        {"binding futility, six looks, 2e-14 above a one-sided 1.0588 %",
         [&] {
             ComputeRequest request = one_sided(level + 2e-14, "binding");
             request.values.set("alpha", level);
             request.values = with_integer(std::move(request.values), "looks", 6);
             return request;
         }(),
         6,
         {"inflating the fixed design's size by a factor of 1.036"},
         {"d’un facteur 1,036"}},
        // 1.964942 where the targets from 3e-11 up give 2.013540: the fixed
        // design was taken at the nominal level, not the one the bounds
        // spend.
        {"binding futility, five O'Brien–Fleming looks, 1e-12 above a one-sided 0.05",
         asking("means-two-sample-known-variance", T::sample_size, binding_known_variance,
                {"frame", "group_sequential"}),
         5,
         {"inflating the fixed design's size by a factor of 2.0135"},
         {"d’un facteur 2,0135"}},
    };
    each_in_both_languages(cases, 0, [](const Case& c, const Asked& answer) {
        EXPECT_EQ(answer.json.at("size").at("components").at(0).at("value"), c.size);
        const std::string sentence = answer.json.at("justification");
        for (const std::string& said : answer.lang == "en" ? c.english : c.french)
            EXPECT_NE(sentence.find(said), std::string::npos) << said << "\n" << sentence;
    });
}

// The looks' inflation factor at a request, where it gives one.
std::optional<double> inflation_of(const ComputeResult& result) {
    for (const AssumptionRow& row : result.assumptions)
        if (row.param_id == "gs_inflation_factor") return row.value;
    return std::nullopt;
}

// Every method that admits the looks, at its defaults and at its first
// published example's request, sized, solved for its effect or for its power,
// two-sided, one-sided with each futility rule where it has a sidedness, and
// under four modifiers, at the levels 0.05 and 1.0588 %: each target from the
// level to 1e-6 above it is answered or refused in words, in moments; and from
// 1e-11 above the level up (1e-12 with binding futility), the inflation of a
// design whose drift converges as the target nears the level (non-binding
// futility needs a drift that does not shrink with its fixed one) is within
// 1e-3 of the inflation 1e-6 above it.
TEST(NearLevelSearches, EveryDesignWithLooksAnswersAtOnceJustAboveTheLevel) {
    // From which excess over the level the inflation has converged: a binding
    // futility design places its bounds anew at each drift, to the rounding
    // of their probabilities, and its inflation carries about 2e-16 over the
    // excess (2e-4 at 1e-12 above the level). Its six looks are those the
    // drift's search once refused with a solver's text 2e-14 to 1e-13 above
    // 1.0588 %.
    struct Route {
        std::vector<std::string> modifiers;
        std::vector<std::pair<std::string, std::string>> choices;
        std::optional<double> converged_from = 1e-11;
        std::optional<std::int64_t> looks = std::nullopt;
    };
    const std::vector<Route> routes = {
        {{"group_sequential"}, {}},
        {{"group_sequential"}, {{"tails", "one_sided"}}},
        {{"group_sequential"}, {{"tails", "one_sided"}, {"futility", "non_binding"}}, std::nullopt},
        {{"group_sequential"}, {{"tails", "one_sided"}, {"futility", "binding"}}, 1e-12, 6},
        {{"group_sequential", "dropout", "allocation", "nonadherence"}, {}},
    };
    const std::vector<double> offsets = {0,     3.6e-14, 1e-13, 1e-12, 1.1e-12,
                                         1e-11, 1e-10,   1e-9,  1e-6};
    constexpr double reference_offset = 1e-6;
    for (const auto& method : catalogue().methods()) {
        const auto admitted = method->admitted_modifiers();
        if (std::ranges::find(admitted, "group_sequential") == admitted.end()) continue;
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        for (const T target : {T::sample_size, T::detectable_effect, T::power}) {
            const auto offered =
                std::ranges::find(schema->targets, target, &TargetAvailability::target);
            if (offered == schema->targets.end() || !offered->available) continue;
            std::vector<ComputeRequest> bases;
            if (auto example = example_requests::base_request(*method, target))
                bases.push_back(std::move(*example));
            if (target != T::power) bases.push_back(asking(method->id(), target, RawValues()));
            for (const ComputeRequest& base : bases) {
                for (const double level : {0.05, 0.010588}) {
                    for (const Route& route : routes) {
                        if (!std::ranges::all_of(route.modifiers, [&](const std::string& id) {
                                return std::ranges::find(admitted, id) != admitted.end();
                            }))
                            continue;
                        std::map<double, double> inflation;
                        for (const double offset : offsets) {
                            ComputeRequest request = base;
                            for (const std::string& id : route.modifiers)
                                if (std::ranges::find(request.modifiers, id, &ModifierSpec::id) ==
                                    request.modifiers.end())
                                    request.modifiers.push_back(ModifierSpec{id});
                            for (const auto& [id, option] : route.choices)
                                request.values.values.insert_or_assign(id, ParamValue::choice(option));
                            if (route.looks)
                                request.values.values.insert_or_assign(
                                    "looks", ParamValue::integer(*route.looks));
                            request.values.set("beta_spending_gamma", -2.0);
                            request.values.units.erase("alpha");
                            request.values.units.erase("power_target");
                            request.values.set("alpha", level);
                            request.values.set("power_target", level + offset);
                            const std::string where =
                                std::string(method->id()) + " (" + std::string(target_name(target)) +
                                ") under " + route.modifiers.front() + " " +
                                (route.choices.empty() ? "" : route.choices.back().second) + " at " +
                                engine::format_num_en(level) + " + " +
                                engine::format_num_en(offset);
                            const double start = processor_seconds();
                            const auto answer = catalogue().compute(request);
                            EXPECT_LT(processor_seconds() - start, 1.0) << where;
                            if (!answer) {
                                EXPECT_FALSE(solver_text(answer.error().text()))
                                    << where << ": " << answer.error().text();
                                continue;
                            }
                            if (const auto factor = inflation_of(*answer)) inflation[offset] = *factor;
                        }
                        const auto reference = inflation.find(reference_offset);
                        if (!route.converged_from || reference == inflation.end()) continue;
                        for (const auto& [offset, factor] : inflation) {
                            if (offset < *route.converged_from) continue;
                            EXPECT_NEAR(factor / reference->second, 1.0, 1e-3)
                                << method->id() << " (" << target_name(target) << ") "
                                << route.modifiers.front() << " at " << level << " + " << offset
                                << ": " << factor << " against " << reference->second;
                        }
                    }
                }
            }
        }
    }
}

TEST(NearLevelSearches, ATargetPowerEqualToTheLevelHasNoSmallestEffectQuotedAsEntered) {
    struct Case {
        const char* name;
        ComputeRequest request;
        std::string english;
        std::string french;
    };
    const auto at = [](const char* method, RawValues values, double level) {
        return asking(method, T::detectable_effect,
                      values.set("alpha", level).set("power_target", level));
    };
    const auto refused = [&](double level) {
        const std::string en = engine::format_num_en(level);
        std::string fr = en;
        std::ranges::replace(fr, '.', ',');
        return std::pair{"no solution for `detectable_effect`: the target power " + en +
                             " is not above the power at no effect, " + en +
                             " (the significance level): every effect is detected at least that "
                             "often, so there is no smallest one.",
                         "aucune solution pour `detectable_effect`" + nnbsp +
                             ": la puissance visée " + fr +
                             " ne dépasse pas la puissance en l’absence d’effet, " + fr};
    };
    std::vector<Case> cases;
    // A crossover at its defaults, 33 per sequence: 3.2e-8 with 5.0% power
    // at 0.05, refused at 0.01 quoting 0.01000000000000001.
    for (const double level : {0.05, 0.01}) {
        const auto [en, fr] = refused(level);
        cases.push_back({"a crossover",
                         at("means-crossover-2x2",
                            with_integer(RawValues(), "participants_per_sequence", 33), level),
                         en, fr});
    }
    // A one-way analysis of variance, whose effect starts at its null's
    // bound: every effect reached 0.01 "and a smaller sample would answer the
    // question", while 0.05 was answered with a spread of 2.8e-8.
    for (const double level : {0.05, 0.01}) {
        const auto [en, fr] = refused(level);
        cases.push_back({"a one-way analysis of variance",
                         at("anova-one-way-f",
                            with_integer(RawValues(), "participants_per_arm", 12), level),
                         en, fr});
    }
    // A one-sample cure model, whose law holds the level to 2e-10 below it:
    // a hazard ratio of 0.998858 with 5.0% power.
    {
        const auto [en, fr] = refused(0.05);
        cases.push_back({"a cure model",
                         at("survival-one-sample-cure",
                            with_integer(RawValues(), "participants", 370), 0.05),
                         en, fr});
    }
    each_in_both_languages(cases, 1, [](const Case& c, const Asked& answer) {
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
    });
}

// A level left at its default is quoted as itself beside a target power
// within 1e-12 of it: the sentence and the level's row read "0.05000000000001",
// the target's digits, of a level of 0.05.
TEST(NearLevelSearches, ALevelLeftAtItsDefaultIsQuotedAsItselfBesideTheTarget) {
    struct Case {
        const char* name;
        ComputeRequest request;
    };
    const std::vector<Case> cases = {
        {"a pooled t test 1e-14 above the level",
         asking("means-two-sample-pooled", T::sample_size,
                RawValues().set("difference", 0.5).set("power_target", 0.05000000000001))},
    };
    each_in_both_languages(cases, 0, [](const Case&, const Asked& answer) {
        const std::string sentence = answer.json.at("justification");
        const std::string level = answer.in_its_language(
            "at a two-sided significance level of 0.05 (",
            "à un seuil de signification bilatéral de 0,05 (");
        EXPECT_NE(sentence.find(level), std::string::npos) << sentence;
        for (const auto& row : answer.json.at("assumptions")) {
            if (row.at("param_id") == "alpha")
                EXPECT_EQ(row.at("display"), answer.in_its_language("0.05", "0,05"));
            if (row.at("param_id") == "power_target")
                EXPECT_EQ(row.at("display"),
                          answer.in_its_language("0.05000000000001", "0,05000000000001"));
        }
    });
}

// Under a superiority margin nearer the null than the search's first step
// (1e-9), a target at or a hair above the level is detected at the margin,
// as it is under a wider one: the power just past the margin already held
// the target, so the search turned to the effects below the null and
// refused the request, "no effect in the direction the test looks for
// raises the power above 0.0249999995" (at a level of 0.025), and so with
// the looks.
TEST(NearLevelSearches, UnderAMarginNearerThanTheFirstStepTheLevelIsDetectedAtTheMargin) {
    struct Case {
        const char* name;
        ComputeRequest request;
        double margin;
    };
    const auto at_margin = [](double margin, double target,
                              std::vector<std::string_view> modifiers) {
        RawValues values = with_integer(RawValues()
                                            .set("alpha", 0.025)
                                            .set("power_target", target)
                                            .set("sd", 1.0)
                                            .set("margin", margin),
                                        "participants_per_arm", 63);
        return asking("means-two-sample-known-variance", T::detectable_effect,
                      with_choice(std::move(values), "frame", "superiority_margin"), modifiers);
    };
    const std::vector<Case> cases = {
        {"a margin of 5e-10 at the level", at_margin(5e-10, 0.025, {"frame"}), 5e-10},
        {"a margin of 1e-9 at the level", at_margin(1e-9, 0.025, {"frame"}), 1e-9},
        {"a margin of 1e-9 under the looks, 1e-16 above the level",
         at_margin(1e-9, 0.025 + 1e-16, {"frame", "group_sequential"}), 1e-9},
    };
    each_in_both_languages(cases, 0, [](const Case& c, const Asked& answer) {
        const auto& achieved = answer.json.at("achieved");
        EXPECT_NEAR(achieved.at("detectable_effect").get<double>(), c.margin, 1e-6 * c.margin);
        EXPECT_NEAR(achieved.at("power").get<double>(), 0.025, 1e-12);
    });
}

// Just above the level a refusal quotes what holds the target: the power
// computed at no effect, said to be the level only where it holds it, or, for
// a target within 1e-12 of the level taken as the level, that it lies within
// the level's rounding. A one-sample proportion 1e-10 above the level was
// refused with the power 1e-9 from the null, 0.0500000002, quoted as the
// power at no effect: its effect, 4.58314e-10, is found now.
TEST(NearLevelSearches, JustAboveTheLevelARefusalQuotesWhatHoldsTheTarget) {
    struct Case {
        const char* name;
        ComputeRequest request;
        std::string english;
        std::string french;
    };
    const std::vector<Case> cases = {
        // A test whose size at no effect is not its level was said to
        // reject at it: "0.050183 (the significance level)".
        {"two sensitivities, whose test's size is 0.050183 at a level of 0.05",
         asking("diagnostic-two-sensitivities", T::detectable_effect,
                with_integer(RawValues().set("power_target", 0.05), "diseased_per_group", 292)),
         "the target power 0.05 is not above the power at no effect, 0.050183: every effect is "
         "detected at least that often",
         "la puissance visée 0,05 ne dépasse pas la puissance en l’absence d’effet, "
         "0,050183" + nnbsp + ": tout effet est détecté au moins aussi souvent"},
        {"a delayed-effect log-rank 1e-14 above the level",
         asking("survival-weighted-logrank", T::detectable_effect,
                with_integer(RawValues().set("alpha", 0.05).set("power_target", 0.05000000000001),
                             "participants_total", 162)),
         "the target power 0.05000000000001 lies within the rounding of the significance level "
         "0.05, the power at no effect",
         "la puissance visée 0,05000000000001 ne se distingue du risque de première espèce 0,05, "
         "la puissance en l’absence d’effet, que par les arrondis du calcul"},
        // The level left at its default was quoted as the target within
        // 1e-12 of it that the user entered: "… of the significance level
        // 0.05000000000001".
        {"the same with the level left at its default",
         asking("survival-weighted-logrank", T::detectable_effect,
                with_integer(RawValues().set("power_target", 0.05000000000001),
                             "participants_total", 162)),
         "the target power 0.05000000000001 lies within the rounding of the significance level "
         "0.05, the power at no effect",
         "la puissance visée 0,05000000000001 ne se distingue du risque de première espèce 0,05, "
         "la puissance en l’absence d’effet, que par les arrondis du calcul"},
    };
    each_in_both_languages(cases, 1, [](const Case& c, const Asked& answer) {
        EXPECT_NE(answer.err.find(answer.in_its_language(c.english, c.french)), std::string::npos)
            << answer.err;
    });
}

// The requests the sweeps of a method that solves for its effect start from:
// its first published example's and its defaults with the size they need;
// none when the method does not offer the detectable effect.
std::vector<ComputeRequest> effect_bases(const Method& method) {
    const auto schema = catalogue().effective_schema(method.id(), {});
    EXPECT_TRUE(schema) << method.id();
    if (!schema) return {};
    const auto offered =
        std::ranges::find(schema->targets, T::detectable_effect, &TargetAvailability::target);
    if (offered == schema->targets.end() || !offered->available) return {};
    std::vector<ComputeRequest> bases;
    if (auto example = example_requests::base_request(method, T::detectable_effect))
        bases.push_back(std::move(*example));
    bases.push_back(example_requests::sized_defaults(method, T::detectable_effect));
    return bases;
}

// The request under the route's modifiers besides its own, at the level and
// the target power given, simulated with the fewest replications.
ComputeRequest at_level(ComputeRequest request, const std::vector<std::string>& route,
                        double level, double target) {
    for (const std::string& id : route)
        if (std::ranges::find(request.modifiers, id, &ModifierSpec::id) == request.modifiers.end())
            request.modifiers.push_back(ModifierSpec{id});
    request.values.units.erase("alpha");
    request.values.units.erase("power_target");
    request.values.set("alpha", level);
    request.values.set("power_target", target);
    request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
    return request;
}

// What a request answers, for a comparison of two targets: answered, or
// refused with the refusal's kind and the field or target it names.
std::string outcome_of(const std::expected<ComputeResult, ComputeError>& answer) {
    if (answer) return "answered";
    const ComputeError& e = answer.error();
    std::string out(e.kind_name());
    if (const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&e.kind))
        out += " " + invalid->param_id;
    if (const auto* missing = std::get_if<ComputeError::MissingParameter>(&e.kind))
        out += " " + missing->param_id;
    if (const auto* none = std::get_if<ComputeError::NoSolution>(&e.kind)) out += " " + none->target;
    return out;
}

// Every method that solves for its effect, at the request of its first
// published example and at its defaults with the size they need, without
// modifiers and under each it admits, at the levels 0.05 and 0.01: a target
// equal to the level is answered as one 1e-6 of it below, and where it has no
// smallest effect the level is quoted as entered.
TEST(NearLevelSearches, ATargetEqualToTheLevelIsAnsweredAsOneJustBelowIt) {
    for (const auto& method : catalogue().methods()) {
        const std::vector<ComputeRequest> bases = effect_bases(*method);
        if (bases.empty()) continue;
        std::vector<std::vector<std::string>> routes = {{}};
        for (const std::string_view id : method->admitted_modifiers())
            routes.push_back({std::string(id)});
        for (const ComputeRequest& base : bases) {
            for (const auto& route : routes) {
                for (const double level : {0.05, 0.01}) {
                    std::string outcomes[2];
                    for (int k = 0; k < 2; ++k) {
                        const auto answer = catalogue().compute(
                            at_level(base, route, level, k == 0 ? level * (1 - 1e-6) : level));
                        outcomes[k] = outcome_of(answer);
                        // A power at no effect that holds the level is
                        // quoted as the level entered.
                        if (k == 1 && !answer) {
                            const std::string text = answer.error().text();
                            const std::string quoted = "not above the power at no effect, ";
                            const auto at = text.find(quoted);
                            if (at != std::string::npos) {
                                const std::string power = text.substr(
                                    at + quoted.size(),
                                    text.find(' ', at + quoted.size()) - at - quoted.size());
                                if (std::abs(std::stod(power) - level) <= 1e-6 * level) {
                                    EXPECT_EQ(power, engine::format_num_en(level))
                                        << method->id() << ": " << text;
                                }
                            }
                        }
                    }
                    EXPECT_EQ(outcomes[1], outcomes[0])
                        << method->id() << (route.empty() ? "" : " under " + route.front())
                        << " at the level " << level;
                }
            }
        }
    }
}

// The number a text gives right after `words`, as printed (English digits, up
// to the next space or comma); none where the words are not in it.
std::optional<double> number_after(const std::string& text, const std::string& words) {
    const auto at = text.find(words);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + words.size();
    const std::size_t to = text.find_first_of(" ,", from);
    return std::stod(text.substr(from, to - from));
}

// Every method that solves for its effect, at the request of its first
// published example and at its defaults with the size they need, without
// modifiers and under the looks where it admits them, at the levels 0.05 and
// 0.01 and 0.025, for targets from the level to 1e-6 above it: a refusal that
// says the target is not above the power at no effect quotes a power, as
// printed, not below the target as printed and, where it is said to be the
// level, within 1e-6 of it (at 0.025 it read 0.03, and a test whose size at
// no effect is 0.050183 was said to reject at its level of 0.05), and one
// that puts the target within the
// rounding of the level quotes a target within 1e-12 of it; none gives a
// solver's text. The level was quoted as entered for a target 1e-10 or
// 1e-9 above it ("the target power 0.050000001 is not above the power at no
// effect, 0.05"), where the power next to the null, 0.050000002, holds the
// level to 1e-6 and is above the target.
TEST(NearLevelSearches, ARefusalJustAboveTheLevelSaysWhatIsTrue) {
    const std::vector<double> offsets = {0,     1e-13, 1e-12, 1e-11, 1e-10,
                                         1e-9,  1e-8,  1e-7,  1e-6};
    const std::string not_above = "is not above the power at no effect, ";
    const std::string within = "lies within the rounding of the significance level ";
    for (const auto& method : catalogue().methods()) {
        const std::vector<ComputeRequest> bases = effect_bases(*method);
        if (bases.empty()) continue;
        std::vector<std::vector<std::string>> routes = {{}};
        const auto admitted = method->admitted_modifiers();
        if (std::ranges::find(admitted, "group_sequential") != admitted.end())
            routes.push_back({"group_sequential"});
        for (const ComputeRequest& base : bases) {
            for (const auto& route : routes) {
                for (const double level : {0.05, 0.01, 0.025}) {
                    for (const double offset : offsets) {
                        const auto answer =
                            catalogue().compute(at_level(base, route, level, level + offset));
                        if (answer) continue;
                        const std::string text = answer.error().text();
                        const std::string where =
                            std::string(method->id()) + (route.empty() ? "" : " under the looks") +
                            " at " + engine::format_num_en(level) + " + " +
                            engine::format_num_en(offset) + ": " + text;
                        EXPECT_FALSE(solver_text(text)) << where;
                        const auto target = number_after(text, "the target power ");
                        if (const auto power = number_after(text, not_above)) {
                            ASSERT_TRUE(target.has_value()) << where;
                            EXPECT_GE(*power, *target) << where;
                            if (text.find(" (the significance level)") != std::string::npos)
                                EXPECT_LE(std::abs(*power - level), 1e-6 * level) << where;
                        }
                        if (const auto alpha = number_after(text, within)) {
                            ASSERT_TRUE(target.has_value()) << where;
                            EXPECT_GT(*target, *alpha) << where;
                            EXPECT_LE(*target - *alpha, 1e-12 * *alpha) << where;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
