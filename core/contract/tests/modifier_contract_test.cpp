/*
 * Checks that a modifier overriding only what `QuietModifier` overrides is neutral: it derives,
 * supersedes and relabels nothing, leaves the values and analysis it is handed as they were, and
 * returns the wrapped method itself. Operations that edit their argument in place are tested by
 * copying the argument first and comparing afterwards.
 */
#include <gtest/gtest.h>

#include "core/contract/modifier.hpp"
#include "core/contract/tests/demo_methods.hpp"

namespace sorvelt {
namespace {

// Declares only what a modifier must: its id, its fragment and its clause.
class QuietModifier : public Modifier {
public:
    std::string_view id() const override { return "quiet"; }
    ModifierFragment fragment() const override {
        ParamSpec rate =
            ParamSpec::real("quiet_rate", "Rate", "", Dimension::probability, Bounds{});
        // The source is set after construction and repeats the string that `id()` returns; keep
        // the two in step.
        rate.source = ParamSource::modifier("quiet");
        return ModifierFragment{"Quiet", {rate}};
    }
    std::optional<std::string> justification_clause(const CanonicalSet&,
                                                    const Reported&) const override {
        return std::nullopt;
    }
};

TEST(ModifierDefaults, AModifierDeclaringNothingElseChangesNothing) {
    const QuietModifier modifier;
    const testing::MinimalMethod method;

    EXPECT_EQ(modifier.fragment_for(method), modifier.fragment());
    EXPECT_TRUE(modifier.derives().empty());
    EXPECT_TRUE(modifier.supersedes().empty());
    EXPECT_TRUE(modifier.conflicts().empty());
    EXPECT_FALSE(modifier.relabels("power").has_value());
    EXPECT_FALSE(modifier.admission_problem(method).has_value());

    CanonicalSet values;
    values.nums = {{"alpha", 0.05}, {"difference", 0.5}};
    values.choices = {{"frame", "non_inferiority"}};
    // `transform` receives `values` itself and may edit it, so this copy is the only record of the
    // starting state. Success with an empty warning list would not by itself show that nothing
    // changed.
    const CanonicalSet before = values;
    const std::vector<SizeAxis> axes = {SizeAxis::participants("n", "Participants")};
    const auto warnings = modifier.transform(values, "difference", axes);
    ASSERT_TRUE(warnings.has_value());
    EXPECT_TRUE(warnings->empty());
    EXPECT_EQ(values, before);

    Analysis analysis{Frame::equivalence(0.2), 0.025, Direction::lower_better};
    // Same pattern as above: `analysis` is passed to be modified, and the copy reveals any change
    // to frame, alpha or direction.
    const Analysis settings = analysis;
    EXPECT_TRUE(modifier.analysis(values, analysis).has_value());
    EXPECT_EQ(analysis, settings);
    EXPECT_FALSE(modifier.effect_scale(values).has_value());
    EXPECT_FALSE(modifier.attrition_fraction(values).has_value());
}

TEST(ModifierDefaults, WrapHandsBackTheVeryInnerMethod) {
    const QuietModifier modifier;
    auto inner = std::make_unique<testing::MinimalMethod>();
    // The raw address has to be taken before `std::move`, which leaves `inner` null.
    const Method* address = inner.get();
    const CanonicalSet canonical;
    const IdMap<double> entered;
    const IdMap<std::string> variants;
    const Analysis analysis;
    auto wrapped =
        modifier.wrap(std::move(inner), WrapContext{canonical, entered, variants, analysis, 1.0});
    ASSERT_TRUE(wrapped.has_value());
    // Equal addresses prove that the default neither copies the method nor puts a forwarding layer
    // around it.
    EXPECT_EQ(wrapped->get(), address);
}

}  // namespace
}  // namespace sorvelt
