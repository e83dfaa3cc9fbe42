// What a result says its request left to the program, for designs of the real
// catalogue: each input taken from the schema's default, by its id, whatever
// form it takes (a number, a list, a baseline, each side of a comparison, a
// choice of the analysis), but not the level or the power, not an effect the
// request solves for, and not an input that a precision target's answer does
// not move with; and each value entered for a variant other than the one
// read, with the variant that reads it. Then every method of the catalogue
// with an empty request; then every default of every method, under every
// target, moved to a neighbouring value: each one that moves the answer is
// named, and its row says "default"; and under the precision target every
// default moved across its range, where the size is the largest of the
// sizes several criteria need and a criterion that does not bind at the
// defaults binds further on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/every_method.hpp"

namespace sorvelt::methods {
namespace {

using catalogue_checks::facade;
using catalogue_checks::fail_with_the_faults_of_every_method;

ComputeRequest request_of(const std::string& method_id, InferenceTarget target, const RawValues& values) {
    ComputeRequest request;
    request.method_id = method_id;
    request.target = target;
    request.values = values;
    return request;
}

// The parameters the result's warnings of this code name, in their order.
std::vector<std::string> named(const ComputeResult& result, std::string_view code) {
    std::vector<std::string> ids;
    for (const Warning& w : result.warnings)
        if (w.code == code && w.param_id) ids.push_back(*w.param_id);
    return ids;
}

std::vector<std::string> defaulted(const std::string& method_id, InferenceTarget target, const RawValues& values) {
    const auto result = facade().compute(request_of(method_id, target, values));
    EXPECT_TRUE(result.has_value()) << method_id << ": " << (result ? "" : result.error().text());
    if (!result) return {"(refused)"};
    return named(*result, "default_input");
}

TEST(EntryNotes, EachInputTakenFromTheSchemaIsNamed) {
    const auto sample_size = InferenceTarget::sample_size;
    const struct {
        const char* method;
        InferenceTarget target;
        RawValues values;
        std::vector<std::string> named;
    } cases[] = {
        {"means-two-sample-pooled", sample_size, {}, {"sd", "difference"}},
        {"means-two-sample-pooled", sample_size, RawValues{}.set("sd", 10.0), {"difference"}},
        {"means-two-sample-pooled", sample_size, RawValues{}.set("sd", 10.0).set("difference", 5.0), {}},
        // The effect a request solves for is no default.
        {"means-two-sample-pooled", InferenceTarget::detectable_effect,
         RawValues{}.set("sd", 10.0).set("participants_per_arm", 64.0), {}},
        // An interval's half-width of means does not move with the
        // difference; that of proportions moves with both of them, with the
        // interval chosen and its continuity correction, but not with the
        // variance the test would use. Nor does the interval of a
        // correlation move with the null of its test.
        {"means-two-sample-pooled", InferenceTarget::precision, RawValues{}.set("half_width_target", 2.0), {"sd"}},
        {"proportions-two-sample-z", InferenceTarget::precision, RawValues{}.set("half_width_target", 0.1),
         {"p_control", "continuity_correction", "interval", "difference"}},
        {"correlation-pearson-one", InferenceTarget::precision, RawValues{}.set("half_width_target", 0.1),
         {"correlation"}},
        {"means-two-sample-welch", sample_size, {}, {"sd_control", "sd_treatment", "difference"}},
        // The effect as a list; the choices of the analysis beside it.
        {"means-co-primary-endpoints", sample_size, {},
         {"endpoints", "standardised_effect", "endpoint_correlation", "tails"}},
        {"proportions-co-primary-endpoints", sample_size, {},
         {"endpoints", "p_treatment", "p_control", "endpoint_correlation", "tails", "continuity_correction"}},
        {"proportions-cochran-armitage-trend", sample_size, {},
         {"groups", "dose_score", "response_rate", "group_share", "tails", "continuity_correction"}},
        {"proportions-dunnett-vs-control", sample_size, {},
         {"treatments", "p_treatment", "direction", "power_definition", "p_control"}},
        {"ordinal-mann-whitney", sample_size, {}, {"categories", "control_probability", "treatment_probability", "tails"}},
        {"pharma-dose-response-binary", sample_size, {},
         {"groups", "contrast_coefficients", "group_share", "response_rate", "tails"}},
        {"pharma-dose-response-survival", sample_size, {},
         {"groups", "contrast_coefficients", "group_share", "hazard_rate", "accrual_duration", "study_duration"}},
        // A baseline beside the effect, and each side of a comparison.
        {"proportions-one-sample-z", sample_size, {},
         {"p_reference", "variance", "continuity_correction", "tails", "difference"}},
        {"correlation-pearson-two-independent", sample_size, {}, {"correlation_1", "tails", "correlation_2"}},
        {"diagnostic-roc-auc-two-independent", sample_size, {},
         {"auc_1", "data", "non_diseased_ratio", "sd_ratio", "fpr_lower", "fpr_upper", "tails", "auc_2"}},
        {"regression-linear-two-slopes", sample_size, {},
         {"slope_1", "sd_x_1", "sd_x_2", "sd_residual", "tails", "slope_2"}},
        {"composite-win-ratio-stratified", sample_size, {},
         {"strata", "stratum_effect", "stratum_weight", "stratum_share", "stratum_spelling", "p_tie", "treated_share",
          "tails"}},
        {"survival-logrank-schoenfeld", sample_size, {}, {"tails", "hazard_ratio", "survival_control"}},
        {"cluster-parallel-means", sample_size, {},
         {"sd", "icc", "cluster_size_cv", "analysis", "cluster_size", "difference"}},
    };
    for (const auto& c : cases) EXPECT_EQ(defaulted(c.method, c.target, c.values), c.named) << c.method;
}

TEST(EntryNotes, AValueOfAVariantNotReadIsNamedWithTheVariantThatReadsIt) {
    const struct {
        const char* method;
        InferenceTarget target;
        RawValues values;
        // id, the variant read, whether by default, the variant that reads it.
        std::vector<std::tuple<std::string, std::string, bool, std::string>> unread;
    } cases[] = {
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_control", 0.4).set("p_treatment", 0.7), {{"p_treatment", "difference", true, "proportion"}}},
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_control", 0.4).set("p_treatment", 0.7).select_variant("effect", "proportion"), {}},
        // A variant chosen, a value of the default variant entered beside it.
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_treatment", 0.7).set("difference", 0.3).select_variant("effect", "proportion"),
         {{"difference", "proportion", false, "difference"}}},
        {"means-one-sample", InferenceTarget::sample_size,
         RawValues{}.set("sd", 10.0).set("mean_reference", 100.0).set("mean_anticipated", 105.0),
         {{"mean_reference", "difference", true, "means"}, {"mean_anticipated", "difference", true, "means"}}},
        {"diagnostic-two-sensitivities", InferenceTarget::sample_size, RawValues{}.set("difference", 0.1),
         {{"difference", "value_2", true, "difference"}}},
        // Solving for the effect reads no variant of its group.
        {"proportions-two-sample-z", InferenceTarget::detectable_effect,
         RawValues{}.set("p_treatment", 0.7).set("participants_per_arm", 50.0), {}},
    };
    for (const auto& c : cases) {
        const auto result = facade().compute(request_of(c.method, c.target, c.values));
        ASSERT_TRUE(result.has_value()) << c.method << ": " << result.error().text();
        std::vector<std::tuple<std::string, std::string, bool, std::string>> unread;
        for (const Warning& w : result->warnings) {
            if (w.code != "unread_input") continue;
            const auto quoted = [&w](std::string_view before) {
                const std::size_t at = w.message.find(before);
                if (at == std::string::npos) return std::string("(none)");
                const std::size_t from = at + before.size();
                return w.message.substr(from, w.message.find('`', from) - from);
            };
            unread.emplace_back(*w.param_id, quoted("is read as `"),
                                w.message.find("its default variant") != std::string::npos,
                                quoted("is read by the variant `"));
        }
        EXPECT_EQ(unread, c.unread) << c.method;
    }
}

// Every method of the catalogue, with an empty request: each input the
// answer shows as taken from its default is named; then, with the values of
// each group's other variants entered as the answer shows them, each is
// named with its variant and the way to choose it, and the answer stays.
TEST(EntryNotes, EveryMethodNamesWhatAnEmptyRequestLeavesToIt) {
    for (const MethodSummary& method : facade().catalogue()) {
        SCOPED_TRACE(method.id);
        const InferenceTarget target = std::ranges::find(method.available_targets, InferenceTarget::sample_size) !=
                                               method.available_targets.end()
                                           ? InferenceTarget::sample_size
                                           : method.available_targets.front();
        const ComputeRequest empty = request_of(method.id, target, {});
        const auto result = facade().compute(empty);
        // A design with an input that has no default is refused instead.
        if (!result) {
            EXPECT_EQ(result.error().kind_name(), "missing_parameter");
            continue;
        }
        const auto schema = facade().effective_schema(method.id, {});
        ASSERT_TRUE(schema.has_value());
        const std::vector<std::string> defaults = named(*result, "default_input");
        for (const AssumptionRow& row : result->assumptions) {
            const auto spec = std::ranges::find(schema->params, row.param_id, &ParamSpec::id);
            // A precision target names only what its answer moves with.
            if (row.role != ParamRole::default_value || spec == schema->params.end() || spec->source.is_core() ||
                target == InferenceTarget::precision)
                continue;
            EXPECT_NE(std::ranges::find(defaults, row.param_id), defaults.end()) << row.param_id;
        }

        // The other variants' values, as the answer shows them.
        ComputeRequest other = empty;
        std::vector<std::pair<std::string, std::string>> entered;  // id, its variant
        for (const ParameterisationGroup& group : schema->groups) {
            for (const ParameterisationVariant& variant : group.variants) {
                if (variant.id == group.default_variant) continue;
                for (const std::string& id : variant.params) {
                    const auto row = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
                    if (row == result->assumptions.end() || !row->value || other.values.values.contains(id)) continue;
                    other.values.values.insert_or_assign(id, ParamValue::real(*row->value));
                    entered.emplace_back(id, variant.id);
                }
            }
        }
        if (entered.empty()) continue;
        const auto again = facade().compute(other);
        ASSERT_TRUE(again.has_value()) << again.error().text();
        for (const auto& [id, variant] : entered) {
            const auto note = std::ranges::find_if(again->warnings, [&id](const Warning& w) {
                return w.code == "unread_input" && w.param_id == id;
            });
            ASSERT_NE(note, again->warnings.end()) << id;
            EXPECT_NE(note->message.find("is read by the variant `" + variant + "`"), std::string::npos)
                << note->message;
        }
        EXPECT_EQ(again->size, result->size) << "an unread value is not used";
        EXPECT_EQ(again->fingerprint, result->fingerprint) << "an unread value is not computed with";
    }
}


// The default moved to a neighbouring value, as a request would enter it: a
// tenth away (a tenth from 0), the next whole number, a list's first element
// a tenth away, a choice's first other option.
std::optional<ParamValue> moved(const ParamSpec& spec) {
    if (!spec.default_value) return std::nullopt;
    const ParamValue& value = *spec.default_value;
    const auto near = [](double x) { return x == 0 ? 0.1 : x * 1.1; };
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        std::vector<double> other = *list;
        other.front() = near(other.front());
        return ParamValue::vector(std::move(other));
    }
    if (const auto* integer = value.if_integer()) return ParamValue::integer(*integer + 1);
    if (const auto* real = value.if_real()) return ParamValue::real(near(*real));
    if (const auto* chosen = value.if_choice()) {
        if (const auto* choice = spec.param_type.if_choice()) {
            for (const ChoiceOption& option : choice->options)
                if (option.id != *chosen) return ParamValue::choice(option.id);
        }
    }
    return std::nullopt;
}

// What the request asked for: the size (each component, exactly), the
// power, or the effect.
std::vector<double> answer_of(const ComputeResult& result) {
    std::vector<double> out;
    for (const SizeComponent& c : result.size.components) {
        out.push_back(static_cast<double>(c.value));
        out.push_back(c.exact);
    }
    if (result.target == InferenceTarget::power) out.push_back(result.achieved.get("power").value_or(-1));
    if (result.target == InferenceTarget::detectable_effect)
        out.push_back(result.achieved.get("detectable_effect").value_or(-1));
    return out;
}

// The requests of a method: its defaults asked for the sample size, then for
// the power and the detectable effect at the size found, and for the
// precision at the half-width the size achieves, for each target it offers.
std::vector<ComputeRequest> requests_of(const MethodSummary& method) {
    const auto offered = [&method](InferenceTarget target) {
        return std::ranges::find(method.available_targets, target) != method.available_targets.end();
    };
    std::vector<ComputeRequest> out;
    std::optional<ComputeResult> sized;
    if (offered(InferenceTarget::sample_size)) {
        out.push_back(request_of(method.id, InferenceTarget::sample_size, {}));
        if (auto result = facade().compute(out.back())) sized = std::move(*result);
    }
    RawValues at_size;
    if (sized) {
        for (const SizeComponent& c : sized->size.components)
            if (c.stage == SizeStage::analysed) at_size.set(c.axis_id, static_cast<double>(c.value));
    }
    for (const InferenceTarget target : {InferenceTarget::power, InferenceTarget::detectable_effect}) {
        if (offered(target)) out.push_back(request_of(method.id, target, at_size));
    }
    if (offered(InferenceTarget::precision)) {
        RawValues width;
        if (sized) {
            if (const auto half_width = sized->achieved.get("half_width")) width.set("half_width_target", *half_width);
        }
        out.push_back(request_of(method.id, InferenceTarget::precision, width));
    }
    return out;
}

// A goal of some target: the target power, assurance or half-width, and any
// other form a group gives the half-width. The justification states it.
bool goal(const EffectiveSchema& schema, std::string_view id) {
    if (id == "power_target" || id == "assurance_target" || id == "half_width_target") return true;
    return std::ranges::any_of(schema.groups, [id](const ParameterisationGroup& g) {
        const auto lists = [](const ParameterisationVariant& v, std::string_view p) {
            return std::ranges::find(v.params, p) != v.params.end();
        };
        return std::ranges::any_of(g.variants, [&](const auto& v) { return lists(v, "half_width_target"); }) &&
               std::ranges::any_of(g.variants, [&](const auto& v) { return lists(v, id); });
    });
}

// Every method's defaults but the level and the goals, under every target
// the method offers but a simulated one (its answers would cost seconds
// each).
TEST(EntryNotes, EveryDefaultThatMovesTheAnswerIsNamedUnderEveryTarget) {
    fail_with_the_faults_of_every_method([](const MethodSummary& method) {
        std::vector<std::string> found;
        const auto schema = facade().effective_schema(method.id, {});
        if (!schema) return found;
        const auto fault = [&](const ComputeRequest& r, const std::string& what) {
            found.push_back(method.id + " (" + std::string(target_name(r.target)) + "): " + what);
        };
        for (const ComputeRequest& request : requests_of(method)) {
            const Method* kernel = facade().find_method(method.id);
            IdMap<std::string> choices;
            for (const ParamSpec& p : schema->params)
                if (p.default_value && p.default_value->if_choice()) choices.emplace(p.id, *p.default_value->if_choice());
            if (kernel == nullptr || kernel->size_search(choices) == SizeSearch::monte_carlo) continue;
            const auto base = facade().compute(request);
            if (!base || base->simulation) continue;
            const std::vector<std::string> defaults = named(*base, "default_input");
            for (const AssumptionRow& row : base->assumptions) {
                if (row.role == ParamRole::solved && request.target == InferenceTarget::detectable_effect &&
                    row.param_id != schema->effect_param)
                    fault(request, "`" + row.param_id + "` is shown as solved");
            }
            for (const ParamSpec& spec : schema->params) {
                if (spec.source.is_core() || goal(*schema, spec.id) || request.values.values.contains(spec.id))
                    continue;
                const std::optional<ParamValue> other = moved(spec);
                if (!other) continue;
                ComputeRequest again = request;
                again.values.values.insert_or_assign(spec.id, *other);
                const auto answer = facade().compute(again);
                if (!answer || answer_of(*answer) == answer_of(*base)) continue;
                if (std::ranges::find(defaults, spec.id) == defaults.end())
                    fault(request, "`" + spec.id + "` moves the answer and is not named");
                const auto row = std::ranges::find(base->assumptions, spec.id, &AssumptionRow::param_id);
                if (row == base->assumptions.end() || row->role != ParamRole::default_value)
                    fault(request, "`" + spec.id + "` moves the answer and has no row of the role default");
            }
        }
        return found;
    });
}

// The default moved across its range, on other steps than the engine's
// probe takes: a real or a list's first element 0.15, 0.3, 0.6, 1.5, 3 and
// 6 times as large (±0.3 and ±3 from 0) and a quarter, three quarters and
// 95 hundredths of the way to each end of its range, a count two up and
// three times as large, each other option of a choice.
std::vector<ParamValue> spread(const ParamSpec& spec) {
    std::vector<ParamValue> out;
    if (!spec.default_value) return out;
    const ParamValue& value = *spec.default_value;
    const Bounds* bounds = spec.param_type.bounds();
    const auto far = [bounds](double x) {
        std::vector<double> xs = x == 0 ? std::vector<double>{0.3, -0.3, 3, -3} : std::vector<double>{};
        if (x != 0)
            for (const double f : {0.15, 0.3, 0.6, 1.5, 3.0, 6.0}) xs.push_back(f * x);
        if (bounds != nullptr) {
            for (const std::optional<double>& end : {bounds->min, bounds->max}) {
                if (!end || !std::isfinite(*end)) continue;
                for (const double share : {0.25, 0.75, 0.95}) xs.push_back(x + share * (*end - x));
            }
        }
        return xs;
    };
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        for (const double x : far(list->front())) {
            std::vector<double> other = *list;
            other.front() = x;
            out.push_back(ParamValue::vector(std::move(other)));
        }
    } else if (const auto* integer = value.if_integer()) {
        out.push_back(ParamValue::integer(*integer + 2));
        out.push_back(ParamValue::integer(*integer * 3));
    } else if (const auto* real = value.if_real()) {
        for (const double x : far(*real)) out.push_back(ParamValue::real(x));
    } else if (const auto* chosen = value.if_choice()) {
        if (const auto* choice = spec.param_type.if_choice()) {
            for (const ChoiceOption& option : choice->options)
                if (option.id != *chosen) out.push_back(ParamValue::choice(option.id));
        }
    }
    return out;
}

// The size moved beyond the rounding of the arithmetic that converts the
// entries (a reference moved under a correlation entered as such): the
// exact sizes are compared, since a half-width target reached at a whole
// size turns a root moved by rounding into the next whole size.
bool size_moved(const ComputeResult& a, const ComputeResult& b) {
    if (a.size.components.size() != b.size.components.size()) return true;
    for (std::size_t i = 0; i < a.size.components.size(); ++i) {
        const double x = a.size.components[i].exact;
        const double y = b.size.components[i].exact;
        if (std::abs(x - y) > 1e-12 * std::abs(x)) return true;
    }
    return false;
}

// A precision answer that is the largest of several criteria does not move
// with an input of one that does not bind at the defaults (an O/E ratio of
// 1.1 or 0.9 under a calibration slope that binds), but does once it binds
// (1.2): every default of every method with a precision target, moved across
// its range, that moves the size is named.
TEST(EntryNotes, EveryDefaultThatMovesAPrecisionAnswerAcrossItsRangeIsNamed) {
    fail_with_the_faults_of_every_method([](const MethodSummary& method) {
        std::vector<std::string> found;
        if (std::ranges::find(method.available_targets, InferenceTarget::precision) == method.available_targets.end())
            return found;
        const auto schema = facade().effective_schema(method.id, {});
        if (!schema) return found;
        for (const ComputeRequest& request : requests_of(method)) {
            if (request.target != InferenceTarget::precision) continue;
            const auto base = facade().compute(request);
            if (!base || base->simulation) continue;
            const std::vector<std::string> defaults = named(*base, "default_input");
            for (const ParamSpec& spec : schema->params) {
                if (spec.source.is_core() || goal(*schema, spec.id) || request.values.values.contains(spec.id) ||
                    std::ranges::find(defaults, spec.id) != defaults.end())
                    continue;
                for (const ParamValue& other : spread(spec)) {
                    ComputeRequest again = request;
                    again.values.values.insert_or_assign(spec.id, other);
                    const auto answer = facade().compute(again);
                    if (!answer || !size_moved(*answer, *base)) continue;
                    found.push_back(method.id + ": `" + spec.id + "` moves the answer and is not named");
                    break;
                }
            }
        }
        return found;
    });
}

}  // namespace
}  // namespace sorvelt::methods
