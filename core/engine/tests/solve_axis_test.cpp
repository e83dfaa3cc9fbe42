/*
 * Checks how the axis to solve for is picked and which goal inputs a chosen target leaves unused.
 * The axis tests pass a list of axes, the sizes held, the ids holding only a default and an
 * optional kind, then look at the id of the axis returned, or at null. The goal tests build
 * parameter groups, ask for the goals a target leaves aside, and compare the ids by membership
 * and, for a long list, by order. The last test uses such goals to filter a map of numbers, where
 * the result may be the input map itself or the storage passed in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/solve_axis.hpp"
#include "core/engine/unconsumed_goals.hpp"

namespace sorvelt::engine {
namespace {

// Takes the axis by value, so the caller gets a changed copy that can no longer be solved for.
SizeAxis fixed(SizeAxis axis) {
    axis.solvable = false;
    return axis;
}

TEST(SolveAxis, EmptyBeforeDefaultedBeforeEnteredInSchemaOrder) {
    const std::vector<SizeAxis> axes = {
        fixed(SizeAxis::participants("sites", "Sites")),
        SizeAxis::participants("n", "Participants"),
        SizeAxis::participants("clusters", "Clusters"),
        SizeAxis::duration("follow_up", "Follow-up", ""),
    };
    struct Case {
        IdMap<double> sizes;
        IdSet defaulted;
        std::optional<SizeKind> filter;
        // Must hold an id in each row, since the loop dereferences it; the null results have their
        // own test below.
        std::optional<std::string_view> expected;
    };
    // Kind outranks emptiness: with follow_up at 3 and a duration filter, follow_up is still
    // chosen although n and clusters are empty. A default on the fixed sites axis counts for
    // nothing, so that row falls through to n, the first solvable axis.
    const Case cases[] = {
        // The first solvable axis left empty; the fixed axis is never a candidate.
        {{{"n", 10.0}}, {}, std::nullopt, "clusters"},
        {{}, {}, std::nullopt, "n"},
        // Every axis holds a size: one holding only its default goes first.
        {{{"n", 10.0}, {"clusters", 5.0}, {"follow_up", 3.0}}, {"clusters"}, std::nullopt,
         "clusters"},
        {{{"n", 10.0}, {"clusters", 5.0}, {"follow_up", 3.0}}, {"sites"}, std::nullopt, "n"},
        // The duration filter finds the duration axis though it comes last.
        {{}, {}, SizeKind::duration, "follow_up"},
        {{{"follow_up", 3.0}}, {}, SizeKind::duration, "follow_up"},
        // A filter no solvable axis matches is ignored.
        {{{"n", 1.0}}, {}, SizeKind::events, "clusters"},
    };
    for (const Case& c : cases) {
        const SizeAxis* axis = solve_axis(axes, c.sizes, c.defaulted, c.filter);
        // Stops the test here on null, because the next line reads through the pointer.
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->id, *c.expected);
    }
}

TEST(SolveAxis, NoneWithoutASolvableAxis) {
    const std::vector<SizeAxis> axes = {fixed(SizeAxis::participants("n", "Participants")),
                                        fixed(SizeAxis::duration("t", "Time", ""))};
    EXPECT_EQ(solve_axis(axes, {}, {}, std::nullopt), nullptr);
    // A filter matching the kind of a fixed axis does not make that axis eligible.
    EXPECT_EQ(solve_axis(axes, {}, {}, SizeKind::duration), nullptr);
    EXPECT_EQ(solve_axis({}, {}, {}, std::nullopt), nullptr);
}

TEST(UnconsumedGoals, GoalsEachTargetLeavesAside) {
    // The second group names the half-width: all its variants' parameters go
    // with it.
    const std::vector<ParameterisationGroup> groups = {
        ParameterisationGroup{"effect", "", "", "d", "d",
                              {ParameterisationVariant::make("d", "", "", {"difference"})}, true},
        ParameterisationGroup{
            "width", "", "", "half", "half",
            {ParameterisationVariant::make("half", "", "", {"half_width_target"}),
             ParameterisationVariant::make("full", "", "", {"full_width", "level"})},
            false},
    };
    const IdSet width_ids = {"full_width", "half_width_target", "level"};
    // The set is copied in, so width_ids stays the same for every row that extends it.
    const auto with = [](IdSet ids, std::initializer_list<const char*> more) {
        ids.insert(more.begin(), more.end());
        return ids;
    };
    // Precision is the one target that uses the width inputs, so its row omits them and sets aside
    // both other goals. Sample size, detectable effect and duration keep power_target in use;
    // assurance swaps it for assurance_target.
    const struct {
        InferenceTarget target;
        IdSet expected;
    } cases[] = {
        {InferenceTarget::sample_size, with(width_ids, {"assurance_target"})},
        {InferenceTarget::power, with(width_ids, {"assurance_target", "power_target"})},
        {InferenceTarget::detectable_effect, with(width_ids, {"assurance_target"})},
        {InferenceTarget::precision, {"assurance_target", "power_target"}},
        {InferenceTarget::assurance, with(width_ids, {"power_target"})},
        {InferenceTarget::duration, with(width_ids, {"assurance_target"})},
    };
    // Going through a set drops order and repeats: half_width_target can be listed both on its own
    // and from its group.
    const auto ids_of = [](const Goals& goals) {
        return IdSet(goals.ids().begin(), goals.ids().end());
    };
    for (const auto& c : cases) {
        const Goals goals = unconsumed_goals(groups, c.target);
        EXPECT_EQ(ids_of(goals), c.expected) << target_name(c.target);
        for (const std::string& id : c.expected)
            EXPECT_TRUE(goals.contains(id)) << id;
        EXPECT_FALSE(goals.contains("difference")) << target_name(c.target);
    }
    // With no groups, half_width_target is still set aside, so it does not depend on a group
    // naming it.
    EXPECT_EQ(ids_of(unconsumed_goals({}, InferenceTarget::sample_size)),
              (IdSet{"assurance_target", "half_width_target"}));
}

// More goals than are held in place: every one is still found, in order.
TEST(UnconsumedGoals, AGroupOfManyWidthParametersKeepsThemAll) {
    std::vector<std::string> params = {"half_width_target"};
    for (int i = 0; i < 12; ++i)
        params.push_back("width_" + std::to_string(i));
    const std::vector<ParameterisationGroup> groups = {ParameterisationGroup{
        "width", "", "", "half", "half",
        {ParameterisationVariant::make("half", "", "", params)}, false}};
    const Goals goals = unconsumed_goals(groups, InferenceTarget::sample_size);
    // The views borrow from params, which must stay unchanged while they are compared.
    // half_width_target is expected twice, second and third, giving 2 + 13 = 15 entries.
    std::vector<std::string_view> expected = {"assurance_target", "half_width_target"};
    expected.insert(expected.end(), params.begin(), params.end());
    EXPECT_TRUE(std::ranges::equal(goals.ids(), expected));
    for (const std::string& id : params)
        EXPECT_TRUE(goals.contains(id)) << id;
    // The loop ends at width_11, so this id was never added and must not be found.
    EXPECT_FALSE(goals.contains("width_12"));
}

TEST(UnconsumedGoals, NumbersWithoutThemAreCopiedOnlyWhenOneIsPresent) {
    const Goals goals = unconsumed_goals({}, InferenceTarget::sample_size);
    const IdMap<double> clean = {{"difference", 0.5}, {"sd", 1.0}};
    IdMap<double> storage;
    // Comparing addresses, not contents, shows that no copy was made.
    EXPECT_EQ(&without_goals(clean, goals, storage), &clean);
    EXPECT_TRUE(storage.empty());
    const IdMap<double> with_goal = {{"assurance_target", 0.7}, {"difference", 0.5}, {"sd", 1.0}};
    const IdMap<double>& kept = without_goals(with_goal, goals, storage);
    EXPECT_EQ(&kept, &storage);
    EXPECT_EQ(kept, clean);
}

}  // namespace
}  // namespace sorvelt::engine
