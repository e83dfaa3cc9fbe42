// The two-period crossover for proportions through its contract: powers
// under each frame and direction and sizes against the closed forms in R,
// the refusals in their order, the edge cases of the frames, the total row,
// the sentence in English and French, and the published examples that need
// no modifier through the catalogue.

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/crossover_2x2/crossover_2x2.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/tests/z_contract.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
using z_tests::analysis_of;

// One const instance serves all the tests that call the method directly, so no test can leave
// settings behind in it for the next.
const ProportionsCrossover2x2 method;

// One reference row: the inputs, then the expected power last. Rows are filled by position, so the
// field order must stay that of the included table.
struct PowerCase {
    double sd, delta, n, alpha, frame, margin, lower_better, power;
};
// One reference row for a size search, also filled by position. The test compares the solved size
// with `first`, held as a double and cast to an integer there.
struct SizeCase {
    double sd, delta, alpha, frame, margin, lower_better, target, root, first;
};

// The macro selects which rows the shared table yields. It is undefined straight after, so that
// the second inclusion below, under its own macro, does not bring the power rows in again.
constexpr PowerCase powers[] = {
#define CROSSOVER_POWERS
#include "methods/proportions/tests/reference/paired_normal_reference.inc"
#undef CROSSOVER_POWERS
};
constexpr SizeCase sizes[] = {
#define CROSSOVER_SIZES
#include "methods/proportions/tests/reference/paired_normal_reference.inc"
#undef CROSSOVER_SIZES
};

// Builds the inputs of a single trial. Passing no size leaves the size axis out altogether, which
// is what a size search starts from; a size may be fractional, as 24.5 is below.
Inputs entered(double sd, double delta, std::optional<double> n) {
    Inputs in;
    in.nums = {{"sd_difference", sd}, {"difference", delta}};
    if (n) in.sizes = {{"participants_per_sequence", *n}};
    return in;
}

TEST(ProportionsCrossover2x2, PowersAndSizesUnderEachFrameAgreeWithRsClosedForms) {
    // The row count is checked first because a loop over a nearly empty table would pass without
    // testing much.
    ASSERT_GE(std::size(powers), 250u);
    for (const PowerCase& c : powers) {
        const Analysis a = analysis_of(c.frame, c.margin, c.alpha, c.lower_better);
        EXPECT_NEAR(*method.power(entered(c.sd, c.delta, c.n).context(a)), c.power, 1e-14)
            << c.sd << " " << c.delta << " " << c.n << " frame " << c.frame;
    }
    ASSERT_GE(std::size(sizes), 30u);
    for (const SizeCase& c : sizes) {
        // The search gets the same inputs as a power call, less the size, and must land exactly on
        // the tabulated integer; a size one too large fails as well.
        const auto n =
            entered(c.sd, c.delta, std::nullopt)
                .solve(method, c.target, analysis_of(c.frame, c.margin, c.alpha, c.lower_better));
        // Stops on a refused search, since reading the value of a failed result below would be
        // undefined.
        ASSERT_TRUE(n) << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.first)) << c.sd << " frame " << c.frame;
    }
}

// Covers zero difference, reflected signs and a trial too small for equivalence. A context made
// without an analysis stands for two-sided equality at 0.05, as the first expectation shows.
TEST(ProportionsCrossover2x2, TheFramesAtTheirEdges) {
    // The SD 0.5 is divided by the root of all 40 subjects, 20 in each of two sequences, giving
    // about 0.0791.
    const double se = 0.5 / std::sqrt(40.0);
    // No difference: both equality tails at α/2; non-inferiority Φ(m/se − z).
    EXPECT_NEAR(*method.power(entered(0.5, 0, 20).context()), 0.05, 1e-15);
    // With the margin 0.2 the shift is 0.2 / 0.0791 = 2.530; less the one-sided quantile 1.645
    // that leaves 0.885, a power of about 0.81.
    EXPECT_NEAR(*method.power(entered(0.5, 0, 20).context(analysis_of(2, 0.2, 0.05, 0))),
                dist::norm_cdf(0.2 / se - dist::norm_quantile(0.95)), 1e-15);
    // A negative difference is the mirror of its positive under equality;
    // under a margin with lower values better its sign is turned first.
    EXPECT_EQ(*method.power(entered(0.5917, -0.15, 82).context()),
              *method.power(entered(0.5917, 0.15, 82).context()));
    // The comparison is exact, not within a tolerance: turning −0.3 into 0.3 must lead to the very
    // same double.
    EXPECT_EQ(*method.power(entered(0.5, -0.3, 20).context(analysis_of(1, 0.1, 0.05, 1))),
              *method.power(entered(0.5, 0.3, 20).context(analysis_of(1, 0.1, 0.05, 0))));
    // Equivalence in a small trial has no power, never a negative one.
    EXPECT_EQ(*method.power(entered(1, 0, 1).context(analysis_of(3, 0.05, 0.05, 0))), 0.0);
}

// Starts from empty inputs and adds one value per step, so each refusal shows which check comes
// first.
TEST(ProportionsCrossover2x2, RefusalsInTheirOrder) {
    Inputs in;
    // The values for the SD and the size are out of range on purpose. With an SD of 1.2 entered
    // the next refusal is still the missing size, so presence is checked for all three before any
    // range.
    const std::vector<std::pair<std::string, double>> steps = {
        {"difference", 0.2}, {"sd_difference", 1.2}, {"participants_per_sequence", 0.5}};
    for (const auto& [id, value] : steps) {
        const auto missing = method.power(in.context());
        EXPECT_EQ(missing.error().kind_name(), "missing_parameter") << id;
        EXPECT_EQ(param_of(missing.error()), id);
        (id == "participants_per_sequence" ? in.sizes : in.nums)[id] = value;
    }
    // The size is still the invalid 0.5 throughout this loop, so naming the SD proves that its
    // range is checked before the size. The next double above 1 pins the upper bound, and NaN must
    // be refused too.
    for (const double sd : {1.2, std::nextafter(1.0, 2.0), 0.0, -0.5, std::nan("")}) {
        in.nums["sd_difference"] = sd;
        const auto refused = method.power(in.context());
        EXPECT_EQ(param_of(refused.error()), "sd_difference") << sd;
        EXPECT_EQ(reason_of(refused.error()),
                  "the SD of a within-subject difference in rate lies in (0, 1]");
    }
    // An SD of exactly 1 is accepted, which lets the refusal of the size 0.5 come through at last.
    in.nums["sd_difference"] = 1;
    const auto few = method.power(in.context());
    EXPECT_EQ(param_of(few.error()), "participants_per_sequence");
    EXPECT_EQ(reason_of(few.error()), "at least one subject per sequence is required");
    // One subject per sequence is the smallest size admitted.
    in.sizes["participants_per_sequence"] = 1;
    EXPECT_TRUE(method.power(in.context()));
}

TEST(ProportionsCrossover2x2, ConversionsAndTheTotalRow) {
    const Inputs in = entered(0.5, 0.2, 24.5);
    EXPECT_EQ(method.to_canonical("effect", "difference", in.values()).value(), 0.2);
    // An unknown variant is reported with its group and its name, while an unknown group, as in
    // the next check, carries no variant.
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("effect", "ratio", in.values()).error().kind),
              (ComputeError::UnknownParameterisation{"effect", "ratio"}));
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("sd", "difference", in.values()).error().kind),
              (ComputeError::UnknownParameterisation{"sd", std::nullopt}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.2}}));
    // A zero difference is a value and must come back as 0, not be taken for an absent one.
    EXPECT_EQ(method.from_canonical("effect", "difference", entered(0.5, 0, {}).values()),
              (std::vector<IdValue>{{"difference", 0}}));
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "participants_total");
    EXPECT_EQ(rows[0].label, "Total subjects, both sequences");
    // The size 24.5 is rounded up to 25 before doubling, giving 50; doubling first would give 49.
    // The whole size 25 below must give the same total.
    EXPECT_EQ(rows[0].value, 50);
    EXPECT_EQ(method.derived_extras(in.values(), {{"participants_per_sequence", 25}})[0].value, 50);
    // Without a size there is nothing to total, so no row appears at all.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(ProportionsCrossover2x2, TheSentenceInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"sd_difference", 0.5}, {"difference", 0.2}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // The frame choice in the second map of the selection is what turns "two-sided" into
    // "one-sided" in the second sentence.
    const IdMap<std::string> margin{{"frame", "non_inferiority"}};
    const Reported equality{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, solved("participants_per_sequence", 25), equality, 0.80743),
        "A two-sequence crossover requires 25 subjects per sequence, 50 in all, to detect a "
        "difference of 0.2 in response rate between the two treatments (within-subject SD "
        "of the difference 0.5) with 80.7% power at a two-sided significance level of "
        "0.05, by the normal approximation on the within-subject differences (Ruda, Vodi, "
        "Vazu and Zodovazozo, §4.3).");
    const Reported framed{Selection{none, margin}, {}, InferenceTarget::sample_size};
    // The third argument is the recruited size. It adds the clause in brackets but leaves the
    // total at twice the 20 analysed.
    const std::string one_sided =
        method.justification(values, solved("participants_per_sequence", 20, 23), framed, 0.8);
    EXPECT_NE(one_sided.find("20 subjects per sequence (23 recruited after dropout inflation), "
                             "40 in all"),
              std::string::npos);
    EXPECT_NE(one_sided.find("at a one-sided significance level"), std::string::npos);

    // The scope is kept in a variable so that French stays in force for the rest of the test; the
    // English expectations therefore have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // A size of 1250 brings in the grouping of digits: a narrow no-break space in both counts and
    // before the percent sign, along with decimal commas.
    EXPECT_EQ(
        method.justification(values, solved("participants_per_sequence", 1250), equality, 0.80743),
        "Un essai croisé à deux séquences requiert 1\u202F250 sujets par séquence, "
        "2\u202F500 en tout, pour détecter une différence de 0,2 du taux de réponse entre "
        "les deux traitements (écart-type intra-sujet de la différence 0,5) avec une "
        "puissance de 80,7\u202F% à un seuil de signification bilatéral de 0,05, par "
        "l’approximation normale sur les différences intra-sujet (Ruda, Vodi, Vazu et "
        "Zodovazozo, §4.3).");
}

// Found by fuzzing: the total of a vast size per sequence tells the watching
// computation, which refuses the result, rather than overflowing.
TEST(ProportionsCrossover2x2, TheTotalOfAVastSizePassesTheExactCounts) {
    CanonicalSet values;
    values.nums = {{"sd_difference", 0.5}, {"difference", 0.2}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::power};
    // The watch must exist before the sentence is built, because it is there to notice a count
    // passing the exact range during that call.
    const counts::Watch watch;
    // Twice this size is beyond a signed 64-bit integer. The expectation is that the capped total
    // is found in the text, since npos would mean it is absent.
    EXPECT_NE(method.justification(values, solved("participants_per_sequence", 9151031864016699392),
                                   reported, 1)
                  .find(", 9007199254740991 in all,"),
              std::string::npos);
    // True here means that the limit was passed, not that a check succeeded.
    EXPECT_TRUE(watch.passed());
}

TEST(ProportionsCrossover2x2, PublishedExamplesWithoutAModifierThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-crossover-2x2");
    ASSERT_TRUE(reports);
    // The number of rows is asserted before the lookups by position below, which also depend on
    // the order of the examples.
    ASSERT_EQ(reports->size(), 9u);
    // The two margin rows need the frame modifier, which this catalogue lacks.
    catalogue_checks::expect_passed(*reports, catalogue_checks::Examples::unmodified);
    EXPECT_EQ(reports->at(1).modifiers, std::vector<std::string>{"frame"});
    EXPECT_EQ(reports->at(2).fixture_id, "ruda-4.3.4.3-inhaled-insulin-equivalence");
}

}  // namespace
}  // namespace sorvelt::proportions
