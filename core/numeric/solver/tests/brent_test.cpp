/*
 * Checks the root search brent by the points it evaluates as well as by its result. Traced wraps
 * an objective and logs each x in call order, which shows the kind of step taken and that no
 * evaluation is wasted. The ends a and b come first in that log, then one point per iteration.
 * Failures are read through no_solution, whose target is the name passed to brent and whose detail
 * is the message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/solver/brent.hpp"

namespace sorvelt::solver {
namespace {

// Records every point the search evaluates.
template <class Fn>
struct Traced {
    // Fn is deduced from this argument, so a lambda, whose type cannot be written out, can be
    // wrapped as Traced f{...}.
    explicit Traced(Fn f) : fn(f) {}
    Fn fn;
    std::vector<double> points;
    double operator()(double x) {
        points.push_back(x);
        return fn(x);
    }
};

// The reference points into e, so the error must outlive its use. Throws if the error is of
// another kind.
const ComputeError::NoSolution& no_solution(const ComputeError& e) {
    return std::get<ComputeError::NoSolution>(e.kind);
}

struct TraceCase {
    const char* name;
    double (*f)(double);
    double a;
    double b;
    double root;
    std::vector<double> points;
};

// The points the search must try, bit for bit, from an independent
// transcription (reference/make_brent_traces.py).
const std::vector<TraceCase> trace_cases = {
#include "core/numeric/solver/tests/reference/brent_traces.inc"
};

TEST(Brent, EvaluatesExactlyTheReferencePoints) {
    for (const TraceCase& c : trace_cases) {
        Traced f{c.f};
        const auto root = brent(f, "x", c.a, c.b);
        ASSERT_TRUE(root.has_value()) << c.name;
        // Exact on purpose: reordering the arithmetic in a way that moves one last bit of a point
        // or the root fails here.
        EXPECT_EQ(*root, c.root) << c.name;
        EXPECT_EQ(f.points, c.points) << c.name;
    }
}

TEST(Brent, FirstIterationTakesTheSecantStep) {
    // C equals A at the start, so the step is the secant through the ends,
    // which lands on 1 exactly; a bisection would have tried 1.5.
    Traced f{[](double x) { return x - 1; }};
    // The ends are (0, −1) and (3, 2), so the secant meets zero at 3 − 2 · 3/3 = 1. The function
    // is exactly 0 there, which ends the search after three points.
    const auto root = brent(f, "x", 0, 3);
    ASSERT_TRUE(root.has_value());
    EXPECT_NEAR(*root, 1, 1e-12);
    EXPECT_EQ(f.points, (std::vector<double>{0, 3, 1}));
}

TEST(Brent, AZeroAtAnEndIsReturnedWithoutFurtherEvaluations) {
    struct Case {
        double fa, fb, expected;
    };
    // With a zero at both ends the lower end, 2, is returned. Both ends are evaluated even when
    // the first is already a root.
    for (const Case c : {Case{0, 0, 2}, Case{0, 1, 2}, Case{-1, 0, 5}}) {
        Traced f{[&](double x) { return x == 2 ? c.fa : c.fb; }};
        // An expected equals a plain double only when it holds a value, so this also checks for
        // success.
        EXPECT_EQ(brent(f, "x", 2, 5), c.expected);
        EXPECT_EQ(f.points, (std::vector<double>{2, 5}));
    }
}

TEST(Brent, RefusesEndsOfTheSameSign) {
    struct Case {
        double a, b;
        const char* detail;
    };
    // A bracket of no width is refused by the same rule: both values are f(1) = 3.
    const Case cases[] = {
        {1, 1, "no sign change over the search bracket [1, 1] (f = 3 and 3)"},
        {0.5, 2, "no sign change over the search bracket [0.5, 2] (f = 2.5 and 4)"},
    };
    for (const Case& c : cases) {
        const auto root = brent([](double x) { return x + 2; }, "sample_size", c.a, c.b);
        ASSERT_FALSE(root.has_value());
        EXPECT_EQ(no_solution(root.error()).target, "sample_size");
        EXPECT_EQ(no_solution(root.error()).detail, c.detail);
    }
}

TEST(Brent, AValueThatIsNotFiniteEndsTheSearchNamingItsPoint) {
    struct Case {
        const char* name;
        double (*f)(double);
        const char* detail;
    };
    // Apart from one planted point each function is x − 1, which changes sign over [0, 3], so only
    // the planted value can end the search.
    const Case cases[] = {
        {"first end", [](double x) { return x == 0 ? std::nan("") : x - 1; },
         "the function is not a finite number at 0 (got NaN); check the inputs for an impossible "
         "combination"},
        {"second end",
         [](double x) { return x == 3 ? std::numeric_limits<double>::infinity() : x - 1; },
         "the function is not a finite number at 3 (got inf); check the inputs for an impossible "
         "combination"},
        // The secant step tries 1, where the function has no value.
        {"inner point",
         [](double x) { return x == 1 ? -std::numeric_limits<double>::infinity() : x - 1; },
         "the function is not a finite number at 1 (got -inf); check the inputs for an impossible "
         "combination"},
    };
    for (const Case& c : cases) {
        const auto root = brent(c.f, "power", 0, 3);
        ASSERT_FALSE(root.has_value()) << c.name;
        EXPECT_EQ(no_solution(root.error()).target, "power") << c.name;
        EXPECT_EQ(no_solution(root.error()).detail, c.detail) << c.name;
    }
}

TEST(Brent, GivesUpAfterTwoHundredIterationsWithoutReturningTheLastPoint) {
    // A jump that never comes near zero over a bracket that 200 halvings
    // cannot bring below 1e-9.
    Traced f{[](double x) { return x < 0.25 ? -1.0 : 1.0; }};
    // The width 2e60 divided by 2^200, about 1.6e60, is still above 1, so the iteration limit
    // comes first.
    const auto root = brent(f, "detectable_effect", -1e60, 1e60);
    ASSERT_FALSE(root.has_value());
    EXPECT_EQ(no_solution(root.error()).target, "detectable_effect");
    EXPECT_EQ(no_solution(root.error()).detail, "no convergence within 200 iterations");
    // Two ends and one point for each of the 200 iterations. Read before f is used again below,
    // since a second search appends to the same record.
    EXPECT_EQ(f.points.size(), 202u);

    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(no_solution(brent(f, "x", -1e60, 1e60).error()).detail,
              "pas de convergence en 200 itérations");
}

TEST(Brent, PassesTheObjectivesOwnFailureOnUnchanged) {
    int calls = 0;
    // The ends give −2 and 2, and the secant step to 1 gives −1. No root has been hit by then, so
    // a fourth call is made, and it fails.
    auto cancelled_after_three = [&](double x) -> std::expected<double, ComputeError> {
        if (++calls > 3) return std::unexpected(ComputeError::cancelled());
        return x * x - 2;
    };
    const auto root = brent(cancelled_after_three, "x", 0, 2);
    ASSERT_FALSE(root.has_value());
    EXPECT_EQ(root.error(), ComputeError::cancelled());
    // No call follows the failed one.
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace sorvelt::solver
