// The two-proportion z method around its numerics: the effect's conversions,
// the derived rows, the justification sentences in English and French, the
// schema's texts, the published examples as listed, and whole computations
// through the facade.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/i18n/lang.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using entered_values::Entered;

// The conversions, rows, sentences and schema are asked of this one const object directly. Whole
// computations go through `facade()` instead, which finds the method by its id, so both paths have
// to agree on names such as `participants_per_arm`.
const TwoProportionsZ method;

using catalogue_checks::facade;

TEST(TwoProportionsZValues, TheEffectAsADifferenceOrAsTheTreatmentRate) {
    // The entered difference 0.2 contradicts the two rates on purpose. The result then shows which
    // inputs were read: `proportion` gives 0.45 − 0.65 = −0.2 from the rates, and `difference`
    // returns the entered 0.2 untouched.
    const Entered e({{"p_control", 0.65}, {"p_treatment", 0.45}, {"difference", 0.2}});
    // The subtraction rounds in floating point, hence the tolerance; the pass-through below is
    // compared exactly.
    EXPECT_NEAR(*e.canonical(method, "effect", "proportion"), -0.2, 1e-15);
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 0.2);
    // Either rate missing leaves the difference undefined, which is an empty result and not an
    // error.
    EXPECT_EQ(Entered({{"p_control", 0.65}}).canonical(method, "effect", "proportion"),
              std::nullopt);
    EXPECT_EQ(Entered({{"p_treatment", 0.45}}).canonical(method, "effect", "proportion"),
              std::nullopt);
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("effect", "ratio", e.values()).error().kind),
              (ComputeError::UnknownParameterisation{"effect", "ratio"}));
    // When the group itself is unknown the error carries no parameterisation, even though
    // `difference` would be a valid one elsewhere.
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("baseline", "difference", e.values()).error().kind),
              (ComputeError::UnknownParameterisation{"baseline", std::nullopt}));

    using Ids = std::vector<IdValue>;
    // The way back adds the control rate to the difference. The values are compared exactly, so
    // the expectation is written as the sum 0.2 + 0.65 and not as 0.85, which need not be the same
    // double.
    const Entered canonical({{"p_control", 0.65}, {"difference", 0.2}});
    EXPECT_EQ(method.from_canonical("effect", "proportion", canonical.values()),
              (Ids{{"p_treatment", 0.2 + 0.65}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", canonical.values()),
              (Ids{{"difference", 0.2}}));
    EXPECT_EQ(
        method.from_canonical("effect", "proportion", Entered({{"difference", 0.2}}).values()),
        std::nullopt);
    // Unknown names give an empty result in this direction, where `to_canonical` above returns an
    // error.
    EXPECT_EQ(method.from_canonical("effect", "ratio", canonical.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("baseline", "difference", canonical.values()), std::nullopt);
}

// One call of `derived_extras`: canonical numbers, choices and a size go in, the expected rows
// come out in order. A choice left out falls to the method's default, which for the variance is
// the pooled form.
struct RowsCase {
    std::string name;
    IdMap<double> nums;
    IdMap<std::string> choices;
    // Control-arm size; empty stands for a call made before any size is known, when the
    // participant rows must drop out.
    std::optional<double> n;
    std::vector<IdValue> expected;
};

// Pooled at 0.65 and 0.85 with equal arms gives (0.65 + 0.85) / 2 = 0.75. With φ = 0.5 and 68
// controls the treatment arm is 34 and the total 102, and the treatment row appears because the
// arms differ. The score rates keep the margin between them: 0.575 − 0.425 = 0.15, swapped when
// lower is better, and 0.644022 − 0.764022 = −0.12 for non-inferiority. With no difference given,
// the pooled row is dropped but the total stays.
TEST(TwoProportionsZValues, DerivedRowsByVarianceFormAllocationAndFrame) {
    const std::vector<RowsCase> cases = {
        {"pooled, equal arms",
         {{"p_control", 0.65}, {"difference", 0.2}},
         {},
         70,
         {{"pooled_proportion", 0.75}, {"participants_total", 140}}},
        {"pooled, half as many treated",
         {{"p_control", 0.3}, {"difference", 0.631579 - 0.3}, {"allocation_ratio", 0.5}},
         {},
         68,
         {{"pooled_proportion", (0.3 + 0.5 * 0.631579) / 1.5},
          {"participants_treatment", 34},
          {"participants_total", 102}}},
        {"pooled without a size",
         {{"p_control", 0.65}, {"difference", 0.2}},
         {},
         std::nullopt,
         {{"pooled_proportion", 0.75}}},
        {"unpooled",
         {{"p_control", 0.65}, {"difference", 0.2}},
         {{"variance", "unpooled"}},
         70,
         {{"participants_total", 140}}},
        {"score, equivalence, higher better",
         {{"p_control", 0.5}, {"difference", 0}, {"margin", 0.15}},
         {{"variance", "score"}, {"frame", "equivalence"}},
         188,
         {{"constrained_rate_treatment", 0.575},
          {"constrained_rate_control", 0.425},
          {"participants_total", 376}}},
        {"score, equivalence, lower better",
         {{"p_control", 0.5}, {"difference", 0}, {"margin", 0.15}},
         {{"variance", "score"}, {"frame", "equivalence"}, {"direction", "lower_better"}},
         188,
         {{"constrained_rate_treatment", 0.425},
          {"constrained_rate_control", 0.575},
          {"participants_total", 376}}},
        {"score, non-inferiority",
         {{"p_control", 0.72}, {"difference", -0.02}, {"margin", 0.12}},
         {{"variance", "score"}, {"frame", "non_inferiority"}},
         432,
         {{"constrained_rate_treatment", 0.644022},
          {"constrained_rate_control", 0.764022},
          {"participants_total", 864}}},
        {"score without a size",
         {{"p_control", 0.5}, {"difference", 0}},
         {{"variance", "score"}},
         std::nullopt,
         {}},
        {"no difference", {{"p_control", 0.5}}, {}, 50, {{"participants_total", 100}}},
    };
    for (const RowsCase& c : cases) {
        Entered e(c.nums);
        e.choices = c.choices;
        IdMap<double> sizes;
        // The key is left out altogether when there is no size, so the method sees an absent entry
        // and not a zero.
        if (c.n) sizes["participants_per_arm"] = *c.n;
        const std::vector<DerivedExtra> rows = method.derived_extras(e.values(), sizes);
        // A fatal check, because the loop below indexes both lists by the same `i`.
        ASSERT_EQ(rows.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id, c.expected[i].id) << c.name;
            // Half a unit in the sixth decimal, the precision to which the constrained rates are
            // written in the cases.
            EXPECT_NEAR(rows[i].value, c.expected[i].value, 5e-7) << c.name << " " << rows[i].id;
        }
    }
    // Labels are checked once, on the pooled case with equal arms, which yields exactly the two
    // rows indexed below: the proportion first, then the total.
    Entered labelled({{"p_control", 0.65}, {"difference", 0.2}});
    const auto rows = method.derived_extras(labelled.values(), {{"participants_per_arm", 70}});
    EXPECT_EQ(rows[0].label,
              "Pooled proportion the null variance is taken at, (p_C + φ p_T)/(1 + φ)");
    EXPECT_EQ(rows[1].label, "Total participants analysed");
}

// One sentence to be written for a fixed design of 70 on the control arm, varying what the wording
// depends on.
struct SentenceCase {
    std::string name;
    IdMap<std::string> choices;
    InferenceTarget target;
    // Treatment participants per control participant: 1.5 turns 70 into 105 and 175 in all, and
    // 0.5 turns 70 into 35 and 105 in all.
    double allocation_ratio;
    // Control-arm count after dropout inflation; empty leaves the recruitment clause out of the
    // sentence. With a ratio of 1.5, 80 becomes 120 on the treatment arm and 200 in all.
    std::optional<std::int64_t> recruited;
    std::string expected;
};

// The frame decides the sidedness: non-inferiority is one-sided, while the cases without a frame
// read as two-sided. For a precision target the sentence names the interval and says nothing of
// the test, so the Newcombe case also sets the score variance to show that it does not leak into
// the text.
TEST(TwoProportionsZValues, JustificationByTargetFormCorrectionAndArms) {
    const std::vector<SentenceCase> cases = {
        {"score, non-inferiority, recruited",
         {{"variance", "score"}, {"frame", "non_inferiority"}},
         InferenceTarget::sample_size,
         1,
         80,
         "A two-arm design requires 70 participants per arm (140 in all; 80 per arm and 160 in "
         "all recruited after dropout inflation) to detect a response rate of 0.85 against 0.65 "
         "in the control group (a risk difference of 0.2) with 80.2% power at a one-sided "
         "significance level of 0.05, by Farrington and Manning's score test, whose null "
         "variance is taken at the response rates constrained to satisfy the hypothesis under "
         "test."},
        {"pooled, corrected, unequal arms",
         {{"continuity_correction", "yates"}},
         InferenceTarget::power,
         1.5,
         80,
         "A two-arm design requires 70 participants on the control arm and 105 on the treatment "
         "arm (175 in all; 80 in the control arm and 120 in the treatment arm recruited after "
         "dropout inflation, 200 in all) to detect a response rate "
         "of 0.85 against 0.65 in the control group (a risk difference of 0.2) with 80.2% power "
         "at a two-sided significance level of 0.05, by the chi-square test with the null "
         "variance at the pooled proportion, with Yates's continuity correction."},
        {"corrected Newcombe interval",
         {{"interval", "newcombe"}, {"continuity_correction", "yates"}, {"variance", "score"}},
         InferenceTarget::precision,
         1,
         std::nullopt,
         "A two-arm design requires 70 participants per arm (140 in all) to estimate the risk "
         "difference between response rates of about 0.85 and 0.65 to within ±0.1 — half the "
         "width of the two-sided 95% hybrid score interval of Newcombe (1998), with his "
         "continuity correction, taken at those anticipated rates (PASS chapter 216; Machin, "
         "Campbell, Tan & Tan 2018, chapter 9)."},
        {"Wald interval",
         {},
         InferenceTarget::precision,
         0.5,
         std::nullopt,
         "A two-arm design requires 70 participants on the control arm and 35 on the treatment "
         "arm (105 in all) to estimate the risk difference between response rates of about 0.85 "
         "and 0.65 to within ±0.1 — half the width of the two-sided 95% Wald interval, taken at "
         "those anticipated rates (PASS chapter 216; Machin, Campbell, Tan & Tan 2018, chapter "
         "9)."},
    };
    for (const SentenceCase& c : cases) {
        CanonicalSet values;
        values.nums = {{"p_control", 0.65}, {"difference", 0.2}, {"alpha", 0.05}};
        // Equal arms are expressed by leaving the ratio out, so these cases also cover the
        // method's fallback to 1.
        if (c.allocation_ratio != 1) values.nums["allocation_ratio"] = c.allocation_ratio;
        // The analysed and recruited counts share one id and are told apart by their stage.
        DesignSize size{{{"participants_per_arm", SizeStage::analysed, 70, 70, true}}};
        if (c.recruited)
            size.components.push_back(
                {"participants_per_arm", SizeStage::recruited, *c.recruited, 80, true});
        const IdMap<std::string> variants;
        // The half-width is given nowhere else in the input, so the ±0.1 of the precision
        // sentences has to come from this row. The sentences for the other targets don't mention
        // it.
        const std::vector<AssumptionRow> rows = {
            {"half_width_target", "Half-width", 0.1, "0.1", std::nullopt, ParamRole::entered, {}}};
        const Reported reported{Selection{variants, c.choices}, rows, c.target};
        // The last argument is the achieved power, printed as 80.2% to one decimal in the
        // sentences that speak of power.
        EXPECT_EQ(method.justification(values, size, reported, 0.80191), c.expected) << c.name;
    }
}

// Takes the values by value and moves them in, so a caller that needs its set again passes an
// lvalue and keeps its own copy or clones it.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "proportions-two-sample-z";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// Rates 0.65 and 0.85, unpooled. By hand: (1.95996 + 0.84162)² × (0.65·0.35 + 0.85·0.15) / 0.2² =
// 7.849 × 0.355 / 0.04 ≈ 69.7, so 70 per arm. Each call builds a fresh set, which lets a test
// override one value without touching the others.
RawValues ruda() {
    RawValues v = RawValues()
                      .set("p_control", 0.65)
                      .set("difference", 0.2)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    // The variance must be set explicitly, since the default is the pooled form and these numbers
    // belong to the unpooled one.
    v.values.insert_or_assign("variance", ParamValue::choice("unpooled"));
    return v;
}

TEST(TwoProportionsZValues, TheSentenceOfRudasExampleThroughTheFacade) {
    const auto result = facade().compute(request(InferenceTarget::sample_size, ruda()));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 70);
    // Only the opening of the justification is compared; whatever follows it is left free.
    EXPECT_TRUE(result->justification.starts_with(
        "A two-arm design requires 70 participants per arm (140 in all) to detect a response "
        "rate of 0.85 against 0.65 in the control group (a risk difference of 0.2) with 80.2% "
        "power at a two-sided significance level of 0.05, by the z-test with the unpooled "
        "variance."))
        << result->justification;

    // The language holds while this object lives, so it needs a name, and the English result has
    // to be computed before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto en_francais = facade().compute(request(InferenceTarget::sample_size, ruda()));
    ASSERT_TRUE(en_francais);
    // Besides the words, French changes the number format: decimal commas, and a narrow no-break
    // space (U+202F) before the percent sign.
    EXPECT_TRUE(en_francais->justification.starts_with(
        "Un plan à deux bras requiert 70 participants par bras (140 au total) pour détecter un "
        "taux de réponse de 0,85 contre 0,65 dans le groupe contrôle (une différence de risques "
        "de 0,2) avec une puissance de 80,2\u202F% à un seuil de signification bilatéral de "
        "0,05, par le test z à variances non poolées."))
        << en_francais->justification;
}

TEST(TwoProportionsZValues, EveryTargetThroughTheFacade) {
    // The difference 70 per arm detect with the power they achieve is the 0.2 entered.
    RawValues at_70 = ruda().set("participants_per_arm", 70);
    const auto power = facade().compute(request(InferenceTarget::power, at_70));
    ASSERT_TRUE(power) << power.error().text();
    // Kept unrounded for the next step. Feeding back 0.80191 could be off by up to 5e-6 in power,
    // which moves the solved difference by roughly 1e-6, far beyond the 1e-8 allowed below.
    const double achieved = *power->achieved.get("power");
    EXPECT_NEAR(achieved, 0.80191, 5e-6);
    // The clone leaves `at_70` as it was while the target power is replaced. The entered
    // difference is still in the set, but here it is the quantity solved for.
    const auto effect = facade().compute(
        request(InferenceTarget::detectable_effect, at_70.clone().set("power_target", achieved)));
    ASSERT_TRUE(effect) << effect.error().text();
    EXPECT_NEAR(*effect->achieved.get("detectable_effect"), 0.2, 1e-8);

    // Precision: PASS chapter 216's first example at width 0.1.
    RawValues interval = RawValues()
                             .set("p_control", 0.3)
                             .set("difference", 0.05)
                             .set("alpha", 1 - 0.95)
                             .set("half_width_target", 0.05);
    // No interval is chosen, so the default Wald form is used. The correction adds 1/n with equal
    // arms: at 712 the half-width is 0.04858 + 0.00140 = 0.04999, and at 711 it is just above
    // 0.05.
    interval.values.insert_or_assign("continuity_correction", ParamValue::choice("yates"));
    const auto precise = facade().compute(request(InferenceTarget::precision, interval));
    ASSERT_TRUE(precise) << precise.error().text();
    EXPECT_EQ(precise->size.analysed("participants_per_arm"), 712);
    // Participants are whole, so the achieved half-width may fall below the target but must not
    // exceed it.
    EXPECT_LE(*precise->achieved.get("half_width"), 0.05);

    // The effect entered as the treatment rate and in percent.
    RawValues percent = RawValues()
                            .set("p_control", 65)
                            .set("p_treatment", 85)
                            .set("power_target", 0.8)
                            .select_variant("effect", "proportion");
    // 65 and 85 are read as 0.65 and 0.85 only because of these units. No alpha is set either, so
    // reaching 70 again also depends on the default being 0.05.
    percent.units = {{"p_control", "percent"}, {"p_treatment", "percent"}};
    percent.values.insert_or_assign("variance", ParamValue::choice("unpooled"));
    const auto in_percent = facade().compute(request(InferenceTarget::sample_size, percent));
    ASSERT_TRUE(in_percent) << in_percent.error().text();
    EXPECT_EQ(in_percent->size.analysed("participants_per_arm"), 70);
}

TEST(TwoProportionsZValues, BadRatesAreRefusedNeverSized) {
    // A rate of 0 or 1 is outside the schema's bounds; a treatment rate that
    // is not a proportion is the method's refusal; equal rates never reach
    // the target and say so.
    const auto zero =
        facade().compute(request(InferenceTarget::sample_size, ruda().set("p_control", 0)));
    ASSERT_FALSE(zero);
    EXPECT_EQ(zero.error().kind_name(), "invalid_parameter");
    const auto one =
        facade().compute(request(InferenceTarget::sample_size, ruda().set("p_control", 1)));
    ASSERT_FALSE(one);
    EXPECT_EQ(one.error().kind_name(), "invalid_parameter");
    // Each value is acceptable alone; the refusal comes from their sum. A sum of exactly 1 is
    // already refused.
    const auto sum = facade().compute(
        request(InferenceTarget::sample_size, ruda().set("p_control", 0.9).set("difference", 0.1)));
    ASSERT_FALSE(sum);
    EXPECT_EQ(sum.error().text(),
              "parameter `difference` is invalid: the control rate 0.9 plus the difference 0.1 is "
              "1, which is not a proportion");
    // The inputs are valid here, so the error is of another kind: with no true difference the
    // power of the two-sided test stays near alpha at any size and cannot climb to 0.8.
    const auto equal =
        facade().compute(request(InferenceTarget::sample_size, ruda().set("difference", 0)));
    ASSERT_FALSE(equal);
    EXPECT_EQ(equal.error().kind_name(), "no_solution");
}

TEST(TwoProportionsZValues, DescriptionAndSchemaInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Deux proportions, différence de risques (test z / khi-deux)");
    // A translation must keep as many synonyms as the metadata lists.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

TEST(TwoProportionsZValues, TheSchemaAsTheCatalogueListsIt) {
    const ParameterSchema schema = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : schema.params)
        ids.push_back(p.id);
    // The order is part of the expectation, and the positional lookups below rely on it: the first
    // is `p_control`, the last `interval`.
    EXPECT_EQ(ids, (std::vector<std::string>{"p_control", "difference", "p_treatment", "variance",
                                             "continuity_correction", "interval"}));
    EXPECT_TRUE(schema.params.back().advanced);
    EXPECT_EQ(schema.params[0].unit_choices.size(), 2u);
    // The second variant of the effect group is the one that swaps the difference for the
    // treatment rate.
    EXPECT_EQ(schema.groups.at(0).variants.at(1).params, std::vector<std::string>{"p_treatment"});
    const std::vector<MethodSummary> rows = facade().catalogue();
    const auto row = std::ranges::find(rows, "proportions-two-sample-z", &MethodSummary::id);
    // Fatal, because `row` is dereferenced from here on.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M2");
    EXPECT_EQ(row->admitted_modifiers.size(), 9u);
    EXPECT_EQ(row->reference_count, 3u);
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect,
                                            InferenceTarget::precision}));
}

// Returns a reference into `list`, which must outlive it. A missing id throws, which stops the
// test with the id in the message instead of dereferencing the end iterator.
const Fixture& find(const std::vector<Fixture>& list, std::string_view id) {
    const auto it = std::ranges::find(list, id, &Fixture::id);
    if (it == list.end()) throw std::runtime_error("no example " + std::string(id));
    return *it;
}

// Empty both when the id is absent and when its value is not a real number, such as a choice.
std::optional<double> number(const Fixture& f, std::string_view id) {
    const auto it = f.values.values.find(id);
    if (it == f.values.values.end() || it->second.if_real() == nullptr) return std::nullopt;
    return *it->second.if_real();
}

TEST(TwoProportionsZValues, PublishedExamplesInTheirFamiliesAndOrder) {
    const std::vector<Fixture> all = two_sample_z_examples();
    // Fatal, because the positions below index up to 298. Adding or dropping an example changes
    // this total and shifts the position of each family after it.
    ASSERT_EQ(all.size(), 299u);
    std::set<std::string> ids;
    for (const Fixture& f : all)
        EXPECT_TRUE(ids.insert(f.id).second) << "repeated " << f.id;
    // The first of each family, in order.
    constexpr std::pair<std::size_t, std::string_view> firsts[] = {
        {0, "ruda-4.2.4.1-equality-unpooled"},
        {8, "pass-213-ex2-d1-0.00"},
        {15, "pass-213-ex1-d0.00-n50"},
        {25, "pass-220-example-1-p2-0.6"},
        {27, "pass-283-example-2-assurance"},
        {28, "pass-283-example-1-assurance-n100"},
        {30, "schlesselman-1982-table-6.2-r2"},
        {37, "pass-216-ex1-conf0.95-w0.05"},
        {61, "pass-216-ex3-pearson-n10"},
        {62, "machin-2018-example-9.5-wald-phi1"},
        {65, "machin-2018-table-9.2-p0.1-p0.2-conf0.9-w0.05"},
        {294, "machin-2018-example-9.5-newcombe-phi1"},
        {297, "pass-216-ex3-newcombe-n10"},
        {298, "pass-216-ex3-newcombe-corrected-n10"},
    };
    for (const auto& [at, id] : firsts)
        EXPECT_EQ(all[at].id, id) << at;

    const Fixture& powered = find(all, "pass-213-ex1-d0.05-n300");
    EXPECT_EQ(powered.description,
              "equivalence within 0.15, control rate 0.50, actual difference 0.05, 300 per group "
              "=> power 0.7954");
    EXPECT_EQ(powered.target, InferenceTarget::power);
    // Half a unit in the fourth decimal, matching a power published as 0.7954.
    EXPECT_EQ(powered.tolerance, 0.00005);
    EXPECT_TRUE(
        find(all, "pass-213-ex1-d0.00-n50").description.ends_with("50 per group => power 0.0000"));

    const Fixture& sequential = find(all, "pass-220-example-1-p2-0.7");
    EXPECT_EQ(sequential.modifiers, std::vector<std::string>{"group_sequential"});
    EXPECT_EQ(sequential.values.values.at("looks"), ParamValue::integer(4));
    EXPECT_EQ(sequential.values.variants.at("effect"), "proportion");
    // One participant of slack either way around the published 187.
    EXPECT_EQ(sequential.tolerance, 1);
    EXPECT_EQ(sequential.expected, 187);

    const Fixture& tabulated = find(all, "pass-283-example-2-assurance");
    // Names the output to compare, here the assurance.
    EXPECT_EQ(tabulated.expect_key, "assurance");
    EXPECT_EQ(tabulated.values.values.at("nuisance_a"), ParamValue::choice("p_control"));
    EXPECT_EQ(tabulated.values.values.at("effect_prior"), ParamValue::choice("custom"));
    const Fixture& normal = find(all, "pass-283-example-1-assurance-n2000");
    EXPECT_EQ(number(normal, "nuisance_a_prior_min"), 0.0001);
    EXPECT_EQ(number(normal, "effect_prior_location"), 0.54);
    EXPECT_EQ(normal.tolerance, 0.001);

    const Fixture& r4 = find(all, "schlesselman-1982-table-6.2-r4");
    EXPECT_EQ(r4.description,
              "unmatched case-control study, exposure 0.30 among controls, relative risk 4, "
              "two-sided 0.05, power 0.90 => 45 per group (45.45, which the book rounds to the "
              "nearest integer)");
    // Rounding 45.45 up gives 46 where the book prints 45, so the comparison has to allow a
    // difference of one.
    EXPECT_EQ(r4.tolerance, 1);
    const Fixture& controls = find(all, "schlesselman-1982-6.2-two-controls-per-case");
    // The exposure among cases that an odds ratio of 4 gives from 0.3: 4 × 0.3 / (1 + 3 × 0.3) =
    // 1.2 / 1.9.
    EXPECT_EQ(number(controls, "p_treatment"), 0.631578947368421);
    // The cases are the treatment arm, so two controls per case is a ratio of one half, not 2.
    EXPECT_EQ(number(controls, "allocation_ratio"), 0.5);
    EXPECT_EQ(controls.modifiers, std::vector<std::string>{"allocation"});

    const Fixture& wald = find(all, "pass-216-ex2-conf0.99-w0.3");
    EXPECT_EQ(wald.description,
              "two-sided 0.99 Yates-corrected interval for 0.6 − 0.4, no wider than 0.3 => 155 per "
              "group");
    // The description quotes the full width 0.3, while the method's input is half of it.
    EXPECT_EQ(number(wald, "half_width_target"), 0.15);
    // Written as the subtraction because the comparison is exact and 1 − 0.99 need not be the
    // double nearest 0.01.
    EXPECT_EQ(number(wald, "alpha"), 1 - 0.99);

    const Fixture& phi = find(all, "machin-2018-example-9.5-newcombe-phi0.8");
    EXPECT_EQ(phi.modifiers, std::vector<std::string>{"allocation"});
    EXPECT_TRUE(find(all, "machin-2018-example-9.5-wald-phi1").modifiers.empty());
    // With equal arms the ratio is left out altogether, in step with the absent allocation
    // modifier.
    EXPECT_FALSE(number(find(all, "machin-2018-example-9.5-wald-phi1"), "allocation_ratio"));

    // The four cells the book prints out of line are left out.
    for (std::string_view skipped : {"machin-2018-table-9.2-p0.2-p0.7-conf0.9-w0.05",
                                     "machin-2018-table-9.2-p0.3-p0.8-conf0.9-w0.05",
                                     "machin-2018-table-9.2-p0.4-p0.7-conf0.95-w0.15",
                                     "machin-2018-table-9.2-p0.4-p0.9-conf0.9-w0.1"})
        EXPECT_FALSE(ids.contains(std::string(skipped))) << skipped;
    const Fixture& cell = find(all, "machin-2018-table-9.2-p0.3-p0.8-conf0.95-w0.2");
    EXPECT_EQ(cell.description,
              "0.8 against 0.3, Newcombe's two-sided 0.95 interval of total width 0.2, equal "
              "groups => N = 280, 140 a group");
    // The method counts per arm, so the book's N = 280 is halved.
    EXPECT_EQ(cell.expected, 140);
    EXPECT_EQ(number(cell, "difference"), 0.8 - 0.3);

    const Fixture& corrected = all.back();
    EXPECT_EQ(corrected.description,
              "0.9 against 0.3, 10 a group, Newcombe's two-sided 95% interval with the continuity "
              "correction => width 0.7374");
    // The published full width is halved to 0.3687, and its rounding error of 0.00005 is halved
    // with it to give the tolerance below.
    EXPECT_EQ(corrected.expected, 0.7374 / 2);
    EXPECT_EQ(corrected.tolerance, 0.000025);
}

TEST(TwoProportionsZValues, TheCatalogueRunsEveryExampleWithTheModifiersItNames) {
    // The group-sequential and assurance examples included: every modifier
    // they name is built.
    const std::vector<Fixture> all = two_sample_z_examples();
    // Compares whole examples in order, not just their number.
    EXPECT_EQ(method.fixtures(), all);
    // Counts the examples that name a modifier; one that names several is counted under each.
    const auto names = [&](std::string_view modifier) {
        return std::ranges::count_if(all, [&](const Fixture& f) {
            return std::ranges::find(f.modifiers, modifier) != f.modifiers.end();
        });
    };
    // These agree with the family positions in the test above: the sequential examples sit at 25
    // and 26, the assurance ones at 27 to 29.
    EXPECT_EQ(names("group_sequential"), 2);
    EXPECT_EQ(names("assurance"), 3);
    EXPECT_EQ(names("frame"), 19);
    EXPECT_EQ(names("allocation"), 5);
}

}  // namespace
}  // namespace sorvelt::proportions
