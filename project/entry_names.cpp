#include "project/entry_names.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

bool leads_outside(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return true;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool has_foreign_character(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return c == '\\' || is_control(c); });
}

}  // namespace

std::string shown_name(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (is_control(c)) {
            constexpr char digits[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(c);
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

bool is_scenario_entry(std::string_view name) {
    if (name.size() < 10 || !name.starts_with("scenarios/")) return false;
    const std::string_view last = name.substr(name.rfind('/') + 1);
    const std::size_t point = last.rfind('.');
    if (point == std::string_view::npos || point == 0) return false;
    const std::string_view extension = last.substr(point + 1);
    return extension.size() == 4 && std::equal(extension.begin(), extension.end(), "json", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::optional<ProjectError> refused_entry_name(std::string_view name) {
    if (leads_outside(name)) {
        return ProjectError::malformed(i18n::render("project.error.entry-outside",
                                                    "entry `{entry}` names a place outside the bundle",
                                                    {{"entry", Arg::from(shown_name(name))}}));
    }
    if (has_foreign_character(name)) {
        return ProjectError::malformed(
            i18n::render("project.error.entry-name", "the name of entry `{entry}` holds a backslash or a control character",
                         {{"entry", Arg::from(shown_name(name))}}));
    }
    return std::nullopt;
}

}  // namespace sorvelt::project
