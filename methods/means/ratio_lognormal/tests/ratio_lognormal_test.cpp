// The ratio of log-normal means through the method contract: identity and
// schema, the power with its degree-of-freedom refusal, the conversions of
// the effect and the spread, the derived acceptance limits and arm counts,
// the sentence in English and French and the published examples' list.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/means/tests/conversion_cases.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;

// One const instance serves all the tests, so no test can leave state behind for the next.
const RatioOfMeansLogNormal method;
// Spelled out rather than read from the method's own constant, so that renaming the axis fails the
// comparison in the schema test.
constexpr std::string_view axis = "participants_per_arm";

// The smallest input that power() accepts: effect, spread and size, with equal arms unless r says
// otherwise. n is the size of the reference arm, and the test arm is r times as large. It is a
// double so that fractional sizes and NaN can be passed.
Inputs design(double n, double r = 1) {
    Inputs in;
    in.nums = {{"log_ratio", 0.1}, {"sd_log", 0.3}, {"allocation_ratio", r}};
    in.sizes[std::string(axis)] = n;
    return in;
}

TEST(RatioLognormal, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "means-ratio-lognormal");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M1");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.synonyms.back(), "TOST");
    EXPECT_EQ(method.effect_param(), "log_ratio");
    EXPECT_EQ(method.effect_null(), 0.0);
    // Copied into a vector because the returned range is compared element by element, order
    // included.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"frame", "allocation", "dropout"}));

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"log_ratio", "mean_ratio", "percent_change", "sd_log",
                                             "cv"}));
    // This is ln 1.05, compared without a tolerance, so the schema has to compute its default from
    // the logarithm and not from a rounded constant.
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.04879016416943205));
    EXPECT_TRUE(s.params[0].advanced);
    EXPECT_FALSE(s.params[1].advanced);
    EXPECT_TRUE(s.params[3].advanced);
    EXPECT_EQ(s.params[4].typical, (TypicalRange{0.15, 1.0, "PK exposures commonly run 0.2-0.6"}));
    // The percent variant starts empty: the default effect is carried by the ratio and the log
    // ratio.
    EXPECT_FALSE(s.params[2].default_value);

    ASSERT_EQ(s.groups.size(), 2u);
    const ParameterisationGroup& effect = s.groups[0];
    EXPECT_EQ(effect.default_variant, "ratio");
    EXPECT_EQ(effect.canonical_variant, "log_ratio");
    EXPECT_TRUE(effect.is_outcome_scale);
    EXPECT_TRUE(effect.variants[0].margin_label->starts_with("Margin, as a ratio (1.25"));
    EXPECT_TRUE(effect.variants[1].margin_label->starts_with("Margin, as a percent (25"));
    // Variant 2 is the log ratio, the one spelling without a margin label.
    EXPECT_FALSE(effect.variants[2].margin_label);
    EXPECT_EQ(s.groups[1].default_variant, "cv");
    EXPECT_EQ(s.groups[1].canonical_variant, "sd_log");
    EXPECT_FALSE(s.groups[1].is_outcome_scale);

    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, axis);
    ASSERT_EQ(s.targets.size(), 6u);
    // Leans on the order in schema(): sample size, power and detectable effect are offered, the
    // three after them are not. Inserting a target anywhere but at the end shifts this split.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(s.targets[i].available, i < 3) << i;
    EXPECT_TRUE(s.targets[5].reason->starts_with("This design has no time axis: each participant"));
}

// The limit applies to n + r·n − 2, not to the size of one arm. With r = 1, n = 1.5 leaves 3 − 2 =
// 1 and passes, while 1.4 leaves 0.8 and is refused. With r = 0.5, n = 2 leaves 1 and passes,
// while n = 1 leaves −0.5. NaN has to be refused too, which a plain "less than one" comparison
// would let through.
TEST(RatioLognormal, TheArmsMustLeaveOneDegreeOfFreedom) {
    struct Case {
        double n, r;
        bool accepted;
    };
    for (const Case& c : {Case{1.5, 1, true}, Case{1.4, 1, false}, Case{1, 0.5, false},
                          Case{2, 0.5, true}, Case{std::nan(""), 1, false}}) {
        const auto power = method.power(design(c.n, c.r).context());
        EXPECT_EQ(power.has_value(), c.accepted) << c.n << " " << c.r;
        if (!power) {
            // The whole error is compared, so the parameter it names and its wording are both
            // fixed here.
            EXPECT_EQ(power.error(), ComputeError::invalid_parameter(
                                         std::string(axis),
                                         "the two arms together must leave at least one "
                                         "degree of freedom for the log-scale variance"));
        }
    }
    // The reads come in order: effect, spread, size.
    Inputs in = design(10);
    // Inputs are removed from the last one read to the first, and none is put back. The size is
    // still missing when sd_log goes, so an error naming sd_log shows that the spread is read
    // before the size; the last step shows the same for the effect.
    in.sizes.clear();
    EXPECT_EQ(param_of(method.power(in.context()).error()), axis);
    in.nums.erase("sd_log");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "sd_log");
    in.nums.erase("log_ratio");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "log_ratio");
}

TEST(RatioLognormal, AnEqualRatioRejectsAtTheLevelUnderEquality) {
    Inputs in = design(20, 1.5);
    in.nums["log_ratio"] = 0;
    EXPECT_NEAR(*method.power(in.context(Analysis{Frame::equality(), 0.05})), 0.05, 1e-12);
}

// Checks both directions of the conversion. A rise of 25% is the ratio 1.25, and a fall of 20% is
// 0.8 = 1/1.25, so their logarithms differ only in sign. Rows that expect nullopt are either
// missing their entry or have no usable result: the ratios 0 and −1, the change −100, which is a
// ratio of 0, and a CV of 0.
TEST(RatioLognormal, TheEffectAndTheSpreadInEachVariant) {
    const double ln_125 = 0.22314355131420976;
    const std::vector<testing::Conversion> cases = {
        {"effect", "ratio", {{"mean_ratio", 1.25}}, {}, ln_125},
        {"effect", "percent", {{"percent_change", 25}}, {}, ln_125},
        {"effect", "percent", {{"percent_change", -20}}, {}, -ln_125},
        {"effect", "log_ratio", {{"log_ratio", -0.3}}, {}, -0.3},
        {"effect", "ratio", {{"mean_ratio", 0}}, {}, std::nullopt},
        {"effect", "ratio", {{"mean_ratio", -1}}, {}, std::nullopt},
        {"effect", "percent", {{"percent_change", -100}}, {}, std::nullopt},
        {"effect", "log_ratio", {}, {}, std::nullopt},
        {"spread", "cv", {{"cv", 0.3}}, {}, 0.293560379208524},
        {"spread", "cv", {{"cv", 0}}, {}, std::nullopt},
        {"spread", "sd_log", {{"sd_log", 0.25}}, {}, 0.25},
        {"spread", "sd_log", {}, {}, std::nullopt},
    };
    testing::expect_conversions(method, cases);
    // No values at all, which for a known name would give an empty result. An unknown group or
    // variant has to be reported as an error even then, so that a misspelt name is not taken for a
    // field not yet filled in.
    const Inputs none;
    EXPECT_EQ(method.to_canonical("effect", "difference", none.values()).error(),
              ComputeError::unknown_variant("effect", "difference"));
    EXPECT_EQ(method.to_canonical("spread", "sd", none.values()).error(),
              ComputeError::unknown_variant("spread", "sd"));
    EXPECT_EQ(method.to_canonical("", "ratio", none.values()).error(),
              ComputeError::unknown_group(""));

    // The way back from the canonical values: exp(0.22314) = 1.25, which is also a change of 25%,
    // and sqrt(exp(0.29356²) − 1) = 0.3.
    Inputs shown;
    shown.nums = {{"log_ratio", ln_125}, {"sd_log", 0.293560379208524}};
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "ratio", shown.values())->at(0).value, 1.25);
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "percent", shown.values())->at(0).value, 25);
    EXPECT_EQ(method.from_canonical("spread", "cv", shown.values())->at(0).id, "cv");
    EXPECT_DOUBLE_EQ(method.from_canonical("spread", "cv", shown.values())->at(0).value, 0.3);
    // The formula squares the SD, so −0.1 would come back as the same CV as 0.1. The sign has to
    // be checked before the conversion.
    for (double sd : {0.0, -0.1}) {
        shown.nums["sd_log"] = sd;
        EXPECT_FALSE(method.from_canonical("spread", "cv", shown.values())) << sd;
    }
    // Here an unknown name gives an empty result, not an error as in to_canonical().
    EXPECT_FALSE(method.from_canonical("effect", "means", shown.values()));
    EXPECT_FALSE(method.from_canonical("other", "ratio", shown.values()));
}

TEST(RatioLognormal, DerivedLimitsAndArms) {
    // Keeps the id and value of each row and drops the label, so the comparisons below cover which
    // rows appear, their order and their numbers.
    const auto rows_of = [](IdMap<double> nums, IdMap<double> sizes) {
        Inputs in;
        in.nums = std::move(nums);
        std::vector<std::pair<std::string, double>> out;
        for (const DerivedExtra& row : method.derived_extras(in.values(), sizes))
            out.emplace_back(row.id, row.value);
        return out;
    };
    using Rows = std::vector<std::pair<std::string, double>>;
    const double ln_125 = std::log(1.25);
    // A margin entered as 0.8 reaches the method as ln 0.8 and still names
    // the lower limit first.
    for (double margin : {ln_125, std::log(0.8)}) {
        // With no size passed, the two limits are the only rows. ln 0.8 is −0.22314, so the limits
        // have to come from the magnitude of the margin; using the sign as given would swap 0.8
        // and 1.25.
        const Rows rows = rows_of({{"margin", margin}}, {});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].first, "ratio_limit_lower");
        EXPECT_DOUBLE_EQ(rows[0].second, 0.8);
        EXPECT_EQ(rows[1].first, "ratio_limit_upper");
        EXPECT_DOUBLE_EQ(rows[1].second, 1.25);
    }
    // Without an allocation ratio the arms are equal, so the total is 2 × 39 = 78 and the test arm
    // gets no row of its own.
    EXPECT_EQ(rows_of({}, {{"participants_per_arm", 39}}), (Rows{{"participants_total", 78}}));
    // The total is the sum of whole arms, 31 + 46 = 77. Scaling the fractional size instead would
    // give 2.5 × 30.2 = 75.5, short of the arms it describes.
    EXPECT_EQ(rows_of({{"allocation_ratio", 1.5}}, {{"participants_per_arm", 30.2}}),
              (Rows{{"participants_test", 46}, {"participants_total", 77}}));
    EXPECT_TRUE(rows_of({}, {}).empty());
}

TEST(RatioLognormal, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"log_ratio", 0.0}, {"sd_log", 0.293560379208524}, {"alpha", 0.05}};
    // No frame is chosen here, and the sentence then reads "two-sided".
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved(axis, 39), equality, 0.9034),
              "A parallel-group comparison of geometric means for a log-normally distributed "
              "outcome requires 39 participants per arm (78 in all), assuming a true ratio of "
              "test to reference of 1 and a between-subject coefficient of variation of 0.3, for "
              "90.3% power at a two-sided significance level of 0.05. The analysis is a t-test on "
              "the log-transformed outcome (Vezazez 2004, §6.4).");

    const IdMap<std::string> equivalence = {{"frame", "equivalence"}};
    const Reported one_sided{Selection{none, equivalence}, {}, InferenceTarget::sample_size};
    // The sentence has to show the ratio a user would enter, so the logarithm must come back as
    // 1.05 without stray digits.
    values.nums["log_ratio"] = std::log(1.05);
    values.nums["allocation_ratio"] = 2;
    // 30 are analysed and 34 recruited in the reference arm. The ratio of 2 doubles both, to 60
    // and 68, which gives the totals 90 and 102.
    const std::string unequal = method.justification(values, solved(axis, 30, 34), one_sided, 0.8);
    EXPECT_NE(unequal.find("requires 30 participants in the control arm and 60 in the treatment "
                           "arm (90 in all; 34 in the control arm and 68 in the treatment arm "
                           "recruited after dropout inflation, 102 in all), assuming a true ratio "
                           "of test to reference of 1.05"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find("at a one-sided significance level"), std::string::npos);

    // Sentences rendered after this line are French, so the English expectations have to stand
    // above it. The numbers change as well: a decimal comma, and a narrow no-break space before
    // the percent sign.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved(axis, 30), one_sided, 0.8),
              "Une comparaison en groupes parallèles de moyennes géométriques pour un critère de "
              "loi log-normale requiert 30 participants dans le bras contrôle et 60 dans le bras "
              "traité (90 au total), en supposant un vrai rapport du test à la référence de 1,05 "
              "et un coefficient de variation intersujet de 0,3, pour une puissance de "
              "80,0\u202F% à un seuil de signification unilatéral de 0,05. L’analyse est un test "
              "t sur le critère transformé en logarithme (Vezazez 2004, §6.4).");
}

// The order matters beyond this list: the checks below pick examples 3, 5 and 12 by position.
TEST(RatioLognormal, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = ratio_lognormal_examples();
    std::vector<std::string> ids;
    for (const Fixture& f : own)
        ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "vezazez-6.4.3-unity", "vezazez-6.4.3-ratio-1.05",
                       "vezazez-tableVIII-cv30-unity", "vezazez-tableVIII-cv30-ratio-1.05",
                       "vezazez-tableVIII-cv50-unity", "ruda-table-3.2-on-the-log-scale",
                       "pass-470-example-2-vezazez-size", "pass-470-example-2-vezazez-power",
                       "pass-470-example-1-ratio1.0-n50", "pass-470-example-1-ratio1.0-n150",
                       "pass-470-example-1-ratio1.0-n250", "pass-470-example-1-ratio1.05-n50",
                       "pass-470-example-1-ratio1.05-n150", "pass-470-example-1-ratio1.05-n250"}));
    EXPECT_EQ(own[3].description,
              "CV 30%, true ratio 1.05, limits 0.80-1.25, one-sided alpha 0.05, power 0.90 => 50 "
              "per arm");
    EXPECT_EQ(own[3].source,
              "Vezazez 2004, Statist. Med. 23:1921-1986, Table VIII, p. 1972 (CV 30%, ratio 1.05, "
              "20% limits)");
    EXPECT_EQ(own[3].values.values.at("cv"), ParamValue::real(0.3));
    EXPECT_EQ(own[3].values.values.at("margin"), ParamValue::real(1.25));
    EXPECT_EQ(own[3].values.variants.at("effect"), "ratio");
    EXPECT_EQ(own[3].modifiers, std::vector<std::string>{"frame"});
    EXPECT_TRUE(own[5].modifiers.empty());
    EXPECT_EQ(own[5].values.variants.at("spread"), "sd_log");
    // Compared character by character: the limits have an en dash here but a hyphen in example 3.
    EXPECT_EQ(own[12].description,
              "COV 1.5, true ratio 1.05, limits 0.80–1.25, alpha 0.05, 150 per group => power "
              "0.09731");
    // A sample size is a whole number and has to match exactly. A power is published to five
    // decimals, such as 0.09731, so the tolerance is half a unit in the last one.
    for (const Fixture& f : own) {
        const bool sized = f.target == InferenceTarget::sample_size;
        EXPECT_EQ(f.expect_key, sized ? "participants_per_arm" : "power") << f.id;
        EXPECT_EQ(f.tolerance, sized ? 0 : 0.000005) << f.id;
    }
    // The method has to hand out this same list, in the same order, with nothing added.
    EXPECT_EQ(method.fixtures(), own);
}

// The scope comes first so that the texts are produced in French. Comparing the synonym counts
// catches a translated list that lost or gained an entry.
TEST(RatioLognormal, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Rapport de moyennes, critère log-normal");
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::means
