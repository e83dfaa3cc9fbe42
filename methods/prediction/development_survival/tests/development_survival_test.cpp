// The time-to-event development method through its contract and the
// catalogue: its schema, Riley's recurrent VTE model and its rows at the size
// found, the ceiling of the Cox–Snell R² and its conversions, the refusals in
// their order, the risk criterion of §4.2, the derived rows with and without
// a size and under a scaled index target, the refusal of power, the sentence
// in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/prediction/development_survival/development_survival.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using contract_inputs::Inputs;
using development_survival::design_from;
using development_survival::max_r2;
using refusal_text::refusal_of;

// One instance serves every test; it is const, so no test can leave state behind for another.
const DevelopmentSurvival method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds a complete set of canonical inputs with allowances of 0.1 on shrinkage, 0.05 on optimism
// and 0.05 on the risk margin. The index target of 1 leaves those allowances unscaled.
IdMap<double> design(double p, double r2, double rate, double follow_up, double time) {
    return {{"predictor_parameters", p},   {"r_squared", r2},       {"event_rate", rate},
            {"mean_follow_up", follow_up}, {"time_point", time},    {"shrinkage_target", 0.9},
            {"optimism_target", 0.05},     {"margin_target", 0.05}, {"alpha", 0.05},
            {"half_width_target", 1}};
}

// The recurrent VTE inputs: 0.065 · 2.07 = 0.13455 expected events per participant, and an outcome
// risk at time 2 of 1 − e^(−0.13) ≈ 0.1219. Most tests start from these and change one or two
// entries.
IdMap<double> vte(double p = 25) {
    return design(p, 0.051, 0.065, 2.07, 2);
}

// Keeps the order of the rows, so comparing the ids also pins the order in which they are shown.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> out;
    for (const DerivedExtra& r : rows)
        out.push_back(r.id);
    return out;
}

// Asks for precision because the method refuses power.
ComputeRequest request(const IdMap<double>& nums) {
    ComputeRequest r;
    r.method_id = "prediction-development-survival";
    r.target = InferenceTarget::precision;
    for (const auto& [id, x] : nums)
        r.values.set(id, x);
    return r;
}

// The id lists are compared whole, so adding, removing or reordering a parameter has to be matched
// here.
TEST(PredictionDevelopmentSurvival, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "prediction-development-survival");
    EXPECT_EQ(method.metadata().module, "M9");
    EXPECT_EQ(method.effect_param(), "r_squared");
    // The modifiers are copied into a vector so that they can be compared with a literal list.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    std::vector<std::string> advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"predictor_parameters", "event_rate", "mean_follow_up",
                                             "time_point", "r_squared", "r_squared_nagelkerke",
                                             "shrinkage_target", "optimism_target", "margin_target",
                                             "half_width_target"}));
    EXPECT_EQ(advanced,
              (std::vector<std::string>{"optimism_target", "margin_target", "half_width_target"}));
    EXPECT_EQ(s.groups.at(0).variants.at(1).help, "Scaled to the ceiling at these rates.");
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    EXPECT_TRUE(s.targets.at(0).available);
    // An empty context is enough to show that the method warns of nothing here, even with its
    // inputs absent.
    EXPECT_TRUE(method.warnings(Inputs{}.context()).empty());
}

TEST(PredictionDevelopmentSurvival, RecurrentVteAndItsRowsAtTheSizeFound) {
    const auto result = catalogue_checks::facade().compute(request(vte()));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"), 4286);
    // A missing row and a row without a value both become NaN, which fails every comparison below,
    // including the two less-than checks.
    const auto value = [&](std::string_view id) {
        const auto it = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
        return it == result->assumptions.end() ? nan : it->value.value_or(nan);
    };
    // Shrinkage asks for the full 4286 and the other two criteria for less, which is why the
    // sentence names shrinkage as binding.
    EXPECT_EQ(value("n_shrinkage"), 4286);
    EXPECT_LT(value("n_optimism"), 4286);
    EXPECT_LT(value("n_risk"), 4286);
    // 4286 participants · 2.07 = 8872.02 of person-time; times the rate 0.065 that is 576.6813
    // events, and over 25 parameters 23.067252 each.
    EXPECT_NEAR(value("person_time"), 8872.02, 1e-9);
    EXPECT_NEAR(value("expected_events"), 576.6813, 1e-9);
    // The limits lie unevenly about the risk of 0.1219: about 0.0094 below it and 0.0093 above.
    EXPECT_NEAR(value("risk_lower"), 0.1125, 5e-5);
    EXPECT_NEAR(value("risk_upper"), 0.1312, 5e-5);
    EXPECT_NEAR(value("outcome_risk"), 0.1219, 5e-5);
    EXPECT_NE(result->justification.find("requires 4286 participants, about 577 outcome events "
                                         "(23.067252 per candidate parameter), driven by the "
                                         "expected shrinkage of the predictor effects:"),
              std::string::npos)
        << result->justification;
}

TEST(PredictionDevelopmentSurvival, CeilingOfTheCoxSnellRSquaredAndTheConversions) {
    EXPECT_NEAR(max_r2(0.065, 2.07), 0.554637, 5e-7);
    // Against mpmath at 40 digits: 1 − exp(2e(ln e − 1)) at e = λF.
    EXPECT_NEAR(max_r2(1, 1), 0.8646647167633873, 2e-16);
    // Few events per participant: the ceiling keeps its digits rather than
    // the 1.11022e-16 that 1 − exp leaves.
    EXPECT_NEAR(max_r2(0.1, 1e-17), 8.489306334778565e-17, 1e-28);
    // At e = 2.718… the logarithm is 1, the exponent vanishes and the ceiling is 0; beyond it the
    // ceiling turns negative, as at 3 events per participant.
    EXPECT_NEAR(max_r2(1, std::exp(1.0)), 0, 1e-15);
    EXPECT_LT(max_r2(1, 3), 0);
    Inputs in;
    in.nums = vte();
    // The Nagelkerke value is the Cox–Snell one over its ceiling, here 0.051 / 0.554637 ≈ 0.092,
    // so converting it back has to return 0.051.
    in.nums["r_squared_nagelkerke"] = 0.051 / max_r2(0.065, 2.07);
    // The first star opens the expected and the second the optional inside it: a conversion can
    // fail with an error, or succeed and have no value to give.
    EXPECT_NEAR(**method.to_canonical("fit", "nagelkerke", in.values()), 0.051, 1e-15);
    // The Cox–Snell variant is the canonical scale itself, so its value passes through unchanged
    // and is compared exactly.
    EXPECT_EQ(**method.to_canonical("fit", "cox_snell", in.values()), 0.051);
    EXPECT_NEAR(method.from_canonical("fit", "nagelkerke", in.values())->front().value,
                0.051 / 0.554637, 1e-5);
    // From e = 2.718… the ceiling is not positive: nothing to show on that scale.
    in.nums["mean_follow_up"] = 50;
    EXPECT_FALSE(method.from_canonical("fit", "nagelkerke", in.values()));
    in.nums["event_rate"] = 0;
    // A rate of 0 gives no conversion, yet it is not an error: the expected holds an empty
    // optional.
    EXPECT_FALSE(*method.to_canonical("fit", "nagelkerke", in.values()));
    in.nums.erase("event_rate");
    EXPECT_FALSE(method.from_canonical("fit", "nagelkerke", in.values()));
    // Without a rate the ceiling cannot be computed, but the Cox–Snell scale does not need it and
    // still shows its value.
    EXPECT_EQ(method.from_canonical("fit", "cox_snell", in.values())->front().value, 0.051);
    EXPECT_FALSE(method.from_canonical("other", "cox_snell", in.values()));
    // An unknown variant of a known group and an unknown group are distinct errors; the two calls
    // tell them apart.
    EXPECT_EQ(method.to_canonical("fit", "x", in.values()).error(),
              ComputeError::unknown_variant("fit", "x"));
    EXPECT_EQ(method.to_canonical("x", "cox_snell", in.values()).error(),
              ComputeError::unknown_group("x"));
}

// Several cases break two inputs at once, and the refusal expected shows which check comes first.
// The wording is compared in full, so a change of order or of text shows up here.
TEST(PredictionDevelopmentSurvival, RefusalsInTheirOrder) {
    const std::string positive = "must be positive";
    const std::string allowance = "an allowance must lie strictly between 0 and 1";
    const std::string r2 =
        "r_squared: the anticipated Cox–Snell R² must lie strictly between 0 "
        "and its ceiling of ";
    // Each change edits a fresh copy of the VTE inputs, so whatever a case does not touch is
    // valid.
    struct Case {
        const char* what;
        std::function<void(IdMap<double>&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"no p", [](IdMap<double>& m) { m.erase("predictor_parameters"); },
         "missing predictor_parameters"},
        {"p 0.5", [](IdMap<double>& m) { m["predictor_parameters"] = 0.5; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"p +∞", [](IdMap<double>& m) { m["predictor_parameters"] = inf; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"no follow-up, time point 0",
         [](IdMap<double>& m) {
             // The absent follow-up is reported although the time point is out of range too: the
             // follow-up is dealt with before the time point's range.
             m.erase("mean_follow_up");
             m["time_point"] = 0;
         },
         "missing mean_follow_up"},
        {"rate 0 and time point NaN",
         [](IdMap<double>& m) {
             // Both values are invalid, and the rate is refused first.
             m["event_rate"] = 0;
             m["time_point"] = nan;
         },
         "event_rate: " + positive},
        {"follow-up +∞", [](IdMap<double>& m) { m["mean_follow_up"] = inf; },
         "mean_follow_up: " + positive},
        {"time point −1", [](IdMap<double>& m) { m["time_point"] = -1; },
         "time_point: " + positive},
        {"no R²", [](IdMap<double>& m) { m.erase("r_squared"); }, "missing r_squared"},
        {"λF ≥ e",
         [](IdMap<double>& m) {
             // The product is 3, past 2.718…, where the ceiling is 1 − e^(6(ln 3 − 1)) ≈ −0.80701.
             // It is still finite, so the message can quote it.
             m["event_rate"] = 1;
             m["mean_follow_up"] = 3;
         },
         r2 + "\u22120.80701 at 3 expected events per participant"},
        {"λF so large that the ceiling overflows",
         [](IdMap<double>& m) {
             // At 2070 events per participant the exponent is about 27,000, far beyond what a
             // double can raise e to. The ceiling has no finite value to print, so the message
             // gives the events and the bound on them instead.
             m["event_rate"] = 1000;
             m["mean_follow_up"] = 2.07;
         },
         "r_squared: the Cox–Snell R² has no positive ceiling at 2070 expected events per "
         "participant (the rate times the mean follow-up); it has one only below 2.718282"},
        {"λF so large that it overflows",
         [](IdMap<double>& m) {
             // Here the product itself exceeds the largest double, so not even the number of
             // events can be quoted, and the refusal is laid on the rate.
             m["event_rate"] = 1.79e308;
             m["mean_follow_up"] = 2;
         },
         "event_rate: the expected events per participant (the rate times the mean follow-up) "
         "overflow; the Cox–Snell R² has a positive ceiling only below 2.718282 of them"},
        {"R² at the ceiling",
         [](IdMap<double>& m) {
             // 0.5 · 2 = 1 event per participant puts the ceiling at 1 − e^(−2) ≈ 0.864665. An R²
             // equal to it is refused, since the bound is strict.
             m["event_rate"] = 0.5;
             m["mean_follow_up"] = 2;
             m["r_squared"] = 1 - std::exp(-2.0);
         },
         r2 + "0.864665 at 1 expected event per participant"},
        {"S = R²", [](IdMap<double>& m) { m["shrinkage_target"] = 0.051; },
         "shrinkage_target: the shrinkage factor must lie strictly between the anticipated R² "
         "and 1"},
        {"δ 0 and no margin",
         [](IdMap<double>& m) {
             // The optimism allowance of 0 is invalid, but the absent margin is reported first:
             // both allowances are read before either range is checked. The next case supplies a
             // margin and the optimism is then the one refused.
             m["optimism_target"] = 0;
             m.erase("margin_target");
         },
         "missing margin_target"},
        {"δ 0 and margin 1",
         [](IdMap<double>& m) {
             m["optimism_target"] = 0;
             m["margin_target"] = 1;
         },
         "optimism_target: " + allowance},
        {"margin 1", [](IdMap<double>& m) { m["margin_target"] = 1; },
         "margin_target: " + allowance},
    };
    for (const Case& c : cases) {
        IdMap<double> nums = vte();
        c.change(nums);
        // The same refusal must come from reading the design directly and from asking the method
        // for its half-width, so that both entry points share one order of checks.
        EXPECT_EQ(refusal_of(design_from(nums), "read"), c.refusal) << c.what;
        Inputs in;
        in.nums = nums;
        // A size is supplied so that the empty result of the derived rows can be due only to the
        // refused design.
        in.sizes = {{"participants", 100}};
        EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), c.refusal) << c.what;
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
    }
    // Just below the ceiling, S 0.999 at R² 0.05 and a single parameter are accepted.
    IdMap<double> edge = design(1, 0.05, 0.5, 2, 2);
    // The largest double below the ceiling at 1 event per participant: the refusal holds at
    // equality and ends one representable step below. The shrinkage target is raised with it, as
    // it has to exceed this R².
    edge["r_squared"] = std::nextafter(1 - std::exp(-2.0), 0.0);
    edge["shrinkage_target"] = 0.9999;
    EXPECT_TRUE(design_from(edge));
    IdMap<double> s999 = design(1, 0.05, 0.065, 2.07, 2);
    s999["shrinkage_target"] = 0.999;
    EXPECT_TRUE(design_from(s999));
    // Without alpha the interval is at the 5% level.
    s999.erase("alpha");
    EXPECT_EQ(design_from(s999)->alpha, 0.05);
}

// With a rate of 0.1, a follow-up of 1 and a time point of 10, the outcome risk is 1 − e^(−1) ≈
// 0.632, and one participant contributes one unit of person-time.
TEST(PredictionDevelopmentSurvival, RiskCriterionOfSectionFourTwo) {
    IdMap<double> nums = design(10, 0.05, 0.1, 1, 10);
    const development_survival::Design d = *design_from(nums);
    // The criteria are reached by position: shrinkage, optimism, then risk. The id is checked so
    // that a change of order does not test the wrong one.
    const Criterion risk = d.criteria().at(2);
    EXPECT_EQ(risk.id, "risk");
    // The argument is the index target; 1 applies the margin of 0.05 as it stands.
    EXPECT_EQ(risk.size_at(1), 2366);
    const double r0 = 1 - std::exp(-1.0);
    // 2366 is the smallest size that meets the margin: the lower limit lies 0.049993 from the risk
    // there and 0.050004 with one participant fewer.
    EXPECT_NEAR(r0 - development_survival::risk_interval(d, 2366).lower, 0.049993, 5e-7);
    EXPECT_NEAR(r0 - development_survival::risk_interval(d, 2365).lower, 0.050004, 5e-7);
    // The risk is concave in the rate: the lower limit is the farther one.
    for (const double n : {10.0, 100.0, 2366.0, 1e6}) {
        const auto ci = development_survival::risk_interval(d, n);
        EXPECT_GT(r0 - ci.lower, ci.upper - r0) << n;
        // The criterion measures the larger of the two distances, so meeting the margin on the
        // lower side also meets it on the upper.
        EXPECT_EQ(risk.quantity(n), r0 - ci.lower) << n;
    }
    // z is taken at 1 − α/2.
    nums["alpha"] = 0.1;
    const development_survival::Design wider = *design_from(nums);
    // The half-width of the interval for the rate is z · √(rate / person-time), with 500
    // participants at a follow-up of 1 giving 500. The limits of the risk come from moving the
    // rate by h and then applying 1 − e^(−rate · time).
    const double h = dist::norm_quantile(0.95) * std::sqrt(0.1 / 500);
    EXPECT_NEAR(development_survival::risk_interval(wider, 500).upper,
                1 - std::exp(-(0.1 + h) * 10), 1e-15);
}

// Three things are pinned here: which rows appear with and without a size, that the index target
// scales each criterion's allowance, and that an unusable index target counts as 1.
TEST(PredictionDevelopmentSurvival, DerivedRowsWithoutASizeAndUnderAScaledTarget) {
    Inputs in;
    in.nums = vte();
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})),
              (std::vector<std::string>{"n_shrinkage", "n_optimism", "n_risk", "max_r_squared",
                                        "nagelkerke_r_squared", "outcome_risk"}));
    // Less than one participant is treated as no size at all, so the rows are those of the empty
    // map.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {{"participants", 0.5}})),
              ids_of(method.derived_extras(in.values(), {})));
    // One participant is already a size. Each criterion then gains its value at that size right
    // after its required size, and the rows that depend on person-time follow at the end.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {{"participants", 1}})),
              (std::vector<std::string>{"n_shrinkage", "shrinkage_at_size", "n_optimism",
                                        "optimism_at_size", "n_risk", "risk_at_size",
                                        "max_r_squared", "nagelkerke_r_squared", "outcome_risk",
                                        "person_time", "expected_events", "events_per_parameter",
                                        "shrinkage_factor", "risk_lower", "risk_upper"}));
    const std::vector<DerivedExtra> unscaled = method.derived_extras(in.values(), {});
    // An index target of 0.5 halves the allowances: shrinkage from 0.1 to 0.05, hence a target
    // factor of 0.95, and the optimism and margin from 0.05 to 0.025.
    in.nums["half_width_target"] = 0.5;
    const std::vector<DerivedExtra> half = method.derived_extras(in.values(), {});
    EXPECT_EQ(half[2].label,
              "Participants for the outcome risk at the time point within 0.05, "
              "scaled by the index target 0.5");
    // The same halving written directly into the targets, with the index left at 1, must give the
    // same three sizes exactly.
    IdMap<double> halved = vte();
    halved["shrinkage_target"] = 0.95;
    halved["optimism_target"] = 0.025;
    halved["margin_target"] = 0.025;
    const std::vector<DerivedExtra> expected =
        method.derived_extras(Inputs{halved, {}, {}, {}, {}}.values(), {});
    // Only the first three rows are the criteria's sizes; the later ones describe the model and do
    // not depend on the allowances. Tighter allowances have to raise each size above its unscaled
    // one.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(half[i].value, expected[i].value) << half[i].id;
        EXPECT_GT(half[i].value, unscaled[i].value) << half[i].id;
    }
    const auto solved = catalogue_checks::facade().compute(request(in.nums));
    ASSERT_TRUE(solved) << solved.error().text();
    // The solver applies the index target as the derived rows do, so its size is the largest of
    // the three scaled ones.
    EXPECT_EQ(solved->size.analysed("participants"),
              std::max({expected[0].value, expected[1].value, expected[2].value}));
    // Zero, negative, infinite and NaN targets cannot scale an allowance; the sizes then fall back
    // to the unscaled ones.
    for (const double t : {0.0, -1.0, inf, nan}) {
        in.nums["half_width_target"] = t;
        EXPECT_EQ(method.derived_extras(in.values(), {})[0].value, unscaled[0].value) << t;
    }
}

// The context is empty, and the answer is still the unsupported target rather than a missing
// input: power is refused whatever the inputs.
TEST(PredictionDevelopmentSurvival, PowerIsRefused) {
    const auto power = method.power(Inputs{}.context());
    ASSERT_FALSE(power);
    EXPECT_EQ(power.error(),
              ComputeError::unsupported_target(
                  "prediction-development-survival", "power",
                  "a development sample for a prediction model has no null hypothesis to "
                  "reject; size it to its criteria with the Precision target"));
}

TEST(PredictionDevelopmentSurvival, SentenceClausesInEnglishAndFrench) {
    // Builds the sentence from hand-made rows and a fixed size of 5143, without solving, so that
    // each combination of clauses can be reached at will. The second argument is the number
    // recruited, or nothing when there is no dropout.
    const auto sentence = [](std::vector<AssumptionRow> rows, std::optional<std::int64_t> r) {
        CanonicalSet values;
        values.nums = vte(30);
        const IdMap<std::string> none;
        const Reported reported{Selection{none, none}, rows, InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 5143, r),
                                    reported, 0);
    };
    // Only the id and the value matter to the sentence; the remaining fields are left blank.
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::derived, {}};
    };
    // Shrinkage binds because its 5143 exceeds the 900 of the risk criterion. The 692.5 events are
    // shown as 693, and without a recruited number no dropout clause appears.
    EXPECT_EQ(sentence({row("n_shrinkage", 5143), row("n_risk", 900), row("expected_events", 692.5),
                        row("events_per_parameter", 23.1)},
                       std::nullopt),
              "Developing a prediction model for a time-to-event outcome with up to 30 candidate "
              "predictor parameters, an anticipated Cox–Snell R² of 0.051, an event rate of "
              "0.065 per unit time and a mean follow-up of 2.07 requires 5143 participants, "
              "about 693 outcome events (23.1 per candidate parameter), driven by the expected "
              "shrinkage of the predictor effects: an expected shrinkage factor of at least 0.9, "
              "an optimism in the apparent Nagelkerke R² of at most 0.05, and the outcome risk at "
              "time 2 estimated within 0.05 (Riley et al. 2019, Part II; Riley et al. 2020).");
    // With both criteria at 700 the optimism is named, which fixes how this tie is settled. No
    // event rows are given, so the sentence runs from the recruited number straight to the binding
    // criterion.
    const std::string tie = sentence({row("n_shrinkage", 700), row("n_optimism", 700)}, 800);
    EXPECT_NE(tie.find("requires 5143 participants (800 recruited after dropout inflation), "
                       "driven by the optimism in the apparent Nagelkerke R²:"),
              std::string::npos)
        << tie;
    EXPECT_NE(sentence({row("n_risk", 3)}, {})
                  .find("driven by the precision of the outcome risk "
                        "at the key time point:"),
              std::string::npos);
    // Events without the events per parameter drop the whole clause, and with no criterion row at
    // all the sentence falls back to "its criteria".
    EXPECT_NE(sentence({row("expected_events", 3)}, {})
                  .find("5143 participants, driven by its "
                        "criteria:"),
              std::string::npos);

    // French stays in force until this object is destroyed at the end of the test, so everything
    // rendered below is in French, with decimal commas and narrow no-break spaces.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(sentence({row("n_risk", 5143), row("expected_events", 692.5),
                        row("events_per_parameter", 23.1)},
                       5500),
              "Le développement d’un modèle de prédiction d’un critère de survie avec au plus 30 "
              "paramètres prédicteurs candidats, un R² de Cox–Snell attendu de 0,051, un taux "
              "d’événements de 0,065 par unité de temps et un suivi moyen de 2,07 requiert "
              "5\u202F143 participants (5\u202F500 à recruter après majoration pour les sorties "
              "d’étude), soit environ 693 événements (23,1 par paramètre candidat), effectif "
              "déterminé par la précision du risque d’événement à l’instant clé\u202F: un facteur "
              "de rétrécissement attendu d’au moins 0,9, un optimisme du R² de Nagelkerke apparent "
              "d’au plus 0,05 et le risque d’événement à l’instant 2 estimé à 0,05 près (Riley et "
              "al. 2019, partie II\u202F; Riley et al. 2020).");
    // The results are discarded: these calls render in French the binding clauses that the
    // sentence above did not use, and the call without rows renders the fallback.
    for (const char* binding : {"n_shrinkage", "n_optimism"})
        (void)sentence({row(binding, 1)}, {});
    (void)sentence({}, {});
    Inputs in;
    in.nums = vte();
    // An index target other than 1 brings out the label that mentions the scaling.
    in.nums["half_width_target"] = 2;
    (void)method.derived_extras(in.values(), {{"participants", 100}});
    (void)method.power(in.context());
    // Designs chosen to reach different refusals: p below 1, a rate of 0, an R² of 0.9 above the
    // ceiling of 0.865, a valid set, and a rate of 1000 whose ceiling overflows.
    for (auto nums : {design(0.5, 0.05, 1, 1, 1), design(2, 0.05, 0, 1, 1), design(2, 0.9, 1, 1, 1),
                      design(2, 0.05, 1, 1, 1), design(2, 0.05, 1000, 1, 1)}) {
        (void)design_from(nums);
        // 0.01 lies below the valid design's R² of 0.05, so that design is now refused for its
        // shrinkage target.
        nums["shrinkage_target"] = 0.01;
        (void)design_from(nums);
        // The shrinkage target is put back first; otherwise its refusal would come before that of
        // the margin.
        nums["shrinkage_target"] = 0.9;
        nums["margin_target"] = 2;
        (void)design_from(nums);
    }
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    // The braces of the exponent are text, not a placeable.
    EXPECT_EQ(texts.schema.params.at(3).help,
              "L’instant auquel les risques prédits par le modèle importent le plus\u202F; le "
              "risque à cet instant, 1 − e^(−λt) sous un modèle exponentiel, est ce que le "
              "critère de marge encadre.");
}

TEST(PredictionDevelopmentSurvival, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("prediction-development-survival", 8);
}

}  // namespace
}  // namespace sorvelt::prediction
