#pragma once
// "phase2-three-stage": the three-stage single-arm phase II design for a
// response rate after Chen (1997), H₀: p ≤ p₀ against p ≥ p₁, with two
// interim looks for futility: stop and reject the treatment at r₁ or fewer
// responses among the first n₁, at r₂ or fewer among the first n₂, and
// accept it above r₃ among all n. Ensign et al.'s form stops the first stage
// only on no response at all, after at least five patients. The design
// search enumerates (n, n₁, r₁, n₂, r₂) up to 500 participants with r₃ by
// bisection and reports the optimal (smallest expected size under p₀) or
// the minimax design; the power target evaluates an entered design.
//
// Accuracy: every probability is an exact binomial sum, about 1e-14
// absolute; the designs agree with an exhaustive enumeration in R over
// dbinom/pbinom (tests/reference/three_stage_reference.inc).

#include <cstdint>
#include <expected>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace sorvelt::phase2 {

namespace three_stage {

inline constexpr std::string_view total_axis = "participants";
inline constexpr std::string_view first_axis = "participants_stage_1";
inline constexpr std::string_view second_axis = "participants_stage_2";

// One design with its expected size under p₀; n₂ is the cumulative size at
// the second look.
struct Candidate {
    std::uint64_t n = 0;
    std::uint64_t n1 = 0;
    std::uint64_t n2 = 0;
    std::int64_t r1 = 0;
    std::int64_t r2 = 0;
    std::int64_t r3 = 0;
    double expected_size = 0.0;
};

// For n₁ participants with critical count r₁: P(X₁ = x) at the table's rate
// for every first-stage count x that goes on (x > r₁), 0 for the others;
// n₁ + 1 entries. The table must hold row n₁.
std::vector<double> continuation_masses(const BinomTable& table, std::uint64_t n1, std::int64_t r1);

// The paths that passed the first look, at one rate: the probability of
// each running count of responses, grown one participant at a time.
class Continuing {
public:
    // Counts above last are not followed: a search that never reads them
    // saves their work, and the counts up to last are the same either way.
    Continuing() = default;
    Continuing(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
               std::int64_t last = std::numeric_limits<std::int64_t>::max());

    // Starts again from the first look (n₁, r₁) at the table's rate, as if
    // built anew, in the rows it already holds.
    void restart(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                 std::int64_t last = std::numeric_limits<std::int64_t>::max());

    // One more participant: each count moves up by one with probability p.
    void add_participant();

    // The probability of each running count up to last.
    std::span<const double> mass() const { return {mass_.data(), counts_}; }
    // The running sum of mass through count s (s below the number of
    // counts), not capped; summed from count 0 on the first call after a
    // participant is added and then reused, as a search reads the counts in
    // increasing order and stops well short of the top.
    double cumulative(std::size_t s) {
        double sum = summed_ == 0 ? 0.0 : cumulative_[summed_ - 1];
        for (; summed_ <= s; ++summed_)
            cumulative_[summed_] = sum += mass_[summed_];
        return cumulative_[s];
    }

private:
    // Room for at least counts entries in each row, the new ones 0.
    void hold(std::size_t counts);

    double p_ = 0.0;
    // Counts below this one carry no mass (those that stopped at the first
    // look); they stay at exactly 0 as participants are added.
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    std::size_t counts_ = 0;
    // Rows of room beyond counts_; entries past counts_ are not read.
    std::vector<double> mass_;
    std::vector<double> grown_;
    std::vector<double> cumulative_;
    // cumulative_ holds the sums of the counts below this one.
    std::size_t summed_ = 0;
};

// True once the run is cancelled.
using CancelHook = std::function<bool()>;

// The designs in increasing n with strictly decreasing expected size: the
// first is the minimax design, the last the optimal one. A fixed n restricts
// the search to it; no design is no_solution; a cancel, polled for every
// maximum size and every second-look size within it, is cancelled.
std::expected<std::vector<Candidate>, ComputeError> candidates_until(
    std::optional<std::uint64_t> fixed_n, bool ensign, const CancelHook& cancelled, Rates rates,
    double alpha, double beta);

// An entered design checked and turned into its three-look plan.
std::expected<StagePlan, ComputeError> plan(std::uint64_t n1, std::uint64_t n2, std::uint64_t n,
                                            std::int64_t r1, std::int64_t r2, std::int64_t r3);

}  // namespace three_stage

// The method's own published examples in their published order.
std::vector<Fixture> three_stage_examples();

class ThreeStage final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in three_stage_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The method's own design search.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    // Refuses a free search whose single-stage size w² exceeds 170: its
    // enumeration would take minutes.
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The accept probability of the entered design at p₁.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // An entered design whose realised type I error exceeds alpha.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The stage sizes, expected sizes and stopping probabilities under p₀ and
    // p₁, and the realised type I error; none when the design is not valid.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (three_stage_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in three_stage_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
