// The between-subject and total variability methods through their contract:
// identity and schema of each id, the refusals in their order, the effective
// size of each design (n₁ + n₂ − 2 in a crossover, equal arms only in
// parallel), the replicates the 2×2 crossover ignores, the conversions, the
// derived rows, the sentences in English and French and the published
// examples with Ruda's book sizes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/component_variability/components.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

const ComponentVariability between(VariantFlag::first);
const ComponentVariability total(VariantFlag::second);

// Ruda's components at the reduction x0, with the design and its replicates.
Inputs ruda(double x0, std::string_view design, double m, double n, double rho = 0.75) {
    // σ_BT is not among the inputs because the reduction implies it. For the between-subject
    // method x0 = 2·ln(4/3) gives 0.4·3/4 = 0.3; for the totals x0 = ln(0.25/0.13) gives √(0.13 −
    // 0.04) = 0.3 as well. Tails and the allocation ratio are left out, and a test that needs them
    // adds them.
    Inputs in;
    in.nums = {
        {"log_variance_reduction", x0}, {"sd_between_control", 0.4}, {"sd_within_treatment", 0.2},
        {"sd_within_control", 0.3},     {"replicates", m},           {"correlation", rho}};
    in.choices = {{"design", std::string(design)}};
    in.sizes = {{"subjects_per_group", n}};
    return in;
}

// The level is fixed at 0.05. The direction defaults to higher_better because the methods refuse
// lower_better before they look at any number.
Analysis under(Frame frame, Direction direction = Direction::higher_better) {
    return {frame, 0.05, direction};
}

// The margin is held on the log scale, so the null's boundary lies at the variance ratio x = e^(ln
// 1.21) = 1.21.
const Analysis non_inferiority = under(Frame::non_inferiority(std::log(1.21)));

std::vector<std::string> option_ids(const ParamSpec& spec) {
    std::vector<std::string> ids;
    // std::get throws when the parameter is not a choice, so the helper also checks that the index
    // it was given still points at one.
    for (const ChoiceOption& o : std::get<ParamType::Choice>(spec.param_type.kind).options)
        ids.push_back(o.id);
    return ids;
}

TEST(ComponentVariabilityMethod, IdentityAndSchemaOfEachId) {
    EXPECT_EQ(between.id(), "variance-between-subject");
    EXPECT_EQ(total.id(), "variance-total-replicated");
    EXPECT_EQ(between.metadata().title, "Two between-subject variances (replicated designs)");
    EXPECT_EQ(total.metadata().synonyms.front(), "total variance");
    EXPECT_EQ(total.metadata().synonyms.back(), "comparing variabilities");
    EXPECT_EQ(between.metadata().synonyms.size(), 6u);
    for (const ComponentVariability* m : {&between, &total}) {
        const ParameterSchema s = m->schema();
        std::vector<std::string> ids;
        for (const ParamSpec& p : s.params)
            ids.push_back(p.id);
        // The order matters as well as the names: the checks below reach variance_ratio as
        // params[5] and design as params[8], so a parameter inserted earlier shifts both.
        EXPECT_EQ(ids, (std::vector<std::string>{
                           "sd_between_control", "sd_between_treatment", "sd_within_treatment",
                           "sd_within_control", "correlation", "variance_ratio", "sd_ratio",
                           "log_variance_reduction", "design", "replicates", "tails"}));
        // The first variant listed is not the default one: the effect group opens with
        // sd_between_treatment but starts on sd_ratio.
        EXPECT_EQ(s.groups.at(0).variants.front().id, "sd_between_treatment");
        EXPECT_EQ(s.groups.at(0).default_variant, "sd_ratio");
        EXPECT_EQ(s.size_axes.at(0).id, "subjects_per_group");
        EXPECT_FALSE(s.targets[3].available);
    }
    // Only the totals offer the standard 2×2 crossover.
    EXPECT_EQ(option_ids(between.schema().params[8]),
              (std::vector<std::string>{"parallel_replicates", "replicated_crossover"}));
    EXPECT_EQ(
        option_ids(total.schema().params[8]),
        (std::vector<std::string>{"parallel_replicates", "crossover_2x2", "replicated_crossover"}));
    EXPECT_EQ(between.schema().params[5].label, "Ratio of between-subject variances (σ²_T/σ²_R)");
    EXPECT_EQ(*total.schema().targets[3].reason,
              "No source on disk sizes a confidence interval for a ratio of total variances.");
}

TEST(ComponentVariabilityMethod, RefusalsInTheirOrder) {
    // A case changes valid inputs and names the parameter the refusal must fall on. An empty
    // reason means that only the parameter is compared.
    struct Case {
        const char* what;
        Analysis analysis;
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;
    };
    // Several cases carry more than one fault, so that they pin which refusal comes first. The
    // opening one clears the numbers and must still be refused on the direction.
    const std::vector<Case> cases = {
        {"lower is better", under(Frame::equality(), Direction::lower_better),
         [](Inputs& in) { in.nums.clear(); }, "direction", ""},
        // A faulty component comes before the replicates, the size and the allocation.
        {"no σ_WR", under(Frame::equality()),
         [](Inputs& in) {
             // Three faults at once: a missing component, too few replicates and no size. The
             // component must be the one reported.
             in.nums.erase("sd_within_control");
             in.nums["replicates"] = 1;
             in.sizes.clear();
         },
         "sd_within_control", ""},
        {"σ_BR zero", under(Frame::equality()),
         [](Inputs& in) {
             in.nums["sd_between_control"] = 0;
             in.nums["replicates"] = 1;
         },
         "sd_between_control", "a standard deviation must be positive"},
        {"one replicate in parallel", under(Frame::equality()),
         [](Inputs& in) {
             // With the components intact, the replicates are refused before the missing size.
             in.choices["design"] = "parallel_replicates";
             in.nums["replicates"] = 1;
             in.sizes.clear();
         },
         "replicates", "a replicated design needs at least two replicates per subject"},
        {"replicates absent read as one", under(Frame::equality()),
         [](Inputs& in) { in.nums.erase("replicates"); }, "replicates", ""},
        {"no size", under(Frame::equality()), [](Inputs& in) { in.sizes.clear(); },
         "subjects_per_group", ""},
        {"unequal arms in parallel", under(Frame::equality()),
         [](Inputs& in) {
             // The size stays at 20 here, so the allocation is the only fault. The same ratio of 2
             // would be accepted in a crossover, where it gives 20 + 40 − 2 = 58 effective
             // subjects.
             in.choices["design"] = "parallel_replicates";
             in.nums["allocation_ratio"] = 2;
         },
         "allocation_ratio",
         "Ruda's parallel-design test (§9.3.1, §9.4.2) is written for equal arms; an allocation "
         "ratio enters only a crossover's n₁ + n₂ − 2"},
        {"one subject per sequence", under(Frame::equality()),
         [](Inputs& in) { in.sizes["subjects_per_group"] = 1; }, "subjects_per_group",
         "a crossover needs more than one subject per sequence"},
        {"unknown tails", under(Frame::equality()),
         [](Inputs& in) { in.choices["tails"] = "both"; }, "tails", ""},
        {"equivalence", under(Frame::equivalence(std::log(1.5))), [](Inputs&) {}, "frame", ""},
    };
    for (const ComponentVariability* method : {&between, &total}) {
        for (const Case& c : cases) {
            // The starting point is valid for both methods. For the totals, e^(−0.5)·0.25 − 0.04 =
            // 0.112 is still a positive σ²_BT, so a refusal can come only from the case's own
            // change or analysis. The inputs are rebuilt for each case so that no change carries
            // over.
            Inputs in = ruda(0.5, "replicated_crossover", 2, 20);
            c.change(in);
            const auto power = method->power(in.context(c.analysis));
            ASSERT_FALSE(power.has_value()) << method->id() << ": " << c.what;
            EXPECT_EQ(param_of(power.error()), c.param) << method->id() << ": " << c.what;
            if (!c.reason.empty()) {
                EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
            }
        }
    }
    // A total reduction that no between-subject variance delivers.
    const auto beyond =
        total.power(ruda(std::log(0.25 / 0.04), "parallel_replicates", 2, 20).context());
    // The reduction ln(0.25/0.04) puts the total variance of the test product at 0.04, which σ²_WT
    // = 0.2² already uses up. That leaves σ²_BT = 0, and the limit itself is refused, not only
    // what lies beyond it.
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(param_of(beyond.error()), "log_variance_reduction");
    EXPECT_EQ(reason_of(beyond.error()),
              "this reduction asks for a total variance below the within-subject variance alone, "
              "which no between-subject variance can deliver");
}

TEST(ComponentVariabilityMethod, EachDesignsEffectiveSize) {
    // Aggregate order puts the test product first: σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3, then m
    // and ρ. Calling power on these components directly bypasses the method's own size arithmetic,
    // which is what the comparisons below check.
    const components::Components c{0.3, 0.4, 0.2, 0.3, 2, 0.75};
    // A crossover with two per sequence runs on n_s = 2; one with 20 and 30
    // on 48; a parallel design on its arms, 1 + 1e-13 counting as equal.
    Inputs crossover = ruda(2 * std::log(4.0 / 3), "replicated_crossover", 2, 2);
    EXPECT_NEAR(*between.power(crossover.context(non_inferiority)),
                *c.power(false, components::replicated_crossover, true, 2, non_inferiority), 1e-15);
    // The allocation ratio multiplies the first sequence: 20·1.5 = 30 in the second, so n_s = 20 +
    // 30 − 2 = 48.
    crossover.sizes["subjects_per_group"] = 20;
    crossover.nums["allocation_ratio"] = 1.5;
    EXPECT_NEAR(*between.power(crossover.context(non_inferiority)),
                *c.power(false, components::replicated_crossover, true, 48, non_inferiority),
                1e-15);
    // The correlation is 0 here and in the components compared with, since in a parallel design a
    // subject receives one product and has no pair of effects to correlate.
    Inputs parallel = ruda(2 * std::log(4.0 / 3), "parallel_replicates", 2, 20, 0);
    parallel.nums["allocation_ratio"] = 1 + 1e-13;
    const components::Components independent{0.3, 0.4, 0.2, 0.3, 2, 0};
    EXPECT_NEAR(*between.power(parallel.context(non_inferiority)),
                *independent.power(false, components::parallel, true, 20, non_inferiority), 1e-15);
    // The 2×2 crossover accepts one replicate, which it ignores.
    Inputs two_by_two = ruda(-std::log(0.52), "crossover_2x2", 1, 17, 1);
    const double at_one = *total.power(two_by_two.context(non_inferiority));
    two_by_two.nums["replicates"] = 5;
    // Exact equality is meant: a replicate count that is ignored must not change even the last bit
    // of the result.
    EXPECT_EQ(*total.power(two_by_two.context(non_inferiority)), at_one);
    // Superiority sets x = e^(−|margin|), non-inferiority e^(|margin|).
    const Analysis superiority = under(Frame::superiority(std::log(1.25)));
    const components::Components rudas_2x2{0.3, 0.4, 0.2, 0.3, 1, 1};
    const components::Mls q = rudas_2x2.eta_and_sigma_star(true, components::crossover_2x2, 0.8);
    // With 17 per sequence n_s = 17 + 17 − 2 = 32, hence the √32. The inputs still hold 5
    // replicates while the components compared with have m = 1, which shows again that the count
    // plays no part in this design.
    EXPECT_NEAR(*total.power(two_by_two.context(superiority)),
                dist::norm_cdf(-q.eta * std::sqrt(32) / q.sigma_star - dist::norm_quantile(0.95)),
                1e-15);
}

TEST(ComponentVariabilityMethod, Conversions) {
    Inputs in;
    in.nums = {{"sd_between_treatment", 0.3},
               {"sd_between_control", 0.4},
               {"sd_within_treatment", 0.2},
               {"sd_within_control", 0.3}};
    // Two dereferences are needed: the outer one unwraps the expected, which fails only on an
    // unknown name below, and the inner one the optional, which is empty when the entered values
    // give no reduction. Here the value is ln(0.16/0.09).
    EXPECT_NEAR(**between.to_canonical("effect", "sd_between_treatment", in.values()),
                2 * std::log(4.0 / 3), 1e-15);
    // The total variances are 0.4² + 0.3² = 0.25 for the reference and 0.3² + 0.2² = 0.13 for the
    // test product.
    EXPECT_NEAR(**total.to_canonical("effect", "sd_between_treatment", in.values()),
                std::log(0.25 / 0.13), 1e-15);
    // A ratio of SDs is squared to become a ratio of variances, hence the factor 2: 0.9 gives a
    // reduction of 0.211.
    in.nums["sd_ratio"] = 0.9;
    EXPECT_NEAR(**total.to_canonical("effect", "sd_ratio", in.values()), -2 * std::log(0.9), 1e-15);
    // A zero or absent SD is not an error but an empty conversion. This holds for the
    // between-subject method even when the SD at fault is σ_WR, which does not enter its
    // reduction.
    for (const char* id : {"sd_between_treatment", "sd_within_control"}) {
        Inputs missing = in;
        missing.nums[id] = 0;
        EXPECT_FALSE(*between.to_canonical("effect", "sd_between_treatment", missing.values()))
            << id;
        missing.nums.erase(id);
        EXPECT_FALSE(*total.to_canonical("effect", "sd_between_treatment", missing.values())) << id;
    }
    // A wrong name is an error, unlike a missing value. The group is checked before the variant:
    // with both wrong, the error names the group.
    EXPECT_EQ(total.to_canonical("effect", "cv", in.values()).error(),
              ComputeError::unknown_variant("effect", "cv"));
    EXPECT_EQ(total.to_canonical("design", "cv", in.values()).error(),
              ComputeError::unknown_group("design"));

    Inputs back = in;
    back.nums["log_variance_reduction"] = std::log(0.25 / 0.13);
    // The way back subtracts the within-subject part: 0.25·0.52 = 0.13, less 0.04 leaves 0.09,
    // whose root is 0.3.
    EXPECT_NEAR(total.from_canonical("effect", "sd_between_treatment", back.values())->at(0).value,
                0.3, 1e-15);
    EXPECT_NEAR(total.from_canonical("effect", "variance_ratio", back.values())->at(0).value, 0.52,
                1e-15);
    // A reduction of 2 separates the methods. The total variance falls to 0.25·e^(−2) = 0.034,
    // below σ²_WT = 0.04, so the totals have no σ_BT, while the between-subject variances still
    // give 0.4·e^(−1) = 0.147.
    back.nums["log_variance_reduction"] = 2;
    EXPECT_FALSE(total.from_canonical("effect", "sd_between_treatment", back.values()));
    EXPECT_TRUE(between.from_canonical("effect", "sd_between_treatment", back.values()));
    back.nums.erase("sd_within_control");
    EXPECT_FALSE(between.from_canonical("effect", "sd_between_treatment", back.values()));
}

TEST(ComponentVariabilityMethod, DerivedRows) {
    Inputs in = ruda(std::log(0.25 / 0.13), "replicated_crossover", 2, 20);
    in.nums["allocation_ratio"] = 1.5;
    // The rows are the two total SDs, √0.13 for the test product and √0.25 = 0.5 for the
    // reference, followed by the effective size 20 + 30 − 2 = 48.
    std::vector<DerivedExtra> rows = total.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "total_sd_treatment");
    EXPECT_NEAR(rows[0].value, std::sqrt(0.13), 1e-15);
    EXPECT_NEAR(rows[1].value, 0.5, 1e-15);
    EXPECT_EQ(rows[2].id, "effective_size");
    EXPECT_EQ(rows[2].value, 48);
    // No effective size in parallel or without a size; no rows without a σ_BT.
    in.choices["design"] = "parallel_replicates";
    EXPECT_EQ(total.derived_extras(in.values(), in.sizes).size(), 2u);
    in.choices["design"] = "crossover_2x2";
    EXPECT_EQ(total.derived_extras(in.values(), {}).size(), 2u);
    // At this reduction the totals have no positive σ²_BT and lose the effective size row too,
    // although the size is known. The between-subject method still derives 0.4·0.4 = 0.16 and
    // keeps its three rows.
    in.nums["log_variance_reduction"] = std::log(0.25 / 0.04);
    EXPECT_TRUE(total.derived_extras(in.values(), in.sizes).empty());
    EXPECT_EQ(between.derived_extras(in.values(), in.sizes).size(), 3u);
    in.nums.erase("sd_within_treatment");
    EXPECT_TRUE(between.derived_extras(in.values(), in.sizes).empty());
}

TEST(ComponentVariabilityMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> parallel{{"frame", "non_inferiority"}};
    CanonicalSet values;
    values.nums = {
        {"log_variance_reduction", std::log(1 / 0.5625)}, {"alpha", 0.05}, {"replicates", 3}};
    // No design is selected, and the sentence then speaks of the parallel one. The test reads as
    // one-sided because the frame is non-inferiority. The ratio shown is e^(−x0) = 0.5625, and 75
    // per arm makes 150.
    const Reported framed{Selection{none, parallel}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(between.justification(values, solved("subjects_per_group", 75), framed, 0.8011),
              "A parallel design with 3 replicate measurements per subject requires 75 subjects "
              "per arm (150 in all) to have 80.1% power for the one-sided modified large-sample "
              "test of the two between-subject variances at a significance level of 0.05, "
              "assuming a ratio of the test to the reference between-subject variance of 0.5625 "
              "— a smaller variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.3; "
              "Viz, Vodi, Ruda and Vazu, 2002).");
    const IdMap<std::string> replicated{{"design", "replicated_crossover"}};
    const Reported crossover{Selection{none, replicated}, {}, InferenceTarget::sample_size};
    values.nums["replicates"] = 2;
    // Unequal sequences change the wording: each gets its own count, 20 and 20·1.5 = 30, and the
    // recruited number is given for the reference sequence alone. Without a frame or tails in the
    // selection the test reads as two-sided.
    values.nums["allocation_ratio"] = 1.5;
    EXPECT_EQ(total.justification(values, solved("subjects_per_group", 20, 23), crossover, 0.9),
              "A 2×4 replicated crossover requires 20 subjects in the reference sequence and 30 "
              "in the test sequence (50 in all; 23 recruited in the reference sequence after "
              "dropout inflation) to have 90.0% power for the two-sided modified large-sample "
              "test of the two total variances at a significance level of 0.05, assuming a "
              "ratio of the test to the reference total variance of 0.5625 — a smaller variance "
              "being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.4; Viz, Vodi, Ruda and "
              "Vazu, 2002).");
    const IdMap<std::string> standard{{"design", "crossover_2x2"}};
    const Reported two_by_two{Selection{none, standard}, {}, InferenceTarget::sample_size};
    // Without an allocation ratio the sequences are equal and one count serves both: 17 and 34 in
    // all, or 19 and 38 once dropouts are allowed for. The replicates are still set to 2, but the
    // opening of the sentence names none.
    values.nums.erase("allocation_ratio");
    const std::string equal =
        total.justification(values, solved("subjects_per_group", 17, 19), two_by_two, 0.8);
    // rfind with a start position of 0 can match only at the beginning, so this checks the prefix
    // and leaves the rest of the sentence free.
    EXPECT_EQ(equal.rfind("A standard 2×2 crossover requires 17 subjects per sequence (34 in "
                          "all; 19 per sequence and 38 in all recruited after dropout "
                          "inflation) to have 80.0% power",
                          0),
              0u)
        << equal;

    // The language is switched after the English sentences have been checked, and the named
    // variable keeps the scope open to the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(total.justification(values, solved("subjects_per_group", 17), two_by_two, 0.8),
              "Un essai croisé 2×2 standard nécessite 17 sujets par séquence (34 au total) pour "
              "atteindre une puissance de 80,0\u202F% avec le test bilatéral en grand échantillon "
              "modifié des deux variances totales au seuil de signification de 0,05, en "
              "supposant un rapport de la variance totale du produit testé à celle de la "
              "référence de 0,5625 — la variance la plus faible étant la meilleure (Ruda, Vodi, "
              "Vazu et Zodovazozo, §9.4\u202F; Viz, Vodi, Ruda et Vazu, 2002).");
    // These calls are made for the texts they render, so their results are dropped. Together they
    // go through unequal and equal sequences, the derived rows and the refusals, before the check
    // for keys without a French text.
    for (const ComponentVariability* method : {&between, &total}) {
        values.nums["allocation_ratio"] = 1.5;
        method->justification(values, solved("subjects_per_group", 20, 23), crossover, 0.9);
        values.nums.erase("allocation_ratio");
        method->justification(values, solved("subjects_per_group", 20, 23), framed, 0.9);
        Inputs in = ruda(0.5, "replicated_crossover", 2, 20);
        method->derived_extras(in.values(), in.sizes);
        // One change per refusal text: a zero SD, too few replicates, a single subject per
        // sequence, unequal arms and an unreachable reduction. The last is refused only by the
        // totals, as e^(−5)·0.25 lies below 0.04; the between-subject method accepts it.
        for (const auto& change : std::vector<std::function<void(Inputs&)>>{
                 [](Inputs& i) { i.nums["sd_within_control"] = 0; },
                 [](Inputs& i) { i.nums["replicates"] = 1; },
                 [](Inputs& i) { i.sizes["subjects_per_group"] = 1; },
                 [](Inputs& i) {
                     i.choices["design"] = "parallel_replicates";
                     i.nums["allocation_ratio"] = 2;
                 },
                 [](Inputs& i) { i.nums["log_variance_reduction"] = 5; }}) {
            Inputs bad = in;
            change(bad);
            method->power(bad.context());
        }
        method->power(in.context(under(Frame::equivalence(1))));
        french_texts::expect_no_missing_keys(*method);
    }
    french_texts::expect_no_missing_keys("methods.variances.component");
}

TEST(ComponentVariabilityMethod, ThePublishedExamplesWithRudasBookSizes) {
    const std::vector<Fixture> first = between.fixtures();
    const std::vector<Fixture> second = total.fixtures();
    // Each list opens with two book examples. The between-subject one goes on with cells 0 to 36,
    // which makes 39, and the totals with cells 37 to 93, which makes 59.
    ASSERT_EQ(first.size(), 39u);
    ASSERT_EQ(second.size(), 59u);
    // Counts the fixtures whose only modifier is the frame, adding each comparison as 0 or 1. That
    // is 66 of the 98.
    int framed = 0;
    for (const auto* list : {&first, &second})
        for (const Fixture& f : *list)
            framed += f.modifiers == std::vector<std::string>{"frame"};
    EXPECT_EQ(framed, 66);
    EXPECT_EQ(first[0].id, "ruda-9.3.1.3-parallel");
    EXPECT_EQ(first[0].tolerance, 1);
    EXPECT_EQ(first[1].id, "ruda-9.3.2.3-crossover");
    EXPECT_EQ(first[2].id, "pass-316-cell-0");
    EXPECT_EQ(first[2].description,
              "between-subject parallel_replicates, M 2, =2 R0 1, R1 0.5, control 0.8, σ²_WT "
              "0.2, σ²_WC 0.3, ρ 0, power 0.9 => 156");
    EXPECT_EQ(first.back().id, "pass-303-cell-36");
    EXPECT_EQ(first.back().description,
              "between-subject replicated_crossover, M 2, sm R0 0.8, R1 0.5, control 0.4, σ²_WT "
              "0.2, σ²_WC 0.3, ρ 0.7, N 100 => power 0.7782 (PASS's hand calculation)");
    EXPECT_EQ(second[0].id, "ruda-9.4.2.3-parallel");
    EXPECT_EQ(second[0].tolerance, 0);
    EXPECT_EQ(second[1].id, "ruda-9.4.3.3-crossover-2x2");
    // The totals' cells count on over the one table: the first is row 37,
    // and their σ_BR is √(control − σ²_WC).
    EXPECT_EQ(second[2].id, "pass-308-cell-37");
    // The table's control value is a total variance, so σ_BR is √(0.8 − 0.3) = 0.707. The value is
    // compared exactly, which is why the expectation repeats the same subtraction and root.
    EXPECT_EQ(second[2].values.values.at("sd_between_control"),
              ParamValue::real(std::sqrt(0.8 - 0.3)));
    EXPECT_EQ(second.back().id, "pass-315-cell-93");
    // Two book examples come first, so index 27 is the 26th cell: 37 + 25 = 62.
    EXPECT_EQ(second[27].id, "pass-305-cell-62");
    EXPECT_EQ(second[27].values.values.at("tails"), ParamValue::choice("one_sided"));

    // The book's two between-subject examples come to 75 and 35 from the
    // exact quantiles, within their tolerance of 1 from the printed 74 and 34.
    Inputs parallel = ruda(2 * std::log(4.0 / 3), "parallel_replicates", 3, 0, 0);
    // The size is the unknown here, so the zero that ruda() stored for it is removed before
    // solving.
    parallel.sizes.clear();
    EXPECT_EQ(*parallel.solve(between, 0.8, non_inferiority), 75);
    Inputs replicated = ruda(2 * std::log(4.0 / 3), "replicated_crossover", 2, 0, 0.75);
    replicated.sizes.clear();
    EXPECT_EQ(*replicated.solve(between, 0.8, non_inferiority), 35);
}

TEST(ComponentVariabilityMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The French scope must be open before the texts are localized, since the titles are compared
    // in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(french_texts::localized_and_checked(between).meta.title,
              "Deux variances inter-sujet (plans répliqués)");
    EXPECT_EQ(french_texts::localized_and_checked(total).meta.title,
              "Deux variances totales (plans répliqués et essais croisés)");
}

}  // namespace
}  // namespace sorvelt::variances
