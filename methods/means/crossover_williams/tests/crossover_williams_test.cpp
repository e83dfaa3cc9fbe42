// The Ruzaduda crossover through the method contract: identity and schema,
// the sequences of each number of treatments, the power with its refusals,
// the three spellings of σ_d and the standardised effect scaled by the one
// chosen, the derived rows, the sentence with and without its no-adjustment
// note in English and French, and the published examples' list.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_williams/crossover_williams.hpp"
#include "methods/means/tests/conversion_cases.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

const CrossoverRuzaduda method;
constexpr std::string_view axis = "participants_per_sequence";
// The tests share this request: equality frame at the 0.05 level, with higher values better.
const Analysis two_sided{Frame::equality(), 0.05, Direction::higher_better};

// Fixes the difference at 0.05 and its spread at 0.1, a ratio of one half, so that a case varies
// in treatments and size alone. Tests then overwrite or erase single entries to reach the edge
// cases.
Inputs design(double treatments, double n) {
    Inputs in;
    in.nums = {
        {"mean_difference", 0.05}, {"sd_paired_differences", 0.1}, {"treatments", treatments}};
    in.sizes[std::string(axis)] = n;
    return in;
}

TEST(CrossoverWilliams, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "means-crossover-williams");
    EXPECT_EQ(method.metadata().synonyms.front(), "Ruzaduda design");
    EXPECT_EQ(method.metadata().tags.back(), "multi-arm");
    EXPECT_EQ(method.effect_param(), "mean_difference");
    // The span is copied into a vector because std::span has no equality operator; the comparison
    // therefore also fixes the order of the modifiers.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"frame", "multiplicity", "fdr", "dropout"}));
    EXPECT_EQ(method.references().size(), 4u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order matters to the checks below, which index into it: position 0 is the number of
    // treatments and position 3 the standard deviation of the paired differences.
    EXPECT_EQ(ids, (std::vector<std::string>{"treatments", "mean_difference",
                                             "standardised_difference", "sd_paired_differences",
                                             "sd_within", "sd_measurement", "correlation"}));
    const ParamSpec& treatments = s.params[0];
    EXPECT_TRUE(std::holds_alternative<ParamType::Integer>(treatments.param_type.kind));
    EXPECT_EQ(treatments.default_value, ParamValue::integer(3));
    EXPECT_FALSE(treatments.group);
    EXPECT_EQ(s.params[3].default_value, ParamValue::real(3.5));
    EXPECT_EQ(s.groups[1].default_variant, "paired_differences");
    EXPECT_EQ(s.groups[1].canonical_variant, "paired_differences");
    EXPECT_EQ(s.groups[0].variants.size(), 2u);

    // The two-period crossover's targets but for the reason of the duration.
    const std::vector<TargetAvailability> two_period = crossover_2x2::targets();
    // Fatal on mismatch, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(s.targets.size(), two_period.size());
    // Writing i + 1 < size leaves out the last target, checked separately, and does not wrap round
    // on an empty list as size − 1 would.
    for (std::size_t i = 0; i + 1 < s.targets.size(); ++i)
        EXPECT_EQ(s.targets[i], two_period[i]) << i;
    EXPECT_EQ(s.targets.back().reason,
              "A crossover has periods, not calendar time: the number of treatment periods and "
              "washouts fixes the study's length by protocol, and no part of the power function "
              "depends on it.");
}

// An even number of treatments t needs t sequences and an odd one 2t, so 5 treatments give 10; the
// pairwise comparisons are t(t − 1)/2, also 10 for 5 and 6 for 4.
TEST(CrossoverWilliams, SequencesComparisonsAndDegreesOfFreedom) {
    struct Case {
        double treatments;
        double sequences, comparisons;
    };
    for (const Case& c : {Case{2, 2, 1}, Case{3, 6, 3}, Case{4, 4, 6}, Case{5, 10, 10}}) {
        EXPECT_EQ(williams::sequences(c.treatments), c.sequences) << c.treatments;
        Inputs in = design(c.treatments, 2);
        const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].value, c.sequences);
        EXPECT_EQ(rows[1].value, c.comparisons);
        // With two participants per sequence the total is 2s and the degrees of freedom are (2 −
        // 1)·s, which is why the fourth row equals the number of sequences.
        EXPECT_EQ(rows[2].value, 2 * c.sequences);
        EXPECT_EQ(rows[3].value, c.sequences) << c.treatments;
    }
    // Halves round away from zero.
    EXPECT_EQ(williams::sequences(2.5), 6);
    // 3.49 rounds to 3, an odd number, and so gives 2 · 3 = 6 sequences; 2.5 above reaches the
    // same 3 from below.
    EXPECT_EQ(williams::sequences(3.49), 6);
}

TEST(CrossoverWilliams, RefusalsOfTheTreatmentsAndTheSize) {
    // One participant in each of 6 sequences leaves (1 − 1) · 6 = 0 degrees of freedom, so no
    // variance can be estimated. The error must name the size axis, not the treatments.
    const auto one_each = method.power(design(3, 1).context(two_sided));
    EXPECT_EQ(param_of(one_each.error()), axis);
    EXPECT_EQ(reason_of(one_each.error()),
              "a Ruzaduda design with 3 treatments has 6 sequences, and each must contribute at "
              "least one degree of freedom to the variance of the paired differences: at least "
              "two participants per sequence are needed");
    // n = 1 + 1/s leaves exactly one degree of freedom.
    EXPECT_TRUE(method.power(design(3, 1 + 1.0 / 6).context(two_sided)).has_value());
    EXPECT_TRUE(method.power(design(3, 2).context(two_sided)).has_value());
    // NaN fails every ordered comparison, so a guard that merely refused sizes below a bound would
    // let it through. This holds the method to refusing it.
    EXPECT_FALSE(method.power(design(4, std::nan("")).context(two_sided)).has_value());

    // Ten participants per sequence are ample, so the treatments are the sole cause of refusal.
    // The whole error is compared, not just its parameter.
    const auto one_treatment = method.power(design(1, 10).context(two_sided));
    EXPECT_EQ(one_treatment.error(),
              ComputeError::invalid_parameter("treatments",
                                              "a crossover compares at least two treatments"));

    // The reads come in order: effect, spread, size, treatments.
    Inputs in = design(3, 6);
    // Inputs are removed in the reverse of the reading order and not put back. At each step the
    // error must name the input read earliest among those now missing, which pins the order as
    // well as the refusals.
    in.nums.erase("treatments");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "treatments");
    in.sizes.clear();
    EXPECT_EQ(param_of(method.power(in.context()).error()), axis);
    in.nums.erase("sd_paired_differences");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "sd_paired_differences");
    in.nums.erase("mean_difference");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "mean_difference");
}

TEST(CrossoverWilliams, TheWorkedDesignOfThreeTreatments) {
    const Inputs at_six = design(3, 6);
    // With 36 participants the standard error is 0.1/√36 = 0.01667, so a difference of 0.05 lies
    // three standard errors from zero, tested on 30 degrees of freedom.
    EXPECT_NEAR(*method.power(at_six.context(two_sided)), 0.8271, 5e-5);
    const std::vector<DerivedExtra> rows = method.derived_extras(at_six.values(), at_six.sizes);
    EXPECT_EQ(rows[2].value, 36);
    EXPECT_EQ(rows[3].value, 30);
    // The last row is that standard error, the spread divided by the square root of the total:
    // 0.1/6.
    EXPECT_DOUBLE_EQ(rows[4].value, 0.016666666666666666);
    // Solving for 80% power returns the same 6 per sequence whose power was 0.8271 above.
    EXPECT_EQ(design(3, 0).solve(method, 0.8, two_sided), 6);
    // No difference: the power is the level at every size.
    Inputs none = design(4, 0);
    none.nums["mean_difference"] = 0;
    // Four treatments have 4 sequences, so these sizes cover 4, 32 and 236 degrees of freedom.
    // Under no difference the statistic follows the central t, whose two tails beyond the critical
    // value hold 0.05 whatever the degrees of freedom.
    for (double n : {2.0, 9.0, 60.0}) {
        none.sizes[std::string(axis)] = n;
        EXPECT_NEAR(*method.power(none.context(two_sided)), 0.05, 1e-12) << n;
    }
}

TEST(CrossoverWilliams, TheVariabilityInEachSpellingAndTheEffectScaledByIt) {
    // The spread conversions follow from the variance of a difference. A within-participant 3.5
    // becomes 3.5·√2 = 4.9497, and a measurement spread of 10 with correlation 0.8 becomes 10·√(2
    // · 0.2) = 6.3246. Correlation 1 would give a spread of 0 and yields no value, as do missing
    // inputs. A standardised effect is multiplied by the spread: 0.2 · 3.5 = 0.7.
    const std::vector<testing::Conversion> cases = {
        {"spread", "paired_differences", {{"sd_paired_differences", 2}}, {}, 2},
        {"spread", "sd_within", {{"sd_within", 3.5}}, {}, 4.949747468305833},
        {"spread",
         "correlation",
         {{"sd_measurement", 10}, {"correlation", 0.8}},
         {},
         6.324555320336758},
        {"spread", "correlation", {{"sd_measurement", 10}, {"correlation", 1}}, {}, std::nullopt},
        {"spread", "sd_within", {}, {}, std::nullopt},
        {"effect", "difference", {{"mean_difference", 0.5}}, {}, 0.5},
        {"effect",
         "standardised",
         {{"standardised_difference", 0.2}, {"sd_paired_differences", 3.5}},
         {},
         0.7},
        // Scaled by the σ_d of the spelling chosen, not by the default 3.5.
        {"effect",
         "standardised",
         {{"standardised_difference", 0.2}, {"sd_paired_differences", 3.5}, {"sd_within", 3.5}},
         {{"spread", "sd_within"}},
         0.2 * 4.949747468305833},
        {"effect",
         "standardised",
         {{"standardised_difference", 0.2},
          {"sd_paired_differences", 3.5},
          {"sd_measurement", 10},
          {"correlation", 0.8}},
         {{"spread", "correlation"}},
         0.2 * 6.324555320336758},
        {"effect", "standardised", {{"sd_paired_differences", 3.5}}, {}, std::nullopt},
    };
    testing::expect_conversions(method, cases);
    const Inputs none;
    // A name that does not exist is an error, whereas a known variant with inputs still missing is
    // an empty value. The pair of names has to match: a known variant under an empty group is
    // refused too.
    EXPECT_EQ(method.to_canonical("effect", "means", none.values()).error(),
              ComputeError::unknown_variant("effect", "means"));
    EXPECT_EQ(method.to_canonical("", "sd_within", none.values()).error(),
              ComputeError::unknown_variant("", "sd_within"));

    Inputs shown;
    shown.nums = {{"sd_paired_differences", 3.5}, {"correlation", 0.8}, {"mean_difference", 0.7}};
    // The inverse of the conversions above, from a spread of 3.5: 3.5/√2 = 2.4749 here, then
    // 3.5/√0.4 = 5.5340 for correlation 0.8, then 0.7/3.5 = 0.2 for the effect.
    EXPECT_DOUBLE_EQ(method.from_canonical("spread", "sd_within", shown.values())->at(0).value,
                     2.4748737341529163);
    EXPECT_DOUBLE_EQ(method.from_canonical("spread", "correlation", shown.values())->at(0).value,
                     5.5339859052946645);
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "standardised", shown.values())->at(0).value,
                     0.2);
    // Standardising divides by the spread, so a zero spread must give no value rather than an
    // infinite one.
    shown.nums["sd_paired_differences"] = 0;
    EXPECT_FALSE(method.from_canonical("effect", "standardised", shown.values()));
}

TEST(CrossoverWilliams, DerivedRowsStopAtTheFirstMissingInput) {
    Inputs in = design(3, 6);
    // Without the spread the standard error, the fifth row, drops out; the four rows before it
    // need just the treatments and the size.
    in.nums.erase("sd_paired_differences");
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), 4u);
    // Without a size the two counts remain, since they depend on the treatments alone.
    const std::vector<DerivedExtra> unsized = method.derived_extras(in.values(), {});
    ASSERT_EQ(unsized.size(), 2u);
    EXPECT_EQ(unsized[0].id, "sequences");
    EXPECT_EQ(unsized[1].id, "comparisons_all_pairwise");
    // The size is supplied again here, yet nothing can be derived, because the sequence count
    // comes first and needs the treatments.
    in.nums.erase("treatments");
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(CrossoverWilliams, SentencesWithAndWithoutTheAdjustmentNote) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"treatments", 3},
                   {"mean_difference", 0.05},
                   {"sd_paired_differences", 0.1},
                   {"alpha", 0.05}};
    // The empty list of rows holds no per-comparison level, which is what makes the sentence end
    // with the no-adjustment note.
    const Reported unadjusted{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved(axis, 6), unadjusted, 0.82711),
              "A 6 × 3 Ruzaduda crossover design comparing 3 treatments, balanced so that every "
              "treatment follows every other equally often, requires 6 participants per sequence "
              "— 36 in total — to detect a smallest pairwise difference between treatment means "
              "of 0.05 with 82.7% power at a two-sided significance level of 0.05. Each "
              "comparison is made within participants and referred to a t distribution on 30 "
              "degrees of freedom, assuming a standard deviation of the within-participant "
              "treatment differences of 0.1. Each comparison is tested at the stated significance "
              "level, with no adjustment for the other pairwise comparisons the design permits.");

    // The sentence looks for this row by its id and does not print its value, here 0.05/3 =
    // 0.0166667.
    const std::vector<AssumptionRow> rows = {{"alpha_per_comparison",
                                              "Per-test level",
                                              0.05 / 3,
                                              "0.0166667",
                                              std::nullopt,
                                              ParamRole::derived,
                                              {}}};
    const Reported adjusted{Selection{none, none}, rows, InferenceTarget::power};
    // Analysed 30 and recruited 34 differ, so the recruitment clause appears, while the total
    // stays on the analysed number: 30 · 6 = 180.
    const std::string sentence = method.justification(values, solved(axis, 30, 34), adjusted, 0.31);
    // Ending at the full stop shows that the omitted note leaves no trailing space.
    EXPECT_TRUE(sentence.ends_with("treatment differences of 0.1.")) << sentence;
    EXPECT_NE(sentence.find("requires 30 participants per sequence (34 recruited per sequence "
                            "after dropout inflation) — 180 in total —"),
              std::string::npos)
        << sentence;

    // The named object keeps French in force to the end of the test, so the English checks have to
    // stand above it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved(axis, 6), unadjusted, 0.82711),
              "Un plan croisé de Ruzaduda 6 × 3 comparant 3 traitements, équilibré de sorte que "
              "chaque traitement suive chacun des autres le même nombre de fois, requiert 6 "
              "participants par séquence — 36 au total — pour détecter une plus petite différence "
              "deux à deux entre moyennes de traitements de 0,05 avec une puissance de "
              "82,7\u202F% à un seuil de signification bilatéral de 0,05. Chaque comparaison se "
              "fait en intrasujet et se réfère à une loi t à 30 degrés de liberté, en supposant un "
              "écart-type des différences intrasujets entre traitements de 0,1. Chaque "
              "comparaison est testée au seuil de signification indiqué, sans ajustement pour les "
              "autres comparaisons deux à deux que permet le plan.");
}

TEST(CrossoverWilliams, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = crossover_williams_examples();
    // Fatal on mismatch, since the checks below index four entries.
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(own[0].id, "ruda-2017-3-5-4");
    EXPECT_EQ(own[0].expected, 6);
    EXPECT_EQ(own[0].values.values.at("treatments"), ParamValue::integer(3));
    EXPECT_EQ(own[1].id, "pass-501-example-2");
    // Half a unit in the fourth decimal place, so the computed value must agree with one printed
    // to four decimals.
    EXPECT_EQ(own[1].tolerance, 0.00005);
    EXPECT_EQ(own[2].id, "pass-501-example-1-n30");
    EXPECT_EQ(own[2].modifiers, std::vector<std::string>{"multiplicity"});
    EXPECT_EQ(own[2].values.values.at("tests"), ParamValue::integer(3));
    EXPECT_EQ(own[2].values.values.at("procedure"), ParamValue::choice("bonferroni"));
    EXPECT_EQ(own[3].id, "pass-501-example-1-n100");
    EXPECT_EQ(own[3].values.values.at(std::string(axis)), ParamValue::real(100));
    EXPECT_EQ(own[3].expected, 0.86365);
    // The method must hand out the same examples in the same order as the free function.
    EXPECT_EQ(method.fixtures(), own);
}

TEST(CrossoverWilliams, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // French has to be in force before the texts are asked for, because they are rendered on
    // request.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_TRUE(meta.title.starts_with("Plan croisé de Ruzaduda")) << meta.title;
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::means
