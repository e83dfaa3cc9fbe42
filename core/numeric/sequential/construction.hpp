#pragma once
// Construction of a group-sequential design: efficacy bounds that spend the α
// allotted to each look under the null, futility bounds that spend the β
// allotted to each look under the design drift, and the design drift θ at
// which the whole design reaches its target power. Every probability comes
// from the recursive integration (recursive_integration.hpp). With futility,
// the design drift is searched by solver::brent in a bracket drawn from the
// power at the low end of its range, and each trial drift's bounds by
// seeded_root (seeded_root.hpp), from the same look's bounds at the nearest
// drift tried or else the look before's, with Brent's stopping tests; every
// other root, and every bound that a seeded search does not settle, by
// solver::brent.
//
// Build the record once per design and keep it: a power at another drift is
// then one walk (Boundaries::power), never another construction.
//
// Accuracy: every bound is placed to 1e-6 in z or better, whatever its
// allotment. The first look's bounds are closed forms (the statistic is a
// single normal there): the upper quantile of the allotment for efficacy
// (half of it in each tail of a two-sided design), the allotment's quantile
// under the design drift for futility. A later bound's search stops within
// 1e-9 on the z scale or once the probability it spends is within 1e-12 of
// its allotment relative to that allotment (an absolute 1e-12 would leave a
// bound allotted 1e-12 some 0.03 off in z). On the designs of tests/reference
// (one- and two-sided, up to ten looks, equal and unequal spacing, binding and
// non-binding futility) the bounds agree with rpact 3.3.4 to 3e-7, and with
// mvtnorm to 1e-13 on the early looks allotted less than 1e-4, where rpact's
// own grid is too coarse (1.4e-4 off at the second of ten two-sided
// O'Brien–Fleming-type looks); one-sided drifts agree with rpact to 4e-8,
// two-sided drifts lie up to 1.9e-4 below rpact's, whose two-sided power
// counts upper crossings only. Within 2^-10 of the level the drifts are
// searched to a stop relative to the target's excess e over the level, the
// fixed design the inflation compares with is taken at the level the bounds
// spend, and the inflation carries the rounding of the walks, about
// 1.5e-17/e of it without futility (6e-7 at 1e-11 above a two-sided 0.05,
// 3e-5 at 1e-12). With binding futility the efficacy bounds, placed anew at
// each drift, spend their allotments to the rounding of their probabilities
// there, and the inflation is within 2e-16/e of its value 1e-6 above the
// level (2e-4 at 1e-12 above a one-sided 0.05); from 1e-3 above the level up
// it agrees with rpact 3.3.4 to 4e-7. Two looks closer than 2e-5 of the
// information at the later one are refused (the integration's floor,
// recursive_integration.hpp); down to it, designs with two looks close
// together agree with the roots of exact trivariate normal probabilities to
// 5e-13 in z and in drift (with five looks, Genz–Bretz's to 3.3e-9, its own
// accuracy), where rpact 3.3.4 refuses them from looks 0.001 apart.

#include <expected>
#include <span>

#include "core/numeric/sequential/boundaries.hpp"
#include "core/numeric/sequential/spending.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::sequential {

// The request for one design. It borrows everything.
struct BoundarySpec {
    std::span<const double> fractions;  // t_1 < … < t_K = 1
    double alpha;                       // total type I error (both tails in a two-sided design)
    double beta;                        // type II error: 1 − the target power
    const Spending* beta_spending;      // how β is spent; nullptr for none
    const Spending& alpha_spending;     // how α is spent
    FutilityRule futility;
    bool two_sided;
};

// The boundaries of the design, or the refusal of its inputs (invalid_parameter
// on "information_fractions", two looks closer than 2e-5 of the information
// at the later one among them, "alpha", "power_target", "alpha_spend" or
// "beta_spend"; missing_parameter "beta_spending" for a futility rule without
// β spending), or no_solution when a search fails, its target the rendered
// label of that search ("group-sequential design drift", "efficacy boundary",
// "futility boundary").
std::expected<Boundaries, ComputeError> boundaries(const BoundarySpec& spec);

// The drift of a fixed-sample z test of level α (0 < α < 1) with the given
// power: z_power + z_{1−α} one-sided (negative for a power below α); for a
// two-sided test the root of Φ(x − c) + Φ(−x − c) = power with c = z_{1−α/2},
// 0 when power ≤ α or within the rounding of α. A power of 1 is taken as
// 1 − 1e-15. Never fails.
double drift_from_power(bool two_sided, double power, double alpha);

// Whether a target power is at or below the level α, to the rounding of
// 1 − (1 − power): such a target is met with no effect at all. Its design is
// built at no drift, with a drift and a fixed drift of 0 (no inflation), and
// with futility boundaries it is refused as invalid_parameter
// "power_target", since they spend 1 − power under the design's drift.
bool met_without_drift(double power, double alpha);

}  // namespace sorvelt::sequential
