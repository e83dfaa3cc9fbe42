// Wrapping a method in the group-sequential design: the refusals in their
// order (the target of one of them being the modifier's own, kept as text to
// the error's JSON), the single look that is the fixed design, the power of
// the looks and its ceiling, the warnings, a power that is not a number,
// cancellation between the looks, and what the wrapper refuses or adds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/json/codec.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sequential/construction.hpp"
#include "modifiers/group_sequential.hpp"
#include "modifiers/group_sequential_wrapper.hpp"
#include "modifiers/tests/catalogue.hpp"
#include "modifiers/tests/sequential_kernel.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;
using testing::SequentialKernel;

// wrap() is called on this const object, so the tests in this file can share one modifier.
const GroupSequentialModifier group_sequential_modifier;
// Empty maps for the parts of the wrap context that these tests don't vary. At namespace scope
// they outlive any context built over them.
const IdMap<double> no_entries;
const IdMap<std::string> no_variants;
constexpr std::string_view known_variance = "means-two-sample-known-variance";

// Equal looks, the default spending, power 0.9.
CanonicalSet design(std::size_t looks) {
    // No spending, tails or futility choice is set here, so the modifier's defaults apply until a
    // test writes its own.
    CanonicalSet values;
    values.nums["power_target"] = 0.9;
    std::vector<double>& fractions = values.vectors["information_fractions"];
    // The casts keep the division from truncating to 0. The last fraction is looks/looks, exactly
    // 1, as the boundaries demand: design(3) gives 1/3, 2/3, 1.
    for (std::size_t k = 1; k <= looks; ++k)
        fractions.push_back(static_cast<double>(k) / static_cast<double>(looks));
    return values;
}

// Takes ownership of the kernel. A test that wants to read the kernel's counters afterwards binds
// a reference before moving it in, and uses that reference only while the wrapped method is alive.
std::expected<std::unique_ptr<Method>, ComputeError> wrap(
    const CanonicalSet& values, Analysis analysis = {},
    std::unique_ptr<Method> inner = std::make_unique<SequentialKernel>()) {
    return group_sequential_modifier.wrap(
        std::move(inner), WrapContext{values, no_entries, no_variants, analysis, 1.0});
}

// The power context of a wrapped kernel at n participants.
struct At {
    // The At holds the numbers and the sizes itself, so keep it, and the values passed to
    // context(), alive while the context is in use.
    IdMap<double> nums;
    IdMap<double> sizes;
    PowerContext context(const CanonicalSet& values, Analysis analysis,
                         const CancelCheck* cancel = nullptr) const {
        // The numbers come from this At and not from values.nums, so design()'s power_target does
        // not reach the kernel. From values come the choices and vectors. A null cancel leaves
        // nothing to poll.
        return {nums, values.choices, values.vectors, sizes, analysis, nullptr, cancel};
    }
};
At at(double difference, double n) {
    // The effect and the size go into separate maps, which is what lets a test drop the size alone
    // to see how its absence is handled.
    return At{{{"difference", difference}}, {{"n", n}}};
}

// The boundaries the modifier builds for design(): two-sided 0.05, power 0.9,
// no futility.
std::expected<sequential::Boundaries, ComputeError> two_sided(
    std::span<const double> t, const sequential::Spending& spending) {
    // beta is 1 − 0.9, the complement of design()'s power target. If either changes, the other
    // must follow or the comparisons with the wrapper's own boundaries break. Designated
    // initialisers must keep the order in which the members are declared.
    return sequential::boundaries({.fractions = t,
                                   .alpha = 0.05,
                                   .beta = 0.1,
                                   .beta_spending = nullptr,
                                   .alpha_spending = spending,
                                   .futility = sequential::FutilityRule::none,
                                   .two_sided = true});
}

// Shared by the refusal table and the JSON test, which both compare the whole text.
const std::string equivalence_reason =
    "an equivalence design is two one-sided tests, each with its own path across the looks; no "
    "source on disk prints a group-sequential equivalence design and the modifier does not "
    "approximate one";

// Each case starts from a valid three-look design and spoils it. Where a case plants more than one
// fault, the expected error belongs to the check that runs first, so the planted extras are what
// pins the order. Removing one as redundant would leave the case passing while the order goes
// untested.
TEST(GroupSequentialWrap, TheRefusalsInTheirOrder) {
    const std::string two_sided_futility =
        "futility boundaries are built for a one-sided design; a two-sided test stops for "
        "futility in neither direction here (PASS's symmetric two-sided futility design is "
        "recorded, not built). Use a margin frame or the method's one-sided option, or switch "
        "futility off";
    const std::string route =
        "the route selected estimates or enumerates its power, and a group-sequential design "
        "needs a smooth single-look power to read each look's drift from; choose the formula "
        "route";
    struct Case {
        std::string what;
        // Edits the three inputs of wrap() in place: the values, the analysis and the kernel,
        // before the kernel is moved away.
        std::function<void(CanonicalSet&, Analysis&, SequentialKernel&)> change;
        // Empty means that the design must be accepted.
        std::optional<ComputeError> refusal;
    };
    // Listed in the order of the checks: futility against tails, the configuration, the
    // equivalence frame, the route, the target power, the level, the boundaries, and last the size
    // axis. A new check belongs at its own place, with a later fault added to its case.
    const std::vector<Case> cases = {
        {"a valid design", [](CanonicalSet&, Analysis&, SequentialKernel&) {}, std::nullopt},
        {"futility in a two-sided design, before the configuration",
         [](CanonicalSet& v, Analysis&, SequentialKernel&) {
             // The tails are left at their default, which is two-sided.
             v.choices["futility"] = "non_binding";
             // The second fault: an unknown spending name would be refused too, but the error has
             // to be about futility.
             v.choices["alpha_spending"] = "unknown";
         },
         ComputeError::invalid_parameter("futility", two_sided_futility)},
        {"no futility in a two-sided design",
         [](CanonicalSet& v, Analysis&, SequentialKernel&) { v.choices["futility"] = "none"; },
         std::nullopt},
        {"the configuration",
         [](CanonicalSet& v, Analysis&, SequentialKernel&) {
             // One-sided gets the design past the futility check above, so the refusal comes from
             // reading the configuration: binding futility needs a beta spending, and its gamma
             // was not given.
             v.choices["tails"] = "one_sided";
             v.choices["futility"] = "binding";
         },
         ComputeError::missing_parameter("beta_spending_gamma")},
        {"an equivalence frame, before the route",
         [](CanonicalSet&, Analysis& a, SequentialKernel& k) {
             // Both the frame and the route are unfit here; the frame's reason has to win.
             a.frame = Frame::equivalence(0.5);
             k.search = SizeSearch::monte_carlo;
         },
         ComputeError::unsupported_target("test-z", "group_sequential", equivalence_reason)},
        {"a route that is not searched continuously",
         [](CanonicalSet&, Analysis&, SequentialKernel& k) { k.search = SizeSearch::exhaustive; },
         ComputeError::unsupported_target("test-z", "group_sequential", route)},
        {"no target power",
         [](CanonicalSet& v, Analysis&, SequentialKernel& k) {
             // Without the target there is no beta for the boundaries. The cleared axes are the
             // later fault.
             v.nums.erase("power_target");
             k.declared.size_axes.clear();
         },
         ComputeError::missing_parameter("power_target")},
        {"a level whose critical values cannot be computed, before the boundaries",
         [](CanonicalSet& v, Analysis& a, SequentialKernel& k) {
             // Three faults at once. 1 − 1e-17 rounds to 1 in double precision, where the normal
             // quantile is infinite, so the level has to be refused before the falling fractions
             // or the missing axis are looked at.
             a.alpha = 1e-17;
             v.vectors["information_fractions"] = {0.6, 0.5, 1};
             k.declared.size_axes.clear();
         },
         ComputeError::invalid_parameter(
             "alpha", "a significance level of 1e-17 is not one whose critical values are "
                      "computed: it must lie inside (0, 1) and above 2⁻⁵³ (about 1.1 × 10⁻¹⁶), the "
                      "smallest level at which they are checked against high-precision values")},
        {"the boundaries' refusal",
         [](CanonicalSet& v, Analysis&, SequentialKernel& k) {
             // The last fraction is 1 as required, but 0.6 followed by 0.5 does not rise. The
             // cleared axes show that the boundaries are built before the axis is looked up.
             v.vectors["information_fractions"] = {0.6, 0.5, 1};
             k.declared.size_axes.clear();
         },
         ComputeError::invalid_parameter("information_fractions",
                                         "information fractions must rise strictly from above 0 "
                                         "to exactly 1 at the last look")},
        {"no size axis",
         [](CanonicalSet&, Analysis&, SequentialKernel& k) { k.declared.size_axes.clear(); },
         ComputeError::invalid_parameter("looks", "the method declares no size axis to scale")},
    };
    for (const Case& c : cases) {
        // Built afresh in the loop, since the edits of one case must not leak into the next and
        // the kernel is moved away by wrap().
        CanonicalSet values = design(3);
        Analysis analysis;
        auto kernel = std::make_unique<SequentialKernel>();
        c.change(values, analysis, *kernel);
        const auto wrapped = wrap(values, analysis, std::move(kernel));
        if (!c.refusal) {
            // The streamed text is evaluated just when the expectation fails, so error() is not
            // called on a wrapped method that holds a value.
            EXPECT_TRUE(wrapped.has_value()) << c.what << ": " << wrapped.error().text();
            continue;
        }
        // An ASSERT and not an EXPECT, because error() on the next line may be called only if
        // there is no value.
        ASSERT_FALSE(wrapped.has_value()) << c.what;
        EXPECT_EQ(wrapped.error(), *c.refusal) << c.what;
    }
}

TEST(GroupSequentialWrap, TheModifiersOwnTargetReachesTheErrorsJsonAsText) {
    // The real method is used in place of the kernel, so the error passes through the catalogue as
    // a caller would see it.
    RawValues values = RawValues().set("difference", 0).set("sd", 1).set("margin", 0.5);
    choose(values, "frame", "equivalence");
    // The request asks for sample_size, yet the error has to name group_sequential: the refused
    // target is the modifier's own word and not one of the inference targets.
    const auto result = catalogue().compute(request(known_variance, {"group_sequential", "frame"},
                                                    InferenceTarget::sample_size, values));
    ASSERT_FALSE(result.has_value());
    // The whole string is compared, so the order of the keys is pinned as well. The reason is
    // pasted in without escaping, which works as long as it holds no quote, backslash or control
    // character.
    EXPECT_EQ(json::to_compact(result.error()),
              R"({"kind":"unsupported_target","method_id":"means-two-sample-known-variance",)"
              R"("target":"group_sequential","reason":")" +
                  equivalence_reason + "\"}");
    // The readable text leaves out the method's id, which the JSON carries.
    EXPECT_EQ(result.error().text(),
              "target `group_sequential` is unavailable: " + equivalence_reason);
}

// Computes the same request twice, plain and with one look added, and expects the same size and
// power. The added look should show up only in the extra rows, the warning and the closing
// sentence.
TEST(GroupSequentialWrap, OneLookIsTheFixedDesign) {
    struct Case {
        std::string what;
        std::vector<std::string_view> modifiers;
        RawValues values;
        // The critical value at the one look, which spends the whole level: 1 − 0.05/2 = 0.975
        // gives about 1.960 two-sided, and 1 − 0.05 = 0.95 gives about 1.645 one-sided.
        double z;
    };
    // A margin of 1e-9 is as good as zero beside a difference of 10. It is there to bring in the
    // frame, and with it a one-sided test, without moving the size.
    RawValues one_sided = RawValues().set("difference", 10).set("sd", 44).set("margin", 1e-9);
    choose(one_sided, "frame", "superiority_margin");
    const std::vector<Case> cases = {
        {"two-sided",
         {},
         RawValues().set("difference", 10).set("sd", 44),
         dist::norm_quantile(0.975)},
        {"one-sided", {"frame"}, one_sided, dist::norm_quantile(0.95)},
    };
    for (const Case& c : cases) {
        ComputeRequest fixed;
        fixed.method_id = known_variance;
        for (std::string_view id : c.modifiers)
            fixed.modifiers.push_back(ModifierSpec::make(std::string(id)));
        fixed.target = InferenceTarget::sample_size;
        fixed.values = c.values.clone();
        // Copied before the modifier and the looks are added, so the two requests differ in
        // nothing else.
        ComputeRequest sequential = fixed;
        sequential.modifiers.push_back(ModifierSpec::make("group_sequential"));
        count(sequential.values, "looks", 1);

        const auto plain = catalogue().compute(fixed);
        const auto looked = catalogue().compute(sequential);
        ASSERT_TRUE(plain && looked) << c.what;
        EXPECT_EQ(looked->size.analysed("participants_per_arm"),
                  plain->size.analysed("participants_per_arm"))
            << c.what;
        EXPECT_NEAR(*looked->achieved.get("power"), *plain->achieved.get("power"), 1e-9) << c.what;
        // A missing row gives an empty optional, which is unequal to 1.0, so a lost inflation row
        // fails the check below.
        const auto row = [&](std::string_view id) {
            const auto it = std::ranges::find(looked->assumptions, id, &AssumptionRow::param_id);
            return it == looked->assumptions.end() ? std::nullopt : it->value;
        };
        // Compared exactly: one look must inflate the size by nothing at all, not by a rounding
        // error.
        EXPECT_EQ(row("gs_inflation_factor"), 1.0) << c.what;
        EXPECT_NEAR(*row("gs_look_1_efficacy_z"), c.z, 1e-9) << c.what;
        EXPECT_EQ(std::ranges::count(looked->warnings, "group_sequential_one_look", &Warning::code),
                  1)
            << c.what;
        EXPECT_TRUE(looked->justification.ends_with(
            "A group-sequential design with a single look was specified, which is the fixed "
            "design."))
            << looked->justification;
    }
}

TEST(GroupSequentialWrap, ThePowerOfTheLooksAndItsCeiling) {
    const CanonicalSet values = design(3);
    const auto wrapped = wrap(values);
    ASSERT_TRUE(wrapped.has_value());
    // drifts() is read from the concrete type. The reference form of the cast throws std::bad_cast
    // if wrap() ever returns another type.
    const auto& sequential = dynamic_cast<const Sequential&>(**wrapped);

    // Drifts d·√(n·t_k) of the z test, each read back from its two-sided power.
    const At a = at(0.3, 120);
    // With d = 0.3 and n = 120 the looks fall at 40, 80 and 120 participants, and the drifts are
    // about 1.897, 2.683 and 3.286.
    const auto drifts = sequential.drifts(a.context(values, {}));
    ASSERT_TRUE(drifts.has_value());
    // Stops the test before the loop could index past the end.
    ASSERT_EQ(drifts->size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR((*drifts)[k], 0.3 * std::sqrt(120.0 * (k + 1) / 3), 1e-8) << k;

    // The same fractions as design(3), written out so that the boundaries can be rebuilt apart
    // from the modifier.
    const std::vector<double> t = {1.0 / 3, 2.0 / 3, 1};
    // design() names no spending, so this choice has to match the modifier's default.
    const auto boundaries = two_sided(t, sequential::Spending::obrien_fleming());
    ASSERT_TRUE(boundaries.has_value());
    EXPECT_NEAR(*sequential.power(a.context(values, {})), boundaries->power(*drifts), 1e-12);

    // The kernel's ceiling carried through the looks.
    EXPECT_FALSE(sequential.power_ceiling(a.context(values, {}), "n").has_value());
    // The first kernel has been moved into its wrapper, so the capped one needs a wrapper of its
    // own.
    auto capped = std::make_unique<SequentialKernel>();
    capped->ceiling = SizeNote{"the assay saturates", 0.7};
    const auto wrapped_capped = wrap(values, {}, std::move(capped));
    ASSERT_TRUE(wrapped_capped.has_value());
    const auto ceiling = (*wrapped_capped)->power_ceiling(a.context(values, {}), "n");
    ASSERT_TRUE(ceiling.has_value());
    EXPECT_EQ(ceiling->message, "the assay saturates");
    // The expected ceiling is worked out by hand: a single-look power of 0.7 at two-sided 0.05 is
    // a final drift of about 2.48. That drift is spread over the looks and put through the
    // boundaries.
    const double theta = sequential::drift_from_power(true, 0.7, 0.05);
    // Exact equality holds only while the wrapper makes the same calls with the same inputs.
    EXPECT_EQ(ceiling->value, boundaries->power(sequential::look_drifts(t, theta)));
    // Level spent at the early looks raises the last boundary, so the same drift buys less power
    // than the fixed design's 0.7.
    EXPECT_LT(ceiling->value, 0.7);
}

TEST(GroupSequentialWrap, WarningsEachAtMostOnce) {
    const CanonicalSet values = design(4);
    // Higher is better, so a negative difference runs against the rejection direction; the tiny
    // margin just makes the design one-sided.
    const Analysis one_sided{Frame::superiority(1e-9), 0.05, Direction::higher_better};
    const auto wrapped = wrap(values, one_sided);
    ASSERT_TRUE(wrapped.has_value());
    const std::string against =
        "The single-look power at some look is below its significance level, so the effect runs "
        "against the direction the one-sided design rejects in; the group-sequential power is "
        "the probability of a rejection in the design's direction.";
    // Every look against the direction: one warning, after the kernel's.
    const At negative = at(-0.2, 100);
    // The drift d·√n is −2 at the last of the four looks and −1 at the first, so all of them are
    // against the direction. Comparing whole vectors fixes both the order and the single
    // occurrence.
    EXPECT_EQ((*wrapped)->warnings(negative.context(values, one_sided)),
              (std::vector<Warning>{
                  Warning::general("kernel_remark", "from the kernel"),
                  Warning::general("group_sequential_effect_against_direction", against)}));
    // The one warning left is the kernel's remark.
    EXPECT_EQ((*wrapped)->warnings(at(0.5, 100).context(values, one_sided)).size(), 1u);
    // Without the size the drifts fail and add nothing.
    const At no_size{{{"difference", -0.2}}, {}};
    // The difference is negative again, so the missing size alone keeps the direction warning
    // away. warnings() returns a plain list and has no way to report the failure; power() refuses
    // the same gap with an error.
    EXPECT_EQ((*wrapped)->warnings(no_size.context(values, one_sided)).size(), 1u);
}

TEST(GroupSequentialWrap, EveryBoundaryNoteIsAWarningInOrder) {
    const CanonicalSet values = design(2);
    const std::vector<double> t = {0.5, 1};
    // Not const, because the notes are replaced below.
    auto boundaries = two_sided(t, sequential::Spending::pocock());
    ASSERT_TRUE(boundaries.has_value());
    // Written before the boundaries are handed over. The notes are made up, so the test does not
    // depend on finding a design that really clamps.
    boundaries->notes = {"look 1: first", "look 2: second"};
    // Built directly, since wrap() computes its own boundaries and leaves no way to plant notes.
    const Sequential sequential({}, *boundaries, "n", 1.0, std::make_unique<SequentialKernel>());
    const At a = at(0.3, 100);
    const std::vector<Warning> warnings = sequential.warnings(a.context(values, {}));
    // The kernel's remark comes first, then one warning for each of the two notes.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[1], Warning::general("group_sequential_boundary_clamped",
                                            "Group-sequential boundaries: look 1: first."));
    EXPECT_EQ(warnings[2], Warning::general("group_sequential_boundary_clamped",
                                            "Group-sequential boundaries: look 2: second."));
}

TEST(GroupSequentialWrap, APowerThatIsNotANumberStopsAtItsLook) {
    const CanonicalSet values = design(2);
    auto kernel = std::make_unique<SequentialKernel>();
    // At n = 100 the first of two looks has 50 participants, under 80, and its power is not a
    // number; the second look, with 100, would be fine.
    kernel->nan_below = 80;
    // Taken before the move. The kernel stays at its address on the heap, so the reference holds
    // while the wrapper lives.
    const SequentialKernel& inner = *kernel;
    const auto wrapped = wrap(values, {}, std::move(kernel));
    ASSERT_TRUE(wrapped.has_value());
    const At a = at(0.3, 100);
    EXPECT_EQ((*wrapped)->power(a.context(values, {})).error(),
              ComputeError::no_solution(
                  "power", "method `test-z` produced no finite number for the power at "
                           "information fraction 0.5"));
    // The second look was not tried after the first failed. The count is not reset after wrapping,
    // so wrapping itself evaluated nothing.
    EXPECT_EQ(inner.evaluations.load(), 1);
    // At n = 200 the first look has 100 participants, above the limit, and the same wrapper
    // succeeds.
    EXPECT_TRUE((*wrapped)->power(at(0.3, 200).context(values, {})).has_value());
}

TEST(GroupSequentialWrap, CancellationIsPolledBetweenTheLooks) {
    const CanonicalSet values = design(5);
    auto kernel = std::make_unique<SequentialKernel>();
    const SequentialKernel& inner = *kernel;
    const auto wrapped = wrap(values, {}, std::move(kernel));
    ASSERT_TRUE(wrapped.has_value());
    const At a = at(0.3, 100);
    for (int allowed : {0, 2}) {
        // The kernel counts on across calls, so without the reset the second pass could start from
        // a stale count.
        inner.evaluations = 0;
        // Asks to stop once the kernel has been evaluated the allowed number of times. With 0 it
        // stops before the first look; with 2 it lets two of the five looks through and stops
        // before the third. The context takes its address, so it must outlive the call.
        const CancelCheck cancel = [&inner, allowed] { return inner.evaluations >= allowed; };
        EXPECT_EQ((*wrapped)->power(a.context(values, {}, &cancel)).error(),
                  ComputeError::cancelled());
        EXPECT_EQ(inner.evaluations.load(), allowed);
    }
    // The missing size is refused before any look.
    inner.evaluations = 0;
    // Without a size there is no number of participants for any look, so the kernel must stay
    // untouched.
    const At no_size{{{"difference", 0.3}}, {}};
    EXPECT_EQ((*wrapped)->power(no_size.context(values, {})).error(),
              ComputeError::missing_parameter("n"));
    EXPECT_EQ(inner.evaluations.load(), 0);
}

TEST(GroupSequentialWrap, WhatTheWrapperRefusesAndAdds) {
    const CanonicalSet values = design(3);
    const auto wrapped = wrap(values);
    ASSERT_TRUE(wrapped.has_value());
    const Method& method = **wrapped;
    // Complete with a difference and a size, so the refusals below cannot come from a missing
    // input.
    const At a = at(0.3, 100);
    EXPECT_EQ(method.half_width(a.context(values, {})).error(),
              ComputeError::unsupported_target(
                  "test-z", "precision",
                  "a confidence interval at the end of a group-sequential trial is not the fixed "
                  "design's interval, and the modifier does not size one"));
    // Only the kind is pinned here, leaving the wording of the reason free.
    EXPECT_EQ(method.assurance(a.context(values, {})).error().kind_name(), "unsupported_target");
    // The wrapper keeps the kernel's id, which is why the refusals above name test-z.
    EXPECT_EQ(method.id(), "test-z");

    const std::vector<Reference> references = method.references();
    // The kernel's own reference stays in front, and the modifier adds its three after it in a
    // fixed order.
    ASSERT_EQ(references.size(), 4u);
    EXPECT_EQ(references[0].key, "kernel");
    EXPECT_EQ(references[1].key, "lan1983");
    EXPECT_EQ(references[2].key, "reboussin1992");
    EXPECT_EQ(references[3].key, "armitage1969");
    EXPECT_EQ(references[1].citation,
              "Lan KKG, DeMets DL. Discrete sequential boundaries for clinical trials. Biometrika "
              "1983;70:659–663.");
}

TEST(GroupSequentialWrap, TheLooksWrapAFamilyOfTests) {
    RawValues values = RawValues().set("difference", 10).set("sd", 44);
    count(values, "tests", 2);
    count(values, "looks", 3);
    // The looks are listed before the multiplicity, yet the rows below come out with multiplicity
    // first: the level is divided among the tests before the boundaries spend it.
    const auto result =
        catalogue().compute(request(known_variance, {"group_sequential", "multiplicity"},
                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const std::vector<AssumptionRow>& rows = result->assumptions;
    const auto total = std::ranges::find(rows, "participants_total", &AssumptionRow::param_id);
    // Guards the indexing up to total[3]. It also fails when the row is missing, because the
    // distance to the end is then 0.
    ASSERT_GE(rows.end() - total, 4);
    EXPECT_EQ(total[1].param_id, "alpha_per_comparison");
    EXPECT_EQ(total[2].param_id, "multiplicity_tests");
    EXPECT_EQ(total[3].param_id, "gs_look_1_fraction");
    // The boundaries spend the per-test level.
    const auto type_i = std::ranges::find(rows, "gs_type_i_error", &AssumptionRow::param_id);
    ASSERT_NE(type_i, rows.end());
    // Two tests share 0.05, so the three looks together may spend 0.025. A value of 0.05 would
    // mean that the boundaries had ignored the adjustment.
    EXPECT_NEAR(*type_i->value, 0.025, 1e-9);
}

}  // namespace
}  // namespace sorvelt::modifiers
