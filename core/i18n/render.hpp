#pragma once
// The message service: every text a user sees is rendered here, from a
// dotted key and the English text written at the call site, in the calling
// thread's language. English is never looked up: the call site is its only
// source. French comes from the catalogue compiled into the program; a key
// it lacks falls back to English and is recorded once as missing.
//
//   i18n::render("core.error.unknown-method", "unknown method `{method_id}`",
//                {{"method_id", i18n::Arg::from(id)}});
//
// English texts mark an argument as {name} and write literal braces as "{{"
// and "}}". A noun counted by an argument takes its English form by the count
// as {name|one|other}: "{n} participant{n||s}", "{k} {k|category|categories}"
// give "1 participant" and "3 categories" (the French message selects on $n
// itself). Keys and English texts are literals at the call sites, so the
// catalogue test can check that every key has a French message with the same
// placeholders.

#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/i18n/arg.hpp"
#include "core/i18n/french_number.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::i18n {

// The message under key in the thread's language with the arguments filled in.
// Never fails: an argument the text names but the call does not pass shows as
// "{name}" in English and as nothing in French; an extra argument is ignored.
std::string render(std::string_view key, std::string_view english,
                   std::initializer_list<NamedArg> args = {});
std::string render(std::string_view key, std::string_view english, std::span<const NamedArg> args);

// A text without arguments (a title, a label, a help text). English comes back
// exactly as written, braces included, so a label such as "Arm {i}" keeps its
// placeholder for whoever fills it later.
std::string localize(std::string_view key, std::string_view english);

// The English rendering: "{{" -> "{", "}}" -> "}", "{name}" -> the first
// argument of that name in English, or "{name}" as written when none has it;
// "{name|one|other}" -> one when that argument reads "1" in English, else
// other (as written when none has it); a placeholder without a closing brace
// runs to the end of the text. An article "a" right before an argument that
// reads as a number from a vowel sound becomes "an" ("for an 81.2%
// probability"; english_article.hpp).
std::string render_english(std::string_view english, std::span<const NamedArg> args);

// Records a key that a French thread asked for and the catalogue lacks; each
// key is kept once for the life of the process.
void note_missing(std::string_view key);

// A copy of the keys recorded so far, in byte order (a diagnostic).
std::set<std::string> missing_keys();

}  // namespace sorvelt::i18n
