#pragma once
// The scale a parameter is measured on: a fixed dimension, the method's own
// effect scale (an analysis margin, a prior on the effect), or the scale that
// the chosen variant of one of the schema's parameterisation groups sets.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/value.hpp"
#include "core/values/dimension.hpp"

namespace sorvelt {

struct ScaleRef {
    struct Fixed {
        Dimension dimension;
        bool operator==(const Fixed&) const = default;
    };
    // Never has unit choices; the engine binds it to the method's
    // outcome-scale group.
    struct KernelScale {
        bool operator==(const KernelScale&) const = default;
    };
    struct Group {
        std::string scale_group;
        Dimension dimension;
        bool operator==(const Group&) const = default;
    };
    using Kind = std::variant<Fixed, KernelScale, Group>;

    Kind kind = Fixed{Dimension::dimensionless};

    static ScaleRef fixed(Dimension dimension) { return {Fixed{dimension}}; }
    static ScaleRef kernel_scale() { return {KernelScale{}}; }
    static ScaleRef group(std::string scale_group, Dimension dimension) {
        return {Group{std::move(scale_group), dimension}};
    }

    // The JSON tag: "fixed", "kernel_scale" or "group".
    std::string_view name() const;
    // The dimension of a fixed or a group scale; nothing on the kernel's scale.
    std::optional<Dimension> dimension() const;

    bool operator==(const ScaleRef&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// The scale's members as a parameter's JSON object holds them: "scale", then
// "dimension" for a fixed scale, nothing for the kernel's scale, "scale_group"
// and "dimension" for a group scale.
void put_scale_members(Object& object, const ScaleRef& scale);

}  // namespace sorvelt::json
