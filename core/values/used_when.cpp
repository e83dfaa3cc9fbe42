#include "core/values/used_when.hpp"

#include <utility>

namespace sorvelt {

UsedWhen UsedWhen::of(std::string_view choice, std::initializer_list<std::string_view> options) {
    UsedWhen setting{std::string(choice), {}};
    for (std::string_view option : options)
        setting.options.emplace_back(option);
    return setting;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value used_when_value(const std::vector<UsedWhen>& settings) {
    Array out;
    out.reserve(settings.size());
    for (const UsedWhen& setting : settings) {
        Object o;
        put(o, "choice", Value(setting.choice));
        Array options;
        for (const std::string& option : setting.options)
            options.emplace_back(option);
        put(o, "options", Value(std::move(options)));
        out.emplace_back(std::move(o));
    }
    return Value(std::move(out));
}

}  // namespace sorvelt::json
