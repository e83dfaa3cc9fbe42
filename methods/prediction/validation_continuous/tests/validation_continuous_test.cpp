// The continuous-outcome validation method through its contract and the
// catalogue: its schema, Archer's defaults and the criterion that binds,
// blank calibration R² values, the slope criterion against λ², the
// residual variances at 1.1, the smallest sizes under large index targets,
// the refusals in their order, the derived rows, the refusal of power and of
// every group, the sentence in English and French and the published
// examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/prediction/validation_continuous/validation_continuous.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;
using validation_continuous::design_from;

const ValidationContinuous method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Every default of the schema.
IdMap<double> defaults() {
    // The two calibration R² values are left out on purpose, since blank is their default state.
    // Tests copy this map and change single entries.
    return {{"r_squared", 0.5},
            {"sd_outcome", 20},
            {"r_squared_se_target", 0.0255},
            {"citl_se_target", 2.5},
            {"slope_se_target", 0.051},
            {"calibration_slope", 1},
            {"variance_mmoe", 1.1},
            {"alpha", 0.05},
            {"half_width_target", 1}};
}

// Returns the sizes in the order of the criteria: R², calibration-in-the-large, slope, residual
// variances. The tests index into that order. The design is dereferenced unchecked, so the inputs
// must be acceptable ones, and t is separate from half_width_target, so a test that changes the
// target has to pass both.
std::vector<double> sizes_of(const IdMap<double>& nums, double t = 1) {
    std::vector<double> out;
    for (const Criterion& c : design_from(nums)->criteria())
        out.push_back(c.size_at(t));
    return out;
}

// Goes through the catalogue instead of the local method object, and returns the error to the
// caller unexamined.
std::expected<ComputeResult, ComputeError> solve(const IdMap<double>& nums) {
    ComputeRequest r;
    r.method_id = "prediction-validation-continuous";
    r.target = InferenceTarget::precision;
    for (const auto& [id, x] : nums)
        r.values.set(id, x);
    return catalogue_checks::facade().compute(r);
}

TEST(PredictionValidationContinuous, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "prediction-validation-continuous");
    EXPECT_EQ(method.metadata().module, "M9");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    std::vector<std::string> optional;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        // Only parameters marked as not required are collected, which pins down that the two
        // calibration R² values are the only ones a user may leave blank.
        if (!p.required) optional.push_back(p.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "r_squared", "sd_outcome", "r_squared_se_target", "citl_se_target",
                       "slope_se_target", "calibration_slope", "r_squared_citl",
                       "r_squared_calibration", "variance_mmoe", "half_width_target"}));
    EXPECT_EQ(optional, (std::vector<std::string>{"r_squared_citl", "r_squared_calibration"}));
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).label, "Participants in the validation dataset");
    EXPECT_TRUE(s.targets[1].reason->starts_with("A validation sample for a prediction model"));
    Inputs in;
    // The schema has no groups, so any group name has to be refused as unknown.
    EXPECT_EQ(method.to_canonical("x", "y", in.values()).error(), ComputeError::unknown_group("x"));
    EXPECT_EQ(method.power(in.context()).error(),
              ComputeError::unsupported_target(
                  "prediction-validation-continuous", "power",
                  "a validation sample for a prediction model has no null hypothesis to reject; "
                  "size it to its criteria with the Precision target"));
}

TEST(PredictionValidationContinuous, DefaultsAreBoundByTheRSquared) {
    // The first three can be checked by hand. R²: 4 × 0.5 × 0.5² / 0.0255² = 768.9, so 769.
    // Calibration-in-the-large: 20² × 0.5 / 2.5² = 32. Slope: 1 + 0.5 / (0.051² × 0.5) = 385.5, so
    // 386.
    EXPECT_EQ(sizes_of(defaults()), (std::vector<double>{769, 32, 386, 235}));
    const auto result = solve(defaults());
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"), 769);
    EXPECT_NE(result->justification.find("requires 769 participants, driven by the precision of "
                                         "R²:"),
              std::string::npos)
        << result->justification;
}

TEST(PredictionValidationContinuous, BlankCalibrationRSquaredIsTheRSquaredOnValidation) {
    // Archer's blood-pressure example: a CITL standard error of 2.55.
    IdMap<double> entered = defaults();
    entered["citl_se_target"] = 2.55;
    // The copy is taken after the standard error is changed but before the R² values are entered,
    // so the two maps differ in nothing but those values.
    IdMap<double> blank = entered;
    entered["r_squared_citl"] = 0.5;
    entered["r_squared_calibration"] = 0.5;
    EXPECT_EQ(sizes_of(entered), sizes_of(blank));
    // 400 × 0.5 / 2.55² = 30.8, so 31. With the model's own R² at 0.4 the residual share rises to
    // 0.6 and 400 × 0.6 / 6.5025 = 36.9 gives the 37 below, which shows that the entered value is
    // used and not the R² on validation.
    EXPECT_EQ(sizes_of(blank)[1], 31);
    entered["r_squared_citl"] = 0.4;
    EXPECT_EQ(sizes_of(entered)[1], 37);
}

TEST(PredictionValidationContinuous, SlopeSizeLessOneIsProportionalToTheSlopeSquared) {
    // Changes the slope alone, so any difference in the result comes from λ.
    const auto slope_root = [](double lambda) {
        IdMap<double> nums = defaults();
        nums["calibration_slope"] = lambda;
        // The criterion's root: SE(λ) at the size found meets the target.
        const Criterion c = design_from(nums)->criteria()[2];
        return c.size_at(1);
    };
    for (const double lambda : {0.5, 0.8, 1.2, 2.0}) {
        // With R² 0.5 the factor after λ² is 384.47. A slope of 0.5 gives 1 + 0.25 × 384.47 =
        // 97.1, hence 98, and a slope of 2 gives 1538.9, hence 1539. The 1 stands outside the
        // product, which is why only the size less one is proportional to λ².
        const double expected = 1 + lambda * lambda * (1 - 0.5) / (0.051 * 0.051 * 0.5);
        // The small subtraction keeps rounding noise just above a whole number from pushing the
        // expected size up by one.
        EXPECT_EQ(slope_root(lambda), std::ceil(expected - 1e-9)) << lambda;
    }
    EXPECT_LT(slope_root(0.8), slope_root(1));
    EXPECT_GT(slope_root(1.2), slope_root(1));
}

TEST(PredictionValidationContinuous, ResidualVariancesWithinTenPercentNeed235) {
    // R² is varied and the SD moved away from its default to show that this criterion depends on
    // neither; only the margin and the confidence level are left to set its size.
    for (const double r2 : {0.1, 0.5, 0.9}) {
        IdMap<double> nums = defaults();
        nums["r_squared"] = r2;
        nums["sd_outcome"] = 3;
        EXPECT_EQ(sizes_of(nums)[3], 235) << r2;
    }
}

TEST(PredictionValidationContinuous, SmallestSizesUnderEveryIndexTarget) {
    const Criteria list = design_from(defaults())->criteria();
    // With one participant the slope's standard error would divide by n - 1 = 0, so a finite ratio
    // above the target has to stand in for it. The variance criterion needs one more participant
    // than the slope, so it is still in that state at 2.
    EXPECT_EQ(list[2].ratio_at(1, 1), 11);
    EXPECT_EQ(list[3].ratio_at(1, 1), 12);
    EXPECT_EQ(list[3].ratio_at(2, 1), 11);
    EXPECT_GE(criteria::index(list, 1, 1), 12);
    for (const double t : {12.0, 20.0, 50.0}) {
        IdMap<double> nums = defaults();
        nums["half_width_target"] = t;
        const std::vector<double> sizes = sizes_of(nums, t);
        EXPECT_GE(sizes[2], 2) << t;
        EXPECT_GE(sizes[3], 3) << t;
        for (const double n : {1.0, 2.0, 2.5})
            EXPECT_GT(criteria::index(list, n, t), t) << "t " << t << " n " << n;
        const auto result = solve(nums);
        ASSERT_TRUE(result) << result.error().text();
        // The solver does not go below two participants even if every criterion would accept
        // fewer, hence the 2.0 beside the largest size.
        EXPECT_EQ(result->size.analysed("participants"),
                  std::max(2.0, *std::ranges::max_element(sizes)))
            << t;
    }
    // At 12 the variance margin of 2.2 needs 9 participants.
    IdMap<double> twelve = defaults();
    // The index target scales the part of the margin above 1: 1 + 12 × 0.1 = 2.2.
    twelve["half_width_target"] = 12;
    EXPECT_EQ(solve(twelve)->size.analysed("participants"), 9);
}

// The order of the checks is part of what is tested. Several cases carry two faults at once, and
// the expected text shows which one is reported first.
TEST(PredictionValidationContinuous, RefusalsInTheirOrder) {
    const std::string r2 = "an R² must lie strictly between 0 and 1";
    // The change is applied to a fresh copy of the defaults, so a case states only its fault and
    // no case affects the next.
    struct Case {
        const char* what;
        std::function<void(IdMap<double>&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"no R²", [](IdMap<double>& m) { m.erase("r_squared"); }, "missing r_squared"},
        {"R² 1 and no SD",
         [](IdMap<double>& m) {
             // An R² out of range is reported before a missing SD, so the R² values are read and
             // checked first.
             m["r_squared"] = 1;
             m.erase("sd_outcome");
         },
         "r_squared: " + r2},
        {"R² 0", [](IdMap<double>& m) { m["r_squared"] = 0; }, "r_squared: " + r2},
        {"CITL model's R² 1", [](IdMap<double>& m) { m["r_squared_citl"] = 1; },
         "r_squared_citl: " + r2},
        {"calibration model's R² NaN", [](IdMap<double>& m) { m["r_squared_calibration"] = nan; },
         "r_squared_calibration: " + r2},
        {"no slope SE and a zero SD",
         [](IdMap<double>& m) {
             // Here the missing entry wins over the zero SD: the SD and the standard errors must
             // all be present before any is checked for its sign.
             m.erase("slope_se_target");
             m["sd_outcome"] = 0;
         },
         "missing slope_se_target"},
        {"zero SD and a negative slope",
         [](IdMap<double>& m) {
             // Among the signs, the SD is checked before the slope.
             m["sd_outcome"] = 0;
             m["calibration_slope"] = -1;
         },
         "sd_outcome: must be positive"},
        {"infinite CITL SE", [](IdMap<double>& m) { m["citl_se_target"] = inf; },
         "citl_se_target: must be positive"},
        {"no margin and a zero slope SE",
         [](IdMap<double>& m) {
             // The margin does not follow the rule of the cases above. It is read after the
             // positive values are checked, so a zero standard error is reported even though the
             // margin is missing.
             m.erase("variance_mmoe");
             m["slope_se_target"] = 0;
         },
         "slope_se_target: must be positive"},
        {"no margin", [](IdMap<double>& m) { m.erase("variance_mmoe"); }, "missing variance_mmoe"},
        {"margin 1", [](IdMap<double>& m) { m["variance_mmoe"] = 1; },
         "variance_mmoe: a multiplicative margin of error is above 1"},
        {"margin NaN", [](IdMap<double>& m) { m["variance_mmoe"] = nan; },
         "variance_mmoe: a multiplicative margin of error is above 1"},
    };
    for (const Case& c : cases) {
        IdMap<double> nums = defaults();
        c.change(nums);
        // The same refusal must come from the design and from half_width, so both read the inputs
        // in one order. derived_extras has no error to return and gives an empty list instead.
        EXPECT_EQ(refusal_of(design_from(nums), "read"), c.refusal) << c.what;
        Inputs in;
        in.nums = nums;
        // A size is supplied so that half_width can only fail on the faulty parameter, not on a
        // missing size.
        in.sizes = {{"participants", 100}};
        EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), c.refusal) << c.what;
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
    }
    IdMap<double> no_alpha = defaults();
    // Alpha is the exception to the missing-value refusals: when absent it falls back to 0.05.
    no_alpha.erase("alpha");
    EXPECT_EQ(design_from(no_alpha)->alpha, 0.05);
}

TEST(PredictionValidationContinuous, DerivedRowsWithAndWithoutASize) {
    Inputs in;
    in.nums = defaults();
    // Collects only the ids, as the first two checks concern which rows appear and in what order.
    const auto ids = [&](const IdMap<double>& sizes) {
        std::vector<std::string> out;
        for (const DerivedExtra& r : method.derived_extras(in.values(), sizes))
            out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids({}),
              (std::vector<std::string>{"n_r_squared", "n_citl", "n_slope", "n_variance"}));
    // At two participants the row for the variances at that size is left out, since that criterion
    // has no value below three, while its required size is still listed.
    EXPECT_EQ(ids({{"participants", 2}}),
              (std::vector<std::string>{"n_r_squared", "r_squared_at_size", "n_citl",
                                        "citl_at_size", "n_slope", "slope_at_size", "n_variance"}));
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"participants", 769}});
    // With a size given, each criterion's required size is followed by its value at that size, so
    // the odd positions hold the values. At 769 this one is about 0.025499, just inside the target
    // of 0.0255.
    EXPECT_NEAR(rows[1].value, std::sqrt(4 * 0.5 * 0.25 / 769), 1e-15);
    EXPECT_LE(rows[1].value, 0.0255);
    EXPECT_NEAR(rows[3].value, std::sqrt(400 * 0.5 / 769), 1e-14);
    // The slope divides by 768, the size less one, and not by 769 as the two rows above do.
    EXPECT_NEAR(rows[5].value, std::sqrt(0.5 / (768 * 0.5)), 1e-15);
    // An index target that is zero, negative, infinite or NaN is treated as 1 here, so the R² size
    // stays at 769 and the rows do not vanish.
    for (const double t : {0.0, -1.0, inf, nan}) {
        in.nums["half_width_target"] = t;
        EXPECT_EQ(method.derived_extras(in.values(), {})[0].value, 769) << t;
    }
}

TEST(PredictionValidationContinuous, SentenceClausesInEnglishAndFrench) {
    // Calls justification directly with hand-made rows, so a test can choose the binding criterion
    // without finding inputs that produce it. The size is fixed at 769, and r is the recruited
    // number, absent when there is no dropout.
    const auto sentence = [](std::vector<AssumptionRow> rows, std::optional<std::int64_t> r) {
        CanonicalSet values;
        values.nums = defaults();
        const IdMap<std::string> none;
        const Reported reported{Selection{none, none}, rows, InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 769, r),
                                    reported, 0);
    };
    // Only the id and the value matter to the choice of the binding clause; the other members are
    // filled with neutral values.
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::derived, {}};
    };
    EXPECT_EQ(sentence({row("n_r_squared", 769), row("n_slope", 386)}, std::nullopt),
              "Externally validating a prediction model for a continuous outcome with an "
              "anticipated R² of 0.5 and an outcome SD of 20 requires 769 participants, driven by "
              "the precision of R²: R² to a standard error of 0.0255, the calibration-in-the-large "
              "to 2.5, the calibration slope (anticipated 1) to 0.051, and the residual variances "
              "within a multiplicative margin of 1.1 (Archer et al. 2021).");
    struct Binding {
        std::vector<AssumptionRow> rows;
        const char* clause;
    };
    // The cases cover the rule for the binding row: the largest required size wins whatever its
    // position, as with 9 against 5, and on a tie the later criterion is named. A row that is not
    // a required size, such as variance_at_size, binds nothing, and the general clause is used.
    for (const Binding& b : std::vector<Binding>{
             {{row("n_r_squared", 5), row("n_citl", 5)},
              "the precision of the "
              "calibration-in-the-large:"},
             {{row("n_slope", 9), row("n_citl", 5)}, "the precision of the calibration slope:"},
             {{row("n_slope", 5), row("n_variance", 5)},
              "the precision of the residual "
              "variances:"},
             {{row("variance_at_size", 5)}, "driven by its criteria:"},
         }) {
        EXPECT_NE(sentence(b.rows, {}).find(b.clause), std::string::npos) << b.clause;
    }
    EXPECT_NE(sentence({}, 850).find("769 participants (850 recruited after dropout inflation), "
                                     "driven"),
              std::string::npos);

    // French holds for as long as this object lives, that is to the end of the test, so the
    // English checks have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The French sentence also fixes the decimal commas and the narrow no-break space before the
    // colon, written as an escape because it cannot be told from a plain space in the source.
    EXPECT_EQ(sentence({row("n_variance", 769)}, 850),
              "La validation externe d’un modèle de prédiction d’un critère continu, avec un R² "
              "attendu de 0,5 et un écart-type du critère de 20, requiert 769 participants (850 à "
              "recruter après majoration pour les sorties d’étude), effectif déterminé par la "
              "précision des variances résiduelles\u202F: le R² à une erreur type de 0,0255, le "
              "calibrage global à 2,5, la pente de calibrage (attendue à 1) à 0,051, et les "
              "variances résiduelles à une marge multiplicative de 1,1 près (Archer et al. "
              "2021).");
    // The results from here on are discarded. The calls are made so that the remaining clauses,
    // row labels and refusals are rendered in French before the closing check.
    for (const char* binding : {"n_r_squared", "n_citl", "n_slope"})
        (void)sentence({row(binding, 1)}, {});
    (void)sentence({}, {});
    Inputs in;
    in.nums = defaults();
    // A target other than 1, together with a size, makes the derived rows render under a scaled
    // index target too.
    in.nums["half_width_target"] = 2;
    (void)method.derived_extras(in.values(), {{"participants", 100}});
    (void)method.power(in.context());
    // One faulty input for each kind of range message: an R² out of range, a value that must be
    // positive and a margin that must be above 1.
    for (const auto& [id, bad] : std::vector<std::pair<std::string, double>>{
             {"r_squared", 0}, {"sd_outcome", 0}, {"variance_mmoe", 1}}) {
        IdMap<double> nums = defaults();
        nums[id] = bad;
        (void)design_from(nums);
    }
    // Stays last, after the calls that render the individual texts and while French is still in
    // force.
    french_texts::localized_and_checked(method);
}

TEST(PredictionValidationContinuous, PublishedExamplesReproduce) {
    // The examples are found by the method's id in the catalogue, so the string must match the one
    // the method reports in the first test.
    catalogue_checks::expect_examples_reproduced("prediction-validation-continuous", 23);
}

}  // namespace
}  // namespace sorvelt::prediction
