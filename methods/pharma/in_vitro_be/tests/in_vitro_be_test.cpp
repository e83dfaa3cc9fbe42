// In vitro bioequivalence through its contract and the catalogue: Ruda's
// procedure step by step (Step 1 whatever the procedure, Steps 2 and 2′, the
// most canisters at the minimum and below it, a minimum of two), the target
// powers refused, a criterion at zero, the searches that find nothing, the
// certified power and its refusals, the within-canister terms at one
// measurement, the derived rows, the sentence in English and French, and the
// published examples.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using in_vitro_be::InVitro;
using refusal_text::refusal_of;

const InVitroBioequivalence method;
constexpr std::string_view id = "pharma-in-vitro-be";
// The axis names as strings, since they serve as keys of the size maps throughout the tests.
const std::string canisters(in_vitro_be::canisters_axis);
const std::string replicates(in_vitro_be::replicates_axis);

// Table 10.4's inputs at θ_BE 1.125 and the other defaults.
Inputs table_row(double sbt, double sbr, double swt, double swr, double delta,
                 std::string_view procedure = "more_canisters") {
    // These inputs go straight to the method without passing through the schema, so the defaults
    // the method relies on (σ₀ 0.1, a minimum of 30) have to be written out. No most is set, which
    // means no limit.
    Inputs in;
    in.nums = {{"mean_difference", delta},
               {"sd_between_test", sbt},
               {"sd_between_reference", sbr},
               {"sd_within_test", swt},
               {"sd_within_reference", swr},
               {"theta_be", 1.125},
               {"sigma_0", 0.1},
               {"alpha", 0.05},
               {"minimum_canisters", 30}};
    in.choices = {{"procedure", std::string(procedure)}};
    return in;
}

// ζ = 0.053² + 0.0625 − 0.0625 − 1.125·0.0625 = −0.0675. It is negative, but 30 canisters with one
// measurement certify only 56% power, so the procedure has to go past Step 1.
Inputs row_1(std::string_view procedure = "more_canisters") {
    return table_row(0, 0, 0.25, 0.25, 0.053, procedure);
}

// ζ = 0.0750 + 0.0625 − 0.25 − 1.125·0.25 = −0.3937. The reference's larger variance leaves so
// much room that the minimum of 30 is enough.
Inputs row_4(std::string_view procedure = "more_canisters") {
    return table_row(0, 0, 0.25, 0.5, 0.2739, procedure);
}

// The default goal is the 80% power of the published table.
std::expected<Design, ComputeError> design_for(const Inputs& in, double goal = 0.8) {
    return method.design(in.context(), goal);
}

// Returns canisters, then replicates. A refusal is reported with its text and then gives {-1, -1},
// which equals no real design, so the caller's comparison fails too and the empty result is not
// dereferenced. ASSERT_TRUE cannot be used here, as it needs a function returning void.
std::pair<double, double> design_of(const Inputs& in) {
    const auto d = design_for(in);
    EXPECT_TRUE(d) << refusal_of(d, "design");
    if (!d) return {-1, -1};
    return {d->sizes.at(canisters), d->sizes.at(replicates)};
}

// The inputs are taken by value, so setting the sizes leaves the caller's copy as it was. The
// sizes are doubles, which lets the tests pass 1.5 canisters or half a measurement.
std::expected<double, ComputeError> power_at(Inputs in, double m, double n) {
    in.sizes = {{canisters, m}, {replicates, n}};
    return method.power(in.context());
}

TEST(InVitroBioequivalence, RudasProcedureStepByStep) {
    using P = std::pair<double, double>;
    // Row 1: Step 2 needs 55 canisters, Step 2′ two measurements from 30.
    EXPECT_EQ(design_of(row_1()), P(55, 1));
    // The replicates cost more measurements but fewer canisters: 30·2 = 60 measurements for each
    // product against 55.
    EXPECT_EQ(design_of(row_1("more_replicates")), P(30, 2));
    // Row 4: Step 1 suffices whatever the procedure.
    EXPECT_EQ(design_of(row_4()), P(30, 1));
    EXPECT_EQ(design_of(row_4("more_replicates")), P(30, 1));
    // The most canisters at the minimum: the canister search over [30, 30]
    // fails and Step 3 adds replicates there; a larger most takes that many.
    Inputs capped = row_1();
    // A limit of 30 equals the minimum, which is allowed; only a lower one is refused.
    capped.nums["maximum_canisters"] = 30;
    EXPECT_EQ(design_of(capped), P(30, 2));
    // 40 is short of the 55 that one measurement each would need, so all 40 are taken and two
    // measurements from each make up for the rest.
    capped.nums["maximum_canisters"] = 40;
    EXPECT_EQ(design_of(capped), P(40, 2));
    // With 60 available the limit does not bind and the result is that of the unlimited search,
    // not 60.
    capped.nums["maximum_canisters"] = 60;
    EXPECT_EQ(design_of(capped), P(55, 1));
    // A minimum of two starts there (χ² quantiles on one degree of freedom).
    Inputs two = row_4();
    // With the floor lowered the canister search stops at 20, so the 30 found for this row above
    // is the minimum at work and not the fewest canisters that meet the equation.
    two.nums["minimum_canisters"] = 2;
    EXPECT_EQ(design_of(two), P(20, 1));
    two.choices["procedure"] = "more_replicates";
    // Replicates can replace canisters this far only because the row's between-canister SDs are 0.
    // The price is 2·52 = 104 measurements for each product instead of 20.
    EXPECT_EQ(design_of(two), P(2, 52));
    // The worked example.
    EXPECT_EQ(design_of(table_row(0.5, 0.5, 0.5, 0.5, 0)), P(47, 1));
}

TEST(InVitroBioequivalence, TheDesignRefusesInTheOrderItChecks) {
    // Both ends of the range are excluded and share one text, so exactly 0.5 and exactly 1 are
    // tried.
    const std::string power_target =
        "power_target: the criterion sizes a design for a power above 50% and below 100%";
    EXPECT_EQ(refusal_of(design_for(row_1(), 0.5), "design"), power_target);
    EXPECT_EQ(refusal_of(design_for(row_1(), 1), "design"), power_target);
    // The most canisters below the minimum, even where Step 1 suffices.
    Inputs below = row_4();
    below.nums["maximum_canisters"] = 20;
    EXPECT_EQ(refusal_of(design_for(below), "design"),
              "maximum_canisters: the most canisters available (20) is below the minimum the "
              "design starts from (30)");
    Inputs no_minimum = row_4();
    // The schema's default of 30 is not applied on this direct path, so the absent entry reaches
    // design() and is refused by name.
    no_minimum.nums.erase("minimum_canisters");
    EXPECT_EQ(refusal_of(design_for(no_minimum), "design"), "missing minimum_canisters");
    // Replicates cannot shrink a between-canister variability this large.
    const auto replicates_fail =
        design_for(table_row(0.5, 0.5, 0.25, 0.25, 0.3, "more_replicates"));
    // ζ = 0.09 − 1.125·0.3125 = −0.2616, so the products do count as bioequivalent and the refusal
    // comes from the search. The between-canister variance of 0.25 stays in U however often each
    // canister is measured. The assertion has to stop the test here, since error() may not be
    // called on a result that holds a design.
    ASSERT_FALSE(replicates_fail);
    EXPECT_EQ(replicates_fail.error().kind_name(), "no_solution");
    EXPECT_NE(replicates_fail.error().text().find(
                  "replicate measurements from 30 canisters cannot meet Equation 10.23 at any "
                  "number up to 10000"),
              std::string::npos)
        << replicates_fail.error().text();
    // The same inputs have a design when canisters may be added: 113 with one measurement each, so
    // only the replicate route is closed.
    EXPECT_EQ(design_of(table_row(0.5, 0.5, 0.25, 0.25, 0.3)), std::pair(113.0, 1.0));
    // ζ just below zero: no number of canisters up to the cap.
    const auto far = design_for(table_row(0.5, 0.5, 0.5, 0.5, 0.74999));
    // Both total variances are 0.5, so ζ = 0.74999² − 1.125·0.5 = 0.562485 − 0.5625 = −0.000015. A
    // difference of 0.75 would bring it to zero.
    ASSERT_FALSE(far);
    EXPECT_NE(far.error().text().find("no number of canisters up to 100000 meets Equation 10.23: "
                                      "the criterion ζ = \u22120.000015 is too close to zero"),
              std::string::npos)
        << far.error().text();
}

TEST(InVitroBioequivalence, ACriterionAtZeroIsNotBioequivalent) {
    // Equal products, constant-scaled at σ₀ 0.5 and θ 1: ζ = 0.25 − 0.25 = 0.
    Inputs in = table_row(0.1, 0.1, 0.1, 0.1, 0.5);
    // These two entries make the constant part of the limit, θ·σ₀² = 0.25, equal to δ² = 0.25. The
    // total variances of 0.02 stay below 0.25, which selects constant scaling.
    in.nums["sigma_0"] = 0.5;
    in.nums["theta_be"] = 1;
    const auto record = InVitro::read(in.nums);
    // Exact equality matters here: a ζ a rounding error below zero would count as bioequivalent,
    // and the boundary would go untested. The assertion ends the test in that case.
    ASSERT_EQ(record->zeta(), 0);
    EXPECT_FALSE(record->reference_scaled());
    // No term of ζ takes up the room the reference's variance leaves by
    // itself (δ² is 0.25 of 0.27): the refusal points to that variance.
    const std::string refused =
        "sd_within_reference: the values entered do not meet the in vitro bioequivalence "
        "criterion "
        "(the linearised criterion ζ is 0, and only a negative ζ is bioequivalent), so no number "
        "of canisters or replicates can show it. Check the difference of means, the variances and "
        "the limit θ_BE";
    // The sizes are valid, so the refusal can only come from ζ. design() has to give the same
    // text, because no size could help.
    EXPECT_EQ(refusal_of(power_at(in, 30, 1)), refused);
    EXPECT_EQ(refusal_of(design_for(in), "design"), refused);
}

TEST(InVitroBioequivalence, TheCertifiedPowerAndItsRefusals) {
    // The first four values show why the designs above are the smallest: 54 canisters stay below
    // 0.8 and 55 pass it, while at 30 canisters one measurement falls short (0.565) and two are
    // enough (0.832).
    EXPECT_NEAR(*power_at(row_1(), 55, 1), 0.80117, 5e-6);
    EXPECT_NEAR(*power_at(row_1(), 54, 1), 0.79466, 5e-6);
    EXPECT_NEAR(*power_at(row_1(), 30, 2), 0.83212, 5e-6);
    EXPECT_NEAR(*power_at(row_1(), 30, 1), 0.56460, 5e-6);
    // The comparison is exact because the reported power stops at this value instead of reaching
    // 1. A million canisters is beyond canister_cap, which limits the searches but not a size
    // entered for a power.
    EXPECT_EQ(*power_at(row_1(), 1e6, 1), 0.9999999999);
    // These sizes are valid in themselves; it is the result that is refused, since no power below
    // one half is reported.
    EXPECT_EQ(refusal_of(power_at(row_1(), 10, 1)),
              "canisters_per_product: with 10 canisters and 1 measurement from each the "
              "criterion of Equation 10.23 does not certify even a 50% power, and the power it "
              "reports starts there: the design is far too small for these values");
    // A fractional size shows that the limit is two and not merely more than one.
    EXPECT_EQ(refusal_of(power_at(row_1(), 1.5, 1)),
              "canisters_per_product: a between-canister variance needs at least two canisters "
              "of each product");
    EXPECT_EQ(refusal_of(power_at(row_1(), 30, 0.5)),
              "replicates_per_canister: each canister is measured at least once");
    // The canisters are asked for before the replicates, so with neither size set only the
    // canisters are named, and the replicates turn up once the canisters are there.
    Inputs sizes_missing = row_1();
    EXPECT_EQ(refusal_of(method.power(sizes_missing.context())), "missing canisters_per_product");
    sizes_missing.sizes = {{canisters, 30}};
    EXPECT_EQ(refusal_of(method.power(sizes_missing.context())), "missing replicates_per_canister");
    // Both sizes are present here, so the missing name is that of an input of the criterion.
    Inputs no_sd = row_1();
    no_sd.nums.erase("sd_between_reference");
    EXPECT_EQ(refusal_of(power_at(no_sd, 30, 1)), "missing sd_between_reference");
}

TEST(InVitroBioequivalence, OneMeasurementLeavesOutTheWithinCanisterTerms) {
    // With one measurement only the totals σ²_B + σ²_W matter: swapping the
    // between and within SDs changes nothing at n = 1 and something at n = 2.
    const InVitro a = *InVitro::read(table_row(0.1, 0.2, 0.3, 0.4, 0.05).nums);
    // Both records have total variances of 0.01 + 0.09 = 0.10 for the test product and 0.04 + 0.16
    // = 0.20 for the reference, so ζ agrees and only the split between and within canisters
    // differs.
    const InVitro b = *InVitro::read(table_row(0.3, 0.4, 0.1, 0.2, 0.05).nums);
    // The two tail probabilities are those of a 5% level and an 80% power, the pair at which U
    // enters Equation 10.23.
    for (const double p : {0.05, 0.2})
        EXPECT_NEAR(a.u(30, 1, p), b.u(30, 1, p), 1e-15) << p;
    // With two measurements the split matters, and the difference has to be well clear of
    // rounding.
    EXPECT_GT(std::abs(a.u(30, 2, 0.05) - b.u(30, 2, 0.05)), 1e-6);
}

TEST(InVitroBioequivalence, DerivesTheCriterionThenTheMeasurements) {
    const Inputs in = row_1();
    std::vector<std::string> rows;
    for (const DerivedExtra& row :
         method.derived_extras(in.values(), {{canisters, 30}, {replicates, 2}}))
        rows.push_back(row.id + "=" + engine::format_num_en(row.value));
    // By hand for row 1: ζ = 0.002809 − 0.0703125, θ at the values = 0.002809/0.0625 = 0.044944,
    // and 30·2 = 60 measurements. The order of the rows is checked as well.
    EXPECT_EQ(rows, (std::vector<std::string>{"zeta=-0.067503", "theta_at_values=0.044944",
                                              "var_total_test=0.0625", "var_total_reference=0.0625",
                                              "measurements_per_product=60"}));
    // Without the replicates there is no product to form, so only the four rows of the criterion
    // remain.
    EXPECT_EQ(method.derived_extras(in.values(), {{canisters, 30}}).size(), 4u);
    Inputs no_sd = row_1();
    no_sd.nums.erase("sd_within_test");
    // A missing input gives no rows at all instead of an error, even with both sizes known.
    EXPECT_TRUE(method.derived_extras(no_sd.values(), {{canisters, 30}, {replicates, 2}}).empty());
}

std::string sentence_of(const CanonicalSet& values, const DesignSize& size, InferenceTarget target,
                        std::string_view procedure) {
    using reported_rows::row;
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"procedure", std::string(procedure)}};
    // Only these three inputs get a reported row; the means and SDs of the sentence come from the
    // canonical values.
    const std::vector<AssumptionRow> rows{row("sigma_0", 0.1, "0.1"),
                                          row("theta_be", 1.125, "1.125"),
                                          row("minimum_canisters", 30, "30")};
    // The achieved power is fixed, so each sentence built here says 80.1% whatever sizes it is
    // given. These tests check the wording, not the computation.
    return method.justification(values, size, Reported{Selection{none, choices}, rows, target},
                                0.80117);
}

// The helper gives a solved size of canisters only. The replicates are added at the analysed stage
// because that is the one the sentence reads; without them it would find no number of
// measurements.
DesignSize design_size(std::int64_t m, std::int64_t n) {
    DesignSize size = contract_inputs::solved(canisters, m);
    size.components.push_back({replicates, SizeStage::analysed, n, static_cast<double>(n), true});
    return size;
}

TEST(InVitroBioequivalence, TheSentenceNamesTheMeasurementsAndTheProcedure) {
    CanonicalSet values;
    values.nums = row_1().nums;
    // The whole text is pinned once here, and the checks after it look only at the parts that
    // change.
    EXPECT_EQ(
        sentence_of(values, design_size(55, 1), InferenceTarget::sample_size, "more_canisters"),
        "With 55 canisters of each product and one measurement from each, the 95% upper "
        "confidence bound of the population bioequivalence criterion (one-sided "
        "significance level 0.05) falls below zero at a limit θ_BE of 1.125 with 80.1% "
        "power, showing in vitro bioequivalence in the nonprofile analysis (Ruda, Vodi, "
        "Vazu & Zodovazozo 2017, §10.5, Equation 10.23). It assumes a difference of 0.053 "
        "between the products' means, between-canister standard deviations of 0 (test) and "
        "0 (reference), and within-canister standard deviations of 0.25 (test) and 0.25 "
        "(reference); the criterion is reference-scaled, the reference's total standard "
        "deviation being at least σ₀ = 0.1. The design follows Ruda's procedure favouring "
        "canisters: 30 canisters with one measurement each, more canisters if those do not "
        "suffice, and replicate measurements only beyond the most canisters available. The "
        "constraint that the observed ratio of geometric means lie within 90–110% is not "
        "part of this calculation.");
    const std::string replicated =
        sentence_of(values, design_size(30, 2), InferenceTarget::sample_size, "more_replicates");
    // This fixes the plural wording, which one measurement does not use.
    EXPECT_TRUE(
        replicated.starts_with("With 30 canisters of each product and 2 replicate "
                               "measurements from each"))
        << replicated;
    EXPECT_NE(replicated.find(" The design follows Ruda's procedure favouring replicates: 30 "
                              "canisters with one measurement each, and replicate measurements "
                              "from them if those do not suffice."),
              std::string::npos);
    // A power result has no procedure clause; a reference below σ₀ is
    // constant-scaled.
    values.nums["sd_within_reference"] = 0.05;
    // With σ_BR 0 the reference's total variance is now 0.05² = 0.0025, below σ₀² = 0.01. The
    // procedure passed in must have no effect on a power result.
    const std::string power =
        sentence_of(values, design_size(30, 1), InferenceTarget::power, "more_canisters");
    // Searching for the bare word works because the main sentence does not use it outside the
    // clause.
    EXPECT_EQ(power.find("procedure"), std::string::npos) << power;
    // The text runs on into the next sentence to check that an absent clause leaves a single space
    // behind.
    EXPECT_NE(power.find("the criterion is constant-scaled, the reference's total standard "
                         "deviation being below σ₀ = 0.1. The constraint"),
              std::string::npos)
        << power;
}

TEST(InVitroBioequivalence, ThroughTheCatalogue) {
    ComputeRequest request;
    request.method_id = std::string(id);
    // The minimum of canisters and σ₀ are not entered, so this run also shows that the schema's
    // defaults reach the design: the 30 canisters found come from there.
    request.values = in_vitro_be::values(0, 0, 0.25, 0.25, 0.053, "more_replicates");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed(canisters), 30);
    EXPECT_EQ(result->size.analysed(replicates), 2);
    // A result without a power would read as −1 and fail the comparison instead of being
    // dereferenced.
    EXPECT_NEAR(result->achieved.get("power").value_or(-1), 0.83212, 5e-6);
    request.target = InferenceTarget::power;
    // The request is reused with its procedure still set, which applies only when solving for a
    // size and does not stop the power run. Both sizes are entered, as the power needs them.
    request.values.set(canisters, 55).set(replicates, 1);
    const auto power = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(power) << power.error().text();
    EXPECT_NEAR(power->achieved.get("power").value_or(-1), 0.80117, 5e-6);
}

TEST(InVitroBioequivalence, EveryTextHasItsFrenchForm) {
    // The language holds for as long as this object lives, so it has to be a named local that
    // lasts until the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = in_vitro_be::values(0.5, 0.5, 0.5, 0.5, 0, "more_canisters");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Avec 47 flacons de chaque produit et une mesure sur chacun"))
        << result->justification;
    CanonicalSet values;
    values.nums = row_1().nums;
    // From here on the results are dropped on purpose. The calls are made for the texts they
    // render, which the final check covers, so between them they have to reach each clause and
    // refusal.
    sentence_of(values, design_size(30, 2), InferenceTarget::sample_size, "more_replicates");
    values.nums["sd_within_reference"] = 0.05;
    sentence_of(values, design_size(30, 1), InferenceTarget::power, "more_canisters");
    method.derived_extras(row_1().values(), {{canisters, 30}, {replicates, 2}});
    // In turn: fewer than two canisters, less than one measurement, and a valid design too small
    // to certify one half.
    for (const auto& [m, n] : {std::pair{1.0, 1.0}, {30.0, 0.5}, {10.0, 1.0}})
        power_at(row_1(), m, n);
    design_for(row_1(), 1);
    Inputs below = row_4();
    below.nums["maximum_canisters"] = 20;
    design_for(below);
    // The next three calls reach the failed replicate search, the failed canister search and, with
    // ζ = 1 − 0.5625 = 0.4375, the refusal of products that are not equivalent.
    design_for(table_row(0.5, 0.5, 0.25, 0.25, 0.3, "more_replicates"));
    design_for(table_row(0.5, 0.5, 0.5, 0.5, 0.74999));
    design_for(table_row(0.5, 0.5, 0.5, 0.5, 1));
    // Has to come last, since it can only judge the texts requested before it.
    french_texts::expect_no_missing_keys(method);
}

TEST(InVitroBioequivalence, PublishedExamplesReproduce) {
    // The count guards against examples dropping out unnoticed: 19 table rows with two examples, 6
    // with one, and the worked example.
    catalogue_checks::expect_examples_reproduced(id, 45);
}

}  // namespace
}  // namespace sorvelt::pharma
