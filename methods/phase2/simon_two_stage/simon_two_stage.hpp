#pragma once
// "phase2-simon-two-stage": Simon's two-stage single-arm phase II design for
// a response rate, H₀: p ≤ p₀ against p ≥ p₁. Stage 1 treats n₁ and stops,
// rejecting the treatment, at r₁ or fewer responses; otherwise the trial goes
// on to n and accepts the treatment above r responses. The design search
// enumerates (n₁, r₁, n, r) up to 500 participants for the designs within
// both error limits and reports the optimal (smallest expected size under
// p₀), the minimax (smallest n) or an admissible one (Vare et al.'s weighted
// compromise); the power target evaluates an entered design.
//
// Accuracy: every probability is an exact binomial sum over rows built by
// the ratio recurrence, about 1e-14 absolute; the designs agree with an
// exhaustive enumeration in R over dbinom/pbinom
// (tests/reference/simon_two_stage_reference.inc).

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/phase2/binom_table.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace sorvelt::phase2 {

namespace simon_two_stage {

inline constexpr std::string_view total_axis = "participants";
inline constexpr std::string_view first_axis = "participants_stage_1";

struct Candidate {
    std::uint64_t n = 0;
    std::uint64_t n1 = 0;
    std::int64_t r1 = 0;
    std::int64_t r = 0;

    bool operator==(const Candidate&) const = default;
};

// A design of the search's frontier with its expected size and its
// probability of stopping after the first stage, both under p₀.
struct Entry {
    Candidate design;
    double expected_size = 0.0;
    double early_stop = 0.0;
};

// True once the run is cancelled.
using CancelHook = std::function<bool()>;

// The probability that (n₁, r₁, n, r) rejects the treatment at the table's
// rate: P(X₁ ≤ r₁) + Σ_{x = r₁+1}^{min(n₁, r)} P(X₁ = x)·P(X₂ ≤ r − x),
// capped at 1. The table must hold rows n₁ and n − n₁.
double reject_probability(const BinomTable& table, std::uint64_t n1, std::int64_t r1,
                          std::uint64_t n, std::int64_t r);

// The frontier in increasing n with strictly decreasing expected size: the
// first entry is the minimax design, the last the optimal one. A fixed n (or
// n₁) restricts the search to it; no design up to 500 is no_solution, a
// cancel is cancelled (polled once per maximum size).
std::expected<std::vector<Entry>, ComputeError> candidates_until(
    std::optional<std::uint64_t> fixed_n, std::optional<std::uint64_t> fixed_n1,
    const CancelHook& cancelled, Rates rates, double alpha, double beta);

// The minimax entry, the admissible one at weight q, or (any other
// criterion) the optimal one; ties within 1e-12 keep the smaller n.
const Entry& select(const std::vector<Entry>& frontier, std::string_view criterion, double q);

// An entered design checked and turned into its two-look plan.
std::expected<StagePlan, ComputeError> plan(std::uint64_t n1, std::int64_t r1, std::uint64_t n,
                                            std::int64_t r);

}  // namespace simon_two_stage

// The method's own published examples in their published order.
std::vector<Fixture> simon_two_stage_examples();

class SimonTwoStage final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in simon_two_stage_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The method's own design search.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The accept probability of the entered design at p₁.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // An entered design whose realised type I error exceeds alpha.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // n₂, the expected sizes and first-stage stopping probabilities under p₀
    // and p₁, and the realised type I error; none when the design is not valid.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (simon_two_stage_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in simon_two_stage_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
