// The one-sample mean through the method contract: its identity and schema,
// the power and the half-width with their refusals, the conversions of the
// effect group and the justification sentences in English and French.

#include <gtest/gtest.h>

#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/registration.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

const OneSampleMean method;

using contract_inputs::Inputs;

// Half a standard deviation from the reference value.
Inputs entered() {
    // Sizes are left empty, so each test sets the one it needs or leaves it out to provoke a
    // refusal.
    Inputs in;
    in.nums = {{"difference", 0.5}, {"sd", 1}};
    return in;
}

// Without a recruited count the sentences carry no recruitment clause.
DesignSize analysed(std::int64_t n, std::optional<std::int64_t> recruited = std::nullopt) {
    return contract_inputs::solved("participants", n, recruited);
}

TEST(OneSampleMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "means-one-sample");
    EXPECT_EQ(method.metadata().module, "M1");
    EXPECT_EQ(method.metadata().synonyms.front(), "paired t-test");
    EXPECT_EQ(method.effect_param(), "difference");
    // Not overridden by this method, so the value comes from the base class.
    EXPECT_EQ(method.effect_null(), 0.0);
    // The span is copied into a vector because spans have no equality operator. Its ends come from
    // two separate calls, which works only while both views cover the same array.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"frame", "multiplicity", "fdr", "dropout",
                                             "group_sequential"}));
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"sd", "difference", "standardised_difference",
                                             "mean_reference", "mean_anticipated"}));
    // Position 2 is the standardised difference and position 3 the reference value, as the id list
    // just checked confirms.
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_EQ(s.params[3].variant, "means");
    ASSERT_EQ(s.groups.size(), 1u);
    // The third variant is the one whose label schema() passes in itself, after the plain and the
    // standardised difference.
    EXPECT_EQ(s.groups[0].variants[2].label, "Mean and reference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    // Fatal on a mismatch, since the checks below index up to position 5.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_TRUE(s.targets[4].reason->starts_with("Assurance requires a prior distribution"));
    EXPECT_FALSE(s.targets[5].available);
}

TEST(OneSampleMethod, TwoParticipantsAreTheFewestBothOperationsAccept) {
    Inputs in = entered();
    in.sizes["participants"] = 2;
    const auto at_two = method.power(in.context());
    ASSERT_TRUE(at_two.has_value());
    // At n = 2 there is one degree of freedom and the noncentrality is 0.5 × √2 ≈ 0.71, so the
    // power must lie above the level, if only slightly.
    EXPECT_GT(*at_two, 0.05);
    EXPECT_TRUE(method.half_width(in.context()).has_value());

    // 1.9 would still leave 0.9 degrees of freedom, which the t law allows, so this refusal is the
    // method's rule and not a numerical failure. The NaN case fails if the size check is rewritten
    // as n < 2, because that comparison is false for NaN.
    for (double n : {1.9, std::numeric_limits<double>::quiet_NaN()}) {
        in.sizes["participants"] = n;
        EXPECT_EQ(method.power(in.context()).error(),
                  ComputeError::invalid_parameter(
                      "participants", "a one-sample t-test needs at least two participants"));
        EXPECT_EQ(method.half_width(in.context()).error(),
                  ComputeError::invalid_parameter(
                      "participants",
                      "an interval on the t distribution needs at least two participants"));
    }

    // Inputs are taken away one at a time to pin down which one the error names.
    Inputs missing = entered();
    missing.nums.erase("sd");
    missing.sizes["participants"] = 10;
    EXPECT_EQ(method.power(missing.context()).error(), ComputeError::missing_parameter("sd"));
    // With sd back and no size at all, the half-width must name the axis as missing, not report it
    // as below two.
    missing.nums["sd"] = 1;
    missing.sizes.clear();
    EXPECT_EQ(method.half_width(missing.context()).error(),
              ComputeError::missing_parameter("participants"));
    // Both the difference and the size are absent now; the difference is named because power()
    // reads it first.
    missing.nums.erase("difference");
    EXPECT_EQ(method.power(missing.context()).error(),
              ComputeError::missing_parameter("difference"));
}

// With a zero difference the noncentral t becomes the ordinary t, so the two tails of 0.025 add up
// to the level at any size.
TEST(OneSampleMethod, NoDifferenceUnderEqualityRejectsAtTheLevel) {
    Inputs in = entered();
    in.nums["difference"] = 0;
    // 7.5 covers a fractional size, with 6.5 degrees of freedom, as a continuous size search may
    // ask for.
    for (double n : {2.0, 7.5, 40.0, 1000.0}) {
        in.sizes["participants"] = n;
        EXPECT_NEAR(*method.power(in.context(Analysis{Frame::equality(), 0.05})), 0.05, 1e-12) << n;
    }
}

TEST(OneSampleMethod, TheEffectInEachVariant) {
    struct Case {
        std::string variant;
        IdMap<double> entered;
        std::optional<double> canonical;
    };
    // An empty canonical value means the inputs of that variant are incomplete, which is not an
    // error. The case of −3 shows that the sign is kept, and 110 − 100 = 10 that the reference is
    // the one subtracted.
    const std::vector<Case> cases = {
        {"difference", {{"difference", -3}}, -3},
        {"difference", {}, std::nullopt},
        {"standardised", {{"standardised_difference", 0.5}, {"sd", 1}}, 0.5},
        {"standardised", {{"standardised_difference", 0.5}}, std::nullopt},
        {"means", {{"mean_anticipated", 110}, {"mean_reference", 100}}, 10},
        {"means", {{"mean_anticipated", 110}}, std::nullopt},
    };
    for (const Case& c : cases) {
        Inputs in = entered();
        // Replaces the default numbers completely; otherwise the default sd of 1 would complete
        // the standardised case meant to lack it.
        in.nums = c.entered;
        const auto value = method.to_canonical("effect", c.variant, in.values());
        // Checks that the conversion did not fail; whether it produced a number is the next
        // comparison, made on the inner optional.
        ASSERT_TRUE(value.has_value()) << c.variant;
        EXPECT_EQ(*value, c.canonical) << c.variant;
    }
    Inputs in = entered();
    // Unlike incomplete inputs, a variant or group that does not exist is an error.
    EXPECT_EQ(method.to_canonical("effect", "ratio", in.values()).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(method.to_canonical("", "difference", in.values()).error(),
              ComputeError::unknown_group(""));

    // One set of numbers serves both directions out: 100 + 10 = 110 for the means, and 10 / 20 =
    // 0.5 for the standardised form.
    in.nums = {{"difference", 10}, {"mean_reference", 100}, {"sd", 20}};
    EXPECT_EQ(method.from_canonical("effect", "means", in.values()),
              (std::vector<IdValue>{{"mean_reference", 100}, {"mean_anticipated", 110}}));
    EXPECT_EQ(method.from_canonical("effect", "standardised", in.values()),
              (std::vector<IdValue>{{"standardised_difference", 0.5}}));
    // A standardised difference divides by sd, so a zero or negative sd must give no row at all.
    for (double sd : {0.0, -1.0}) {
        in.nums["sd"] = sd;
        EXPECT_FALSE(method.from_canonical("effect", "standardised", in.values())) << sd;
    }
    in.nums.erase("sd");
    EXPECT_FALSE(method.from_canonical("effect", "standardised", in.values()));
    // from_canonical() has no error channel, so an unknown group ends in the same empty result as
    // a missing sd.
    EXPECT_FALSE(method.from_canonical("other", "difference", in.values()));
}

// A difference so large that its standardised form overflows shows no
// standardised row rather than "inf"; the difference itself stays.
TEST(OneSampleMethod, AStandardisedDifferenceThatOverflowsIsNotShown) {
    // Runs through the whole catalogue, because the assumption rows are put together there and not
    // by the method.
    static const Ulvarn catalogue = methods::ulvarn({});
    ComputeRequest r;
    r.method_id = "means-one-sample";
    r.target = InferenceTarget::sample_size;
    // 7.75e307 is still a finite double, but divided by 0.1 it would be 7.75e308, beyond the
    // largest double of about 1.8e308.
    r.values.set("difference", 7.75e307).set("sd", 0.1);
    const auto result = catalogue.compute(r);
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // The checks inside the loop would all pass on an empty list; this flag proves that rows were
    // there and that the difference was among them.
    bool difference_shown = false;
    for (const AssumptionRow& row : result->assumptions) {
        EXPECT_NE(row.param_id, "standardised_difference") << row.display;
        EXPECT_NE(row.display, "inf") << row.param_id;
        difference_shown = difference_shown || row.param_id == "difference";
    }
    EXPECT_TRUE(difference_shown);
}

TEST(OneSampleMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"difference", 10}, {"sd", 28.28}, {"alpha", 0.05}};
    // No frame is selected and no rows are reported, so the sentence falls back to two-sided
    // wording and formats the numbers from the values.
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, analysed(86), equality, 0.90134),
              "A one-sample (or paired) comparison of a mean using the exact t-test requires 86 "
              "participants to detect a difference of 10 (SD of the outcome or of the within-pair "
              "differences 28.28) with 90.1% power at a two-sided significance level of 0.05 "
              "(Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1).");

    const IdMap<std::string> non_inferior = {{"frame", "non_inferiority"}};
    const Reported one_sided{Selection{none, non_inferior}, {}, InferenceTarget::sample_size};
    // Searches for a fragment only: this case is about the recruitment clause, the rounding of
    // 0.815 to 81.5% and the one-sided wording.
    EXPECT_NE(method.justification(values, analysed(8, 9), one_sided, 0.815)
                  .find("requires 8 participants (9 recruited after dropout inflation) to detect "
                        "a difference of 10 (SD of the outcome or of the within-pair differences "
                        "28.28) with 81.5% power at a one-sided significance level"),
              std::string::npos);

    // The confidence in the engine's number form, the degrees of freedom n − 1.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 5.0, "5", std::nullopt, ParamRole::entered, {}},
        {"sd", "Standard deviation", 28.0, "28", std::nullopt, ParamRole::entered, {}}};
    // The rows supply display texts for the half-width and sd, which the precision sentence
    // quotes.
    const Reported precision{Selection{none, none}, rows, InferenceTarget::precision};
    // The difference is dropped because the precision sentence has no place for it; the achieved
    // power of 0 passed below goes unused for the same reason.
    values.nums = {{"sd", 28}, {"alpha", 0.05}, {"half_width_target", 5}};
    EXPECT_EQ(method.justification(values, analysed(123), precision, 0),
              "A single-group study requires 123 participants to estimate the mean to within 5 "
              "of it, with 95% confidence, assuming a standard deviation of 28. The interval is "
              "the Student t interval on 122 degrees of freedom, which is the one the t-test "
              "inverts.");
    // A level of 0.025 gives 97.5%, which shows that the confidence is not rounded to a whole
    // percent.
    values.nums["alpha"] = 0.025;
    EXPECT_NE(
        method.justification(values, analysed(1200), precision, 0).find("with 97.5% confidence"),
        std::string::npos);

    // Held in a named variable so that French stays in force until the test ends; the English
    // expectations had to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Alpha is still 0.025 from the step above. French puts a narrow no-break space (U+202F)
    // between thousands and before the percent sign, and a comma in 97,5; the degrees of freedom
    // are 1200 − 1 = 1199.
    EXPECT_EQ(method.justification(values, analysed(1200, 1334), precision, 0),
              "Une étude à un seul groupe requiert 1\u202F200 participants (1\u202F334 à recruter "
              "après majoration pour les sorties d’étude) pour estimer la moyenne à 5 près, avec "
              "une confiance de 97,5\u202F%, en supposant un écart-type de 28. L’intervalle est "
              "l’intervalle t de Student à 1\u202F199 degrés de liberté, celui qu’inverse le "
              "test t.");
}

TEST(OneSampleMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = one_sample_examples();
    // Fatal on a mismatch, as fixed positions are read below.
    ASSERT_EQ(own.size(), 14u);
    EXPECT_EQ(own[0].id, "pass-400-ex1-conf0.95-d5");
    EXPECT_EQ(own[0].description,
              "two-sided 0.95 interval for one mean, sd 28, half-width at most 5 => 123 "
              "participants");
    // Position 9 closes the interval examples: the fifth half-width at the second level, 4 × 2 +
    // 1.
    EXPECT_EQ(own[9].id, "pass-400-ex1-conf0.99-d9");
    EXPECT_EQ(own[9].values.values.at("alpha"), ParamValue::real(0.01));
    EXPECT_EQ(own[9].expected, 69);
    // The ten interval examples fill positions 0 to 9, so the fixed designs start at 10 and
    // equivalence, the third of them, is at 12.
    EXPECT_EQ(own[12].id, "ruda-3.1.4.3-equivalence");
    EXPECT_EQ(own[12].modifiers, std::vector<std::string>{"frame"});
    EXPECT_EQ(own[12].values.values.at("frame"), ParamValue::choice("equivalence"));
    EXPECT_EQ(own.back().id, "vezazez-2.2.3-paired");
    // A tolerance of zero means each published size has to be met to the participant.
    for (const Fixture& f : own) {
        EXPECT_EQ(f.expect_key, "participants") << f.id;
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(OneSampleMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Moyenne d’un échantillon / moyenne appariée");
    // The list from metadata() is the untranslated one, so equal lengths show that no synonym was
    // lost in translation.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::means
