#include "report/labels.hpp"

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

std::string quantity_title(const DesignCurve& curve) {
    std::string named = head(curve.quantity_label);
    return named.empty() ? curve_axis_title(curve.quantity) : named;
}

std::string in_sentence(std::string_view label) {
    const auto first = decode_utf8(label);
    if (!first || !upper(first->code)) return std::string(label);
    if (const auto second = decode_utf8(label, first->length); second && upper(second->code))
        return std::string(label);
    std::string out;
    i18n::append_lower(out, first->code);
    out.append(label.substr(first->length));
    return out;
}

}  // namespace sorvelt::report::sections
