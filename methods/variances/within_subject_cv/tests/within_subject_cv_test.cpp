// The within-subject CV method through its contract: its identity and schema,
// the refusals in their order, each model's standard error (the conditional
// model never reads the replicates, the simple one never reads σ*), the
// tails read under every frame, the margin kept with its sign, the
// conversions, the derived σ*, the sentences in English and French and the
// published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// Drives the method through its public calls with small hand-made inputs. The helpers build a
// valid starting point (cvs for the simple model, conditional for the other one, under for the
// analysis), and each test changes the few entries it is about. Expected powers come from
// normal_power or from a formula written out in the test, so the standard errors are worked out
// independently of the method. The last tests compare whole sentences, French texts and the list
// of published examples.
const VarianceWithinSubjectCv method;

// CV_T against CV_R with m replicates under the simple model, n per arm.
Inputs cvs(double cv_test, double cv_reference, double n, double m = 2) {
    // Leaves the allocation ratio, the model and the tails unset, so the tests built on it also
    // exercise the method's defaults: equal arms, simple model, two-sided. The reduction is
    // derived, so cvs(0.5, 0.7, n) enters 0.2.
    Inputs in;
    in.nums = {
        {"cv_reduction", cv_reference - cv_test}, {"cv_control", cv_reference}, {"replicates", m}};
    in.sizes = {{"subjects_per_arm", n}};
    return in;
}

// Keeps the CVs at 0.5 and 0.7, so the reduction stays 0.2 and just the two σ* set the standard
// error. The replicates are taken out to show that this model runs without them.
Inputs conditional(double star_test, double star_reference, double n) {
    Inputs in = cvs(0.5, 0.7, n);
    in.nums.erase("replicates");
    in.nums["sd_star_treatment"] = star_test;
    in.nums["sd_star_control"] = star_reference;
    in.choices["model"] = "conditional";
    return in;
}

// The level is 0.05 throughout. The default direction is higher_better because the effect is a
// reduction: a larger value favours the test product.
Analysis under(Frame frame, Direction direction = Direction::higher_better) {
    return {frame, 0.05, direction};
}

// Gives the expected power from the shared frame formula at a standard error worked out by the
// caller. The lambda ignores its argument because the standard error is the same at every
// hypothesised difference. A test using this therefore checks the standard error and the tails the
// method passes on, not the formula itself.
double normal_power(const Analysis& analysis, bool one_sided, double d, double se) {
    return z_approx::two_se_frame_power([&](double) { return se; }, one_sided, analysis, d, se, 0);
}

TEST(VarianceWithinSubjectCvMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "variance-within-subject-cv");
    EXPECT_EQ(method.metadata().title, "Two within-subject coefficients of variation");
    EXPECT_EQ(method.effect_param(), "cv_reduction");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Pins the order as well as the ids; the checks by position below rely on it, index 3 being
    // cv_reduction and index 6 sd_star_treatment.
    EXPECT_EQ(ids, (std::vector<std::string>{"cv_control", "cv_treatment", "cv_difference",
                                             "cv_reduction", "model", "replicates",
                                             "sd_star_treatment", "sd_star_control", "tails"}));
    EXPECT_TRUE(s.params[3].advanced);
    EXPECT_FALSE(s.params[6].required);
    // Asserted, since the next lines index into the group.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "cv_treatment");
    EXPECT_EQ(s.groups[0].canonical_variant, "cv_reduction");
    for (const ParameterisationVariant& v : s.groups[0].variants)
        EXPECT_FALSE(v.margin_label.has_value()) << v.id;
    EXPECT_EQ(s.size_axes.at(0).id, "subjects_per_arm");
    EXPECT_FALSE(s.targets[3].available);
}

// Several cases break two inputs at once, and the parameter named in the error shows which check
// comes first. Read together, they fix the order: direction, reduction, reference CV, both CVs
// positive, size, replicates, tails. The first case clears every number and must still be refused
// for its direction.
TEST(VarianceWithinSubjectCvMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        Analysis analysis;
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"lower is better", under(Frame::equality(), Direction::lower_better),
         [](Inputs& in) { in.nums.clear(); }, "direction", ""},
        {"no reduction", under(Frame::equality()),
         [](Inputs& in) {
             // Both inputs are missing; the reduction must be the one reported.
             in.nums.erase("cv_reduction");
             in.nums.erase("cv_control");
         },
         "cv_reduction", ""},
        {"no reference CV", under(Frame::equality()),
         [](Inputs& in) {
             // The size is missing too, so this places the reference CV before the size.
             in.nums.erase("cv_control");
             in.sizes.clear();
         },
         "cv_control", ""},
        // A reduction at or above CV_R leaves no positive test CV: the
        // reduction is at fault, not the reference CV.
        {"test CV zero", under(Frame::equality()),
         [](Inputs& in) {
             // The test CV becomes 0.7 − 0.7 = 0, exactly on the excluded boundary, and the absent
             // size must not be reported first.
             in.nums["cv_reduction"] = 0.7;
             in.sizes.clear();
         },
         "cv_reduction", "both coefficients of variation must be positive"},
        {"reference CV negative", under(Frame::equality()),
         [](Inputs& in) { in.nums["cv_control"] = -0.1; }, "cv_control",
         "both coefficients of variation must be positive"},
        {"no size", under(Frame::equality()),
         [](Inputs& in) {
             // With the replicates gone as well, the size must still be named first.
             in.sizes.clear();
             in.nums.erase("replicates");
         },
         "subjects_per_arm", ""},
        {"test arm below one", under(Frame::equality()),
         [](Inputs& in) {
             // The reference arm of 1.5 would pass alone; the test arm of 0.5·1.5 = 0.75 does not.
             // The missing replicates show that the arms are checked before them.
             in.nums["allocation_ratio"] = 0.5;
             in.sizes["subjects_per_arm"] = 1.5;
             in.nums.erase("replicates");
         },
         "subjects_per_arm", "each arm needs at least one subject"},
        {"no replicates", under(Frame::equality()), [](Inputs& in) { in.nums.erase("replicates"); },
         "replicates", ""},
        {"one replicate", under(Frame::equality()),
         [](Inputs& in) {
             // The unknown tails value is a second error, and the replicates are reported ahead of
             // it.
             in.nums["replicates"] = 1;
             in.choices["tails"] = "both";
         },
         "replicates", "a within-subject CV needs at least two replicates per subject"},
        // The conditional model asks for σ*, the test product's first, even
        // with replicates entered.
        {"conditional without σ*", under(Frame::equality()),
         [](Inputs& in) { in.choices["model"] = "conditional"; }, "sd_star_treatment", ""},
        {"conditional without the reference σ*", under(Frame::equality()),
         [](Inputs& in) {
             // With the test product's σ* present, the reference's is the next one missed.
             in.choices["model"] = "conditional";
             in.nums["sd_star_treatment"] = 0.3;
         },
         "sd_star_control", ""},
        // The tails are read under a margin frame too.
        {"unknown tails", under(Frame::non_inferiority(0.1)),
         [](Inputs& in) { in.choices["tails"] = "both"; }, "tails", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid input, so no change carries over to the next.
        Inputs in = cvs(0.5, 0.7, 20);
        c.change(in);
        const auto power = method.power(in.context(c.analysis));
        // Asserted because error() may not be read from a result that succeeded.
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        // An empty reason means that the parameter alone is checked.
        if (!c.reason.empty()) {
            EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
        }
    }
    // The conditional model never reads the replicates: one is accepted.
    Inputs one = conditional(0.3, 0.35, 20);
    // The simple model refuses this same value in the cases above.
    one.nums["replicates"] = 1;
    EXPECT_TRUE(method.power(one.context(under(Frame::equality()))).has_value());
    // One subject per arm is the lowest size accepted.
    EXPECT_TRUE(method.power(cvs(0.5, 0.7, 1).context(under(Frame::equality()))).has_value());
}

TEST(VarianceWithinSubjectCvMethod, EachModelsStandardError) {
    const Analysis ni = under(Frame::non_inferiority(0.1));
    // Simple: σ*² = CV²/(2m) + CV⁴ on each arm, the test arm k·n unrounded.
    Inputs simple = cvs(0.5, 0.7, 30, 3);
    // The test arm then holds 1.5·30 = 45 subjects, the first divisor in the expected value.
    simple.nums["allocation_ratio"] = 1.5;
    simple.nums["sd_star_treatment"] = 9;  // never read under the simple model
    // With m 3 the divisor 2m is 6, and the squares and fourth powers are 0.25 and 0.0625 for CV
    // 0.5, 0.49 and 0.2401 for CV 0.7. This gives 0.1042/45 + 0.3218/30 = 0.01304 and a standard
    // error of 0.114. Leaving the test arm at 30 or reading the entered σ* of 9 would move the
    // result far outside the tolerance.
    const double se = std::sqrt((0.25 / 6 + 0.0625) / 45 + (0.49 / 6 + 0.2401) / 30);
    EXPECT_NEAR(*method.power(simple.context(ni)), normal_power(ni, true, 0.2, se), 1e-15);
    // Conditional: the entered σ* alone.
    const double se_star = std::sqrt(0.09 / 15 + 0.1225 / 15);
    EXPECT_NEAR(*method.power(conditional(0.3, 0.35, 15).context(ni)),
                normal_power(ni, true, 0.2, se_star), 1e-15);
}

TEST(VarianceWithinSubjectCvMethod, TheMarginKeepsItsSignAndTheTailsMatterUnderEqualityOnly) {
    Inputs in = cvs(0.5, 0.7, 34);
    // With m 2 the variances are 0.125 and 0.3626, each over 34, and the standard error is 0.1198.
    const double se = std::sqrt((0.25 / 4 + 0.0625) / 34 + (0.49 / 4 + 0.2401) / 34);
    // A negative non-inferiority margin moves the bound the other way.
    for (const double margin : {0.1, -0.1}) {
        const Analysis ni = under(Frame::non_inferiority(margin));
        // Written out in full instead of through normal_power, so the sign of the margin is
        // checked independently. At 0.1 the argument is 0.3/0.1198 − 1.645 = 0.86 and the power
        // about 0.81; at −0.1 it is 0.1/0.1198 − 1.645 = −0.81 and the power about 0.21. Taking
        // the margin's absolute value would make the two equal.
        EXPECT_NEAR(*method.power(in.context(ni)),
                    dist::norm_cdf((0.2 + margin) / se - dist::norm_quantile(0.95)), 1e-15)
            << margin;
    }
    in.choices["tails"] = "one_sided";
    const double one = *method.power(in.context(under(Frame::superiority(0.1))));
    in.choices["tails"] = "two_sided";
    // Compared exactly: under a margin frame the tails must not enter the calculation at all.
    EXPECT_EQ(*method.power(in.context(under(Frame::superiority(0.1)))), one);
    const double two_sided = *method.power(in.context(under(Frame::equality())));
    in.choices["tails"] = "one_sided";
    // Under equality the one-sided critical value is 1.645 instead of 1.960, so the same reduction
    // of 0.2 is detected more often.
    EXPECT_GT(*method.power(in.context(under(Frame::equality()))), two_sided);
    // No difference: the two-sided power is the level.
    EXPECT_NEAR(*method.power(cvs(0.7, 0.7, 50).context(under(Frame::equality()))), 0.05, 1e-15);
}

TEST(VarianceWithinSubjectCvMethod, Conversions) {
    Inputs in;
    in.nums = {{"cv_control", 0.7}, {"cv_treatment", 0.5}, {"cv_difference", -0.2}};
    // Two layers are unwrapped: the outer one tells success from an error, the inner one whether
    // there was a value to convert. Here 0.7 − 0.5 = 0.2.
    EXPECT_NEAR(**method.to_canonical("effect", "cv_treatment", in.values()), 0.2, 1e-15);
    // The difference is test minus reference, so the reduction is its negative.
    EXPECT_NEAR(**method.to_canonical("effect", "cv_difference", in.values()), 0.2, 1e-15);
    // No range check here: a test CV above the reference gives a negative reduction.
    in.nums["cv_treatment"] = 0.9;
    EXPECT_NEAR(**method.to_canonical("effect", "cv_treatment", in.values()), -0.2, 1e-15);
    // Nothing is entered under cv_reduction, so the call succeeds with an empty value rather than
    // an error.
    EXPECT_FALSE(*method.to_canonical("effect", "cv_reduction", in.values()));
    in.nums.erase("cv_control");
    // The treatment CV needs its reference partner; without it the result is again empty, not an
    // error.
    EXPECT_FALSE(*method.to_canonical("effect", "cv_treatment", in.values()));
    // A name the method does not know is an error, unlike a missing value.
    EXPECT_EQ(method.to_canonical("effect", "sd_ratio", in.values()).error(),
              ComputeError::unknown_variant("effect", "sd_ratio"));
    // The variant is a valid one, so the error can come from the group alone.
    EXPECT_EQ(method.to_canonical("size", "cv_treatment", in.values()).error(),
              ComputeError::unknown_group("size"));

    Inputs back;
    back.nums = {{"cv_reduction", 0.2}, {"cv_control", 0.7}};
    // 0.7 − 0.2 may round in the last digit, hence the tolerance; the two checks after it are
    // exact, since a change of sign or a plain copy does not round.
    EXPECT_NEAR(method.from_canonical("effect", "cv_treatment", back.values())->at(0).value, 0.5,
                1e-15);
    EXPECT_EQ(method.from_canonical("effect", "cv_difference", back.values())->at(0).value, -0.2);
    EXPECT_EQ(method.from_canonical("effect", "cv_reduction", back.values())->at(0).value, 0.2);
    // In this direction an unknown variant gives an empty result, whereas to_canonical reports an
    // error for it.
    EXPECT_FALSE(method.from_canonical("effect", "sd_ratio", back.values()));
    // The difference and the reduction can do without the reference CV, but the treatment CV
    // cannot be recovered.
    back.nums.erase("cv_control");
    EXPECT_FALSE(method.from_canonical("effect", "cv_treatment", back.values()));
}

TEST(VarianceWithinSubjectCvMethod, DerivedSigmaStarUnderTheSimpleModelOnly) {
    Inputs in = cvs(0.5, 0.7, 34);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    // Asserted before the rows are read by index; the test product comes first.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "sd_star_treatment_derived");
    // From the simple model with m 2: √(0.25/4 + 0.0625) = √0.125 = 0.3536, and for the reference
    // √(0.49/4 + 0.2401) = √0.3626 = 0.6022. The tolerance is half a unit of the fourth decimal.
    EXPECT_NEAR(rows[0].value, 0.3536, 5e-5);
    EXPECT_NEAR(rows[1].value, 0.6022, 5e-5);
    EXPECT_EQ(rows[1].label, "σ* of the reference product under the simple model");
    // Under the conditional model σ* is an input, so there is nothing to derive.
    in.choices["model"] = "conditional";
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    // Back to the default simple model, this time without the replicates its formula divides by:
    // the list is empty rather than an error.
    in.choices.clear();
    in.nums.erase("replicates");
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(VarianceWithinSubjectCvMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> framed{{"frame", "non_inferiority"}};
    CanonicalSet values;
    values.nums = {{"cv_reduction", 0.2}, {"cv_control", 0.7}, {"alpha", 0.05}, {"replicates", 2}};
    // The non-inferiority frame among the choices is what makes the sentence say "one-sided"; no
    // tails are given.
    const Reported simple{Selection{none, framed}, {}, InferenceTarget::sample_size};
    // The total is 2·34 = 68, and the test CV of 0.5 is recovered as 0.7 − 0.2.
    EXPECT_EQ(method.justification(values, solved("subjects_per_arm", 34), simple, 0.8),
              "A parallel study with replicate measurements requires 34 subjects per arm (68 in "
              "all) to have 80.0% power for the one-sided normal test of the difference between "
              "the within-subject coefficients of variation at a significance level of 0.05, "
              "assuming a CV of 0.5 for the test product against 0.7 for the reference — a "
              "smaller CV being the better one — under Quan and Shih's simple random-effects "
              "model with 2 replicates per subject (Ruda, Vodi, Vazu and Zodovazozo, §9.2; PASS "
              "chapter 149).");
    // No frame is chosen here, so the sentence falls back on the two-sided test.
    const IdMap<std::string> conditional_model{{"model", "conditional"}};
    const Reported conditional{
        Selection{none, conditional_model}, {}, InferenceTarget::sample_size};
    // The solved size is the reference arm's: 15 there, 2·15 = 30 in the test arm, 45 in all. The
    // 17 is that arm's recruitment figure after dropout.
    values.nums["allocation_ratio"] = 2;
    const std::string unequal =
        method.justification(values, solved("subjects_per_arm", 15, 17), conditional, 0.81);
    // Just the parts that differ from the equal-arm sentence are searched for.
    EXPECT_NE(unequal.find("requires 15 subjects in the reference arm and 30 in the test arm (45 "
                           "in all; 17 recruited in the reference arm after dropout inflation) "
                           "to have 81.0% power for the two-sided normal test"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find("under Ruda and Tse's conditional random-effects model with the "
                           "entered σ* (Ruda"),
              std::string::npos)
        << unequal;

    // Held in a named variable so that French stays on for the rest of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Back to equal arms. The recruited size of 38 adds a clause the first English sentence lacks,
    // with 2·38 = 76 in all.
    values.nums.erase("allocation_ratio");
    EXPECT_EQ(method.justification(values, solved("subjects_per_arm", 34, 38), simple, 0.8),
              "Une étude en groupes parallèles avec mesures répétées nécessite 34 sujets par bras "
              "(68 au total\u202F; 38 par bras et 76 au total à recruter après majoration pour "
              "les sorties d’étude) pour atteindre une puissance de 80,0\u202F% avec le test "
              "normal unilatéral de la différence entre les coefficients de variation "
              "intra-sujet au seuil de signification de 0,05, en supposant un CV de 0,5 pour le "
              "produit testé contre 0,7 pour la référence — le CV le plus faible étant le "
              "meilleur — sous le modèle simple à effets aléatoires de Quan et Shih avec 2 "
              "réplicats par sujet (Ruda, Vodi, Vazu et Zodovazozo, §9.2\u202F; chapitre 149 de "
              "PASS).");
    values.nums["allocation_ratio"] = 2;
    // The results of this call and of those below are dropped. They run so that the French texts
    // for unequal arms, the conditional model, the derived rows and the refusals are looked up
    // before the final check for missing keys.
    method.justification(values, solved("subjects_per_arm", 15, 17), conditional, 0.81);
    Inputs in = cvs(0.5, 0.7, 20);
    method.derived_extras(in.values(), in.sizes);
    // Three refusals, one each: a single replicate, half a subject per arm, and a reduction of 1
    // that takes the test CV to 0.7 − 1 = −0.3.
    for (const auto& change : std::vector<std::function<void(Inputs&)>>{
             [](Inputs& i) { i.nums["replicates"] = 1; },
             [](Inputs& i) { i.sizes["subjects_per_arm"] = 0.5; },
             [](Inputs& i) { i.nums["cv_reduction"] = 1; }}) {
        Inputs bad = in;
        change(bad);
        method.power(bad.context());
    }
    // Must come last, after the calls whose texts it is meant to cover.
    french_texts::expect_no_missing_keys(method);
}

TEST(VarianceWithinSubjectCvMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Asserted because the fixed positions below would otherwise read past the end.
    ASSERT_EQ(own.size(), 26u);
    int framed = 0;
    for (const Fixture& f : own)
        framed += f.modifiers == std::vector<std::string>{"frame"};
    EXPECT_EQ(framed, 19);
    EXPECT_EQ(own[0].id, "ruda-9.2.1.4-noninferiority");
    EXPECT_EQ(own[1].id, "ruda-9.2.2.4-conditional");
    EXPECT_EQ(own[1].values.values.at("model"), ParamValue::choice("conditional"));
    EXPECT_EQ(own[2].id, "pass-149-ex1-d-0.1");
    EXPECT_EQ(own[4].id, "pass-149-ex1-d0");
    EXPECT_EQ(own[4].description,
              "equivalence within ±0.2, CV2 0.4, D1 0, two replicates, 90% power => 36 per group");
    EXPECT_EQ(own[7].id, "pass-149-ex2-hand");
    EXPECT_EQ(own[7].expected, 197);
    // The table cells start at position 8, so cell 17 lands at 25, the last of the 26.
    EXPECT_EQ(own[8].id, "pass-145-cell-0");
    EXPECT_EQ(own[8].description, "=2 margin 0, CV_T 0.5, CV_R 1.2, power 0.9 => 55");
    // Stored as an integer value, not as the real number 2.
    EXPECT_EQ(own[8].values.values.at("replicates"), ParamValue::integer(2));
    EXPECT_EQ(own.back().id, "pass-148-cell-17");
    EXPECT_EQ(own.back().description, "sm margin 0.1, CV_T 0.5, CV_R 0.7, N 302 => power 0.8006");
    // Half a unit of the fourth decimal, the last one printed in 0.8006.
    EXPECT_EQ(own.back().tolerance, 5e-5);
}

TEST(VarianceWithinSubjectCvMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Deux coefficients de variation intra-sujet");
    // The French list is checked by length, so a synonym added in one language alone fails here.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
