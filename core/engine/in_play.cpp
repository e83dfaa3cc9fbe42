#include "core/engine/in_play.hpp"

#include <algorithm>

namespace sorvelt::engine {
namespace {

// The option, variant or target name the request holds for the setting;
// null when it is not known.
const std::string* held_for(const UsedWhen& setting, const Settings& held, std::string& target) {
    switch (setting.on) {
    case UsedWhen::On::choice: {
        const auto chosen = held.choices.find(setting.choice);
        return chosen == held.choices.end() ? nullptr : &chosen->second;
    }
    case UsedWhen::On::variant: {
        if (held.variants == nullptr) return nullptr;
        const auto read = held.variants->find(setting.choice);
        return read == held.variants->end() ? nullptr : &read->second;
    }
    case UsedWhen::On::target:
        if (!held.target) return nullptr;
        target = target_name(*held.target);
        return &target;
    case UsedWhen::On::value:
        break;
    }
    return nullptr;
}

// A setting on another parameter's value is broken when that parameter is
// known to have none.
bool broken(const UsedWhen& setting, const Settings& held, std::string& target) {
    if (setting.on == UsedWhen::On::value)
        return held.valued != nullptr && !held.valued->contains(setting.choice);
    const std::string* value = held_for(setting, held, target);
    return value != nullptr && std::ranges::find(setting.options, *value) == setting.options.end();
}

}  // namespace

const UsedWhen* unmet(std::span<const UsedWhen> settings, const Settings& held) {
    std::string target;
    const auto first = std::ranges::find_if(
        settings, [&](const UsedWhen& setting) { return broken(setting, held, target); });
    return first == settings.end() ? nullptr : &*first;
}

bool in_play(const ParamSpec& p, const Settings& held) {
    return unmet(p.used_when, held) == nullptr;
}

bool in_play(const EffectiveSchema& schema, std::string_view id, const Settings& held) {
    const ParamSpec* p = schema.param(id);
    return p == nullptr || in_play(*p, held);
}

}  // namespace sorvelt::engine
