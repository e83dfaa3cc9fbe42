// The crossover QT/QTc design through its contract and the catalogue: half
// the parallel design's subjects without a period effect, the ceiling the
// period effect sets and a target above it, the refusals in their order, the
// derived rows, the sentence with and without dropout in English and French,
// and Ruda's Table 20.3.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/frames.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const QtCrossover method;
// Spelled out instead of taken from size_axis, so a change to that constant makes these tests
// fail.
constexpr std::string_view axis = "participants_per_sequence";

// An SD of 1 makes the difference equal to δ, and K 3 with ρ 0.8 matches the first rows of the
// published table.
Inputs design(double d, double gamma, double n) {
    Inputs in;
    in.nums = {{"difference", d},
               {"sd_recording", 1},
               {"replicates", 3},
               {"replicate_correlation", 0.8},
               {"period_variance_ratio", gamma}};
    in.sizes = {{std::string(axis), n}};
    return in;
}

// With γ 0, n per sequence must have the power of 2n per arm in the parallel design. At n 20 that
// is 40 subjects in all against 80.
TEST(QtCrossover, WithoutAPeriodEffectHalvesTheParallelDesign) {
    const QtParallel parallel;
    // Two of the sizes are fractional, which checks the formula itself without any rounding to
    // whole subjects.
    for (const double n : {7.25, 20.0, 61.5}) {
        const Inputs crossover = design(0.4, 0, n);
        Inputs groups = crossover;
        groups.sizes = {{"participants_per_arm", 2 * n}};
        const auto a = method.power(crossover.context());
        const auto b = parallel.power(groups.context());
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(*a, *b, 1e-15) << n;
    }
    EXPECT_FALSE(method.power_ceiling(design(0.4, 0, 10).context(), axis));
}

// Checks one ceiling against the engine at the expected standard error and the other against a
// fixed number, so a fault shared with the engine would still show in the second.
TEST(QtCrossover, CeilingIsThePowerAtTheStandardErrorThePeriodEffectKeeps) {
    struct Case {
        double gamma, ceiling;
    };
    // The first expected value relies on context() without arguments using the same analysis as a
    // default-constructed one.
    const Analysis equality{};
    // In the second case the standard error is √0.01 = 0.1, so d/se is 3 and the power is about
    // Φ(3 − 1.96) = 0.851.
    for (const Case& c : {Case{0.004, engine::normal_frame_power(equality, 0.3, std::sqrt(0.004))},
                          Case{0.01, 0.850838768327}}) {
        const auto note = method.power_ceiling(design(0.3, c.gamma, 10).context(), axis);
        ASSERT_TRUE(note) << c.gamma;
        EXPECT_NEAR(note->value, c.ceiling, 1e-10) << c.gamma;
        EXPECT_NE(note->message.find("(γ = " + engine::format_num_en(c.gamma) +
                                     " of a single recording's)"),
                  std::string::npos)
            << note->message;
    }
    // An axis the crossover does not have gets no note, even though γ is positive.
    EXPECT_FALSE(method.power_ceiling(design(0.3, 0.01, 10).context(), "participants_per_arm"));
    // The same missing γ is treated in two ways: the ceiling stays silent and power() refuses it
    // by name.
    Inputs absent = design(0.3, 0.01, 10);
    absent.nums.erase("period_variance_ratio");
    EXPECT_FALSE(method.power_ceiling(absent.context(), axis));
    EXPECT_EQ(refusal_of(method.power(absent.context())), "missing period_variance_ratio");
}

TEST(QtCrossover, SolvesUpToTheCeilingAndNotBeyond) {
    ComputeRequest r;
    r.method_id = "pharma-qt-crossover";
    r.target = InferenceTarget::sample_size;
    // At γ 0.004 the ceiling is about 0.997, above the target of 0.9, so a size exists and is the
    // table's 190.
    r.values = qt_parallel::ruda_cell(3, 0.3, 0.8, 0.9).set("period_variance_ratio", 0.004);
    const auto reached = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(reached) << reached.error().text();
    EXPECT_EQ(reached->size.analysed(axis), 190);

    // Raising γ alone on the same request lowers the ceiling to about 0.851, below the target, so
    // no size can be found.
    r.values.set("period_variance_ratio", 0.01);
    const auto beyond = catalogue_checks::facade().compute(r);
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind_name(), "no_solution");
    // The ceiling note has to reach the user inside the solver's error, with the value of γ filled
    // in.
    EXPECT_NE(beyond.error().text().find("γ = 0.01 of a single recording's"), std::string::npos)
        << beyond.error().text();
}

TEST(QtCrossover, RefusesInTheOrderOfItsReads) {
    struct Case {
        double gamma, n;
        std::string expected;
    };
    const std::string negative =
        "period_variance_ratio: the period effect's variance is a variance, so its ratio to a "
        "recording's cannot be negative";
    // The second case breaks both rules and must report γ, which is read before the size. The last
    // sits on both boundaries, γ 0 and one subject per sequence, and must be accepted; the helper
    // then answers "power".
    for (const Case& c : {Case{-0.001, 10, negative}, Case{-0.001, 0.5, negative},
                          Case{0, 0.5,
                               "participants_per_sequence: at least one subject per sequence is "
                               "required"},
                          Case{0, 1, "power"}}) {
        EXPECT_EQ(refusal_of(method.power(design(0.3, c.gamma, c.n).context())), c.expected)
            << c.gamma << " " << c.n;
    }
    // K 0 and a negative γ together show that the replicates are checked before the period effect.
    Inputs bad_k = design(0.3, -1, 10);
    bad_k.nums["replicates"] = 0;
    EXPECT_EQ(refusal_of(method.power(bad_k.context())),
              "replicates: at least one recording per subject and time point is needed");
}

TEST(QtCrossover, DerivedRowsGiveTheStandardErrorFloorAndTheTotal) {
    // The size of 0 given here plays no part, because derived_extras takes its sizes from the
    // separate second argument.
    const Inputs in = design(0.3, 0.004, 0);
    const auto rows = method.derived_extras(in.values(), {{std::string(axis), 95.5}});
    // Two replicate rows, then the floor, then the total. The size 95.5 is rounded up to 96 before
    // doubling, hence 192 below.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].id, "se_floor");
    EXPECT_NEAR(rows[2].value, std::sqrt(0.004), 1e-15);
    EXPECT_EQ(rows[3].id, "participants_total");
    EXPECT_EQ(rows[3].value, 192);
    // With γ 0 and no sizes, both crossover rows drop out and the two shared ones remain.
    EXPECT_EQ(method.derived_extras(design(0.3, 0, 0).values(), {}).size(), 2u);
}

TEST(QtCrossover, SentencePutsTheRecruitedCountBeforeTheTotal) {
    CanonicalSet values;
    values.nums = {{"difference", 0.3},
                   {"sd_recording", 1},
                   {"replicates", 3},
                   {"replicate_correlation", 0.8},
                   {"period_variance_ratio", 0.004},
                   {"alpha", 0.05}};
    IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}};
    // The recruited marker is kept in the expected text, so one string serves the cases with and
    // without dropout.
    const std::string expected =
        "A two-period, two-sequence crossover QT/QTc study averaging 3 replicate ECG recordings "
        "per subject at the time point requires 190 subjects per sequence{recruited}, 380 in "
        "all, to detect a standardised difference δ = d/σ of 0.3 (SD of a single recording 1, "
        "correlation 0.8 between a subject's replicates, a random period effect whose variance "
        "is 0.004 times a recording's) with 90.0% power at a two-sided significance level of "
        "0.05, by the normal approximation to Ruda, Vodi, Vazu and Zodovazozo's test for "
        "recording replicates in a crossover (2017, §20.1).";
    // The 11 is the length of the marker with its braces and must follow any change to it.
    const auto with = [&](std::string recruited) {
        std::string text = expected;
        return text.replace(text.find("{recruited}"), 11, recruited);
    };
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 190), reported, 0.9),
              with(""));
    // Only the clause differs: the total stays at 380, since it counts analysed subjects.
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 190, 212), reported, 0.9),
              with(" (212 recruited after dropout inflation)"));

    // The scope object must stay alive through the calls below, which are made for the texts they
    // render and not for their results. They cover the sentence, both refusals, the ceiling note
    // and both derived rows, so a new text in this method needs a call here before the final
    // check.
    const auto french = i18n::scope(i18n::Lang::Fr);
    (void)method.justification(values, contract_inputs::solved(axis, 190, 212), reported, 0.9);
    (void)method.power(design(0.3, -1, 10).context());
    (void)method.power(design(0.3, 0, 0.5).context());
    (void)method.power_ceiling(design(0.3, 0.01, 10).context(), axis);
    (void)method.derived_extras(design(0.3, 0.01, 10).values(), {{std::string(axis), 10}});
    french_texts::localized_and_checked(method);
}

// The count is 6 rows × 2 powers × 5 values of γ; adding to the table means changing it here as
// well.
TEST(QtCrossover, ReproducesRudasTable) {
    catalogue_checks::expect_examples_reproduced("pharma-qt-crossover", 60);
}

}  // namespace
}  // namespace sorvelt::pharma
