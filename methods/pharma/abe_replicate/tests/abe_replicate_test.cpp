// Average bioequivalence in replicate designs through its contract: the
// smallest size each design's degrees of freedom allow, the interaction SD
// the carryover designs refuse and the full replicate adds, the central-t
// route refused outside equivalence and floored at zero, unknown designs and
// routes, the conversions, the derived rows, the sentence in English and
// French, and the list of published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves all the tests, so none of them can leave a setting behind for the
// next.
const AbeReplicate method;
constexpr std::string_view axis = "participants_per_sequence";
// ln 1.25 is about 0.2231 and ln 0.8 is its exact opposite, so a single number gives both limits,
// 0.8 and 1.25 on the ratio scale.
const double limit = std::log(1.25);

const Analysis equivalence{Frame::equivalence(limit), 0.05, Direction::higher_better};

// Builds a complete set of inputs with one size per sequence. The size is a double because the
// tests probe fractional sizes on either side of a limit. The interaction SD is left out on
// purpose; a test that needs it adds it to nums afterwards.
Inputs design(std::string_view id, double n, double log_ratio = std::log(0.95), double sd_log = 0.3,
              std::string_view route = "exact_tost") {
    Inputs in;
    in.nums = {{"log_ratio", log_ratio}, {"sd_log", sd_log}};
    in.choices = {{"design", std::string(id)}, {"power_computed_by", std::string(route)}};
    in.sizes = {{std::string(axis), n}};
    return in;
}

// Rebuilds the whole refusal so that the degrees of freedom quoted in it are checked along with
// the wording. The number goes through the English formatter, so 0.98 and a plain 0 must both
// print as the message prints them.
std::string df_refusal(double df) {
    return "participants_per_sequence: the design must leave at least one error degree of "
           "freedom for the within-subject variance; it has " +
           engine::format_num_en(df) + " at this number of subjects per sequence";
}

// The degrees of freedom are linear in the size n per sequence, and each floor is the n at which
// they equal one. From the figures here they are 2n - 2 for the full replicate, 4n - 4 for
// dual_trr_rtt, 6n - 5 for four_period_trrt_rttr, 4n - 3 for balaam and 12n - 5 for
// four_period_four_sequence.
TEST(AbeReplicate, EachDesignNeedsOneErrorDegreeOfFreedom) {
    struct Case {
        std::string design;
        double floor;
        double df_just_below;
    };
    for (const Case& c : {Case{"full_replicate_trtr_rtrt", 1.5, 0.98},
                          Case{"dual_trr_rtt", 1.25, 0.96}, Case{"four_period_trrt_rttr", 1, 0.94},
                          Case{"balaam", 1, 0.96}, Case{"four_period_four_sequence", 0.5, 0.88}}) {
        // Exactly one degree of freedom is accepted, so the bound is inclusive: 12 x 0.5 - 5 = 1
        // for the four-sequence design. Here "power" is the text expected when a value came back
        // instead of a refusal.
        EXPECT_EQ(refusal_of(method.power(design(c.design, c.floor).context(equivalence))), "power")
            << c.design;
        // A hundredth of a subject less must be refused, with the exact shortfall in the message:
        // 2 x 1.49 - 2 = 0.98 for the full replicate and 4 x 1.24 - 4 = 0.96 for dual_trr_rtt.
        EXPECT_EQ(refusal_of(method.power(design(c.design, c.floor - 0.01).context(equivalence))),
                  df_refusal(c.df_just_below))
            << c.design;
    }
    // The same refusal at a whole size: one subject per sequence leaves 2 x 1 - 2 = 0 degrees of
    // freedom.
    EXPECT_EQ(refusal_of(method.power(design("full_replicate_trtr_rtrt", 1).context(equivalence))),
              df_refusal(0));
}

// Two rules in one test: a carryover design takes an interaction SD of zero but no other value,
// and the full replicate adds the interaction variance to the within-subject variance.
TEST(AbeReplicate, InteractionEntersTheFullReplicateAndIsRefusedByTheCarryoverDesigns) {
    const std::string refusal =
        "sd_interaction: Chen, Ruda and Li's analysis of variance has no subject-by-formulation "
        "interaction term, so the interaction SD enters only the four-period full replicate "
        "analysed by subject contrasts; set it to zero for this design";
    for (const std::string design_id :
         {"dual_trr_rtt", "four_period_trrt_rttr", "four_period_four_sequence", "balaam"}) {
        Inputs in = design(design_id, 10);
        // An explicit zero must behave like an absent value, since a form may send the field even
        // where the design has no use for it.
        in.nums["sd_interaction"] = 0;
        EXPECT_EQ(refusal_of(method.power(in.context(equivalence))), "power") << design_id;
        in.nums["sd_interaction"] = 0.1;
        EXPECT_EQ(refusal_of(method.power(in.context(equivalence))), refusal) << design_id;
        // The interaction refusal comes before the degrees of freedom.
        in.sizes[std::string(axis)] = 0.1;
        // At 0.1 subjects per sequence the degrees of freedom are negative, -2.6 for balaam, so
        // both refusals apply and the test shows which one is reported.
        EXPECT_EQ(refusal_of(method.power(in.context(equivalence))), refusal) << design_id;
    }
    // Variances add, not SDs: 0.3² + 0.4² = 0.09 + 0.16 = 0.25, whose root is 0.5. A design with
    // an SD of 0.5 and no interaction must therefore have the same power.
    Inputs with = design("full_replicate_trtr_rtrt", 12, std::log(0.95), 0.3);
    with.nums["sd_interaction"] = 0.4;
    const Inputs pooled = design("full_replicate_trtr_rtrt", 12, std::log(0.95), 0.5);
    const auto a = method.power(with.context(equivalence));
    const auto b = method.power(pooled.context(equivalence));
    ASSERT_TRUE(a && b);
    // The sum of the squares of 0.3 and 0.4 is rounded in binary and its root need not be exactly
    // 0.5, so the two powers are compared within a tolerance rather than for equality.
    EXPECT_NEAR(*a, *b, 1e-15);
}

TEST(AbeReplicate, CentralTIsTheEquivalencePowerOnlyAndFlooredAtZero) {
    const std::string refusal =
        "power_computed_by: Chen, Ruda and Li's central-t approximation is the power of the "
        "equivalence test only; choose the equivalence hypothesis, or compute the power exactly";
    // An SD of sqrt(ln 1.16) is a CV of 40%, as 1.16 = 1 + 0.4². With 5 per sequence the standard
    // error is sqrt(0.75 x 0.1484 / 5), about 0.149, on 16 degrees of freedom. The interval's
    // half-width is then about 1.746 x 0.149 = 0.26, more than the limit of 0.223, so the
    // approximation falls below zero before it is floored.
    const Inputs dual =
        design("dual_trr_rtt", 5, std::log(0.96), std::sqrt(std::log(1.16)), "central_t");
    // The inputs are the same ones that give a value under equivalence further down, so the frame
    // alone causes these refusals.
    for (const Frame frame :
         {Frame::equality(), Frame::superiority(limit), Frame::non_inferiority(limit)}) {
        EXPECT_EQ(refusal_of(method.power(dual.context({frame, 0.05, Direction::higher_better}))),
                  refusal);
    }
    const auto floored = method.power(dual.context(equivalence));
    ASSERT_TRUE(floored);
    // The comparison is exact because a floored result is zero itself, not a small negative or
    // positive remainder.
    EXPECT_EQ(*floored, 0.0);
    // The direction plays no part in the central-t route.
    const Inputs balaam = design("balaam", 5, 0.05, 0.1, "central_t");
    const auto higher = method.power(balaam.context(equivalence));
    const auto lower =
        method.power(balaam.context({Frame::equivalence(limit), 0.05, Direction::lower_better}));
    ASSERT_TRUE(higher && lower);
    EXPECT_EQ(*higher, *lower);
}

// A log ratio of 0 is a ratio of 1, and sqrt(ln 1.09) is the SD of a 30% CV, since 1.09 = 1 +
// 0.3². If the search gives no size, value_or(-1) turns that into an ordinary mismatch with 9
// instead of reading an empty result.
TEST(AbeReplicate, TheFullReplicateAtCv30AndRatio1Needs9PerSequence) {
    Inputs in = design("full_replicate_trtr_rtrt", 2, 0, std::sqrt(std::log(1.09)));
    EXPECT_EQ(in.solve(method, 0.8, equivalence).value_or(-1), 9);
}

// Of the three calls, power can return a refusal, while the derived rows and the sentence have no
// way to report an error. For an unknown design those two must come back empty instead of
// describing some other design.
TEST(AbeReplicate, RefusesUnknownDesignsAndRoutesWithoutRowsOrSentence) {
    Inputs in = design("williams", 10);
    EXPECT_EQ(refusal_of(method.power(in.context(equivalence))),
              "design: `williams` is not one of the replicate designs");
    EXPECT_TRUE(method.derived_extras(in.values(), {{std::string(axis), 10}}).empty());
    CanonicalSet values;
    values.nums = {{"log_ratio", 0}, {"sd_log", 0.3}, {"alpha", 0.05}};
    const Reported reported{Selection{in.variants, in.choices}, {}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 10), reported, 0.8), "");

    // The design is valid this time, so the check on the route is the one that answers, quoting
    // the id it was given.
    Inputs route = design("balaam", 10, 0, 0.3, "simulation");
    EXPECT_EQ(refusal_of(method.power(route.context(equivalence))),
              "power_computed_by: `simulation` is not one of the ways the power can be computed");
    Inputs missing = design("balaam", 10);
    // Removing a required input must give a refusal that names it, not a power computed from a
    // default.
    missing.nums.erase("sd_log");
    EXPECT_EQ(refusal_of(method.power(missing.context(equivalence))), "missing sd_log");
}

// A conversion has two levels of result: the outer one fails when the conversion itself is
// refused, and the inner one is empty when the input has no canonical value, such as the logarithm
// of a zero ratio.
TEST(AbeReplicate, ConvertsTheCvAndTheRatioBothWays) {
    Inputs in;
    in.nums = {{"cv", 0.3}, {"mean_ratio", 0.8}, {"percent_change", -100}};
    // value() opens the outer result and the star opens the inner one. The SD is sqrt(ln(1 +
    // 0.3²)) = sqrt(0.0861777), about 0.29356.
    const double sd = *method.to_canonical("spread", "cv", in.values()).value();
    EXPECT_NEAR(sd, 0.29356037920852396, 1e-15);
    EXPECT_NEAR(*method.to_canonical("effect", "ratio", in.values()).value(), std::log(0.8), 1e-16);
    // A change of -100% means a ratio of 0, which has no logarithm. The outer result still
    // succeeds, so value() does not throw, and the inner one is empty.
    EXPECT_FALSE(method.to_canonical("effect", "percent", in.values()).value());
    in.nums = {{"cv", 0}, {"mean_ratio", 0}};
    // A CV of 0 would give an SD of 0, and it is treated like the zero ratio below: no canonical
    // value, but no refusal either.
    EXPECT_FALSE(method.to_canonical("spread", "cv", in.values()).value());
    EXPECT_FALSE(method.to_canonical("effect", "ratio", in.values()).value());
    // There is no value() here: this spread variant is refused outright, so it is the outer result
    // that must be false.
    EXPECT_FALSE(method.to_canonical("spread", "paired_differences", in.values()));

    Inputs canonical;
    // The SD found above goes back in, so the next check is a round trip that must return the CV
    // of 0.3.
    canonical.nums = {{"sd_log", sd}, {"log_ratio", std::log(0.95)}};
    const auto cv = method.from_canonical("spread", "cv", canonical.values());
    ASSERT_TRUE(cv);
    EXPECT_NEAR(cv->front().value, 0.3, 1e-15);
    const auto percent = method.from_canonical("effect", "percent", canonical.values());
    ASSERT_TRUE(percent);
    // The percent change is 100 x (0.95 - 1) = -5. Subtracting 1 loses leading digits and the
    // factor of 100 enlarges the rounding, hence a wider tolerance than for the CV.
    EXPECT_NEAR(percent->front().value, -5, 1e-13);
}

// The rows are read by position below, so their order is part of what is tested. Which rows appear
// depends on the design and on whether an equivalence frame comes with a margin.
TEST(AbeReplicate, DerivedRowsFollowTheDesignAndTheFrame) {
    Inputs in = design("full_replicate_trtr_rtrt", 0, 0, 0.3);
    in.nums["sd_interaction"] = 0.4;
    // The margin is entered as a negative number, ln 0.8. The rows must still show +ln 1.25, with
    // 1.25 as the upper and 0.8 as the lower limit.
    in.nums["margin"] = std::log(0.8);
    in.choices["frame"] = "equivalence";
    // The size carries the kind of noise a search can leave. Plain rounding up would make it 13
    // per sequence and 26 in all, whereas the rows must say 24.
    const auto rows = method.derived_extras(in.values(), {{std::string(axis), 12.0000000001}});
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::string>{
                       "sequences", "periods", "variance_factor", "sd_contrast",
                       "participants_total", "df_error", "se_log_ratio", "margin_log_scale",
                       "equivalence_limit_upper", "equivalence_limit_lower"}));
    // The contrast SD combines both sources of variation: sqrt(0.3² + 0.4²) = 0.5.
    EXPECT_NEAR(rows[3].value, 0.5, 1e-15);
    EXPECT_EQ(rows[4].value, 24);
    // Twelve in each of two sequences leave 2 x 12 - 2 = 22 degrees of freedom.
    EXPECT_EQ(rows[5].value, 22);
    // The standard error is sqrt(factor x SD² / n), here with a factor of 0.5 and an SD of 0.5:
    // sqrt(0.5 x 0.25 / 12), about 0.102.
    EXPECT_NEAR(rows[6].value, std::sqrt(0.5 * 0.25 / 12), 1e-15);
    EXPECT_NEAR(rows[7].value, std::log(1.25), 1e-15);
    EXPECT_NEAR(rows[8].value, 1.25, 1e-15);
    EXPECT_NEAR(rows[9].value, 0.8, 1e-15);

    // A carryover design has no contrast row, and no interaction in its error.
    Inputs dual = design("dual_trr_rtt", 0, 0, 0.3);
    const auto plain = method.derived_extras(dual.values(), {{std::string(axis), 10}});
    // Six rows remain: the contrast row goes with the design, and the four margin rows go because
    // neither a margin nor a frame is set. The assertion stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(plain.size(), 6u);
    EXPECT_EQ(plain[3].id, "participants_total");
    // 4 x 10 - 4 = 36 degrees of freedom. Without the contrast row, every later row sits one place
    // earlier than in the first half of the test.
    EXPECT_EQ(plain[4].value, 36);
    EXPECT_NEAR(plain[5].value, std::sqrt(0.75 * 0.09 / 10), 1e-15);
}

// The full sentence is checked word for word once, for the full replicate. Balaam's design is
// checked by its distinctive parts, and the remaining calls run the texts in French.
TEST(AbeReplicate, SentenceNamesDesignTestRouteAndLimits) {
    CanonicalSet values;
    values.nums = {{"log_ratio", std::log(0.95)},
                   {"sd_log", std::sqrt(std::log(1.09))},
                   {"sd_interaction", 0.1},
                   {"alpha", 0.05},
                   {"margin", std::log(1.25)}};
    IdMap<std::string> variants;
    // Neither a design nor a route is chosen, so the expected sentence also fixes the defaults:
    // the four-period full replicate with exact power.
    IdMap<std::string> choices = {{"frame", "equivalence"}};
    const Reported reported{Selection{variants, choices}, {}};
    // The numbers follow from 12 per sequence: 24 in two sequences, 22 degrees of freedom, and
    // 0.8123 shown as 81.2%. The 14 is the recruited size and must not enter the total or the
    // degrees of freedom.
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 12, 14), reported, 0.8123),
              "A four-period, two-sequence full replicate crossover (TRTR | RTRT) requires 12 "
              "participants per sequence (14 recruited per sequence after dropout inflation), 24 "
              "in all, for 81.2% power at a one-sided significance level of 0.05, assuming a "
              "true ratio of geometric means of 0.95 and a within-subject coefficient of "
              "variation of 0.3, with a subject-by-formulation interaction SD of 0.1 on the log "
              "scale. The exposure is log-transformed and the two one-sided t tests are made on "
              "each subject's test-minus-reference contrast (Ruda, Vodi, Vazu and Zodovazozo "
              "2017, §3.3 and §10.4), on 22 degrees of freedom; the power is computed exactly. "
              "The equivalence limits are 0.8 to 1.25 on the ratio scale.");

    // No frame is chosen here, and the expected wording is that of a two-sided test at a two-sided
    // level.
    IdMap<std::string> plain = {{"design", "balaam"}, {"power_computed_by", "central_t"}};
    values.nums.erase("sd_interaction");
    const std::string balaam = method.justification(values, contract_inputs::solved(axis, 5),
                                                    Reported{Selection{variants, plain}, {}}, 0.8);
    // Five per sequence in four sequences make 20 in all and 4 x 5 - 3 = 17 degrees of freedom. A
    // failure prints the missing piece together with the whole sentence, so the difference can be
    // read from the log.
    for (const std::string piece :
         {"Balaam's two-period, four-sequence crossover (TT | RR | TR | RT) requires 5 "
          "participants per sequence, 20 in all",
          "at a two-sided significance level",
          "the two-sided t test is made by the analysis of "
          "variance with subject, period, formulation and first-order carryover effects",
          "on 17 degrees of freedom; the power is computed by Chen, Ruda and Li's central-t "
          "approximation, the form PASS prints."}) {
        EXPECT_NE(balaam.find(piece), std::string::npos) << piece << "\n" << balaam;
    }
    // The margin is still among the values, so this shows that the frame, not the presence of a
    // margin, brings in the closing sentence about limits.
    EXPECT_EQ(balaam.find("equivalence limits"), std::string::npos);

    // The language stays French for as long as this object lives, which is the rest of the test.
    // English expectations therefore have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const std::string design_id :
         {"full_replicate_trtr_rtrt", "dual_trr_rtt", "four_period_trrt_rttr",
          "four_period_four_sequence", "balaam"}) {
        // Five designs by three frames give 15 sentences. Their text is discarded; the loop is
        // there to render each combination in French.
        for (const std::string frame : {"equivalence", "equality_two_sided", "non_inferiority"}) {
            IdMap<std::string> each = {{"design", design_id}, {"frame", frame}};
            (void)method.justification(values, contract_inputs::solved(axis, 5, 6),
                                       Reported{Selection{variants, each}, {}}, 0.8);
        }
    }
    values.nums["sd_interaction"] = 0.1;
    (void)method.justification(values, contract_inputs::solved(axis, 5, 6), reported, 0.8);
    (void)method.justification(values, contract_inputs::solved(axis, 5),
                               Reported{Selection{variants, plain}, {}}, 0.8);
    // These calls reach the refusals one by one: the interaction, too few degrees of freedom (4 x
    // 0.5 - 3 = -1), central-t without an equivalence analysis, an unknown route and an unknown
    // design.
    Inputs bad = design("dual_trr_rtt", 10);
    bad.nums["sd_interaction"] = 0.1;
    (void)method.power(bad.context(equivalence));
    (void)method.power(design("balaam", 0.5).context(equivalence));
    (void)method.power(design("balaam", 5, 0, 0.1, "central_t").context());
    (void)method.power(design("balaam", 5, 0, 0.1, "other").context(equivalence));
    (void)method.power(design("other", 5).context(equivalence));
    // A margin with the equivalence frame is needed for the limit rows to appear, so their labels
    // are rendered as well.
    Inputs rows = design("full_replicate_trtr_rtrt", 5);
    rows.nums["margin"] = 0.2;
    rows.choices["frame"] = "equivalence";
    (void)method.derived_extras(rows.values(), {{std::string(axis), 5}});
    // This check comes last, after the calls above have rendered their texts.
    french_texts::localized_and_checked(method);
}

// Fixes the size, identity and order of the example list, so an example that is dropped, repeated
// or moved shows up as a failure here.
TEST(AbeReplicate, ListsItsPublishedExamplesOnceInTheSameOrder) {
    const std::vector<Fixture> examples = method.fixtures();
    ASSERT_EQ(examples.size(), 199u);
    std::set<std::string> ids;
    std::size_t chen_ruda_li = 0;
    for (const Fixture& f : examples) {
        ids.insert(f.id);
        if (f.id.starts_with("ccl-1997-")) ++chen_ruda_li;
        EXPECT_EQ(f.modifiers, std::vector<std::string>{"frame"}) << f.id;
        // A sample size example must expect a whole number; a fraction would point to a value
        // typed into the wrong kind of example.
        if (f.target == InferenceTarget::sample_size) {
            EXPECT_EQ(f.expected, std::floor(f.expected)) << f.id;
        }
    }
    // The set drops repeats, so equal counts prove that no id occurs twice.
    EXPECT_EQ(ids.size(), examples.size());
    EXPECT_EQ(chen_ruda_li, 165u);
    EXPECT_EQ(examples.front().id, "pass-545-ex1-n10");
    EXPECT_EQ(examples.front().expected, 0);
    EXPECT_EQ(examples.back().id, "davit-2012-t1-cv75-gmr110");
    EXPECT_FALSE(ids.contains("ccl-1997-t1-power80-cv10-theta5"));
    EXPECT_TRUE(ids.contains("ccl-1997-t4-power90-cv10-theta5"));
    const std::vector<Fixture> again = method.fixtures();
    // Both lists must have the same length before the loop indexes them side by side.
    ASSERT_EQ(again.size(), examples.size());
    for (std::size_t i = 0; i < again.size(); ++i)
        EXPECT_EQ(again[i].id, examples[i].id);
}

}  // namespace
}  // namespace sorvelt::pharma
