#include <gtest/gtest.h>

#include "core/engine/solve_axis.hpp"
#include "core/engine/unconsumed_goals.hpp"

namespace sorvelt::engine {
namespace {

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
        std::optional<std::string_view> expected;
    };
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
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->id, *c.expected);
    }
}

TEST(SolveAxis, NoneWithoutASolvableAxis) {
    const std::vector<SizeAxis> axes = {fixed(SizeAxis::participants("n", "Participants")),
                                        fixed(SizeAxis::duration("t", "Time", ""))};
    EXPECT_EQ(solve_axis(axes, {}, {}, std::nullopt), nullptr);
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
    const auto with = [](IdSet ids, std::initializer_list<const char*> more) {
        ids.insert(more.begin(), more.end());
        return ids;
    };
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
    for (const auto& c : cases) {
        EXPECT_EQ(unconsumed_goals(groups, c.target), c.expected) << target_name(c.target);
    }
    EXPECT_EQ(unconsumed_goals({}, InferenceTarget::sample_size),
              (IdSet{"assurance_target", "half_width_target"}));
}

}  // namespace
}  // namespace sorvelt::engine
