// Critical values at a tiny level, through `ulvarn compute` in English and in
// French: at α 1e-15 each design answers the size mpmath finds, and its
// power there and one below meets mpmath's within 1e-6
// (reference/make_tiny_level_powers.py, output committed beside it). A
// critical value taken as the quantile of 1 − α/2 had lost its digits before
// any law was asked: 644, 628 and 346 were answered where 646, 630 and 347
// are right. Tukey's comparison of two groups is the pooled t test at every
// level, under each definition of power (reference/make_two_group_tukey_powers.py):
// a studentised range taken at 1 − α answered 721 per group at α 5e-16,
// claiming 0.90088, where 723 are needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;

struct Reference {
    const char* method;
    int size;
    double power;
    double power_below;
};

const Reference references[] = {
#include "apps/desktop/tests/reference/tiny_level_powers.inc"
};

struct Design {
    const char* method;
    const char* axis;
    RawValues values;
};

RawValues choosing(RawValues values, const std::string& id, const std::string& option) {
    values.values.insert_or_assign(id, ParamValue::choice(option));
    return values;
}

RawValues means() {
    return RawValues().set("difference", 0.05).set("sd", 0.1);
}

const Design designs[] = {
    {"means-two-sample-pooled", "participants_per_arm", means()},
    {"means-tukey-all-pairs", "participants_per_group",
     RawValues().set("groups", 2).set("mean_difference", 0.05).set("sd", 0.1)},
    {"means-two-sample-known-variance", "participants_per_arm", means()},
    {"means-one-sample", "participants", means()},
    {"categorical-chi-square-goodness-of-fit", "participants",
     RawValues().set("categories", 3).set("parameters_estimated", 0).set("effect_size_w", 0.3)},
    {"anova-one-way-f", "participants_per_arm",
     RawValues().set("groups", 3).set("sd", 1).set("sd_of_means", 0.25)},
};

nlohmann::json answer(const ComputeRequest& request, const char* lang) {
    const compute_command::Outcome o = compute(request, lang);
    EXPECT_EQ(o.status, 0) << request.method_id << " " << lang << "\n" << o.err;
    return nlohmann::json::parse(o.out, nullptr, false);
}

TEST(TinyLevels, SizesAndPowersAtAlphaOneInTenToTheFifteenAgreeWithMpmath) {
    ASSERT_EQ(std::size(references), std::size(designs));
    for (std::size_t i = 0; i < std::size(designs); ++i) {
        const Design& d = designs[i];
        const Reference& r = references[i];
        ASSERT_EQ(std::string(d.method), r.method);
        for (const char* lang : {"en", "fr"}) {
            RawValues sized = d.values.clone().set("alpha", 1e-15).set("power_target", 0.8);
            const nlohmann::json at_size =
                answer(asking(d.method, InferenceTarget::sample_size, sized), lang);
            ASSERT_TRUE(at_size.is_object()) << d.method;
            const nlohmann::json& component = at_size["size"]["components"][0];
            EXPECT_EQ(component["axis_id"], d.axis) << d.method;
            EXPECT_EQ(component["value"], r.size) << d.method << " " << lang;
            EXPECT_NEAR(at_size["achieved"]["power"].get<double>(), r.power, 1e-6) << d.method;

            RawValues below = d.values.clone().set("alpha", 1e-15).set(d.axis, r.size - 1);
            const nlohmann::json at_below =
                answer(asking(d.method, InferenceTarget::power, below), lang);
            ASSERT_TRUE(at_below.is_object()) << d.method;
            EXPECT_NEAR(at_below["achieved"]["power"].get<double>(), r.power_below, 1e-6)
                << d.method;
        }
    }
}

struct TwoGroupTukey {
    const char* definition;
    double alpha;
    int size;
    double power;
    double power_below;
};

const TwoGroupTukey two_group_tukey[] = {
#include "apps/desktop/tests/reference/two_group_tukey_powers.inc"
};

TEST(TinyLevels, TukeyWithTwoGroupsIsThePooledTAtEveryLevel) {
    for (const TwoGroupTukey& r : two_group_tukey) {
        const RawValues design = choosing(
            RawValues().set("groups", 2).set("mean_difference", 0.5).set("sd", 1).set("alpha", r.alpha),
            "power_definition", r.definition);
        for (const char* lang : {"en", "fr"}) {
            const nlohmann::json at_size = answer(
                asking("means-tukey-all-pairs", InferenceTarget::sample_size,
                       design.clone().set("power_target", 0.9)),
                lang);
            ASSERT_TRUE(at_size.is_object()) << r.definition << " " << r.alpha;
            EXPECT_EQ(at_size["size"]["components"][0]["value"], r.size)
                << r.definition << " " << r.alpha << " " << lang;
            EXPECT_NEAR(at_size["achieved"]["power"].get<double>(), r.power, 1e-9)
                << r.definition << " " << r.alpha;
            const nlohmann::json at_below = answer(
                asking("means-tukey-all-pairs", InferenceTarget::power,
                       design.clone().set("participants_per_group", r.size - 1)),
                lang);
            ASSERT_TRUE(at_below.is_object()) << r.definition << " " << r.alpha;
            EXPECT_NEAR(at_below["achieved"]["power"].get<double>(), r.power_below, 1e-9)
                << r.definition << " " << r.alpha;
        }
    }
}

// The laws known only to an absolute error (the many-to-one law, the
// studentised range, the exact laws of r and of R², the noncentral t of the
// point-biserial test under a reference other than 0 and of the one-sided
// normal tolerance limit, Williams' law of the top dose, the joint normal
// law of MaxCombo's statistics in its tails) refuse a level below the one at which their
// critical value still holds the power within 1e-6, and answer from it up.
// The refusal names the level as it was entered, and the bound, under every
// target the method offers: a size search that starts below the method's
// smallest size, and an effect search that starts next to the null, are
// refused for the level, not for the size or the effect's room.
struct Reach {
    const char* method;
    const char* axis;
    int size;
    double smallest;
    RawValues values = {};
    // The level refused, below times the bound, as the refusal quotes it in
    // English: 0.999 × 1e-6 is 9.989999999999999e-7, which reads 0.000000999.
    const char* quoted = "";
    double below = 0.99;
};

const Reach reaches[] = {
    {"means-dunnett-vs-control", "participants_per_group", 40, 1e-8, {}, "9.9e-9"},
    {"means-dunnett-vs-control", "participants_per_group", 400, 1e-8,
     RawValues().set("treatments", 2), "1e-9", 0.1},
    {"means-tukey-all-pairs", "participants_per_group", 40, 1e-7, {}, "9.9e-8"},
    {"correlation-pearson-one", "participants", 60, 1e-6, {}, "0.00000099"},
    {"correlation-pearson-one", "participants", 60, 1e-6, {}, "0.000000999", 0.999},
    {"regression-multiple-r2-random", "participants", 80, 1e-6, {}, "0.00000099"},
    {"regression-multiple-r2-random", "participants", 80, 1e-6, {}, "0.0000001", 0.1},
    {"correlation-point-biserial", "participants", 150, 1e-9,
     choosing(RawValues().set("correlation_null", 0.1).set("correlation", 0.6), "design",
              "fixed"),
     "9.9e-10"},
    {"tolerance-interval-normal", "participants", 800, 1e-9,
     choosing(RawValues(), "interval", "one_sided"), "9.9e-10"},
    {"pharma-williams-med", "participants_per_group", 40, 1e-10, {}, "9.9e-11"},
    {"survival-maxcombo", "participants_total", 200, 0.005, {}, "0.00495"},
    {"survival-maxcombo", "participants_total", 200, 0.01,
     choosing(RawValues(), "tails", "two_sided"), "0.0099"},
};

// The targets the method offers, of those a level refusal can meet.
std::vector<InferenceTarget> offered_targets(const char* method) {
    std::vector<InferenceTarget> offered;
    const auto schema = catalogue().effective_schema(method, {});
    EXPECT_TRUE(schema) << method;
    if (!schema) return offered;
    for (const TargetAvailability& t : schema->targets) {
        if (t.available && (t.target == InferenceTarget::power ||
                            t.target == InferenceTarget::sample_size ||
                            t.target == InferenceTarget::detectable_effect))
            offered.push_back(t.target);
    }
    return offered;
}

// Those two noncentral t designs at their bound, against mpmath
// (reference/make_reach_powers.py, output committed beside it).
struct ReachPower {
    const char* method;
    int size;
    double power;
};

const ReachPower reach_powers[] = {
#include "apps/desktop/tests/reference/reach_powers.inc"
};

TEST(TinyLevels, LawsKnownToAnAbsoluteErrorRefuseTheLevelsBeyondTheirReach) {
    for (const Reach& r : reaches) {
        for (const char* lang : {"en", "fr"}) {
            const double below = r.smallest * r.below;
            for (const InferenceTarget target : offered_targets(r.method)) {
                SCOPED_TRACE(std::string(r.method) + " " + lang + " " +
                             std::string(target_name(target)));
                RawValues values = r.values.clone().set("alpha", below);
                if (target != InferenceTarget::sample_size) values.set(r.axis, r.size);
                const compute_command::Outcome refused =
                    compute(asking(r.method, target, values), lang);
                EXPECT_EQ(refused.status, 1);
                const nlohmann::json error = nlohmann::json::parse(refused.out, nullptr, false);
                ASSERT_TRUE(error.is_object()) << refused.out;
                EXPECT_EQ(error["kind"], "invalid_parameter") << refused.out;
                EXPECT_EQ(error["param_id"], "alpha") << refused.out;
                const std::string reason = error.value("reason", "");
                const bool en = std::string(lang) == "en";
                EXPECT_NE(reason.find(en ? "the smallest at which" : "le plus petit pour lequel"),
                          std::string::npos)
                    << reason;
                std::string level = r.quoted;
                if (!en) std::ranges::replace(level, '.', ',');
                const std::string said =
                    en ? "a significance level of " + level + " is below "
                       : "un risque de première espèce de " + level + " est inférieur";
                EXPECT_NE(reason.find(said), std::string::npos) << reason;
            }

            const nlohmann::json at_bound =
                answer(asking(r.method, InferenceTarget::power,
                              r.values.clone().set("alpha", r.smallest).set(r.axis, r.size)),
                       lang);
            ASSERT_TRUE(at_bound.is_object()) << r.method;
            EXPECT_TRUE(at_bound["achieved"]["power"].is_number()) << r.method;
            for (const ReachPower& p : reach_powers) {
                if (std::string(p.method) != r.method) continue;
                EXPECT_EQ(p.size, r.size) << r.method;
                EXPECT_NEAR(at_bound["achieved"]["power"].get<double>(), p.power, 1e-6)
                    << r.method;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
