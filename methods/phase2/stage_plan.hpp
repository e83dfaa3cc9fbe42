#pragma once
// A multistage single-arm decision rule on the cumulative number of
// responses, and its exact operating characteristics at a response rate by
// convolution of the count distribution look by look (Schultz et al.'s
// recursion).

#include <cstdint>
#include <optional>
#include <vector>

namespace sorvelt::phase2 {

// What a plan does at one response rate.
struct StageOperating {
    // Entry k: the probability of having stopped at or before look k; the
    // last entry covers the final analysis (1 up to rounding).
    std::vector<double> stopped_by_stage;
    // The probability of accepting the treatment (rejecting H₀) at any look,
    // capped at 1: the realised type I error at p₀, the power at p₁.
    double reject = 0.0;
    // The probability of stopping before the last look, capped at 1.
    double early_stop = 0.0;
    // Σ over looks of the cumulative size times the probability of stopping there.
    double expected_size = 0.0;
};

struct StagePlan {
    // Cumulative sizes of the looks, strictly increasing.
    std::vector<std::uint64_t> sizes;
    // One per look: at an interim look the trial stops and rejects the
    // treatment when the responses are at most the bound (a negative bound
    // never stops); at the last look the treatment is rejected at or below it
    // and accepted above it.
    std::vector<std::int64_t> futility;
    // One per look but the last (its entry is never read): the trial stops and
    // accepts the treatment once the responses reach the bound; absent, no
    // stop for efficacy.
    std::vector<std::optional<std::uint64_t>> efficacy;

    // A plan without efficacy stops.
    static StagePlan futility_only(std::vector<std::uint64_t> sizes,
                                   std::vector<std::int64_t> futility);

    // The callers guarantee increasing sizes and a futility bound for every
    // look.
    StageOperating operating(double p) const;
};

}  // namespace sorvelt::phase2
