#pragma once
// Weighted log-rank statistics of one simulated two-arm trial, for up to six
// weight functions in a single pass: each weight's score (observed minus
// expected events of the second arm, weighted at each distinct event time)
// and the covariance matrix of the scores (weights times the hypergeometric
// variance of each event time). Sorting the subjects is the only work beyond
// one linear pass; nothing is allocated. The sums are plain double sums in
// time order: on the reference data they agree with statsmodels' and R's
// survdiff to 1e-12 relative.

#include <array>
#include <cstdint>
#include <span>

namespace sorvelt::sim::survival {

// One observation: its time and flags, bit 0 set for an event (clear when
// censored), bit 1 set for the second (treatment) arm.
struct Subject {
    double time;
    std::uint8_t flags;

    static constexpr std::uint8_t event = 1;
    static constexpr std::uint8_t second_arm = 2;
};

// A weight function of the time and the risk set just before it.
struct Weight {
    enum class Kind : std::uint8_t {
        Logrank,               // 1
        Gehan,                 // n at risk
        TaroneWare,            // sqrt(n)
        PetoPrentice,          // S̃(t), the Peto–Prentice survival including t
        ModifiedPetoPrentice,  // n·S̃(t)/(n + 1)
        FlemingHarrington,  // Ŝ(t−)^rho · (1 − Ŝ(t−))^gamma, Ŝ the pooled Kaplan–Meier
    };
    Kind kind = Kind::Logrank;
    double rho = 0.0;
    double gamma = 0.0;

    static constexpr Weight logrank() { return Weight{}; }
    static constexpr Weight of(Kind kind) { return Weight{kind, 0.0, 0.0}; }
    static constexpr Weight fleming_harrington(double rho, double gamma) {
        return Weight{Kind::FlemingHarrington, rho, gamma};
    }
};

inline constexpr std::size_t max_weights = 6;

struct LogrankStatistics {
    // Row-major; only the first `weights` rows and columns are filled.
    std::array<double, max_weights * max_weights> covariance{};
    std::array<double, max_weights> scores{};
    std::uint32_t weights = 0;
    std::uint32_t events = 0;

    double variance(std::size_t j) const { return covariance[j * max_weights + j]; }
    double covariance_of(std::size_t j, std::size_t k) const {
        return covariance[j * max_weights + k];
    }
};

// The statistics of the subjects (sorted by time on return) for the weights,
// entry j belonging to weights[j]. More than six weights is a programming
// error. No subjects or no events give zeros.
LogrankStatistics weighted_logrank(std::span<Subject> subjects, std::span<const Weight> weights);

namespace detail {

// The pass itself, fed the groups of tied times in increasing time, so that
// a caller holding its subjects already in order (a simulated trial's arms,
// each sorted and then merged) adds the very same doubles.
class LogrankPass {
public:
    // at_risk: all the subjects; second_at_risk: those of the second arm.
    LogrankPass(std::span<const Weight> weights, double at_risk, double second_at_risk);

    // One distinct time: d events, o of them in the second arm, q subjects
    // of the second arm and m in all leaving the risk set there.
    void group(double d, double o, double q, double m);

    const LogrankStatistics& result() const { return out_; }
    // Whether every weight is the plain log-rank's.
    bool only_logrank() const { return only_logrank_; }

private:
    std::span<const Weight> weights_;
    LogrankStatistics out_;
    double n_;
    double y_;
    double km_ = 1.0;    // pooled Kaplan–Meier just before the current time
    double peto_ = 1.0;  // Peto–Prentice survival
    bool only_logrank_ = true;
};

// The pass over two arms' observations, each given as keys sorted in
// increasing order: (bit pattern of the time << 1) | event, times neither
// negative nor NaN, so that equal patterns are equal times; the first arm
// is the control. The groups of equal times of both arms merged, in
// increasing time: the statistics weighted_logrank gives for the two arms
// joined.
LogrankStatistics logrank_of_sorted_keys(std::span<const std::uint64_t> control,
                                         std::span<const std::uint64_t> treatment,
                                         std::span<const Weight> weights);

}  // namespace detail

}  // namespace sorvelt::sim::survival
