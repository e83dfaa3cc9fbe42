// The multi-reader multi-case method through its contract and the
// catalogue: its schema, Hillis's worked example, the degrees of freedom
// when covariance 2 is below covariance 3 and with two readers, a test
// without test-by-reader variance, the power ceiling and its warning,
// unbounded degrees of freedom, the refusals in their order, the derived
// rows, the sentence in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Shared by all the tests, which works because the method is const and takes its inputs by
// argument.
const Mrmc method;
// Doubles as an invalid input and as the answer of value_of for a row that is not there.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Hillis's Van Dyke pilot with 8 readers.
IdMap<double> van_dyke(double tau = 0) {
    // Repeats the pilot numbers of the published examples. It returns a fresh map, so a test can
    // alter or erase entries without touching another test.
    return {{"readers", 8},
            {"accuracy_difference", 0.05},
            {"variance_test_reader", tau},
            {"variance_error", 0.001393652},
            {"pilot_cases", 114},
            {"covariance_1", 0.000351859},
            {"covariance_2", 0.000346505},
            {"covariance_3", 0.000221453},
            {"alpha", 0.05}};
}

// Puts the case count in the sizes and not among the numbers, where the method expects the solved
// axis. No power target is set; tests that need a particular one add it.
Inputs inputs(IdMap<double> nums, double cases, std::string ddf = "hillis") {
    Inputs in;
    in.nums = std::move(nums);
    in.sizes = {{"cases", cases}};
    in.choices = {{"denominator_df", std::move(ddf)}};
    return in;
}

// A missing row comes back as NaN, which equals nothing, so a comparison against an expected
// number fails instead of passing by accident.
double value_of(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? nan : it->value;
}

// Pins what other code addresses by name or position: parameter ids in order, the defaults, the
// single size axis and the order of the targets.
TEST(DiagnosticMrmc, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "diagnostic-mrmc");
    EXPECT_EQ(method.metadata().module, "M8");
    EXPECT_EQ(method.effect_param(), "accuracy_difference");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        EXPECT_TRUE(p.required) << p.id;
        // Holds for each parameter in turn: advanced must be true for the degrees of freedom and
        // false for the rest.
        EXPECT_EQ(p.advanced, p.id == "denominator_df") << p.id;
    }
    EXPECT_EQ(ids,
              (std::vector<std::string>{"readers", "accuracy_difference", "variance_test_reader",
                                        "variance_error", "pilot_cases", "covariance_1",
                                        "covariance_2", "covariance_3", "denominator_df"}));
    // Indexing is sound here because the id sequence has just been compared.
    EXPECT_EQ(s.params[0].default_value, ParamValue::integer(5));
    EXPECT_EQ(s.params[8].default_value, ParamValue::choice("hillis"));
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "cases");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[0].available && s.targets[1].available && s.targets[2].available);
    EXPECT_TRUE(s.targets[3].reason->starts_with("Hillis's interval for the difference"));
    const Inputs in = inputs(van_dyke(), 240);
    // The schema has no parameter groups, so any group name must be refused as unknown.
    EXPECT_EQ(method.to_canonical("x", "y", in.values()).error(), ComputeError::unknown_group("x"));
}

// The tolerances on the two derived values are tighter than the paper's rounding: 30.614 and
// 10.981 carry one more digit or two than the printed 30.6 and 10.98. The count of readings is two
// tests by 8 readers by 240 cases, 3840.
TEST(DiagnosticMrmc, HillisWorkedExample) {
    const Inputs in = inputs(van_dyke(), 240);
    EXPECT_NEAR(*method.power(in.context()), 0.89, 0.005);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    EXPECT_NEAR(value_of(rows, "df_denominator"), 30.614, 5e-4);
    EXPECT_NEAR(value_of(rows, "noncentrality"), 10.981, 5e-4);
    EXPECT_EQ(value_of(rows, "readings"), 2 * 8 * 240);
    EXPECT_NEAR(*method.power(inputs(van_dyke(0.0001), 240).context()), 0.86, 0.005);
}

// Solves backwards from the cases to the difference, then feeds the answer into the power function
// to close the loop.
TEST(DiagnosticMrmc, TheDifferenceDetectableAtTableFivesCases) {
    // 183 cases give 8 readers 80% power for 0.05 and 182 do not, so the
    // difference detectable at 183 lies just under 0.05.
    ComputeRequest request;
    request.method_id = "diagnostic-mrmc";
    request.target = InferenceTarget::detectable_effect;
    for (const auto& [id, x] : van_dyke())
        request.values.set(id, x);
    request.values.values["readers"] = ParamValue::integer(8);
    // The difference from van_dyke is still among the values, but it is the unknown for this
    // target; the cases and the power are what is given.
    request.values.set("cases", 183).set("power_target", 0.8);
    const auto effect = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(effect) << effect.error().text();
    const auto delta = effect->achieved.get("detectable_effect");
    ASSERT_TRUE(delta);
    // Without test-by-reader variance the noncentrality grows as cases times the squared
    // difference. Since 182 cases fall short, the answer lies above 0.05 · √(182/183) ≈ 0.04986,
    // well inside the lower limit of 0.0495.
    EXPECT_LT(*delta, 0.05);
    EXPECT_GT(*delta, 0.0495);
    // One whole case more than strictly needed lifts the power only slightly above 0.8, hence the
    // loose tolerance here and the strict one after the solved difference is put in.
    EXPECT_NEAR(*method.power(inputs(van_dyke(), 183).context()), 0.8, 2e-3);
    IdMap<double> at = van_dyke();
    at["accuracy_difference"] = *delta;
    EXPECT_NEAR(*method.power(inputs(at, 183).context()), 0.8, 1e-6);
}

// Covers the branch where the covariance difference is cut off at zero, so neither the cases nor
// σ²_TR can move the degrees of freedom.
TEST(DiagnosticMrmc, DegreesOfFreedomWithCovarianceTwoBelowCovarianceThree) {
    // D is 0, so V = σ²_TR + F·E and Hillis's ddf = V²(r − 1)/V² = r − 1.
    for (const double tau : {0.0, 0.0001, 0.001}) {
        for (const double cases : {20.0, 240.0, 1e5}) {
            IdMap<double> nums = van_dyke(tau);
            // Just below covariance 3, which is 0.000221453, so the raw difference is negative.
            nums["covariance_2"] = 0.0002;
            const auto d = mrmc::design_from(nums);
            EXPECT_NEAR(mrmc::test_at(*d, cases, true).df_denominator, 7, 1e-12)
                << tau << " " << cases;
        }
    }
    // The smallest design: (2 − 1)(2 − 1) = 1 degree of freedom, whatever the number of cases.
    IdMap<double> two = van_dyke(0.0001);
    two["readers"] = 2;
    EXPECT_EQ(mrmc::test_at(*mrmc::design_from(two), 50, false).df_denominator, 1);
}

TEST(DiagnosticMrmc, WithoutTestByReaderVarianceTheCasesAloneDecide) {
    const auto d = mrmc::design_from(van_dyke(0));
    const mrmc::Test at_100 = mrmc::test_at(*d, 100, true);
    const mrmc::Test at_400 = mrmc::test_at(*d, 400, true);
    EXPECT_NEAR(at_400.df_denominator, at_100.df_denominator, 1e-12 * at_100.df_denominator);
    EXPECT_NEAR(at_400.noncentrality, 4 * at_100.noncentrality, 1e-12);
    // With no variance left over as cases grow, the power tends to 1, so even a target of 0.999999
    // draws no warning.
    EXPECT_EQ(mrmc::power_ceiling(*d, 0.05), 1);
    Inputs in = inputs(van_dyke(0), 100);
    in.nums["power_target"] = 0.999999;
    EXPECT_TRUE(method.warnings(in.context()).empty());
}

// With unlimited cases the error part vanishes but σ²_TR stays. For 3 readers the noncentrality
// then tends to 3 · 0.05² / 2 / 0.001 = 3.75 on 2 degrees of freedom, which keeps the power far
// from 0.8.
TEST(DiagnosticMrmc, TheReadersCapThePower) {
    IdMap<double> nums = van_dyke(0.001);
    nums["readers"] = 3;
    const auto d = mrmc::design_from(nums);
    const double ceiling = mrmc::power_ceiling(*d, 0.05);
    EXPECT_GT(ceiling, 0.1);
    EXPECT_LT(ceiling, 0.8);
    // The power rises towards the ceiling and stays below it.
    EXPECT_LT(*method.power(inputs(nums, 1e4).context()), ceiling);
    // A billion cases leave an error part so small that the power agrees with the limit to 1e-5.
    EXPECT_NEAR(*method.power(inputs(nums, 1e9).context()), ceiling, 1e-5);
    Inputs in = inputs(nums, 100);
    const std::vector<Warning> warnings = method.warnings(in.context());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].code, "power_ceiling");
    EXPECT_EQ(warnings[0].param_id, "readers");
    // The ceiling is formatted by the same function the product uses, so the text check does not
    // depend on its last digits.
    EXPECT_EQ(warnings[0].message,
              "With a test-by-reader variance of 0.001 and 3 readers the power cannot exceed " +
                  engine::format_num(ceiling) +
                  " however many cases are read: the readers, not the cases, limit it. Add "
                  "readers or revisit the variance.");
    // A target equal to the ceiling is not warned about, while the next larger double is: the
    // comparison is strict.
    in.nums["power_target"] = ceiling;
    EXPECT_TRUE(method.warnings(in.context()).empty());
    in.nums["power_target"] = std::nextafter(ceiling, 1.0);
    EXPECT_EQ(method.warnings(in.context()).size(), 1u);
    // The ceiling needs no case count, so the row appears even with empty sizes.
    EXPECT_EQ(value_of(method.derived_extras(in.values(), {}), "power_ceiling"), ceiling);

    ComputeRequest request;
    request.method_id = "diagnostic-mrmc";
    request.target = InferenceTarget::sample_size;
    for (const auto& [id, x] : nums)
        request.values.set(id, x);
    request.values.values["readers"] = ParamValue::integer(3);
    request.values.set("power_target", 0.8);
    const auto solved = catalogue_checks::facade().compute(request);
    // Accepts either form of refusal, an error or a result without a case count, but no number of
    // cases.
    EXPECT_FALSE(solved && solved->size.analysed("cases"));
}

// Reaches the branch in which Hillis's denominator is zero and the F test turns into a chi-square
// test with one degree of freedom.
TEST(DiagnosticMrmc, UnboundedDegreesOfFreedomTakeTheChiSquareLimit) {
    // σ²_TR + F·(E − D) = 0: E = D = 0.001.
    const IdMap<double> nums = {{"readers", 5},
                                {"accuracy_difference", 0.05},
                                {"variance_test_reader", 0},
                                {"variance_error", 0.002},
                                {"pilot_cases", 100},
                                {"covariance_1", 0.001},
                                {"covariance_2", 0.001},
                                {"covariance_3", 0},
                                {"alpha", 0.05}};
    const Inputs in = inputs(nums, 120);
    // The cancellation is exact in floating point: 0.002 is stored as twice the stored 0.001, so
    // both differences are the same double and the denominator is a true zero.
    const auto d = mrmc::design_from(nums);
    const mrmc::Test test = mrmc::test_at(*d, 120, true);
    EXPECT_EQ(test.df_denominator, inf);
    // A noncentral chi-square with one degree of freedom is the square of a shifted normal, so its
    // power is the sum of two normal tails. Here the noncentrality is 0.00625 / (0.005 · 100/120)
    // = 1.5, the root 1.2247 and the power about 0.23.
    const double root = std::sqrt(test.noncentrality);
    const double z = dist::norm_quantile(0.975);
    const double limit = dist::norm_cdf(root - z) + dist::norm_cdf(-root - z);
    EXPECT_GT(limit, 0.2);
    EXPECT_NEAR(*method.power(in.context()), limit, 1e-12);
    // Just below the switch the F test agrees with its limit to 1e-7, and a
    // huge finite df gives the limit, not the drifting F quantile.
    EXPECT_NEAR(mrmc::power_of({test.noncentrality, 9.9e6}, 0.05), limit, 1e-7);
    EXPECT_NEAR(mrmc::power_of({test.noncentrality, 1e12}, 0.05), limit, 1e-12);
    EXPECT_NEAR(mrmc::power_of({test.noncentrality, 1e16}, 0.05), limit, 1e-12);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    // NaN is what value_of gives for an absent row: an infinite value is not listed among the
    // derived rows, while the noncentrality still is.
    EXPECT_TRUE(std::isnan(value_of(rows, "df_denominator")));
    EXPECT_EQ(value_of(rows, "noncentrality"), test.noncentrality);
}

// Fixes which input is named first when several are wrong. Where a case spoils two inputs, the
// expected text names the one that is checked earlier.
TEST(DiagnosticMrmc, RefusalsInTheirOrder) {
    // change edits a fresh copy of the pilot, and refusal is the whole expected text, with
    // "missing" standing for an absent entry.
    struct Case {
        const char* what;
        std::function<void(IdMap<double>&)> change;
        std::string refusal;
    };
    const std::string non_negative = "must be zero or positive";
    const std::vector<Case> cases = {
        {"no readers",
         [](IdMap<double>& m) {
             // Two entries are gone, and the readers must be reported since they are read before
             // the error variance.
             m.erase("readers");
             m.erase("variance_error");
         },
         "missing readers"},
        {"one reader",
         [](IdMap<double>& m) {
             // The zero difference would be refused too, but the reader count comes first. The NaN
             // case after it gets the same text, so the check must be phrased to fail when a
             // comparison with NaN is false.
             m["readers"] = 1;
             m["accuracy_difference"] = 0;
         },
         "readers: at least two readers are needed for a reader variance"},
        {"readers NaN", [](IdMap<double>& m) { m["readers"] = nan; },
         "readers: at least two readers are needed for a reader variance"},
        {"no difference", [](IdMap<double>& m) { m.erase("accuracy_difference"); },
         "missing accuracy_difference"},
        {"difference 0", [](IdMap<double>& m) { m["accuracy_difference"] = -0.0; },
         "accuracy_difference: the difference to detect must not be zero"},
        {"difference infinite", [](IdMap<double>& m) { m["accuracy_difference"] = inf; },
         "accuracy_difference: the difference to detect must not be zero"},
        {"no σ²_TR", [](IdMap<double>& m) { m.erase("variance_test_reader"); },
         "missing variance_test_reader"},
        {"σ²_TR negative",
         [](IdMap<double>& m) {
             // A tiny negative variance is refused as such, with no rounding to zero, and ahead of
             // the error variance of 0.
             m["variance_test_reader"] = -1e-9;
             m["variance_error"] = 0;
         },
         "variance_test_reader: " + non_negative},
        {"no σ²_ε", [](IdMap<double>& m) { m.erase("variance_error"); }, "missing variance_error"},
        {"σ²_ε 0",
         [](IdMap<double>& m) {
             m["variance_error"] = 0;
             m["pilot_cases"] = 0;
         },
         "variance_error: must be positive"},
        {"no c*", [](IdMap<double>& m) { m.erase("pilot_cases"); }, "missing pilot_cases"},
        {"c* infinite", [](IdMap<double>& m) { m["pilot_cases"] = inf; },
         "pilot_cases: must be positive"},
        {"no Cov₁",
         [](IdMap<double>& m) {
             // Absence of covariance 1 is reported before the sign of covariance 2 is looked at;
             // the next case shows the same between covariances 2 and 3.
             m.erase("covariance_1");
             m["covariance_2"] = -1;
         },
         "missing covariance_1"},
        {"Cov₂ negative",
         [](IdMap<double>& m) {
             m["covariance_2"] = -1;
             m.erase("covariance_3");
         },
         "covariance_2: " + non_negative},
        {"no Cov₃", [](IdMap<double>& m) { m.erase("covariance_3"); }, "missing covariance_3"},
        {"Cov₃ NaN", [](IdMap<double>& m) { m["covariance_3"] = nan; },
         "covariance_3: " + non_negative},
        {"Cov₁ at σ²_ε", [](IdMap<double>& m) { m["covariance_1"] = 0.001393652; },
         "covariance_1: a covariance cannot reach the error variance"},
    };
    // One bad design must be met alike on all four routes: reading and power return the same
    // refusal, while derived rows and warnings, which have no way to report one, come back empty.
    // The last case sets covariance 1 equal to the error variance, so equality is refused as well.
    for (const Case& c : cases) {
        Inputs in = inputs(van_dyke(), 240);
        c.change(in.nums);
        EXPECT_EQ(refusal_of(mrmc::design_from(in.nums), "read"), c.refusal) << c.what;
        EXPECT_EQ(refusal_of(method.power(in.context())), c.refusal) << c.what;
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << c.what;
        EXPECT_TRUE(method.warnings(in.context()).empty()) << c.what;
    }
    // Cov₂ and Cov₃ are compared with nothing; a negative zero passes.
    IdMap<double> above = van_dyke();
    // This exceeds even the error variance and is accepted, since the upper limit applies to
    // covariance 1 alone.
    above["covariance_2"] = 0.01;
    above["covariance_3"] = -0.0;
    EXPECT_TRUE(mrmc::design_from(above));
    // The case count is checked after the design, and a fractional count below two is refused, not
    // rounded up to two.
    Inputs in = inputs(van_dyke(), 1.5);
    EXPECT_EQ(refusal_of(method.power(in.context())), "cases: at least two cases are required");
    in.sizes.clear();
    EXPECT_EQ(refusal_of(method.power(in.context())), "missing cases");
}

// Without a case count there are four rows, the three correlations and the ceiling; the readings,
// noncentrality and degrees of freedom need cases.
TEST(DiagnosticMrmc, DerivedRows) {
    Inputs in = inputs(van_dyke(0.0001), 240);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "correlation_1");
    EXPECT_EQ(rows[0].label, "Correlation 1 (Cov1/σ²_ε)");
    EXPECT_NEAR(rows[0].value, 0.000351859 / 0.001393652, 1e-15);
    EXPECT_NEAR(rows[2].value, 0.000221453 / 0.001393652, 1e-15);
    EXPECT_EQ(rows[3].id, "power_ceiling");
    // A count below two is treated like a missing one here: no refusal, just the four rows that do
    // not depend on it.
    EXPECT_EQ(method.derived_extras(in.values(), {{"cases", 1.5}}).size(), 4u);
    // Cases are rounded up to whole ones before counting readings, so 100.5 counts as 101 and
    // gives 2 · 8 · 101 = 1616.
    const std::vector<DerivedExtra> at = method.derived_extras(in.values(), {{"cases", 100.5}});
    EXPECT_EQ(value_of(at, "readings"), 2 * 8 * 101);
    EXPECT_EQ(value_of(method.derived_extras(in.values(), {{"cases", 101}}), "readings"),
              2 * 8 * 101);
    in.choices = {{"denominator_df", "obuchowski_rockette"}};
    // The original formula gives (2 − 1)(8 − 1) = 7 at any number of cases.
    EXPECT_EQ(value_of(method.derived_extras(in.values(), {{"cases", 240}}), "df_denominator"), 7);
    // A covariance near the largest double overflows its correlation: that
    // row is left out, the others stay.
    IdMap<double> huge = van_dyke(0.0001);
    // Dividing by the error variance of about 0.0014 gives some 5.6e310, beyond the largest double
    // of about 1.8e308.
    huge["covariance_3"] = 7.76e307;
    const std::vector<DerivedExtra> overflowing =
        method.derived_extras(inputs(huge, 240).values(), {});
    // Guards the loop below, which would pass on an empty list without checking anything.
    ASSERT_FALSE(overflowing.empty());
    for (const DerivedExtra& row : overflowing) {
        EXPECT_TRUE(std::isfinite(row.value)) << row.id;
        EXPECT_NE(row.id, "correlation_3");
    }
}

TEST(DiagnosticMrmc, SentenceInEnglishAndFrench) {
    // Calls justification directly with a solved size of 183 cases, so the wording is tested apart
    // from the solver; only the recruited count and the degrees of freedom vary.
    const auto sentence = [](std::optional<std::int64_t> recruited, std::string ddf) {
        CanonicalSet values;
        values.nums = van_dyke();
        const IdMap<std::string> none;
        const IdMap<std::string> choices = {{"denominator_df", ddf}};
        const Reported reported{Selection{none, choices}, {}, InferenceTarget::sample_size};
        // The power of 0.80134 differs from a round 80% so that the text shows the achieved value,
        // 80.1%.
        return method.justification(values, contract_inputs::solved("cases", 183, recruited),
                                    reported, 0.80134);
    };
    EXPECT_EQ(sentence(std::nullopt, "hillis"),
              "A multi-reader multi-case study in which 8 readers score every case under both "
              "tests requires 183 cases to detect a difference of 0.05 in the tests' mean "
              "accuracy with 80.1% power at a two-sided significance level of 0.05 by the "
              "Obuchowski–Rockette test with Hillis's degrees of freedom, taking a test-by-reader "
              "variance of 0, an error variance of 0.001394 at 114 cases and covariances of "
              "0.000352, 0.000347 and 0.000221 (Hillis, Obuchowski & Berbaum 2011).");
    // A recruited count adds its clause after the analysed cases and leaves the 183 as it was.
    EXPECT_NE(sentence(200, "obuchowski_rockette")
                  .find("183 cases (200 recruited after dropout inflation) to detect"),
              std::string::npos);
    EXPECT_NE(sentence(std::nullopt, "obuchowski_rockette")
                  .find("with Obuchowski & Rockette's (t − 1)(r − 1) degrees of freedom,"),
              std::string::npos);
    // French holds until the returned object goes out of scope at the end of the test, so
    // everything below renders in French and the English checks have to stay above.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Decimal commas and the narrow no-break space before the percent sign belong to the expected
    // text.
    EXPECT_EQ(sentence(200, "hillis"),
              "Une étude multi-lecteurs multi-cas dans laquelle 8 lecteurs cotent chaque cas avec "
              "les deux tests requiert 183 cas (200 à recruter après majoration pour les sorties "
              "d’étude) pour détecter une différence de 0,05 de la performance moyenne des tests "
              "avec une puissance de 80,1\u202F% au seuil bilatéral de 0,05 par le test "
              "d’Obuchowski–Rockette avec les degrés de liberté de Hillis, en retenant une "
              "variance test × lecteur de 0, une variance d’erreur de 0,001394 pour 114 cas et "
              "des covariances de 0,000352, 0,000347 et 0,000221 (Hillis, Obuchowski et Berbaum "
              "2011).");
    (void)sentence(std::nullopt, "obuchowski_rockette");
    // Three readers with this variance are the design that produces the ceiling warning, so its
    // French text is rendered as well.
    IdMap<double> capped = van_dyke(0.001);
    capped["readers"] = 3;
    Inputs in = inputs(capped, 240);
    (void)method.warnings(in.context());
    (void)method.derived_extras(in.values(), in.sizes);
    // One wrong value for each kind of refusal from design_from; the results are dropped because
    // the calls are made for the messages they render.
    for (const auto& [id, bad] :
         std::vector<std::pair<std::string, double>>{{"readers", 1},
                                                     {"accuracy_difference", 0},
                                                     {"variance_test_reader", -1},
                                                     {"variance_error", 0},
                                                     {"pilot_cases", 0},
                                                     {"covariance_1", 1}}) {
        // Starts from a valid pilot each time, so the refusal reached is the one for this id and
        // not for an earlier wrong value.
        IdMap<double> wrong = van_dyke();
        wrong[id] = bad;
        (void)mrmc::design_from(wrong);
    }
    (void)method.power(inputs(van_dyke(), 1).context());
    // Stays last, after the sentence, warning, derived rows and refusals have been rendered in
    // French.
    french_texts::localized_and_checked(method);
}

// The count is 4 worked-example rows, 26 from Table 5, 64 from Table 1 and 215 from Table 2, so an
// example lost from a table fails here.
TEST(DiagnosticMrmc, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("diagnostic-mrmc", 309);
}

}  // namespace
}  // namespace sorvelt::diagnostic
