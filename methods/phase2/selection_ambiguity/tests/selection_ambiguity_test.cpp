// The selection design with an ambiguous zone through the method contract:
// the refusals in order, the classification at the zone's edges, the tail
// form against the double sum, the cap of 20,000 per arm and a size found
// just below it, the conversions, the sentence, the French texts, the
// published examples, and the probabilities and sizes against R's dbinom
// (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/selection_ambiguity.hpp"
#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2 {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;
using selection_ambiguity::probabilities;

// One const instance is shared by the tests; everything that varies between cases travels in the
// `Inputs` or the arguments.
const SelectionAmbiguity method;
// NaN has two uses in the calls to `at`: as the size it means "leave the size out", while as any
// other argument it is passed on as a bad value.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A row of the reference table for the two probabilities. The fields must stand in the order of
// the rows, since the aggregates are filled by position. `p2` is the better arm's rate itself, not
// a difference, and `n` is a double that the test casts back to an integer.
struct ProbabilityCase {
    double n, p1, p2, delta, correct, ambiguous;
};
// The same reference file fills both tables. The macro defined around the include tells it which
// rows to give, and it is undefined at once so that the second include does not bring these rows
// in again.
constexpr ProbabilityCase reference_probabilities[] = {
#define SELECTION_AMBIGUITY_PROBABILITIES
#include "methods/phase2/selection_ambiguity/tests/reference/selection_ambiguity_reference.inc"
#undef SELECTION_AMBIGUITY_PROBABILITIES
};

// A row of the reference table for the solved sizes. Here the better arm is given by its
// difference from `p1`, as the method's own input is, and `n` is the expected answer for `target`.
struct SizeCase {
    double p1, difference, delta, credit, target, n;
};
constexpr SizeCase reference_sizes[] = {
#define SELECTION_AMBIGUITY_SIZES
#include "methods/phase2/selection_ambiguity/tests/reference/selection_ambiguity_reference.inc"
#undef SELECTION_AMBIGUITY_SIZES
};

// Builds the method's four inputs by id, plus the size per arm. Nothing is checked here, so a test
// can pass values out of range, or erase an entry afterwards to make it missing.
Inputs at(double p1, double difference, double delta, double credit, double n) {
    Inputs in;
    in.nums = {{"p_poorer", p1},
               {"difference", difference},
               {"ambiguity", delta},
               {"ambiguity_credit", credit}};
    // Without an entry the size is absent, which is what a solve for the size starts from and what
    // the "missing participants_per_arm" refusal needs.
    if (!std::isnan(n)) in.sizes = {{"participants_per_arm", n}};
    return in;
}

// The classification written out over every pair of counts.
selection_ambiguity::Probabilities double_sum(std::uint64_t n, double p1, double p2, double delta) {
    // Each row holds the probabilities of 0 to n responses, n + 1 entries, so the loops below run
    // up to and including n.
    const std::vector<double> poorer = binom_row(n, p1);
    const std::vector<double> better = binom_row(n, p2);
    selection_ambiguity::Probabilities out;
    // The cost grows with the square of n: 200 per arm already means 201 × 201 = 40,401 pairs,
    // which is why this form serves only as a check at small sizes.
    for (std::uint64_t x1 = 0; x1 <= n; ++x1) {
        for (std::uint64_t x2 = 0; x2 <= n; ++x2) {
            // The counts are unsigned, so they are converted before the subtraction; 1 − 3 would
            // otherwise wrap to a huge positive lead instead of −2.
            const double h =
                (static_cast<double>(x2) - static_cast<double>(x1)) / static_cast<double>(n);
            // A lead equal to delta belongs to the zone, and the 1e-12 keeps rounding from moving
            // it out. With n 10 and delta 0.05, a lead of one response is 0.1 and counts as
            // correct. A pair below −delta, where the poorer arm is selected, is added to neither
            // sum, so the two need not add up to 1.
            if (h > delta + 1e-12)
                out.correct += poorer[x1] * better[x2];
            else if (h >= -delta - 1e-12)
                out.ambiguous += poorer[x1] * better[x2];
        }
    }
    return out;
}

// Many rows carry further faults behind the one expected, so the text that comes back also proves
// the order of the checks. In the row with rate 0, difference −1, zone 2, credit 2 and size 0
// every input is bad, and only the rate is named.
TEST(SelectionAmbiguity, RefusesInputsInOrderBeforeTheSize) {
    const std::string difference = "difference: the better treatment's rate ";
    const std::vector<std::pair<Inputs, std::string>> cases = {
        {[] {
             // Two inputs are erased and only the first in the order may be reported.
             Inputs in = at(0.2, 0.1, 0.05, 0, 10);
             in.nums.erase("p_poorer");
             in.nums.erase("difference");
             return in;
         }(),
         "missing p_poorer"},
        {[] {
             Inputs in = at(0.2, 0.1, 0.05, 0, 10);
             in.nums.erase("difference");
             return in;
         }(),
         "missing difference"},
        {at(0, -1, 2, 2, 0), "p_poorer: 0 is not a proportion strictly between 0 and 1"},
        {at(nan, 0.1, 0.05, 0, 10), "p_poorer: NaN is not a proportion strictly between 0 and 1"},
        {at(0.9, 0.1, 2, 0, 10), difference + "1 must exceed the poorer's 0.9 and stay below 1"},
        {at(0.3, 0, 0.05, 0, 10), difference + "0.3 must exceed the poorer's 0.3 and stay below 1"},
        {[] {
             // The credit of 2 and the size of 0 are bad as well, but the missing zone has to be
             // named before either.
             Inputs in = at(0.2, 0.1, 0.05, 2, 0);
             in.nums.erase("ambiguity");
             return in;
         }(),
         "missing ambiguity"},
        {at(0.2, 0.1, 1, 2, 0), "ambiguity: the ambiguous zone's half-width must lie in [0, 1)"},
        {at(0.2, 0.1, -0.01, 0, 10),
         "ambiguity: the ambiguous zone's half-width must lie in [0, 1)"},
        {[] {
             // The size of 0 would be refused too; the missing credit comes first.
             Inputs in = at(0.2, 0.1, 0.05, 0, 0);
             in.nums.erase("ambiguity_credit");
             return in;
         }(),
         "missing ambiguity_credit"},
        {at(0.2, 0.1, 0.05, 1.01, 0),
         "ambiguity_credit: the credit for an ambiguous outcome must lie in [0, 1]"},
        {at(0.2, 0.1, 0.05, nan, 10),
         "ambiguity_credit: the credit for an ambiguous outcome must lie in [0, 1]"},
        {at(0.2, 0.1, 0.05, 0, nan), "missing participants_per_arm"},
        {at(0.2, 0.1, 0.05, 0, 0.4), "participants_per_arm: at least 1 participant is required"},
        {at(0.2, 0.1, 0.05, 0, 20000.4), "power"},
        {at(0.2, 0.1, 0.05, 0, 20001),
         "participants_per_arm: the selection probabilities are summed up to 20000 per group; a "
         "selection design of that order is not what the procedure is for"},
    };
    // The row with 20000.4 expects "power" rather than a refusal: the size is taken as 20000,
    // which is still within the cap, whereas 20001 is past it. At the low end 0.4 falls to 0 and
    // is refused.
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(refusal_of(method.power(in.context())), expected) << expected;
    // Past the cap the derived rows are simply absent; this path has no error to return.
    EXPECT_TRUE(method
                    .derived_extras(at(0.2, 0.1, 0.05, 0, 20001).values(),
                                    at(0.2, 0.1, 0.05, 0, 20001).sizes)
                    .empty());
}

// The expected values are summed here straight from the binomial rows, so they do not depend on
// how `probabilities` forms its result.
TEST(SelectionAmbiguity, TheZoneEdgesAndTheCredit) {
    // δ 0: only ties are ambiguous.
    const auto ties = probabilities(7, 0.1, 0.6, 0);
    const std::vector<double> a = binom_row(7, 0.1);
    const std::vector<double> b = binom_row(7, 0.6);
    double tie = 0;
    // Both arms have x responses, for each x from 0 to 7.
    for (std::size_t x = 0; x <= 7; ++x)
        tie += a[x] * b[x];
    EXPECT_NEAR(ties.ambiguous, tie, 1e-15);
    // n 20, δ 0.05: a lead of one response (1/20 = 0.05) is ambiguous.
    const auto edge = probabilities(20, 0.3, 0.5, 0.05);
    double lead_of_one = 0;
    const std::vector<double> c = binom_row(20, 0.3);
    const std::vector<double> d = binom_row(20, 0.5);
    // The zone is symmetric, so the better arm one ahead and one behind both count. The loop stops
    // before 20 because x + 1 indexes the last entry of a row of 21.
    for (std::size_t x = 0; x < 20; ++x)
        lead_of_one += c[x] * d[x + 1] + c[x + 1] * d[x];
    double ties20 = 0;
    for (std::size_t x = 0; x <= 20; ++x)
        ties20 += c[x] * d[x];
    EXPECT_NEAR(edge.ambiguous, ties20 + lead_of_one, 1e-14);
    // ρ 1: the probability that the poorer arm is not selected outright.
    const auto full = method.power(at(0.3, 0.2, 0.05, 1, 20).context());
    // With a credit of 1 the power is the plain sum of the two probabilities, and as a probability
    // it may not exceed 1.
    EXPECT_NEAR(*full, edge.correct + edge.ambiguous, 1e-15);
    EXPECT_LE(*full, 1);
    const auto rows =
        method.derived_extras(at(0.3, 0.2, 0.05, 1, 20).values(), at(0.3, 0.2, 0.05, 1, 20).sizes);
    // The count is asserted before rows are read by position; a shorter list would make the
    // indexing below undefined.
    ASSERT_EQ(rows.size(), 4u);
    // The third row is the remaining case, the poorer arm selected outright: what is left of 1
    // after the correct and the ambiguous outcomes.
    EXPECT_NEAR(rows[2].value, 1 - edge.correct - edge.ambiguous, 1e-15);
    // The fourth row is the total over both arms, 2 × 20.
    EXPECT_EQ(rows[3].value, 40);
}

// Compares the fast form with the pair-by-pair sum over 8 sizes, 5 zones and 3 pairs of rates, 120
// combinations in all.
TEST(SelectionAmbiguity, TheTailFormIsTheDoubleSum) {
    for (std::uint64_t n : {1u, 2u, 3u, 10u, 20u, 37u, 100u, 200u}) {
        // The range runs from ties only to almost everything ambiguous. At 0.99 and n 100 a lead
        // of 99 responses is still inside the zone, so only 100 against 0 is a correct selection.
        for (double delta : {0.0, 0.05, 0.1, 0.3, 0.99}) {
            for (const auto& [p1, p2] : {std::pair{0.2, 0.35}, {0.01, 0.02}, {0.5, 0.9}}) {
                const auto tail = probabilities(n, p1, p2, delta);
                const auto sum = double_sum(n, p1, p2, delta);
                EXPECT_NEAR(tail.correct, sum.correct, 1e-13) << n << " " << delta << " " << p1;
                EXPECT_NEAR(tail.ambiguous, sum.ambiguous, 1e-13) << n << " " << delta << " " << p1;
            }
        }
    }
}

// A difference of 0.01 around a rate of 0.5 needs a very large trial, which puts the answer near
// the cap.
TEST(SelectionAmbiguity, TheCapIsDeclaredAndASizeJustBelowItIsFound) {
    const auto limit =
        method.size_limit(at(0.5, 0.01, 0, 0, nan).context(), "participants_per_arm");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->value, 20000);
    // The target of 0.97 used below must be within reach at the cap itself, or the solve could not
    // succeed.
    const auto at_cap = method.power(at(0.5, 0.01, 0, 0, 20000).context());
    ASSERT_TRUE(at_cap);
    EXPECT_GT(*at_cap, 0.97);
    Inputs in = at(0.5, 0.01, 0, 0, nan);
    const auto solved = in.solve(method, 0.97);
    ASSERT_TRUE(solved) << solved.error().text();
    // 16384 is the last power of two below the cap and the next, 32768, is beyond it. An answer
    // between 16384 and 20000 is therefore one that doubling alone would step over.
    EXPECT_GT(*solved, 16384);
    EXPECT_LT(*solved, 20000);
    in.sizes = {{"participants_per_arm", static_cast<double>(*solved)}};
    // The size found reaches the target and the size one smaller does not, so the search did not
    // stop late.
    EXPECT_GE(*method.power(in.context()), 0.97);
    in.sizes = {{"participants_per_arm", static_cast<double>(*solved - 1)}};
    EXPECT_LT(*method.power(in.context()), 0.97);
}

// The smallest size from `first` whose power reaches the target, every size
// evaluated (the scan the start spares).
std::int64_t scanned_from(Inputs in, double target, std::int64_t first) {
    // The loop has no upper bound and reads the power without checking for an error, so the caller
    // must pass valid inputs and a target that is reached within the cap. `in` is a copy, and the
    // caller's sizes stay as they were.
    for (std::int64_t n = first;; ++n) {
        in.sizes = {{"participants_per_arm", static_cast<double>(n)}};
        if (*method.power(in.context()) >= target) return n;
    }
}

// Two properties are checked for each combination: the start is a lower bound for the answer, and
// the engine still arrives at the right size when it begins there. A start that is too high would
// skip the answer without any error.
TEST(SelectionAmbiguity, TheScanStartsWhereNoSmallerSizeCanReachTheTarget) {
    // Rates near either end and the middle, zones from none to most of the
    // difference, every credit: the start never passes the smallest size
    // that reaches the target, and the engine finds that size from it.
    int tried = 0;
    for (const double p1 : {0.05, 0.3, 0.6}) {
        for (const double epsilon : {0.1, 0.25}) {
            // The zone is set as a share of the difference, so it stays narrower than the
            // difference: 0.2 of 0.25 gives 0.05.
            for (const double share : {0.0, 0.2, 0.5, 0.9}) {
                for (const double credit : {0.0, 0.3, 1.0}) {
                    for (const double target : {0.7, 0.9}) {
                        const Inputs in = at(p1, epsilon, share * epsilon, credit, nan);
                        const auto start =
                            method.scan_start(in.context(), "participants_per_arm", target);
                        ASSERT_TRUE(start);
                        // Every size from 1 is evaluated, so this is the true smallest size
                        // whatever ups and downs the power has as n grows.
                        const std::int64_t smallest = scanned_from(in, target, 1);
                        EXPECT_GE(*start, 1);
                        // Equality is allowed: the start may be the answer itself but may not lie
                        // beyond it.
                        EXPECT_LE(*start, smallest) << p1 << " " << epsilon << " " << share
                                                    << " " << credit << " " << target;
                        // From the search's floor of 1 or 2.
                        const auto solved = in.solve(method, target);
                        ASSERT_TRUE(solved) << solved.error().text();
                        // The two accepted answers differ only when a single participant per arm
                        // already reaches the target; a search that begins at 2 then returns the
                        // next size that does.
                        EXPECT_TRUE(*solved == smallest || *solved == scanned_from(in, target, 2))
                            << *solved << " " << p1 << " " << epsilon << " " << share << " "
                            << credit << " " << target;
                        ++tried;
                    }
                }
            }
        }
    }
    // 3 rates × 2 differences × 4 shares × 3 credits × 2 targets = 144, which shows that no
    // combination was passed over.
    EXPECT_EQ(tried, 144);
    // Where the scan is long, the start spares nearly all of it: 17,784 per
    // arm (p₁ 0.5, ε 0.01, no zone, 97%), with the whole credit 17,584.
    for (const auto& [credit, size] : {std::pair{0.0, 17784}, {1.0, 17584}}) {
        const Inputs in = at(0.5, 0.01, 0, credit, nan);
        const auto start = method.scan_start(in.context(), "participants_per_arm", 0.97);
        ASSERT_TRUE(start);
        EXPECT_LE(*start, size);
        // The start may lie at most 10 below the answer, from 17,774 for 17,784, so the scan has
        // no more than 11 sizes to evaluate.
        EXPECT_GE(*start, size - 10) << credit;
        EXPECT_EQ(*in.solve(method, 0.97), size) << credit;
    }
    // Another axis, or inputs the power refuses, give no start.
    EXPECT_FALSE(method.scan_start(at(0.5, 0.1, 0, 0, nan).context(), "participants", 0.9));
    // 0.9 + 0.1 reaches 1, which the power refuses as a rate for the better arm.
    EXPECT_FALSE(
        method.scan_start(at(0.9, 0.1, 0, 0, nan).context(), "participants_per_arm", 0.9));
}

// The canonical form of the effect is the difference; `p_better` is another way to enter or show
// it, and it needs `p_poorer` to be converted in either direction.
TEST(SelectionAmbiguity, ConversionsBothWays) {
    Inputs in;
    in.nums = {{"p_poorer", 0.2}, {"p_better", 0.35}};
    // The first dereference opens the expected result, the second the optional inside it. The
    // subtraction 0.35 − 0.2 may round, hence the tolerance.
    EXPECT_NEAR(**method.to_canonical("effect", "p_better", in.values()), 0.15, 1e-15);
    in.nums = {{"p_poorer", 0.2}, {"difference", 0.15}};
    // Compared exactly, so the expected value is written as the same sum, not as 0.35, which need
    // not be the same double.
    EXPECT_EQ(method.from_canonical("effect", "p_better", in.values()),
              (std::vector<IdValue>{{"p_better", 0.2 + 0.15}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.15}}));
    // Only the difference is left in the map now, so neither direction has what it needs.
    in.nums.erase("p_poorer");
    EXPECT_EQ(method.from_canonical("effect", "p_better", in.values()), std::nullopt);
    // A value that is not there yet is no error: the call succeeds and holds an empty optional.
    // Errors are kept for a group or variant the method does not know, as the next two checks
    // show.
    EXPECT_EQ(*method.to_canonical("effect", "p_better", in.values()), std::nullopt);
    EXPECT_EQ(method.to_canonical("size", "p_better", in.values()).error(),
              ComputeError::unknown_group("size"));
    EXPECT_EQ(method.to_canonical("effect", "rate", in.values()).error(),
              ComputeError::unknown_variant("effect", "rate"));
}

// The text around the size note is fixed, so it is split into a head and a tail and only the note
// between them changes.
TEST(SelectionAmbiguity, SentenceWithAndWithoutRecruitedNumbers) {
    CanonicalSet values;
    values.nums = {
        {"p_poorer", 0.05}, {"difference", 0.15}, {"ambiguity", 0.05}, {"ambiguity_credit", 0}};
    const IdMap<std::string> none;
    // No rows are reported here, so the two probabilities cannot be displayed and the sentence
    // must do without their clause.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    const std::string head =
        "A randomised phase II selection design with an ambiguous zone (Sargent & Goldberg 2001, "
        "as Ruda §5.5 presents it) of 32 participants per arm";
    const std::string tail =
        " selects the treatment whose observed response rate is ahead by more than 0.05 and "
        "leaves a smaller difference to other considerations; if the better treatment's true "
        "rate exceeds the poorer treatment's 0.05 by 0.15, the probability of a correct "
        "selection plus 0 times the probability of an ambiguous outcome is 90.3% (exact "
        "binomial calculation). No significance test is run, so no type I error applies.";
    // With no recruited number the note gives the total alone, 2 × 32 = 64.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_arm", 32),
                                   plain, 0.903),
              head + " (64 in all)" + tail);
    // With 36 recruited per arm the note adds that number and its double, 72.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_arm", 32, 36), plain,
                             0.903),
        head + " (64 in all; 36 per arm and 72 in all recruited after dropout inflation)" + tail);
    // A full computation supplies the reported rows that the hand-built case lacks, so this time
    // the clause with the two probabilities has to appear.
    ComputeRequest r;
    r.method_id = "phase2-selection-ambiguity";
    r.values = RawValues()
                   .set("p_poorer", 0.05)
                   .set("difference", 0.15)
                   .set("ambiguity", 0.05)
                   .set("ambiguity_credit", 0)
                   .set("power_target", 0.9);
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 32);
    // Only the wording is looked for, so the check does not depend on how the probability after it
    // is rounded.
    EXPECT_NE(result->justification.find(" — the better treatment is selected outright with "
                                         "probability "),
              std::string::npos)
        << result->justification;
}

// The probabilities are compared within 1e-13, but the sizes must match exactly: one participant
// more or less per arm is a wrong answer.
TEST(SelectionAmbiguity, AgreesWithDbinomInR) {
    for (const ProbabilityCase& c : reference_probabilities) {
        const auto p = probabilities(static_cast<std::uint64_t>(c.n), c.p1, c.p2, c.delta);
        EXPECT_NEAR(p.correct, c.correct, 1e-13) << c.n << " " << c.p1;
        EXPECT_NEAR(p.ambiguous, c.ambiguous, 1e-13) << c.n << " " << c.p1;
    }
    for (const SizeCase& c : reference_sizes) {
        // `nan` leaves the size out, so it is solved for from the target.
        const auto solved = at(c.p1, c.difference, c.delta, c.credit, nan).solve(method, c.target);
        ASSERT_TRUE(solved) << c.p1;
        EXPECT_EQ(*solved, static_cast<std::int64_t>(c.n)) << c.p1 << " " << c.credit;
    }
}

TEST(SelectionAmbiguity, EveryTextHasItsFrenchForm) {
    // The guard must live until the end of the test, since the language applies to the texts
    // rendered while it is in scope.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // Each input fails a different check: the rate 0, the sum 0.9 + 0.1 = 1, the zone 2 and the
    // credit 2. The results are dropped because the calls are made only to have the refusal texts
    // rendered.
    for (const Inputs& in : {at(0, 0.1, 0.05, 0, 10), at(0.9, 0.1, 0.05, 0, 10),
                             at(0.2, 0.1, 2, 0, 10), at(0.2, 0.1, 0.05, 2, 10)})
        (void)method.power(in.context());
    (void)method.derived_extras(at(0.2, 0.1, 0.05, 0, 10).values(),
                                at(0.2, 0.1, 0.05, 0, 10).sizes);
    CanonicalSet values;
    values.nums = at(0.2, 0.1, 0.05, 0, 10).nums;
    // Both rows are needed, or the clause with the two probabilities would not be rendered and its
    // French text would go unchecked.
    const AssumptionRow rows[] = {reported_rows::row("p_correct", 0.5, "0.5"),
                                  reported_rows::row("p_ambiguous", 0.2, "0.2")};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_TRUE(method
                    .justification(values, contract_inputs::solved("participants_per_arm", 10),
                                   reported, 0.5)
                    .starts_with("Un plan de sélection randomisé de phase II"));
    // Has to come last, after the refusals, the derived labels and the sentence have all been
    // rendered.
    french_texts::expect_no_missing_keys(method);
}

TEST(SelectionAmbiguity, PublishedExamplesReproduce) {
    // The count is part of the check, so adding or removing an example means changing 71 here as
    // well.
    catalogue_checks::expect_examples_reproduced("phase2-selection-ambiguity", 71);
    const std::vector<Fixture> examples = method.fixtures();
    // The examples below are read by position, which pins their order too: an example inserted
    // ahead of one of them shifts it and fails the test. Position 70 is the last of the 71.
    EXPECT_EQ(examples[0].id, "ruda-5.16-n50-p0.25-correct");
    EXPECT_EQ(examples[0].description,
              "Table 5.16: n 50, p₁ 0.25, p₂ 0.35, δ 0.05: P_Corr 0.71, P_Amb 0.24, P_Corr + 0.5 "
              "P_Amb 0.83");
    EXPECT_EQ(examples[33].id, "ruda-5.17-p0.3-rho0-lambda0.9");
    EXPECT_EQ(examples[33].description,
              "Table 5.17: p₁ 0.3, p₂ 0.45, δ 0.05, ρ 0, λ 0.9 => 73 per arm");
    EXPECT_EQ(examples[42].id, "dehbi-2020-t1-a0.2-b0.1-d0.025-pmost0.8");
    EXPECT_EQ(examples[70].id, "dehbi-2020-p5-n54-pmost");
}

}  // namespace
}  // namespace sorvelt::phase2
