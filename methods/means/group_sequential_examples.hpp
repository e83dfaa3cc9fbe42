#pragma once
// The published boundary, drift, expected-stopping and inflation tables that
// validate the group-sequential modifier: 670 sample-size computations of the
// two-sample known-variance means method with the modifier on, each checking
// one derived value of the design against the printed number. That method
// carries them after its own examples.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"

namespace sorvelt::gsd_sources {

// One design to reproduce.
struct Gs {
    // "obrien_fleming", "pocock", "hwang_shih_decani" or "kim_demets".
    std::string_view family = {};
    // "alpha_spending_gamma" or "alpha_spending_rho" with its value, for the
    // families that have one.
    std::optional<std::pair<std::string_view, double>> parameter = std::nullopt;
    double alpha = 0.05;
    int looks = 0;
    // Empty for the modifier's equal fractions.
    std::vector<double> fractions = {};
    double power = 0.9;
    // "binding" or "non_binding"; none without futility boundaries.
    std::optional<std::string_view> futility = std::nullopt;
    bool one_sided = false;

    // The request: the method's "difference" and "sd" = 1, the level, the
    // power, the looks and the spending; a one-sided design as superiority by
    // a margin of 1e-9; futility spending β by the same family.
    RawValues values(double difference) const;

    // A sample-size example expecting `expected` under `key`; the modifiers
    // are "group_sequential", after "frame" when one-sided.
    Fixture fixture(std::string id, std::string source, std::string description, double difference,
                    double expected, double tolerance, std::string key) const;
};

// The 670 examples in their sources' order: Lan & DeMets 1983 (29), Kim &
// DeMets 1987 (106), Hwang, Shih & DeCani 1990 boundaries (97) and expected
// sizes (107), Jennison & Turnbull 2000 (312), Reboussin et al. 2000 (19).
std::vector<Fixture> fixtures();

}  // namespace sorvelt::gsd_sources
