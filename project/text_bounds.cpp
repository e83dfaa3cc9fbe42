#include "project/text_bounds.hpp"

#include <functional>
#include <vector>

#include "core/base/sha256.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/shown_text.hpp"

namespace sorvelt::project {
namespace {

// One step down a JSON value from a record's top: a member's key, or an
// element's index.
struct Step {
    bool element;
    std::string_view key;
    std::size_t index;
};
using Path = std::vector<Step>;

// Called with each text over its bound, the path down to it (its key last
// when the text is a key) and whether the text is that key; true ends the
// walk there, with the path left as it stands.
using Visit = std::function<bool(const Path& path, bool key, std::string_view text)>;

bool walk(const json::Value& value, std::uint64_t limit, Path& path, const Visit& visit) {
    if (value.is_string()) return longer_than(value.as_string(), limit) && visit(path, false, value.as_string());
    if (value.is_array()) {
        const json::Array& elements = value.as_array();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            path.push_back(Step{true, {}, i});
            if (walk(elements[i], limit, path, visit)) return true;
            path.pop_back();
        }
        return false;
    }
    if (!value.is_object()) return false;
    for (const json::Member& member : value.as_object()) {
        path.push_back(Step{false, member.key, 0});
        if (longer_than(member.key, limit) && visit(path, true, member.key)) return true;
        if (walk(member.value, limit, path, visit)) return true;
        path.pop_back();
    }
    return false;
}

// The place of the path as a refusal names it, keys cut short:
// "result.warnings[0].message".
std::string place_of(const Path& path) {
    std::string place;
    for (const Step& step : path) {
        if (step.element) {
            place += "[" + std::to_string(step.index) + "]";
            continue;
        }
        if (!place.empty()) place += '.';
        place += json::shown_text(step.key);
    }
    return place;
}

// The bound of every text under a member of the record's top object; none
// for the notes, which take what their entry holds.
std::optional<std::uint64_t> bound_of(std::string_view member, StoredRecord kind, const TextBounds& bounds) {
    const bool named = kind == StoredRecord::scenario ? member == "id" || member == "name"
                                                      : member == "name" || member == "scenario_order";
    if (named) return bounds.name_characters;
    if (kind == StoredRecord::manifest && member == "notes") return std::nullopt;
    return bounds.text_characters;
}

// Walks the record's texts under each top member with that member's bound;
// the bound of the text where the walk ended, if it did.
std::optional<std::uint64_t> walk_record(const json::Value& value, StoredRecord kind, const TextBounds& bounds,
                                         Path& path, const Visit& visit) {
    if (!value.is_object()) return std::nullopt;
    for (const json::Member& member : value.as_object()) {
        const auto limit = bound_of(member.key, kind, bounds);
        if (!limit) continue;
        path.assign(1, Step{false, member.key, 0});
        if (walk(member.value, *limit, path, visit)) return limit;
    }
    return std::nullopt;
}

// A piece of the place's description, its length first, so that no two
// places and texts describe alike.
void append_piece(std::string& out, std::string_view piece) {
    out += std::to_string(piece.size());
    out += ':';
    out += piece;
}

// The digest of a text and its place: the project's time of creation, the
// record, each step down to the text, and whether the text is a key there.
std::string place_digest(const RecordOf& record, const Path& path, bool key, std::string_view text) {
    std::string described;
    append_piece(described, record.created);
    described += record.kind == StoredRecord::manifest ? 'm' : 's';
    if (record.kind == StoredRecord::scenario) append_piece(described, record.scenario_id);
    for (const Step& step : path) {
        if (step.element) {
            described += 'e' + std::to_string(step.index) + ';';
        } else {
            described += 'k';
            append_piece(described, step.key);
        }
    }
    described += key ? 'K' : 'V';
    append_piece(described, text);
    return sha256_hex(described);
}

}  // namespace

void LongTextsRead::add(const Project& project, const TextBounds& bounds) {
    std::vector<std::string> digests;
    const auto gather = [&](const RecordOf& record) {
        return [&digests, record](const Path& path, bool key, std::string_view text) {
            digests.push_back(place_digest(record, path, key, text));
            return false;
        };
    };
    const std::string_view created = project.manifest.created;
    Path path;
    walk_record(json::to_value(project.manifest), StoredRecord::manifest, bounds, path,
                gather(RecordOf{created, StoredRecord::manifest, {}}));
    for (const Scenario& scenario : project.scenarios) {
        walk_record(json::to_value(scenario), StoredRecord::scenario, bounds, path,
                    gather(RecordOf{created, StoredRecord::scenario, scenario.id}));
    }
    if (digests.empty()) return;
    const std::lock_guard guard(mutex_);
    digests_.insert(std::make_move_iterator(digests.begin()), std::make_move_iterator(digests.end()));
}

bool LongTextsRead::holds(const RecordOf& record, std::string_view member, std::string_view text) const {
    return holds_digest(place_digest(record, Path{Step{false, member, 0}}, false, text));
}

bool LongTextsRead::holds_digest(const std::string& digest) const {
    const std::lock_guard guard(mutex_);
    return digests_.contains(digest);
}

const LongTextsRead& LongTextsRead::none() {
    static const LongTextsRead nothing;
    return nothing;
}

bool longer_than(std::string_view text, std::uint64_t limit) {
    if (text.size() <= limit) return false;  // no character takes less than a byte
    std::uint64_t characters = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 && ++characters > limit) return true;
    }
    return false;
}

std::optional<LongText> first_long_text(const json::Value& value, const RecordOf& record, const TextBounds& bounds,
                                        const LongTextsRead& read) {
    Path path;
    bool is_key = false;
    const auto limit = walk_record(value, record.kind, bounds, path, [&](const Path& at, bool key, std::string_view text) {
        is_key = key;
        return !read.holds_digest(place_digest(record, at, key, text));
    });
    if (!limit) return std::nullopt;
    return LongText{place_of(path), is_key, *limit};
}

std::string long_text_words(const LongText& text) {
    using i18n::Arg;
    const Arg place = Arg::from(text.place);
    const Arg limit = Arg::integer(static_cast<std::int64_t>(text.limit));
    if (text.key) {
        return i18n::render("project.error.long-key",
                            "`{place}` is named by a key of more than {limit} characters, the most a project "
                            "file holds there",
                            {{"place", place}, {"limit", limit}});
    }
    return i18n::render("project.error.long-text",
                        "`{place}` holds more than {limit} characters, the most a project file holds there",
                        {{"place", place}, {"limit", limit}});
}

}  // namespace sorvelt::project
