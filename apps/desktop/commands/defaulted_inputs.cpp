#include "apps/desktop/commands/defaulted_inputs.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace sorvelt::shell {
namespace {

// The groups of parameterisations that state an outcome's spread.
constexpr std::array<std::string_view, 8> spread_groups = {
    "spread", "variation", "heterogeneity", "between_cluster", "clustering", "between", "sd_summary", "sd_visit"};

// The words of a parameter id, separated by "_", that name a measure of
// variability.
constexpr std::array<std::string_view, 5> variability_words = {"sd", "cv", "icc", "variance", "dispersion"};

bool id_names_variability(std::string_view id) {
    if (id == "tau_squared") return true;
    for (std::size_t start = 0; start <= id.size();) {
        const std::size_t end = std::min(id.find('_', start), id.size());
        if (std::ranges::find(variability_words, id.substr(start, end - start)) != variability_words.end())
            return true;
        start = end + 1;
    }
    return false;
}

bool holds_a_number(const ParamSpec& spec) {
    const auto& kind = spec.param_type.kind;
    return std::holds_alternative<ParamType::Real>(kind) || std::holds_alternative<ParamType::Integer>(kind) ||
           std::holds_alternative<ParamType::Vector>(kind);
}

}  // namespace

std::vector<const AssumptionRow*> defaulted_effect_or_variability(const EffectiveSchema& schema,
                                                                  const ComputeResult& result) {
    const auto spec_of = [&schema](std::string_view id) -> const ParamSpec* {
        const auto found = std::ranges::find(schema.params, id, &ParamSpec::id);
        return found == schema.params.end() ? nullptr : &*found;
    };
    const ParamSpec* effect = spec_of(schema.effect_param);
    const auto in_effect_group = [effect](const ParamSpec& spec) {
        return spec.group && (*spec.group == "effect" || (effect != nullptr && spec.group == effect->group));
    };
    const auto in_spread_group = [](const ParamSpec& spec) {
        return spec.group && std::ranges::find(spread_groups, *spec.group) != spread_groups.end();
    };
    std::vector<const AssumptionRow*> out;
    for (const AssumptionRow& row : result.assumptions) {
        if (row.role != ParamRole::default_value) continue;
        const ParamSpec* spec = spec_of(row.param_id);
        // A choice or a switch is how the design is analysed, not a value
        // assumed of it.
        if (spec == nullptr || !holds_a_number(*spec)) continue;
        if (spec->id == schema.effect_param || in_effect_group(*spec) || in_spread_group(*spec) ||
            id_names_variability(spec->id))
            out.push_back(&row);
    }
    return out;
}

}  // namespace sorvelt::shell
