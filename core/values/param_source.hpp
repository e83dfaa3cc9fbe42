#pragma once
// Where a parameter comes from: the shared parameters the engine adds to every
// schema, the method itself, one of the method's size axes, or a modifier.
// The front end groups the input form by it; assumption rows carry it too.

#include <string>
#include <string_view>
#include <variant>

#include "core/json/codec.hpp"

namespace sorvelt {

struct ParamSource {
    struct Core {
        bool operator==(const Core&) const = default;
    };
    struct Kernel {
        bool operator==(const Kernel&) const = default;
    };
    struct Axis {
        std::string axis_id;
        bool operator==(const Axis&) const = default;
    };
    struct Modifier {
        std::string modifier_id;
        bool operator==(const Modifier&) const = default;
    };
    using Kind = std::variant<Core, Kernel, Axis, Modifier>;

    Kind kind = Kernel{};

    static ParamSource core() { return {Core{}}; }
    static ParamSource kernel() { return {Kernel{}}; }
    static ParamSource size_axis(std::string axis_id) { return {Axis{std::move(axis_id)}}; }
    static ParamSource modifier(std::string modifier_id) {
        return {Modifier{std::move(modifier_id)}};
    }

    // The JSON tag: "core", "kernel", "size_axis" or "modifier".
    std::string_view name() const;
    bool is_core() const { return std::holds_alternative<Core>(kind); }
    bool is_kernel() const { return std::holds_alternative<Kernel>(kind); }
    // The axis id of a size-axis source, else nullptr.
    const std::string* axis_id() const;
    // The modifier id of a modifier source, else nullptr.
    const std::string* modifier_id() const;

    bool operator==(const ParamSource&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// An object tagged by "source", the tag first: {"source":"kernel"},
// {"source":"size_axis","axis_id":…}, {"source":"modifier","modifier_id":…}.
// The reader finds the tag wherever it stands, requires the one id member its
// variant has and ignores every other member.
template <>
struct Codec<ParamSource> {
    static Value write(const ParamSource& source);
    static Result<ParamSource> read(const Value& v);
};

}  // namespace sorvelt::json
