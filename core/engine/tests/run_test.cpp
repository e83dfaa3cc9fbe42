// A whole computation through the contracts: the order in which a run
// refuses a request, the route each target takes to its answer, and the
// fingerprint of what it was computed from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/base/sha256.hpp"
#include "core/engine/run.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::engine {
namespace {

using testing::RunAnswer;
using testing::Scenario;

constexpr InferenceTarget sample_size = InferenceTarget::sample_size;
constexpr InferenceTarget power = InferenceTarget::power;
constexpr InferenceTarget detectable_effect = InferenceTarget::detectable_effect;
constexpr InferenceTarget precision = InferenceTarget::precision;
constexpr InferenceTarget assurance = InferenceTarget::assurance;
constexpr InferenceTarget duration = InferenceTarget::duration;

// Returns a pointer into the scenario's own list, so writing through it changes what the run will
// see. It gives nullptr for a target the method does not declare, and adding or erasing targets
// afterwards can leave the pointer dangling.
TargetAvailability* entry(Scenario& s, InferenceTarget target) {
    for (TargetAvailability& t : s.kernel.declared.targets)
        if (t.target == target) return &t;
    return nullptr;
}

// Replaces the whole entry, so a reason for being unavailable goes with it. The target must
// already be declared, because the result of entry is dereferenced unchecked; a target erased from
// the list cannot be offered this way.
void offer(Scenario& s, InferenceTarget target) {
    *entry(s, target) = TargetAvailability{target, true, std::nullopt};
}

// The id doubles as the label, and empty Bounds set no range, so a value such as 0 or 1 gets past
// the parameter's own range check and reaches the checks made by the run.
ParamSpec unbounded(std::string_view id) {
    ParamSpec spec = ParamSpec::on_kernel_scale(id, id, "", Bounds{});
    spec.scale = ScaleRef::fixed(Dimension::dimensionless);
    return spec;
}

// The assurance modifier with its goal parameter, unbounded so that the
// run's own check of the goal is reached.
testing::RunModifier& assurance_on(Scenario& s) {
    testing::RunModifier& m = s.add("assurance");
    // The default of 0.7 is the goal in a scenario that enters no assurance_target;
    // ForAssuranceSolvesTheExpectedPower relies on it. The cases that test the goal itself
    // override it through the scenario's values.
    m.params = {unbounded("assurance_target").with_default(ParamValue::real(0.7))};
    return m;
}

// 0.9·(1 − exp(−n/50)): at most 0.9 however large the trial.
RunAnswer saturating_assurance(const PowerContext& ctx) {
    // With the default goal of 0.7, n = 75 gives 0.6992 and n = 76 gives 0.7032, so 76 is the
    // first whole size that reaches it. A goal of 0.95 lies above the 0.9 plateau and has no
    // answer.
    return 0.9 * (1 - std::exp(-ctx.sizes.at("n") / 50));
}

// Turns the scenario into one with two axes: n, held at an entered value, and follow_up, which a
// duration run solves for. The new axis goes after n, and the size components come back in that
// order.
void add_follow_up_axis(Scenario& s) {
    s.kernel.declared.size_axes.push_back(
        SizeAxis::duration("follow_up", "Follow-up (months)", "Months of follow-up."));
    // Needed because the scenario declares the duration target unavailable, which would end the
    // run before it looked for a calendar axis.
    offer(s, duration);
    // A duration solve moves along the calendar axis alone, so the size on the other axis has to
    // be given. Erasing this value after the call is how the table below gets its missing n.
    s.values.set("n", 40);
    // A power that grows with follow-up only: 1 − exp(−t/10).
    s.kernel.power_fn = [](const PowerContext& ctx) -> RunAnswer {
        // The size n has no part in this power, so the answer depends on the goal alone: for 0.8,
        // t = 10·ln 5 = 16.094 months.
        return 1 - std::exp(-ctx.sizes.at("follow_up") / 10);
    };
}

// The method id is part of the error, and the tests compare errors whole, so it has to match the
// id of the scenario's method.
ComputeError refused_target(std::string target, std::string reason) {
    return ComputeError::unsupported_target("test-run", std::move(target), std::move(reason));
}

// Shared by the two design-search cases below: the refusal gives the same reason whether an effect
// or a precision was asked for.
const std::string design_search_reason =
    "this design is found by a search over stage sizes and stopping rules under error-rate "
    "constraints, not by inverting a power along one axis; enter a design and solve for its "
    "power, or solve for the design";
// Opening words common to the three refusals of the assurance modifier. The trailing space
// matters, since each case appends its own reason directly.
const std::string assurance_outer = "the `assurance` modifier cannot be combined with this target: ";

TEST(Run, RefusesInTheOrderOfItsChecks) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* name;
        std::function<void(Scenario&)> setup;
        ComputeError expected;
    };
    // The order is pinned by cases that break two rules at once: the error expected is that of the
    // check that comes first. Moving a check in the run changes which error such a case gets, even
    // when each check still works alone.
    const Case cases[] = {
        {"bad simulation settings before an undeclared target",
         [](Scenario& s) {
             // Ten replications are refused by the settings' own validation, and the target is
             // removed as well, so the error returned shows which check ran first. The expected
             // error is taken from validate() itself, so these settings must stay invalid for
             // error() to be readable.
             s.simulation = SimulationSpec{10, std::nullopt};
             std::erase_if(s.kernel.declared.targets,
                           [](const TargetAvailability& t) { return t.target == duration; });
             s.target = duration;
         },
         SimulationSpec{10, std::nullopt}.validate().error()},
        {"target not declared",
         [](Scenario& s) {
             // Erasing the entry differs from marking it unavailable: with no entry there is no
             // reason to quote, so the run supplies a sentence of its own.
             std::erase_if(s.kernel.declared.targets,
                           [](const TargetAvailability& t) { return t.target == duration; });
             s.target = duration;
         },
         refused_target("duration", "this method does not declare the target at all")},
        {"target declared unavailable, with its reason",
         [](Scenario& s) { s.target = duration; },
         refused_target("duration", "A comparison of means has no calendar axis.")},
        {"target declared unavailable without a reason",
         [](Scenario& s) {
             *entry(s, precision) = TargetAvailability{precision, false, std::nullopt};
             // The entry is present but carries no reason, and the refusal then holds an empty
             // text instead of the sentence used for an undeclared target.
             s.target = precision;
         },
         refused_target("precision", "")},
        {"canonical values before the route",
         [](Scenario& s) {
             // A design search cannot answer for an effect, so this request breaks the route rule
             // too. The unknown variant is reported because the values are put in canonical form
             // before the route is chosen.
             s.kernel.kind = SizeSearch::design;
             s.target = detectable_effect;
             s.values.select_variant("effect", "ratio");
         },
         ComputeError::unknown_variant("effect", "ratio")},
        {"design search asked for an effect",
         [](Scenario& s) {
             s.kernel.kind = SizeSearch::design;
             s.target = detectable_effect;
             // With n entered, the request has the size a detectable effect needs, and the refusal
             // can only come from the route.
             s.values.set("n", 64);
         },
         refused_target("detectable_effect", design_search_reason)},
        {"design search asked for a precision",
         [](Scenario& s) {
             s.kernel.kind = SizeSearch::design;
             s.target = precision;
         },
         refused_target("precision", design_search_reason)},
        {"simulated power asked for an effect",
         [](Scenario& s) {
             // No n is entered, though a detectable effect needs one. The refusal still speaks of
             // the route, so the route is judged before the size is looked up.
             s.kernel.kind = SizeSearch::monte_carlo;
             s.target = detectable_effect;
         },
         refused_target("detectable_effect",
                        "the power of this route is a Monte Carlo estimate, and the detectable "
                        "effect is found by root-finding on a smooth power; enter the effect and "
                        "solve for the sample size or the power")},
        {"simulated power asked for a precision",
         [](Scenario& s) {
             // There is no half-width goal either, and the route's reason comes before that
             // complaint.
             s.kernel.kind = SizeSearch::monte_carlo;
             s.target = precision;
         },
         refused_target("precision",
                        "a simulated route estimates a power, not an interval width; the "
                        "precision target needs a closed-form interval")},
        {"simulated power asked for a duration",
         [](Scenario& s) {
             s.kernel.kind = SizeSearch::monte_carlo;
             // Offering the target gets past the declaration check. No calendar axis is added, so
             // the case also shows that the simulated route is refused before the run looks for
             // one.
             offer(s, duration);
             s.target = duration;
         },
         refused_target("duration",
                        "the power of this route is a Monte Carlo estimate, and a calendar length "
                        "is found by root-finding on a smooth power; enter the length and solve "
                        "for the sample size or the power")},
        {"the route before the assurance modifier",
         [](Scenario& s) {
             // Assurance with a precision is refused in its own right further down. Here the
             // simulated route is at fault as well, and its reason is the one returned.
             assurance_on(s);
             s.kernel.kind = SizeSearch::monte_carlo;
             s.target = precision;
         },
         refused_target("precision",
                        "a simulated route estimates a power, not an interval width; the "
                        "precision target needs a closed-form interval")},
        {"assurance modifier with a duration",
         [](Scenario& s) {
             assurance_on(s);
             // Without the offer the scenario's own reason, that it has no calendar axis, would be
             // returned before the modifier was considered.
             offer(s, duration);
             s.target = duration;
         },
         refused_target("duration", assurance_outer +
                                        "no source on disk averages the power of a calendar "
                                        "solve over a prior")},
        {"assurance modifier with a precision",
         [](Scenario& s) {
             assurance_on(s);
             // The frame modifier also rules out a precision, as a later case shows. Adding it
             // here proves that the assurance refusal is settled first.
             s.add("frame");
             s.target = precision;
         },
         refused_target("precision",
                        assurance_outer +
                            "a confidence interval's width has no power for a prior to average")},
        {"assurance modifier with an effect",
         [](Scenario& s) {
             assurance_on(s);
             // The size is left out on purpose: the clash between modifier and target is reported
             // before the missing n.
             s.target = detectable_effect;
         },
         refused_target("detectable_effect",
                        assurance_outer +
                            "the prior sits on the effect, so there is no single effect to solve "
                            "for; solve for the sample size or the assurance instead")},
        {"precision with dropout and frame names frame",
         [](Scenario& s) {
             // Dropout may be combined with a precision, while frame and fdr may not. The refusal
             // has to pass over the first and name frame alone, not fdr and not a list of both.
             s.add("dropout");
             s.add("frame");
             s.add("fdr");
             s.target = precision;
         },
         refused_target("precision",
                        "the `frame` modifier cannot be combined with the precision target: a "
                        "confidence interval has no null hypothesis, so a superiority, "
                        "non-inferiority or equivalence margin has nothing to act on")},
        {"precision with non-adherence",
         [](Scenario& s) {
             // From here each case adds a single modifier, so the reason belongs to it alone.
             // Non-adherence acts on the effect, which an interval's width does not contain.
             s.add("nonadherence");
             s.target = precision;
         },
         refused_target("precision",
                        "the `nonadherence` modifier cannot be combined with the precision "
                        "target: non-adherence dilutes the effect, and the width of an interval "
                        "does not depend on the effect; no source on disk treats the dilution of "
                        "an interval")},
        {"precision with group-sequential looks",
         [](Scenario& s) {
             s.add("group_sequential");
             s.target = precision;
         },
         refused_target("precision",
                        "the `group_sequential` modifier cannot be combined with the precision "
                        "target: a group-sequential design spends a type I error across looks, "
                        "and a confidence interval has no test to spend it on")},
        {"precision with a false-discovery rate",
         [](Scenario& s) {
             s.add("fdr");
             s.target = precision;
         },
         refused_target("precision",
                        "the `fdr` modifier cannot be combined with the precision target: a "
                        "false-discovery rate shares a level among many tests, and a confidence "
                        "interval has no level to share")},
        {"power without its size", [](Scenario& s) { s.target = power; },
         ComputeError::missing_parameter("n")},
        {"effect without its size, before the goal",
         [](Scenario& s) {
             // Replacing power_target without putting a parameter in its place leaves the run with
             // no goal. Here n is missing too and is the one reported, so the size is looked up
             // before the goal.
             s.add("goalless").replaced = {"power_target"};
             s.target = detectable_effect;
         },
         ComputeError::missing_parameter("n")},
        {"size without a target power",
         [](Scenario& s) { s.add("goalless").replaced = {"power_target"}; },
         ComputeError::missing_parameter("power_target")},
        {"design without a target power",
         [](Scenario& s) {
             // The design search needs the goal just as the search along one axis does, and the
             // same error is expected on both routes.
             s.kernel.kind = SizeSearch::design;
             s.add("goalless").replaced = {"power_target"};
         },
         ComputeError::missing_parameter("power_target")},
        {"precision without a half-width",
         [](Scenario& s) { s.target = precision; },
         ComputeError::missing_parameter("half_width_target")},
        {"a half-width of 0",
         [](Scenario& s) {
             // Declared without bounds, so that 0 is stopped by the run's check of the goal and
             // not by a parameter range. The check excludes 0 itself, since no finite sample
             // brings an interval's width down to nothing.
             s.kernel.declared.params.push_back(unbounded("half_width_target"));
             s.values.set("half_width_target", 0.0);
             s.target = precision;
         },
         ComputeError::invalid_parameter("half_width_target",
                                         "a confidence interval's half-width must be positive")},
        {"an assurance of 0",
         [](Scenario& s) {
             assurance_on(s);
             // Both ends are tested because the interval is open: 0 is refused here and 1 in the
             // next case, with the same text.
             s.values.set("assurance_target", 0.0);
             s.target = assurance;
         },
         ComputeError::invalid_parameter(
             "assurance_target", "a target assurance is a probability strictly between 0 and 1")},
        {"an assurance of 1",
         [](Scenario& s) {
             assurance_on(s);
             s.values.set("assurance_target", 1.0);
             s.target = assurance;
         },
         ComputeError::invalid_parameter(
             "assurance_target", "a target assurance is a probability strictly between 0 and 1")},
        {"no solvable axis",
         [](Scenario& s) {
             // The axis stays declared but may not be solved for. With n = 30 entered, the error
             // has to be about the lack of a solvable axis and not about an absent size.
             s.kernel.declared.size_axes.front().solvable = false;
             s.values.set("n", 30);
         },
         ComputeError::no_solution("sample_size", "no solvable size axis")},
        {"no solvable axis for a precision",
         [](Scenario& s) {
             s.kernel.declared.size_axes.front().solvable = false;
             // The goal is entered as well, so nothing is left to refuse but the axis. The error
             // carries the name of the target asked for, here precision.
             s.values.set("n", 30).set("half_width_target", 0.5);
             s.target = precision;
         },
         ComputeError::no_solution("precision", "no solvable size axis")},
        {"duration without a calendar axis",
         [](Scenario& s) {
             // The target is offered but no calendar axis is declared. That is a different refusal
             // from the declared-unavailable one above: the reason comes from the run, not from
             // the method.
             offer(s, duration);
             s.target = duration;
         },
         refused_target("duration",
                        "this design has no calendar axis to solve along; enter the periods it "
                        "does have and read the size instead")},
        {"another axis not given",
         [](Scenario& s) {
             add_follow_up_axis(s);
             // This has to follow add_follow_up_axis, which sets n to 40; erased before the call,
             // the value would be back in place.
             s.values.values.erase("n");
             s.target = duration;
         },
         ComputeError::missing_parameter("n")},
        {"a design without a size for every axis",
         [](Scenario& s) {
             s.kernel.kind = SizeSearch::design;
             // The design carries a solved parameter but an empty set of sizes. The run has to
             // check the axes it declared against what the method returned, and name the one left
             // out.
             s.kernel.design_fn = [](const PowerContext&, double) -> std::expected<Design, ComputeError> {
                 return Design{{{"critical", 3.0}}, {}};
             };
         },
         ComputeError::no_solution("sample_size",
                                   "the design search returned no size for axis `n`")},
        {"a power ceiling below the goal",
         [](Scenario& s) {
             // The ceiling pairs a reason with the highest power the design can reach. As 0.85 is
             // below the goal of 0.9, no size would do, and the method's reason is quoted after
             // the colon.
             s.kernel.ceiling = SizeNote{"the test cannot do better", 0.85};
             s.values.set("power_target", 0.9);
         },
         ComputeError::no_solution("sample_size",
                                   "the power along `n` cannot exceed 0.85 at this design, below "
                                   "the target 0.9: the test cannot do better")},
        {"a precision the largest size misses",
         [](Scenario& s) {
             // At 20 per arm the half-width is 1.959964·√(2/20) = 0.619795 with sd 1, wider than
             // the 0.5 asked for. Without the limit the same request is answered with 31 per arm.
             s.kernel.limit = SizeNote{"no more are eligible", 20};
             s.values.set("sd", 1.0).set("half_width_target", 0.5);
             s.target = precision;
         },
         ComputeError::no_solution(
             "precision", "at the largest `n` the design admits, 20, the precision reached is "
                          "0.619795, short of the target 0.5: no more are eligible")},
        {"an assurance the prior caps",
         [](Scenario& s) {
             assurance_on(s);
             s.kernel.assurance_fn = saturating_assurance;
             // The goal is above the plateau of 0.9 that saturating_assurance approaches. The
             // refusal reports that plateau and its complement, 1 − 0.9 = 0.1, as the share of the
             // prior that no size can reach.
             s.values.set("assurance_target", 0.95);
             s.target = assurance;
         },
         ComputeError::no_solution(
             "assurance",
             "the assurance cannot exceed 0.9 at this prior, below the target 0.95: the prior "
             "puts 0.1 of its probability on effects the test does not reject however large the "
             "trial; tighten the prior or lower the target")},
    };
    for (const Case& c : cases) {
        // A fresh scenario for each case, since the setup functions erase, add and overwrite parts
        // of it.
        Scenario s = testing::ruda();
        c.setup(s);
        const auto result = s.run();
        // Stops the test if a run was answered, because reading error() from a result that holds a
        // value is undefined.
        ASSERT_FALSE(result.has_value()) << c.name;
        // Compares the whole error, both its kind and the fields it carries, so a change to the
        // wording of a reason shows up here as well.
        EXPECT_EQ(result.error(), c.expected) << c.name;
    }
}

// A value or variant entered under a near miss of its id is refused with
// the one meant; one near nothing is refused as it stands.
TEST(Run, NamesTheIdOrVariantAMisspellingMeant) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* name;
        std::function<void(Scenario&)> setup;
        ComputeError expected;
    };
    const auto sd_entered_as = [](std::string id) {
        // The id is captured by copy: the returned function is stored in the case table and called
        // long after the parameter of sd_entered_as has gone.
        return [id](Scenario& s) {
            // Taking sd away makes a required value missing; the same value is then entered under
            // the other id, which gives the run something to match it with.
            s.values.values.erase("sd");
            s.values.set(id, 0.1);
        };
    };
    // Cases come in pairs, one near enough to suggest a name and one not. For sd the near miss
    // "sdd" is carried in the error beside the id; "spread" is too far off, and the plain
    // missing-parameter error stands.
    const Case cases[] = {
        {"a required value under a misspelt id", sd_entered_as("sdd"),
         ComputeError{ComputeError::MissingParameter{"sd", "sdd"}}},
        {"a required value under an id near no parameter", sd_entered_as("spread"),
         ComputeError::missing_parameter("sd")},
        {"a misspelt variant",
         [](Scenario& s) { s.values.select_variant("effect", "differnce"); },
         ComputeError::unknown_variant("effect", "differnce", "difference")},
        {"a variant near none", [](Scenario& s) { s.values.select_variant("effect", "ratio"); },
         ComputeError::unknown_variant("effect", "ratio")},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda();
        c.setup(s);
        const auto result = s.run();
        ASSERT_FALSE(result.has_value()) << c.name;
        EXPECT_EQ(result.error(), c.expected) << c.name << ": " << result.error().text();
    }
}

// The counterpart of the refusals: requests that come close to a refused combination and have to
// be answered.
TEST(Run, PassesWhatItsChecksAdmit) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* name;
        std::function<void(Scenario&)> setup;
    };
    const Case cases[] = {
        {"a simulated power asked for a size", [](Scenario& s) { s.kernel.kind = SizeSearch::monte_carlo; }},
        {"precision with dropout alone",
         [](Scenario& s) {
             s.add("dropout");
             // The sd is raised from 0.1 to 1 together with a goal of 0.5, which puts the answer
             // near 31 per arm.
             s.values.set("sd", 1.0).set("half_width_target", 0.5);
             s.target = precision;
         }},
        {"the assurance modifier with the power target",
         [](Scenario& s) {
             assurance_on(s);
             // The power target is compatible with the assurance modifier, unlike duration,
             // precision and detectable effect. The scenario supplies the function that averages
             // the power over the prior.
             s.kernel.assurance_fn = saturating_assurance;
             s.values.set("n", 64);
             s.target = power;
         }},
        {"a power ceiling equal to the goal",
         [](Scenario& s) {
             s.kernel.ceiling = SizeNote{"the test cannot do better", 0.85};
             // The ceiling refuses a goal only when it lies strictly below it: 0.85 against 0.85
             // is admitted, while 0.85 against 0.9 is refused in the table above.
             s.values.set("power_target", 0.85);
         }},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda();
        c.setup(s);
        const auto result = s.run();
        // The text after << is evaluated only when the expectation fails, so error() is not read
        // from a successful result.
        EXPECT_TRUE(result.has_value()) << c.name << ": " << result.error().text();
    }
}

TEST(Run, AHalfWidthAtTheSizeLimitPassesWithinItsTolerance) {
    const i18n::Scope english(i18n::Lang::En);
    // Runs one precision request whose best half-width misses the goal by the given factor, and
    // returns true only for a refusal whose detail speaks of the largest size.
    const auto limit_refusal = [](double factor) {
        Scenario s = testing::ruda(precision);
        // The half-width shrinks as n grows, so 40 is the best the design can do and the
        // comparison at the limit decides the outcome.
        s.kernel.limit = SizeNote{"no more are eligible", 40};
        // The half-width at the limit is factor × the goal.
        s.kernel.half_width_fn = [factor](const PowerContext& ctx) -> RunAnswer {
            // At n = 40 the root is 1 and the width is 0.5·factor; at n = 10 it would be twice
            // that.
            return 0.5 * factor * std::sqrt(40 / ctx.sizes.at("n"));
        };
        s.values.set("half_width_target", 0.5);
        const auto result = s.run();
        return !result && testing::detail_of(result.error()).starts_with("at the largest `n`");
    };
    // The two factors bracket the tolerance: an excess of 1e-12 relative to the goal counts as
    // rounding and passes, while 1e-9 is a real shortfall and is refused. Loosening the tolerance
    // past 1e-9 breaks the second line.
    EXPECT_FALSE(limit_refusal(1.000000000001));
    EXPECT_TRUE(limit_refusal(1.000000001));
}

TEST(Run, AnUndeclaredTargetIsRefusedInEnglishInEveryLanguage) {
    Scenario s = testing::ruda(duration);
    std::erase_if(s.kernel.declared.targets,
                  [](const TargetAvailability& t) { return t.target == duration; });
    // The French scope is active while the run builds its error, yet the expected text is the
    // English one.
    const i18n::Scope french(i18n::Lang::Fr);
    EXPECT_EQ(s.run().error(),
              refused_target("duration", "this method does not declare the target at all"));
}

TEST(Run, SizesThePublishedTwoSampleComparisonsByZ) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        double difference;
        double sd;
        double power;
        std::int64_t per_arm;
        double achieved;
        const char* sentence;
    };
    // Ruda's difference of 0.05 with sd 0.1 at 80 %, and 8 with sd 40 at 90 %;
    // the powers at n and n − 1 in reference/run_reference.txt.
    const Case cases[] = {
        {0.05, 0.1, 0.8, 63, 0.80130239410557969,
         "Sized at 63 per arm for a difference of 0.05. The target power was 80%; the design "
         "reported achieves 80.1%."},
        {8, 40, 0.9, 526, 0.90034003609856217,
         "Sized at 526 per arm for a difference of 8. The target power was 90%; the design "
         "reported achieves 90.0%."},
    };
    for (const Case& c : cases) {
        // Starts from a plain scenario and enters the difference, sd and goal itself, so both
        // examples go through the same steps. By the normal formula, 2·((1.95996 +
        // 0.84162)·0.1/0.05)² = 62.79 gives 63, and 2·((1.95996 + 1.28155)·40/8)² = 525.37 gives
        // 526.
        Scenario s;
        s.values.set("difference", c.difference).set("sd", c.sd).set("power_target", c.power);
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        ASSERT_EQ(result->size.components.size(), 1u);
        const SizeComponent& n = result->size.components.front();
        EXPECT_EQ(n.value, c.per_arm);
        // Together with the next line this says that the reported value is the exact solution
        // rounded up: exact lies in the half-open range from value − 1 to value.
        EXPECT_GT(n.exact, c.per_arm - 1);
        EXPECT_LE(n.exact, c.per_arm);
        EXPECT_TRUE(n.whole);
        // The power belongs to the whole size, not to the exact root, which is why it comes out
        // slightly above the goal: 0.8013 at 63 for a goal of 0.8.
        EXPECT_NEAR(*result->achieved.get("power"), c.achieved, 1e-13);
        EXPECT_EQ(result->justification, c.sentence);
        EXPECT_EQ(result->target, sample_size);
        EXPECT_EQ(result->method_id, "test-run");
        EXPECT_EQ(result->engine_version, "2.0.1");
        EXPECT_EQ(result->maturity_label, s.schema().maturity_label);
    }
}

// A run reports the power its size search found at the size it settled on:
// the method is asked once per size, the final figure included, and that
// figure is what a power run at the same size computes.
TEST(Run, ReportsThePowerTheSearchFoundWithoutAskingAgain) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario sized = testing::ruda(sample_size);
    std::vector<double> asked;
    // A copy of the method's function, taken before the member is replaced. Calling the member
    // from inside its own wrapper would recurse without end.
    const testing::RunOperation exact = sized.kernel.power_fn;
    sized.kernel.power_fn = [&](const PowerContext& ctx) {
        asked.push_back(ctx.sizes.at("n"));
        return exact(ctx);
    };
    const auto result = sized.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // Sorting puts repeated sizes side by side, so adjacent_find reaching the end proves that no
    // size was asked twice. The copy keeps the order in which they were asked.
    std::vector<double> distinct = asked;
    std::ranges::sort(distinct);
    EXPECT_EQ(std::ranges::adjacent_find(distinct), distinct.end());

    Scenario evaluated = testing::ruda(power);
    evaluated.values.set("n", static_cast<double>(result->size.components.front().value));
    const auto at_size = evaluated.run();
    ASSERT_TRUE(at_size.has_value()) << at_size.error().text();
    // Exact equality, without a tolerance: both figures have to come from the same computation at
    // the same size, and a power taken at the unrounded root would differ.
    EXPECT_EQ(*result->achieved.get("power"), *at_size->achieved.get("power"));
}

// A search evaluates the method again and again, a power once: the method
// is told which, so that work it may do once it can bound more tightly in a
// search (the weighted log-rank's recursion, repeated at every size tried).
TEST(Run, TellsTheMethodWhetherASearchRepeatsItsEvaluation) {
    const i18n::Scope english(i18n::Lang::En);
    for (const InferenceTarget target : {sample_size, power, detectable_effect, precision}) {
        Scenario s = testing::ruda(target);
        // A sample-size run solves for n and is given none; the power and the detectable effect
        // cannot be computed without it.
        if (target != sample_size) s.values.set("n", 64);
        if (target == precision) s.values.set("sd", 1.0).set("half_width_target", 0.5);
        // Both wrappers below write to this one list, so it records what the method was told
        // whichever of its two functions the route calls.
        std::vector<bool> told;
        const testing::RunOperation power_fn = s.kernel.power_fn;
        s.kernel.power_fn = [&](const PowerContext& ctx) {
            told.push_back(ctx.repeated);
            return power_fn(ctx);
        };
        const testing::RunOperation half_width_fn = s.kernel.half_width_fn;
        s.kernel.half_width_fn = [&](const PowerContext& ctx) {
            told.push_back(ctx.repeated);
            return half_width_fn(ctx);
        };
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << target_name(target) << ": " << result.error().text();
        // Guards the check below, since all_of is true for an empty list and would pass if the
        // method had not been called.
        ASSERT_FALSE(told.empty()) << target_name(target);
        // Three of the four targets are found by a search. The flag has to hold for every
        // evaluation in such a run, including one made to report a figure at the size found.
        const bool searched = target != power;
        EXPECT_TRUE(std::ranges::all_of(told, [&](bool repeated) { return repeated == searched; }))
            << target_name(target);
    }
}

TEST(Run, ForPowerEvaluatesTheEnteredSize) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(power);
    s.values.set("n", 64);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // An entered size is reported with its exact and whole values equal, as nothing was solved or
    // rounded.
    EXPECT_EQ(result->size.components,
              (std::vector<SizeComponent>{{"n", SizeStage::analysed, 64, 64.0, true}}));
    // reference/run_reference.txt (SciPy).
    EXPECT_NEAR(*result->achieved.get("power"), 0.807430419432557, 1e-13);
    EXPECT_EQ(result->achieved.entries().size(), 2u);  // power and half_width
    // The sentence ends here, without the clause about a target power that a sizing run adds: the
    // power was the question, not a goal.
    EXPECT_EQ(result->justification, "Sized at 64 per arm for a difference of 0.05.");
}

TEST(Run, ForADetectableEffectWritesTheEffectFound) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(detectable_effect);
    s.values.set("n", 64);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const double effect = *result->achieved.get("detectable_effect");
    // The effect is solved on a continuous scale, so the power at it meets the goal of 0.8 itself,
    // with no overshoot from rounding as there is with a whole size.
    EXPECT_NEAR(*result->achieved.get("power"), 0.8, 1e-9);
    // reference/run_reference.txt (SciPy's brentq).
    EXPECT_NEAR(effect, 0.049525436991150695, 1e-10);
    // The sentence quotes the effect found, not the one entered.
    EXPECT_NE(result->justification.find("difference of " + format_num(effect)),
              std::string::npos)
        << result->justification;
}

TEST(Run, ForPrecisionSolvesTheHalfWidth) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(precision);
    // The sd of 1 replaces the scenario's 0.1; with the smaller value a half-width of 0.5 would be
    // met by a very small sample.
    s.values.set("sd", 1.0).set("half_width_target", 0.5);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const SizeComponent& n = result->size.components.front();
    // 2·(z(0.975)·sd / 0.5)² = 30.7317 per arm (reference/run_reference.txt).
    EXPECT_EQ(n.value, 31);
    EXPECT_NEAR(n.exact, 30.731670565553003, 1e-6);
    // Holds because the size was rounded up: at 31 per arm the half-width is 1.959964·√(2/31) =
    // 0.4978, while at 30 it would be 0.5061.
    EXPECT_LE(*result->achieved.get("half_width"), 0.5);
    // The power is reported next to the half-width, although it had no part in finding the size.
    EXPECT_TRUE(result->achieved.get("power").has_value());
    EXPECT_EQ(result->justification, "Sized at 31 per arm for a difference of 0.05.");
}

TEST(Run, ForAssuranceSolvesTheExpectedPower) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(assurance);
    assurance_on(s);
    // The modifier supplies the goal of 0.7, and this function the curve that the run inverts to
    // meet it.
    s.kernel.assurance_fn = testing::RunOperation(saturating_assurance);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const SizeComponent& n = result->size.components.front();
    // −50·ln(1 − 0.7/0.9) = 75.2039 (reference/run_reference.txt).
    EXPECT_EQ(n.value, 76);
    EXPECT_NEAR(n.exact, 75.20386983881369, 1e-6);
    // Checked as a lower bound, because the assurance is that of the rounded size: 0.7032 at 76.
    EXPECT_GE(*result->achieved.get("assurance"), 0.7);
}

TEST(Run, ForADurationSolvesTheCalendarAxis) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(duration);
    add_follow_up_axis(s);
    // The sentence is replaced by one that quotes the calendar axis. It asks for the shown form of
    // the size, which for an axis that is not whole is the exact length and not the rounded one.
    s.kernel.sentence_fn = [](const CanonicalSet&, const DesignSize& size, const Reported&,
                              double) { return "Follow-up of " + *size.shown("follow_up") + "."; };
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    ASSERT_EQ(result->size.components.size(), 2u);
    // The other axis comes back just as it was entered, because the solve held it constant.
    EXPECT_EQ(result->size.components[0], (SizeComponent{"n", SizeStage::analysed, 40, 40.0, true}));
    const SizeComponent& t = result->size.components[1];
    // 10·ln 5 months (reference/run_reference.txt), rounded up; shown as the
    // exact length.
    EXPECT_EQ(t.axis_id, "follow_up");
    EXPECT_EQ(t.value, 17);
    EXPECT_NEAR(t.exact, 16.094379124341003, 1e-8);
    // Marks a length that need not be an integer: value holds 17 for display as a whole number,
    // while the figures are computed at 16.094. At 17 months the power would be 0.817, not the 0.8
    // checked below.
    EXPECT_FALSE(t.whole);
    // Evaluated at the exact length, so the power is the target itself.
    EXPECT_NEAR(*result->achieved.get("power"), 0.8, 1e-9);
    EXPECT_EQ(result->justification,
              "Follow-up of 16.094379. The target power was 80%; the design reported achieves "
              "80.0%.");
}

TEST(Run, ForADesignSearchTakesTheMethodsDesign) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda();
    s.kernel.kind = SizeSearch::design;
    // Declares the parameter that the design search solves, with a default of 1. The design
    // returns 3, so the assumptions table shows whether the solved value replaced the default.
    s.kernel.declared.params.push_back(
        testing::outcome("critical", "Critical count").with_default(ParamValue::real(1)));
    double goal_seen = 0;
    // Captures the goal by reference, so that the test can check after the run what the method was
    // handed. It starts at 0 and stays there if the function is not called.
    s.kernel.design_fn = [&goal_seen](const PowerContext&,
                                      double goal) -> std::expected<Design, ComputeError> {
        goal_seen = goal;
        // The first braces hold solved parameters and the second the sizes by axis. The run takes
        // both as they are, with no search of its own along n.
        return Design{{{"critical", 3.0}}, {{"n", 30.0}}};
    };
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(goal_seen, 0.8);
    EXPECT_EQ(result->size.components,
              (std::vector<SizeComponent>{{"n", SizeStage::analysed, 30, 30.0, true}}));
    const auto critical = std::ranges::find(result->assumptions, "critical", &AssumptionRow::param_id);
    // The row must be found before it is dereferenced, so a missing row ends the test here.
    ASSERT_NE(critical, result->assumptions.end());
    EXPECT_EQ(critical->value, 3.0);
    // The role tells the reader that 3 was found by the search and was not an entered or default
    // assumption.
    EXPECT_EQ(critical->role, ParamRole::solved);
}

TEST(Run, ASimulatedPowerCarriesItsDiagnostics) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda();
    testing::simulate_power(s.kernel);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    ASSERT_TRUE(result->simulation.has_value());
    const SimulationDiagnostics& d = *result->simulation;
    // No settings were entered, so these are the run's defaults, 10000 replications and seed
    // 20260915. With no early stop, the number used equals the number requested.
    EXPECT_EQ(d.replications_requested, 10000u);
    EXPECT_EQ(d.replications_used, 10000u);
    EXPECT_EQ(d.seed, 20260915u);
    EXPECT_FALSE(d.early_stopped);
    // One standard error, reported in two places that have to agree. For a proportion near 0.8
    // over 10000 trials it is about √(0.8·0.2/10000) = 0.004, and one participant more moves the
    // exact power by about 0.006 near n = 63.
    EXPECT_EQ(result->achieved.get("power_mc_se"), d.mc_se);
    // Within a few Monte Carlo errors of the exact size, 63.
    EXPECT_NEAR(static_cast<double>(*result->size.analysed("n")), 63, 4);
    // Built from the result, since the size and the error depend on the simulated draws. The size
    // named as falling short is the one just below the answer: for an answer of 63 the sentence
    // says 62.
    const std::string clause =
        " The power is a Monte Carlo estimate from 10000 simulated trials "
        "(standard error " +
        i18n::Arg::fixed(d.mc_se, 4).render(i18n::Lang::En) +
        "; seed 20260915), and the size is the one from which the search "
        "found that estimate at or above the target; it fell short at " +
        std::to_string(*result->size.analysed("n") - 1) +
        ", and the search did not simulate every smaller size.";
    EXPECT_TRUE(result->justification.ends_with(clause)) << result->justification;
    const std::vector<std::string> last_rows = {"simulation_replications", "simulation_mc_se",
                                                "simulation_seed"};
    // Needed before the loop: the index starts at size() − 3, and with fewer than three rows the
    // unsigned subtraction would wrap round to a huge number.
    ASSERT_GE(result->assumptions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(result->assumptions[result->assumptions.size() - 3 + i].param_id, last_rows[i]);
}

TEST(Run, TheFingerprintHashesTheCanonicalValuesAndTheRequestsOwnSeed) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(power);
    s.values.set("n", 64);
    const auto plain = s.run();
    // The fingerprint depends on the exact bytes hashed: ids in alphabetical order, whole numbers
    // written as 64.0, empty groups kept, and a seed that was not entered written as null.
    // Changing any of these changes the fingerprint of the same request.
    ASSERT_TRUE(plain.has_value());
    // The defaults a run falls back on (seed 20260915, 10000 replications)
    // never enter.
    EXPECT_EQ(plain->fingerprint,
              sha256_hex("{\"method_id\":\"test-run\",\"engine_version\":\"2.0.1\","
                         "\"modifiers\":[],\"target\":\"power\",\"values\":{\"nums\":{"
                         "\"alpha\":0.05,\"difference\":0.05,\"n\":64.0,\"power_target\":0.8,"
                         "\"sd\":0.1},\"choices\":{},\"bools\":{},\"vectors\":{}},\"seed\":null}"));

    // The same scenario goes on with a seed, simulation settings and a modifier, so the
    // differences between the two texts come from these three.
    s.seed = 42;
    s.simulation = SimulationSpec{5000, std::nullopt};
    s.add("dropout");
    const auto seeded = s.run();
    ASSERT_TRUE(seeded.has_value());
    // The simulation group appears only now that the request carries settings; the plain text
    // above ends after the seed. An unset part of the settings is still written, as null.
    EXPECT_EQ(seeded->fingerprint,
              sha256_hex("{\"method_id\":\"test-run\",\"engine_version\":\"2.0.1\","
                         "\"modifiers\":[\"dropout\"],\"target\":\"power\",\"values\":{\"nums\":{"
                         "\"alpha\":0.05,\"difference\":0.05,\"n\":64.0,\"power_target\":0.8,"
                         "\"sd\":0.1},\"choices\":{},\"bools\":{},\"vectors\":{}},\"seed\":42,"
                         "\"simulation\":{\"replications\":5000,\"target_mc_se\":null}}"));
}

TEST(Run, AnEffectFoundEntersTheFingerprint) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(detectable_effect);
    s.values.set("n", 64);
    const auto found = s.run();
    ASSERT_TRUE(found.has_value());
    const double effect = *found->achieved.get("detectable_effect");
    // The first run entered a difference of 0.05 and this one enters the solution itself, about
    // 0.0495. The prints agree only if the effect found takes the place of the entered one before
    // hashing.
    Scenario entered = testing::ruda(detectable_effect);
    entered.values.set("n", 64).set("difference", effect);
    // Entering the effect found gives the same inputs, so the same print.
    EXPECT_EQ(entered.run()->fingerprint, found->fingerprint);
    // A different n has to change the print. The function is called on the spot, which keeps the
    // third scenario out of the test's scope.
    EXPECT_NE(found->fingerprint, [] {
        Scenario p = testing::ruda(detectable_effect);
        p.values.set("n", 65);
        return p.run()->fingerprint;
    }());
}

TEST(Run, ThePowerCeilingIsAskedOfTheDilutedEffect) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        std::optional<double> null;
        double entered;
        double seen;
    };
    // Toward the null: a difference halves, a ratio of 1.5 becomes 1.25.
    for (const Case c : {Case{0.0, 0.05, 0.025}, Case{1.0, 1.5, 1.25}}) {
        Scenario s = testing::ruda();
        // The null is the fixed point of the dilution, seen = null + scale·(entered − null): 0 +
        // 0.5·0.05 = 0.025 for the difference and 1 + 0.5·0.5 = 1.25 for the ratio. Halving the
        // ratio itself would give 0.75, on the wrong side of 1.
        s.kernel.null = c.null;
        s.values.set("difference", c.entered);
        s.add("nonadherence").scale = 0.5;
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        // The scenario records the values its ceiling was asked about. They must be the diluted
        // ones, because a ceiling worked out from the entered effect would promise a power the
        // trial cannot reach.
        EXPECT_EQ(s.kernel.ceiling_nums.at("difference"), c.seen);
        // The stored value is never diluted.
        const auto row =
            std::ranges::find(result->assumptions, "difference", &AssumptionRow::param_id);
        EXPECT_EQ(row->value, c.entered);
    }
}

// An effect entered on the null is refused before any search and before
// the method's ceiling, whose reason speaks of another limit, from the power
// at the floor and at the top alone; the power target answers the power
// there. A declared null the test does not hold (a bioequivalence ratio of
// 1, the best case) lets the power rise, and the search answers; so does a
// target no higher than the power at the floor.
TEST(Run, AnEffectOnTheNullIsRefusedBeforeTheSearchAndTheCeiling) {
    // Sets up an effect on the null with a chosen power curve. The counter is held by reference
    // and must outlive the run; the curve is copied into the stored function.
    const auto on_null = [](Scenario& s, int& calls, std::function<double(double)> power) {
        s.values.set("difference", 0.0).set("power_target", 0.9);
        // A ceiling of 0.05 is itself enough to refuse a goal of 0.9, with a reason about
        // clusters. If the run consulted it first, that reason would appear instead of the one
        // about the null.
        s.kernel.ceiling = SizeNote{"add clusters", 0.05};
        s.kernel.power_fn = [&calls, power](const PowerContext& ctx) -> RunAnswer {
            ++calls;
            return power(ctx.sizes.at("n"));
        };
    };
    // Gives the two figures quoted in the refusal: 0.019 + 0.006/1 = 0.025 at the smallest size,
    // and 0.019 once n is a thousand million.
    const auto falling = [](double n) { return 0.019 + 0.006 / n; };
    for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
        // Made anew on each pass, so the language lasts for one iteration and covers both the run
        // and the reading of its error.
        const i18n::Scope scope(lang);
        Scenario s = testing::ruda();
        int calls = 0;
        on_null(s, calls, falling);
        const auto refused = s.run();
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(testing::target_of(refused.error()), "sample_size");
        // The full sentence is compared in each language, down to the decimal comma and the narrow
        // no-break spaces in the French numbers.
        EXPECT_EQ(testing::detail_of(refused.error()),
                  lang == i18n::Lang::En
                      ? "the power is highest at a size of 1 (participants per arm), where it is "
                        "0.025, and falls as the size grows, to 0.019 at the largest size "
                        "searched (1000000000 participants per arm), so no size reaches the target power 0.9: the effect entered "
                        "is exactly the value the test compares against (a difference of zero, a "
                        "ratio of one), and a larger study does not raise the power. Enter the "
                        "smallest effect worth detecting"
                      : "la puissance est la plus élevée pour un effectif de 1 (participants "
                        "per arm), où elle vaut 0,025, puis diminue quand l’effectif augmente, "
                        "jusqu’à 0,019 au plus grand effectif essayé (1\u202F000\u202F000\u202F000 "
                        "participants per arm), si bien qu’aucun effectif "
                        "n’atteint la puissance visée 0,9\u202F: l’effet saisi est exactement la "
                        "valeur de référence du test (une différence nulle, un rapport égal à "
                        "un), et une étude plus grande n’augmente pas la puissance. Saisissez le "
                        "plus petit effet qu’il importe de détecter");
        // The floor, once more at it, and the top.
        EXPECT_LE(calls, 3);
    }
    const i18n::Scope english(i18n::Lang::En);
    {
        Scenario s = testing::ruda(power);
        int calls = 0;
        on_null(s, calls, falling);
        s.values.set("n", 40);
        const auto answered = s.run();
        ASSERT_TRUE(answered.has_value()) << answered.error().text();
        // The same null effect is answered here because a power run has no goal to miss: at n = 40
        // the curve gives 0.01915.
        EXPECT_DOUBLE_EQ(*answered->achieved.get("power"), 0.019 + 0.006 / 40);
    }
    {
        Scenario s = testing::ruda();
        int calls = 0;
        // This curve rises from about 0.118 at n = 1, so the effect is not hopeless although it
        // sits on the declared null. It reaches 0.9 at 50·ln 9 = 109.86, hence the 110 below.
        on_null(s, calls, [](double n) { return 1 - 0.9 * std::exp(-n / 50); });
        // The ceiling of 0.05 set by on_null has to go, or it would refuse the goal of 0.9 before
        // the search could answer.
        s.kernel.ceiling.reset();
        const auto answered = s.run();
        ASSERT_TRUE(answered.has_value()) << answered.error().text();
        EXPECT_EQ(answered->size.components.front().value, 110);
    }
    {
        Scenario s = testing::ruda();
        // The goal of 0.04 is already met at the smallest size, so the answer is 1 even though
        // more participants would not help.
        s.values.set("difference", 0.0).set("power_target", 0.04);
        const auto answered = s.run();
        ASSERT_TRUE(answered.has_value()) << answered.error().text();
        EXPECT_EQ(answered->size.components.front().value, 1);
    }
}

TEST(Run, ACancelledJobStopsBeforeTheMethodIsAsked) {
    Scenario s = testing::ruda();
    int calls = 0;
    const auto exact = s.kernel.power_fn;
    s.kernel.power_fn = [&calls, exact](const PowerContext& ctx) {
        ++calls;
        return exact(ctx);
    };
    ProgressHooks hooks;
    // Answers yes from the first time it is asked, so the run has to look at the hook before its
    // first call to the method; the count of 0 below checks just that.
    hooks.cancelled = [] { return true; };
    EXPECT_EQ(s.run(hooks).error(), ComputeError::cancelled());
    EXPECT_EQ(calls, 0);
}

// A detectable effect offered under the closed-form route alone: under the
// other route, entered or by default, the run refuses it as a fault of the
// route, with the schema's reason, before it asks the method for a power.
TEST(Run, ATargetOfferedUnderSomeOptionsOfAChoiceIsRefusedUnderTheOthers) {
    const i18n::Scope english(i18n::Lang::En);
    const std::string reason = "the simulated route has no smooth power to invert";
    struct Case {
        std::optional<std::string> route;
        bool answers;
    };
    // The third case enters no route and falls back on the default, "simulated". It is refused
    // like the second, so the offer is judged on the value in force and not only on what was
    // entered.
    const Case cases[] = {{"closed", true}, {"simulated", false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        Scenario s = testing::ruda(detectable_effect);
        s.values.set("n", 64);
        ParamSpec route = ParamSpec::real("route", "Route", "", Dimension::dimensionless, Bounds{});
        // The spec starts as a real number and is turned into a choice by replacing its type. The
        // unit choices and default unit go with the number and are cleared below.
        route.param_type =
            ParamType{ParamType::Choice{{ChoiceOption::make("closed", "Closed form", ""),
                                         ChoiceOption::make("simulated", "Simulated", "")}}};
        route.unit_choices.clear();
        route.default_unit.reset();
        s.kernel.declared.params.push_back(
            std::move(route).with_default(ParamValue::choice("simulated")));
        *entry(s, detectable_effect) =
            TargetAvailability::offered_only_when(detectable_effect, "route", {"closed"}, reason);
        bool asked = false;
        const auto power_fn = s.kernel.power_fn;
        s.kernel.power_fn = [&](const PowerContext& ctx) {
            asked = true;
            return power_fn(ctx);
        };
        // Leaves the value absent, not empty, when the case names no route, so that the default
        // applies.
        if (c.route) s.values.values.insert_or_assign("route", ParamValue::choice(*c.route));
        const auto result = s.run();
        const std::string label = c.route.value_or("default");
        if (c.answers) {
            ASSERT_TRUE(result.has_value()) << result.error().text();
            EXPECT_NEAR(*result->achieved.get("detectable_effect"), 0.049525436991150695, 1e-10);
            continue;
        }
        ASSERT_FALSE(result.has_value()) << label;
        // The error names the parameter route and not the target: the target is available, and
        // choosing another option would make the request answerable.
        EXPECT_EQ(result.error(), ComputeError::invalid_parameter("route", reason)) << label;
        // The refusal comes from the declaration alone. A call to the power function here would
        // mean that the run had started to search before checking the offer.
        EXPECT_FALSE(asked) << label;
    }
}

}  // namespace
}  // namespace sorvelt::engine
