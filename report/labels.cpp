/*
 * Cuts or re-cases label texts for tables, figure titles and running sentences, each function
 * returning a new string and leaving its input alone.
 */
#include "report/labels.hpp"

#include <algorithm>
#include <cmath>

#include "core/base/utf8.hpp"
#include "core/i18n/case_mapping.hpp"

namespace sorvelt::report::sections {
namespace {

bool upper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && i18n::is_upper_case(c));
}

}  // namespace

std::string head(std::string_view label) {
    return std::string(label.substr(0, label.find(" (")));
}

std::string size_label(std::string_view label, std::span<const AssumptionRow> assumptions) {
    const auto ratio = std::ranges::find(assumptions, "allocation_ratio", &AssumptionRow::param_id);
    // A ratio that is missing or has no value counts as equal; the tolerance keeps rounding noise
    // around 1 from counting as unequal.
    const bool unequal = ratio != assumptions.end() && ratio->value && std::fabs(*ratio->value - 1) > 1e-12;
    return unequal ? std::string(label) : head(label);
}

std::string quantity_title(const DesignCurve& curve) {
    std::string named = head(curve.quantity_label);
    // Tested after the cut, so a label that starts with " (" also falls back to the axis title.
    return named.empty() ? curve_axis_title(curve.quantity) : named;
}

std::string in_sentence(std::string_view label) {
    const auto first = decode_utf8(label);
    if (!first || !upper(first->code)) return std::string(label);
    if (const auto second = decode_utf8(label, first->length); second && upper(second->code))
        return std::string(label);
    // Built anew because the lower-case form may take a different number of bytes.
    std::string out;
    i18n::append_lower(out, first->code);
    out.append(label.substr(first->length));
    return out;
}

}  // namespace sorvelt::report::sections
