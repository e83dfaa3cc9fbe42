#include "core/i18n/render.hpp"

#include <cstdint>
#include <cstring>
#include <mutex>

#include "core/i18n/english_article.hpp"
#include "core/i18n/french_lookup.hpp"

namespace sorvelt::i18n {
namespace {

struct MissingKeys {
    std::mutex mutex;
    std::set<std::string, std::less<>> keys;
};

// Created at the first missing key and never destroyed before the process
// ends, so that threads still rendering at exit can record into it.
MissingKeys& missing() {
    static MissingKeys* record = new MissingKeys;
    return *record;
}

// The longest English text rendered without room reserved first.
constexpr std::size_t short_text = 24;

const Arg* find_arg(std::span<const NamedArg> args, std::string_view name) {
    // Names are a few bytes: compared in place rather than by a call to memcmp.
    for (const NamedArg& a : args) {
        if (a.name.size() != name.size()) continue;
        std::size_t i = 0;
        while (i < name.size() && a.name[i] == name[i])
            ++i;
        if (i == name.size()) return &a.value;
    }
    return nullptr;
}

// The position of the first '{' or '}' from i, or the size: the nearer of
// the next '{' and a '}' before it, each found by memchr, which reads the
// text a vector at a time.
std::size_t next_brace(std::string_view text, std::size_t i) {
    const char* const start = text.data();
    const void* open = std::memchr(start + i, '{', text.size() - i);
    const std::size_t limit =
        open ? static_cast<std::size_t>(static_cast<const char*>(open) - start) : text.size();
    const void* close = std::memchr(start + i, '}', limit - i);
    return close ? static_cast<std::size_t>(static_cast<const char*>(close) - start) : limit;
}

// Whether the argument reads "1" in English; a whole number, the usual count,
// is asked without writing it.
bool reads_one(const Arg& arg) {
    if (const auto* whole = std::get_if<Arg::Int>(&arg.kind())) return whole->value == 1;
    return arg.render(Lang::En) == "1";
}

// "{n|one|other}": the word for one when the argument n reads "1" in
// English, else the word for any other count; as written without n.
void append_count_word(std::string& out, std::string_view placeholder, std::size_t bar,
                       std::span<const NamedArg> args) {
    const Arg* arg = find_arg(args, placeholder.substr(0, bar));
    const std::string_view words = placeholder.substr(bar + 1);
    const std::size_t second = words.find('|');
    if (arg == nullptr || second == std::string_view::npos) {
        out += '{';
        out += placeholder;
        out += '}';
        return;
    }
    out += reads_one(*arg) ? words.substr(0, second) : words.substr(second + 1);
}

}  // namespace

std::string render_english(std::string_view english, std::span<const NamedArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < english.size()) {
        // The text up to the next brace is copied as it stands, in one go.
        const std::size_t brace = next_brace(english, i);
        if (i == 0) {
            // A text without braces is the message itself, in a string of
            // its own size: a short one ("two-sided") takes no allocation.
            if (brace == english.size()) return std::string(english);
            // Room for the arguments, except in a short text, whose
            // rendering mostly fits the string's own (" (128 in all)").
            if (english.size() > short_text) out.reserve(english.size() + 32);
        }
        out.append(english.substr(i, brace - i));
        if (brace == english.size()) break;
        i = brace;
        const char c = english[i];
        const bool doubled = i + 1 < english.size() && english[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = english.find('}', i + 1);
        const std::size_t end = close == std::string_view::npos ? english.size() : close;
        const std::string_view name = english.substr(i + 1, end - i - 1);
        if (const std::size_t bar = name.find('|'); bar != std::string_view::npos) {
            append_count_word(out, name, bar, args);
        } else if (const Arg* arg = find_arg(args, name)) {
            const std::size_t at = out.size();
            arg->append_english(out);
            agree_article(out, at);
        } else {
            out += '{';
            out += name;
            out += '}';
        }
        i = close == std::string_view::npos ? english.size() : close + 1;
    }
    return out;
}

std::string render(std::string_view key, std::string_view english,
                   std::initializer_list<NamedArg> args) {
    return render(key, english, std::span<const NamedArg>(args.begin(), args.size()));
}

std::string render(std::string_view key, std::string_view english, std::span<const NamedArg> args) {
    if (current() == Lang::Fr) {
        if (auto french = render_french(key, args)) return std::move(*french);
        note_missing(key);
    }
    return render_english(english, args);
}

std::string localize(std::string_view key, std::string_view english) {
    if (current() == Lang::Fr) {
        if (auto french = render_french(key, {})) return std::move(*french);
        note_missing(key);
    }
    return std::string(english);
}

void note_missing(std::string_view key) {
    MissingKeys& record = missing();
    const std::lock_guard lock(record.mutex);
    if (record.keys.find(key) == record.keys.end()) record.keys.emplace(key);
}

std::set<std::string> missing_keys() {
    MissingKeys& record = missing();
    const std::lock_guard lock(record.mutex);
    return {record.keys.begin(), record.keys.end()};
}

}  // namespace sorvelt::i18n
