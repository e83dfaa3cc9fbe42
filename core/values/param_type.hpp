#pragma once
// The value type of a parameter with its constraints: a bounded real or
// integer, a choice among options, a switch, or a list of bounded reals whose
// length another parameter gives.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/bounds.hpp"
#include "core/values/vector_fill.hpp"

namespace sorvelt {

struct ChoiceOption {
    // Stored as the "choice" value.
    std::string id;
    std::string label;
    std::string help;

    static ChoiceOption make(std::string_view id, std::string_view label, std::string_view help);

    bool operator==(const ChoiceOption&) const = default;
};

struct ParamType {
    struct Real {
        Bounds bounds;
        bool operator==(const Real&) const = default;
    };
    struct Integer {
        Bounds bounds;
        bool operator==(const Integer&) const = default;
    };
    struct Choice {
        std::vector<ChoiceOption> options;
        bool operator==(const Choice&) const = default;
    };
    struct Bool {
        bool operator==(const Bool&) const = default;
    };
    struct Vector {
        // Applying to each element.
        Bounds bounds;
        // The id of the parameter whose value gives the number of elements.
        std::string length_param;
        // The label of one element, "{i}" standing for its 1-based position.
        std::string element_label;
        // The default elements; none when absent.
        std::optional<VectorFill> fill;
        bool operator==(const Vector&) const = default;
    };
    using Kind = std::variant<Real, Integer, Choice, Bool, Vector>;

    Kind kind = Real{};

    // The JSON tag: "real", "integer", "choice", "bool" or "vector".
    std::string_view name() const;
    // The bounds of a real, an integer or each element of a vector, else nullptr.
    const Bounds* bounds() const;
    const Choice* if_choice() const { return std::get_if<Choice>(&kind); }
    const Vector* if_vector() const { return std::get_if<Vector>(&kind); }
    Vector* if_vector() { return std::get_if<Vector>(&kind); }

    // The label of element i (0-based) of a vector: its element label with
    // every "{i}" replaced by i + 1. Nothing for any other type.
    std::optional<std::string> element_label_at(std::size_t i) const;

    bool operator==(const ParamType&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","label","help"}; written only.
template <>
struct Codec<ChoiceOption> {
    static Value write(const ChoiceOption& option);
};

// The type's members as a parameter's JSON object holds them, in order:
// "type", then "bounds" for a real or an integer, "options" for a choice,
// nothing for a switch, "bounds", "length_param", "element_label" and "fill"
// (null when absent) for a vector.
void put_type_members(Object& object, const ParamType& type);

}  // namespace sorvelt::json
