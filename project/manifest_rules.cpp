/*
 * Checks a manifest already read from JSON and returns the first broken rule as a malformed error,
 * or nothing when it passes. The times are tested before the seals, so a manifest that breaks both
 * rules is refused for its time.
 */
#include "project/manifest_rules.hpp"

#include <cstdint>
#include <map>
#include <string>

#include "core/i18n/render.hpp"
#include "project/entry_names.hpp"
#include "project/stored_time.hpp"

namespace sorvelt::project {
namespace {

using i18n::Arg;

std::optional<ProjectError> not_a_time(std::string_view member, std::string_view value) {
    if (is_date_time(value)) return std::nullopt;
    return ProjectError::malformed(i18n::render(
        "project.error.not-a-time",
        "entry `manifest.json`: `{member}` holds `{value}`, which is not a date and time such as "
        "2025-03-04T09:15:02Z",
        {{"member", Arg::from(member)}, {"value", Arg::from(shown_value(value))}}));
}

}  // namespace

std::optional<ProjectError> refused_manifest(const Manifest& manifest) {
    if (auto refused = not_a_time("created", manifest.created)) return refused;
    if (auto refused = not_a_time("modified", manifest.modified)) return refused;
    // The seal, counted from 1, whose document each entry holds.
    std::map<std::string_view, std::int64_t> seal_of_file;
    for (std::size_t i = 0; i < manifest.seals.size(); ++i) {
        const auto position = static_cast<std::int64_t>(i + 1);
        // An emplace on a name already held changes nothing and returns the earlier element, which
        // gives the message both positions: for files a, b, a the third seal finds 1 and the error
        // names seals 1 and 3. The keys are views into the manifest's own strings, which must stay
        // unchanged while the map is used.
        const auto [earlier, first] = seal_of_file.emplace(manifest.seals[i].file, position);
        if (first) continue;
        return ProjectError::malformed(i18n::render(
            "project.error.seal-file-twice",
            "entry `manifest.json` gives seals {first} and {second} one document, `{file}`",
            {{"first", Arg::integer(earlier->second)},
             {"second", Arg::integer(position)},
             {"file", Arg::from(shown_name(manifest.seals[i].file))}}));
    }
    return std::nullopt;
}

}  // namespace sorvelt::project
