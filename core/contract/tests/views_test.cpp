/*
 * Exercises the borrowed views over a request's maps and rows: lookups with and without a match,
 * cancellation, contexts rebuilt over other maps, quoting in English and French, and the parsing
 * of directions and sidedness. Several checks compare addresses instead of contents, because the
 * views must refer to the caller's storage and not to a copy.
 */
#include <gtest/gtest.h>

#include "core/contract/views.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {
namespace {

// Sets only the id and the display text. With no unit given, `quote` returns the display text
// unchanged.
AssumptionRow row(std::string id, std::string display) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.display = std::move(display);
    return r;
}

// Owns the storage behind the views below, so each test keeps one in a local that outlives them.
// The `rates` and `empty` lists separate a filled list from one that is present but has no
// elements.
struct Maps {
    IdMap<double> nums{{"sd", 2.5}, {"standardised_difference", 0.4}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    IdMap<std::string> variants{{"effect", "standardised"}};
    IdMap<std::vector<double>> vectors{{"empty", {}}, {"rates", {0.1, 0.2}}};
    IdMap<double> sizes{{"participants_per_arm", 42.0}};
    Values values() const { return {nums, vectors, Selection{variants, choices}}; }
    PowerContext context(const CancelCheck* cancel = nullptr) const {
        return {nums, choices, vectors, sizes, Analysis{}, nullptr, cancel};
    }
};

TEST(Values, LookupsAnswerAbsenceOrTheCallersDefault) {
    const Maps m;
    const Values v = m.values();
    // Comparing an optional with a plain number also requires it to be present, so no separate
    // check is needed.
    EXPECT_EQ(v.num("standardised_difference"), 0.4);
    EXPECT_FALSE(v.num("difference").has_value());
    EXPECT_EQ(v.choice("frame", "equality_two_sided"), "equality_two_sided");
    EXPECT_EQ(v.choice("tails", "two_sided"), "one_sided");
    EXPECT_EQ(v.variant("effect", "means"), "standardised");
    // The fixture has a number called `sd` but no variant group `spread`, so this answer is the
    // caller's fallback.
    EXPECT_EQ(v.variant("spread", "sd"), "sd");
    ASSERT_TRUE(v.vector("rates").has_value());
    EXPECT_EQ(v.vector("rates")->size(), 2u);
    EXPECT_FALSE(v.vector("absent").has_value());
}

TEST(Values, EmptyListIsPresentForConversionsButMissingForPower) {
    const Maps m;
    // The `Values` temporary dies at the end of this statement, but the span points into
    // `m.vectors` and stays valid.
    const auto listed = m.values().vector("empty");
    ASSERT_TRUE(listed.has_value());
    EXPECT_TRUE(listed->empty());
    // An empty list and an absent one give the same error, each naming the id asked for, so a
    // caller cannot tell them apart through the context.
    EXPECT_EQ(m.context().vector("empty").error(), ComputeError::missing_parameter("empty"));
    EXPECT_EQ(m.context().vector("absent").error(), ComputeError::missing_parameter("absent"));
    // Equal data pointers show that the span covers the stored list itself.
    EXPECT_EQ(m.context().vector("rates")->data(), m.vectors.at("rates").data());
}

// Three situations count as not cancelled: no pointer, a pointer to an empty check, and a check
// that answers false. The empty one matters because it must be tested before it is called.
TEST(PowerContext, CancelledAsksTheCheckWhenThereIsOne) {
    const Maps m;
    const CancelCheck empty;
    const CancelCheck stop = [] { return true; };
    const CancelCheck go_on = [] { return false; };
    EXPECT_FALSE(m.context().cancelled());
    EXPECT_FALSE(m.context(&empty).cancelled());
    EXPECT_FALSE(m.context(&go_on).cancelled());
    EXPECT_TRUE(m.context(&stop).cancelled());
}

TEST(PowerContext, OtherSizesOrNumbersKeepEverythingElse) {
    const Maps m;
    const CancelCheck stop = [] { return true; };
    const PowerContext ctx = m.context(&stop);
    // One map stands in for sizes and then for numbers. Only its address is compared, so its
    // contents play no part in the second use.
    const IdMap<double> looks{{"participants_per_arm", 21.0}};
    const PowerContext half = ctx.at_sizes(looks);
    EXPECT_EQ(&half.sizes, &looks);
    EXPECT_EQ(&half.nums, &m.nums);
    EXPECT_EQ(half.cancel, &stop);
    const PowerContext scaled = ctx.with_nums(looks);
    EXPECT_EQ(&scaled.nums, &looks);
    EXPECT_EQ(&scaled.sizes, &m.sizes);
    EXPECT_EQ(scaled.choice("tails", "two_sided"), "one_sided");
}

TEST(Reported, QuotesTheFirstRowAsShownElseTheNumberInTheThreadsForm) {
    const Maps m;
    // `alpha` appears twice on purpose: lookups must stop at `rows[0]` and never reach `second`.
    const std::vector<AssumptionRow> rows = {row("alpha", "0.025 (one-sided)"), row("sd", "2.5"),
                                             row("alpha", "second")};
    const Reported reported{Selection{m.variants, m.choices}, rows, InferenceTarget::sample_size};
    // The 0.05 passed in is ignored because a row exists; it would be formatted only if there were
    // none, as for `margin` below.
    EXPECT_EQ(reported.quote("alpha", 0.05), "0.025 (one-sided)");
    EXPECT_EQ(reported.row("alpha"), &rows[0]);
    EXPECT_EQ(reported.display("sd"), "2.5");
    EXPECT_FALSE(reported.display("margin").has_value());
    EXPECT_EQ(reported.row("margin"), nullptr);
    EXPECT_EQ(reported.quote("margin", 0.05), "0.05");
    EXPECT_EQ(reported.choice("frame", "equality_two_sided"), "equality_two_sided");
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(reported.quote("margin", 0.05), "0,05");
    // French formatting groups thousands with a narrow no-break space and uses a decimal comma, so
    // 1234.5 becomes `1 234,5`.
    EXPECT_EQ(reported.quote("margin", 1234.5), "1\u202F234,5");
    // A row's text is quoted as stored, so its decimal point survives the switch to French.
    EXPECT_EQ(reported.quote("alpha", 0.05), "0.025 (one-sided)");
}

TEST(Direction, FromChoiceAcceptsExactlyTheTwoIds) {
    EXPECT_EQ(direction_from_choice("higher_better"), Direction::higher_better);
    EXPECT_EQ(direction_from_choice("lower_better"), Direction::lower_better);
    // Matching is case-sensitive, and the error repeats the rejected text between backticks.
    EXPECT_EQ(direction_from_choice("Lower_better").error(),
              ComputeError::invalid_parameter("direction",
                                              "`Lower_better` is not one of the directions"));
    auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(direction_from_choice("").error(),
              ComputeError::invalid_parameter("direction",
                                              "`` ne désigne aucun des sens admis pour l’effet"));
}

// Only the equality frame consults the tails choice. Non-inferiority, superiority and equivalence
// are one-sided even when the choice says `two_sided`.
TEST(Analysis, SidednessFromTheFrameAndTheTailsChoice) {
    struct Case {
        Frame frame;
        std::optional<std::string> tails;
        Sidedness expected;
    };
    // Under equality, only the exact id `one_sided` gives one side: a missing choice and the
    // capitalised `One_sided` both come out two-sided.
    const Case cases[] = {
        {Frame::equality(), std::nullopt, Sidedness::two_sided},
        {Frame::equality(), "two_sided", Sidedness::two_sided},
        {Frame::equality(), "one_sided", Sidedness::one_sided},
        {Frame::equality(), "One_sided", Sidedness::two_sided},
        {Frame::non_inferiority(0.1), "two_sided", Sidedness::one_sided},
        {Frame::superiority(0.2), std::nullopt, Sidedness::one_sided},
        {Frame::equivalence(0.0), "two_sided", Sidedness::one_sided},
    };
    for (const Case& c : cases) {
        IdMap<std::string> choices;
        // For a case without tails the key is left out altogether, so absence is tested rather
        // than an empty text.
        if (c.tails) choices.emplace("tails", *c.tails);
        const Analysis analysis{c.frame, 0.05, Direction::higher_better};
        EXPECT_EQ(analysis.sidedness(choices), c.expected)
            << static_cast<int>(c.frame.kind) << " " << c.tails.value_or("(none)");
    }
}

}  // namespace
}  // namespace sorvelt
