#include "core/engine/in_play.hpp"

#include <algorithm>

namespace sorvelt::engine {

const UsedWhen* unmet(std::span<const UsedWhen> settings, const IdMap<std::string>& choices) {
    const auto broken = std::ranges::find_if(settings, [&](const UsedWhen& setting) {
        const auto chosen = choices.find(setting.choice);
        return chosen != choices.end() &&
               std::ranges::find(setting.options, chosen->second) == setting.options.end();
    });
    return broken == settings.end() ? nullptr : &*broken;
}

bool in_play(const ParamSpec& p, const IdMap<std::string>& choices) {
    return unmet(p.used_when, choices) == nullptr;
}

bool in_play(const EffectiveSchema& schema, std::string_view id,
             const IdMap<std::string>& choices) {
    const ParamSpec* p = schema.param(id);
    return p == nullptr || in_play(*p, choices);
}

}  // namespace sorvelt::engine
