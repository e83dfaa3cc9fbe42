/*
 * Builds the four kinds of setting and writes lists of them as JSON. The kind held in `on` decides
 * how the two other fields are read, and the writer picks its keys from it alone, so a builder and
 * its case in the writer must agree.
 */
#include "core/values/used_when.hpp"

#include <utility>

namespace sorvelt {

UsedWhen UsedWhen::of(std::string_view choice, std::initializer_list<std::string_view> options) {
    UsedWhen setting{On::choice, std::string(choice), {}};
    for (std::string_view option : options)
        setting.options.emplace_back(option);
    return setting;
}

UsedWhen UsedWhen::in_variants(std::string_view group,
                               std::initializer_list<std::string_view> variants) {
    // Filled like a choice and then retagged: the group's id sits in `choice` and the variant ids
    // in `options`. Without the new tag it would be written under the keys of a choice.
    UsedWhen setting = of(group, variants);
    setting.on = On::variant;
    return setting;
}

UsedWhen UsedWhen::under(std::initializer_list<InferenceTarget> targets) {
    // Targets are kept as their names, so the writer handles them as it does option ids.
    UsedWhen setting{On::target, {}, {}};
    for (const InferenceTarget target : targets)
        setting.options.emplace_back(target_name(target));
    return setting;
}

UsedWhen UsedWhen::with_value(std::string_view id) {
    return UsedWhen{On::value, std::string(id), {}};
}

}  // namespace sorvelt

namespace sorvelt::json {

Value used_when_value(const std::vector<UsedWhen>& settings) {
    Array out;
    out.reserve(settings.size());
    for (const UsedWhen& setting : settings) {
        Object o;
        // Filled before the kind is known; for a value it stays empty and is not written. Moving
        // it below is fine because only one case runs per setting.
        Array options;
        for (const std::string& option : setting.options)
            options.emplace_back(option);
        // There is no default branch: a new kind without a case here would be written as an empty
        // object.
        switch (setting.on) {
        case UsedWhen::On::choice:
            put(o, "choice", Value(setting.choice));
            put(o, "options", Value(std::move(options)));
            break;
        case UsedWhen::On::variant:
            put(o, "group", Value(setting.choice));
            put(o, "variants", Value(std::move(options)));
            break;
        case UsedWhen::On::target:
            put(o, "targets", Value(std::move(options)));
            break;
        case UsedWhen::On::value:
            put(o, "value", Value(setting.choice));
            break;
        }
        out.emplace_back(std::move(o));
    }
    return Value(std::move(out));
}

}  // namespace sorvelt::json
