#pragma once
// The numbers of the arms clause that every two-arm proportion method's
// sentence begins with, each method rendering them under its own keys:
// equal arms "70 participants per arm (140 in all)", with the numbers
// recruited after dropout inflation inside the parentheses; unequal arms
// "50 participants on the control arm and 100 on the treatment arm (150 in
// all)", with the control arm's recruited number after it.

#include <cstdint>
#include <optional>
#include <string>

namespace sorvelt::proportions::arms {

struct Clause {
    // More than 1e-12 away from an allocation ratio of 1.
    bool unequal = false;
    // The analysed control arm (every arm when they are equal).
    std::int64_t n = 0;
    // The control arm's recruited number, when dropout inflated it.
    std::optional<std::int64_t> recruited;
    // Unequal arms: the treatment arm ⌈φ·n − 1e-9⌉ and the two together.
    double n_treatment = 0.0;
    std::int64_t total = 0;
    // Equal arms: " (140 in all)" or " (140 in all; 77 per arm and 154 in all
    // recruited after dropout inflation)", rendered.
    std::string in_all;
};

// For n analysed on the control arm, its recruited number and the
// allocation ratio φ (treatment to control).
Clause clause(std::int64_t n, std::optional<std::int64_t> recruited, double phi);

}  // namespace sorvelt::proportions::arms
