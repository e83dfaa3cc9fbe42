#pragma once
// The longest text each member of a project file takes from a save: a name
// or an id a line's worth, every other text of the manifest or of a
// scenario (a stored result's sentence, warnings and rows, a request's ids,
// a plan's and an estimand's texts, the user's own wording) far more than
// any real one, and the notes what their entry holds. A save holds each
// record it writes to them, through the one walk below.
//
// Opening holds no text to them: an earlier release saved texts of any
// length, from its page and its commands, and each of its files opens and
// saves back as it was. What a bundle hands the page stays within the
// archive's own limits (load.hpp), and the page shows a long text shortened.
// So that such a file saves back byte for byte, a save writes a text over
// its bound when it stands where a project held it as it was read from its
// file (LongTextsRead): the same text, in the same member of the same
// record (the manifest, or the scenario of the same id) of the same
// project. Any other text over its bound is refused, naming the member: one
// typed anew, an edit of a long one, and a long one moved or copied into
// another member, another scenario or another project.

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/json/value.hpp"
#include "project/project.hpp"
#include "project/uncomposed_names.hpp"

namespace sorvelt::project {

// The longest texts, in characters: the project's name, a scenario's name
// and id, which the page shows on a line and lets a user type up to 120
// characters of (a file's name, which a save through the dialog names the
// project after, takes 255 bytes); and every other text of the manifest or
// of a scenario but the notes, where the longest text of any published
// example's result, in either language, is a sentence of 1,558, and the
// page's box for the user's own wording takes as many as the bound.
struct TextBounds {
    std::uint64_t name_characters = 1000;
    std::uint64_t text_characters = 65536;
};

// The records of a bundle whose texts are held to the bounds.
enum class StoredRecord : std::uint8_t { manifest, scenario };

// A record of a project: the project known by the time its manifest says it
// was created (which every save of it writes again, whatever its name and
// path), and the record, its manifest or its scenario of an id.
struct RecordOf {
    std::string_view created;
    StoredRecord kind;
    std::string_view scenario_id;  // none for the manifest
};

// A text over its member's bound: where it stands in the record
// ("name", "result.justification"; a key's place ends with the key, cut
// short), whether the key itself is the text, and the bound, in characters.
struct LongText {
    std::string place;
    bool key = false;
    std::uint64_t limit = 0;

    bool operator==(const LongText&) const = default;
};

// The texts over their bounds that projects held as they were read from
// their files, each kept as the digest of its bytes and its place (the
// record, and the keys and elements down to it), for as long as the
// program runs: whichever of its pages saves, and whenever, a text that
// came from a file goes back into one where it was read. Safe to share
// between threads.
class LongTextsRead {
public:
    // Every text of the project's manifest and scenarios over its member's
    // bound, keys included, as a save walks them.
    void add(const Project& project, const TextBounds& bounds);
    // Whether text was read as the member of that name of the record, its
    // top member ("name", "id").
    bool holds(const RecordOf& record, std::string_view member, std::string_view text) const;

    // Beside the texts, the scenario entries read under names not in
    // Unicode's composed form, which a save writes back under those names
    // while they are unedited (uncomposed_names.hpp).
    UncomposedNamesRead& uncomposed_names() { return uncomposed_names_; }
    const UncomposedNamesRead& uncomposed_names() const { return uncomposed_names_; }

    // No text read: every text over its bound is refused.
    static const LongTextsRead& none();

private:
    friend std::optional<LongText> first_long_text(const json::Value&, const RecordOf&, const TextBounds&,
                                                   const LongTextsRead&);
    bool holds_digest(const std::string& digest) const;

    mutable std::mutex mutex_;
    std::set<std::string, std::less<>> digests_;
    UncomposedNamesRead uncomposed_names_;
};

// Whether text holds more than limit characters (UTF-8 code points; a
// byte that begins none counts as one).
bool longer_than(std::string_view text, std::uint64_t limit);

// The first text of the record, in the order it is written, keys included,
// that holds more characters than its member's bound and was not read
// where it stands; none when every text is within its bound or was read
// there. value is the record's JSON value as it is written.
std::optional<LongText> first_long_text(const json::Value& value, const RecordOf& record, const TextBounds& bounds,
                                        const LongTextsRead& read = LongTextsRead::none());

// The refusal of a text over its bound, naming the member:
// "`name` holds more than 1000 characters, the most a project file holds there".
std::string long_text_words(const LongText& text);

}  // namespace sorvelt::project
