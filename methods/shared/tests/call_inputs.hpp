#pragma once
// What a method's tests lend it directly: the maps one call reads, with the
// views over them, the power at them, and a solved size.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/contract/method.hpp"
#include "core/contract/views.hpp"
#include "methods/shared/tests/answer_text.hpp"

namespace sorvelt::call_inputs {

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
    EXPECT_TRUE(power) << answer_text::answer(power);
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

}  // namespace sorvelt::call_inputs
