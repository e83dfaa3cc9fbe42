#pragma once
// The exhaustive discrete route of the size searches, for exact tests whose
// power is saw-toothed in the size: from the floor n (where the target is
// missed), double up to the first size that meets it, then find the answer
// below that size.
//
//   upward scan  (power, assurance): every size from n up in turn, the first
//                that meets the target; so a size that meets it before a
//                later dip is found. A power search may start the scan
//                higher, at a size below which the method proves every size
//                misses the target (Method::scan_start): the answer is the
//                same, and only the sizes it excludes go unevaluated. The
//                start is asked for once a doubling has met the target, so a
//                search that fails at the cap does not pay for it
//   bisection    (precision, monotone in the size): halving between the last
//                failing and the first passing doubling
//
// The doubling stops at min(cap, 50,000): there the search fails, naming the
// quantity searched and that cap along the axis (`along`, the axis as a
// sentence names it: "pairs", "participants per arm"). The scan can make tens of thousands of
// evaluations from the floor; exact kernels are fast enough for that, the cap
// bounds it, and a proven start spares most of them.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>

#include "core/engine/size_objective.hpp"
#include "core/engine/solved_size.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

inline constexpr std::int64_t discrete_cap = 50000;

enum class DiscreteRefinement { upward_scan, bisection };

// Where the upward scan may start, when the method proves one.
using ScanStart = std::function<std::optional<std::int64_t>()>;

std::expected<SolvedSize, ComputeError> solve_size_discrete(SizeObjective f, std::int64_t floor,
                                                            std::int64_t cap,
                                                            DiscreteRefinement refinement,
                                                            std::string_view failure_name,
                                                            std::string_view along,
                                                            const ScanStart& scan_start = {});

}  // namespace sorvelt::engine
