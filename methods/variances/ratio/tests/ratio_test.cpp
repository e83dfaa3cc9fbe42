// The variance-ratio method through its contract: its identity and schema,
// the refusals in their order (the direction before the equivalence margin,
// arms of fewer than two), the test at no difference and at the margins,
// unequal arms, the interval by width and by relative error (with the refusal
// of an error of 100% or more), the conversions of both groups, the derived
// limits, the sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/ratio/ratio.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;

const VarianceRatio method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Without an allocation the key is left out altogether, which the method treats as equal arms; 392
// then gives 391 degrees of freedom on both sides.
Inputs arms(double rho, double n, std::optional<double> allocation = {}) {
    Inputs in;
    in.nums = {{"log_variance_reduction", -std::log(rho)}};
    if (allocation) in.nums["allocation_ratio"] = *allocation;
    in.sizes = {{"participants_per_arm", n}};
    return in;
}

// The default direction is higher_better because the method accepts no other: a larger reduction
// means a smaller test variance.
Analysis under(Frame frame, double alpha = 0.05, Direction direction = Direction::higher_better) {
    return {frame, alpha, direction};
}

// Lists are compared whole, so a changed order of modifiers or parameters fails just as a missing
// one does.
TEST(VarianceRatioMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "variance-ratio");
    EXPECT_EQ(method.metadata().module, "M16");
    EXPECT_EQ(method.metadata().title, "Ratio of two variances (F test)");
    EXPECT_EQ(
        std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                      method.admitted_modifiers().end()),
        (std::vector<std::string_view>{"frame", "multiplicity", "fdr", "allocation", "dropout"}));
    EXPECT_EQ(method.effect_param(), "log_variance_reduction");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"variance_control", "variance_treatment", "variance_ratio",
                                        "sd_ratio", "log_variance_reduction", "tails", "criterion",
                                        "half_width_target", "interval_width"}));
    // The sizes are asserted before the indexing below, so a shorter list stops the test instead
    // of reading out of range.
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].label, "Total variability of the test product against the reference");
    EXPECT_EQ(s.groups[0].default_variant, "variance_ratio");
    // The first variant listed is not the default one; the two are set independently.
    EXPECT_EQ(s.groups[0].variants.front().id, "variance_treatment");
    EXPECT_EQ(s.size_axes.at(0).id, "participants_per_arm");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[3].available);
    EXPECT_FALSE(s.targets[4].available);
}

// Several cases break more than one thing at once, so the parameter named in the error shows which
// check came first. Clearing both the effect and the size, for example, must report the effect.
TEST(VarianceRatioMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        Analysis analysis;
        std::function<void(Inputs&)> change;
        std::string param;
    };
    // A margin of 1e-13 counts as no margin at all, while 1e-11 is accepted further down; the
    // threshold lies between the two.
    const std::vector<Case> cases = {
        // The direction is refused before anything else is read.
        {"lower is better", under(Frame::equivalence(0), 0.05, Direction::lower_better),
         [](Inputs& in) { in.nums.clear(); }, "direction"},
        {"no equivalence margin", under(Frame::equivalence(1e-13)),
         [](Inputs& in) { in.nums.clear(); }, "margin"},
        {"no effect", under(Frame::equality()),
         [](Inputs& in) {
             in.nums.clear();
             in.sizes.clear();
         },
         "log_variance_reduction"},
        {"no size", under(Frame::equality()), [](Inputs& in) { in.sizes.clear(); },
         "participants_per_arm"},
        {"1.999 per arm", under(Frame::equality()),
         [](Inputs& in) { in.sizes["participants_per_arm"] = 1.999; }, "participants_per_arm"},
        {"NaN per arm", under(Frame::equality()),
         [](Inputs& in) { in.sizes["participants_per_arm"] = nan; }, "participants_per_arm"},
        {"3 reference at allocation 0.5", under(Frame::equality()),
         [](Inputs& in) {
             // The reference arm of 3 would pass by itself. It is the test arm, 0.5 × 3 = 1.5,
             // that is below 2, and the error still names the size of the reference arm.
             in.nums["allocation_ratio"] = 0.5;
             in.sizes["participants_per_arm"] = 3;
         },
         "participants_per_arm"},
        {"unknown tails", under(Frame::equality()),
         [](Inputs& in) { in.choices["tails"] = "both"; }, "tails"},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh, valid inputs, so that one change cannot leak into the next.
        Inputs in = arms(0.8, 10);
        c.change(in);
        const auto power = method.power(in.context(c.analysis));
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
    }
    // The fewest accepted: 2 per arm, and 4 reference with 2 on test at 0.5;
    // an equivalence margin of 1e-11.
    EXPECT_TRUE(method.power(arms(0.8, 2).context(under(Frame::equality()))).has_value());
    // At 0.5 a reference arm of 4 leaves exactly 2 on test, the limit itself.
    EXPECT_TRUE(method.power(arms(0.8, 4, 0.5).context(under(Frame::equality()))).has_value());
    EXPECT_TRUE(method.half_width(arms(0.8, 4, 0.5).context(under(Frame::equality()))).has_value());
    // The interval keeps the same floor as the test: 3 at 0.5 is refused here too.
    EXPECT_FALSE(
        method.half_width(arms(0.8, 3, 0.5).context(under(Frame::equality()))).has_value());
    EXPECT_TRUE(method.power(arms(0.8, 20).context(under(Frame::equivalence(1e-11)))).has_value());
}

// On the boundary of a null hypothesis the chance of rejecting is the significance level whatever
// the arms, so no reference values are needed.
TEST(VarianceRatioMethod, PowerIsTheLevelOnTheNullAndOnTheMarginRatios) {
    // Margins are on the log scale. With m = ln 1.5 the superiority boundary is a ratio of 1/1.5 ≈
    // 0.667 and the non-inferiority boundary a ratio of 1.5.
    const double m = std::log(1.5);
    struct Case {
        const char* what;
        Analysis analysis;
        double rho;
        std::string tails;
    };
    // The margin cases ask for two_sided on purpose: were the tails read there, the level would be
    // split and the power would come out at 0.025 instead of 0.05.
    const std::vector<Case> cases = {
        {"two-sided at 1", under(Frame::equality()), 1.0, "two_sided"},
        {"one-sided at 1", under(Frame::equality(), 0.025), 1.0, "one_sided"},
        // The tails are ignored under a margin frame.
        {"superiority at e^(−m)", under(Frame::superiority(m)), std::exp(-m), "two_sided"},
        {"non-inferiority at e^(m)", under(Frame::non_inferiority(m)), std::exp(m), "two_sided"},
    };
    for (const Case& c : cases) {
        // The first pair is spelled out so that the type of the list can be deduced; the bare
        // braces after it convert to that type. The test arms are 10, 20 and 532.
        for (const auto& [n, k] : {std::pair{10.0, 1.0}, {40.0, 0.5}, {266.0, 2.0}}) {
            Inputs in = arms(c.rho, n, k);
            in.choices["tails"] = c.tails;
            EXPECT_NEAR(*method.power(in.context(c.analysis)), c.analysis.alpha, 1e-12)
                << c.what << " n " << n << " k " << k;
        }
    }
}

TEST(VarianceRatioMethod, UnequalArmsUseTheTestArmUnrounded) {
    // The test arm at 1.5 × 41 = 61.5 participants: df 60.5 and 40.
    const double power = *method.power(arms(0.6, 41, 1.5).context(under(Frame::equality())));
    // The expected power is worked out here from the F distribution, with the test arm's degrees
    // of freedom first because its variance is the numerator.
    const double rho = 0.6;
    const auto F = [](double x) { return dist::f_cdf(x, 60.5, 40); };
    const auto Q = [](double p) { return dist::f_quantile(p, 60.5, 40); };
    // The observed variance ratio divided by the true one follows F, so each critical value is
    // divided by rho before its tail is taken. The tolerance of 1e-15 would expose a test arm
    // rounded to 61 or 62.
    EXPECT_NEAR(power, F(Q(0.025) / rho) + 1 - F(Q(0.975) / rho), 1e-15);
}

// Each part changes the same inputs further, so the order of the steps matters: the later ones
// rely on the criterion and the size set before them.
TEST(VarianceRatioMethod, TheIntervalByWidthAndByRelativeError) {
    Inputs in = arms(0.5, 392);
    const double hw = *method.half_width(in.context(under(Frame::equality())));
    // The limits are 0.5 × q and 0.5 / q. One quantile is enough because with equal degrees of
    // freedom the lower one is the reciprocal of the upper. At 392 per arm half the distance
    // between them is within 0.1.
    const double expected =
        (0.5 * dist::f_quantile(0.975, 391, 391) - 0.5 / dist::f_quantile(0.975, 391, 391)) / 2;
    EXPECT_NEAR(hw, expected, 1e-14);
    EXPECT_LE(hw, 0.1);

    // From here the same method returns the relative error r instead of half the width. The sizes
    // 1544 and 1543 lie on either side of r = 0.1, so 1544 is the smallest that meets it.
    in.choices["criterion"] = "relative_error";
    in.sizes["participants_per_arm"] = 1544;
    const double r = *method.half_width(in.context(under(Frame::equality())));
    EXPECT_LT(r, 0.1);
    in.sizes["participants_per_arm"] = 1543;
    EXPECT_GT(*method.half_width(in.context(under(Frame::equality()))), 0.1);
    // No error below 1 covers at two per arm: the halving stops at 1.
    in.sizes["participants_per_arm"] = 2;
    EXPECT_GT(*method.half_width(in.context(under(Frame::equality()))), 1 - 1e-15);
    // A target of 100% or more is refused rather than met at two per arm.
    for (const double target : {1.0, 2.0}) {
        // The size is still 2 per arm, where r comes out at about 1. Without the refusal a target
        // of 1 or 2 would look as if it were met there.
        in.nums["half_width_target"] = target;
        const auto refused = method.half_width(in.context(under(Frame::equality())));
        ASSERT_FALSE(refused.has_value()) << target;
        EXPECT_EQ(param_of(refused.error()), "half_width_target");
        EXPECT_EQ(contract_inputs::reason_of(refused.error()),
                  "a relative error must be below 1 (100% of the true ratio); got " +
                      std::string(target == 1.0 ? "1" : "2"));
    }
    // Only the target itself is judged. At 0.999 the half-width is returned even though 2 per arm
    // do not reach that target.
    in.nums["half_width_target"] = 0.999;
    EXPECT_TRUE(method.half_width(in.context(under(Frame::equality()))).has_value());
}

// All the spellings are present at once with values that disagree, so each result shows that the
// conversion read the parameter of its own variant.
TEST(VarianceRatioMethod, ConversionsOfBothGroups) {
    Inputs in;
    in.nums = {{"variance_control", 10},
               {"variance_treatment", 5},
               {"sd_ratio", 0.9},
               {"variance_ratio", 0.8},
               {"interval_width", 0.4}};
    const Values v = in.values();
    // The outer dereference opens the result and the inner one the optional value. Here 10/5 gives
    // ln 2; an SD ratio of 0.9 gives −2 ln 0.9 ≈ 0.2107, because the variance ratio is its square.
    EXPECT_NEAR(**method.to_canonical("effect", "variance_treatment", v), std::log(2), 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "sd_ratio", v), 0.2107, 1e-4);
    EXPECT_NEAR(**method.to_canonical("effect", "variance_ratio", v), 0.2231, 1e-4);
    // Halved in, doubled back.
    EXPECT_EQ(**method.to_canonical("precision", "width", v), 0.2);
    Inputs back;
    // The way back needs the reference variance as well, since the log reduction alone fixes only
    // the ratio: 10 × e^(−ln 2) = 5.
    back.nums = {{"half_width_target", 0.2},
                 {"log_variance_reduction", std::log(2)},
                 {"variance_control", 10}};
    EXPECT_EQ(method.from_canonical("precision", "width", back.values())->front().value, 0.4);
    EXPECT_NEAR(method.from_canonical("effect", "variance_treatment", back.values())->front().value,
                5, 1e-14);
    EXPECT_NEAR(method.from_canonical("effect", "variance_ratio", back.values())->front().value,
                0.5, 1e-15);
    // The test variance converts only beside a positive reference variance.
    in.nums["variance_control"] = 0;
    // One dereference only: the call succeeds but holds no value. A reference variance of 0 means
    // there is nothing to convert, which is different from an error.
    EXPECT_FALSE(*method.to_canonical("effect", "variance_treatment", in.values()));
    // An unknown variant of a known group and an unknown group are separate errors.
    EXPECT_EQ(method.to_canonical("effect", "cv", v).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("other", "x", v).error(), ComputeError::unknown_group("other"));
}

TEST(VarianceRatioMethod, DerivedLimitsAtWholeArms) {
    Inputs in;
    in.nums = {{"log_variance_reduction", std::log(2)}, {"alpha", 0.05}, {"allocation_ratio", 0.5}};
    // The lambda varies only the reference arm; the effect, the level and the allocation of 0.5
    // stay fixed.
    const auto at = [&](double n) {
        return method.derived_extras(in.values(), {{"participants_per_arm", n}});
    };
    // 0.5 × 80.0000000002 = 40.0000000001 counts as 40.
    const std::vector<DerivedExtra> rows = at(80.0000000002);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, "Lower confidence limit for the variance ratio at this size");
    // The test arm has 40 participants and the reference arm 80, hence 39 and 79 degrees of
    // freedom. They change places between the two limits because the reciprocal of an F variable
    // is F with its degrees of freedom swapped.
    EXPECT_NEAR(rows[0].value, 0.5 / dist::f_quantile(0.975, 39, 79), 1e-14);
    EXPECT_NEAR(rows[1].value, 0.5 * dist::f_quantile(0.975, 79, 39), 1e-14);
    // Whole arms: 3 reference make a test arm of ⌈1.5⌉ = 2, 2 reference one of 1.
    EXPECT_EQ(at(3).size(), 2u);
    // A test arm of 1 has no degrees of freedom, so no rows are given and no error is raised.
    // These limits use arms rounded up to whole participants, whereas the power uses the unrounded
    // test arm and refuses 3 at 0.5.
    EXPECT_TRUE(at(2).empty());
}

// The English sentences must come first, because the language scope opened further down holds
// until the end of the test.
TEST(VarianceRatioMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> equivalence{{"frame", "equivalence"}};
    CanonicalSet values;
    values.nums = {{"log_variance_reduction", 0.0}, {"alpha", 0.05}};
    // The equivalence frame is chosen and no tails are given, yet the sentence must say one-sided,
    // since a margin frame settles the sidedness.
    const Reported test{Selection{none, equivalence}, {}, InferenceTarget::sample_size};
    // The achieved power of 0.90095 is shown with one decimal, as 90.1%.
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 266), test, 0.90095),
              "A parallel study requires 266 participants per arm (532 in all) to have 90.1% "
              "power for the one-sided F test of the two variances at a significance level of "
              "0.05, assuming a ratio of the test to the reference variance of 1 — a smaller "
              "variance being the better one. The test is the F test of two normal variances "
              "(Ruda, Vodi, Vazu and Zodovazozo, §9.4.1; PASS chapter 139).");
    // 1 + 1e-13 still counts as equal arms.
    values.nums["allocation_ratio"] = 1 + 1e-13;
    // The third argument of solved is the number to recruit per arm: 296, so 592 in all. Only this
    // part of the sentence is searched for, as the rest was compared above.
    EXPECT_NE(method.justification(values, solved("participants_per_arm", 266, 296), test, 0.9)
                  .find("266 participants per arm (532 in all; 296 per arm and 592 in all "
                        "recruited after dropout inflation) to have"),
              std::string::npos);

    // The whole map is replaced, so the near-equal allocation and the zero effect from above do
    // not carry over.
    values.nums = {{"log_variance_reduction", std::log(2)},
                   {"alpha", 0.05},
                   {"allocation_ratio", 1.5},
                   {"half_width_target", 0.1}};
    const Reported interval{Selection{none, none}, {}, InferenceTarget::precision};
    // The test arm is 1.5 × 300 = 450 and the half-width of 0.1 is quoted as a full width of 0.2.
    // The last argument is 0 because this sentence gives no power.
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 300, 334), interval, 0),
              "A parallel study requires 300 participants in the reference arm and 450 in the "
              "test arm (750 in all; 334 recruited in the reference arm after dropout inflation) "
              "for the 95% confidence interval for the variance ratio to be no wider than 0.2, "
              "assuming a ratio of the test to the reference variance of 0.5. The interval is "
              "the F interval for a ratio of normal variances (PASS chapters 656 and 657).");

    const IdMap<std::string> relative{{"criterion", "relative_error"}};
    const Reported error{Selection{none, relative}, {}, InferenceTarget::precision};
    // Removing the allocation returns to equal arms, so the French sentence below covers the other
    // form of the arms clause.
    values.nums.erase("allocation_ratio");
    // The returned object has to stay alive: French applies for as long as it exists.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("participants_per_arm", 1544), error, 0),
              "Une étude en groupes parallèles nécessite 1\u202F544 participants par bras "
              "(3\u202F088 au total) pour que le rapport de variances estimé s’écarte de sa vraie valeur "
              "d’au plus 0,1, avec une confiance de 95\u202F%, en supposant un rapport de la "
              "variance du produit testé à celle de la référence de 0,5. L’intervalle est "
              "l’intervalle F d’un rapport de variances normales (chapitres 656 et 657 de "
              "PASS).");
    values.nums["allocation_ratio"] = 1.5;
    // The returned text is not compared. The calls are there to render further clauses in French,
    // such as unequal arms with recruits and the sentence of the test, before missing translations
    // are looked for.
    method.justification(values, solved("participants_per_arm", 30, 34), error, 0);
    method.justification(values, solved("participants_per_arm", 30, 34), test, 0.8);
    method.derived_extras(Inputs{}.values(), {});
    // This has to come after the calls above, so that the texts they rendered are covered too.
    french_texts::expect_no_missing_keys(method);
}

// The fixtures are addressed by position, so adding or moving one shifts the indices below and the
// totals of 55 and 27.
TEST(VarianceRatioMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    ASSERT_EQ(own.size(), 55u);
    int framed = 0;
    for (const Fixture& f : own) {
        // The comparison adds 0 or 1, which counts the fixtures whose only modifier is the frame.
        framed += f.modifiers == std::vector<std::string>{"frame"};
        // Fixtures that solve for anything but power expect a whole number of participants, hence
        // no tolerance at all; those for power carry their own.
        if (f.target != InferenceTarget::power) {
            EXPECT_EQ(f.expect_key, "participants_per_arm") << f.id;
            EXPECT_EQ(f.tolerance, 0) << f.id;
        }
    }
    EXPECT_EQ(framed, 27);
    // The positions picked are mostly the first and last of each run of examples, so a lost or
    // reordered entry shows up at the next boundary.
    EXPECT_EQ(own[0].id, "ruda-9.4.1.4-noninferiority");
    EXPECT_EQ(own[1].id, "pass-139-ex1-r0.8-size");
    EXPECT_EQ(own[2].id, "pass-139-ex1-r0.8-power");
    EXPECT_EQ(own[2].description, "the same design at 1033 per group => power 0.9002");
    EXPECT_EQ(own[13].id, "pass-139-ex2-hand");
    EXPECT_EQ(own[13].tolerance, 1e-7);
    EXPECT_EQ(own[14].id, "pass-656-ex1-conf0.95-w0.2");
    EXPECT_EQ(own[28].id, "pass-656-ex2-sachs");
    EXPECT_EQ(own[29].id, "pass-657-ex1-r0.05");
    EXPECT_EQ(own[34].id, "pass-657-ex2-direct");
    // The cells are numbered on from here across several chapters: index 42 is cell 7 and the last
    // index, 54, is cell 19.
    EXPECT_EQ(own[35].id, "pass-134-cell-0");
    EXPECT_EQ(own[35].description, "=2 R0 1, R1 0.5, power 0.9 => 90");
    EXPECT_EQ(own[42].id, "pass-136-cell-7");
    EXPECT_EQ(own[42].values.values.at("frame"), ParamValue::choice("non_inferiority"));
    EXPECT_EQ(own[42].values.values.at("margin"), ParamValue::real(1.21));
    EXPECT_EQ(own.back().id, "pass-138-cell-19");
    EXPECT_EQ(own.back().description, "sm R0 0.75, R1 0.5, N 266 => power 0.9505");
    // A tolerance of 5e-5 is half a unit in the fourth decimal, the precision to which the power
    // 0.9505 is quoted.
    EXPECT_EQ(own.back().tolerance, 5e-5);
}

// The title is compared word for word, while for the synonyms only the number is compared with the
// method's own list.
TEST(VarianceRatioMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Rapport de deux variances (test F)");
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
