#pragma once
// The French message catalogue: a map from message key to parsed pattern,
// built once per process from the Fluent text compiled into the program, and
// the French rendering of its patterns.
//
// In the Fluent text a key's dots are written "--" (Fluent identifiers allow
// only letters, digits, "_" and "-"): core.error.cancelled is stored as
// core--error--cancelled.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/i18n/arg.hpp"
#include "core/i18n/fluent/ast.hpp"
#include "core/i18n/fluent/parse.hpp"

namespace sorvelt::i18n {

class Catalogue {
public:
    // The pattern under key (compared byte for byte), or nullptr.
    const fluent::Pattern* find(std::string_view key) const;
    std::size_t size() const { return messages_.size(); }
    const std::map<std::string, fluent::Pattern, std::less<>>& messages() const {
        return messages_;
    }

private:
    friend Catalogue parse_catalogue(std::string_view text);
    std::map<std::string, fluent::Pattern, std::less<>> messages_;
    fluent::TextStore store_;
};

// The message key of a Fluent identifier: every "--", from left to right and
// without overlap, written ".".
std::string message_key(std::string_view identifier);

// Every message with a value, under its key; the later of two messages with
// one identifier wins. Unreadable entries, terms and comments are skipped.
// The patterns point into text, which must outlive the catalogue.
Catalogue parse_catalogue(std::string_view text);

// The catalogue compiled into the program, parsed at the first call from any
// thread (concurrent first callers wait for the one build).
const Catalogue& french();

// The French rendering of a pattern of catalogue: text as it stands, string
// literals unescaped, number literals in French form, variables as the first
// argument of their name in French (nothing when none has it), message
// references followed up to depth 8 (at most 256 of them in one rendering),
// selects by their own plural rule. Term and function references render
// nothing.
std::string render_pattern(const Catalogue& catalogue, const fluent::Pattern& pattern,
                           std::span<const NamedArg> args, unsigned depth);

// The text of a Fluent string literal's raw value: "\uXXXX" and "\UXXXXXX"
// give the character when the digits name a Unicode scalar value and vanish
// otherwise; a backslash before any other character gives that character; a
// backslash at the very end gives nothing.
std::string unescape(std::string_view raw);

// A number that changes whenever a ScopedCatalogue starts or ends: French
// texts kept under the number read while they were made stay the texts the
// message service gives for as long as it reads the same.
std::uint64_t catalogue_generation();

// Makes the message service render French from a catalogue parsed from
// fluent_text instead of the compiled one, for as long as it lives, on every
// thread. For tests: one at a time, nested ones restore in reverse order.
class ScopedCatalogue {
public:
    explicit ScopedCatalogue(std::string fluent_text);
    ~ScopedCatalogue();
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

    const Catalogue& catalogue() const { return *catalogue_; }

private:
    std::unique_ptr<const std::string> text_;
    std::unique_ptr<const Catalogue> catalogue_;
    const Catalogue* previous_;
};

}  // namespace sorvelt::i18n
