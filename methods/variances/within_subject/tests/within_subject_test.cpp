// The within-subject variance method through its contract: its identity and
// schema, the refusals in their order, the degrees of freedom of each design
// (Ruda's two examples on 26 each, unequal allocation, one subject per arm),
// the tails under a margin frame, the conversions, the derived rows at whole
// subjects, the sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/f_ratio_power.hpp"
#include "methods/variances/within_subject/within_subject.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

const VarianceWithinSubject method;

// Makes a valid set of inputs from a variance ratio, with n as the size of the reference arm or
// sequence. Tails are left out, and allocation too unless given, so tests built on it also
// exercise the method's defaults for absent inputs.
Inputs design(std::string_view kind, double rho, double m, double n,
              std::optional<double> allocation = {}) {
    Inputs in;
    in.nums = {{"log_variance_reduction", -std::log(rho)}, {"replicates", m}};
    if (allocation) in.nums["allocation_ratio"] = *allocation;
    in.choices = {{"design", std::string(kind)}};
    in.sizes = {{"subjects_per_group", n}};
    return in;
}

// Fixes alpha at 0.05 so that the cases differ by frame and direction alone.
Analysis under(Frame frame, Direction direction = Direction::higher_better) {
    return {frame, 0.05, direction};
}

TEST(VarianceWithinSubjectMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "variance-within-subject");
    EXPECT_EQ(method.metadata().module, "M16");
    EXPECT_EQ(method.metadata().title, "Two within-subject variances (replicated designs)");
    EXPECT_EQ(method.effect_param(), "log_variance_reduction");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Compares the whole list in order, so a moved parameter fails as surely as a missing one.
    EXPECT_EQ(ids, (std::vector<std::string>{"sd_within_control", "sd_within_treatment",
                                             "variance_ratio", "sd_ratio", "log_variance_reduction",
                                             "design", "replicates", "tails"}));
    EXPECT_EQ(s.params[2].label, "Ratio of within-subject variances (σ²_T/σ²_R)");
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].label,
              "Within-subject variability of the test product against the reference");
    // The default variant is not the first one listed, so the two are pinned separately.
    EXPECT_EQ(s.groups[0].default_variant, "sd_ratio");
    EXPECT_EQ(s.groups[0].variants.front().id, "sd_within_treatment");
    EXPECT_FALSE(s.groups[0].variants.front().margin_label.has_value());
    EXPECT_EQ(s.size_axes.at(0).id, "subjects_per_group");
    // Stops the test if the list is short, since fixed positions are read next. Index 2 is the
    // detectable effect, index 3 precision, which this method refuses because it offers no
    // interval.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_TRUE(s.targets[2].available);
    EXPECT_FALSE(s.targets[3].available);
    EXPECT_EQ(s.targets[3].target, InferenceTarget::precision);
}

// Proves the order of the checks as well as their presence: several cases break a later input
// along with the one under test, and the error must still name the earlier one.
TEST(VarianceWithinSubjectMethod, RefusalsInTheirOrder) {
    // The change is applied to a valid design. An empty reason means that just the parameter named
    // by the error is checked, not its text.
    struct Case {
        const char* what;
        Analysis analysis;
        std::function<void(Inputs&)> change;
        std::string param;
        std::string reason;
    };
    // Listed in the order in which the method makes its checks, from the direction down to the
    // tails.
    const std::vector<Case> cases = {
        // The direction comes before anything is read, then the margin.
        {"lower is better", under(Frame::equivalence(0), Direction::lower_better),
         [](Inputs& in) { in.nums.clear(); }, "direction", ""},
        {"no equivalence margin", under(Frame::equivalence(1e-13)),
         [](Inputs& in) { in.nums.clear(); }, "margin", ""},
        {"no effect", under(Frame::equality()),
         [](Inputs& in) {
             // With effect, replicates and size all gone, the error has to name the effect, which
             // is read first.
             in.nums.clear();
             in.sizes.clear();
         },
         "log_variance_reduction", ""},
        {"no replicates", under(Frame::equality()),
         [](Inputs& in) {
             // The size is removed too, which shows that replicates are asked for before it.
             in.nums.erase("replicates");
             in.sizes.clear();
         },
         "replicates", ""},
        {"one replicate", under(Frame::equality()),
         [](Inputs& in) {
             // The value is present but too small, and the size is missing: the range check on
             // replicates must come before the size is read.
             in.nums["replicates"] = 1;
             in.sizes.clear();
         },
         "replicates", "a within-subject variance needs at least two replicates per subject"},
        {"no size", under(Frame::equality()), [](Inputs& in) { in.sizes.clear(); },
         "subjects_per_group", ""},
        {"0.9 per arm", under(Frame::equality()),
         [](Inputs& in) { in.sizes["subjects_per_group"] = 0.9; }, "subjects_per_group",
         "each group needs at least one subject"},
        {"1 reference at allocation 0.5", under(Frame::equality()),
         [](Inputs& in) {
             // The reference arm passes with its one subject, but the test arm holds 0.5 × 1 =
             // 0.5, so this case reaches the second half of the size check.
             in.nums["allocation_ratio"] = 0.5;
             in.sizes["subjects_per_group"] = 1;
         },
         "subjects_per_group", "each group needs at least one subject"},
        {"one subject per sequence", under(Frame::equality()),
         [](Inputs& in) {
             // One subject in each sequence passes the check on group size, yet leaves (2 − 1)·(1
             // + 1 − 2) = 0 degrees of freedom, so the separate crossover refusal has to catch it.
             in.choices["design"] = "replicated_crossover";
             in.sizes["subjects_per_group"] = 1;
         },
         "subjects_per_group",
         "the replicated crossover needs more than one subject per sequence for a degree of "
         "freedom"},
        {"unknown tails", under(Frame::equality()),
         [](Inputs& in) { in.choices["tails"] = "both"; }, "tails", ""},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case, so a change made by one cannot leak into the next.
        Inputs in = design("parallel_replicates", 0.8, 2, 10);
        c.change(in);
        const auto power = method.power(in.context(c.analysis));
        // Reading the error of a successful result is undefined, so a case that is wrongly
        // accepted must stop here.
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        if (!c.reason.empty()) {
            EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
        }
    }
    // One subject per arm in parallel has m − 1 degrees of freedom a side;
    // two per sequence give the crossover (m − 1)·2; a margin of 1e-11.
    const Analysis equality = under(Frame::equality());
    // The expected value comes from the same power function the method calls, so the tight
    // tolerance is fair. What is tested is the wiring: the tails, the sign of the effect and the
    // degrees of freedom. Here (3 − 1)·1 gives 2 a side; the crossover below has (3 − 1)·(2 + 2 −
    // 2) = 4.
    EXPECT_NEAR(*method.power(design("parallel_replicates", 0.8, 3, 1).context(equality)),
                f_ratio_frame_power(false, equality, -std::log(0.8), 2, 2), 1e-15);
    EXPECT_NEAR(*method.power(design("replicated_crossover", 0.8, 3, 2).context(equality)),
                f_ratio_frame_power(false, equality, -std::log(0.8), 4, 4), 1e-15);
    // Sits right on the limit: 0.5 × 2 leaves exactly one test subject, which is accepted.
    EXPECT_TRUE(method.power(design("parallel_replicates", 0.8, 2, 2, 0.5).context(equality)));
    // The counterpart of the refused 1e-13 margin: one this small is still a margin, so a power is
    // returned even if it is of no practical use.
    EXPECT_TRUE(method.power(
        design("parallel_replicates", 1, 2, 20).context(under(Frame::equivalence(1e-11)))));
}

// Uses a non-inferiority frame and compares with the shared power function at degrees of freedom
// worked out by hand.
TEST(VarianceWithinSubjectMethod, EachDesignRunsOnItsDegreesOfFreedom) {
    struct Case {
        const char* what;
        Inputs in;
        double df_test, df_reference;
    };
    // A limit of 1.1 on the ratio of standard deviations is 1.21 on the ratio of variances, and ln
    // 1.21 = 2 ln 1.1, about 0.191.
    const double ni = 2 * std::log(1.1);
    // The unequal parallel case has different values on the two sides, so passing them in the
    // wrong order would show. In the last case the sequences hold 10 and 20, and (3 − 1)·(10 + 20
    // − 2) = 56 serves both products.
    const std::vector<Case> cases = {
        // Ruda's two examples: 13 per arm with 3 replicates and 14 per
        // sequence with 2 both give 26 degrees of freedom a product.
        {"parallel, 13 per arm, m 3", design("parallel_replicates", 4.0 / 9, 3, 13), 26, 26},
        {"crossover, 14 per sequence, m 2", design("replicated_crossover", 4.0 / 9, 2, 14), 26, 26},
        // Allocation 2 doubles the test side unrounded: 2 × 10.5 subjects.
        {"parallel at allocation 2", design("parallel_replicates", 4.0 / 9, 2, 10.5, 2), 21, 10.5},
        {"crossover at allocation 2", design("replicated_crossover", 4.0 / 9, 3, 10, 2), 56, 56},
    };
    for (const Case& c : cases) {
        const Analysis analysis = under(Frame::non_inferiority(ni));
        // The first argument is true because a margin frame is tested in one tail, even though
        // these inputs name no tails.
        EXPECT_NEAR(
            *method.power(c.in.context(analysis)),
            f_ratio_frame_power(true, analysis, -std::log(4.0 / 9), c.df_test, c.df_reference),
            1e-15)
            << c.what;
    }
}

TEST(VarianceWithinSubjectMethod, AMarginFrameIsOneSidedWhateverTheTails) {
    Inputs in = design("replicated_crossover", 0.6, 2, 30);
    // The margin is about 0.288 and the true effect, −ln 0.6, about 0.511, so the assumed effect
    // lies beyond the margin.
    const Analysis superiority = under(Frame::superiority(-std::log(0.75)));
    in.choices["tails"] = "two_sided";
    const double two = *method.power(in.context(superiority));
    in.choices["tails"] = "one_sided";
    // Exact equality is intended: if the tails are ignored, both calls do the same arithmetic.
    EXPECT_EQ(*method.power(in.context(superiority)), two);
    // Thirty per sequence with 2 replicates give (2 − 1)·(30 + 30 − 2) = 58 for both products.
    EXPECT_NEAR(two, f_ratio_frame_power(true, superiority, -std::log(0.6), 58, 58), 1e-15);
    // Under equality the tails decide.
    const double one_sided_equality = *method.power(in.context(under(Frame::equality())));
    // The choice was still one-sided when the equality power above was taken, so the order of
    // these lines matters. One tail puts all of alpha on the side of the effect, which gives the
    // higher power.
    in.choices["tails"] = "two_sided";
    EXPECT_GT(one_sided_equality, *method.power(in.context(under(Frame::equality()))));
}

TEST(VarianceWithinSubjectMethod, Conversions) {
    Inputs in;
    // Inputs of two variants are present together, so each conversion must pick out the ones it
    // needs by name.
    in.nums = {{"sd_within_control", 0.45}, {"sd_within_treatment", 0.45}, {"sd_ratio", 0.9}};
    // The outer dereference unwraps the error channel, the inner one the optional result. Equal
    // deviations have a ratio of exactly 1, so the logarithm is exactly 0.
    EXPECT_EQ(**method.to_canonical("effect", "sd_within_treatment", in.values()), 0.0);
    in.nums["sd_within_treatment"] = 0.3;
    // The variances are 0.2025 and 0.09, a ratio of 2.25, so c is about 0.811.
    const double c = std::log(0.45 * 0.45 / (0.3 * 0.3));
    EXPECT_NEAR(**method.to_canonical("effect", "sd_within_treatment", in.values()), c, 1e-15);
    // Going from a ratio of deviations to one of variances doubles the logarithm: −2 ln 0.9 is
    // about 0.211.
    EXPECT_NEAR(**method.to_canonical("effect", "sd_ratio", in.values()), -2 * std::log(0.9),
                1e-15);
    // A deviation that is zero or negative has no logarithm to take. That is reported as an empty
    // value, not as an error, hence the single dereference.
    for (const double bad : {0.0, -0.3}) {
        in.nums["sd_within_treatment"] = bad;
        EXPECT_FALSE(*method.to_canonical("effect", "sd_within_treatment", in.values())) << bad;
    }
    // A missing input is treated like an unusable one: still no error, just no value.
    in.nums.erase("sd_within_treatment");
    EXPECT_FALSE(*method.to_canonical("effect", "sd_within_treatment", in.values()));
    // Names the method doesn't know are errors, unlike values it can't use.
    EXPECT_EQ(method.to_canonical("effect", "cv", in.values()).error(),
              ComputeError::unknown_variant("effect", "cv"));
    EXPECT_EQ(method.to_canonical("other", "sd_ratio", in.values()).error(),
              ComputeError::unknown_group("other"));

    Inputs back;
    // Starts from the effect found above to close the round trip: 0.45·exp(−0.811/2) = 0.45/1.5 =
    // 0.3.
    back.nums = {{"log_variance_reduction", c}, {"sd_within_control", 0.45}};
    EXPECT_NEAR(method.from_canonical("effect", "sd_within_treatment", back.values())->at(0).value,
                0.3, 1e-15);
    EXPECT_NEAR(method.from_canonical("effect", "variance_ratio", back.values())->at(0).value,
                0.3 * 0.3 / (0.45 * 0.45), 1e-15);
    EXPECT_FALSE(method.from_canonical("effect", "cv", back.values()));
    // The effect fixes just the ratio of the deviations, so without the reference one the test
    // deviation cannot be recovered.
    back.nums.erase("sd_within_control");
    EXPECT_FALSE(method.from_canonical("effect", "sd_within_treatment", back.values()));
}

TEST(VarianceWithinSubjectMethod, DerivedRowsCountWholeSubjects) {
    Inputs in;
    in.nums = {{"replicates", 3}};
    // Captures the inputs by reference, so the design, allocation and replicates changed further
    // down take effect in later calls.
    const auto at = [&](double n) {
        return method.derived_extras(in.values(), {{"subjects_per_group", n}});
    };
    // 12.4 per arm is 13 a side: 26 and 26 degrees of freedom, 78 observations.
    std::vector<DerivedExtra> rows = at(12.4);
    // Guards the fixed positions read below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "df_treatment");
    EXPECT_EQ(rows[0].value, 26);
    EXPECT_EQ(rows[1].value, 26);
    EXPECT_EQ(rows[2].label, "Observations in all: subjects times m replicates");
    EXPECT_EQ(rows[2].value, 78);
    // The crossover at allocation 1.5: 13 and ⌈18.6⌉ = 19 per sequence.
    in.choices["design"] = "replicated_crossover";
    in.nums["allocation_ratio"] = 1.5;
    rows = at(12.4);
    // The crossover pools both sequences, (3 − 1)·(13 + 19 − 2) = 60, and gives that to each
    // product. The 19 comes from rounding up 1.5 × 12.4; rounding the reference first would give
    // 1.5 × 13 = 19.5 and so 20.
    EXPECT_EQ(rows[0].value, 2 * 30);
    EXPECT_EQ(rows[1].value, 2 * 30);
    EXPECT_EQ(rows[2].label, "Observations in all: subjects times 2m periods");
    // Each of the 32 subjects is measured 3 times on each of the two products, 192 observations in
    // all.
    EXPECT_EQ(rows[2].value, 2 * 3 * 32);
    // Without a size, and below without replicates, there is nothing to count, so no rows come
    // back at all instead of rows of zeros.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    in.nums.erase("replicates");
    EXPECT_TRUE(at(12).empty());
}

TEST(VarianceWithinSubjectMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    // This frame is what makes the first sentence say "one-sided"; the crossover choices further
    // down name no frame or tails and read as "two-sided".
    IdMap<std::string> choices{{"frame", "non_inferiority"}};
    CanonicalSet values;
    // The effect is ln 2.25, printed back in the sentence as the ratio 1/2.25 = 0.444444.
    values.nums = {{"log_variance_reduction", std::log(0.45 * 0.45 / 0.09)},
                   {"alpha", 0.05},
                   {"replicates", 3}};
    const Reported parallel{Selection{none, choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, solved("subjects_per_group", 13), parallel, 0.8),
              "A parallel design with 3 replicate measurements per subject requires 13 subjects "
              "per arm (26 in all) to have 80.0% power for the one-sided F test of the two "
              "within-subject variances at a significance level of 0.05, assuming a ratio of "
              "the test to the reference within-subject variance of 0.444444 — a smaller "
              "variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.1; PASS "
              "chapters 466 and 144).");
    // 1 + 1e-13 still counts as equal allocation, with recruits per sequence.
    values.nums["allocation_ratio"] = 1 + 1e-13;
    // Two measurements of each product make four periods, which is the 4 in the "2×4" of the
    // expected sentence.
    values.nums["replicates"] = 2;
    IdMap<std::string> crossover{{"design", "replicated_crossover"}};
    const Reported sequences{Selection{none, crossover}, {}, InferenceTarget::sample_size};
    // The third size, 16, is the number recruited per sequence and brings in the dropout clause,
    // with 2 × 16 = 32 in all. A power of 0.8123 is printed to one decimal as 81.2%.
    EXPECT_EQ(method.justification(values, solved("subjects_per_group", 14, 16), sequences, 0.8123),
              "A 2×4 replicated crossover, each subject receiving each product 2 times, "
              "requires 14 subjects per sequence (28 in all; 16 per sequence and 32 in all "
              "recruited after dropout inflation) to have 81.2% power for the two-sided F test "
              "of the two within-subject variances at a significance level of 0.05, assuming a "
              "ratio of the test to the reference within-subject variance of 0.444444 — a "
              "smaller variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.1; "
              "PASS chapters 466 and 144).");
    // With unequal sequences the sentence names each one: 20 in the reference, 1.5 × 20 = 30 in
    // the test sequence, 50 in all. Recruits are given for the reference sequence alone.
    values.nums["allocation_ratio"] = 1.5;
    const std::string unequal =
        method.justification(values, solved("subjects_per_group", 20, 23), sequences, 0.8);
    EXPECT_NE(unequal.find("requires 20 subjects in the reference sequence and 30 in the test "
                           "sequence (50 in all; 23 recruited in the reference sequence after "
                           "dropout inflation) to have"),
              std::string::npos)
        << unequal;

    // The language holds for as long as this object lives, so everything below it in the test is
    // rendered in French. The values still carry 2 replicates and an allocation of 1.5 from the
    // steps above.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("subjects_per_group", 20), parallel, 0.8),
              "Un plan parallèle avec 2 mesures répétées par sujet nécessite 20 sujets en bras de "
              "référence et 30 en bras du produit testé (50 au total) pour atteindre une "
              "puissance de 80,0\u202F% avec le test F unilatéral des deux variances intra-sujet "
              "au seuil de signification de 0,05, en supposant un rapport de la variance "
              "intra-sujet du produit testé à celle de la référence de 0,444444 — la variance "
              "la plus faible étant la meilleure (Ruda, Vodi, Vazu et Zodovazozo, "
              "§9.1\u202F; chapitres 466 et 144 de PASS).");
    // The calls from here to the loop are made for the texts they render, so their results are
    // dropped. Between them they cover both designs, equal and unequal allocation, and recruits.
    method.justification(values, solved("subjects_per_group", 20, 23), sequences, 0.8);
    values.nums.erase("allocation_ratio");
    method.justification(values, solved("subjects_per_group", 20, 23), sequences, 0.8);
    method.justification(values, solved("subjects_per_group", 20, 23), parallel, 0.8);
    Inputs in = design("parallel_replicates", 0.8, 2, 10);
    method.derived_extras(in.values(), in.sizes);
    in.choices["design"] = "replicated_crossover";
    method.derived_extras(in.values(), in.sizes);
    // One entry for each refusal with a text of its own: too few replicates, less than one subject
    // in a group, and a crossover with no degree of freedom.
    for (const auto& [m, n, kind] : {std::tuple{1.0, 10.0, "parallel_replicates"},
                                     {2.0, 0.5, "parallel_replicates"},
                                     {2.0, 1.0, "replicated_crossover"}})
        method.power(design(kind, 0.8, m, n).context());
    // Has to stay last, after the calls that render the texts it is about.
    french_texts::expect_no_missing_keys(method);
}

TEST(VarianceWithinSubjectMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Stops the test before fixed positions are read if an example was added or dropped.
    ASSERT_EQ(own.size(), 78u);
    int framed = 0;
    for (const Fixture& f : own) {
        // Adds 1 for each example whose modifier list is exactly "frame"; one with a further
        // modifier would not count. The other 21 have some other list.
        framed += f.modifiers == std::vector<std::string>{"frame"};
        if (f.target == InferenceTarget::sample_size) {
            EXPECT_EQ(f.expect_key, "subjects_per_group") << f.id;
            // A published size has to be met to the subject; tolerances above zero are kept for
            // other targets.
            EXPECT_EQ(f.tolerance, 0) << f.id;
        }
    }
    EXPECT_EQ(framed, 57);
    // The positions pinned from here on catch examples that are reordered as well as ones that are
    // changed.
    EXPECT_EQ(own[0].id, "ruda-9.1.1.4-noninferiority");
    EXPECT_EQ(own[0].values.values.at("replicates"), ParamValue::integer(3));
    EXPECT_EQ(own[1].values.values.at("design"), ParamValue::choice("replicated_crossover"));
    EXPECT_EQ(own[2].id, "pass-466-ex1-m2-r0.8");
    EXPECT_EQ(own[6].id, "pass-466-ex1-m2-r1");
    EXPECT_EQ(own[6].description,
              "parallel design with 2 replicates, equivalence limits 1/1.5 and 1.5, true ratio "
              "1, 90% power => 265 per group");
    EXPECT_EQ(own[14].id, "pass-466-ex2-hand");
    EXPECT_EQ(own[14].tolerance, 1e-7);
    EXPECT_EQ(own[15].id, "pass-144-ex1-r0.8");
    EXPECT_EQ(own[21].id, "pass-144-ex2-hand");
    EXPECT_EQ(own[21].tolerance, 2e-6);
    EXPECT_EQ(own[22].id, "pass-140-cell-0");
    EXPECT_EQ(own[22].description, "replicated_crossover, M 2, =2 R0 1, R1 0.5, power 0.9 => 46");
    // The tables' numbers as printed.
    EXPECT_EQ(own[23].values.values.at("variance_ratio"), ParamValue::real(0.66667));
    // The sources round two thirds differently, and the examples keep each rounding. Evening them
    // out would shift the effect, from 0.4050 at 0.667 to 0.4055 at 0.66667.
    EXPECT_EQ(own[28].values.values.at("variance_ratio"), ParamValue::real(0.667));
    EXPECT_EQ(own[35].values.values.at("variance_ratio"), ParamValue::real(0.4444));
    // The margin is entered as a ratio of variances, 1.21 = 1.1², not on the log scale that the
    // power function works on.
    EXPECT_EQ(own[35].values.values.at("margin"), ParamValue::real(1.21));
    // The table cells are numbered straight through across chapters, starting at index 22: cell 33
    // is at 55, and the last, cell 55, at 77.
    EXPECT_EQ(own[55].id, "pass-479-cell-33");
    EXPECT_EQ(own[55].values.values.at("variance_ratio"), ParamValue::real(0.44444444));
    EXPECT_EQ(own[54].id, "pass-467-cell-32");
    EXPECT_EQ(own[54].description,
              "parallel_replicates, M 2, =2 R0 1, R1 0.66667, N 257 => power 0.9004");
    EXPECT_EQ(own.back().id, "pass-474-cell-55");
    // Half a unit in the fourth decimal, the most that rounding to four places can move a printed
    // value.
    EXPECT_EQ(own.back().tolerance, 5e-5);
}

TEST(VarianceWithinSubjectMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // Taken before the texts are fetched, since they are rendered in the language in force at that
    // moment.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Deux variances intra-sujet (plans répliqués)");
    // The translated synonyms differ in wording, so their number is compared, which shows that
    // none was lost.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
