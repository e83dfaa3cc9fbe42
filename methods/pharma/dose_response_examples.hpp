#pragma once
// What the dose-response methods' published examples are written with: a
// list of numbers as their descriptions show it, and the entries every such
// example makes.

#include <array>
#include <span>
#include <string>

#include "core/values/param_value.hpp"

namespace sorvelt::pharma::dose_response {

// A named profile or contrast of four groups.
struct Shape {
    const char* name;
    std::array<double, 4> values;
};

// Ruda's five true response shapes of his Table 11.1 (the means of his
// Table 11.2, the rates of his Tables 11.3 and 11.11).
inline constexpr std::array<Shape, 5> ruda_shapes = {{
    {"linear", {0.1, 0.3, 0.5, 0.7}},
    {"step", {0.1, 0.4, 0.4, 0.7}},
    {"umbrella", {0.1, 0.4, 0.7, 0.5}},
    {"convex", {0.1, 0.1, 0.1, 0.6}},
    {"concave", {0.1, 0.6, 0.6, 0.6}},
}};

// The five contrasts of the same table, one matching each shape.
inline constexpr std::array<Shape, 5> ruda_contrasts = {{
    {"linear", {-3, -1, 1, 3}},
    {"step", {-3, 0, 0, 3}},
    {"umbrella", {-3.25, -0.25, 2.75, 0.75}},
    {"convex", {-1.25, -1.25, -1.25, 3.75}},
    {"concave", {-3.75, 1.25, 1.25, 1.25}},
}};

// The numbers in the engine's English form, joined with ", ": "-3, -1, 1, 3".
std::string joined(std::span<const double> numbers);

// "groups" as a whole number (one per coefficient), "contrast_coefficients"
// and "group_share" as lists, and "alpha" 0.05.
RawValues trial_values(std::span<const double> coefficients, std::span<const double> shares);

}  // namespace sorvelt::pharma::dose_response
