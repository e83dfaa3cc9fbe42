// The two-period crossover for a difference of means through the method
// contract, with the power of the shared two-by-two crossover operation:
// identity and schema, the fewest participants per sequence, the four
// spellings of the variability and the standardised effect scaled by the one
// chosen, the derived rows, the sentence in English and French and the
// published examples' list.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/means/tests/conversion_cases.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;

const Crossover2x2 method;
constexpr std::string_view axis = "participants_per_sequence";
// Passed explicitly wherever a power is compared with a published two-sided figure, so those
// checks do not depend on the analysis that context() takes without an argument.
const Analysis two_sided{Frame::equality(), 0.05, Direction::higher_better};

// Fills in the canonical names directly, so the power tests skip the conversions, which have a
// test of their own. The size is per sequence and may be fractional.
Inputs design(double d, double sd_within, double n) {
    Inputs in;
    in.nums = {{"mean_difference", d}, {"sd_within", sd_within}};
    in.sizes[std::string(axis)] = n;
    return in;
}

TEST(Crossover2x2Method, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "means-crossover-2x2");
    EXPECT_EQ(method.metadata().title, "2×2 crossover — difference between two means");
    EXPECT_EQ(method.metadata().synonyms.size(), 9u);
    EXPECT_EQ(method.effect_param(), "mean_difference");
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"frame", "multiplicity", "fdr", "dropout"}));
    EXPECT_EQ(method.references().size(), 5u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    // The loop covers the alternative spellings too: each of the nine fields is required and none
    // is advanced, although several of them describe the same quantity.
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        EXPECT_FALSE(p.advanced) << p.id;
        EXPECT_TRUE(p.required) << p.id;
    }
    // Compared as a sequence, not as a set. The checks below take the difference at index 0,
    // sd_within at 4 and the correlation at 8, so a parameter inserted in between shifts them.
    EXPECT_EQ(ids, (std::vector<std::string>{"mean_difference", "standardised_difference",
                                             "mean_reference", "mean_test", "sd_within",
                                             "sd_period_differences", "sd_paired_differences",
                                             "sd_measurement", "correlation"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(5));
    EXPECT_EQ(s.params[4].default_value, ParamValue::real(10));
    EXPECT_EQ(s.params[8].typical->low, 0.4);
    // An ASSERT and not an EXPECT, because the next lines index into the vector and must not run
    // if it is shorter.
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[1].variants.size(), 4u);
    EXPECT_EQ(s.groups[1].variants[3].params,
              (std::vector<std::string>{"sd_measurement", "correlation"}));
    for (const ParameterisationGroup& g : s.groups) {
        for (const ParameterisationVariant& v : g.variants)
            EXPECT_FALSE(v.margin_label) << v.id;
    }
    EXPECT_EQ(s.size_axes.at(0).id, axis);
    EXPECT_EQ(s.targets, crossover_2x2::targets());
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[2].available);
    EXPECT_FALSE(s.targets[3].available);
    EXPECT_TRUE(s.targets[5].reason->starts_with("A crossover has periods, not calendar time"));
}

// The boundary follows from 2n - 2 degrees of freedom: 1.5 per sequence leaves exactly 1 and is
// accepted, 1.49 leaves 0.98 and is refused. The real difference of 10 makes the power exceed
// alpha even at these sizes.
TEST(Crossover2x2Method, OneDegreeOfFreedomIsTheLeastTheSequencesMayLeave) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double n : {1.5, 2.0}) {
        const auto power = crossover_2x2::power_at(two_sided, 10, 20, n);
        ASSERT_TRUE(power.has_value()) << n;
        EXPECT_GT(*power, 0.05) << n;
    }
    // NaN has to end in the same error as a size that is too small, and not pass through as a
    // power. The whole error is compared, so the parameter named and the wording count as well.
    for (double n : {1.0, 1.49, nan}) {
        EXPECT_EQ(crossover_2x2::power_at(two_sided, 10, 20, n).error(),
                  ComputeError::invalid_parameter(
                      std::string(axis),
                      "the two sequences together must leave at least one degree of freedom for "
                      "the within-subject variance, so at least two subjects per sequence are "
                      "needed"))
            << n;
    }
    // Inputs are taken away one after another and not put back, so each later call lacks several
    // at once. The parameter named shows the order of the checks: the difference first, then the
    // deviation, then the size. With all three gone, the error is about the difference.
    Inputs in = design(10, 20, 10);
    in.sizes.clear();
    EXPECT_EQ(param_of(method.power(in.context()).error()), axis);
    in.nums.erase("sd_within");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "sd_within");
    in.nums.erase("mean_difference");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "mean_difference");
}

// Without a true difference the power of a two-sided test is its alpha at any size, so 0.05 must
// come out almost exactly, for the smallest design and for a fractional one alike.
TEST(Crossover2x2Method, PowersOfTheWorkedDesigns) {
    for (double n : {2.0, 7.5, 40.0, 500.0})
        EXPECT_NEAR(*method.power(design(0, 20, n).context(two_sided)), 0.05, 1e-12) << n;
    // PASS chapter 500, Example 1: the SD of the period differences 10 is a
    // within-subject SD of 10√2.
    EXPECT_NEAR(*method.power(design(10, 14.142135623730951, 10).context(two_sided)), 0.56201,
                5e-6);
    // Vezazez's design: 43 per sequence fall just short of 90%.
    EXPECT_LT(*method.power(design(10, 20, 43).context(two_sided)), 0.9);
    // The tolerance stretches to about 0.9 itself, so this line alone would not show that 43 falls
    // short; the strict comparison above does. The standard error is 20 / √43 = 3.05 here and 20 /
    // √44 = 3.02 on the next line.
    EXPECT_NEAR(*method.power(design(10, 20, 43).context(two_sided)), 0.8999, 1e-4);
    EXPECT_NEAR(*method.power(design(10, 20, 44).context(two_sided)), 0.9065, 1e-4);
    // The 0 is only a placeholder, as the size is what gets solved for. The answer is the first
    // whole number to reach the target: 43 gives 0.899997 and 44 gives about 0.9065.
    EXPECT_EQ(design(10, 20, 0).solve(method, 0.9, two_sided), 44);
}

TEST(Crossover2x2Method, TheVariabilityInEachSpellingAndTheEffectScaledByIt) {
    const double sqrt2 = 1.4142135623730951;
    // Each row holds the group, the variant, the entered values, the other variants chosen and the
    // canonical value expected. An empty expectation means that nothing can be computed yet, which
    // is no error: a value is missing or, at a correlation of 1, the within-subject SD would be 10
    // × √0 = 0. With the period differences chosen, 0.5 scales 10√2 to 7.07, not the 5 that
    // sd_within would give. With the paired differences chosen but not entered, the result is
    // empty and sd_within does not step in.
    const std::vector<testing::Conversion> cases = {
        {"spread", "sd_within", {{"sd_within", 7}}, {}, 7},
        {"spread", "period_differences", {{"sd_period_differences", 10}}, {}, 10 * sqrt2},
        {"spread", "paired_differences", {{"sd_paired_differences", 0.2}}, {}, 0.1414213562373095},
        {"spread",
         "correlation",
         {{"sd_measurement", 10}, {"correlation", 0.8}},
         {},
         4.47213595499958},
        {"spread", "correlation", {{"sd_measurement", 10}, {"correlation", 1}}, {}, std::nullopt},
        {"spread", "correlation", {{"sd_measurement", 10}}, {}, std::nullopt},
        {"spread", "period_differences", {}, {}, std::nullopt},
        {"effect", "difference", {{"mean_difference", -3}}, {}, -3},
        {"effect", "means", {{"mean_test", 110}, {"mean_reference", 100}}, {}, 10},
        {"effect", "means", {{"mean_test", 110}}, {}, std::nullopt},
        // The standardised difference is scaled by the within-subject SD of
        // the spelling chosen, whatever "sd_within" holds beside it.
        {"effect", "standardised", {{"standardised_difference", 0.5}, {"sd_within", 20}}, {}, 10},
        {"effect",
         "standardised",
         {{"standardised_difference", 0.5}, {"sd_within", 10}, {"sd_period_differences", 10}},
         {{"spread", "period_differences"}},
         5 * sqrt2},
        {"effect",
         "standardised",
         {{"standardised_difference", 0.5},
          {"sd_within", 10},
          {"sd_measurement", 10},
          {"correlation", 0.8}},
         {{"spread", "correlation"}},
         0.5 * 4.47213595499958},
        {"effect",
         "standardised",
         {{"standardised_difference", 0.5}, {"sd_within", 10}},
         {{"spread", "paired_differences"}},
         std::nullopt},
        {"effect", "standardised", {{"sd_within", 10}}, {}, std::nullopt},
    };
    testing::expect_conversions(method, cases);
    const Inputs none;
    // A name the method does not know is an error, in contrast to the empty results above. "cv" is
    // a spelling the ratio method has and this one lacks, and a known variant under an empty group
    // name fails in the same way.
    EXPECT_EQ(method.to_canonical("spread", "cv", none.values()).error(),
              ComputeError::unknown_variant("spread", "cv"));
    EXPECT_EQ(method.to_canonical("", "difference", none.values()).error(),
              ComputeError::unknown_variant("", "difference"));
}

// Each spelling's help says which way its variance goes, as its conversion
// (above) does: the halved period differences carry half the within-subject
// variance (sd_within = this × √2), the undivided ones twice it (÷ √2), in
// English and in French.
TEST(Crossover2x2Method, TheHelpOfEachDifferenceSaysWhichWayItsVarianceGoes) {
    struct Case {
        const char* id;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"sd_period_differences",
         "Half the variance of the within-subject error: sd_within = this × √2.",
         "Sa variance est la moitié de celle de l’erreur intrasujet"},
        {"sd_paired_differences",
         "Twice the variance of the within-subject error: sd_within = this ÷ √2.",
         "Sa variance est le double de celle de l’erreur intrasujet"},
    };
    // An id that is not in the schema gives an empty text. The searches below then find nothing,
    // so a renamed parameter fails the test instead of being skipped.
    const auto help_of = [](const ParameterSchema& schema, std::string_view id) {
        for (const ParamSpec& p : schema.params)
            if (p.id == id) return p.help;
        return std::string();
    };
    const ParameterSchema english = method.schema();
    // The lambda confines the language scope: it ends on return, once the French schema has been
    // copied out, and the rest of the test runs in the language it began with.
    const ParameterSchema french = [] {
        const auto in_french = i18n::scope(i18n::Lang::Fr);
        return french_texts::localized(method).schema;
    }();
    for (const Case& c : cases) {
        EXPECT_NE(help_of(english, c.id).find(c.english), std::string::npos) << c.id;
        EXPECT_NE(help_of(french, c.id).find(c.french), std::string::npos) << c.id;
    }
}

TEST(Crossover2x2Method, TheCanonicalValuesShownInEachSpelling) {
    struct Case {
        std::string group, variant;
        IdMap<double> canonical;
        std::optional<IdValue> shown;
    };
    // The reverse direction, from canonical to entered values: 10 / √2 = 7.07, 10 × √2 = 14.14,
    // and 10 / √0.2 = 22.36 for a correlation of 0.8. The correlation cannot be recovered from the
    // within-subject SD, so it has to be among the values; likewise the reference mean of 100
    // stays and the test mean becomes 112. A deviation of 0 shows nothing, as it would be the
    // divisor. An unknown group also gives an empty result here, where to_canonical reports an
    // error.
    const std::vector<Case> cases = {
        {"spread",
         "period_differences",
         {{"sd_within", 10}},
         IdValue{"sd_period_differences", 7.0710678118654755}},
        {"spread",
         "paired_differences",
         {{"sd_within", 10}},
         IdValue{"sd_paired_differences", 14.142135623730951}},
        {"spread",
         "period_differences",
         {{"sd_within", 14.142135623730951}},
         IdValue{"sd_period_differences", 10}},
        {"spread",
         "correlation",
         {{"sd_within", 10}, {"correlation", 0.8}},
         IdValue{"sd_measurement", 22.3606797749979}},
        {"spread", "correlation", {{"sd_within", 10}}, std::nullopt},
        {"effect",
         "means",
         {{"mean_difference", 12}, {"mean_reference", 100}},
         IdValue{"mean_test", 112}},
        {"effect",
         "standardised",
         {{"mean_difference", 5}, {"sd_within", 10}},
         IdValue{"standardised_difference", 0.5}},
        {"effect", "standardised", {{"mean_difference", 5}, {"sd_within", 0}}, std::nullopt},
        {"effect", "standardised", {{"mean_difference", 5}}, std::nullopt},
        {"other", "difference", {{"mean_difference", 5}}, std::nullopt},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.canonical;
        const auto shown = method.from_canonical(c.group, c.variant, in.values());
        const std::string where = c.group + " " + c.variant;
        // Both sides must agree on whether there is a result before the pointer is followed below;
        // rows that expect none stop at the next line.
        ASSERT_EQ(shown.has_value(), c.shown.has_value()) << where;
        if (!c.shown) continue;
        ASSERT_EQ(shown->size(), 1u) << where;
        EXPECT_EQ(shown->front().id, c.shown->id) << where;
        EXPECT_DOUBLE_EQ(shown->front().value, c.shown->value) << where;
    }
}

TEST(Crossover2x2Method, DerivedRowsNeedTheDeviationAndASize) {
    Inputs in;
    in.nums = {{"sd_within", 20}};
    // The second size lies 1e-10 above 43, the kind of remainder a solver can leave. It must count
    // as 43 and not be rounded up to 44, so the total is 86.
    for (double n : {44.0, 43.0000000001}) {
        const std::vector<DerivedExtra> rows =
            method.derived_extras(in.values(), {{std::string(axis), n}});
        ASSERT_EQ(rows.size(), 3u);
        // Rounds up after taking off 1e-9, then doubles for the two sequences. At 44 this gives a
        // total of 88, 86 degrees of freedom and a standard error of 20 × √(2 / 88) = 3.015, the
        // figure written out further down.
        const double total = std::ceil(n - 1e-9) * 2;
        EXPECT_EQ(rows[0].id, "participants_total");
        EXPECT_EQ(rows[0].value, total);
        EXPECT_EQ(rows[1].id, "df_residual");
        EXPECT_EQ(rows[1].value, total - 2);
        EXPECT_EQ(rows[2].id, "se_difference");
        EXPECT_DOUBLE_EQ(rows[2].value, 20 * std::sqrt(2 / total));
    }
    EXPECT_DOUBLE_EQ(method.derived_extras(in.values(), {{std::string(axis), 44}})[2].value,
                     3.0151134457776365);
    // Rows need both inputs. Without a size, or without the deviation, the list is empty and no
    // error is raised.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    in.nums.clear();
    EXPECT_TRUE(method.derived_extras(in.values(), {{std::string(axis), 44}}).empty());
}

TEST(Crossover2x2Method, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"mean_difference", 10}, {"sd_within", 20}, {"alpha", 0.05}};
    // With no frame among the modifiers the sentence says "two-sided". The non-inferiority
    // selection further down turns it into "one-sided" while alpha stays the same, so the wording
    // follows the selection and not the number.
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved(axis, 44), equality, 0.90652),
              "A two-sequence, two-period crossover requires 44 participants per sequence, 88 in "
              "total, to detect a difference between the treatment means of 10 with 90.7% power "
              "at a two-sided significance level of 0.05. The comparison is made within each "
              "subject and referred to a t distribution on 86 degrees of freedom, assuming a "
              "within-subject standard deviation of 20 and a washout long enough that no "
              "treatment effect carries into the following period.");

    const IdMap<std::string> non_inferior = {{"frame", "non_inferiority"}};
    const Reported one_sided{Selection{none, non_inferior}, {}, InferenceTarget::sample_size};
    // The second count is the number recruited. It appears only in the parenthesis, and the total
    // stays at twice the analysed 44.
    const std::string with_dropout =
        method.justification(values, solved(axis, 44, 49), one_sided, 0.9);
    EXPECT_NE(with_dropout.find("requires 44 participants per sequence (49 recruited per "
                                "sequence after dropout inflation), 88 in total"),
              std::string::npos)
        << with_dropout;
    EXPECT_NE(with_dropout.find("at a one-sided significance level"), std::string::npos);

    // The scope lasts until the end of the test, so the English checks have to come before it.
    // Sizes above a thousand are used to show the grouping: 1200 per sequence gives 2400 in total
    // and 2398 degrees of freedom, with narrow no-break spaces, and the decimals take a comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved(axis, 1200, 1334), equality, 0.9),
              "Un plan croisé à deux séquences et deux périodes requiert 1\u202F200 participants "
              "par séquence (1\u202F334 à recruter par séquence après majoration pour les sorties "
              "d’étude), 2\u202F400 au total, pour détecter une différence entre les moyennes des "
              "traitements de 10 avec une puissance de 90,0\u202F% à un seuil de signification "
              "bilatéral de 0,05. La comparaison se fait au sein de chaque sujet et se réfère à "
              "une loi t à 2\u202F398 degrés de liberté, en supposant un écart-type intrasujet de "
              "20 et une période d’élimination assez longue pour qu’aucun effet du traitement ne "
              "se reporte sur la période suivante.");
}

TEST(Crossover2x2Method, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = crossover_2x2_difference_examples();
    std::vector<std::string> ids;
    for (const Fixture& f : own)
        ids.push_back(f.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"ruda-2017-3-3-4-2-non-inferiority", "pass-500-example-2",
                                        "vezazez-2004-p1933", "pass-500-example-1-power",
                                        "vidivaru-1990-p142", "ziro-1993-p217"}));
    // The spelling of the variability is kept among the variants, whereas the frame is an ordinary
    // value of choice type in the next line. An example has to set each in its own place.
    EXPECT_EQ(own[0].values.variants.at("spread"), "paired_differences");
    EXPECT_EQ(own[0].values.values.at("frame"), ParamValue::choice("non_inferiority"));
    EXPECT_EQ(own[0].modifiers, std::vector<std::string>{"frame"});
    EXPECT_EQ(own[2].expected, 43.5);
    EXPECT_EQ(own[2].tolerance, 0.5);
    EXPECT_EQ(own[3].expect_key, "power");
    EXPECT_EQ(own[3].tolerance, 0.000005);
    EXPECT_EQ(own[5].values.values.at("margin"), ParamValue::real(30));
    // Compares the method's fixtures with the plain list in full, so an example that was dropped
    // or altered on the way through runnable would show up here.
    EXPECT_EQ(method.fixtures(), own);
}

TEST(Crossover2x2Method, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The key prefix ends in a dot. That keeps it apart from the texts of the ratio method, whose
    // keys begin with the same words but go on with "-ratio".
    const MethodMeta meta = french_texts::localized_and_checked(method, "kernel.means-crossover-2x2.").meta;
    EXPECT_EQ(meta.title, "Plan croisé 2×2 — différence entre deux moyennes");
    // The translated list must have as many synonyms as the method itself returns, so a term added
    // to one side alone is noticed.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::means
