#pragma once
// The size of one result: one component per size axis and stage, the stage
// telling the size the analysis needs from the size to recruit once dropout
// is allowed for. Justification sentences read it through the lookups below.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

enum class SizeStage : std::uint8_t { analysed, recruited };

// The JSON name: "analysed" or "recruited".
std::string_view size_stage_name(SizeStage stage);

struct SizeComponent {
    std::string axis_id;
    SizeStage stage = SizeStage::analysed;
    // The size as a whole number.
    std::int64_t value = 0;
    // The size before rounding.
    double exact = 0.0;
    // Shown as its whole value; when false its exact value is shown.
    bool whole = true;

    bool operator==(const SizeComponent&) const = default;
};

// The whole number a size rounds up to: the size less 1e-9, rounded up, so
// that 12.0000000004 gives 12 and 12.01 gives 13; saturated at the ends of
// the signed 64-bit range, NaN giving 0.
std::int64_t whole_size(double size);

struct DesignSize {
    std::vector<SizeComponent> components;

    // Each lookup takes the first component, in list order, whose axis id
    // equals axis_id byte for byte.
    const SizeComponent* get(std::string_view axis_id, SizeStage stage) const;
    std::optional<std::int64_t> analysed(std::string_view axis_id) const;
    // Nothing when the axis has no recruited component (no fall-back to the
    // analysed size).
    std::optional<std::int64_t> recruited(std::string_view axis_id) const;
    // The display text of the axis's analysed component in the thread's
    // language: a whole one as its digits, grouped in French as every number
    // of a French text ("1 234"), any other as a number argument quotes its
    // exact value ("12,5" in French), so a size the user entered as it was
    // entered (i18n::quoted_number).
    std::optional<std::string> shown(std::string_view axis_id) const;

    bool operator==(const DesignSize&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"axis_id","stage","value","exact","whole"}. The reader requires the first
// four ("value" an integer literal in the signed 64-bit range, "exact" a
// number, never null) and takes a missing "whole" as true.
template <>
struct Codec<SizeComponent> {
    static Value write(const SizeComponent& c);
    static Result<SizeComponent> read(const Value& v);
};

// {"components":[…]}, required on reading.
template <>
struct Codec<DesignSize> {
    static Value write(const DesignSize& size);
    static Result<DesignSize> read(const Value& v);
};

}  // namespace sorvelt::json
