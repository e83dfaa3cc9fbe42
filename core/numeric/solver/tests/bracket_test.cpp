/*
 * Runs the two bracket searches on small objectives and checks the bracket or the error they give
 * and, where the objective keeps a record, the exact sequence of points evaluated. Flat keeps one
 * sign and so drives a search to its end, while Step changes sign at a chosen threshold. Points
 * pile up over the life of an object, so a test that reads them uses a fresh one for each search.
 * Error texts are compared word for word, the French ones while a language guard is held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/solver/bracket.hpp"

namespace sorvelt::solver {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A function of constant sign that records the points it is asked for.
struct Flat {
    std::vector<double> points;
    double operator()(double x) {
        points.push_back(x);
        // Finite and not zero, so neither a root nor a bad value can end a search over this
        // function.
        return -1;
    }
};

// Positive once x reaches the threshold.
struct Step {
    explicit Step(double t) : threshold(t) {}
    double threshold;
    std::vector<double> points;
    double operator()(double x) {
        points.push_back(x);
        // Never returns 0, so a bracket found with Step has ends of strictly opposite sign.
        return x < threshold ? -1 : 1;
    }
};

// Returns a copy because callers pass errors of temporary results. An error of another kind makes
// std::get throw, so the kind is checked along the way.
std::string detail(const ComputeError& e) {
    return std::get<ComputeError::NoSolution>(e.kind).detail;
}

TEST(BracketUpward, DoublesUntilTheSignChanges) {
    Step f{10};
    // f(8) = −1 and f(16) = 1, so the bracket is the last two probes.
    EXPECT_EQ(bracket_upward(f, "n", 1, 1e9), (Bracket{8, 16}));
    EXPECT_EQ(f.points, (std::vector<double>{1, 2, 4, 8, 16}));

    Step within{10};
    // The probe after 8 would be 16, past the cap, so 12 is tried in its place; f is already
    // positive there.
    EXPECT_EQ(bracket_upward_within(within, "n", 1, 12), (Bracket{8, 12}));
    EXPECT_EQ(within.points, (std::vector<double>{1, 2, 4, 8, 12}));
}

TEST(BracketUpward, AZeroAtTheStartOrAtAProbeEndsTheSearch) {
    auto zero_at_3 = [](double x) { return x - 3; };
    EXPECT_EQ(bracket_upward(zero_at_3, "n", 3, 100), (Bracket{3, 3}));
    EXPECT_EQ(bracket_upward_within(zero_at_3, "n", 3, 100), (Bracket{3, 3}));
    // f = 0 at a probe counts as a sign change, even though f(start) < 0 too.
    auto zero_at_6 = [](double x) { return x < 6 ? -1.0 : 0.0; };
    // The bracket keeps the last negative probe as its lower end; only a zero at the start itself
    // gives a bracket of no width.
    EXPECT_EQ(bracket_upward(zero_at_6, "n", 3, 100), (Bracket{3, 6}));
    EXPECT_EQ(bracket_upward_within(zero_at_6, "n", 3, 100), (Bracket{3, 6}));
}

TEST(BracketUpward, ProbesPowersOfTwoTimesTheStartUpToTheCap) {
    Flat f;
    // 1e-9 · 2^59 is about 5.76e8 and one more doubling passes 1e9, which leaves the 60 probes k =
    // 0 … 59. The cap is not probed here, unlike in bracket_upward_within, yet the message names
    // it.
    const auto bracket = bracket_upward(f, "sample_size", 1e-9, 1e9);
    ASSERT_FALSE(bracket.has_value());
    EXPECT_EQ(detail(bracket.error()),
              "no sign change found while expanding the bracket up to 1000000000");
    ASSERT_EQ(f.points.size(), 60u);
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(f.points[k], std::ldexp(1e-9, k));
    EXPECT_NEAR(f.points.back(), 5.7646e8, 1e4);
}

TEST(BracketUpwardWithin, ProbesTheCapAsItsLastPoint) {
    struct Case {
        double start, cap;
        std::vector<double> points;
    };
    // From 3, the doubling to 12 is cut to the cap 10. A start equal to the cap is evaluated
    // twice, as start and as last point. From 2.5, doubling lands on the cap, which is then probed
    // once.
    const Case cases[] = {
        {3, 10, {3, 6, 10}},
        {10, 10, {10, 10}},
        {2.5, 5, {2.5, 5}},
    };
    for (const Case& c : cases) {
        Flat f;
        const auto bracket = bracket_upward_within(f, "n", c.start, c.cap);
        ASSERT_FALSE(bracket.has_value());
        EXPECT_EQ(f.points, c.points) << c.start;
    }
}

TEST(BracketUpward, AnEntryFindsThePlainBracketAlongTheSamePoints) {
    struct Case {
        double threshold;
        // Counts doublings: the first probe after the start is start · 2^entry, held to the points
        // the search can reach.
        int entry;
        Bracket bracket;
        std::vector<double> points;
    };
    // A positive value at the entry sends the search down by halves until the sign is negative, a
    // negative one sends it up. With threshold 10, entry 4 tries 16 (positive), then 8 (negative);
    // entry 3 tries 8 (negative), then 16. With threshold 1.5 the descent stops at 2, since the
    // value at the start 1 is known and is not asked for again.
    const Case cases[] = {
        {10, 4, {8, 16}, {1, 16, 8}},
        {10, 3, {8, 16}, {1, 8, 16}},
        {10, 6, {8, 16}, {1, 64, 32, 16, 8}},
        {3, 2, {2, 4}, {1, 4, 2}},
        // Down to the first point, whose lower end is the start itself.
        {1.5, 5, {1, 2}, {1, 32, 16, 8, 4, 2}},
        // An entry beyond the points that can be probed enters at the last.
        {600, 80, {512, 1024}, {1, 1024, 512}},
        // An entry of 1, or below, is the plain search.
        {10, 1, {8, 16}, {1, 2, 4, 8, 16}},
        {10, 0, {8, 16}, {1, 2, 4, 8, 16}},
    };
    for (const Case& c : cases) {
        Step f{c.threshold};
        EXPECT_EQ(bracket_upward(f, "n", 1, 1024, c.entry), c.bracket) << c.threshold << c.entry;
        EXPECT_EQ(f.points, c.points) << c.threshold << " " << c.entry;
    }

    Step within{10};
    // 2^10 is past the cap, so the search enters at 12. The next point down is 8, the largest
    // doubling below the cap, and not half of 12.
    EXPECT_EQ(bracket_upward_within(within, "n", 1, 12, 10), (Bracket{8, 12}));
    EXPECT_EQ(within.points, (std::vector<double>{1, 12, 8}));

    // A zero counts as a sign change on the way down as well.
    auto zero_from_6 = [](double x) { return x < 6 ? -1.0 : 0.0; };
    // Enters at 3 · 2^3 = 24 and goes down through 12 and 6, all zeros, to the negative start.
    EXPECT_EQ(bracket_upward(zero_from_6, "n", 3, 100, 3), (Bracket{3, 6}));
}

TEST(BracketUpward, AnEntryReportsWhatThePlainSearchReports) {
    Flat f;
    const auto beyond = bracket_upward_within(f, "n", 1, 12, 10);
    ASSERT_FALSE(beyond.has_value());
    EXPECT_EQ(detail(beyond.error()), detail(bracket_upward_within(Flat{}, "n", 1, 12).error()));
    // A negative value at the cap settles the search at once, without the points in between.
    EXPECT_EQ(f.points, (std::vector<double>{1, 12}));

    auto cancelled_from_8 = [](double x) -> std::expected<double, ComputeError> {
        if (x >= 8) return std::unexpected(ComputeError::cancelled());
        return -1.0;
    };
    // The entry probe at 16 is cancelled, and so is 8, which a plain search would meet, so either
    // path ends in the same error.
    EXPECT_EQ(bracket_upward(cancelled_from_8, "n", 1, 100, 4).error(), ComputeError::cancelled());

    // An entry past the bracket meeting a refusal leaves the plain search to
    // answer: here the bracket below it, and the refusal itself where the
    // plain search meets it too.
    struct RefusedFrom {
        double threshold, refused_from;
        std::vector<double> points{};
        std::expected<double, ComputeError> operator()(double x) {
            points.push_back(x);
            if (x >= refused_from)
                return std::unexpected(ComputeError::invalid_parameter("n", "too many"));
            return x < threshold ? -1.0 : 1.0;
        }
    };
    RefusedFrom beyond_bracket{10, 100};
    EXPECT_EQ(bracket_upward(beyond_bracket, "n", 1, 1e9, 8), (Bracket{8, 16}));
    // The entry 2^8 = 256 is refused. The plain search then goes on from 2, keeping the value at
    // 1, and has its bracket before it comes near 100.
    EXPECT_EQ(beyond_bracket.points, (std::vector<double>{1, 256, 2, 4, 8, 16}));
    RefusedFrom below_bracket{1000, 100};
    // Here the sign would change only after 1000, so the plain search reaches 128 first and is
    // refused there.
    EXPECT_EQ(bracket_upward(below_bracket, "n", 1, 1e9, 8).error(),
              bracket_upward(RefusedFrom{1000, 100}, "n", 1, 1e9).error());
}

TEST(BracketUpward, AnEntryMayMeetAnotherSignChangeWhenTheSignChangesTwice) {
    // Met on [4, 6) and again from 50: the plain search stops at the first.
    auto twice = [](double x) { return (x >= 4 && x < 6) || x >= 50 ? 1.0 : -1.0; };
    EXPECT_EQ(bracket_upward(twice, "n", 1, 1e9), (Bracket{2, 4}));
    // Entry 6 tries 64 (positive), then 32 (negative), and never sees the change between 2 and 4.
    // An entry is sure to give the plain bracket only when the sign changes once.
    EXPECT_EQ(bracket_upward(twice, "n", 1, 1e9, 6), (Bracket{32, 64}));
}

TEST(BracketUpward, RefusesABadStartBeforeAnyEvaluation) {
    for (const double start : {0.0, -1.0, inf, nan}) {
        Flat f;
        const auto bracket = bracket_upward(f, "n", start, 1e9);
        ASSERT_FALSE(bracket.has_value());
        // No recorded point shows that the start is checked before the objective is called.
        EXPECT_TRUE(f.points.empty());
        EXPECT_EQ(std::get<ComputeError::NoSolution>(bracket.error().kind).target, "n");
        // rfind with position 0 tests for a prefix; the text after it varies with the start.
        EXPECT_EQ(
            detail(bracket.error()).rfind("bracket search needs a positive finite start, got ", 0),
            0u);
    }
    // Negative numbers are printed with U+2212, the minus sign, and not with the ASCII hyphen.
    EXPECT_EQ(detail(bracket_upward(Flat{}, "n", -0.5, 1).error()),
              "bracket search needs a positive finite start, got \u22120.5");

    // 11 is above the cap of 10 and is refused too, whereas a start equal to the cap is accepted.
    for (const double start : {0.0, -1.0, inf, nan, 11.0}) {
        Flat f;
        const auto bracket = bracket_upward_within(f, "n", start, 10);
        ASSERT_FALSE(bracket.has_value());
        EXPECT_TRUE(f.points.empty());
    }
    EXPECT_EQ(detail(bracket_upward_within(Flat{}, "n", 11, 10).error()),
              "bracket search needs a positive start below the cap, got 11");
}

TEST(BracketUpward, StopsWhenTheNextProbeWouldNotBeFinite) {
    // An infinite or not-a-number cap cannot be reached by doubling; the
    // search ends at the largest finite probe instead of looping.
    Flat up;
    const auto to_infinity = bracket_upward(up, "n", 1, inf);
    ASSERT_FALSE(to_infinity.has_value());
    EXPECT_EQ(detail(to_infinity.error()),
              "no sign change found while expanding the bracket up to inf");
    // 2^1023 is the largest power of two a double holds. The next doubling gives infinity, which
    // does not exceed an infinite cap, so comparing with the cap alone would not end the search.
    EXPECT_EQ(up.points.back(), std::ldexp(1.0, 1023));

    for (const double cap : {inf, nan}) {
        Flat within;
        const auto bracket = bracket_upward_within(within, "n", 1, cap);
        ASSERT_FALSE(bracket.has_value());
        // The cap is not tried as a last point when it is not finite.
        EXPECT_EQ(within.points.back(), std::ldexp(1.0, 1023));
    }
    // A NaN cap is never reached by bracket_upward: nothing beyond the start.
    Flat nan_cap;
    // The two searches differ on a NaN cap: this one stops after the start, the other doubles up
    // to 2^1023.
    EXPECT_FALSE(bracket_upward(nan_cap, "n", 1, nan).has_value());
    EXPECT_EQ(nan_cap.points, (std::vector<double>{1}));
}

TEST(BracketUpward, FailuresOfTheObjectiveAndValuesThatAreNotFinitePassThrough) {
    auto cancelled = [](double) -> std::expected<double, ComputeError> {
        return std::unexpected(ComputeError::cancelled());
    };
    EXPECT_EQ(bracket_upward(cancelled, "n", 1, 8).error(), ComputeError::cancelled());
    EXPECT_EQ(bracket_upward_within(cancelled, "n", 1, 8).error(), ComputeError::cancelled());

    // The value is −1 at 1 and 2 and infinite at 4. Infinity is positive and could pass for a sign
    // change, but it must be reported as an error at 4.
    auto blows_up = [](double x) { return x < 4 ? -1 : inf; };
    EXPECT_EQ(detail(bracket_upward(blows_up, "n", 1, 8).error()),
              "the function is not a finite number at 4 (got inf); check the inputs for an "
              "impossible combination");
}

TEST(SolverMessages, FrenchTextsKeepTheNumbersInFrenchForm) {
    // Kept in a named local so that it lives through both checks below.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    // Thousands are grouped with U+202F, the narrow no-break space; the English text prints the
    // same cap without grouping.
    EXPECT_EQ(detail(bracket_upward(Flat{}, "n", 1e-9, 1e9).error()),
              "aucun changement de signe en élargissant l’intervalle de recherche jusqu’à "
              "1\u202F000\u202F000\u202F000");
    EXPECT_EQ(detail(bracket_upward(Flat{}, "n", -0.5, 1).error()),
              "la recherche d’un intervalle encadrant la solution exige un point de départ "
              "positif et fini\u202F; valeur fournie\u202F: \u22120,5");
}

}  // namespace
}  // namespace sorvelt::solver
