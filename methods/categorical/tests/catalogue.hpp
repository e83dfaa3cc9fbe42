#pragma once
// What the categorical methods' tests send through the catalogue facade and
// lend a method directly: the registered catalogue (without modifiers), a
// request, and the maps one call reads.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/views.hpp"
#include "methods/categorical/tests/answer.hpp"
#include "methods/registration.hpp"

namespace sorvelt::categorical::testing {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

inline ComputeRequest request(std::string_view method, InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    return r;
}

// The maps of one call, with the views over them.
struct Inputs {
    IdMap<double> nums;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes;
    IdMap<std::string> choices;
    IdMap<std::string> variants;
    Analysis analysis{};

    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    Values values() const { return {nums, vectors, Selection{variants, choices}}; }
    Reported reported() const {
        return {Selection{variants, choices}, {}, InferenceTarget::sample_size};
    }
    CanonicalSet canonical() const { return {nums, choices, {}, vectors}; }
};

// The method's power at the inputs; a test failure, and not a number, when
// the method answers otherwise.
inline double power_of(const Method& method, const Inputs& in) {
    const auto power = method.power(in.context());
    EXPECT_TRUE(power) << answer(power);
    return power.value_or(std::numeric_limits<double>::quiet_NaN());
}

// A size of whole components on one axis, analysed and, when given, recruited.
inline DesignSize size_on(std::string axis, std::int64_t analysed,
                          std::optional<std::int64_t> recruited = std::nullopt) {
    DesignSize size{{{axis, SizeStage::analysed, analysed, static_cast<double>(analysed), true}}};
    if (recruited) {
        size.components.push_back(
            {axis, SizeStage::recruited, *recruited, static_cast<double>(*recruited), true});
    }
    return size;
}

}  // namespace sorvelt::categorical::testing
