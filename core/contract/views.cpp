/*
 * Implements the lookups behind the borrowed views. Most answer with a view, span or pointer into
 * the caller's maps and rows, which must therefore outlive the answer; `quote` instead builds a
 * string of its own. Missing entries become a fallback, an empty optional, a null pointer or an
 * error, depending on the method.
 */
#include "core/contract/views.hpp"

#include "core/i18n/arg.hpp"
#include "core/i18n/time_units.hpp"

namespace sorvelt {
namespace {

// The result points either into the map's string or at the caller's fallback text, so a fallback
// built from a temporary string must not be kept past that statement.
std::string_view text_or(const IdMap<std::string>& map, std::string_view key,
                         std::string_view fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : std::string_view(it->second);
}

// A row's number in its unit. A duration in the method's own time unit (the
// engine's "time units") agrees with its number: "1 time unit", "24 time
// units"; another unit follows the number as it is labelled.
std::string with_unit(const AssumptionRow& r) {
    // The unit is dereferenced unchecked, so callers must first make sure the row has one, as
    // `quote` does. A row without a numeric value cannot agree in number and takes the plain form
    // below.
    if (r.value && *r.unit == i18n::own_time_unit())
        return i18n::own_time_amount(i18n::Arg::from(r.display), *r.value);
    return r.display + " " + *r.unit;
}

}  // namespace

std::string_view Selection::choice(std::string_view id, std::string_view fallback) const {
    return text_or(choices, id, fallback);
}

std::string_view Selection::variant(std::string_view group, std::string_view fallback) const {
    return text_or(variants, group, fallback);
}

std::optional<double> Values::num(std::string_view id) const {
    const auto it = nums.find(id);
    if (it == nums.end()) return std::nullopt;
    return it->second;
}

std::optional<std::span<const double>> Values::vector(std::string_view id) const {
    const auto it = vectors.find(id);
    if (it == vectors.end()) return std::nullopt;
    return std::span<const double>(it->second);
}

std::string_view PowerContext::choice(std::string_view id, std::string_view fallback) const {
    return text_or(choices, id, fallback);
}

std::expected<std::span<const double>, ComputeError> PowerContext::vector(
    std::string_view id) const {
    const auto it = vectors.find(id);
    // Stricter than `Values::vector`, which hands back an empty list as present.
    if (it == vectors.end() || it->second.empty()) {
        return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    }
    return std::span<const double>(it->second);
}

// A linear scan in row order, which is what makes the first of several rows with the same id win.
// The pointer is valid as long as the rows are.
const AssumptionRow* Reported::row(std::string_view id) const {
    for (const AssumptionRow& r : rows) {
        if (r.param_id == id) return &r;
    }
    return nullptr;
}

std::optional<std::string_view> Reported::display(std::string_view id) const {
    const AssumptionRow* r = row(id);
    if (r == nullptr) return std::nullopt;
    return std::string_view(r->display);
}

std::string Reported::quote(std::string_view id, double value) const {
    const AssumptionRow* r = row(id);
    if (r == nullptr) return i18n::quoted_number(value);
    // `value` plays no part once a row is found, even if it differs from the row's own number.
    return r->unit ? with_unit(*r) : r->display;
}

}  // namespace sorvelt
