#pragma once
// The catalogue as the program registers it, for tests that run requests
// through the facade, and a request builder.

#include <initializer_list>
#include <string_view>

#include "core/catalogue/ulvarn.hpp"
#include "core/i18n/format_num.hpp"
#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace sorvelt::modifiers::testing {

inline const Ulvarn& catalogue() {
    static const Ulvarn facade = methods::ulvarn(all());
    return facade;
}

inline ComputeRequest request(std::string_view method, std::initializer_list<std::string_view> ids,
                              InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    for (std::string_view id : ids)
        r.modifiers.push_back(ModifierSpec::make(std::string(id)));
    r.target = target;
    r.values = std::move(values);
    return r;
}

inline RawValues& choose(RawValues& values, const std::string& id, std::string option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::move(option)));
    return values;
}

inline RawValues& count(RawValues& values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

// A number as sentences and rows show it.
inline std::string number(double x) {
    return engine::format_num(x);
}

inline constexpr std::string_view pooled = "means-two-sample-pooled";
inline constexpr std::string_view one_sample = "means-one-sample";

}  // namespace sorvelt::modifiers::testing
