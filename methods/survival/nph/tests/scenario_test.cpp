// The shared scenario form of the period-model methods: its parameters in
// order, the scenario clause in both languages, the shared derived rows, the
// effect's two spellings and the builders of published scenarios.

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival::nph {
namespace {

// The ids are compared as one vector, so a parameter that is added, dropped, renamed or moved
// fails here even when the set of names still looks right.
TEST(NphScenario, TheFormsParametersAndEffectGroupInOrder) {
    const Form form = form_params();
    std::vector<std::string> ids;
    for (const ParamSpec& p : form.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"periods", "entry", "accrual_periods",
                                             "accrual_pattern", "hazard_control", "hazard_ratio",
                                             "log_hazard_reduction", "effect_onset",
                                             "loss_control", "loss_treatment"}));
    EXPECT_EQ(form.effect.id, "effect");
    // People enter a ratio while the model computes with a log reduction, so the default and the
    // canonical variant differ. The variant is "log_reduction"; the parameter it holds is
    // "log_hazard_reduction".
    EXPECT_EQ(form.effect.default_variant, "hazard_ratio");
    EXPECT_EQ(form.effect.canonical_variant, "log_reduction");
}

// Builds the clause from numbers and choices alone. No variant is selected and no vectors are
// filled, so the wording under test cannot depend on either.
std::string clause(IdMap<double> nums, IdMap<std::string> choices = {}) {
    CanonicalSet values;
    values.nums = std::move(nums);
    const IdMap<std::string> none;
    return form_clause(values, Reported{Selection{none, choices}, {}});
}

TEST(NphScenario, TheClauseNamesTheEntryAndAnUnequalAllocation) {
    const IdMap<double> design{{"periods", 36}, {"accrual_periods", 12}};
    EXPECT_EQ(
        clause(design),
        "over 36 periods with accrual over the first 12 periods, with the control hazard, the "
        "effect's onset and the losses as listed period by period");
    IdMap<double> nearly_even = design;
    // A ratio that misses 1 only by rounding must read as equal allocation: 1 + 1e-13 gives the
    // same clause as no ratio at all.
    nearly_even["allocation_ratio"] = 1 + 1e-13;
    EXPECT_EQ(clause(nearly_even), clause(design));
    IdMap<double> unequal = design;
    unequal["allocation_ratio"] = 1.5;
    EXPECT_NE(clause(unequal).find(
                  "accrual over the first 12 periods, allocated 1.5:1 to treatment, with"),
              std::string::npos);
    // rfind with position 0 returns 0 only when the text starts with the phrase, so this is a
    // prefix test. Two accrual periods are given, yet simultaneous entry decides the wording and
    // they go unmentioned.
    EXPECT_EQ(clause({{"periods", 3}, {"accrual_periods", 2}}, {{"entry", "simultaneous"}})
                  .rfind("over 3 periods with everyone entering at once, with", 0),
              0u);
    // The language holds while this object lives, so the English expectations have to come before
    // it. French also changes the number, 1.5:1 becoming 1,5:1.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        clause(unequal),
        "sur 36 périodes avec une inclusion au cours des 12 premières périodes, réparti à 1,5:1 en "
        "faveur du traitement, avec le risque du bras contrôle, la mise en place de l’effet "
        "et les pertes de vue indiqués période par période");
}

TEST(NphScenario, SharedRowsWithAndWithoutATotal) {
    const IdMap<double> nums{{"periods", 2}, {"log_hazard_reduction", 0.4}};
    // Two control hazards of 0.5 add up to a cumulative hazard of 1, and with no losses the
    // control event probability is 1 − e⁻¹ ≈ 0.632.
    const IdMap<std::vector<double>> vectors{{"hazard_control", {0.5, 0.5}},
                                             {"effect_onset", {1, 1}},
                                             {"loss_control", {0, 0}},
                                             {"loss_treatment", {0, 0}}};
    // The last argument is the allocation ratio, three on treatment to one on control, which
    // splits the total of 100 below into 25 and 75.
    const Model m = *model_from(nums, vectors, {{"entry", "simultaneous"}}, 3);
    // With no total, a total of 1.5 or a NaN, only the two event probabilities remain; the arm
    // sizes and the expected events are left out.
    EXPECT_EQ(shared_rows(m, std::nullopt).size(), 2u);
    EXPECT_EQ(shared_rows(m, 1.5).size(), 2u);
    EXPECT_EQ(shared_rows(m, NAN).size(), 2u);
    const auto rows = shared_rows(m, 100);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "event_probability_control");
    EXPECT_NEAR(rows[0].value, -std::expm1(-1.0), 1e-15);
    EXPECT_EQ(rows[2].value, 25);
    EXPECT_EQ(rows[3].value, 75);
    EXPECT_EQ(rows[4].id, "expected_events");
    EXPECT_NEAR(rows[4].value, 25 * rows[0].value + 75 * rows[1].value, 1e-12);
}

TEST(NphScenario, TheEffectsTwoSpellings) {
    const IdMap<std::string> none;
    // Hands the conversion only the numbers under test, with no vectors and no selections, so the
    // variant argument alone decides how they are read.
    const auto read = [&](IdMap<double> nums, std::string_view variant) {
        const IdMap<std::vector<double>> vectors;
        return effect_to_canonical(variant, Values{nums, vectors, Selection{none, none}});
    };
    // The reduction is minus the log of the ratio: −ln 0.6 ≈ 0.5108.
    EXPECT_EQ(*read({{"hazard_ratio", 0.6}}, "hazard_ratio"), 0.5108256237659907);
    // A ratio of 0 has no finite log and comes back empty, the same answer as a missing value, and
    // not as an error.
    EXPECT_EQ(*read({{"hazard_ratio", 0}}, "hazard_ratio"), std::nullopt);
    EXPECT_EQ(*read({}, "log_reduction"), std::nullopt);
    // The canonical spelling passes through unchanged and may be negative: −0.2 stands for a ratio
    // of e^0.2 ≈ 1.22.
    EXPECT_EQ(*read({{"log_hazard_reduction", -0.2}}, "log_reduction"), -0.2);
    using Unknown = ComputeError::UnknownParameterisation;
    // An unknown variant is an error on the way in, but on the way back, in the last check of this
    // test, it gives only an empty result.
    EXPECT_EQ(std::get<Unknown>(read({}, "median").error().kind), (Unknown{"effect", "median"}));
    EXPECT_NEAR((*effect_from_canonical("hazard_ratio", 0.5108256237659907))[0].value, 0.6, 1e-16);
    EXPECT_EQ((*effect_from_canonical("log_reduction", 0.3))[0].id, "log_hazard_reduction");
    EXPECT_EQ(effect_from_canonical("median", 0.3), std::nullopt);
}

TEST(NphScenario, PublishedScenarioValues) {
    const RawValues at_once = raw_form({0.1, 0.2}, {1, 1}, 0, 0);
    // Accrual over a single period turns into simultaneous entry, with the accrual length and
    // pattern still filled in as 1 and {1}.
    EXPECT_EQ(at_once.values.at("entry"), ParamValue::choice("simultaneous"));
    EXPECT_EQ(at_once.values.at("accrual_periods"), ParamValue::integer(1));
    EXPECT_EQ(at_once.values.at("accrual_pattern"), ParamValue::vector({1}));
    // One loss figure is spread over the periods, so its vector is as long as the hazard vector.
    EXPECT_EQ(at_once.values.at("loss_treatment"), ParamValue::vector({0, 0}));
    EXPECT_EQ(at_once.values.at("tails"), ParamValue::choice("one_sided"));
    EXPECT_EQ(at_once.values.at("alpha"), ParamValue::real(0.025));

    const RawValues delay6 = zhao_scenario("delay6");
    EXPECT_EQ(delay6.values.at("periods"), ParamValue::integer(36));
    EXPECT_EQ(delay6.values.at("participants_total"), ParamValue::real(698));
    const std::vector<double>& onset = *delay6.values.at("effect_onset").if_vector();
    // Indices start at 0, so this is the sixth period, the last before the effect begins. The next
    // value is above 1, which shows that an onset entry is not a fraction capped at 1.
    EXPECT_EQ(onset[5], 0);
    EXPECT_EQ(onset[6], 1.4063960267400382);
    EXPECT_EQ(onset[24], 1);
    // A scenario name comes from code and not from a user, so an unknown one throws and is not
    // returned as a ComputeError.
    EXPECT_THROW(zhao_scenario("delay9"), ProgrammingError);
}

}  // namespace
}  // namespace sorvelt::survival::nph
