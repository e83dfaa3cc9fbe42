#pragma once
// The message language and the per-thread setting that selects it.
//
// Every thread starts in English, whatever language the thread that created
// it had. Work handed to another thread carries its language explicitly: the
// receiving thread opens its own scope with it before rendering anything.

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvelt::i18n {

class Lang {
public:
    enum Value : std::uint8_t { En, Fr };

    constexpr Lang(Value value) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // The language of a tag such as "fr", "FR", "fr-CA", "fr_FR" or "en-GB":
    // its primary subtag, compared without regard to ASCII case. Any other
    // language, an empty tag or an empty primary subtag gives nothing.
    static std::optional<Lang> from_tag(std::string_view tag);

private:
    Value value_;
};

// The language's tag: "en" or "fr".
constexpr std::string_view tag_of(Lang lang) { return lang == Lang::Fr ? "fr" : "en"; }

// Sets the calling thread's language until it ends, then restores the one it
// found. Guards nest and end in reverse order; one never leaves its thread.
class [[nodiscard]] Scope {
public:
    explicit Scope(Lang lang);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Lang previous_;
};

// The guard that sets the thread's language: auto guard = i18n::scope(Lang::Fr);
inline Scope scope(Lang lang) {
    return Scope(lang);
}

// The calling thread's language.
Lang current();

}  // namespace sorvelt::i18n
