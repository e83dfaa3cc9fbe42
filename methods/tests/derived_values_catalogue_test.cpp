// The values a form derives beside its fields, for every method of the
// catalogue under every target it offers, from a form that has been through
// each of them: the defaults, the sizes the sample size's answer found and
// the half-width it achieves, as switching the target leaves them in the
// form. A derived value comes from the values the answer under the form's
// target reads, or is not shown: none differs from the answer's own row of
// the same quantity, and none moves with a value whose move leaves the
// answer as it was (an effect solved for, a size searched, a goal of
// another target).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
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

bool offers(const MethodSummary& method, InferenceTarget target) {
    return std::ranges::find(method.available_targets, target) != method.available_targets.end();
}

ComputeRequest asking(const MethodSummary& method, InferenceTarget target,
                      const RawValues& values) {
    ComputeRequest request;
    request.method_id = method.id;
    request.target = target;
    request.values = values;
    return request;
}

// The form after its sample size was found and the target switched: the
// sizes found, and the half-width they achieve as the precision target in
// the way of entering that names it.
RawValues switched_form(const MethodSummary& method, const EffectiveSchema& schema) {
    RawValues form;
    if (!offers(method, InferenceTarget::sample_size)) return form;
    const auto sized = facade().compute(asking(method, InferenceTarget::sample_size, form));
    if (!sized) return form;
    for (const SizeComponent& c : sized->size.components)
        if (c.stage == SizeStage::analysed) form.set(c.axis_id, static_cast<double>(c.value));
    if (const auto half_width = sized->achieved.get("half_width")) {
        form.set("half_width_target", *half_width);
        for (const ParameterisationGroup& g : schema.groups)
            for (const ParameterisationVariant& v : g.variants)
                if (std::ranges::find(v.params, "half_width_target") != v.params.end())
                    form.select_variant(g.id, v.id);
    }
    return form;
}

// Each number the form holds, entered or as its schema's default, a tenth
// away (a tenth from 0, or the next whole number).
std::vector<std::pair<std::string, ParamValue>> nudges(const EffectiveSchema& schema,
                                                       const RawValues& form) {
    std::vector<std::pair<std::string, ParamValue>> out;
    for (const ParamSpec& p : schema.params) {
        const auto entered = form.values.find(p.id);
        const ParamValue* value = entered != form.values.end() ? &entered->second
                                  : p.default_value            ? &*p.default_value
                                                               : nullptr;
        if (value == nullptr) continue;
        if (const auto* whole = value->if_integer()) {
            out.emplace_back(p.id, ParamValue::integer(*whole + 1));
        } else if (const auto* real = value->if_real()) {
            out.emplace_back(p.id, ParamValue::real(*real == 0 ? 0.1 : *real * 1.1));
        }
    }
    return out;
}

// What the answer holds, but the row of the value moved: its sizes, what it
// achieved and every row shown.
using Answer =
    std::tuple<std::vector<std::pair<double, std::int64_t>>, std::map<std::string, double>,
               std::vector<std::tuple<std::string, std::optional<double>, std::string>>>;

Answer answer_of(const ComputeResult& result, std::string_view moved) {
    Answer out;
    for (const SizeComponent& c : result.size.components)
        std::get<0>(out).emplace_back(c.exact, c.value);
    for (const auto& [id, x] : result.achieved.entries())
        std::get<1>(out).emplace(id, x);
    for (const AssumptionRow& row : result.assumptions)
        if (row.param_id != moved)
            std::get<2>(out).emplace_back(row.param_id, row.value, row.display);
    return out;
}

using Derived = std::vector<std::pair<std::string, double>>;

Derived derived_of(const ComputeRequest& request) {
    Derived out;
    const auto rows =
        facade().derived_values(request.method_id, {}, request.values, request.target);
    if (!rows) return out;
    for (const AssumptionRow& row : *rows)
        if (row.value) out.emplace_back(row.param_id, *row.value);
    return out;
}

bool near(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// Every fault of one method, each "method (target): what".
std::vector<std::string> faults_of(const MethodSummary& method) {
    std::vector<std::string> found;
    const auto schema = facade().effective_schema(method.id, {});
    const Method* kernel = facade().find_method(method.id);
    if (!schema || kernel == nullptr) return found;
    IdMap<std::string> choices;
    for (const ParamSpec& p : schema->params)
        if (p.default_value && p.default_value->if_choice())
            choices.emplace(p.id, *p.default_value->if_choice());
    // A simulated answer costs seconds; the form's values of such a method
    // are those of its formulas' targets.
    if (kernel->size_search(choices) == SizeSearch::monte_carlo) return found;
    const RawValues form = switched_form(method, *schema);
    for (const InferenceTarget target : method.available_targets) {
        const ComputeRequest request = asking(method, target, form);
        const auto fault = [&](const std::string& what) {
            found.push_back(method.id + " (" + std::string(target_name(target)) + "): " + what);
        };
        const auto answer = facade().compute(request);
        if (!answer || answer->simulation) continue;
        const Derived derived = derived_of(request);
        for (const auto& [id, x] : derived) {
            std::vector<double> shown;
            for (const AssumptionRow& row : answer->assumptions)
                if (row.param_id == id && row.value) shown.push_back(*row.value);
            if (!shown.empty() && std::ranges::none_of(shown, [x](double y) { return near(x, y); }))
                fault("`" + id + "` derived as " + std::to_string(x) + " where the answer shows " +
                      std::to_string(shown.front()));
        }
        for (const auto& [id, nudged] : nudges(*schema, form)) {
            ComputeRequest moved = request;
            moved.values.values.insert_or_assign(id, nudged);
            const auto again = facade().compute(moved);
            if (!again || answer_of(*again, id) != answer_of(*answer, id)) continue;
            const Derived after = derived_of(moved);
            for (const auto& [derived_id, x] : derived) {
                const auto other =
                    std::ranges::find(after, derived_id, &std::pair<std::string, double>::first);
                if (derived_id != id && (other == after.end() || !near(other->second, x)))
                    fault("`" + derived_id + "` moves with `" + id +
                          "`, which the answer does not read");
            }
        }
    }
    return found;
}

TEST(DerivedValuesOfTheCatalogue, ComeFromTheValuesTheAnswerUnderEachTargetReads) {
    fail_with_the_faults_of_every_method(faults_of);
}

}  // namespace
}  // namespace sorvelt::methods
