#pragma once
// The interface language and how a command chooses the language of its
// texts.
//
// The interface language is one process-wide byte (0 English, 1 French,
// every other value English), written only by set_language on the main
// thread and read once when a command starts. Nothing else is published
// through it, so relaxed loads and stores suffice.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

class InterfaceLanguage {
public:
    i18n::Lang get() const {
        return byte_.load(std::memory_order_relaxed) == 1 ? i18n::Lang::Fr : i18n::Lang::En;
    }
    void set(i18n::Lang lang) {
        byte_.store(lang == i18n::Lang::Fr ? 1 : 0, std::memory_order_relaxed);
    }

private:
    std::atomic<std::uint8_t> byte_{0};
};

// The language a tag names when Lang::from_tag recognises it ("fr-CA",
// "FR", "fr_FR"), otherwise, for no tag as for any other language or an
// empty tag, the interface language.
i18n::Lang command_language(const std::optional<std::string>& tag,
                            const InterfaceLanguage& interface);

}  // namespace sorvelt::shell
