// The smallest size a schema admits on a solvable whole axis is one the
// method accepts, and a size search starts there. For every registered
// method and every such axis, the method's first published example that it
// answers without modifiers, with the sizes it found entered, is asked for
// its power at the axis's smallest size (a method that only estimates has
// its half-width drawn from that size): the method must answer it. When it admits a single unit,
// the example is then sized for exactly its power there, and the answer must be that one unit: its
// own power there meets the target, so no larger size is the smallest. A simulated power is the
// exception: its search starts at 2, since at one unit it is that of a single outcome.

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstdint>
#include <expected>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

// The example's request with the sizes it found (or was given) entered.
std::optional<ComputeRequest> sized_example(const Ulvarn& facade, const Method& method) {
    std::vector<Fixture> fixtures;
    {
        const auto english = i18n::scope(i18n::Lang::En);
        fixtures = method.fixtures();
    }
    for (const Fixture& fixture : fixtures) {
        ComputeRequest request = request_for(method.id(), fixture);
        // The method's own axis, as no modifier changes it.
        request.modifiers.clear();
        // A simulated power on a small budget: the size is what is asked.
        request.simulation = SimulationSpec{SimulationSpec::min_replications, {}};
        const auto answer = facade.compute(request);
        if (!answer) continue;
        for (const SizeComponent& c : answer->size.components) {
            if (c.stage != SizeStage::analysed) continue;
            request.values.values.insert_or_assign(
                c.axis_id, c.whole ? ParamValue::integer(c.value) : ParamValue::real(c.exact));
        }
        return request;
    }
    return std::nullopt;
}

bool offers(const EffectiveSchema& schema, InferenceTarget target) {
    for (const TargetAvailability& t : schema.targets)
        if (t.target == target) return t.available;
    return false;
}

// Methods whose least workable size on the axis rests on other inputs (the
// number of covariates, of arms, of sequences, a route's efficiency): their
// axis starts at the least size any inputs allow, and their example may need
// more, which the search's floor finds.
bool rests_on_other_inputs(std::string_view method) {
    static constexpr std::string_view methods[] = {
        "ancova",                        // arms and covariates
        "anova-factorial",               // the cells the model leaves unsaturated
        "means-wilcoxon-signed-rank",    // the route's efficiency
        "pharma-abe-replicate",          // the design's degrees of freedom
        "pharma-abel-ema",               // sequences of the design chosen
        "pharma-biosimilar-analytical",  // the reference lots
        "pharma-dose-proportionality",   // the design's degrees of freedom
        "pharma-rsabe-fda",              // sequences of the design chosen
        "reference-interval-normal",     // the exact-t route's coverage and level
        "regression-linear-coefficient",
        "regression-multiple-r2",
        "regression-multiple-r2-increase",
        "regression-multiple-r2-random",  // predictors
    };
    return std::ranges::find(methods, method) != std::end(methods);
}

IdMap<std::string> choices_of(const RawValues& values) {
    IdMap<std::string> choices;
    for (const auto& [id, value] : values.values)
        if (const std::string* choice = value.if_choice()) choices.insert_or_assign(id, *choice);
    return choices;
}

// What the method answers at the axis's smallest size: its power there; for
// a method that only estimates, the first size of its half-width's curve
// drawn from there. Nothing when it offers neither.
struct AtSmallest {
    std::optional<std::expected<ComputeResult, ComputeError>> power;
    std::optional<std::expected<DesignCurve, ComputeError>> curve;
};

AtSmallest at_smallest(const Ulvarn& facade, const EffectiveSchema& schema,
                       const ComputeRequest& base, const SizeAxis& axis) {
    if (offers(schema, InferenceTarget::power)) {
        ComputeRequest request = base;
        request.target = InferenceTarget::power;
        request.values.values.insert_or_assign(axis.id, ParamValue::integer(axis.smallest));
        return {facade.compute(request), std::nullopt};
    }
    if (!offers(schema, InferenceTarget::precision)) return {};
    const double smallest = static_cast<double>(axis.smallest);
    return {std::nullopt,
            facade.design_curve_over(base.method_id, base.modifiers, InferenceTarget::precision,
                                     base.values, base.seed, base.simulation,
                                     CurveSpan{smallest, smallest + 8}, ProgressHooks{})};
}

// What one axis of one method showed that it must not.
std::vector<std::string> findings_of(const Ulvarn& facade, const Method& method) {
    std::vector<std::string> found;
    const auto schema = facade.effective_schema(method.id(), {});
    if (!schema || method.size_search({}) == SizeSearch::design) return found;
    const auto base = sized_example(facade, method);
    if (!base) return found;
    const std::string name(method.id());
    for (const SizeAxis& axis : schema->size_axes) {
        if (!axis.solvable || !axis.whole) continue;
        const std::string smallest = std::to_string(axis.smallest);
        const AtSmallest there = at_smallest(facade, *schema, *base, axis);
        const auto refused = [&](const ComputeError& error) {
            if (!rests_on_other_inputs(name))
                found.push_back(name + " " + axis.id + ": the axis admits " + smallest +
                                " but the method refuses it: " + error.text());
        };
        if (there.curve) {
            const auto& curve = *there.curve;
            if (!curve) {
                refused(curve.error());
            } else if (!curve->points.empty() && curve->points.front().n() != axis.smallest &&
                       !rests_on_other_inputs(name)) {
                found.push_back(name + " " + axis.id + ": the axis admits " + smallest +
                                " but its half-width is drawn from " +
                                std::to_string(static_cast<long long>(curve->points.front().n())));
            }
            continue;
        }
        if (!there.power) continue;
        const auto& answer = *there.power;
        if (!answer) {
            refused(answer.error());
            continue;
        }
        const auto p = answer->achieved.get("power");
        if (axis.smallest != 1 || !p || !(*p > 0 && *p < 1) ||
            !offers(*schema, InferenceTarget::sample_size) ||
            method.size_search(choices_of(base->values)) == SizeSearch::monte_carlo)
            continue;
        ComputeRequest sized = *base;
        sized.target = InferenceTarget::sample_size;
        sized.values.values.erase(axis.id);
        sized.values.set("power_target", *p);
        const auto size = facade.compute(sized);
        if (!size) {
            found.push_back(name + " " + axis.id + ": sized for its power at 1, " +
                            std::to_string(*p) + ", it refuses: " + size.error().text());
            continue;
        }
        for (const SizeComponent& c : size->size.components) {
            if (c.axis_id == axis.id && c.stage == SizeStage::analysed && c.value != 1)
                found.push_back(name + " " + axis.id + ": sized for its power at 1, " +
                                std::to_string(*p) + ", it answers " + std::to_string(c.value));
        }
    }
    return found;
}

TEST(MinimalSizes, EveryAxisStartsAtASizeItsMethodAcceptsAndOneUnitMeetsItsOwnPower) {
    const Ulvarn facade = ulvarn({});
    const auto methods = facade.methods();
    std::mutex found_lock;
    std::vector<std::string> found;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        std::vector<std::string> here;
        try {
            here = findings_of(facade, *methods[m]);
        } catch (const ProgrammingError& error) {
            here.push_back(std::string(methods[m]->id()) + ": internal error: " + error.what());
        }
        const std::lock_guard lock(found_lock);
        found.insert(found.end(), here.begin(), here.end());
    });
    for (const std::string& text : found)
        ADD_FAILURE() << text;
}

// Requests whose own power (or half-width) at one unit already meets the
// target: each is answered with that one unit, not with the 2 a search
// starting at 2 gave.
TEST(MinimalSizes, ATargetMetByOneUnitIsAnsweredOne) {
    struct Case {
        const char* method;
        InferenceTarget target;
        RawValues values;
        const char* axis;
    };
    const Case cases[] = {
        // Its power at one per group is 0.592.
        {"phase2-selection-binary", InferenceTarget::sample_size,
         RawValues()
             .set("alpha", 0.0092)
             .set("power_target", 0.509)
             .set("groups", 2)
             .set("p_worst", 0.2142)
             .set("difference", 0.1845),
         "participants_per_group"},
        // One subject shows the event with probability 0.5.
        {"proportions-rule-of-three", InferenceTarget::sample_size,
         RawValues().set("event_rate", 0.5).set("power_target", 0.5), "participants"},
        // One subject bounds the rate at 0.95.
        {"proportions-rule-of-three", InferenceTarget::precision,
         RawValues().set("event_rate", 0.5).set("half_width_target", 0.999999), "participants"},
        // Its power at one per group is 0.9966.
        {"rates-negative-binomial-ratio", InferenceTarget::sample_size,
         RawValues()
             .set("rate_control", 1)
             .set("rate_ratio", 1e-6)
             .set("dispersion", 0.5)
             .set("mean_exposure", 1),
         "participants_per_group"},
    };
    const Ulvarn facade = ulvarn({});
    for (const Case& c : cases) {
        ComputeRequest request;
        request.method_id = c.method;
        request.target = c.target;
        request.values = c.values;
        const auto answer = facade.compute(request);
        ASSERT_TRUE(answer) << c.method << ": " << answer.error().text();
        EXPECT_EQ(answer->size.analysed(c.axis), 1) << c.method;
    }
}

// Simulated dose-finding trials whose probability of correct selection at
// one patient (the chance of a single outcome, not of a trial) meets the
// target: the search starts at 2, and answers the smallest size from there
// whose estimate meets the target, the one below it missing; the PCS at one
// patient can still be asked. Before the search started at 2 the CRM case
// answered 22, and each of them answered 1. The search does not visit every
// smaller size, and the PCS is far from monotone in it (the TITE-CRM case's
// is 0.50 at 4 and 0.58 at 7), so the sentence says where the estimate fell
// short and does not call the size the smallest that meets the target.
TEST(MinimalSizes, ASimulatedSearchStartsAtTwo) {
    struct Case {
        const char* method;
        RawValues values;
        std::vector<std::pair<std::string, std::string>> choices;
        double target;
        std::int64_t size;
    };
    const Case cases[] = {
        {"pharma-dose-escalation-crm",
         RawValues()
             .set("target_toxicity", 0.33)
             .set("doses", 5)
             .set_vector("true_toxicity", std::vector<double>{0.23, 0.35, 0.61, 0.63, 0.69})
             .set_vector("skeleton", std::vector<double>{0.05, 0.175, 0.3, 0.425, 0.55})
             .set("start_dose", 5)
             .set("prior_variance", 1.34),
         {{"prior", "exponential"},
          {"allocation_rule", "probability"},
          {"escalation_restrictions", "no_skipping"}},
         0.6, 22},
        {"pharma-dose-escalation-tite-crm",
         RawValues()
             .set("doses", 4)
             .set("target_toxicity", 0.3)
             .set_vector("true_toxicity", std::vector<double>{0.06, 0.09, 0.44, 0.47})
             .set_vector("skeleton", std::vector<double>{0.25, 0.35, 0.45, 0.55})
             .set("start_dose", 3),
         {{"prior", "exponential"}},
         0.5, 20},
        {"pharma-dose-escalation-boin",
         RawValues()
             .set("cohort_size", 1)
             .set("doses", 4)
             .set_vector("true_toxicity", std::vector<double>{0.1, 0.25, 0.4, 0.5})
             .set("start_dose", 2),
         {},
         0.6, 34},
    };
    const Ulvarn facade = ulvarn({});
    for (const Case& c : cases) {
        ComputeRequest request;
        request.method_id = c.method;
        request.target = InferenceTarget::sample_size;
        request.values = c.values;
        for (const auto& [id, option] : c.choices)
            request.values.values.insert_or_assign(id, ParamValue::choice(option));
        request.values.set("power_target", c.target);
        const auto sized = facade.compute(request);
        ASSERT_TRUE(sized) << c.method << ": " << sized.error().text();
        const std::int64_t n = sized->size.analysed("participants").value_or(0);
        EXPECT_EQ(n, c.size) << c.method;
        ASSERT_GE(n, 3) << c.method;
        EXPECT_TRUE(sized->justification.ends_with(
            ", and the size is the one from which the search found that estimate at or above the "
            "target; it fell short at " +
            std::to_string(n - 1) + ", and the search did not simulate every smaller size."))
            << sized->justification;

        const auto pcs_at = [&](std::int64_t patients) {
            ComputeRequest power = request;
            power.target = InferenceTarget::power;
            power.values.values.insert_or_assign("participants", ParamValue::integer(patients));
            const auto answer = facade.compute(power);
            EXPECT_TRUE(answer) << c.method << " at " << patients << ": " << answer.error().text();
            return answer ? answer->achieved.get("power").value_or(-1) : -1.0;
        };
        EXPECT_GE(pcs_at(n), c.target) << c.method;
        EXPECT_LT(pcs_at(n - 1), c.target) << c.method;
        // One patient's PCS meets the target, and is still computed.
        EXPECT_GE(pcs_at(1), c.target) << c.method;
    }
}

}  // namespace
}  // namespace sorvelt::methods
