#pragma once
// Error-spending families of group-sequential designs: how much of a total
// error (α, or β for futility) may have been spent once a share t of the
// maximum information has been gathered, and the amount that this allots to
// each look.
//
// Accuracy: the cumulative values are the closed forms evaluated in double
// precision. The O'Brien–Fleming type is computed as 2·Φ(−z/√t), which keeps
// full relative precision in its far tail (about 1e-14 relative for the
// spending of early looks, however small).

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/values/compute_error.hpp"

namespace sorvelt::sequential {

struct Spending {
    // Lan–DeMets O'Brien–Fleming type: 2 − 2·Φ(z_{1−a/2}/√t).
    struct ObrienFleming {
        bool operator==(const ObrienFleming&) const = default;
    };
    // Lan–DeMets Pocock type: a·ln(1 + (e − 1)·t).
    struct Pocock {
        bool operator==(const Pocock&) const = default;
    };
    // a·(1 − e^(−γt))/(1 − e^(−γ)), a·t when γ is 0.
    struct HwangShihDecani {
        double gamma;
        bool operator==(const HwangShihDecani&) const = default;
    };
    // a·t^ρ.
    struct KimDemets {
        double rho;
        bool operator==(const KimDemets&) const = default;
    };
    // a times a cumulative fraction given per look.
    struct Custom {
        std::vector<double> fractions;
        bool operator==(const Custom&) const = default;
    };

    using Kind = std::variant<ObrienFleming, Pocock, HwangShihDecani, KimDemets, Custom>;
    Kind kind;

    // The most negative γ whose e^(−γ) the spending formula can still hold
    // (e^700 ≈ 1e304); below it the family is refused by check_custom.
    static constexpr double min_gamma = -700.0;

    static Spending obrien_fleming() { return {ObrienFleming{}}; }
    static Spending pocock() { return {Pocock{}}; }
    static Spending hwang_shih_decani(double gamma) { return {HwangShihDecani{gamma}}; }
    static Spending kim_demets(double rho) { return {KimDemets{rho}}; }
    static Spending custom(std::vector<double> fractions) { return {Custom{std::move(fractions)}}; }

    // The error spent by information fraction t when the whole design spends
    // `total`. Only Custom reads the look index (from 0); past its fractions
    // it answers the whole total.
    double cumulative(std::size_t look, double total, double t) const;

    // The family's name in the calling thread's language, e.g.
    // "Hwang–Shih–DeCani (γ = -4)".
    std::string label() const;

    bool operator==(const Spending&) const = default;
};

// Vets a family before any spending is computed from it: a Custom family
// needs one finite, non-decreasing fraction in [0, 1] per look, the last one
// 1 (within 1e-12); a Hwang–Shih–DeCani γ must be finite and not below
// Spending::min_gamma. Other families pass. A refusal is invalid_parameter
// on `param_id`. `looks` is at least 1.
std::expected<void, ComputeError> check_custom(const Spending& spending, std::size_t looks,
                                               std::string_view param_id);

// The error allotted to each look, one entry per fraction: the cumulative
// spending clamped into [spent so far, total] and differenced, so no entry is
// negative and the entries add up to at most `total` (exactly `total` when
// the family reaches it at the last fraction). 0 < total < 1.
std::vector<double> increments(const Spending& spending, std::span<const double> fractions,
                               double total);

}  // namespace sorvelt::sequential
