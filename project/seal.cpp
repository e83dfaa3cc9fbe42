#include "project/seal.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "core/base/sha256.hpp"
#include "core/i18n/render.hpp"
#include "core/json/read.hpp"
#include "project/save.hpp"
#include "project/seal_room.hpp"
#include "project/stored_time.hpp"

namespace sorvelt::project {
namespace {

bool same_json(const json::Value& a, const json::Value& b);

// Each member of a against b's first member of its key, found through an
// index of b: a search of b for each member would take time in the square
// of the members, and a document from outside can hold millions.
bool same_members(const json::Object& a, const json::Object& b) {
    if (a.size() != b.size()) return false;
    std::unordered_map<std::string_view, const json::Value*> first;
    first.reserve(b.size());
    for (const json::Member& n : b) first.try_emplace(n.key, &n.value);
    for (const json::Member& m : a) {
        const auto match = first.find(m.key);
        if (match == first.end() || !same_json(m.value, *match->second)) return false;
    }
    return true;
}

// Equality of JSON values as sealing understands it: json::Value's own (an
// integer never equals a real; reals compare as doubles) except that object
// members may come in any order.
bool same_json(const json::Value& a, const json::Value& b) {
    if (a.is_object() != b.is_object() || a.is_array() != b.is_array()) return false;
    if (a.is_object()) return same_members(a.as_object(), b.as_object());
    if (!a.is_array()) return a == b;
    const json::Array& x = a.as_array();
    const json::Array& y = b.as_array();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), same_json);
}

// The member of a document under key, or null when the document is no
// object or lacks it.
const json::Value* member(const json::Value& document, std::string_view key) {
    if (!document.is_object()) return nullptr;
    const json::Value* found = nullptr;
    for (const json::Member& m : document.as_object()) {
        if (m.key == key) found = &m.value;
    }
    return found;
}

}  // namespace

std::expected<json::Value, ProjectError> plan_content(const Project& project) {
    json::Array scenarios;
    scenarios.reserve(project.scenarios.size());
    for (const Scenario& scenario : project.scenarios) {
        if (auto writable = check_writable(scenario); !writable) return std::unexpected(writable.error());
        scenarios.push_back(json::to_value(scenario));
    }
    json::Object plan;
    json::put(plan, "notes", json::Value(project.manifest.notes));
    json::put(plan, "scenarios", json::Value(std::move(scenarios)));
    return json::Value(std::move(plan));
}

std::expected<Seal, ProjectError> seal(const Project& project, std::string_view sealed_at,
                                       std::string_view app_version, std::string_view engine_version) {
    auto plan = plan_content(project);
    if (!plan) return std::unexpected(plan.error());
    json::Object document;
    json::put(document, "format", json::Value(seal_format));
    json::put(document, "sealed_at", json::Value(sealed_at));
    json::put(document, "app_version", json::Value(app_version));
    json::put(document, "engine_version", json::Value(engine_version));
    json::put(document, "plan", std::move(*plan));
    Seal out;
    out.document = json::canonical(json::Value(std::move(document)));
    out.digest = sha256_hex(out.document);
    out.sealed_at = std::string(sealed_at);
    return out;
}

std::expected<Seal, ProjectError> seal_to_keep(Project project, std::string_view sealed_at,
                                               std::string_view app_version, std::string_view engine_version,
                                               const BundleLimits& limits, const LongTextsRead& read) {
    auto made = seal(project, sealed_at, app_version, engine_version);
    if (!made) return made;
    project.seals.push_back(*made);
    const auto with_it = bundle(project, limits, read);
    if (with_it) return made;
    // Whether the seal is what the file cannot hold, or the project as it
    // stands already: only then is the remedy one of size.
    project.seals.pop_back();
    if (const auto without = bundle(project, limits, read); !without) {
        return std::unexpected(ProjectError::unsealable(without.error().text()));
    }
    project.seals.push_back(*made);
    if (auto room = seal_refusal(project, limits)) return std::unexpected(ProjectError::unsealable(std::move(*room)));
    // A limit not counted there, the file's size once compressed, which
    // either remedy brings down.
    const ProjectError& why = with_it.error();
    return std::unexpected(ProjectError::unsealable(i18n::render(
        "project.error.seal-not-held",
        "with one more seal, {e}; each seal keeps a copy of every scenario and the seals made stay in the file, so "
        "to seal again remove scenarios the plan no longer needs or shorten its notes",
        {{"e", i18n::Arg::from(why.kind == ProjectError::Kind::unsavable ? why.detail : why.text())}})));
}

bool seal_matches(const Seal& seal, const Project& project) {
    const auto parsed = json::parse(seal.document);
    if (!parsed) return false;
    const json::Value* sealed_plan = member(*parsed, "plan");
    if (sealed_plan == nullptr) return false;
    const auto plan = plan_content(project);
    if (!plan) return false;
    // The plan as a seal made now would hold it, read back: the writer's
    // forms (a non-finite assumption value written as null) count as the
    // sealed document has them.
    const auto now = json::parse(json::canonical(*plan));
    return now && same_json(*sealed_plan, *now);
}

std::optional<std::string> sealed_time(const Seal& seal) {
    const auto parsed = json::parse(seal.document);
    if (!parsed) return std::nullopt;
    const json::Value* time = member(*parsed, "sealed_at");
    if (time == nullptr || !time->is_string() || !is_date_time(time->as_string())) return std::nullopt;
    return std::string(time->as_string());
}

}  // namespace sorvelt::project
