#pragma once
// The one failure value of every computation: what the catalogue, the engine,
// the numerical library, the modifiers and the methods return instead of a
// result. It reaches the front end as compact JSON, and becomes a sentence
// wherever a failure is shown inside a larger answer (a grid cell, a published
// example that failed).

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/json/codec.hpp"

namespace sorvelt {

struct ComputeError {
    // No method of the catalogue has this id; near, when one is close, is
    // the id meant.
    struct UnknownMethod {
        std::string method_id;
        std::optional<std::string> near = std::nullopt;
        bool operator==(const UnknownMethod&) const = default;
    };
    // No modifier of the catalogue has this id; near, when one is close, is
    // the id meant.
    struct UnknownModifier {
        std::string modifier_id;
        std::optional<std::string> near = std::nullopt;
        bool operator==(const UnknownModifier&) const = default;
    };
    // The method does not admit the modifier.
    struct ModifierNotAdmitted {
        std::string method_id;
        std::string modifier_id;
        bool operator==(const ModifierNotAdmitted&) const = default;
    };
    // A required parameter has no value; entered_as, when known, is the id
    // that names no parameter under which its value was entered, misspelt.
    struct MissingParameter {
        std::string param_id;
        std::optional<std::string> entered_as = std::nullopt;
        bool operator==(const MissingParameter&) const = default;
    };
    // The parameter's value is refused; reason is a rendered sentence.
    struct InvalidParameter {
        std::string param_id;
        std::string reason;
        bool operator==(const InvalidParameter&) const = default;
    };
    // The method does not offer the target (its JSON name); reason is rendered.
    struct UnsupportedTarget {
        std::string method_id;
        std::string target;
        std::string reason;
        bool operator==(const UnsupportedTarget&) const = default;
    };
    // The group is unknown (no variant), or has no variant with this id;
    // near, when one is close, is the known variant meant.
    struct UnknownParameterisation {
        std::string group;
        std::optional<std::string> variant;
        std::optional<std::string> near = std::nullopt;
        bool operator==(const UnknownParameterisation&) const = default;
    };
    // The quantity named by target cannot be reached; detail is rendered.
    struct NoSolution {
        std::string target;
        std::string detail;
        bool operator==(const NoSolution&) const = default;
    };
    // The job was cancelled through its cancel flag.
    struct Cancelled {
        bool operator==(const Cancelled&) const = default;
    };

    using Kind = std::variant<UnknownMethod, UnknownModifier, ModifierNotAdmitted, MissingParameter,
                              InvalidParameter, UnsupportedTarget, UnknownParameterisation,
                              NoSolution, Cancelled>;
    Kind kind;

    static ComputeError unknown_method(std::string method_id, std::optional<std::string> near = std::nullopt);
    static ComputeError unknown_modifier(std::string modifier_id,
                                         std::optional<std::string> near = std::nullopt);
    static ComputeError modifier_not_admitted(std::string method_id, std::string modifier_id);
    static ComputeError missing_parameter(std::string param_id);
    static ComputeError invalid_parameter(std::string param_id, std::string reason);
    static ComputeError unsupported_target(std::string method_id, std::string target,
                                           std::string reason);
    static ComputeError unknown_group(std::string group);
    static ComputeError unknown_variant(std::string group, std::string variant,
                                        std::optional<std::string> near = std::nullopt);
    static ComputeError no_solution(std::string target, std::string detail);
    static ComputeError cancelled();

    // The kind's name as the JSON "kind" writes it: "unknown_method", …, "cancelled".
    std::string_view kind_name() const;

    // The sentence that shows the error, rendered in the calling thread's
    // language.
    std::string text() const;

    bool operator==(const ComputeError&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// Written only, compact: the error travels from the core to the front end.
// {"kind":…} then the kind's fields in declared order, an absent variant as null.
template <>
struct Codec<ComputeError> {
    static Value write(const ComputeError& e);
};

}  // namespace sorvelt::json
