/*
 * Turns the exit status and JSON of one answer into a line of text, and stores such lines by key
 * in a tab-separated file. The status picks the path: 0 and 1 have their JSON parsed, each by its
 * own function, while the others become a short text made from the status alone. The lines are
 * compared as text, so a change to a separator, a label or an order here shows as a difference
 * against the recorded file until that is written again.
 */
#include "apps/desktop/tests/regression/reading.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sorvelt::shell::regression {

namespace {

using nlohmann::json;

// A number of the answer; a null one (a row without a value) reads as "-".
std::string number(const json& value) {
    return value.is_number() ? rounded(value.get<double>()) : std::string("-");
}

std::string result_reading(const json& result) {
    std::string line = "answered | size";
    for (const json& c : result.at("size").at("components")) {
        line += " " + c.at("axis_id").get<std::string>() + "/" + c.at("stage").get<std::string>() +
                "=" + std::to_string(c.at("value").get<std::int64_t>());
        // A component without "whole" counts as whole. One of value 64 that is not whole, with
        // exact 63.2, reads "=64~63.2".
        if (!c.value("whole", true)) line += "~" + number(c.at("exact"));
    }
    line += " | achieved";
    for (const auto& [name, value] : result.at("achieved").items())
        line += " " + name + "=" + number(value);
    // The rows by role, each role's in the engine's order; every role is
    // written, with rows or without.
    std::map<std::string, std::string> roles = {
        {"default", ""}, {"derived", ""}, {"entered", ""}, {"solved", ""}};
    // A role outside the four gains its own section, placed by the map's alphabetical order.
    for (const json& row : result.at("assumptions")) {
        const std::string role = row.at("role");
        roles[role] += " " + row.at("param_id").get<std::string>();
    }
    for (const auto& [role, ids] : roles) line += " | " + role + ids;
    line += " | warnings";
    for (const json& warning : result.at("warnings")) {
        line += " " + warning.at("code").get<std::string>();
        if (warning.at("param_id").is_string())
            line += ":" + warning.at("param_id").get<std::string>();
    }
    return line;
}

// The kind and every member naming an id; the rendered reason and detail
// are left out.
std::string refusal_reading(const json& error) {
    std::string line = "refused " + error.at("kind").get<std::string>();
    // The JSON object iterates in key order, so the order in which the program wrote the members
    // does not matter.
    for (const auto& [member, value] : error.items()) {
        if (member == "kind" || member == "reason" || member == "detail") continue;
        line += " " + member + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return line;
}

}  // namespace

std::string rounded(double x) {
    // Negative zero equals 0 as well; to_chars would write it "-0".
    if (x == 0) return "0";
    char digits[32];
    // The longest text at this precision, such as "-1.23456789e-308", takes 16 characters, so the
    // buffer suffices. No terminator is written, hence the length from the end pointer.
    const auto written = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::general, 9);
    return std::string(digits, written.ptr);
}

std::string reading_of(int status, std::string_view out) {
    switch (status) {
        case 0:
            return result_reading(json::parse(out));
        case 1:
            return refusal_reading(json::parse(out));
        case 2:
            return "unreadable request";
        case 3:
            return "internal error";
        default:
            return "status " + std::to_string(status);
    }
}

Reading read_reading(const std::string& path) {
    Reading reading;
    std::ifstream file(path, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        // The first tab ends the key, so a key must hold none.
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        reading.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    return reading;
}

void write_reading(const std::string& path, const Reading& reading) {
    std::ostringstream text;
    for (const auto& [key, line] : reading) text << key << '\t' << line << '\n';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.str();
}

}  // namespace sorvelt::shell::regression
