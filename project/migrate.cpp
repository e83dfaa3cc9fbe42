#include "project/migrate.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"

namespace sorvelt::project {
namespace {

// Version 1 stored a margin for the log-normal ratio of means on the ratio
// and percent scales that later versions no longer read; a scenario that held
// one loses it together with the result computed from it.
void drop_lognormal_ratio_margins(Project& project) {
    for (Scenario& scenario : project.scenarios) {
        ComputeRequest& request = scenario.request;
        if (request.method_id != "means-ratio-lognormal") continue;
        const auto variant = request.values.variants.find("effect");
        const std::string_view chosen =
            variant == request.values.variants.end() ? std::string_view("ratio") : std::string_view(variant->second);
        if (chosen != "ratio" && chosen != "percent") continue;
        if (request.values.values.erase("margin") > 0) scenario.result.reset();
    }
}

// The divisor as a number: reals as they are, integers converted, anything
// else as 1 (no division).
double divisor_value(const ParamValue& value) {
    if (const double* real = value.if_real()) return *real;
    if (const std::int64_t* integer = value.if_integer()) return static_cast<double>(*integer);
    return 1.0;
}

// Rounded to the nearest integer, halves away from zero, and kept within the
// 64-bit range.
std::int64_t test_count(double divisor) {
    const double rounded = std::round(divisor);
    if (rounded >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

void move_bonferroni_divisors_into_the_multiplicity_modifier(Project& project) {
    static constexpr std::pair<std::string_view, std::string_view> divisors[] = {
        {"means-crossover-williams", "comparisons"},
        {"proportions-post-marketing-surveillance", "reactions_monitored"},
    };
    for (Scenario& scenario : project.scenarios) {
        ComputeRequest& request = scenario.request;
        const auto* entry = std::find_if(std::begin(divisors), std::end(divisors),
                                         [&](const auto& d) { return d.first == request.method_id; });
        if (entry == std::end(divisors)) continue;
        const auto stored = request.values.values.find(entry->second);
        if (stored == request.values.values.end()) continue;
        const double divisor = divisor_value(stored->second);
        request.values.values.erase(stored);
        const bool has_multiplicity = std::any_of(request.modifiers.begin(), request.modifiers.end(),
                                                  [](const ModifierSpec& m) { return m.id == "multiplicity"; });
        if (has_multiplicity || !(divisor > 1.0)) continue;
        request.modifiers.push_back(ModifierSpec::make("multiplicity"));
        request.values.values.insert_or_assign("procedure", ParamValue::choice("bonferroni"));
        request.values.values.insert_or_assign("tests", ParamValue::integer(test_count(divisor)));
    }
}

std::expected<Project, ProjectError> migrate(Project project, std::uint32_t version) {
    if (version == 0) {
        return std::unexpected(ProjectError::malformed(
            i18n::render("project.error.version-zero",
                         "manifest declares format version {v}; the first released version is 1",
                         {{"v", i18n::Arg::integer(version)}})));
    }
    if (version > current_format) return std::unexpected(ProjectError::newer_format(version, current_format));
    if (version == 1) drop_lognormal_ratio_margins(project);
    if (version <= 3) move_bonferroni_divisors_into_the_multiplicity_modifier(project);
    project.manifest.schema_version = current_format;
    return project;
}

}  // namespace sorvelt::project
