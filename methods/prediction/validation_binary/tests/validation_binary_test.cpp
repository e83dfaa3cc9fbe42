// The binary-outcome validation method through its contract and the
// catalogue: its schema, the sizes the published examples compute, the
// derived rows under each description and slope, the warning's edge, the
// net benefit with and without a threshold, thresholds beyond the support,
// the refusals in their order, the smallest sizes, the width conversions,
// the sentence in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;
using validation_binary::design_from;

const ValidationBinary method;
// Serves both as a bad input and as value_of's mark for an absent row.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Riley's deep-vein-thrombosis inputs in canonical form.
IdMap<double> dvt() {
    // The standard errors correspond to 95% interval widths: 0.2 / (2 × 1.96) ≈ 0.051 for the
    // slope and 0.1 / (2 × 1.96) ≈ 0.0255 for the C-statistic. No risk_threshold is set, so
    // nb_se_target stays unread until a test adds one.
    return {{"outcome_proportion", 0.22},
            {"cstatistic", 0.8},
            {"calibration_slope", 1},
            {"lp_mean", -1.75},
            {"lp_sd", 1.47},
            {"oe_se", 0.051},
            {"slope_se", 0.051},
            {"cstat_se", 0.0255},
            {"nb_se_target", 0.051},
            {"alpha", 0.05},
            {"half_width_target", 1}};
}

// Leaving choices empty gives the normal linear predictor, and leaving sizes empty means no sample
// size has been entered.
Inputs inputs(IdMap<double> nums, IdMap<std::string> choices = {}, IdMap<double> sizes = {}) {
    Inputs in;
    in.nums = std::move(nums);
    in.choices = std::move(choices);
    in.sizes = std::move(sizes);
    return in;
}

std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> out;
    for (const DerivedExtra& r : rows)
        out.push_back(r.id);
    return out;
}

// An absent row reads as NaN, which fails equality, nearness and ordering checks alike, so a
// missing row can't pass for a value; the tests that expect an absence ask for NaN outright.
double value_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? nan : it->value;
}

TEST(PredictionValidationBinary, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "prediction-validation-binary");
    EXPECT_EQ(method.metadata().module, "M9");
    EXPECT_TRUE(method.reads_alpha());
    EXPECT_EQ(method.effect_param(), "cstatistic");
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    // The order of the parameters is part of what is checked, and the default values further down
    // are looked up by position: 2 is lp_distribution and 16 is classification. Inserting a
    // parameter before either one shifts both the list and those indices.
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    std::vector<std::string> optional;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (!p.required) optional.push_back(p.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"outcome_proportion",
                                             "cstatistic",
                                             "lp_distribution",
                                             "lp_mean",
                                             "lp_sd",
                                             "risk_alpha",
                                             "risk_beta",
                                             "oe_ci_width",
                                             "oe_se",
                                             "slope_ci_width",
                                             "slope_se",
                                             "cstat_ci_width",
                                             "cstat_se",
                                             "oe_ratio",
                                             "calibration_slope",
                                             "risk_threshold",
                                             "classification",
                                             "sensitivity",
                                             "specificity",
                                             "nb_se_target",
                                             "half_width_target"}));
    // Optional here does not mean unused: with a threshold set and the classification entered,
    // design_from refuses if either sensitivity or specificity is missing. The reverse holds too,
    // since lp_mean and lp_sd are listed as required but are not read under from_cstatistic.
    EXPECT_EQ(optional, (std::vector<std::string>{"risk_threshold", "sensitivity", "specificity"}));
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("normal"));
    EXPECT_EQ(s.params[16].default_value, ParamValue::choice("from_linear_predictor"));
    ASSERT_EQ(s.groups.size(), 3u);
    // In the three precision groups the user enters a width by default while the calculation runs
    // on the standard error, so the default and canonical variants differ.
    for (const auto& [group, width, se] :
         {std::tuple{"oe_precision", "oe_ci_width", "oe_se"},
          std::tuple{"slope_precision", "slope_ci_width", "slope_se"},
          std::tuple{"cstat_precision", "cstat_ci_width", "cstat_se"}}) {
        const auto g = std::ranges::find(s.groups, group, &ParameterisationGroup::id);
        ASSERT_NE(g, s.groups.end()) << group;
        EXPECT_EQ(g->default_variant, width);
        EXPECT_EQ(g->canonical_variant, se);
        EXPECT_FALSE(g->is_outcome_scale);
    }
    EXPECT_EQ(s.size_axes.at(0).label, "Participants in the validation dataset");
    // Power is refused whatever the inputs are; dvt() is a complete set, so the refusal can't come
    // from a missing value.
    EXPECT_EQ(method.power(inputs(dvt()).context()).error(),
              ComputeError::unsupported_target(
                  "prediction-validation-binary", "power",
                  "a validation sample for a prediction model has no null hypothesis to reject; "
                  "size it to its criteria with the Precision target"));
}

TEST(PredictionValidationBinary, SizesThePublishedExamplesCompute) {
    // Where the integrals differ from the simulated or rounded published
    // sizes (the DVT, heart-valve and Pavlou rows, the C-statistic at z =
    // 1.96), these are the sizes integrated here.
    const std::vector<double> computed = {385, 3461, 294,  909,  2408, 8293, 4558, 17143, 1153,
                                          302, 4252, 5124, 3271, 546,  6443, 857,  508,   934};
    // The reports are matched to the list by position, so adding or reordering a published example
    // means changing computed in the same place. The length is asserted first because the loop
    // indexes both.
    const auto reports = catalogue_checks::facade().method_validation(method.id());
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), computed.size());
    for (std::size_t i = 0; i < computed.size(); ++i)
        EXPECT_EQ((*reports)[i].actual, computed[i]) << (*reports)[i].fixture_id;
}

TEST(PredictionValidationBinary, DerivedRowsUnderASlopeOfOneAndOfPointEight) {
    Inputs in = inputs(dvt());
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    // At a slope of 1 there is no calibration_intercept row, and without a threshold there are no
    // net benefit or classification rows.
    EXPECT_EQ(ids_of(rows),
              (std::vector<std::string>{"n_oe", "n_slope", "n_cstat", "information_alpha",
                                        "information_alpha_beta", "information_beta",
                                        "implied_outcome_proportion"}));
    // The three informations below account for this size: 0.12897 / (0.051² × (0.12897 × 0.27844 −
    // 0.12375²)) ≈ 2407.5, rounded up to 2408.
    EXPECT_EQ(value_of(rows, "n_slope"), 2408);
    EXPECT_NEAR(value_of(rows, "information_alpha"), 0.12897, 5e-6);
    EXPECT_NEAR(value_of(rows, "information_alpha_beta"), -0.12375, 5e-6);
    EXPECT_NEAR(value_of(rows, "information_beta"), 0.27844, 5e-6);
    // At a slope of 1 the intercept is fixed at 0 rather than solved, which is why the implied
    // proportion can differ from φ there and the warning has something to report.
    EXPECT_EQ(design_from(in.nums, {})->calibration_intercept, 0);

    in.nums["calibration_slope"] = 0.8;
    const std::vector<DerivedExtra> slope = method.derived_extras(in.values(), {});
    // A slope of 0.8 pulls the linear predictor towards 0, from a mean of −1.75 to −1.4, which
    // raises the mean risk; the solved intercept has to be negative to bring it back to 0.22.
    EXPECT_LT(value_of(slope, "calibration_intercept"), 0);
    // With the intercept solved for φ, the implied proportion matches φ to the solver's accuracy,
    // so the mismatch warning has no cause to appear.
    EXPECT_NEAR(value_of(slope, "implied_outcome_proportion"), 0.22, 1e-12);
    EXPECT_TRUE(method.warnings(in.context()).empty());
    EXPECT_LT(value_of(slope, "n_slope"), 2408);

    const std::vector<DerivedExtra> at_size =
        method.derived_extras(in.values(), {{"participants", 100}});
    // Entering a sample size adds four rows to the same list. At 100 participants the O/E standard
    // error is √(0.78 / 22) ≈ 0.188, and the expected events are 100 × 0.22 = 22.
    EXPECT_EQ(ids_of(at_size).size(), ids_of(slope).size() + 4);
    EXPECT_NEAR(value_of(at_size, "oe_at_size"), std::sqrt(0.78 / (100 * 0.22)), 1e-15);
    EXPECT_NEAR(value_of(at_size, "expected_events"), 22, 1e-12);
    // Half a participant is not a usable size, so the expected_events row is left out and value_of
    // gives NaN.
    EXPECT_TRUE(std::isnan(
        value_of(method.derived_extras(in.values(), {{"participants", 0.5}}), "expected_events")));
}

TEST(PredictionValidationBinary, TwoNormalsFromTheCStatistic) {
    IdMap<double> nums = dvt();
    nums["outcome_proportion"] = 0.018;
    // The normal's mean and SD are removed to show that this description needs neither: both
    // normals follow from the C-statistic and φ.
    nums.erase("lp_mean");
    nums.erase("lp_sd");
    const Inputs in = inputs(nums, {{"lp_distribution", "from_cstatistic"}});
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    // Both values can be checked by hand. The variance is twice the square of the normal quantile
    // of 0.8, 2 × 0.84162² = 1.41665, and the mean is ln(0.018 / 0.982) − 1.41665 / 2 = −4.70755.
    // With two normals built this way the linear predictor is already the log-odds of the outcome,
    // so the implied proportion equals φ.
    EXPECT_NEAR(value_of(rows, "lp_mixture_mean"), -4.70755, 5e-6);
    EXPECT_NEAR(value_of(rows, "lp_mixture_variance"), 1.41665, 5e-6);
    EXPECT_NEAR(value_of(rows, "implied_outcome_proportion"), 0.018, 1e-12);
    EXPECT_EQ(value_of(rows, "n_slope"), 17143);
}

TEST(PredictionValidationBinary, WarnsBeyondTwoHundredthsOfTheOutcomeProportion) {
    // N(−1.75, 1.47²) implies 0.218666 at a slope of 1, whatever φ.
    IdMap<double> nums = dvt();
    // Taken once and reused, because at a slope of 1 the implied proportion depends on the linear
    // predictor alone and does not move as φ changes below.
    const double implied = design_from(nums, {})->implied_outcome_proportion;
    // The largest φ whose difference is at most 0.02, and the next one up.
    double phi = implied + 0.02;
    // Adding 0.02 rounds, so the starting φ may land a step on either side of the edge. This loop
    // steps down until the difference is within 0.02, and the next one steps up while the
    // neighbouring double still is. Computing the difference just as the method is expected to is
    // what makes the edge exact.
    while (std::fabs(implied - phi) > 0.02)
        phi = std::nextafter(phi, 0.0);
    while (std::fabs(implied - std::nextafter(phi, 1.0)) <= 0.02)
        phi = std::nextafter(phi, 1.0);
    // A difference at the edge itself does not warn; the very next double does.
    nums["outcome_proportion"] = phi;
    EXPECT_TRUE(method.warnings(inputs(nums).context()).empty());
    nums["outcome_proportion"] = std::nextafter(phi, 1.0);
    EXPECT_EQ(method.warnings(inputs(nums).context()).size(), 1u);
    // Well past the edge: 0.25 − 0.218666 = 0.031334. This is the value the message text is
    // checked at.
    nums["outcome_proportion"] = 0.25;
    const std::vector<Warning> warnings = method.warnings(inputs(nums).context());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, "linear_predictor_proportion");
    EXPECT_EQ(warnings[0].param_id, "lp_distribution");
    EXPECT_EQ(warnings[0].message,
              "The linear predictor's distribution implies an outcome proportion of 0.218666 "
              "under a well-calibrated model, against the 0.25 entered; Riley et al. ask for the "
              "two to agree, and the calibration slope's sample depends on it.");
    // An invalid φ is reported as a refusal by design_from, so warnings stays empty rather than
    // comparing against an impossible proportion.
    nums["outcome_proportion"] = 2;
    EXPECT_TRUE(method.warnings(inputs(nums).context()).empty());
}

TEST(PredictionValidationBinary, NetBenefitOnlyWithAThreshold) {
    IdMap<double> nums = dvt();
    // A sensitivity of 1, a negative target and an unknown classification would each be refused
    // with a threshold. Without one none of them is read, so the design is accepted with its three
    // other criteria.
    nums["sensitivity"] = 1;
    nums["nb_se_target"] = -1;
    const Inputs without = inputs(nums, {{"classification", "nonsense"}});
    const auto design = design_from(without.nums, without.choices);
    ASSERT_TRUE(design) << design.error().text();
    EXPECT_EQ(design->criteria().size(), 3u);
    const std::vector<std::string> ids = ids_of(method.derived_extras(without.values(), {}));
    for (const char* absent : {"n_net_benefit", "sensitivity", "specificity", "net_benefit"})
        EXPECT_EQ(std::ranges::count(ids, absent), 0) << absent;

    // Marsh et al.'s classification, entered.
    nums = dvt();
    nums["outcome_proportion"] = 0.72;
    // A threshold of 0.8 has odds of 0.8 / 0.2 = 4, the weight on false positives in the net
    // benefit below.
    nums["risk_threshold"] = 0.8;
    nums["sensitivity"] = 0.6;
    nums["specificity"] = 0.88;
    const Inputs marsh = inputs(nums, {{"classification", "entered"}});
    const std::vector<DerivedExtra> rows = method.derived_extras(marsh.values(), {});
    // With w = 4 × 0.28 / 0.72, the variance for one participant is 0.6 × 0.4 / 0.72 + w² × (0.88
    // × 0.12 / 0.28 + 0.12² / (0.72 × 0.28)) ≈ 1.4188. Divided by 0.051² that is about 545.5,
    // rounded up to 546.
    EXPECT_EQ(value_of(rows, "n_net_benefit"), 546);
    // True positives less weighted false positives: 0.432 − 0.1344 = 0.2976, which standardised by
    // φ is 0.2976 / 0.72 ≈ 0.4133.
    const double nb = 0.6 * 0.72 - 0.28 * 0.12 * 4;
    EXPECT_NEAR(value_of(rows, "net_benefit"), nb, 1e-15);
    EXPECT_NEAR(value_of(rows, "standardised_net_benefit"), nb / 0.72, 1e-15);
    EXPECT_EQ(value_of(rows, "sensitivity"), 0.6);
}

TEST(PredictionValidationBinary, ThresholdsBeyondTheSupport) {
    // N(−1.75, 1.47²) reaches risks from expit(−13.51) to expit(10.01).
    for (const double slope : {1.0, 0.8}) {
        // The support quoted above is the mean plus or minus 8 SDs: 8 × 1.47 = 11.76, giving
        // −13.51 and 10.01.
        const LinearPredictor lp(LinearPredictor::Normal{-1.75, 1.47});
        // Solved at both slopes here, although the design itself uses 0 at a slope of 1;
        // classification_at takes whatever intercept it is given.
        const double alpha = *intercept_for(lp.nodes(), slope, 0.22);
        // The log-odds of 1e-12 are about −27.6, below the support, so everybody is classified as
        // positive. The integral then runs over the whole distribution and carries quadrature
        // error, hence the tolerance.
        const auto low = validation_binary::Design::classification_at(lp, alpha, slope, 1e-12);
        EXPECT_NEAR(low.sensitivity, 1, 1e-9) << slope;
        EXPECT_NEAR(low.specificity, 0, 1e-9) << slope;
        // The log-odds are about +27.6, above the support. Nobody is classified as positive and
        // nothing is left to integrate, so 0 and 1 are expected exactly.
        const auto high = validation_binary::Design::classification_at(lp, alpha, slope, 1 - 1e-12);
        EXPECT_EQ(high.sensitivity, 0) << slope;
        EXPECT_EQ(high.specificity, 1) << slope;
        // The log-odds of 0.3 are about −0.85, inside the support, so the sensitivity falls
        // strictly between its two extremes.
        const auto mid = validation_binary::Design::classification_at(lp, alpha, slope, 0.3);
        EXPECT_GT(mid.sensitivity, 0);
        EXPECT_LT(mid.sensitivity, 1);
    }
}

TEST(PredictionValidationBinary, RefusalsInTheirOrder) {
    const std::string unit = "must lie strictly between 0 and 1";
    const std::string positive = "must be positive";
    using Change = std::function<void(IdMap<double>&, IdMap<std::string>&)>;
    // One change to the valid dvt() inputs and the refusal it must lead to. Many cases break two
    // things at once, and the refusal names the one checked first; that is how the order is pinned
    // down.
    struct Case {
        const char* what;
        Change change;
        std::string refusal;
    };
    const auto erase = [](std::vector<std::string> ids) {
        // The list is captured by copy because the parameter it comes from is gone once the outer
        // lambda returns, while the change is stored and run later.
        return [ids](IdMap<double>& m, IdMap<std::string>&) {
            for (const std::string& id : ids)
                m.erase(id);
        };
    };
    const auto set = [](std::vector<std::pair<std::string, double>> values) {
        return [values](IdMap<double>& m, IdMap<std::string>&) {
            for (const auto& [id, x] : values)
                m[id] = x;
        };
    };
    // Read downwards, the double faults give the order: φ, C-statistic, slope, linear predictor,
    // the O/E, slope and C-statistic standard errors, then the threshold, its target, the
    // classification's source, sensitivity and specificity. For the slope of 30, even an intercept
    // of 40 gives a high risk only where 30x + 40 > 0, that is x > −1.33, and N(−1.75, 1.47²) puts
    // about 0.388 of its mass there, short of 0.5.
    const std::vector<Case> cases = {
        {"no φ", erase({"outcome_proportion", "cstatistic"}), "missing outcome_proportion"},
        {"φ 1", set({{"outcome_proportion", 1}, {"cstatistic", 0.4}}),
         "outcome_proportion: " + unit},
        {"φ NaN", set({{"outcome_proportion", nan}}), "outcome_proportion: " + unit},
        {"no C", erase({"cstatistic", "calibration_slope"}), "missing cstatistic"},
        {"C 0.5", set({{"cstatistic", 0.5}, {"calibration_slope", 0}}),
         "cstatistic: the C-statistic must lie strictly between 0.5 and 1"},
        {"C 1", set({{"cstatistic", 1}}),
         "cstatistic: the C-statistic must lie strictly between 0.5 and 1"},
        {"no slope", erase({"calibration_slope", "lp_sd"}), "missing calibration_slope"},
        {"slope 0", set({{"calibration_slope", 0}, {"lp_sd", 0}}),
         "calibration_slope: " + positive},
        {"slope infinite", set({{"calibration_slope", inf}}), "calibration_slope: " + positive},
        {"sd 0 and no SE",
         [](IdMap<double>& m, IdMap<std::string>&) {
             // A linear predictor that is itself invalid, together with a missing standard error:
             // the predictor is checked first.
             m["lp_sd"] = 0;
             m.erase("oe_se");
         },
         "lp_sd: " + positive},
        {"slope 30 at φ 0.5", set({{"calibration_slope", 30}, {"outcome_proportion", 0.5}}),
         "calibration_slope: no calibration intercept between −40 and 40 keeps the outcome "
         "proportion at 0.5 under a slope of 30: the nearest gives 0.388509"},
        {"no O/E SE", erase({"oe_se", "slope_se"}), "missing oe_se"},
        {"O/E SE 0", set({{"oe_se", 0}, {"slope_se", 0}}), "oe_se: " + positive},
        {"no slope SE", erase({"slope_se"}), "missing slope_se"},
        {"C SE NaN", set({{"cstat_se", nan}, {"risk_threshold", 2}}), "cstat_se: " + positive},
        {"threshold 1", set({{"risk_threshold", 1}, {"nb_se_target", 0}}),
         "risk_threshold: " + unit},
        {"threshold and no nb SE",
         [](IdMap<double>& m, IdMap<std::string>& c) {
             // A valid threshold is needed for the target and the classification to be read at
             // all. The target comes before the source, so the unknown source goes unreported
             // here.
             m["risk_threshold"] = 0.2;
             m.erase("nb_se_target");
             c["classification"] = "nonsense";
         },
         "missing nb_se_target"},
        {"nb SE 0", set({{"risk_threshold", 0.2}, {"nb_se_target", 0}}),
         "nb_se_target: " + positive},
        {"unknown source",
         [](IdMap<double>& m, IdMap<std::string>& c) {
             m["risk_threshold"] = 0.2;
             c["classification"] = "nonsense";
         },
         "classification: `nonsense` is not one of the classification's sources"},
        {"entered, no sensitivity",
         [](IdMap<double>& m, IdMap<std::string>& c) {
             m["risk_threshold"] = 0.2;
             // A specificity of 2 is invalid as well, but the missing sensitivity is reported
             // first.
             m["specificity"] = 2;
             c["classification"] = "entered";
         },
         "missing sensitivity"},
        {"entered sensitivity 1",
         [](IdMap<double>& m, IdMap<std::string>& c) {
             m["risk_threshold"] = 0.2;
             m["sensitivity"] = 1;
             c["classification"] = "entered";
         },
         "sensitivity: " + unit},
        {"entered, no specificity",
         [](IdMap<double>& m, IdMap<std::string>& c) {
             m["risk_threshold"] = 0.2;
             m["sensitivity"] = 0.5;
             c["classification"] = "entered";
         },
         "missing specificity"},
        {"unknown description",
         [](IdMap<double>&, IdMap<std::string>& c) { c["lp_distribution"] = "lognormal"; },
         "lp_distribution: `lognormal` is not one of the linear predictor's descriptions"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so changes don't add up. The 100 participants are
        // there so that half_width has a size and can only refuse for the reason under test.
        Inputs in = inputs(dvt(), {}, {{"participants", 100}});
        c.change(in.nums, in.choices);
        EXPECT_EQ(refusal_of(design_from(in.nums, in.choices), "read"), c.refusal) << c.what;
        EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), c.refusal) << c.what;
        // These two return lists with no room for an error, so on a refused design they come back
        // empty instead of partly filled.
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
        EXPECT_TRUE(method.warnings(in.context()).empty()) << c.what;
    }
    IdMap<double> barely = dvt();
    // The lower bound is open, and a C-statistic just above 0.5 is accepted.
    barely["cstatistic"] = 0.5000001;
    EXPECT_TRUE(design_from(barely, {}));
}

TEST(PredictionValidationBinary, SmallestSizes) {
    const auto design = design_from(dvt(), {});
    // The criteria are read by position here: 1 is the slope and 2 is the C-statistic, the order
    // the design lists them in.
    const Criteria list = design->criteria();
    EXPECT_EQ(list[2].id, "cstat");
    EXPECT_EQ(list[2].ratio_at(1, 1), 11);
    // The index over the whole list is at least as large as its worst criterion, so one
    // participant can't look adequate because another criterion does better.
    EXPECT_GE(criteria::index(list, 1, 1), 11);
    Inputs in = inputs(dvt(), {}, {{"participants", 1}});
    EXPECT_GE(*method.half_width(in.context()), 11);
    in.sizes = {};
    // Clearing the sizes leaves the design valid, so what is refused is the missing sample size
    // itself.
    EXPECT_EQ(refusal_of(method.half_width(in.context()), "read"), "missing participants");
    // A degenerate information (d = 0) leaves the slope unmet at any size.
    validation_binary::Design flat = *design;
    // The slope's variance divides by d = 1 × 1 − 1² = 0. The ratio must come out as the finite
    // 10, well above a met criterion, even at a million participants, rather than as infinity or
    // NaN.
    flat.information = {1, 1, 1};
    EXPECT_EQ(flat.criteria()[1].ratio_at(1e6, 1), 10);
}

TEST(PredictionValidationBinary, WidthConversionsAndBack) {
    struct Case {
        const char* group;
        const char* variant;
        const char* se;
        double width;
        double expected;
    };
    // With z = 1.95996, the slope gives 0.2 / (2z) = 0.0510213 and the C-statistic 0.1 / (2z) =
    // 0.0255107. The O/E interval is symmetric on the log scale, so its width is 2 × ratio ×
    // sinh(z × se), and se = asinh(0.1) / z = 0.0509367.
    for (const Case& c : {Case{"oe_precision", "oe_ci_width", "oe_se", 0.2, 0.0509367},
                          Case{"slope_precision", "slope_ci_width", "slope_se", 0.2, 0.0510213},
                          Case{"cstat_precision", "cstat_ci_width", "cstat_se", 0.1, 0.0255107}}) {
        // Both passes expect the same numbers, so leaving alpha out has to mean 0.05.
        for (const bool with_alpha : {true, false}) {
            Inputs in;
            in.nums = {{c.variant, c.width}, {"oe_ratio", 1}};
            if (with_alpha) in.nums["alpha"] = 0.05;
            const auto se = method.to_canonical(c.group, c.variant, in.values());
            ASSERT_TRUE(se && *se) << c.group;
            EXPECT_NEAR(**se, c.expected, 5e-8) << c.group;
            in.nums[c.se] = **se;
            const auto back = method.from_canonical(c.group, c.variant, in.values());
            ASSERT_TRUE(back) << c.group;
            EXPECT_EQ(back->at(0).id, c.variant);
            EXPECT_NEAR(back->at(0).value, c.width, 1e-15) << c.group;
            // The canonical variant passes through unchanged in both directions, with no rounding.
            EXPECT_EQ(*method.to_canonical(c.group, c.se, in.values()), **se);
            EXPECT_EQ(method.from_canonical(c.group, c.se, in.values())->at(0).value, **se);
            // A zero or absent width is not an error: the outer result succeeds and the inner one
            // is empty. Going back without a standard error likewise gives nothing.
            in.nums[c.variant] = 0;
            EXPECT_EQ(*method.to_canonical(c.group, c.variant, in.values()), std::nullopt);
            in.nums.erase(c.variant);
            EXPECT_EQ(*method.to_canonical(c.group, c.variant, in.values()), std::nullopt);
            in.nums.erase(c.se);
            EXPECT_EQ(method.from_canonical(c.group, c.variant, in.values()), std::nullopt);
        }
    }
    // The O/E interval around a ratio of 1.1, and an ratio that is not positive.
    Inputs in;
    in.nums = {{"oe_ci_width", 0.2}, {"oe_ratio", 1.1}, {"alpha", 0.1}};
    // Uses α = 0.1, so z = 1.64485, and checks the result by putting it back into the width's
    // formula at a ratio of 1.1.
    const double se = **method.to_canonical("oe_precision", "oe_ci_width", in.values());
    EXPECT_NEAR(1.1 * 2 * std::sinh(1.6448536269514722 * se), 0.2, 1e-15);
    in.nums["oe_ratio"] = 0;
    EXPECT_EQ(*method.to_canonical("oe_precision", "oe_ci_width", in.values()), std::nullopt);
    // A tiny α must not round 1 − α/2 to 1; an α outside (0, 1) converts nothing.
    in.nums = {{"slope_ci_width", 0.2}, {"slope_se", 0.01}, {"alpha", 1e-300}};
    // In doubles 1 − 1e-300 / 2 is exactly 1, whose normal quantile is infinite, and the standard
    // error would collapse to 0. Working from the small tail keeps z finite, at about 37, and the
    // bounds of 35 and 40 bracket it.
    const double tiny = **method.to_canonical("slope_precision", "slope_ci_width", in.values());
    EXPECT_GT(tiny, 0.2 / (2 * 40));
    EXPECT_LT(tiny, 0.2 / (2 * 35));
    // The way back must use the same z. From tiny, z = 0.2 / (2 × tiny), so a standard error of
    // 0.01 gives a width of 2z × 0.01 = 0.2 × 0.01 / tiny.
    EXPECT_NEAR(
        method.from_canonical("slope_precision", "slope_ci_width", in.values())->at(0).value,
        0.2 * 0.01 / tiny, 1e-15);
    for (const double alpha : {0.0, 1.0, nan}) {
        in.nums["alpha"] = alpha;
        EXPECT_EQ(*method.to_canonical("slope_precision", "slope_ci_width", in.values()),
                  std::nullopt)
            << alpha;
        EXPECT_EQ(method.from_canonical("slope_precision", "slope_ci_width", in.values()),
                  std::nullopt)
            << alpha;
    }
    // An unknown name is an error in to_canonical, with the group and the variant told apart,
    // whereas from_canonical answers an unknown group with an empty result.
    EXPECT_EQ(method.to_canonical("oe_precision", "width", in.values()).error(),
              ComputeError::unknown_variant("oe_precision", "width"));
    EXPECT_EQ(method.to_canonical("fit", "oe_se", in.values()).error(),
              ComputeError::unknown_group("fit"));
    EXPECT_EQ(method.from_canonical("fit", "oe_se", in.values()), std::nullopt);
}

TEST(PredictionValidationBinary, SentenceClausesInEnglishAndFrench) {
    // Only the id and the value vary between these rows; the sentence is driven by which ids are
    // present and how large their values are.
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::derived, {}};
    };
    // The size is fixed at 2408 and r is the number to recruit, if any. The rows are handed in
    // directly, so a binding criterion can be staged without finding inputs that produce it.
    const auto sentence = [](std::vector<AssumptionRow> rows, std::optional<std::int64_t> r,
                             IdMap<std::string> choices = {}) {
        CanonicalSet values;
        values.nums = dvt();
        // Set for every sentence, yet the first one below doesn't mention the net benefit: that
        // clause appears when there is an n_net_benefit row, not because a threshold is present.
        values.nums["risk_threshold"] = 0.3;
        const IdMap<std::string> none;
        const Reported reported{Selection{none, choices}, rows, InferenceTarget::precision};
        return method.justification(values, contract_inputs::solved("participants", 2408, r),
                                    reported, 0);
    };
    // The slope's 2408 is the larger of the two sizes and so names the driver; the 529.76 events,
    // 2408 × 0.22, are rounded to 530 in the text.
    EXPECT_EQ(sentence({row("n_oe", 1367), row("n_slope", 2408), row("expected_events", 529.76)},
                       std::nullopt),
              "Externally validating a risk prediction model in a population with an outcome "
              "proportion of 0.22 and an anticipated C-statistic of 0.8, under a normal linear "
              "predictor with mean \u22121.75 and SD 1.47, requires 2408 participants, about 530 "
              "outcome events, driven by the precision of the calibration slope: ln(O/E) to a "
              "standard error of 0.051, the calibration slope (anticipated 1) to 0.051, the "
              "C-statistic to 0.0255 (Riley et al. 2021).");
    struct Binding {
        std::vector<AssumptionRow> rows;
        IdMap<std::string> choices;
        const char* clause;
    };
    // The largest n_ row names the driver. On a tie the later criterion wins, as with the slope
    // and the C-statistic both at 5, and without any n_ row the sentence falls back to its
    // criteria in general.
    for (const Binding& b : std::vector<Binding>{
             {{row("n_oe", 5), row("n_slope", 4)}, {}, "driven by the precision of the O/E ratio:"},
             {{row("n_slope", 5), row("n_cstat", 5)},
              {},
              "driven by the precision of the C-statistic:"},
             {{row("n_cstat", 5), row("n_net_benefit", 6)},
              {},
              "driven by the precision of the net benefit: ln(O/E)"},
             {{row("n_net_benefit", 6)},
              {},
              "to 0.0255 and the standardised net benefit at a risk threshold of 0.3 to a "
              "standard error of 0.051 (Riley"},
             {{row("oe_at_size", 5)}, {}, "driven by its criteria:"},
             {{},
              {{"lp_distribution", "beta_risk"}},
              "under a beta distribution of the predicted risks,"},
             {{},
              {{"lp_distribution", "from_cstatistic"}},
              "under the two normals the C-statistic implies,"},
         }) {
        EXPECT_NE(sentence(b.rows, {}, b.choices).find(b.clause), std::string::npos) << b.clause;
    }
    // With no expected_events row the clause on outcome events is dropped, and the recruited
    // number follows the participants directly.
    EXPECT_NE(sentence({}, 2700).find("2408 participants (2700 recruited after dropout "
                                      "inflation), driven"),
              std::string::npos);

    // Must stay a named variable: the language holds for the rest of the test while it lives, and
    // a discarded temporary would end the scope at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        sentence({row("n_slope", 2408), row("n_net_benefit", 10), row("expected_events", 594)},
                 2700),
        "La validation externe d’un modèle de prédiction du risque dans une population où la "
        "proportion d’événements est de 0,22 et la statistique C attendue de 0,8, sous un "
        "prédicteur linéaire normal de moyenne \u22121,75 et d’écart-type 1,47, requiert 2\u202F408 "
        "participants (2\u202F700 à recruter après majoration pour les sorties d’étude), soit "
        "environ 594 événements, effectif déterminé par la précision de la pente de "
        "calibrage\u202F: ln(O/E) à une erreur type de 0,051, la pente de calibrage (attendue "
        "à 1) à 0,051, la statistique C à 0,0255 et le bénéfice net standardisé à un seuil "
        "de risque de 0,3 à une erreur type de 0,051 (Riley et al. 2021).");
    // From here on results are mostly discarded. The calls run the branches that produce text
    // while French is active, ahead of the check at the end of the test.
    for (const char* binding : {"n_oe", "n_cstat", "n_net_benefit"})
        (void)sentence({row(binding, 1)}, {});
    (void)sentence({}, {}, {{"lp_distribution", "beta_risk"}});
    (void)sentence({}, {}, {{"lp_distribution", "from_cstatistic"}});
    IdMap<double> nums = dvt();
    nums["outcome_proportion"] = 0.25;
    nums["risk_threshold"] = 0.3;
    nums["calibration_slope"] = 0.8;
    // One set of inputs that brings out many rows together: a slope other than 1 for the
    // intercept, two normals for the mixture, a threshold for the classification and a size for
    // the at-size rows.
    const Inputs in =
        inputs(nums, {{"lp_distribution", "from_cstatistic"}}, {{"participants", 100}});
    (void)method.derived_extras(in.values(), in.sizes);
    (void)method.power(in.context());
    Inputs normal = inputs(nums, {}, {{"participants", 100}});
    // The warning needs a slope of 1, because a solved intercept would make the implied proportion
    // agree with φ. Here 0.218666 stands against 0.25.
    normal.nums["calibration_slope"] = 1;
    (void)method.warnings(normal.context());
    // The first three range refusals, in the order design_from checks them.
    for (const auto& [id, bad] : std::vector<std::pair<std::string, double>>{
             {"outcome_proportion", 0}, {"cstatistic", 0.5}, {"calibration_slope", 0}}) {
        IdMap<double> wrong = dvt();
        wrong[id] = bad;
        (void)design_from(wrong, {});
    }
    (void)design_from(dvt(), {{"lp_distribution", "lognormal"}});
    IdMap<double> steep = dvt();
    // Repeats the slope of 30 at φ = 0.5, which no intercept within the limits can satisfy, to
    // reach that refusal's text.
    steep["calibration_slope"] = 30;
    steep["outcome_proportion"] = 0.5;
    (void)design_from(steep, {});
    IdMap<double> classified = dvt();
    // Without a threshold the classification isn't read, and the unknown source would produce no
    // refusal.
    classified["risk_threshold"] = 0.3;
    (void)design_from(classified, {{"classification", "nonsense"}});
    (void)linear_predictor({}, {{"lp_distribution", "beta_risk"}}, 0.2, 0.8);
    (void)linear_predictor({{"risk_alpha", 0}}, {{"lp_distribution", "beta_risk"}}, 0.2, 0.8);
    (void)unit("x", 2);
    // Kept last, after the calls above have run and while the French scope is still open.
    french_texts::localized_and_checked(method);
}

TEST(PredictionValidationBinary, PublishedExamplesReproduce) {
    // The 18 matches the length of the computed list above; a new published example changes both.
    catalogue_checks::expect_examples_reproduced("prediction-validation-binary", 18);
}

}  // namespace
}  // namespace sorvelt::prediction
