#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/render.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt {
namespace {

using i18n::Arg;

// An unsigned count as a message argument: an integer within the signed range.
Arg count_arg(std::uint64_t count) {
    if (count <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Arg::integer(static_cast<std::int64_t>(count));
    // Beyond the signed counts, six significant digits and a power of ten,
    // as every number past 17 digits reads.
    return Arg::num(static_cast<double>(count));
}

}  // namespace

std::expected<void, ComputeError> SimulationSpec::validate() const {
    if (replications < min_replications || replications > max_replications) {
        return std::unexpected(ComputeError::invalid_parameter(
            "replications",
            i18n::render("core.simulation.refusal.replications",
                         "the replication budget must lie between {min} and {max}; got {got}",
                         {{"min", Arg::integer(min_replications)},
                          {"max", Arg::integer(max_replications)},
                          {"got", count_arg(replications)}})));
    }
    if (target_mc_se) {
        const double t = *target_mc_se;
        if (!(t > 0) || !std::isfinite(t) || !(t < max_target_mc_se)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "target_mc_se", i18n::render("core.simulation.refusal.target-mc-se",
                                             "a target Monte Carlo standard error must lie "
                                             "strictly between 0 and 0.5; got {t}",
                                             {{"t", Arg::real(t)}})));
        }
    }
    return {};
}

}  // namespace sorvelt
