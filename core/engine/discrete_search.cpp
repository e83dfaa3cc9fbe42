/*
 * Finds the smallest size that meets a target by calling the objective at whole numbers, where 0
 * or more means met. One loop doubles from the floor until a size passes, leaving the last failure
 * and the first pass as the ends of a range. The refinement then halves that range or walks up
 * through it. An error from the objective ends the search at once and is passed on, while running
 * out of sizes gives a no_solution under the caller's failure name.
 */
#include "core/engine/discrete_search.hpp"

#include <algorithm>
#include <string>

#include "core/i18n/render.hpp"

namespace sorvelt::engine {

namespace {

// What the search was after, by its failure name: an exact interval as
// narrow as the precision target, or the target power.
ComputeError missed_by_cap(std::string_view failure_name, std::int64_t cap,
                           std::string_view along) {
    // One argument list serves both sentences, so the two texts must keep the same placeholders.
    const std::initializer_list<i18n::NamedArg> args = {{"cap", i18n::Arg::integer(cap)},
                                                        {"along", i18n::Arg::from(along)}};
    return ComputeError::no_solution(
        std::string(failure_name),
        failure_name == "precision"
            ? i18n::render("core.solve.discrete-cap.precision",
                           "the exact interval is not yet as narrow as the target by {cap} "
                           "{along}, where the search stops; an asymptotic method sizes designs "
                           "of that order",
                           args)
            : i18n::render("core.solve.discrete-cap",
                           "the exact test does not reach the target power by {cap} {along}, "
                           "where the search stops; an asymptotic method sizes designs of that "
                           "order",
                           args));
}

}  // namespace

std::expected<SolvedSize, ComputeError> solve_size_discrete(SizeObjective f, std::int64_t floor,
                                                            std::int64_t cap,
                                                            DiscreteRefinement refinement,
                                                            std::string_view failure_name,
                                                            std::string_view along,
                                                            const ScanStart& scan_start) {
    // The lowered cap is also the one the refusal quotes, so the message names the size where the
    // search really stopped.
    cap = std::min(cap, discrete_cap);
    // The floor must be at least 1, since doubling 0 never moves. A floor that passes leaves last
    // equal to hi.
    std::int64_t last = floor;
    std::int64_t hi = floor;
    auto at_hi = f(static_cast<double>(hi));
    while (at_hi && *at_hi < 0) {
        if (hi >= cap) return std::unexpected(missed_by_cap(failure_name, cap, along));
        last = hi;
        // From a floor of 10 with a cap of 50 the sizes tried are 10, 20, 40 and 50: the cap
        // itself is tried before the search gives up.
        hi = std::min(2 * hi, cap);
        at_hi = f(static_cast<double>(hi));
    }
    if (!at_hi) return std::unexpected(std::move(at_hi).error());

    if (refinement == DiscreteRefinement::bisection) {
        while (hi - last > 1) {
            // Between 40 failing and 80 passing, 60 is tried and replaces whichever end it agrees
            // with, until the two are neighbours and hi is the answer.
            const std::int64_t mid = last + (hi - last) / 2;
            const auto at_mid = f(static_cast<double>(mid));
            if (!at_mid) return std::unexpected(at_mid.error());
            (*at_mid >= 0 ? hi : last) = mid;
        }
        return SolvedSize{hi, static_cast<double>(hi)};
    }

    // A start beyond the passing size contradicts its own proof: the scan
    // then runs from the floor, as without one.
    const std::optional<std::int64_t> scan_from = scan_start ? scan_start() : std::nullopt;
    const std::int64_t from =
        scan_from && *scan_from > floor && *scan_from <= hi ? *scan_from : floor;
    // Starts at the floor and not at last, because a saw-toothed power may pass at a size the
    // doubling jumped over.
    for (std::int64_t x = from; x <= hi; ++x) {
        const auto at_x = f(static_cast<double>(x));
        if (!at_x) return std::unexpected(at_x.error());
        if (*at_x >= 0) return SolvedSize{x, static_cast<double>(x)};
    }
    // Only an objective that changes between evaluations gets here.
    return std::unexpected(ComputeError::no_solution(
        std::string(failure_name), "the upward scan passed a size that met the target"));
}

}  // namespace sorvelt::engine
