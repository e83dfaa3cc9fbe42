#pragma once
// The longest text each member of a project file holds, one of the limits
// of opening (load.hpp), so that a bundle within them never hands the page
// a text too long to show, nor an answer that grows with one: a name or an
// id is a line's worth, every other text of the manifest or of a scenario
// (a stored result's sentence, warnings and rows, a request's ids, a plan's
// and an estimand's texts, the user's own wording) far more than any real
// one, and the notes take what their entry holds. Opening holds each record
// it reads to them and a save each record it writes, through the one walk
// below, so that a save never writes a text that opening refuses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.hpp"

namespace sorvelt::project {

// The longest texts, in characters: the project's name, a scenario's name
// and id, which the page shows on a line and bounds at 120 characters for a
// project's name (a file's name, which a save through the dialog names the
// project after, at 255 bytes); and every other text of the manifest or of
// a scenario but the notes, where the longest text of any published
// example's result, in either language, is a sentence of 1,558.
struct TextBounds {
    std::uint64_t name_characters = 1000;
    std::uint64_t text_characters = 65536;
};

// The records of a bundle whose texts are held to the bounds.
enum class StoredRecord : std::uint8_t { manifest, scenario };

// A text over its member's bound: where it stands in the record
// ("name", "result.justification"; a key's place ends with the key, cut
// short), whether the key itself is the text, and the bound, in characters.
struct LongText {
    std::string place;
    bool key = false;
    std::uint64_t limit = 0;

    bool operator==(const LongText&) const = default;
};

// Whether text holds more than limit characters (UTF-8 code points; a
// byte that begins none counts as one).
bool longer_than(std::string_view text, std::uint64_t limit);

// The first text of the record, in the order it is written, keys included,
// that holds more characters than its member's bound; none when every text
// is within its bound. record is the record's JSON value as it is written.
std::optional<LongText> first_long_text(const json::Value& record, StoredRecord kind, const TextBounds& bounds);

// The refusal of a text over its bound, naming the member:
// "`name` holds more than 1000 characters, the most a project file holds there".
std::string long_text_words(const LongText& text);

}  // namespace sorvelt::project
