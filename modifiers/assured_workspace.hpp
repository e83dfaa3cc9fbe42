#pragma once
// The working parts of the assured wrapper's integral: the values the inner
// power sees at given prior values, kept in one working copy per loop so
// that an evaluation rewrites a few entries instead of copying every map, and
// the quadrature nodes of one prior with the breaks its power curve asks for.

#include <expected>
#include <span>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/values/compute_error.hpp"
#include "modifiers/assurance_prior.hpp"
#include "modifiers/assured_setup.hpp"

namespace sorvelt::modifiers {

// x clamped into [0, 1].
inline double clamp_unit(double x) {
    return x < 0 ? 0.0 : x > 1 ? 1.0 : x;
}

// True once the job is to stop, by its cancel check or the simulation's.
bool stopped(const PowerContext& ctx);

class AssuredWorkspace {
public:
    // Copies the context's canonical numbers and the entered ones; the
    // references must outlive the workspace.
    AssuredWorkspace(const AssuredSetup& setup, const Method& inner, const PowerContext& ctx);

    // The canonical numbers with the assignments made, every slot's
    // parameter and the effect first set back to the context's values (see
    // Assured::substituted); valid until the next call.
    std::expected<const IdMap<double>*, ComputeError> at(std::span<const Assignment> assignments);

    // Assured::power_along through this workspace.
    std::expected<double, ComputeError> power_along(const Slot& slot, double value);

private:
    void restore(const std::string& id);

    const AssuredSetup& setup_;
    const Method& inner_;
    const PowerContext& ctx_;
    IdMap<double> canonical_;
    IdMap<double> entered_;
    const std::string effect_;
};

// The nodes of one slot: a table's own points, or Gauss–Legendre panels of
// 16, 12 or 8 points (as one, two or three slots carry parametric priors)
// split where the power along this prior crosses shares of its range and at
// an interior minimum. Cancellation is polled before every evaluation.
std::expected<std::vector<assurance::Node>, ComputeError> slot_nodes(const AssuredSetup& setup,
                                                                     const Method& inner,
                                                                     const PowerContext& ctx,
                                                                     const Slot& slot);

}  // namespace sorvelt::modifiers
