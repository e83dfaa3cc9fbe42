#pragma once
// The power tables of Zur, Ruv & Vodir's chapter 6 as published examples of
// the two three-level methods: each section (table number, level of
// randomisation, printed page) and its rows (λ, the effect, ρ₁, N₁ = M,
// N₂ = K, N₃ = C, the tabulated power) become examples with the ids, sources
// and descriptions both methods write alike; a row at λ ≠ 1 carries the
// allocation ratio and the allocation modifier.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::cluster::three_level {

struct TableRow {
    double lambda, effect, icc2, m;
    std::int64_t k;
    double c, power;
};

struct TableSection {
    std::string_view table;
    std::string_view level;
    int page;
    std::span<const TableRow> rows;
};

// How a method writes a row: the letter of the effect in the id ("d", "p"),
// the effect's words in the description ("Δ 0.3", "0.5 against 0.4") and the
// values at the section's level (without the allocation ratio).
struct TableSpelling {
    std::string_view effect_letter;
    std::function<std::string(const TableRow&)> effect_words;
    std::function<RawValues(const TableRow&, std::string_view level)> values;
};

void add_table(std::vector<Fixture>& out, const TableSection& section,
               const TableSpelling& spelling);

}  // namespace sorvelt::cluster::three_level
