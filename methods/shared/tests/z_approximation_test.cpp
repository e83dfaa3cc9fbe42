/*
 * Checks the shared pieces of the z approximation for proportions, from the choice parameters and
 * the readers that turn an option id into a flag to the power under each frame. The power function
 * takes the null standard error as a callback of the null effect and the other standard error as a
 * plain number, so the tests pass callbacks that record, vary or fail. Expected powers are
 * computed in the tests from normal quantiles. Refusals are compared with their message, which is
 * worded in the language in force when the refusal is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::z_approx {
namespace {

using json::to_compact;

// Flattens the options to one line each, so that a single comparison covers ids, labels, help
// texts and their order. The parameter must be a choice: the result of if_choice() is dereferenced
// without a test.
std::string options_of(const ParamSpec& spec) {
    std::string out;
    for (const ChoiceOption& o : spec.param_type.if_choice()->options)
        out += o.id + "|" + o.label + "|" + o.help + "\n";
    return out;
}

TEST(ProportionZ, ChoiceParametersWithTheirOptionsInOrder) {
    // The text passed in becomes the help of the parameter itself, while the help of the two
    // options is fixed.
    const ParamSpec tails = tails_spec("Ruda's test is two-sided.");
    EXPECT_EQ(tails.id, "tails");
    EXPECT_EQ(tails.label, "Sidedness of the equality test");
    EXPECT_EQ(tails.help, "Ruda's test is two-sided.");
    EXPECT_EQ(tails.default_value, ParamValue::choice("two_sided"));
    EXPECT_EQ(options_of(tails),
              "two_sided|Two-sided|Either direction rejects.\n"
              "one_sided|One-sided|Only the anticipated direction rejects; alpha is spent on that "
              "tail.\n");

    // Here the two texts go to the options, the first to "null" and the second to "alternative",
    // and the parameter's own help is fixed. Swapping the arguments would describe each variance
    // form by the other's text.
    const ParamSpec variance = variance_spec("Score.", "Wald.");
    EXPECT_EQ(variance.id, "variance");
    EXPECT_EQ(variance.label, "Variance under the null hypothesis");
    EXPECT_EQ(
        variance.help,
        "A proportion's variance depends on the proportion, so the standard error the critical "
        "value is "
        "set against can be taken at the null value (the score form, which Machin, Fleiss and PASS "
        "use) "
        "or at the anticipated proportions (the Wald form, which Ruda's chapter 4 uses). The two "
        "differ "
        "by a few participants; the score form is the default because it is the test most software "
        "runs.");
    EXPECT_EQ(variance.default_value, ParamValue::choice("null"));
    EXPECT_EQ(options_of(variance),
              "null|At the null value (score)|Score.\n"
              "alternative|At the anticipated proportions (Wald)|Wald.\n");

    const ParamSpec continuity = continuity_spec("Machin applies it.");
    EXPECT_EQ(continuity.id, "continuity_correction");
    EXPECT_EQ(continuity.label, "Continuity correction");
    EXPECT_EQ(continuity.default_value, ParamValue::choice("none"));
    EXPECT_EQ(
        options_of(continuity),
        "none|None|The plain z-test or chi-square test.\n"
        "yates|Yates's correction|The corrected test, which approximates the exact test and asks "
        "for more participants.\n");
    // Built by the shared choice builder: required, entered, without units.
    EXPECT_NE(to_compact(continuity).find(R"("unit_choices":[],"default_unit":null,)"),
              std::string::npos);
    EXPECT_TRUE(continuity.required);
}

TEST(ProportionZ, ReadersAcceptTheirTwoIdsExactly) {
    using Reader = std::expected<bool, ComputeError> (*)(std::string_view);
    // An empty flag stands for an expected refusal, and param and reason are read in that case
    // alone. The three readers share one signature, so a function pointer lets them share one
    // table.
    struct Case {
        Reader read;
        std::string_view option;
        std::optional<bool> flag;
        std::string_view param;
        std::string_view reason;
    };
    // True means one-sided for the first reader, the variance at the null value for the second and
    // the corrected test for the third. Matching is exact: "Yates" and the empty string are
    // refused, and the message quotes the id as it was given.
    const Case cases[] = {
        {one_sided, "one_sided", true, "", ""},
        {one_sided, "two_sided", false, "", ""},
        {one_sided, "One_sided", std::nullopt, "tails",
         "`One_sided` is not one of the sidedness options"},
        {variance_of, "null", true, "", ""},
        {variance_of, "alternative", false, "", ""},
        {variance_of, "pooled", std::nullopt, "variance",
         "`pooled` is not one of the variance forms"},
        {corrected, "yates", true, "", ""},
        {corrected, "none", false, "", ""},
        {corrected, "Yates", std::nullopt, "continuity_correction",
         "`Yates` is not one of the continuity-correction options"},
        {corrected, "", std::nullopt, "continuity_correction",
         "`` is not one of the continuity-correction options"},
    };
    for (const Case& c : cases) {
        const auto got = c.read(c.option);
        if (c.flag) {
            // ASSERT stops the test here, since dereferencing an expected without a value is
            // undefined.
            ASSERT_TRUE(got.has_value()) << c.option;
            EXPECT_EQ(*got, *c.flag) << c.option;
        } else {
            ASSERT_FALSE(got.has_value()) << c.option;
            EXPECT_EQ(got.error(),
                      ComputeError::invalid_parameter(std::string(c.param), std::string(c.reason)));
        }
    }
    // The scope must be open before the reader is called, because the reason is already French
    // text inside the error that comes back.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(one_sided("both").error(),
              ComputeError::invalid_parameter(
                  "tails", "`both` ne fait pas partie des options de latéralité du test"));
}

TEST(ProportionZ, ProportionsStrictlyInsideTheUnitInterval) {
    // Values close to either end are accepted; the limits themselves are among the refused cases
    // below.
    for (double p : {0.000001, 0.5, 0.999999})
        EXPECT_TRUE(check_proportion("p_control", p).has_value()) << p;
    // Each value comes with the text the message must show. Negative numbers carry the minus sign
    // U+2212 and not a hyphen, and -1e-7 is written out in full, without an exponent.
    const std::pair<double, std::string_view> refused[] = {
        {0, "0"}, {1, "1"}, {-0.25, "\u22120.25"}, {1.5, "1.5"}, {NAN, "NaN"}, {-1e-7, "\u22120.0000001"},
    };
    for (const auto& [p, text] : refused) {
        const auto got = check_proportion("p_control", p);
        ASSERT_FALSE(got.has_value()) << p;
        EXPECT_EQ(got.error().text(),
                  ComputeError::invalid_parameter(
                      "p_control",
                      "a proportion must lie strictly between 0 and 1, got " + std::string(text))
                      .text());
    }
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        check_proportion("p", 1234.5).error(),
        ComputeError::invalid_parameter("p",
                                        "une proportion doit être strictement comprise entre 0 et 1"
                                        "\u202F; valeur fournie\u202F: 1\u202F234,5"));
}

// The treated proportion of a control proportion and a difference: the
// control one checked first, then their sum strictly inside (0, 1), refused
// on the difference under the method's own key.
TEST(ProportionZ, TreatedProportionUnderAMethodsOwnKey) {
    const std::string z = "kernel.proportions-two-sample-z";
    EXPECT_DOUBLE_EQ(treated_proportion_under(z, 0.3, 0.2).value(), 0.5);
    // Just above 0 is a proportion.
    EXPECT_EQ(treated_proportion_under(z, 0.3, -0.299999).value(), 0.3 + -0.299999);
    // The sum 0 + 0.2 would be a valid proportion, so this refusal can come only from the check on
    // the control proportion, with the same error as check_proportion gives.
    EXPECT_EQ(treated_proportion_under(z, 0, 0.2).error(),
              check_proportion("p_control", 0).error());
    const auto refused = [&](double p_c, double delta) {
        return treated_proportion_under(z, p_c, delta).error();
    };
    // The control rate is valid, so the refusal names the difference. The sum 0.3 + 0.7 is exactly
    // 1 in doubles, which the open interval excludes.
    EXPECT_EQ(refused(0.3, 0.7),
              ComputeError::invalid_parameter(
                  "difference",
                  "the control rate 0.3 plus the difference 0.7 is 1, which is not a proportion"));
    // At 0 exactly, and for a difference that is not a number.
    for (double delta : {-0.3, static_cast<double>(NAN)}) {
        // 0.3 - 0.3 is 0, the other excluded end. A NaN difference makes the sum NaN, for which
        // each ordering comparison is false, so the check has to refuse whatever is not proven
        // inside the interval.
        const ComputeError error = refused(0.3, delta);
        const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
        ASSERT_NE(invalid, nullptr) << delta;
        EXPECT_EQ(invalid->param_id, "difference") << delta;
    }
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refused(0.25, 0.8),
              ComputeError::invalid_parameter(
                  "difference",
                  "le taux du groupe contrôle 0,25 augmenté de la différence 0,8 "
                  "vaut 1,05, ce qui n’est pas une proportion"));
}

// The frame is looked at first: any of the margin frames here gives one-sided, even with two_sided
// tails. The tails decide when the frame is the equality one or is absent, so equality_two_sided
// with one_sided tails reads one-sided despite its name.
TEST(ProportionZ, SidednessWordFollowsFrameThenTails) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> choices;
        std::string_view word;
    };
    const Case cases[] = {
        {{}, "two-sided"},
        {{{"tails", "two_sided"}}, "two-sided"},
        {{{"tails", "one_sided"}}, "one-sided"},
        {{{"frame", "equality_two_sided"}, {"tails", "one_sided"}}, "one-sided"},
        {{{"frame", "non_inferiority"}, {"tails", "two_sided"}}, "one-sided"},
        {{{"frame", "superiority_margin"}}, "one-sided"},
        {{{"frame", "equivalence"}}, "one-sided"},
    };
    const IdMap<std::string> no_variants;
    for (const Case& c : cases) {
        IdMap<std::string> choices(c.choices.begin(), c.choices.end());
        const Reported reported{Selection{no_variants, choices}, {}, InferenceTarget::sample_size};
        EXPECT_EQ(sidedness(reported), c.word);
    }
    const auto french = i18n::scope(i18n::Lang::Fr);
    const IdMap<std::string> none;
    EXPECT_EQ(sidedness(Reported{Selection{none, none}, {}, InferenceTarget::power}), "bilatéral");
}

// The defaults, 5 % and higher is better, are what most tests below rely on; a case that depends
// on the direction passes it.
Analysis analysis(Frame frame, Direction direction = Direction::higher_better,
                  double alpha = 0.05) {
    return Analysis{frame, alpha, direction};
}

// A null standard error that grows with the null effect, so that evaluating it
// at the wrong point shows in the power.
double sloped_null_se(double null_effect) {
    // The linear term makes the two margins distinguishable. At +0.05 the result is 0.05125 and at
    // -0.05 it is 0.04925; with the square alone both would be 0.05025, and a margin of the wrong
    // sign would go unnoticed.
    return 0.05 + 0.1 * null_effect * null_effect + 0.02 * null_effect;
}

TEST(ProportionZ, PowerReachesTheTargetAtTheTextbookSizes) {
    // One proportion, 0.3 under the null against 0.5, two-sided 5 %, 80 %.
    const double p0 = 0.3, p1 = 0.5, za = dist::norm_upper_quantile(0.025), zb = dist::norm_quantile(0.8);
    // Wald form (Chow, Shao & Wang 4.1): n = (z_a + z_b)² p1(1 − p1)/δ², 49.
    const double n_wald = std::pow(za + zb, 2) * p1 * (1 - p1) / std::pow(p1 - p0, 2);
    // (1.960 + 0.842)² × 0.25 / 0.04 is about 49.06. The size is left unrounded so that the power
    // comes out at the target and not above it.
    EXPECT_NEAR(n_wald, 49.0, 0.1);
    const double se_wald = std::sqrt(p1 * (1 - p1) / n_wald);
    // The chance of rejecting in the opposite direction, which the textbook size ignores but the
    // two-sided power includes. It is about one in a million here, far more than the 1e-12 allowed
    // below, so it has to be added to 0.8.
    const double far_tail_wald = dist::norm_cdf(-(p1 - p0) / se_wald - za);
    EXPECT_NEAR(two_se_frame_power([&](double) { return se_wald; }, false,
                                   analysis(Frame::equality()), p1 - p0, se_wald, 0),
                0.8 + far_tail_wald, 1e-12);
    // Score form (Fleiss): n = (z_a √(p0 q0) + z_b √(p1 q1))² / δ², 43.5.
    const double n_score =
        std::pow(za * std::sqrt(p0 * (1 - p0)) + zb * std::sqrt(p1 * (1 - p1)), 2) / 0.04;
    EXPECT_NEAR(n_score, 43.5, 0.05);
    // Records each null effect the power function asks for, to show that equality needs the null
    // standard error once, at 0.
    std::vector<double> asked;
    const auto score_se = [&](double null_effect) {
        asked.push_back(null_effect);
        const double q = p0 + null_effect;
        return std::sqrt(q * (1 - q) / n_score);
    };
    const double power = two_se_frame_power(score_se, false, analysis(Frame::equality()), p1 - p0,
                                            std::sqrt(p1 * (1 - p1) / n_score), 0);
    // The excess over 0.8 is again the opposite tail, so the power must lie above the target, but
    // by less than 1e-4.
    EXPECT_GT(power, 0.8);
    EXPECT_LT(power, 0.8 + 1e-4);
    EXPECT_EQ(asked, std::vector<double>{0.0});
    // One-sided at the same level needs only z(α): the size for 80 % shrinks.
    const double n_one = std::pow(dist::norm_upper_quantile(0.05) * std::sqrt(0.21) + zb * 0.5, 2) / 0.04;
    // The null proportion is p0 + e and its complement 0.7 - e, so e = 0 gives the variance 0.21
    // used for n_one, about 34.5 participants. One-sided power has no opposite tail, hence 0.8
    // itself within 1e-12.
    EXPECT_NEAR(
        two_se_frame_power([&](double e) { return std::sqrt((p0 + e) * (0.7 - e) / n_one); }, true,
                           analysis(Frame::equality()), p1 - p0, std::sqrt(0.25 / n_one), 0),
        0.8, 1e-12);
}

// The expected points are listed in the order of the calls. Superiority asks at the margin on the
// better side, non-inferiority at the margin on the worse side, and equivalence at both. Reversing
// the direction flips each sign, so equivalence then asks at +m before -m.
TEST(ProportionZ, NullStandardErrorIsTakenAtTheBoundaryOfEachNull) {
    struct Case {
        Frame frame;
        Direction direction;
        std::vector<double> asked;
    };
    const double m = 0.1;
    const Case cases[] = {
        {Frame::equality(), Direction::higher_better, {0.0}},
        {Frame::equality(), Direction::lower_better, {0.0}},
        {Frame::superiority(m), Direction::higher_better, {m}},
        {Frame::superiority(m), Direction::lower_better, {-m}},
        {Frame::non_inferiority(m), Direction::higher_better, {-m}},
        {Frame::non_inferiority(m), Direction::lower_better, {m}},
        {Frame::equivalence(m), Direction::higher_better, {-m, m}},
        {Frame::equivalence(m), Direction::lower_better, {m, -m}},
    };
    for (const Case& c : cases) {
        // Both settings of the one-sided flag must ask for the same points: the flag may change
        // the critical value but not the null.
        for (bool one : {false, true}) {
            std::vector<double> asked;
            two_se_frame_power(
                [&](double e) {
                    asked.push_back(e);
                    return 0.05;
                },
                one, analysis(c.frame, c.direction), 0.02, 0.05, 0);
            // Exact comparison of doubles works here because the margin is passed on or negated
            // and never computed with.
            EXPECT_EQ(asked, c.asked)
                << static_cast<int>(c.frame.kind) << " " << static_cast<int>(c.direction);
        }
    }
}

TEST(ProportionZ, FramePowersAgainstTheirFormulas) {
    const double effect = 0.12, se1 = 0.04, shift = 0.005, m = 0.05;
    // z1 is the critical value of one-sided tests at 5 %, z2 that of the two-sided test with 2.5 %
    // in each tail. The margin frames use z1 even when the flag says two-sided.
    const double z1 = dist::norm_upper_quantile(0.05), z2 = dist::norm_upper_quantile(0.025);
    const auto phi = dist::norm_cdf;
    const double s0 = sloped_null_se(0), sp = sloped_null_se(m), sn = sloped_null_se(-m);
    struct Case {
        Frame frame;
        bool one_sided;
        double want;
    };
    // Each term is the distance from the null boundary, less the shift and the critical value
    // times the null standard error, divided by se1. For one-sided equality that is (0.12 - 0.005
    // - 1.645 × 0.05) / 0.04, about 0.82, a power near 0.79. Equivalence needs both one-sided
    // tests to reject, hence the sum of the two probabilities minus 1.
    const Case cases[] = {
        {Frame::equality(), true, phi((effect - shift - z1 * s0) / se1)},
        {Frame::equality(), false,
         phi((effect - shift - z2 * s0) / se1) + phi((-effect - shift - z2 * s0) / se1)},
        {Frame::superiority(m), false, phi((effect - m - shift - z1 * sp) / se1)},
        {Frame::non_inferiority(m), true, phi((effect + m - shift - z1 * sn) / se1)},
        {Frame::equivalence(0.2), false,
         phi((effect + 0.2 - shift - z1 * sloped_null_se(-0.2)) / se1) +
             phi((0.2 - effect - shift - z1 * sloped_null_se(0.2)) / se1) - 1},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(
            two_se_frame_power(sloped_null_se, c.one_sided, analysis(c.frame), effect, se1, shift),
            c.want)
            << static_cast<int>(c.frame.kind);
    }
}

TEST(ProportionZ, SymmetriesOfTheFrames) {
    const double se1 = 0.03;
    for (double effect : {0.01, 0.08, 0.2}) {
        // One-sided equality looks towards the anticipated effect, whatever its
        // sign and the direction.
        const double one =
            two_se_frame_power(sloped_null_se, true, analysis(Frame::equality()), effect, se1, 0);
        // Exact equality holds even though sloped_null_se is not symmetric, because equality asks
        // for it at 0 alone.
        EXPECT_EQ(
            two_se_frame_power(sloped_null_se, true, analysis(Frame::equality()), -effect, se1, 0),
            one);
        EXPECT_EQ(two_se_frame_power(sloped_null_se, true,
                                     analysis(Frame::equality(), Direction::lower_better), effect,
                                     se1, 0),
                  one);
        // The two-sided sum is symmetric in the signed effect.
        const double two =
            two_se_frame_power(sloped_null_se, false, analysis(Frame::equality()), effect, se1, 0);
        EXPECT_DOUBLE_EQ(two_se_frame_power(sloped_null_se, false,
                                            analysis(Frame::equality(), Direction::lower_better),
                                            effect, se1, 0),
                         two);
        // Margin frames are one-sided by construction.
        for (Frame f :
             {Frame::superiority(0.02), Frame::non_inferiority(0.02), Frame::equivalence(0.3)}) {
            // The flag must make no difference at all, so the two results are compared exactly and
            // not within a tolerance.
            EXPECT_EQ(two_se_frame_power(sloped_null_se, true, analysis(f), effect, se1, 0),
                      two_se_frame_power(sloped_null_se, false, analysis(f), effect, se1, 0));
        }
        // Non-inferiority with lower better is the mirrored effect, the null
        // standard error taken at +m.
        const auto mirrored = [](double e) { return sloped_null_se(-e); };
        // With lower better the left side takes the null standard error at +0.04. The right side
        // asks at -0.04, and the mirrored callback turns that back into +0.04; without it the two
        // sides would use different standard errors.
        EXPECT_EQ(
            two_se_frame_power(sloped_null_se, false,
                               analysis(Frame::non_inferiority(0.04), Direction::lower_better),
                               effect, se1, 0),
            two_se_frame_power(mirrored, false, analysis(Frame::non_inferiority(0.04)), -effect,
                               se1, 0));
        // A zero margin: superiority and non-inferiority are one test at α.
        EXPECT_EQ(two_se_frame_power(sloped_null_se, false, analysis(Frame::superiority(0)), effect,
                                     se1, 0),
                  two_se_frame_power(sloped_null_se, false, analysis(Frame::non_inferiority(0)),
                                     effect, se1, 0));
        // This also equals one-sided equality because the effects in the loop are positive. For a
        // negative effect, equality would still look towards it, while superiority with higher
        // better would not.
        EXPECT_EQ(two_se_frame_power(sloped_null_se, false, analysis(Frame::superiority(0)), effect,
                                     se1, 0),
                  one);
    }
}

// The equivalence sum can fall below 0 and is then reported as 0. For the first case the two
// probabilities are about 0.97 and 0, which less 1 gives -0.03.
TEST(ProportionZ, EquivalenceOutOfReachHasPowerZero) {
    const auto flat = [](double) { return 0.1; };
    // Effect beyond the margin, and an interval far wider than the margin.
    EXPECT_EQ(two_se_frame_power(flat, false, analysis(Frame::equivalence(0.05)), 0.3, 0.1, 0),
              0.0);
    // With no effect but se1 = 5, each probability is about 0.49, so their sum less 1 is again
    // slightly negative.
    EXPECT_EQ(two_se_frame_power(flat, false, analysis(Frame::equivalence(0.05)), 0.0, 5.0, 0),
              0.0);
    // A NaN standard error also gives 0, so NaN does not reach the caller as a power.
    EXPECT_EQ(two_se_frame_power(flat, false, analysis(Frame::equivalence(0.05)), 0.0, NAN, 0),
              0.0);
    // The counterpart with a wide margin: (0.5 - 1.645 × 0.1) / 0.1 is about 3.36, so the power is
    // close to 1 and the zeros above are not the answer to every equivalence.
    EXPECT_GT(two_se_frame_power(flat, false, analysis(Frame::equivalence(0.5)), 0.0, 0.1, 0), 0.5);
}

TEST(ProportionZ, AFailingNullStandardErrorIsAnsweredAfterTheCall) {
    const ComputeError no_rates = ComputeError::no_solution("power", "no constrained rates");
    int calls = 0;
    // Fails for negative null effects alone, so the frame decides whether a failure occurs:
    // equivalence with margin 0.1 asks at -0.1 and 0.1, superiority at 0.1 only.
    const auto failing = [&](double e) -> std::expected<double, ComputeError> {
        ++calls;
        if (e < 0) return std::unexpected(no_rates);
        return 0.05;
    };
    const auto got =
        two_se_frame_power_checked(failing, false, analysis(Frame::equivalence(0.1)), 0.0, 0.04, 0);
    ASSERT_FALSE(got.has_value());
    EXPECT_EQ(got.error(), no_rates);
    // The failure at -0.1 comes first, and the call at 0.1 is still made and succeeds. The error
    // must survive that later success, or a power computed without a valid standard error would be
    // returned.
    EXPECT_EQ(calls, 2);
    // A null standard error that succeeds gives the plain power, and the
    // failure of one call leaves nothing behind for the next.
    const auto fine =
        two_se_frame_power_checked(failing, false, analysis(Frame::superiority(0.1)), 0.2, 0.04, 0);
    ASSERT_TRUE(fine.has_value());
    // The plain function gets a constant 0.05, the value the failing callback returns at 0.1, so
    // both calls work from the same numbers and must agree exactly.
    EXPECT_EQ(*fine, two_se_frame_power([](double) { return 0.05; }, false,
                                        analysis(Frame::superiority(0.1)), 0.2, 0.04, 0));
}

}  // namespace
}  // namespace sorvelt::z_approx
