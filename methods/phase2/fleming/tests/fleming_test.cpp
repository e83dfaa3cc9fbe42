// Fleming's multistage design through the method contract: its identity and
// schema, the stage splits and their refusals, Fleming's boundaries, the
// search over totals that are not monotone, the refusals of the power, the
// derived rows, the sentence in English and French and the published
// examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/phase2/fleming/fleming.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const Fleming method;
// Inputs for the refusal cases: a NaN or infinite weight and a NaN total.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The level is stored among the values as well as passed through at_level, because derived_extras
// receives no analysis and can only read it here. Leave n out for design, which solves for the
// total, and give it for power. It is a double so that fractional totals can be tried.
Inputs design_inputs(double p0, double p1, std::vector<double> weights,
                     std::optional<double> n = std::nullopt) {
    Inputs in;
    in.nums = {{"p_poor", p0}, {"p_good", p1}, {"alpha", 0.05}};
    in.vectors = {{"stage_weights", std::move(weights)}};
    if (n) in.sizes = {{"participants", *n}};
    return in;
}

// PASS chapter 126's Example 1 sized for 80% power: 52 in two stages.
ComputeRequest pass_example_one() {
    // The level, the number of stages and the weights are left unset, so the request also
    // exercises the schema's defaults: the sentence test below finds two stages of 26 from it.
    ComputeRequest request;
    request.method_id = "phase2-fleming-multistage";
    request.target = InferenceTarget::sample_size;
    request.values.set("p_poor", 0.05).set("p_good", 0.15).set("power_target", 0.8);
    return request;
}

// Every direct call of design and power in this file uses this one analysis, in which a higher
// response rate is the better outcome.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(Fleming, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "phase2-fleming-multistage");
    EXPECT_EQ(method.metadata().module, "M12");
    EXPECT_EQ(method.metadata().tags.size(), 6u);
    EXPECT_EQ(method.size_search({}), SizeSearch::design);
    EXPECT_EQ(method.effect_param(), "p_good");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order matters as well as the names: the checks below reach the stages parameter as
    // s.params[3].
    EXPECT_EQ(ids,
              (std::vector<std::string>{"alpha", "p_poor", "p_good", "stages", "stage_weights"}));
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(2));
    const auto* stages = std::get_if<ParamType::Integer>(&s.params[3].param_type.kind);
    // Fatal, as the bounds are read through this pointer; it is null if the parameter is not of
    // integer type.
    ASSERT_NE(stages, nullptr);
    EXPECT_TRUE(stages->bounds.admits(5));
    EXPECT_FALSE(stages->bounds.admits(6));
    EXPECT_FALSE(stages->bounds.admits(0));
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].label, "Total sample size (N)");
    EXPECT_TRUE(s.targets[2].reason->starts_with("a Fleming design is found"));
    // There is no other parameterisation of the effect to convert from, so the call is refused by
    // kind.
    EXPECT_EQ(method.to_canonical("effect", "x", Inputs{}.values()).error().kind_name(),
              "unknown_parameterisation");
}

TEST(Fleming, StageSplitsAndTheirRefusals) {
    // The weights sum to 20, so a total of 20 gives 20·10/20 = 10, 20·15/20 = 15 and 20. The
    // results are cumulative sizes at each look, not the size of each stage.
    EXPECT_EQ(*fleming::cumulative_sizes(20, std::vector<double>{10, 5, 5}),
              (std::vector<std::uint64_t>{10, 15, 20}));
    EXPECT_EQ(*fleming::cumulative_sizes(52, std::vector<double>{1, 1}),
              (std::vector<std::uint64_t>{26, 52}));
    // 7·1/3 = 2.33 and 7·2/3 = 4.67: each cumulative share rounded.
    EXPECT_EQ(*fleming::cumulative_sizes(7, std::vector<double>{1, 1, 1}),
              (std::vector<std::uint64_t>{2, 5, 7}));
    // Halves away from zero: 5·1/2 = 2.5 gives 3.
    EXPECT_EQ(*fleming::cumulative_sizes(5, std::vector<double>{1, 1}),
              (std::vector<std::uint64_t>{3, 5}));
    // 3·10/12 = 2.5 and 3·11/12 = 2.75 both round to 3.
    EXPECT_EQ(refusal_of(fleming::cumulative_sizes(3, std::vector<double>{10, 1, 1})),
              "participants: a total of 3 leaves stage 2 empty under the stage weights");
    // 1·1/2 rounds up to 1, leaving nobody for the second stage.
    EXPECT_EQ(refusal_of(fleming::cumulative_sizes(1, std::vector<double>{1, 1})),
              "participants: a total of 1 leaves stage 2 empty under the stage weights");
    // 1·1/4 = 0.25 rounds to 0, so here it is the first stage that is empty, where equal weights
    // empty the second.
    EXPECT_EQ(refusal_of(fleming::cumulative_sizes(1, std::vector<double>{1, 3})),
              "participants: a total of 1 leaves stage 1 empty under the stage weights");
    // No stages at all, a zero, a negative, a NaN and an infinite weight share one refusal. The
    // NaN needs its own case because it compares false with everything: a check for w <= 0 alone
    // would let it through.
    for (const std::vector<double>& bad :
         std::vector<std::vector<double>>{{}, {1, 0}, {1, -2}, {nan, 1}, {1, inf}}) {
        EXPECT_EQ(refusal_of(fleming::cumulative_sizes(20, bad)),
                  "stage_weights: every stage needs a positive weight");
    }
}

TEST(Fleming, BoundariesByFlemingsRule) {
    // One stage: accept above r₁ = round(N p₀ + z √(N p₀ (1 − p₀))).
    for (const auto& [n, p0] : {std::pair{25, 0.2}, {30, 0.2}, {35, 0.25}}) {
        // A single look at n makes the interim rule drop out. For n = 25 and p₀ = 0.2 the expected
        // count is 5 and its standard deviation 2, so 5 + 1.645·2 = 8.29 rounds to 8: up to 8
        // responses fail and 9 accept the treatment.
        const fleming::Boundaries b =
            fleming::boundaries({static_cast<std::uint64_t>(n)}, p0, 0.05);
        const double z = dist::norm_quantile(0.95);
        const auto r =
            static_cast<std::int64_t>(std::round(n * p0 + z * std::sqrt(n * p0 * (1 - p0))));
        EXPECT_EQ(b.plan.futility, std::vector<std::int64_t>{r});
        // At the final look the two points are neighbours, so every count leads to a decision.
        EXPECT_EQ(b.plan.efficacy[0], static_cast<std::uint64_t>(r + 1));
    }
    // Fleming's Table 2 split: a = 0, 1, 3 and r = 3, 3, 4.
    const fleming::Boundaries table = fleming::boundaries({10, 15, 20}, 0.05, 0.05);
    // After 10 participants a count of 1 or 2 lets the trial go on, and after 15 only a count of 2
    // does. At 20 the points 3 and 4 leave nothing between them.
    EXPECT_EQ(table.plan.futility, (std::vector<std::int64_t>{0, 1, 3}));
    EXPECT_EQ(table.plan.efficacy, (std::vector<std::optional<std::uint64_t>>{3, 3, 4}));
    // Five small stages: the early acceptance points fall below 0 (no
    // futility stop there); no rejection point does.
    const fleming::Boundaries early = fleming::boundaries({4, 8, 12, 16, 20}, 0.05, 0.05);
    // Acceptance points are signed so that a look without a futility stop can be held as a
    // negative number. Clamping it to 0 would add a stop at zero responses.
    EXPECT_LT(early.plan.futility[0], 0);
    // Equal weights split 20 into looks at 4, 8, 12, 16 and 20, the sizes given to boundaries
    // above, so evaluate must arrive at the same plan, negative points included.
    const auto at = fleming::evaluate(20, std::vector<double>{1, 1, 1, 1, 1}, {0.05, 0.2}, 0.05);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->plan.futility, early.plan.futility);
    for (const auto& s : at->plan.efficacy)
        EXPECT_TRUE(s.has_value());
}

TEST(Fleming, TheSearchTakesTheFirstTotalMeetingBothLimits) {
    // Neither the level nor the power is monotone in N: 50 and 51 fail, 52
    // passes.
    const Inputs in = design_inputs(0.05, 0.15, {1, 1});
    const auto d = method.design(in.context(at_level(0.05)), 0.8);
    ASSERT_TRUE(d) << refusal_of(d);
    EXPECT_EQ(d->sizes.at("participants"), 52);
    // The design answers with sizes alone; no parameter value is solved for alongside them.
    EXPECT_TRUE(d->values.empty());
    for (const double n : {50.0, 51.0}) {
        const auto at = fleming::evaluate(static_cast<std::uint64_t>(n), std::vector<double>{1, 1},
                                          {0.05, 0.15}, 0.05);
        ASSERT_TRUE(at);
        // The two limits are tested together, since a total is turned down as soon as one of them
        // fails and the test does not fix which one it is.
        EXPECT_FALSE(at->null.reject <= 0.05 && at->alternative.reject >= 0.8) << n;
    }
    // Totals that leave a stage empty are skipped, not refused.
    const auto skewed =
        method.design(design_inputs(0.1, 0.5, {10, 1, 1}).context(at_level(0.05)), 0.8);
    // With weights 10, 1, 1 a total of 4 has cumulative sizes 3, 4, 4 and leaves the third stage
    // empty. The first total to fill all three is 10, as 8, 9, 10. An empty stage at a small total
    // must therefore not end the search.
    ASSERT_TRUE(skewed) << refusal_of(skewed);
    EXPECT_GE(skewed->sizes.at("participants"), 3);

    // Rates only 0.05 apart near one half need roughly 600 participants by the usual normal
    // approximation, beyond the 500 the search goes up to, so no total can be found.
    const auto none =
        method.design(design_inputs(0.45, 0.5, {1, 1, 1, 1, 1}).context(at_level(0.05)), 0.8);
    ASSERT_FALSE(none);
    const auto* no = std::get_if<ComputeError::NoSolution>(&none.error().kind);
    // Fatal, because the fields of the error are read through this pointer next.
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->target, "sample_size");
    EXPECT_EQ(no->detail,
              "no total up to 500 gives a Fleming design with a realised type I error within "
              "0.05 and power 0.8 at p₁ 0.5 against p₀ 0.45");
}

TEST(Fleming, RefusalsOfThePower) {
    struct Case {
        Inputs in;
        std::string want;
    };
    // The weights can be missing in two ways, with no entry at all or with an empty list, and both
    // must give the same refusal.
    Inputs no_weights = design_inputs(0.05, 0.15, {1, 1}, 50);
    no_weights.vectors.clear();
    Inputs empty_weights = design_inputs(0.05, 0.15, {}, 50);
    // The least total allowed is one participant per stage, which is why three weights ask for 3
    // and two weights for 2. A NaN total gets that same refusal. The pair 500.4 and 500.6 shows
    // that a total is rounded to the nearest whole number before it is held against the limit of
    // 500.
    const std::vector<Case> cases = {
        {design_inputs(0.15, 0.15, {1, 1}, 50),
         "p_good: the good treatment's rate 0.15 must exceed the poor treatment's 0.15; the "
         "designs test H₀: p ≤ p₀ against p ≥ p₁"},
        {no_weights, "missing stage_weights"},
        {empty_weights, "missing stage_weights"},
        {design_inputs(0.05, 0.15, {1, 1, 1}, 2.4),
         "participants: at least 3 participants are required"},
        {design_inputs(0.05, 0.15, {1, 1}, 500.4), "power"},
        {design_inputs(0.05, 0.15, {1, 1}, 500.6),
         "participants: the exact enumeration is carried to 500 participants; a phase II design "
         "of that order is not what these designs are for"},
        {design_inputs(0.05, 0.15, {1, 1}, nan),
         "participants: at least 2 participants are required"},
        {design_inputs(0.05, 0.15, {10, 1, 1}, 3),
         "participants: a total of 3 leaves stage 2 empty under the stage weights"},
        {design_inputs(0.05, 0.15, {1, -1}, 50),
         "stage_weights: every stage needs a positive weight"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.power(c.in.context(at_level(0.05)))), c.want);
        // The derived rows have no way to report an error, so for inputs the power refuses they
        // must come back empty rather than with numbers from an invalid design.
        if (c.want != "power") {
            EXPECT_TRUE(method.derived_extras(c.in.values(), c.in.sizes).empty()) << c.want;
        }
    }
}

TEST(Fleming, DerivedRowsOfPassExampleThree) {
    const Inputs in = design_inputs(0.05, 0.2, {10, 5, 5}, 20);
    std::vector<std::string> ids;
    IdMap<double> rows;
    // The ids are kept in a list as well as in the map, because the order in which the rows are
    // produced is checked too.
    for (const DerivedExtra& d : method.derived_extras(in.values(), in.sizes)) {
        ids.push_back(d.id);
        rows[d.id] = d.value;
    }
    // The stage rows come look by look in ascending order, which the sentence depends on when it
    // lists stage sizes in row order. An acceptance point of 0 still has its row; only those below
    // 0 are left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"stage_size_1", "accept_stage_1", "reject_stage_1",
                                             "stage_size_2", "accept_stage_2", "reject_stage_2",
                                             "stage_size_3", "accept_stage_3", "reject_stage_3",
                                             "alternative_reference", "actual_alpha", "asn_null",
                                             "asn_alternative", "pet_null", "pet_alternative"}));
    // Each row holds the stage's own size, 10, 5, 5, not the cumulative 10, 15, 20 that the plan
    // is built on.
    EXPECT_EQ(rows["stage_size_1"], 10);
    EXPECT_EQ(rows["stage_size_2"], 5);
    EXPECT_EQ(rows["stage_size_3"], 5);
    // The tolerance is half a unit in the last digit of the expected value, here and in the
    // similar checks below.
    EXPECT_NEAR(rows["actual_alpha"], 0.0383, 5e-5);
    EXPECT_NEAR(rows["asn_null"], 12.6, 0.05);
    const double z = dist::norm_quantile(0.95);
    // The reference alternative solved by hand: (√(N p₀) + z √(1 − p₀))² / (N + z²). With N = 20
    // and p₀ = 0.05 this is (1 + 1.645·0.975)² / 22.71, about 0.298.
    const double root = std::sqrt(20 * 0.05) + z * std::sqrt(0.95);
    EXPECT_NEAR(rows["alternative_reference"], root * root / (20 + z * z), 1e-15);
    const auto power = method.power(in.context(at_level(0.05)));
    ASSERT_TRUE(power);
    EXPECT_NEAR(*power, 0.6506, 5e-5);

    // Without a canonical level the rows are left out.
    Inputs no_alpha = in;
    // The level is not replaced by a default when it is absent from the values, since the
    // boundaries, and with them every row, depend on it.
    no_alpha.nums.erase("alpha");
    EXPECT_TRUE(method.derived_extras(no_alpha.values(), no_alpha.sizes).empty());
}

TEST(Fleming, TheSentenceListsTheStagesAsShown) {
    using reported_rows::row;
    // Rows made by hand, so the wording is tested apart from the computation. The last stage has
    // no acceptance row, and there are no average sample number rows, so that clause must be
    // missing from the expected sentence.
    const std::vector<AssumptionRow> rows = {
        row("stage_size_1", 10, "10"),     row("accept_stage_1", 0, "0"),
        row("reject_stage_1", 3, "3"),     row("stage_size_2", 10, "10"),
        row("accept_stage_2", 2, "2"),     row("reject_stage_2", 4, "4"),
        row("stage_size_3", 15, "15"),     row("reject_stage_3", 5, "5"),
        row("actual_alpha", 0.04, "0.04"),
    };
    CanonicalSet values;
    values.nums = {{"p_poor", 0.05}, {"p_good", 0.2}, {"alpha", 0.05}};
    const IdMap<std::string> choices;
    const IdMap<std::string> variants;
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::power};
    // 35 is the analysed total, the sum of the three stage rows, and 39 the recruited one. The
    // achieved power 0.71 is printed as 71.0%.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 35, 39),
                                   reported, 0.71),
              "A 3-stage single-arm design by Fleming's multiple testing procedure (1982) treats "
              "35 participants in all (39 recruited after dropout inflation), in stages of 10, "
              "10, 15: after stage 1 the trial stops for futility at 0 or fewer cumulative "
              "responses and for efficacy at 3 or more; after stage 2 the trial stops for "
              "futility at 2 or fewer cumulative responses and for efficacy at 4 or more; at the "
              "end the treatment is accepted if at least 5 of the 35 respond. It accepts a "
              "treatment whose true response rate is 0.2 with 71.0% power and one whose rate is "
              "0.05 with probability at most 0.05 (realised 0.04), the one-sided type I error; "
              "the boundaries follow Fleming's rule and every probability is Schultz et al.'s "
              "exact recursion.");

    const ComputeRequest request = pass_example_one();
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"), 52);
    // The comparison ends just before the first boundary, so this check covers the total and its
    // split but not the boundary counts.
    EXPECT_TRUE(result->justification.starts_with(
        "A 2-stage single-arm design by Fleming's multiple testing procedure (1982) treats 52 "
        "participants in all, in stages of 26, 26: after stage 1 the trial stops for futility "
        "at "))
        << result->justification;
    // Unlike the rows made by hand above, a computed result has both average sample numbers, so
    // the clause appears.
    EXPECT_NE(result->justification.find("; the average sample number is "), std::string::npos);
}

// The power of an entered total whose first look has an acceptance point
// below 0 and whose rounded boundaries exceed the level: the sentence says
// that look has no futility stop and states the realised level as above the
// nominal one, and a warning says so, in both languages.
TEST(Fleming, AnEnteredTotalStatesItsRulesAndLevelAsTheyAre) {
    // `pieces` must each occur in the sentence and `absent` must not.
    struct Case {
        double alpha, p0, p1;
        int n;
        i18n::Lang lang;
        std::vector<std::string> pieces;
        std::string absent;
    };
    // The first two cases are one design in two languages. Their absent texts differ because
    // French output writes the minus sign as U+2212, so a search for the ASCII "-1" would pass
    // there whatever was printed. The third has a realised level of 0.053159 against 0.05, so the
    // French for "at most" must not appear.
    const std::vector<Case> cases = {
        {0.0132,
         0.06287,
         0.3308,
         14,
         i18n::Lang::En,
         {"after stage 1 the trial has no futility stop and stops for efficacy at 3 or more "
          "cumulative responses;",
          "whose rate is 0.06287 with probability 0.013643, above the nominal level of 0.0132, "
          "the one-sided type I error"},
         "-1"},
        {0.0132,
         0.06287,
         0.3308,
         14,
         i18n::Lang::Fr,
         {"après l’étape 1, l’essai ne prévoit pas d’arrêt pour futilité et s’arrête pour "
          "efficacité à 3 réponses cumulées ou plus",
          "avec une probabilité de 0,013643, supérieure au seuil nominal de 0,0132"},
         "\u22121"},
        {0.05,
         0.1,
         0.3,
         28,
         i18n::Lang::Fr,
         {"l’essai s’arrête pour futilité à 1 réponse cumulée ou moins et pour efficacité à 5 ou "
          "plus",
          "au moins 6 des 28 participants répondent",
          "avec une probabilité de 0,053159, supérieure au seuil nominal de 0,05"},
         "au plus"},
    };
    for (const Case& c : cases) {
        // Set before compute, which renders the sentence and the warnings in the language in force
        // at that moment. The guard lives for one pass of the loop, so the next case starts from
        // its own language.
        const auto guard = i18n::scope(c.lang);
        ComputeRequest request;
        request.method_id = "phase2-fleming-multistage";
        request.target = InferenceTarget::power;
        request.values.set("p_poor", c.p0).set("p_good", c.p1).set("alpha", c.alpha);
        // The count, the weights and the total are stored as typed values, an integer or a vector,
        // where the rates and the level go through set as plain numbers.
        request.values.values.insert_or_assign("stages", ParamValue::integer(2));
        request.values.values.insert_or_assign("stage_weights", ParamValue::vector({1, 1}));
        request.values.values.insert_or_assign("participants", ParamValue::integer(c.n));
        const auto result = catalogue_checks::facade().compute(request);
        ASSERT_TRUE(result) << result.error().text();
        for (const std::string& piece : c.pieces)
            EXPECT_NE(result->justification.find(piece), std::string::npos)
                << piece << "\n"
                << result->justification;
        EXPECT_EQ(result->justification.find(c.absent), std::string::npos) << result->justification;
        // A look without a futility stop shows no acceptance point of -1 in
        // the table either.
        for (const AssumptionRow& row : result->assumptions) {
            if (row.param_id.starts_with("accept_stage_")) {
                // A row without a number passes as 0; only a stored negative point fails.
                EXPECT_GE(row.value.value_or(0), 0) << row.param_id << " " << row.display;
            }
        }
        // Looked up by code, which does not change with the language; the message is checked
        // separately below.
        const auto warned =
            std::ranges::find(result->warnings, "realised_level_above_nominal", &Warning::code);
        // Fatal, because the iterator is dereferenced next.
        ASSERT_NE(warned, result->warnings.end());
        EXPECT_NE(warned->message.find(c.lang == i18n::Lang::En ? "above the nominal level"
                                                                : "dépasse le seuil nominal"),
                  std::string::npos)
            << warned->message;
    }
    // A design the search found keeps its level: no warning, "at most".
    const ComputeRequest request = pass_example_one();
    // The language guards ended with the loop, so the English wording is expected again.
    const auto found = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(found) << found.error().text();
    // The text stops before the realised figure, so the check pins the "at most" wording and not
    // the number.
    EXPECT_NE(found->justification.find("with probability at most 0.05 (realised "),
              std::string::npos);
    EXPECT_TRUE(std::ranges::none_of(found->warnings, [](const Warning& w) {
        return w.code == "realised_level_above_nominal";
    }));
}

TEST(Fleming, EveryTextHasItsFrenchForm) {
    // Stays in force to the end of the test, so every text produced below is asked for in French.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    const ComputeRequest request = pass_example_one();
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    // The opening words show that the sentence itself was rendered in French and did not fall back
    // to the English template.
    EXPECT_TRUE(result->justification.starts_with("Un plan à un bras en 2 étapes"))
        << result->justification;
    (void)method.design(design_inputs(0.45, 0.5, {1, 1}).context(at_level(0.05)), 0.8);
    // The results are dropped on purpose: the calls are there to produce the texts of an empty
    // stage and of a weight that is not positive, as the design call above does for a search
    // without a solution.
    for (const Inputs& in :
         {design_inputs(0.05, 0.15, {10, 1, 1}, 3), design_inputs(0.05, 0.15, {1, 0}, 30)})
        (void)method.power(in.context(at_level(0.05)));
    // Has to stay last, so that the texts requested by all the calls above are covered.
    french_texts::expect_no_missing_keys(method);
}

TEST(Fleming, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced("phase2-fleming-multistage", 82);
}

}  // namespace
}  // namespace sorvelt::phase2
