// The continuous-outcome development method through its contract and the
// catalogue: its schema, the shrinkage criterion at one and two parameters,
// the smallest sizes under large index targets, the refusals in their order,
// the derived rows below P + 2, above it and without a size, the refusal of
// power and of every group, the sentence in English and French and the
// published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using contract_inputs::Inputs;
using development_continuous::design_from;
using refusal_text::refusal_of;

// Exercises the method both directly and through the catalogue, with the lung-function inputs as
// the accepted baseline. Tests change one or two entries of that baseline and look at the outcome:
// a size, a refusal text, a list of derived rows or a sentence. Helpers reduce the derived rows to
// their ids or to one value. The sentence test switches to French halfway through and ends with a
// check of the localized texts, so its statements depend on their order.
const DevelopmentContinuous method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The defaults are those of the lung-function example, so with 25 parameters the baseline needs
// 918 participants, set by the shrinkage. The map is returned by value, and a test can change or
// erase entries without touching another.
IdMap<double> design(double p, double r2 = 0.2, double mean = 1.9, double sd = 0.6) {
    return {{"predictor_parameters", p},
            {"r_squared", r2},
            {"mean_outcome", mean},
            {"sd_outcome", sd},
            {"shrinkage_target", 0.9},
            {"optimism_target", 0.05},
            {"sd_mmoe", 1.1},
            {"intercept_mmoe", 1.1},
            {"alpha", 0.05},
            {"half_width_target", 1}};
}

// Keeps the order of the rows, so a comparison with a list of ids checks their sequence as well as
// their presence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> out;
    for (const DerivedExtra& r : rows)
        out.push_back(r.id);
    return out;
}

// A missing row gives NaN, which equals nothing, itself included, so both exact and near
// comparisons fail.
double row_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? nan : it->value;
}

// Goes through the catalogue and not the method object, so that solving is covered as a user's
// request would meet it.
std::expected<ComputeResult, ComputeError> solve(const IdMap<double>& nums) {
    ComputeRequest r;
    r.method_id = "prediction-development-continuous";
    r.target = InferenceTarget::precision;
    for (const auto& [id, x] : nums)
        r.values.set(id, x);
    return catalogue_checks::facade().compute(r);
}

TEST(PredictionDevelopmentContinuous, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "prediction-development-continuous");
    EXPECT_EQ(method.metadata().module, "M9");
    EXPECT_EQ(method.effect_param(), "r_squared");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    std::vector<std::string> advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"predictor_parameters", "r_squared", "mean_outcome",
                                             "sd_outcome", "shrinkage_target", "optimism_target",
                                             "sd_mmoe", "intercept_mmoe", "half_width_target"}));
    EXPECT_EQ(advanced, (std::vector<std::string>{"optimism_target", "sd_mmoe", "intercept_mmoe",
                                                  "half_width_target"}));
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    // No group, so every group is refused, and power always.
    Inputs in;
    // The two strings stand for a parameterisation group and an option that the schema does not
    // have; the error must name the group.
    EXPECT_EQ(method.to_canonical("fit", "cox_snell", in.values()).error(),
              ComputeError::unknown_group("fit"));
    EXPECT_EQ(method.power(in.context()).error().kind_name(), "unsupported_target");
}

TEST(PredictionDevelopmentContinuous, OneAndTwoParametersNeedOnlyTheSmallestSizeToShrink) {
    // The expected sizes are P + 2: 3 for one parameter and 4 for two. With two parameters the
    // factor is exactly 1 and with one it exceeds 1, so a target below 1 is already met at the
    // smallest size where the factor is defined.
    for (const auto& [p, n] : std::vector<std::pair<double, double>>{{1, 3}, {2, 4}}) {
        const Criteria list = design_from(design(p))->criteria();
        // The shrinkage criterion comes first in the list, and the argument 1 is the index target
        // at which the stated targets apply as they are.
        EXPECT_EQ(list[0].size_at(1), n) << p;
        EXPECT_EQ(development_continuous::expected_shrinkage(50, 2, 0.2), 1);
        EXPECT_GT(development_continuous::expected_shrinkage(50, 1, 0.2), 1);
    }
}

TEST(PredictionDevelopmentContinuous, LargeIndexTargetsNeverGoBelowTheSmallestSizes) {
    // Below P + 2 the shrinkage and margin criteria are undefined: no target
    // accepts such a size.
    for (const double p : {1.0, 5.0, 30.0}) {
        // Large index targets relax the criteria so far that the lower limit on the size, and not
        // the precision asked for, comes into play.
        for (const double t : {12.0, 20.0, 50.0}) {
            IdMap<double> nums = design(p);
            nums["half_width_target"] = t;
            const auto result = solve(nums);
            ASSERT_TRUE(result) << result.error().text();
            const std::int64_t n = *result->size.analysed("participants");
            // P + 2 leaves one residual degree of freedom, as n − P − 1 = 1.
            EXPECT_GE(n, p + 2) << "p " << p << " t " << t;
            Inputs in;
            in.nums = nums;
            double largest = 0;
            // Without a size the rows whose id begins with "n_" are the sizes of the separate
            // criteria; the prefix keeps the residual SD out of the maximum. The solver and the
            // derived rows are thus checked against each other.
            for (const DerivedExtra& row : method.derived_extras(in.values(), {}))
                if (row.id.starts_with("n_")) largest = std::max(largest, row.value);
            EXPECT_EQ(n, std::max(2.0, largest)) << "p " << p << " t " << t;
        }
    }
    // 30 parameters at a target of 50: the residual SD on 3 degrees of freedom.
    IdMap<double> nums = design(30);
    nums["half_width_target"] = 50;
    // 34 − 30 − 1 = 3, the degrees of freedom named above; the bare minimum of P + 2 would have
    // been 32.
    EXPECT_EQ(solve(nums)->size.analysed("participants"), 34);
}

TEST(PredictionDevelopmentContinuous, RefusalsInTheirOrder) {
    const std::string mmoe = "a multiplicative margin of error is above 1";
    // The change is applied to a fresh copy of the accepted baseline, so a refusal can come from
    // nothing but that change.
    struct Case {
        const char* what;
        std::function<void(IdMap<double>&)> change;
        std::string refusal;
    };
    // Cases with two faults pin the order of the checks. A missing intercept margin is reported
    // ahead of an SD margin of 1, so presence is settled before range; with both margins out of
    // range the SD margin is named first. Infinity and NaN are refused with the same text as an
    // ordinary value out of range.
    const std::vector<Case> cases = {
        {"no p", [](IdMap<double>& m) { m.erase("predictor_parameters"); },
         "missing predictor_parameters"},
        {"p 0.5", [](IdMap<double>& m) { m["predictor_parameters"] = 0.5; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"p +∞", [](IdMap<double>& m) { m["predictor_parameters"] = inf; },
         "predictor_parameters: at least one predictor parameter is needed"},
        {"R² 1", [](IdMap<double>& m) { m["r_squared"] = 1; },
         "r_squared: the anticipated R² must lie strictly between 0 and 1"},
        {"S NaN", [](IdMap<double>& m) { m["shrinkage_target"] = nan; },
         "shrinkage_target: the shrinkage factor must lie strictly between 0 and 1"},
        {"δ 0", [](IdMap<double>& m) { m["optimism_target"] = 0; },
         "optimism_target: the optimism allowed must lie strictly between 0 and 1"},
        {"no intercept margin and the SD margin 1",
         [](IdMap<double>& m) {
             m.erase("intercept_mmoe");
             m["sd_mmoe"] = 1;
         },
         "missing intercept_mmoe"},
        {"both margins at most 1",
         [](IdMap<double>& m) {
             m["sd_mmoe"] = 1;
             m["intercept_mmoe"] = 0.9;
         },
         "sd_mmoe: " + mmoe},
        {"intercept margin +∞", [](IdMap<double>& m) { m["intercept_mmoe"] = inf; },
         "intercept_mmoe: " + mmoe},
        {"negative mean", [](IdMap<double>& m) { m["mean_outcome"] = -1.9; },
         "mean_outcome: the mean outcome must be positive for a multiplicative margin to mean "
         "something; shift the scale if it is not"},
        {"zero SD", [](IdMap<double>& m) { m["sd_outcome"] = 0; },
         "sd_outcome: the outcome's standard deviation must be positive"},
    };
    for (const Case& c : cases) {
        IdMap<double> nums = design(25);
        c.change(nums);
        EXPECT_EQ(refusal_of(design_from(nums), "read"), c.refusal) << c.what;
        Inputs in;
        in.nums = nums;
        // A size is supplied so that the precision at that size is refused because of the design
        // and not for want of a size.
        in.sizes = {{"participants", 100}};
        EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), c.refusal) << c.what;
        // The derived rows have no way to report an error, so a refused design shows up as an
        // empty list.
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
    }
    IdMap<double> no_alpha = design(25);
    no_alpha.erase("alpha");
    // α is the one input here that may be absent: it falls back to 0.05, where a missing P or
    // margin is refused.
    EXPECT_EQ(design_from(no_alpha)->alpha, 0.05);
    IdMap<double> tiny_mean = design(25);
    // The smallest positive double. It must be accepted, which pins the rule as strictly above
    // zero with no hidden threshold.
    tiny_mean["mean_outcome"] = 5e-324;
    EXPECT_TRUE(design_from(tiny_mean));
}

TEST(PredictionDevelopmentContinuous, DerivedRowsBelowAndAboveTheSmallestSize) {
    Inputs in;
    in.nums = design(25);
    // Without a size there are the four criterion sizes and the residual SD, which follows from R²
    // and the outcome's SD alone. The steps below use P = 25 and sizes of 1, 26 and 27 to show
    // when further rows appear.
    const std::vector<std::string> without = {"n_shrinkage", "n_optimism", "n_residual_sd",
                                              "n_intercept", "residual_sd"};
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})), without);
    // One participant is too few for the achieved values, yet the ratio to the parameters can
    // still be formed.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {{"participants", 1}})),
              (std::vector<std::string>{"n_shrinkage", "n_optimism", "n_residual_sd", "n_intercept",
                                        "subjects_per_parameter", "residual_sd"}));
    // 26 is P + 1: the optimism can be evaluated there, while the shrinkage and both margins still
    // have no degree of freedom to work with.
    EXPECT_EQ(
        ids_of(method.derived_extras(in.values(), {{"participants", 26}})),
        (std::vector<std::string>{"n_shrinkage", "n_optimism", "optimism_at_size", "n_residual_sd",
                                  "n_intercept", "subjects_per_parameter", "residual_sd"}));
    // 27 is P + 2, the first size at which the complete set of rows is reported.
    const std::vector<DerivedExtra> at = method.derived_extras(in.values(), {{"participants", 27}});
    EXPECT_EQ(ids_of(at),
              (std::vector<std::string>{
                  "n_shrinkage", "shrinkage_at_size", "n_optimism", "optimism_at_size",
                  "n_residual_sd", "residual_sd_at_size", "n_intercept", "intercept_at_size",
                  "subjects_per_parameter", "shrinkage_factor", "residual_sd"}));
    // The same quantity reaches the reader in two rows, one beside its criterion and one on its
    // own, and they must agree.
    EXPECT_NEAR(row_of(at, "shrinkage_at_size"), row_of(at, "shrinkage_factor"), 1e-15);
    EXPECT_EQ(row_of(at, "subjects_per_parameter"), 27.0 / 25);
    // About 0.537, from √(1 − 0.2) times the SD of 0.6.
    EXPECT_EQ(row_of(at, "residual_sd"), 0.6 * std::sqrt(0.8));
    // One degree of freedom: the residual SD's interval reaches far.
    EXPECT_NEAR(row_of(at, "residual_sd_at_size"), std::sqrt(1 / dist::chi2_quantile(0.025, 1)) - 1,
                1e-9);
    // An index target that is zero, negative, infinite or NaN must not scale the allowance quoted
    // in the label: the first row still names the plain target of 0.9.
    for (const double t : {0.0, -1.0, inf, nan}) {
        in.nums["half_width_target"] = t;
        EXPECT_EQ(method.derived_extras(in.values(), {})[0].label,
                  "Participants for a shrinkage factor of 0.9")
            << t;
    }
}

TEST(PredictionDevelopmentContinuous, SentenceClausesInEnglishAndFrench) {
    // Builds the reported rows by hand, so a test can choose which criterion binds without solving
    // a design for it. The size stays at 918 throughout, even where the rows hold other numbers.
    // The second argument is the recruited size, and leaving it empty drops the recruitment
    // clause.
    const auto sentence = [](std::vector<AssumptionRow> rows, std::optional<std::int64_t> r) {
        CanonicalSet values;
        values.nums = design(25);
        const IdMap<std::string> none;
        const Reported reported{Selection{none, none}, rows, InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 918, r),
                                    reported, 0);
    };
    // Fills in just the id and the value, which is what the sentence's clauses read; the label and
    // the remaining members stay blank.
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::derived, {}};
    };
    // 918 against 401 makes the shrinkage the binding criterion, and 918 / 25 = 36.72 is the ratio
    // quoted.
    EXPECT_EQ(sentence({row("n_shrinkage", 918), row("n_optimism", 401),
                        row("subjects_per_parameter", 36.72)},
                       std::nullopt),
              "Developing a prediction model for a continuous outcome with up to 25 candidate "
              "predictor parameters and an anticipated adjusted R² of 0.2 requires 918 "
              "participants, 36.72 per candidate predictor parameter, driven by the expected "
              "shrinkage of the predictor effects: an expected shrinkage factor of at least 0.9, "
              "an optimism in the apparent R² of at most 0.05, and the residual standard "
              "deviation and the mean prediction (mean 1.9, SD 0.6) each estimated within a "
              "multiplicative margin of 1.1 and 1.1 (Riley et al. 2019, Part I; Riley et al. "
              "2020).");
    struct Binding {
        std::vector<AssumptionRow> rows;
        const char* clause;
    };
    // The first two cases are ties at 5, and the later row wins: the intercept over the residual
    // SD, and the residual SD over the optimism. The third shows that a larger earlier row keeps
    // its place, 6 against 5. With no rows the neutral phrase is used.
    for (const Binding& b : std::vector<Binding>{
             {{row("n_residual_sd", 5), row("n_intercept", 5)},
              "the precision of the mean "
              "prediction:"},
             {{row("n_optimism", 5), row("n_residual_sd", 5)},
              "the precision of the residual "
              "standard deviation:"},
             {{row("n_shrinkage", 6), row("n_optimism", 5)}, "the expected shrinkage"},
             {{row("n_optimism", 7)}, "the optimism in the apparent R²:"},
             {{}, "driven by its criteria:"},
         }) {
        // A clause that ends in a colon also checks that the text following it joins on directly.
        EXPECT_NE(sentence(b.rows, {}).find(b.clause), std::string::npos) << b.clause;
    }
    EXPECT_NE(sentence({}, 1000).find("918 participants (1000 recruited after dropout "
                                      "inflation), driven"),
              std::string::npos);

    // The scope object is named so that it lives to the end of the test; everything rendered from
    // here on is in French. English assertions must stay above this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(sentence({row("n_residual_sd", 918), row("subjects_per_parameter", 36.72)}, 1000),
              "Le développement d’un modèle de prédiction d’un critère continu avec au plus 25 "
              "paramètres prédicteurs candidats et un R² ajusté attendu de 0,2 requiert 918 "
              "participants (1\u202F000 à recruter après majoration pour les sorties d’étude), "
              "soit 36,72 par paramètre prédicteur candidat, effectif déterminé par la précision "
              "de l’écart-type résiduel\u202F: un facteur de rétrécissement attendu d’au moins "
              "0,9, un optimisme du R² apparent d’au plus 0,05, et l’écart-type résiduel et la "
              "prédiction moyenne (moyenne 1,9, écart-type 0,6) estimés chacun à une marge "
              "multiplicative de 1,1 et de 1,1 près (Riley et al. 2019, partie I\u202F; Riley et "
              "al. 2020).");
    // The results are dropped: these calls run the remaining binding phrases in French, the
    // residual SD having been used in the sentence above. The call without rows does the same for
    // the neutral phrase.
    for (const char* binding : {"n_shrinkage", "n_optimism", "n_intercept"})
        (void)sentence({row(binding, 1)}, {});
    (void)sentence({}, {});
    Inputs in;
    in.nums = design(25);
    // An index target other than 1, together with a size, makes the derived rows be worded for a
    // scaled allowance. The refusal of power is rendered as well.
    in.nums["half_width_target"] = 2;
    (void)method.derived_extras(in.values(), {{"participants", 100}});
    (void)method.power(in.context());
    // One bad value per refusal text, so that these messages are produced in French too. The
    // intercept margin is left out because it shares its wording with the SD margin.
    for (const auto& [id, bad] :
         std::vector<std::pair<std::string, double>>{{"predictor_parameters", 0},
                                                     {"r_squared", 0},
                                                     {"shrinkage_target", 0},
                                                     {"optimism_target", 0},
                                                     {"sd_mmoe", 1},
                                                     {"mean_outcome", 0},
                                                     {"sd_outcome", 0}}) {
        IdMap<double> nums = design(25);
        nums[id] = bad;
        (void)design_from(nums);
    }
    // Comes last because the calls above must have rendered their texts before the check is made.
    french_texts::localized_and_checked(method);
}

TEST(PredictionDevelopmentContinuous, PublishedExamplesReproduce) {
    // The count must follow the list of examples: 4 + 4 for the first model and its variants, 4 +
    // 1 for the lung function and 2 for the fat-free mass.
    catalogue_checks::expect_examples_reproduced("prediction-development-continuous", 15);
    const auto reports =
        catalogue_checks::facade().method_validation("prediction-development-continuous");
    ASSERT_TRUE(reports);
    // pmsampsize's 354 against the paper's 355 for 50 parameters.
    EXPECT_EQ(reports->at(4).actual, 354);
}

}  // namespace
}  // namespace sorvelt::prediction
