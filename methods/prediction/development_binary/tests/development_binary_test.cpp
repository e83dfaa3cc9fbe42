// The binary-outcome development method through its contract and the
// catalogue: its schema, the criteria's sizes in Riley's examples, the mean
// absolute error criterion up to 30 parameters, the refusals in their order,
// the conversions of the R², the derived rows with and without a size and
// under a scaled index target, the refusal of power, the sentence in English
// and French and the published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/prediction/development_binary/development_binary.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using contract_inputs::Inputs;
using development_binary::design_from;
using development_binary::max_r2;
using refusal_text::refusal_of;

const DevelopmentBinary method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A full set of canonical values with the recommended allowances. Raising `mape` takes the mean
// absolute error out of contention, and lowering it makes that criterion bind.
IdMap<double> design(double p, double r2, double phi, double mape = 0.05) {
    return {{"predictor_parameters", p}, {"r_squared", r2},         {"outcome_proportion", phi},
            {"shrinkage_target", 0.9},   {"optimism_target", 0.05}, {"margin_target", 0.05},
            {"mape_target", mape},       {"alpha", 0.05},           {"half_width_target", 1}};
}

// Each criterion's size, in list order.
std::vector<double> sizes_of(const IdMap<double>& nums, double t = 1) {
    // The design is dereferenced unchecked, so `nums` must be one that design_from accepts.
    std::vector<double> out;
    for (const Criterion& c : design_from(nums)->criteria())
        out.push_back(c.size_at(t));
    return out;
}

// Keeps the order of the rows, so comparing the result checks their sequence as well as their
// presence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> out;
    for (const DerivedExtra& r : rows)
        out.push_back(r.id);
    return out;
}

// Asks for precision, the only target the method offers, and sets each canonical value directly
// under its own id.
ComputeRequest request(const IdMap<double>& nums) {
    ComputeRequest r;
    r.method_id = "prediction-development-binary";
    r.target = InferenceTarget::precision;
    for (const auto& [id, x] : nums)
        r.values.set(id, x);
    return r;
}

TEST(PredictionDevelopmentBinary, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "prediction-development-binary");
    EXPECT_EQ(method.metadata().module, "M9");
    EXPECT_EQ(method.effect_param(), "r_squared");
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    const ParameterSchema s = method.schema();
    // Collected in schema order, so the comparisons below fail on a reordered parameter as well as
    // on a missing one.
    std::vector<std::string> ids;
    std::vector<std::string> advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"predictor_parameters", "outcome_proportion",
                                             "r_squared", "r_squared_nagelkerke",
                                             "shrinkage_target", "optimism_target", "margin_target",
                                             "mape_target", "half_width_target"}));
    EXPECT_EQ(advanced, (std::vector<std::string>{"optimism_target", "margin_target", "mape_target",
                                                  "half_width_target"}));
    EXPECT_TRUE(std::holds_alternative<ParamType::Integer>(s.params[0].param_type.kind));
    EXPECT_EQ(s.params[0].default_value, ParamValue::integer(20));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].id, "fit");
    EXPECT_EQ(s.groups[0].canonical_variant, "cox_snell");
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    // Precision comes first and is the one offered; the second entry carries the reason it is
    // unavailable, built from the sample name the schema passes in.
    EXPECT_EQ(s.targets[0].target, InferenceTarget::precision);
    EXPECT_TRUE(s.targets[1].reason->starts_with(
        "A development sample for a prediction model has no null hypothesis to reject"));
}

// Checks the sizes of the separate criteria without running the engine. In the closed form at the
// end, the first 0.1 is 1 − 0.9, the shrinkage allowed, and the second is the R².
TEST(PredictionDevelopmentBinary, CriteriaSizesOfRileysExamples) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        std::vector<double> sizes;
    };
    // Expected sizes run shrinkage, optimism, proportion, mean absolute error. In the first case
    // the proportion's root is 1.96² · 0.21 / 0.05², about 322.7, giving 323, and the last
    // criterion's root of 875.9 gives 876. In the Chagas case the relaxed allowance of 0.5 brings
    // the last size down to 12.
    const std::vector<Case> cases = {
        {"p 20, R² 0.1, φ 0.3", design(20, 0.1, 0.3), {1699, 528, 323, 876}},
        {"Chagas", design(24, 0.288, 0.174, 0.5), {623, 662, 221, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sizes_of(c.nums), c.sizes) << c.what;
    // The shrinkage criterion's root is the closed form 1698.04, rounded up.
    EXPECT_NEAR(20 / (0.1 * -std::log(1 - 0.1 / 0.9)), 1698.04, 0.005);
}

// Each case makes a different criterion the largest, so the solve and the wording are checked for
// all four.
TEST(PredictionDevelopmentBinary, SolvedSizeAndTheCriterionThatBindsIt) {
    struct Case {
        IdMap<double> nums;
        std::int64_t n;
        const char* binding;
    };
    // Two parameters need only 170 participants for the shrinkage, which leaves the proportion's
    // 385 on top. In the last case an allowance of 0.02 lifts the mean absolute error's size to
    // 2484, well above the shrinkage's 850.
    const std::vector<Case> cases = {
        {design(20, 0.1, 0.2), 1699, "driven by the expected shrinkage of the predictor effects"},
        {design(24, 0.288, 0.174, 0.5), 662,
         "driven by the optimism in the apparent Nagelkerke R²"},
        {design(2, 0.1, 0.5), 385, "driven by the precision of the outcome proportion"},
        {design(10, 0.1, 0.3, 0.02), 2484, "driven by the mean absolute prediction error"},
    };
    for (const Case& c : cases) {
        const auto result = catalogue_checks::facade().compute(request(c.nums));
        // Stops the test on a refusal, because the lines below dereference the result.
        ASSERT_TRUE(result) << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), c.n) << c.binding;
        EXPECT_NE(result->justification.find(c.binding), std::string::npos)
            << result->justification;
    }
}

// Covers both sides of the limit: 30 parameters still have the criterion and no warning, 31 have
// the warning and no row.
TEST(PredictionDevelopmentBinary, MeanAbsoluteErrorUpToThirtyParameters) {
    Inputs in;
    in.nums = design(30, 0.05, 0.05);
    EXPECT_TRUE(method.warnings(in.context()).empty());
    // Index 3 is the fourth criterion's place in a list without at-size rows.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})).at(3), "n_mape");
    in.nums["predictor_parameters"] = 31;
    const std::vector<Warning> w = method.warnings(in.context());
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], Warning::about("mape_not_evaluated", "predictor_parameters",
                                   "Van Smeden's mean absolute prediction error criterion covers "
                                   "up to 30 candidate parameters and is not evaluated at 31; "
                                   "the other criteria stand."));
    // With the criterion gone, the R² rows follow directly after the proportion's, and the other
    // three sizes remain.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})),
              (std::vector<std::string>{"n_shrinkage", "n_optimism", "n_proportion",
                                        "max_r_squared", "nagelkerke_r_squared"}));
    // A design that cannot be read warns of nothing.
    in.nums["outcome_proportion"] = 1;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

// Several cases spoil two values at once, because only then does the reported refusal show which
// check runs first.
TEST(PredictionDevelopmentBinary, RefusalsInTheirOrder) {
    const std::string allowance = "an allowance must lie strictly between 0 and 1";
    struct Case {
        const char* what;
        std::function<void(IdMap<double>&)> change;
        std::string refusal;
    };
    // The cases follow the order of the checks in design_from. NaN and infinity are included
    // because a plain range comparison would let one or the other through.
    const std::vector<Case> cases = {
        {"no p, no φ",
         [](IdMap<double>& m) {
             m.erase("predictor_parameters");
             m.erase("outcome_proportion");
         },
         "missing predictor_parameters"},
        {"p 0.5", [](IdMap<double>& m) { m["predictor_parameters"] = 0.5; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"p not a number", [](IdMap<double>& m) { m["predictor_parameters"] = nan; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"p infinite",
         [](IdMap<double>& m) {
             m["predictor_parameters"] = std::numeric_limits<double>::infinity();
         },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"φ 1", [](IdMap<double>& m) { m["outcome_proportion"] = 1; },
         "outcome_proportion: the outcome proportion must lie strictly between 0 and 1"},
        {"R² at its ceiling 0.75 at φ 0.5",
         [](IdMap<double>& m) {
             m["outcome_proportion"] = 0.5;
             m["r_squared"] = 0.75;
         },
         "r_squared: the anticipated Cox–Snell R² must lie strictly between 0 and its ceiling "
         "of 0.75 at an outcome proportion of 0.5"},
        {"no R²", [](IdMap<double>& m) { m.erase("r_squared"); }, "missing r_squared"},
        {"S = R²", [](IdMap<double>& m) { m["shrinkage_target"] = 0.1; },
         "shrinkage_target: the shrinkage factor must lie strictly between the anticipated R² "
         "and 1"},
        {"S = 1", [](IdMap<double>& m) { m["shrinkage_target"] = 1; },
         "shrinkage_target: the shrinkage factor must lie strictly between the anticipated R² "
         "and 1"},
        {"δ 1 and no MAPE allowance",
         [](IdMap<double>& m) {
             // The optimism of 1 is out of range, yet the missing value is reported: all three
             // allowances are read before the first is checked.
             m["optimism_target"] = 1;
             m.erase("mape_target");
         },
         "missing mape_target"},
        {"δ 1", [](IdMap<double>& m) { m["optimism_target"] = 1; },
         "optimism_target: " + allowance},
        {"margin 0 and MAPE 1",
         [](IdMap<double>& m) {
             // Both allowances are present and bad, so the one earlier in the list, the margin, is
             // named.
             m["margin_target"] = 0;
             m["mape_target"] = 1;
         },
         "margin_target: " + allowance},
        {"MAPE not a number", [](IdMap<double>& m) { m["mape_target"] = nan; },
         "mape_target: " + allowance},
    };
    for (const Case& c : cases) {
        // A fresh valid design for each case, so that only the change under test can cause the
        // refusal.
        IdMap<double> nums = design(20, 0.1, 0.2);
        c.change(nums);
        EXPECT_EQ(refusal_of(design_from(nums), "read"), c.refusal) << c.what;
        Inputs in;
        in.nums = nums;
        // A valid size is supplied so that the half-width's refusal can come only from the design.
        in.sizes = {{"participants", 100}};
        EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), c.refusal) << c.what;
        // The same refusal shows here as an empty list, even though a size was given.
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
    }
    // Without alpha the interval is at the 5% level.
    IdMap<double> no_alpha = design(20, 0.1, 0.5);
    // Index 2 is the proportion. Its size of 385 at φ = 0.5 depends on z being 1.96, so it
    // confirms that the fallback level reaches the criterion. The last line accepts a single
    // parameter, the lowest count allowed.
    no_alpha.erase("alpha");
    EXPECT_EQ(design_from(no_alpha)->alpha, 0.05);
    EXPECT_EQ(sizes_of(no_alpha)[2], 385);
    EXPECT_TRUE(design_from(design(1, 0.1, 0.2)));
}

// The shrinkage root of 1698.04 lies between the two sizes tried, so the index crosses 1 from one
// participant to the next.
TEST(PredictionDevelopmentBinary, HalfWidthIsTheCriteriaIndexAndPowerIsRefused) {
    Inputs in;
    in.nums = design(20, 0.1, 0.2);
    in.sizes = {{"participants", 1699}};
    EXPECT_LE(*method.half_width(in.context()), 1);
    in.sizes = {{"participants", 1698}};
    EXPECT_GT(*method.half_width(in.context()), 1);
    // A size that is present but below one participant and a size that is absent are refused in
    // different words.
    in.sizes = {{"participants", 0.5}};
    EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"),
              "participants: at least one participant is required");
    in.sizes.clear();
    EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), "missing participants");
    // The context has no size by now, and power still answers with its own refusal, because it
    // never reads the context.
    const auto power = method.power(in.context());
    ASSERT_FALSE(power);
    EXPECT_EQ(power.error(),
              ComputeError::unsupported_target(
                  "prediction-development-binary", "power",
                  "a development sample for a prediction model has no null hypothesis to "
                  "reject; size it to its criteria with the Precision target"));
}

TEST(PredictionDevelopmentBinary, ConversionsOfTheModelFit) {
    Inputs in;
    // Both scales are present with values that do not correspond: 0.15 converts to about 0.095,
    // not 0.1. Each result therefore shows which entry the conversion read.
    in.nums = {{"r_squared", 0.1}, {"r_squared_nagelkerke", 0.15}, {"outcome_proportion", 0.2}};
    const Values v = in.values();
    // The first dereference opens the expected value, the second the optional inside it.
    EXPECT_EQ(**method.to_canonical("fit", "cox_snell", v), 0.1);
    EXPECT_EQ(**method.to_canonical("fit", "nagelkerke", v), 0.15 * max_r2(0.2));
    EXPECT_NEAR(max_r2(0.5), 0.75, 1e-15);
    // A rare outcome, against mpmath at 40 digits.
    EXPECT_NEAR(max_r2(1e-15), 7.107755278981885e-14, 1e-26);
    // Divides by the ceiling instead of multiplying: 0.1 / 0.632 is about 0.158.
    EXPECT_EQ(method.from_canonical("fit", "nagelkerke", v)->front().value, 0.1 / max_r2(0.2));
    EXPECT_EQ(method.from_canonical("fit", "cox_snell", v)->front().value, 0.1);
    // Unknown names give an empty answer in this direction, while to_canonical returns an error
    // for them further down.
    EXPECT_FALSE(method.from_canonical("other", "cox_snell", v));
    EXPECT_FALSE(method.from_canonical("fit", "other", v));
    Inputs no_phi;
    no_phi.nums = {{"r_squared", 0.1}, {"r_squared_nagelkerke", 0.15}};
    // One dereference only: the call succeeds, but holds no value, since an entry without φ is
    // incomplete and not wrong.
    EXPECT_FALSE(*method.to_canonical("fit", "nagelkerke", no_phi.values()));
    EXPECT_FALSE(method.from_canonical("fit", "nagelkerke", no_phi.values()));
    EXPECT_EQ(method.to_canonical("fit", "other", v).error(),
              ComputeError::unknown_variant("fit", "other"));
    EXPECT_EQ(method.to_canonical("other", "x", v).error(), ComputeError::unknown_group("other"));
}

// Positions matter in this test: with a size, each criterion contributes its size row followed by
// its value row, so the later indexes shift by four compared with the list without a size.
TEST(PredictionDevelopmentBinary, DerivedRowsWithoutASizeAtHalfAndAtOne) {
    Inputs in;
    in.nums = design(20, 0.1, 0.2);
    const std::vector<std::string> without = {"n_shrinkage",   "n_optimism",
                                              "n_proportion",  "n_mape",
                                              "max_r_squared", "nagelkerke_r_squared"};
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})), without);
    // Half a participant is below each criterion's min_size and below the limit for the event
    // rows, so the list equals the one without a size.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {{"participants", 0.5}})), without);
    // One participant is the smallest size that brings in the value rows and the three rows on
    // events and shrinkage.
    const std::vector<DerivedExtra> at_one =
        method.derived_extras(in.values(), {{"participants", 1}});
    EXPECT_EQ(ids_of(at_one), (std::vector<std::string>{
                                  "n_shrinkage", "shrinkage_at_size", "n_optimism",
                                  "optimism_at_size", "n_proportion", "proportion_at_size",
                                  "n_mape", "mape_at_size", "max_r_squared", "nagelkerke_r_squared",
                                  "expected_events", "events_per_parameter", "shrinkage_factor"}));
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"participants", 1699}});
    // Row 5 is the proportion's margin at this size, about 0.019. The 0.16 is 0.2 · 0.8, and the
    // 0.975 quantile equals the upper 0.025 quantile the method uses.
    EXPECT_NEAR(rows[5].value, dist::norm_quantile(0.975) * std::sqrt(0.16 / 1699), 1e-15);
    EXPECT_EQ(rows[8].value, max_r2(0.2));
    EXPECT_EQ(rows[10].value, 1699 * 0.2);
    EXPECT_EQ(rows[11].value, 1699 * 0.2 / 20);
    EXPECT_EQ(rows[12].value, criteria::expected_shrinkage(1699, 20, 0.1));
    // The shrinkage factor appears twice, once as the criterion's value and once as a row of its
    // own, and the two must be identical.
    EXPECT_EQ(rows[12].value, rows[1].value);
}

// An index target of 0.5 has to give the same sizes as halving each allowance while the target
// stays at 1.
TEST(PredictionDevelopmentBinary, ScaledIndexTargetHalvesEveryAllowance) {
    Inputs in;
    in.nums = design(20, 0.1, 0.3);
    in.nums["half_width_target"] = 0.5;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    EXPECT_EQ(rows[0].label,
              "Participants for a shrinkage factor of 0.9, scaled by the index target 0.5");
    EXPECT_EQ(rows[2].label,
              "Participants for the outcome proportion within 0.05, scaled by the "
              "index target 0.5");
    // The shrinkage allowance is 1 − S, so halving 0.1 moves S from 0.9 to 0.95; the other three
    // are simply halved. Halving the margin quadruples the proportion's root from 322.7 to 1290.7,
    // so its size goes from 323 to 1291.
    IdMap<double> halved = design(20, 0.1, 0.3);
    halved["shrinkage_target"] = 0.95;
    halved["optimism_target"] = 0.025;
    halved["margin_target"] = 0.025;
    halved["mape_target"] = 0.025;
    const std::vector<double> expected = sizes_of(halved);
    // Four criteria, as 20 parameters are within the mean absolute error's limit; the rows carry
    // no at-size values here, so row i matches criterion i.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i].value, expected[i]) << rows[i].id;
    // The rows of a target that is not positive and finite are those of 1.
    in.nums["half_width_target"] = 0;
    EXPECT_EQ(method.derived_extras(in.values(), {})[0].label,
              "Participants for a shrinkage factor of 0.9");
    // The solve sizes to the same target: the largest scaled size.
    IdMap<double> half = design(20, 0.1, 0.3);
    half["half_width_target"] = 0.5;
    const auto result = catalogue_checks::facade().compute(request(half));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"),
              static_cast<std::int64_t>(*std::ranges::max_element(expected)));
}

// Builds the reported rows by hand, so that each clause of the sentence can be switched on or off
// without solving a design.
TEST(PredictionDevelopmentBinary, SentenceClausesInEnglishAndFrench) {
    // `r` is the number recruited after dropout; without it the sentence leaves out the
    // recruitment clause. The analysed size stays at 1699 whatever the rows say.
    const auto sentence = [](std::vector<AssumptionRow> rows, std::optional<std::int64_t> r) {
        CanonicalSet values;
        values.nums = design(20, 0.1, 0.2);
        const IdMap<std::string> none;
        const Reported reported{Selection{none, none}, rows, InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 1699, r),
                                    reported, 0);
    };
    // Only the id and the value differ between rows; the binding criterion is picked from the rows
    // whose id starts with "n_".
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::derived, {}};
    };
    // The shrinkage row of 1699 beats the optimism's 590 and is named as binding. The 339.5 events
    // are shown as about 340, while the 16.975 per parameter keeps its digits.
    EXPECT_EQ(sentence({row("n_shrinkage", 1699), row("n_optimism", 590),
                        row("expected_events", 339.5), row("events_per_parameter", 16.975)},
                       1888),
              "Developing a prediction model for a binary outcome with up to 20 candidate "
              "predictor parameters, an anticipated Cox–Snell R² of 0.1 and an outcome "
              "proportion of 0.2 requires 1699 participants (1888 recruited after dropout "
              "inflation), about 340 outcome events (16.975 per candidate parameter), driven by "
              "the expected shrinkage of the predictor effects: an expected shrinkage factor of at "
              "least 0.9, an optimism in the apparent Nagelkerke R² of at most 0.05, the outcome "
              "proportion estimated within 0.05, and a mean absolute prediction error of at most "
              "0.05 (Riley et al. 2019, Part II; Riley et al. 2020; van Smeden et al. 2019).");
    // On equal sizes the later row wins, so the proportion is named although the shrinkage comes
    // first.
    const std::string tie = sentence({row("n_shrinkage", 700), row("n_proportion", 700)}, {});
    EXPECT_NE(tie.find("requires 1699 participants, driven by the precision of the outcome "
                       "proportion:"),
              std::string::npos)
        << tie;
    // With no size row to choose from, the sentence falls back on a general phrase.
    EXPECT_NE(sentence({}, {}).find("driven by its criteria:"), std::string::npos);
    EXPECT_NE(sentence({row("n_mape", 9)}, {}).find("driven by the mean absolute"),
              std::string::npos);

    // Held by a named object until the end of the test, so all the calls below render in French. A
    // discarded temporary would end the scope at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string fr = sentence({row("n_optimism", 1699), row("expected_events", 339.8),
                                     row("events_per_parameter", 16.99)},
                                    1888);
    // The French text uses a decimal comma and a narrow no-break space (U+202F) as thousands
    // separator and before the semicolon and colon, which is why those characters are written as
    // escapes.
    EXPECT_EQ(fr,
              "Le développement d’un modèle de prédiction d’un critère binaire avec au plus 20 "
              "paramètres prédicteurs candidats, un R² de Cox–Snell attendu de 0,1 et une "
              "proportion d’événements de 0,2 requiert 1\u202F699 participants (1\u202F888 à "
              "recruter après majoration pour les sorties d’étude), soit environ 340 "
              "événements (16,99 par paramètre candidat), effectif déterminé par l’optimisme "
              "du R² de Nagelkerke apparent\u202F: un facteur de rétrécissement attendu d’au "
              "moins 0,9, un optimisme du R² de Nagelkerke apparent d’au plus 0,05, la "
              "proportion d’événements estimée à 0,05 près et une erreur absolue moyenne de "
              "prédiction d’au plus 0,05 (Riley et al. 2019, partie II\u202F; Riley et al. "
              "2020\u202F; van Smeden et al. 2019).");
    // The results are discarded: these calls are made for the French texts they render, ahead of
    // the check that ends the test.
    for (const char* binding : {"n_shrinkage", "n_proportion", "n_mape"})
        (void)sentence({row(binding, 1)}, {});
    (void)sentence({}, {});
    Inputs in;
    // With 31 parameters the design is valid and the warning about the left-out criterion is
    // rendered.
    in.nums = design(31, 0.1, 0.2);
    (void)method.warnings(in.context());
    (void)method.derived_extras(in.values(), {{"participants", 100}});
    // An index target other than 1 brings up the labels with the scaling clause.
    in.nums["half_width_target"] = 2;
    (void)method.derived_extras(in.values(), {});
    (void)method.power(in.context());
    // The first set stops at the parameter count; the second passes that and stops at φ = 2,
    // before the missing R² is looked for.
    for (const IdMap<double>& bad :
         {IdMap<double>{{"predictor_parameters", 0.5}},
          IdMap<double>{{"predictor_parameters", 2}, {"outcome_proportion", 2}}})
        (void)design_from(bad);
    // An R² of 0.9 is above the ceiling of 0.75 at φ = 0.5, and the second design fails on its
    // mean absolute error allowance of 2. The loop variable is a copy, so it can be altered below.
    for (auto nums : {design(2, 0.9, 0.5), design(2, 0.1, 0.5, 2)}) {
        (void)design_from(nums);
        // In the second design this target is below the R² of 0.1, so the shrinkage refusal now
        // comes first; the first design still stops at its R².
        nums["shrinkage_target"] = 0.01;
        (void)design_from(nums);
    }
    french_texts::localized_and_checked(method);
}

TEST(PredictionDevelopmentBinary, PublishedExamplesReproduce) {
    // The count must match the number of fixtures, so an example added to the list means raising
    // it here.
    catalogue_checks::expect_examples_reproduced("prediction-development-binary", 12);
    // Fetched again to look at the computed value itself, as the check above passes for anything
    // within the tolerance.
    const auto one = catalogue_checks::facade().method_validation("prediction-development-binary");
    ASSERT_TRUE(one);
    // Fixture 1 reports pmsampsize's 1699 against the paper's 1698.
    EXPECT_EQ(one->front().actual, 1699);
}

}  // namespace
}  // namespace sorvelt::prediction
