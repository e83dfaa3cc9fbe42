// The detectable effect through `ulvarn compute`, in English and in French,
// of designs entered in other units and of targets just above the level.
// The search stepped from 1e-9 in the entered units: a standard deviation of
// 1e-9 (a nanomolar spread in mol/L) was refused, "the power is already 1
// where “Difference to detect” is 0", and a target 1e-10 above the level
// was said not to be above "the power at no effect, 0.0500000004 (the
// significance level)", a power computed 1e-9 from the null. Upwards it
// stopped at 1e15 in the entered units: an SD of 2e16 (femtograms) was
// refused, "the power rises with the effect but no higher than 0.062263,
// however large the effect".

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/i18n/format_num.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;
using compute_command::with_integer;
using T = InferenceTarget;

// The method's first published request of its detectable effect, with the
// defaults it leaves out written in, so that every entry can be moved.
ComputeRequest first_example(std::string_view method_id) {
    const Method* method = catalogue().find_method(method_id);
    EXPECT_NE(method, nullptr) << method_id;
    if (method == nullptr) return {};
    auto request = example_requests::base_request(*method, T::detectable_effect);
    EXPECT_TRUE(request.has_value()) << method_id;
    if (!request) return {};
    EXPECT_TRUE(catalogue().pin_defaults(*request).has_value()) << method_id;
    return *request;
}

// Each entry named times scale^power, element by element for a list.
ComputeRequest scaled(ComputeRequest request, const std::map<std::string, int>& entries,
                      double scale) {
    for (const auto& [id, power] : entries) {
        ParamValue& value = request.values.values.at(id);
        const double factor = std::pow(scale, power);
        if (const double* real = value.if_real()) {
            value = ParamValue::real(*real * factor);
        } else if (const auto* list = value.if_vector()) {
            std::vector<double> moved = *list;
            for (double& x : moved)
                x *= factor;
            value = ParamValue::vector(std::move(moved));
        } else {
            ADD_FAILURE() << id << " holds no number";
        }
    }
    return request;
}

// What an answer states of the effect it detects: the value, the power
// there, and the row of the entry solved for, as the form shows it.
struct Answer {
    double effect;
    double power;
    nlohmann::json solved;
};

// The answer in the language, or nothing (a failure) when it is refused.
std::optional<Answer> detected(const ComputeRequest& request, std::string_view lang) {
    const Outcome outcome = compute(request, lang);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    if (outcome.status != 0) return std::nullopt;
    const auto json = nlohmann::json::parse(outcome.out);
    Answer answer{json.at("achieved").at("detectable_effect").get<double>(),
                  json.at("achieved").at("power").get<double>(), nullptr};
    for (const auto& row : json.at("assumptions"))
        if (row.at("role") == "solved") answer.solved = row;
    return answer;
}

i18n::Lang language(std::string_view lang) {
    return lang == "en" ? i18n::Lang::En : i18n::Lang::Fr;
}

// The narrow no-break space French sets inside its quotation marks.
const std::string nnbsp = "\u202F";

// The request is refused, in each language, with words that say these.
void refused_saying(const ComputeRequest& request,
                    const std::map<std::string_view, std::string>& said) {
    for (const auto& [lang, words] : said) {
        SCOPED_TRACE(std::string(lang));
        const Outcome outcome = compute(request, lang);
        ASSERT_EQ(outcome.status, 1) << outcome.out;
        EXPECT_NE(outcome.err.find(words), std::string::npos) << outcome.err;
    }
}

// Designs of several families with their scale moved by 1e-6, 1e-9 and
// 1e-12, and by 1e6, 1e12 and 1e18, each entry on the outcome's scale moved
// with it (a rate and its exposure the opposite ways): each detects its
// unscaled effect times the scale, to the search's 1e-9 of it, at its target
// power, and shows it in each language. At 86 per arm the pooled t test detects 0.497143233011491
// SD (R 4.2.2, power.t.test(n = 86, power = 0.9, strict = TRUE, tol = 1e-14)).
TEST(EffectsAtAnyScale, ADesignEnteredInOtherUnitsDetectsTheSameEffectInThem) {
    struct Case {
        std::string name;
        ComputeRequest request;
        std::map<std::string, int> entries;
    };
    const auto framed = [](const char* frame, std::int64_t per_arm) {
        return asking("means-two-sample-known-variance", T::detectable_effect,
                      with_integer(with_choice(RawValues()
                                                   .set("alpha", 0.025)
                                                   .set("power_target", 0.8)
                                                   .set("sd", 1.0)
                                                   .set("margin", 0.3),
                                               "frame", frame),
                                   "participants_per_arm", per_arm),
                      {"frame"});
    };
    const std::vector<Case> cases = {
        {"a pooled t test at 86 per arm",
         asking("means-two-sample-pooled", T::detectable_effect,
                with_integer(RawValues().set("sd", 1.0).set("power_target", 0.9),
                             "participants_per_arm", 86)),
         {{"sd", 1}}},
        {"known-variance means", first_example("means-two-sample-known-variance"), {{"sd", 1}}},
        {"a Wilcoxon signed-rank test", first_example("means-wilcoxon-signed-rank"), {{"sd", 1}}},
        {"a Mann–Whitney test", first_example("means-mann-whitney"), {{"sd", 1}}},
        {"multisite means", first_example("means-multisite"), {{"sd", 1}}},
        {"a rate of change", first_example("means-rate-of-change"), {{"sd", 1}}},
        {"a dose–response contrast",
         first_example("pharma-dose-response-continuous"),
         {{"sd", 1}, {"group_means", 1}}},
        {"Williams' minimum effective dose", first_example("pharma-williams-med"), {{"sd", 1}}},
        {"two Poisson rates per unit of exposure",
         first_example("rates-two-poisson-difference"),
         {{"rate_control", 1}, {"rate_treatment", 1}, {"exposure_per_participant", -1}}},
        {"non-inferiority of known-variance means",
         framed("non_inferiority", 200),
         {{"sd", 1}, {"margin", 1}}},
        {"equivalence of known-variance means",
         framed("equivalence", 400),
         {{"sd", 1}, {"margin", 1}}},
    };
    for (const Case& c : cases) {
        const auto unscaled = detected(c.request, "en");
        ASSERT_TRUE(unscaled.has_value()) << c.name;
        if (c.request.method_id == "means-two-sample-pooled") {
            EXPECT_NEAR(unscaled->effect, 0.497143233011491, 1e-12);
        }
        const double target = *c.request.values.values.at("power_target").if_real();
        for (const double scale : {1e-6, 1e-9, 1e-12, 1e6, 1e12, 1e18}) {
            for (const std::string_view lang : {"en", "fr"}) {
                SCOPED_TRACE(c.name + " at a scale of " + engine::format_num_en(scale) + " (" +
                             std::string(lang) + ")");
                const auto answer = detected(scaled(c.request, c.entries, scale), lang);
                if (!answer) continue;
                EXPECT_NEAR(answer->effect / scale, unscaled->effect,
                            1e-9 * std::abs(unscaled->effect));
                EXPECT_NEAR(answer->power, target, 1e-12);
                ASSERT_TRUE(answer->solved.is_object());
                const double value = answer->solved.at("value").get<double>();
                EXPECT_EQ(answer->solved.at("display"),
                          engine::format_num_in(value, language(lang)));
            }
        }
    }
}

// Targets 1e-9, 1e-10 and 1e-11 above the level, across the families the
// search refused them in, "not above the power at no effect, 0.0500000004
// (the significance level)": each is answered at its target, in each
// language, with an effect that shrinks with the target's excess over the
// level as a test whose power leaves the level with a slope does. The
// one-sample score test's power leaves it at φ(z)·z·(1 − 2p₀)/(p₀(1 − p₀)),
// 0.2182 per unit of difference at p₀ = 0.3: R 4.2.2's uniroot on its power
// (tol = 1e-30) gives 4.58313905e-10 for 1e-10 above 0.05, 7.23856780e-10
// above 0.025, to the 1e-7 that the rounding of a power near the level
// leaves of its excess.
TEST(EffectsAtAnyScale, JustAboveTheLevelTheEffectIsFoundInEveryFamily) {
    const std::vector<std::string_view> families = {"proportions-vaccine-efficacy-cohort",
                                                    "rates-two-poisson-ratio",
                                                    "survival-weighted-logrank",
                                                    "regression-poisson",
                                                    "variance-one-sample",
                                                    "cluster-multisite-proportions",
                                                    "pharma-dose-response-continuous",
                                                    "regression-multiple-r2-random"};
    const auto at = [](ComputeRequest request, double level, double excess) {
        request.values.units.erase("alpha");
        request.values.units.erase("power_target");
        request.values.set("alpha", level).set("power_target", level + excess);
        return request;
    };
    for (const std::string_view family : families) {
        const ComputeRequest example = first_example(family);
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(family) + " (" + std::string(lang) + ")");
            std::map<double, double> effects;
            for (const double excess : {1e-9, 1e-10, 1e-11}) {
                const auto answer = detected(at(example, 0.05, excess), lang);
                if (!answer) continue;
                EXPECT_NEAR(answer->power, 0.05 + excess, 1e-15) << excess;
                effects[excess] = answer->effect;
            }
            if (effects.size() != 3) continue;
            EXPECT_NEAR(effects[1e-10] / effects[1e-9], 0.1, 1e-5);
            EXPECT_NEAR(effects[1e-11] / effects[1e-9], 0.01, 1e-5);
        }
    }
    const ComputeRequest proportion = asking("proportions-one-sample-z", T::detectable_effect,
                                             with_integer(RawValues(), "participants", 100));
    for (const auto& [level, expected] :
         {std::pair{0.05, 4.58313905e-10}, {0.025, 7.23856780e-10}}) {
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE("a one-sample proportion at " + engine::format_num_en(level) + " (" +
                         std::string(lang) + ")");
            const auto answer = detected(at(proportion, level, 1e-10), lang);
            if (!answer) continue;
            EXPECT_NEAR(answer->effect, expected, 1e-5 * expected);
        }
    }
    // Under the looks a target 1e-13 above the level is met to the search's
    // 1e-12 in the power.
    ComputeRequest looks = at(proportion, 0.05, 1e-13);
    looks.modifiers.push_back(ModifierSpec{"group_sequential"});
    for (const std::string_view lang : {"en", "fr"}) {
        SCOPED_TRACE("a one-sample proportion under the looks (" + std::string(lang) + ")");
        const auto answer = detected(looks, lang);
        if (answer) EXPECT_NEAR(answer->power, 0.05 + 1e-13, 1e-12);
    }
}

// A design that rejects more often than its level where the effect is none
// is refused just above the level with the power computed there: a cure
// model whose cure rates differ rejects 38.9% of the time at a latency hazard
// ratio of 1.
TEST(EffectsAtAnyScale, JustAboveTheLevelARefusalQuotesThePowerAtNoEffect) {
    ComputeRequest cure = first_example("survival-cure-logrank");
    cure.values.units.erase("power_target");
    cure.values.set("alpha", 0.05).set("power_target", 0.0500000001);
    refused_saying(
        cure,
        {{"en",
          "the power is already 0.388671 where “Latency hazard ratio to detect” is 1, next to the "
          "value the test compares against, and not below the target power 0.0500000001"},
         {"fr", "la puissance vaut déjà 0,388671 là où «" + nnbsp +
                    "Rapport des risques de latence à détecter" + nnbsp +
                    "» vaut 1, tout près de la valeur de référence du test, et n’est pas "
                    "inférieure à la puissance visée 0,0500000001"}});
}

// An effect beyond every effect the search can try is refused where it
// stopped: a matched case-control study whose exposure varies by an SD of
// 1e-6 (micrograms entered in grams) needs an odds ratio per unit of
// exposure beyond half the largest double. It was said that no effect
// raises the power above 0.05, "the design cannot tell an effect from none".
TEST(EffectsAtAnyScale, BeyondTheFarthestEffectARefusalSaysWhereTheSearchStopped) {
    const ComputeRequest request =
        scaled(first_example("epi-matched-case-control-quantitative"), {{"sd_exposure", 1}}, 1e-6);
    refused_saying(
        request,
        {{"en",
          "the power rises with the effect but is still 0.050005 where “Odds ratio per unit of "
          "exposure to detect” is 8.98847e307, the farthest the search goes in that direction"},
         {"fr", "la puissance augmente avec l’effet mais ne vaut encore que 0,050005 là où «" +
                    nnbsp + "Rapport de cotes par unité d’exposition à détecter" + nnbsp +
                    "» vaut 8,98847e307, l’effet le plus éloigné que la recherche essaie dans ce "
                    "sens"}});
}

}  // namespace
}  // namespace sorvelt::shell
