/*
 * Keeps rendered answers by command and language, each valid for one catalogue generation. Threads
 * that miss together each write the answer, and the last one stored stays.
 */
#include "apps/desktop/shell/fixed_answers.hpp"

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

Answer FixedAnswers::answer(std::string_view command, const std::function<Answer()>& written) {
    auto key = std::pair(std::string(command), static_cast<std::uint8_t>(i18n::current()));
    // Read before written() runs, so that a catalogue change during the writing shows as a
    // difference afterwards.
    const std::uint64_t generation = i18n::catalogue_generation();
    {
        const std::lock_guard lock(lock_);
        const auto found = kept_.find(key);
        if (found != kept_.end() && found->second.generation == generation)
            return found->second.text;
    }
    Answer fresh = written();
    // Kept only when the French catalogue did not change while it was written.
    if (fresh && i18n::catalogue_generation() == generation) {
        const std::lock_guard lock(lock_);
        kept_.insert_or_assign(std::move(key), Kept{generation, *fresh});
    }
    return fresh;
}

}  // namespace sorvelt::shell
