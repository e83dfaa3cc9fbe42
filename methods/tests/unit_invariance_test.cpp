// A design does not depend on the unit its outcome is measured in. Every
// sample-size and precision request of every method, from its published
// examples and from its defaults, is computed again with every input on the
// outcome's own scale (a mean, a standard deviation, a difference, a margin,
// a half-width in the outcome's units) multiplied by 1e-12, 1e-6, 1e6 and
// 1e12, and every variance by their squares. The answer is the same size, with the same `exact` to 1e-9
// relative; or, where a multiplied value leaves the bounds of its input, a
// refusal on that input naming its legal range. Simulated methods, whose
// searches are the same code at a far greater cost, are left out.

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::methods {
namespace {

const double factors[] = {1e-12, 1e-6, 1e6, 1e12};

IdMap<std::string> choices_of(const ComputeRequest& request) {
    IdMap<std::string> choices;
    for (const auto& [id, value] : request.values.values) {
        if (const std::string* option = value.if_choice()) choices.emplace(id, *option);
    }
    return choices;
}

// The power of the outcome's unit that an input is measured in: the schema
// says which inputs are on the outcome's scale, and their names which of
// them are variances (the unit squared) or on its log scale (no unit). Two
// methods need more: the rate of a gamma prior on the precision 1/σ² is in
// the unit squared, and a variance's interval is sized to a relative error
// (no unit), a width on the SD's scale or one on the variance's, all
// entered in the same unitless fields.
int unit_power(const ParamSpec& p, const ComputeRequest& request) {
    if (request.method_id == "bayesian-mean-credible-interval" && p.id == "prior_rate") return 2;
    if (request.method_id == "variance-one-sample" &&
        (p.id == "half_width_target" || p.id == "interval_width")) {
        const IdMap<std::string> choices = choices_of(request);
        const auto choice = [&](const char* id, const char* otherwise) {
            const auto found = choices.find(id);
            return found == choices.end() ? std::string(otherwise) : found->second;
        };
        if (choice("criterion", "interval_width") == "relative_error") return 0;
        return choice("scale", "variance") == "standard_deviation" ? 1 : 2;
    }
    if (p.scale.dimension() != Dimension::outcome_scale) return 0;
    if (p.id.find("log") != std::string::npos) return 0;
    if (p.id.find("variance") != std::string::npos) return 2;
    return 1;
}

// The inputs that carry the outcome's unit, with the power they carry it to.
IdMap<int> unit_inputs(const EffectiveSchema& schema, const ComputeRequest& request) {
    IdMap<int> powers;
    for (const ParamSpec& p : schema.params) {
        if (const int power = unit_power(p, request); power != 0) powers.emplace(p.id, power);
    }
    return powers;
}

// The request in a unit `factor` times smaller: every number of those
// inputs multiplied by the factor to their power.
ComputeRequest scaled(ComputeRequest request, const IdMap<int>& powers, double factor) {
    for (auto& [id, value] : request.values.values) {
        const auto power = powers.find(id);
        if (power == powers.end()) continue;
        const double times = std::pow(factor, power->second);
        if (const double* x = value.if_real()) {
            value = ParamValue::real(*x * times);
        } else if (const std::int64_t* k = value.if_integer()) {
            value = ParamValue::real(static_cast<double>(*k) * times);
        } else if (const std::vector<double>* numbers = value.if_vector()) {
            std::vector<double> multiplied = *numbers;
            for (double& x : multiplied) x *= times;
            value = ParamValue::vector(std::move(multiplied));
        }
    }
    return request;
}

bool sized_by_search(InferenceTarget target) {
    return target == InferenceTarget::sample_size || target == InferenceTarget::precision;
}

// The published examples that ask for a size or a precision, and the
// defaults asked for each of the two that the method offers.
std::vector<ComputeRequest> requests_of(const Method& method) {
    std::vector<ComputeRequest> out;
    std::vector<Fixture> fixtures;
    {
        const auto english = i18n::scope(i18n::Lang::En);
        fixtures = method.fixtures();
    }
    for (const Fixture& f : fixtures) {
        if (!sized_by_search(f.target)) continue;
        ComputeRequest r;
        r.method_id = std::string(method.id());
        for (const std::string& id : f.modifiers) r.modifiers.push_back(ModifierSpec{id});
        r.target = f.target;
        r.values = f.values;
        out.push_back(std::move(r));
    }
    for (const TargetAvailability& t : method.schema().targets) {
        if (!t.available || !sized_by_search(t.target)) continue;
        ComputeRequest r;
        r.method_id = std::string(method.id());
        r.target = t.target;
        out.push_back(std::move(r));
    }
    return out;
}

// What is wrong with the answer to the multiplied request, or nothing.
std::optional<std::string> departure(const ComputeResult& base,
                                     const std::expected<ComputeResult, ComputeError>& answer,
                                     const IdMap<int>& inputs) {
    if (!answer) {
        const auto* refused = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
        if (refused != nullptr && inputs.contains(refused->param_id) &&
            refused->reason.find("outside the legal range") != std::string::npos)
            return std::nullopt;
        return "refused: " + answer.error().text();
    }
    const auto& want = base.size.components;
    const auto& got = answer->size.components;
    if (want.size() != got.size()) return std::string("a different number of sizes");
    for (std::size_t i = 0; i < want.size(); ++i) {
        const double scale = std::max(std::fabs(want[i].exact), 1e-300);
        if (want[i].axis_id != got[i].axis_id || want[i].stage != got[i].stage ||
            want[i].value != got[i].value || !(std::fabs(got[i].exact - want[i].exact) <= 1e-9 * scale)) {
            char line[256];
            std::snprintf(line, sizeof line, "%s: %lld (exact %.12g) instead of %lld (exact %.12g)",
                          want[i].axis_id.c_str(), static_cast<long long>(got[i].value),
                          got[i].exact, static_cast<long long>(want[i].value), want[i].exact);
            return std::string(line);
        }
    }
    return std::nullopt;
}

TEST(UnitInvariance, SizesAndPrecisionsDoNotDependOnTheOutcomesUnit) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto methods = facade.methods();
    std::mutex lock;
    std::vector<std::string> faults;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        const auto english = i18n::scope(i18n::Lang::En);
        const Method& method = *methods[m];
        std::vector<std::string> found;
        for (ComputeRequest request : requests_of(method)) {
            const auto schema = facade.effective_schema(request.method_id, request.modifiers);
            if (!schema) continue;
            if (!facade.pin_defaults(request)) continue;
            const IdMap<int> inputs = unit_inputs(*schema, request);
            if (inputs.empty()) continue;
            if (method.size_search(choices_of(request)) == SizeSearch::monte_carlo) continue;
            const auto base = facade.compute(request);
            if (!base) continue;
            for (const double factor : factors) {
                const auto answer = facade.compute(scaled(request, inputs, factor));
                if (const auto fault = departure(*base, answer, inputs)) {
                    char times[32];
                    std::snprintf(times, sizeof times, " x%g: ", factor);
                    found.push_back(request.method_id + " (" +
                                    std::string(target_name(request.target)) + ")" + times + *fault);
                }
            }
        }
        const std::lock_guard guard(lock);
        faults.insert(faults.end(), found.begin(), found.end());
    });
    std::sort(faults.begin(), faults.end());
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

struct Row {
    const char* method;
    RawValues values;
    // What every real input is multiplied by for the same request in units
    // where the inputs are near 1 (1 where they already are).
    double to_plain_units;
    std::int64_t whole;
    // The continuous root from its closed form (reference/make_closed_form_sizes.py,
    // mpmath), or 0 where the size has none.
    double exact;
};

// Precision requests whose searches once stopped on a half-width that moves
// by less than 1e-12 from one size to the next, or at the last doubling
// below the ceiling: each answers, as its request in plain units does, with
// the root its closed form gives.
TEST(UnitInvariance, TinyUnitsAndHugeSizesAnswerAsTheirPlainForms) {
    const auto english = i18n::scope(i18n::Lang::En);
    const Row rows[] = {
        {"survey-mean-simple-random",
         RawValues().set("sd", 1e-12).set("half_width_target", 1e-13), 1e12, 385,
         384.14588206941240426},
        {"survey-mean-simple-random",
         RawValues().set("sd", 1e-9).set("half_width_target", 1e-10), 1e9, 385,
         384.14588206941240426},
        {"means-two-sample-pooled",
         RawValues().set("difference", 1e-12).set("sd", 1e-12).set("half_width_target", 1e-13),
         1e12, 770, 0},
        {"means-one-sample",
         RawValues().set("difference", 5e-17).set("sd", 1e-15).set("half_width_target", 1e-16),
         1e15, 0, 0},
        {"survey-proportion-simple-random",
         RawValues().set("p_anticipated", 1e-6).set("half_width_target", 3e-7), 1, 42682834,
         42682833.10261448832},
        {"reference-interval-normal",
         [] {
             RawValues v = RawValues().set("reference_coverage", 0.001).set("half_width_target", 0.1);
             v.values.insert_or_assign("method", ParamValue::choice("large_sample"));
             return v;
         }(),
         1, 733664208, 733664207.85097677525},
    };
    const Ulvarn& facade = catalogue_checks::facade();
    for (const Row& row : rows) {
        ComputeRequest request;
        request.method_id = row.method;
        request.target = InferenceTarget::precision;
        request.values = row.values;
        const auto answer = facade.compute(request);
        ASSERT_TRUE(answer.has_value()) << row.method << ": " << answer.error().text();
        const SizeComponent& size = answer->size.components.at(0);
        if (row.whole != 0) {
            EXPECT_EQ(size.value, row.whole) << row.method;
        }
        if (row.exact != 0) {
            EXPECT_NEAR(size.exact, row.exact, 1e-9 * row.exact) << row.method;
        }

        ComputeRequest plain = request;
        for (auto& entry : plain.values.values) {
            if (const double* x = entry.second.if_real())
                entry.second = ParamValue::real(*x * row.to_plain_units);
        }
        const auto in_plain_units = facade.compute(plain);
        ASSERT_TRUE(in_plain_units.has_value()) << row.method;
        const SizeComponent& plain_size = in_plain_units->size.components.at(0);
        EXPECT_EQ(size.value, plain_size.value) << row.method;
        EXPECT_NEAR(size.exact, plain_size.exact, 1e-9 * plain_size.exact) << row.method;
    }
}

}  // namespace
}  // namespace sorvelt::methods
