#include "project/text_bounds.hpp"

#include <functional>
#include <vector>

#include "core/base/sha256.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/json/shown_text.hpp"

namespace sorvelt::project {
namespace {

// One step down a JSON value: an element "[i]" or a member's key (shown
// cut short).
struct Step {
    bool element;
    std::string text;
};

// What a bound walk finds: the text, and the steps to it from the value
// walked, innermost first.
struct Found {
    LongText text;
    std::vector<Step> steps;
};

// Whether a text over its bound ends the walk: a save's walk ends at one
// not read, the walk that gathers the texts read at none.
using Ends = std::function<bool(std::string_view text)>;

std::optional<Found> long_text_under(const json::Value& value, std::uint64_t limit, const Ends& ends) {
    const auto over = [&](std::string_view text) { return longer_than(text, limit) && ends(text); };
    if (value.is_string()) {
        if (!over(value.as_string())) return std::nullopt;
        return Found{LongText{{}, false, limit}, {}};
    }
    if (value.is_array()) {
        const json::Array& elements = value.as_array();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            auto found = long_text_under(elements[i], limit, ends);
            if (!found) continue;
            found->steps.push_back(Step{true, "[" + std::to_string(i) + "]"});
            return found;
        }
        return std::nullopt;
    }
    if (!value.is_object()) return std::nullopt;
    for (const json::Member& member : value.as_object()) {
        std::optional<Found> found;
        if (over(member.key)) found = Found{LongText{{}, true, limit}, {}};
        else found = long_text_under(member.value, limit, ends);
        if (!found) continue;
        found->steps.push_back(Step{false, json::shown_text(member.key)});
        return found;
    }
    return std::nullopt;
}

// The place of the steps, outermost first: "result.warnings[0].message".
std::string place_of(const std::vector<Step>& steps) {
    std::string place;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!place.empty() && !step->element) place += '.';
        place += step->text;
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

std::optional<LongText> first_over(const json::Value& record, StoredRecord kind, const TextBounds& bounds,
                                   const Ends& ends) {
    if (!record.is_object()) return std::nullopt;
    for (const json::Member& member : record.as_object()) {
        const auto limit = bound_of(member.key, kind, bounds);
        if (!limit) continue;
        auto found = long_text_under(member.value, *limit, ends);
        if (!found) continue;
        found->steps.push_back(Step{false, member.key});
        found->text.place = place_of(found->steps);
        return std::move(found->text);
    }
    return std::nullopt;
}

}  // namespace

void LongTextsRead::add(const Project& project, const TextBounds& bounds) {
    std::vector<std::string> digests;
    const Ends gather = [&](std::string_view text) {
        digests.push_back(sha256_hex(text));
        return false;
    };
    first_over(json::to_value(project.manifest), StoredRecord::manifest, bounds, gather);
    for (const Scenario& scenario : project.scenarios)
        first_over(json::to_value(scenario), StoredRecord::scenario, bounds, gather);
    if (digests.empty()) return;
    const std::lock_guard guard(mutex_);
    digests_.insert(std::make_move_iterator(digests.begin()), std::make_move_iterator(digests.end()));
}

bool LongTextsRead::holds(std::string_view text) const {
    const std::string digest = sha256_hex(text);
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

std::optional<LongText> first_long_text(const json::Value& record, StoredRecord kind, const TextBounds& bounds,
                                        const LongTextsRead& read) {
    return first_over(record, kind, bounds, [&](std::string_view text) { return !read.holds(text); });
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
