#pragma once
// What the Mann–Whitney and the Wilcoxon signed-rank tests share around the
// assumed population shape: the shape as a request chose it, the shape and
// route a power computation reads, and the conversions of their effect group
// "effect", whose canonical parameter is the difference of centres in outcome
// units. The variants are "difference", "standardised" (times "sd") and
// "exceedance", an exceedance probability translated under the shape: the
// probability that a treated observation exceeds a control one is the
// shape's exceedance probability at the standardised difference, and the
// probability that two observations sum above twice the reference is the
// same probability at twice it.

#include <expected>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "methods/means/rank_routes.hpp"

namespace sorvelt::rank {

// The choice "family" of the selection ("normal" when there is none) as a
// shape, or its refusal.
std::expected<dist::RankFamily, ComputeError> family(const Selection& selection);

// The shape, then the route, from a power computation's choices ("normal"
// and "noether" by default): a request whose two ids are both unknown is
// refused for the shape.
std::expected<std::pair<dist::RankFamily, Route>, ComputeError> shape_and_route(
    const PowerContext& ctx);

// How a method spells its exceedance probability: the parameter's id, and
// the multiple of the standardised difference at which the shape's
// exceedance probability gives it (1 for two samples, 2 for the signed rank).
struct Exceedance {
    std::string_view param_id;
    double shift_multiple;
};

// The canonical difference from the chosen variant; absent when an entry is
// missing or the probability is not inside (0, 1). The exceedance variant
// reads the shape from the selection and passes its refusal on. Another
// group, or another variant of "effect", is unknown_parameterisation.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                Exceedance exceedance);

// The variant's entry from the canonical difference (and "sd" > 0 for the
// standardised and exceedance variants); absent when it cannot be expressed,
// a refused shape included.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, Exceedance exceedance);

}  // namespace sorvelt::rank
