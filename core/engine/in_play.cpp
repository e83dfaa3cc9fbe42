#include "core/engine/in_play.hpp"

#include <algorithm>

namespace sorvelt::engine {

bool in_play(const ParamSpec& p, const IdMap<std::string>& choices) {
    return std::ranges::all_of(p.used_when, [&](const UsedWhen& setting) {
        const auto chosen = choices.find(setting.choice);
        return chosen == choices.end() ||
               std::ranges::find(setting.options, chosen->second) != setting.options.end();
    });
}

bool in_play(const EffectiveSchema& schema, std::string_view id,
             const IdMap<std::string>& choices) {
    const auto p = std::ranges::find(schema.params, id, &ParamSpec::id);
    return p == schema.params.end() || in_play(*p, choices);
}

}  // namespace sorvelt::engine
