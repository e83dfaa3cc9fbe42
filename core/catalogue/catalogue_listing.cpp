// The two read-only listings of the catalogue: one row per method and one
// per module, built afresh on every call in the calling thread's language.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/catalogue/ulvarn.hpp"
#include "core/i18n/render.hpp"
#include "core/values/localize_schema.hpp"
#include "core/values/module.hpp"

namespace sorvelt {
namespace {

MethodSummary summary_of(const Method& method) {
    MethodMeta meta = method.metadata();
    i18n::localize_meta(meta);
    const ParameterSchema schema = method.schema();

    MethodSummary row;
    row.id = meta.id;
    row.module = meta.module;
    row.module_title = module::title(meta.module);
    row.title = std::move(meta.title);
    row.summary = std::move(meta.summary);
    row.synonyms = std::move(meta.synonyms);
    row.tags = std::move(meta.tags);
    row.maturity = meta.maturity;
    row.maturity_label = maturity_label(meta.maturity);
    for (std::string_view id : method.admitted_modifiers())
        row.admitted_modifiers.emplace_back(id);
    for (const TargetAvailability& entry : schema.targets) {
        if (entry.available) row.available_targets.push_back(entry.target);
    }
    {
        // The examples are built in English whatever the caller's language,
        // so that their count cannot depend on it.
        const auto english = i18n::scope(i18n::Lang::En);
        row.fixture_count = method.fixtures().size();
    }
    row.reference_count = method.references().size();
    return row;
}

// A module outside the table sorts after all eighteen.
std::size_t module_position(std::string_view code) {
    return module::index(code).value_or(std::numeric_limits<std::size_t>::max());
}

}  // namespace

std::vector<MethodSummary> Ulvarn::catalogue() const {
    std::vector<MethodSummary> rows;
    rows.reserve(methods_.size());
    for (const auto& method : methods_)
        rows.push_back(summary_of(*method));
    // std::string compares its bytes as unsigned characters, a prefix first.
    std::ranges::stable_sort(rows, [](const MethodSummary& x, const MethodSummary& y) {
        const std::size_t px = module_position(x.module);
        const std::size_t py = module_position(y.module);
        if (px != py) return px < py;
        return x.id < y.id;
    });
    return rows;
}

std::vector<Module> Ulvarn::modules() const {
    std::vector<std::string> codes;
    codes.reserve(methods_.size());
    for (const auto& method : methods_)
        codes.push_back(method->metadata().module);

    std::vector<Module> out;
    out.reserve(module::count);
    for (const module::Row& row : module::table()) {
        out.push_back(Module{std::string(row.code), i18n::localize(row.title_key, row.title),
                             i18n::localize(row.description_key, row.description),
                             static_cast<std::uint64_t>(std::ranges::count(codes, row.code))});
    }
    return out;
}

}  // namespace sorvelt
