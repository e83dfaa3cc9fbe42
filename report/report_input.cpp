/*
 * Reads the section switches from a JSON object through a table pairing each key with the flag it
 * sets, stopping at the first error.
 */
#include "report/report_input.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Result<report::ReportSections> Codec<report::ReportSections>::read(const Value& v) {
    auto fields = Fields::open(v, "sections");
    if (!fields) return std::unexpected(fields.error());
    report::ReportSections s;
    const std::pair<std::string_view, bool*> flags[] = {
        {"narrative", &s.narrative},         {"assumptions", &s.assumptions},
        {"curve", &s.curve},                 {"sensitivity", &s.sensitivity},
        {"reproducibility", &s.reproducibility}, {"validation", &s.validation},
    };
    for (const auto& [key, flag] : flags) {
        const Value* member = fields->find(key);
        // A missing key leaves its flag at the default, so {"curve": false} switches off the curve
        // alone.
        if (member == nullptr) continue;
        auto value = read_bool(*member, key);
        if (!value) return std::unexpected(value.error());
        *flag = *value;
    }
    return s;
}

}  // namespace sorvelt::json
