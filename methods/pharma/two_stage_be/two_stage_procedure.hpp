#pragma once
// The decision rules of two-stage 2×2 crossover bioequivalence studies
// (Potvin et al.'s methods B and C, method D, Fuglsang's levels for a 90%
// target), one simulated study under such a rule, and the rule's
// deterministic quantities. All on the log scale: the acceptance range is
// ±ln L, and N subjects give the treatment estimate the standard error
// σ·√(2/N).
//
// The rule's power formula is the shifted central t at an assumed ratio θ₀:
// F_df((ln L + |ln θ₀|)/SE − t) − F_df(t − (ln L − |ln θ₀|)/SE), which falls
// as the SD grows, so each total's "critical SD" (where that power meets the
// rule's target) turns the interim inspection and the stage-2 sizing into
// comparisons of SDs. A Procedure keeps the critical values of the stage-2
// totals in cells that the first replicate needing one fills, the others
// waiting for it; nothing else in it changes while replicates run.

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/numeric/sim/rng.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::pharma::two_stage_be {

inline constexpr std::string_view size_axis = "stage_1_per_sequence";
// The normal-approximation total above which a rule is refused.
inline constexpr std::uint64_t total_cap = 20000;
// The stage-2 walk gives up beyond this total, ten times the cap.
inline constexpr std::uint64_t walk_bound = 10 * total_cap;

enum class Scheme : std::uint8_t { method_b, method_c };

// "potvin_b" or "potvin_c"; any other id refused on "method".
std::expected<Scheme, ComputeError> scheme_from_choice(std::string_view option);

struct Rule {
    std::uint64_t stage_1_per_sequence = 0;
    double alpha = 0.05;
    double alpha_stage_1 = 0.0294;
    double alpha_stage_2 = 0.0294;
    double abs_log_planning_ratio = 0.0;
    double rule_power = 0.8;
    double log_be_limit = 0.0;
    Scheme scheme = Scheme::method_c;

    std::uint64_t stage_1_total() const { return 2 * stage_1_per_sequence; }
    // α under method C, α₂ under method B.
    double interim_level() const;
};

// The rule from the canonical numbers, the method id and the stage-1 size per
// sequence, refusing in this order: the method, the size (finite, at least
// 2), "be_limit", "planning_ratio", "rule_power", then "alpha",
// "alpha_stage_1" and "alpha_stage_2".
std::expected<Rule, ComputeError> rule_from(const IdMap<double>& nums, std::string_view method,
                                            double stage_1_per_sequence);

// The upper-α point of Student's t on df degrees of freedom: the
// Cornish–Fisher series polished by Newton steps (dist::t_quantile below 3).
double t_upper(double alpha, double df);

// The shifted central-t power at total N, df, critical t and SD s, with
// far = ln L + |ln θ₀| and near = ln L − |ln θ₀|.
double shifted_power(double total, double df, double t, double far, double near, double sd);

// The SD up to which shifted_power reaches the target, by bracketing and
// solver::brent on the precision 1/s; no_solution on "rule_power" when 201
// doublings do not bracket it.
std::expected<double, ComputeError> critical_sd(double total, double df, double t, double far,
                                                double near, double target);

// The normal-approximation total at an SD s: even, at least N₁ + 2.
std::uint64_t normal_total(const Rule& rule, double sd);

// The total a single-stage 2×2 crossover needs for the target power by the
// exact two one-sided t tests at level α; none on or beyond a limit or above
// 10 million subjects.
std::optional<std::uint64_t> single_stage_total(double log_ratio, double sd, double log_be_limit,
                                                double alpha, double target);

// The published setting the rule matches, first match in the table order:
// "potvin_b", "fuglsang_b", "potvin_c", "method_d", "fuglsang_cd_95",
// "fuglsang_cd_90"; none otherwise.
std::optional<std::string_view> published(const Rule& rule);

// The stage-2 critical values of one total.
struct Entry {
    double t_stage_2 = 0.0;
    // NaN when its search failed: that total is then never powered.
    double critical_sd = 0.0;
};

// One simulated study.
struct Outcome {
    std::uint64_t total = 0;
    bool concluded = false;
    bool second_stage = false;
};

class Procedure {
public:
    // The rule at a true log ratio and SD: its interim critical SD (whose
    // search failure is the answer) and an empty cache.
    static std::expected<Procedure, ComputeError> make(const Rule& rule, double log_ratio,
                                                       double sd_log);

    // One study drawn from rng. When the stage-2 walk passes walk_bound the
    // study counts as not concluded and walk_failed() turns true.
    Outcome run(sim::Rng& rng) const;

    // The stage-2 total the rule asks for at a stage-1 SD estimate s, walking
    // the entries `entry_of` gives (the cache, unless a caller lends its own);
    // no_solution naming the rule once the walk passes walk_bound.
    using EntryOf = std::function<Entry(std::uint64_t)>;
    std::expected<std::uint64_t, ComputeError> total(double s) const;
    std::expected<std::uint64_t, ComputeError> total(double s, const EntryOf& entry_of) const;

    // The entry of total N, from its cell when it has one.
    Entry entry(std::uint64_t total) const;

    // Whether a replicate's walk passed the bound.
    bool walk_failed() const;
    // The error that reports such a walk.
    ComputeError walk_error() const;

    const Rule& rule() const { return rule_; }
    std::size_t cells() const { return cells_; }
    double interim_critical_sd() const { return critical_sd_; }

private:
    struct Cache;
    Procedure(const Rule& rule, double log_ratio, double sd_log);
    Entry computed_entry(std::uint64_t total) const;
    bool powered(double s, double critical, double total, double df, double t) const;

    Rule rule_;
    double log_ratio_ = 0.0;
    double sd_log_ = 0.0;
    double t_nominal_ = 0.0;
    double t_stage_1_ = 0.0;
    double t_interim_ = 0.0;
    double critical_sd_ = 0.0;
    std::size_t cells_ = 0;
    std::shared_ptr<Cache> cache_;
};

// rule_from, then "log_ratio" (any value), "sd_log" (finite, above 0), the
// 20,000-subject cap at the true SD, and Procedure::make.
std::expected<Procedure, ComputeError> procedure_from(const IdMap<double>& nums,
                                                      std::string_view method,
                                                      double stage_1_per_sequence);

}  // namespace sorvelt::pharma::two_stage_be
