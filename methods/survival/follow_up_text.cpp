/*
 * Picks the follow-up text for a sentence, preferring what the result already displays to a
 * freshly formatted number.
 */
#include "methods/survival/follow_up_text.hpp"

#include <limits>

#include "core/i18n/format_num.hpp"

namespace sorvelt::survival {

std::string follow_up_text(const DesignSize& size, const Reported& reported) {
    if (const auto shown = reported.display("follow_up_duration")) return std::string(*shown);
    const SizeComponent* component = size.get("follow_up_duration", SizeStage::analysed);
    // An absent component becomes NaN, so a null pointer is not dereferenced.
    return engine::format_num(component != nullptr ? component->exact
                                                   : std::numeric_limits<double>::quiet_NaN());
}

}  // namespace sorvelt::survival
