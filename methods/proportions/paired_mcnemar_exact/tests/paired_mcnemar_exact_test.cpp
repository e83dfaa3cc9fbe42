// McNemar's exact test through its contract: the powers its behaviour is
// pinned on, the sizes of a full enumeration in R found by the engine's
// whole-number search (the largest, 4,423 pairs, between the search's last
// doubling and the enumeration's limit), the rounding of a number of pairs
// and its limits, the realised size, the sentence, and its published examples
// through the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/proportions/paired_mcnemar_exact/paired_mcnemar_exact.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

const PairedMcNemarExact method;

// Every field is a double so that a reference row is a plain list of numbers: one_sided is read as
// a flag, true above zero, and first is cast to an integer before it is compared.
struct SizeCase {
    double pi_d, d, alpha, one_sided, target, first;
};

// The rows come from the included file and must follow the field order of SizeCase. The macro is
// defined around the include alone, so it does not leak into the rest of the file.
constexpr SizeCase sizes[] = {
#define MCNEMAR_EXACT_SIZES
#include "methods/shared/tests/reference/mcnemar_exact_reference.inc"
#undef MCNEMAR_EXACT_SIZES
};

// Without n the sizes stay empty, which is what a search for the number of pairs, or a test of a
// missing size, needs.
Inputs entered(double pi_d, double d, std::optional<double> n, bool one_sided) {
    Inputs in;
    in.nums = {{"p_discordant", pi_d}, {"difference", d}, {"alpha", 0.05}};
    if (n) in.sizes = {{"pairs", *n}};
    in.choices = {{"tails", one_sided ? "one_sided" : "two_sided"}};
    return in;
}

// Dereferences the result unchecked, so it is only for designs the power accepts. Tests of
// refusals call method.power themselves.
double power_at(double pi_d, double d, double n, bool one_sided) {
    return *method.power(entered(pi_d, d, n, one_sided).context());
}

TEST(PairedMcNemarExact, ThePowersItsBehaviourIsPinnedOn) {
    struct Case {
        double pi_d, d, n;
        bool one_sided;
        double power;
    };
    // The drop from 6 to 7 pairs comes from the discrete test. At one-sided 0.05 five or six
    // discordant pairs must all go one way (1/32, 1/64), and so must seven, as six of seven has p
    // = 8/128 = 0.0625. With an upward cell of 0.675, six pairs give 0.675^6 + 6 × 0.1 × 0.675^5 =
    // 0.1787, while seven give 0.1595.
    const Case cases[] = {
        // O'Brien's example at 50 pairs, and Ruda's ψ 2 at 150 and 200.
        {0.4, -0.24, 50, true, 0.8394},
        {0.3, 0.1, 150, false, 0.5646},
        {0.3, 0.1, 200, false, 0.7034},
        // Not monotone in the pairs when most are discordant and few.
        {0.9, 0.45, 6, true, 0.1787},
        {0.9, 0.45, 7, true, 0.1595},
        {0.9, 0.72, 5, false, 0},
        {0.9, 0.72, 6, false, 0.2824},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(power_at(c.pi_d, c.d, c.n, c.one_sided), c.power, 5e-5) << c.n;
    // Exactly zero, not merely small: with five discordant pairs the smallest two-sided p is 2/32
    // = 0.0625, so nothing can be rejected at 0.05. A sixth pair brings it to 2/64 = 0.03125, and
    // the power to 0.81^6 + 0.09^6 = 0.2824.
    for (double n = 1; n <= 5; ++n)
        EXPECT_EQ(power_at(0.9, 0.72, n, false), 0.0) << n;

    // The realised size at O'Brien's 50 pairs, and a difference of zero
    // counted as an upward shift: its one-sided power is the realised size.
    Inputs obrien = entered(0.4, -0.24, 50, true);
    const std::vector<DerivedExtra> rows = method.derived_extras(obrien.values(), obrien.sizes);
    // Two cell rows come first and the realised size third; the assertion guards the indexing
    // below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "actual_alpha");
    EXPECT_EQ(rows[2].label, "Realised size of the exact test at this number of pairs");
    EXPECT_NEAR(rows[2].value, 0.0326, 5e-5);
    Inputs none = entered(0.4, 0, 50, true);
    // With no difference both cells are 0.2, so the power is the chance of rejecting a true null
    // hypothesis. The two values are compared for equality, with no tolerance.
    EXPECT_EQ(*method.power(none.context()),
              method.derived_extras(none.values(), none.sizes).at(2).value);
}

TEST(PairedMcNemarExact, SizesOfAFullEnumerationInRByTheWholeNumberSearch) {
    // Keeps the test from passing on an empty or shortened reference table.
    ASSERT_GE(std::size(sizes), 18u);
    for (const SizeCase& c : sizes) {
        const Inputs in = entered(c.pi_d, c.d, std::nullopt, c.one_sided > 0);
        // The row's alpha is passed in the Analysis, as entered() writes 0.05 among the numbers
        // whatever the row says.
        const auto n = in.solve(method, c.target, Analysis{Frame::equality(), c.alpha});
        ASSERT_TRUE(n) << c.pi_d << " " << c.d << ": " << n.error().text();
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.first)) << c.pi_d << " " << c.d;
    }
    // Beyond the enumeration's limit the search stops there.
    const auto beyond = entered(0.5, 0.02, std::nullopt, false).solve(method, 0.8);
    // The normal approximation would ask for about 9,800 pairs at this difference of 0.02, well
    // past the 5,000 the enumeration covers.
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind_name(), "no_solution");
}

// The two limits are applied at different moments: the lower one to the number as entered, the
// upper one to the rounded number. So 0.6 is refused although it would round to 1, while 5000.4 is
// accepted as 5000 and 5000.5 is refused as 5001.
TEST(PairedMcNemarExact, PairsAreRoundedHalfAwayFromZeroWithinTheirLimits) {
    EXPECT_EQ(power_at(0.4, -0.24, 1.4, true), power_at(0.4, -0.24, 1, true));
    // A half goes up to 3, where rounding to even would give 2.
    EXPECT_EQ(power_at(0.4, -0.24, 2.5, true), power_at(0.4, -0.24, 3, true));
    EXPECT_EQ(power_at(0.4, -0.24, 5000.4, true), power_at(0.4, -0.24, 5000, true));
    // NaN compares false with everything, so it is refused only if the check is written as "not at
    // least one".
    for (const double n : {0.6, 0.0, -3.0, std::nan("")}) {
        const auto few = method.power(entered(0.4, -0.24, n, true).context());
        EXPECT_EQ(param_of(few.error()), "pairs") << n;
        EXPECT_EQ(reason_of(few.error()), "at least one pair is required") << n;
    }
    // 1e300 fits no integer type, so the refusal has to come before any conversion to one.
    for (const double n : {5000.5, 5001.0, 1e300}) {
        const auto many = method.power(entered(0.4, -0.24, n, true).context());
        EXPECT_EQ(reason_of(many.error()),
                  "the exact McNemar test is enumerated up to 5000 pairs; the "
                  "normal-approximation method sizes designs of that order")
            << n;
    }
    const Inputs in = entered(0.4, -0.24, 50, true);
    const auto limit = method.size_limit(in.context(), "pairs");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->value, 5000);
    // The limit's message and the power's refusal must stay the same text.
    EXPECT_EQ(limit->message,
              reason_of(method.power(entered(0.4, -0.24, 5001, true).context()).error()));
    EXPECT_FALSE(method.size_limit(in.context(), "participants"));

    // No realised size outside the enumeration, or for cells refused.
    for (const double n : {0.6, 5000.5}) {
        // The two cell rows remain when the number of pairs is refused; only the realised size is
        // dropped.
        Inputs out = entered(0.4, -0.24, n, true);
        EXPECT_EQ(method.derived_extras(out.values(), out.sizes).size(), 2u) << n;
    }
    // A shift of 0.24 cannot come from 0.2 discordant, as one cell would be (0.2 − 0.24)/2 =
    // −0.02, so there are no rows at all.
    Inputs refused = entered(0.2, -0.24, 50, true);
    EXPECT_TRUE(method.derived_extras(refused.values(), refused.sizes).empty());
}

// Starts from an input wrong in every respect and mends one thing at a time, so each refusal
// uncovers the next. The bad "tails" is there from the first line and surfaces last.
TEST(PairedMcNemarExact, RefusalsInTheirOrder) {
    Inputs in;
    in.choices = {{"tails", "both"}};
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_discordant");
    in.nums["p_discordant"] = 0.4;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "difference");
    // The cells come before the size.
    in.nums["difference"] = 0.4;
    // A difference equal to the discordant proportion leaves one cell at zero, and that is refused
    // too.
    EXPECT_EQ(param_of(method.power(in.context()).error()), "difference");
    in.nums["difference"] = 0.1;
    EXPECT_EQ(method.power(in.context()).error().kind_name(), "missing_parameter");
    in.sizes["pairs"] = 20;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
}

TEST(PairedMcNemarExact, TheSentenceWithItsRealisedSize) {
    CanonicalSet values;
    values.nums = {{"p_discordant", 0.4}, {"difference", -0.24}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // A hand-made row stands in for a computed one, so the sentence is tested apart from the
    // enumeration.
    const std::vector<AssumptionRow> rows = {{"actual_alpha",
                                              "Realised size",
                                              0.032578,
                                              "0.032578",
                                              std::nullopt,
                                              ParamRole::derived,
                                              {}}};
    const Reported with_size{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("pairs", 50, 56), with_size, 0.839343),
              "A paired design requires 50 pairs (56 recruited after dropout inflation) to detect "
              "a change of \u22120.24 in the proportion positive (0.08 of pairs shifting negative to "
              "positive against 0.32 shifting positive to negative, 0.4 discordant in all) with "
              "83.9% power at a one-sided significance level of 0.05 (realised size 0.032578), by "
              "the exact McNemar test with the power enumerated over the number of discordant "
              "pairs; the sample size is the first at which that power reaches the target.");
    const Reported without{Selection{none, none}, {}, InferenceTarget::sample_size};
    const std::string plain = method.justification(values, solved("pairs", 50), without, 0.8);
    EXPECT_NE(plain.find("at a two-sided significance level of 0.05, by the exact"),
              std::string::npos)
        << plain;

    // Everything below runs in French until the scope object dies at the end of the test. The
    // realised size keeps its decimal point because the row's display text is inserted as it
    // stands.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized(method);
    EXPECT_NE(method.justification(values, solved("pairs", 50), with_size, 0.839343)
                  .find("(taille réelle 0.032578)"),
              std::string::npos);
    french_texts::expect_no_missing_keys(method);
}

TEST(PairedMcNemarExact, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-paired-mcnemar-exact");
    ASSERT_TRUE(reports);
    // Must hold before the reports are read by index.
    ASSERT_EQ(reports->size(), 16u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->at(0).fixture_id, "gpower-5.3-obrien-one-sided-power");
    EXPECT_EQ(reports->at(4).fixture_id, "pass-150-example-3-pt0.55-rho0.0");
    EXPECT_EQ(reports->at(4).expected, 1606);
    EXPECT_EQ(reports->at(15).fixture_id, "pass-150-example-3-pt0.65-rho0.6");

    // The design between the search's last doubling (4,096) and the limit.
    ComputeRequest r;
    r.method_id = "proportions-paired-mcnemar-exact";
    r.target = InferenceTarget::sample_size;
    // Neither alpha nor "tails" is set, so the method's defaults apply.
    r.values =
        RawValues().set("p_discordant", 0.5).set("difference", 0.03).set("power_target", 0.8);
    const auto found = facade.compute(r);
    ASSERT_TRUE(found) << found.error().text();
    EXPECT_EQ(found->size.analysed("pairs"), 4423);
    const auto realised =
        std::ranges::find(found->assumptions, "actual_alpha", &AssumptionRow::param_id);
    ASSERT_NE(realised, found->assumptions.end());
    // An exact test is conservative: its realised size cannot exceed the nominal level.
    EXPECT_LE(*realised->value, 0.05);
}

// A design the exact test cannot size within its limit of 5,000 pairs says
// so in pairs, the method's own axis, not per arm.
TEST(PairedMcNemarExact, TheLimitIsNamedInPairs) {
    ComputeRequest r;
    r.method_id = "proportions-paired-mcnemar-exact";
    r.target = InferenceTarget::sample_size;
    // By the normal approximation this design needs about 21,000 pairs, so the search is bound to
    // reach its limit.
    r.values =
        RawValues().set("p_discordant", 0.05).set("difference", 0.005).set("power_target", 0.9);
    const struct {
        i18n::Lang lang;
        const char* detail;
    } cases[] = {
        {i18n::Lang::En,
         "the exact test does not reach the target power by 5000 pairs, where the search stops; "
         "an asymptotic method sizes designs of that order"},
        {i18n::Lang::Fr,
         "le test exact n’atteint pas la puissance visée avec un effectif de 5\u202F000 (paires), "
         "limite où la recherche s’arrête\u202F; une méthode asymptotique convient pour "
         "dimensionner des études de cet ordre"},
    };
    for (const auto& c : cases) {
        // The language is set before the computation because the detail is text rendered while the
        // refusal is made.
        const auto in_language = i18n::scope(c.lang);
        const auto refused = catalogue_checks::facade().compute(r);
        ASSERT_FALSE(refused);
        // Null when the error is of another kind, hence the assertion before detail is read.
        const auto* none = std::get_if<ComputeError::NoSolution>(&refused.error().kind);
        ASSERT_NE(none, nullptr) << refused.error().text();
        EXPECT_EQ(none->detail, c.detail);
    }
}

}  // namespace
}  // namespace sorvelt::proportions
