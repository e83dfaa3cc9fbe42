#pragma once
// The entry times of a simulated trial over its accrual period: shares of
// equal segments each filled uniformly, or a truncated exponential density.
// Entry times invert the entry law's distribution function to within a few
// units in the last place (log1p and expm1 keep the exponential form accurate
// for small shapes).

#include <expected>
#include <span>
#include <variant>
#include <vector>

#include "core/numeric/sim/rng.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::sim::survival {

class Accrual {
public:
    // The period cut into as many equal segments as `cumulative` has entries;
    // segment i takes the share cumulative[i] − cumulative[i − 1].
    struct Piecewise {
        std::vector<double> cumulative;  // increasing, the last exactly 1
        double duration;
    };
    // Density proportional to exp(−shape·t) on [0, duration]: a positive
    // shape front-loads entry, a negative one back-loads it.
    struct TruncatedExponential {
        double duration;
        double shape;  // finite, magnitude at least 1e-12
    };

    // Relative entry rates of equal segments. Refuses a negative or infinite
    // duration ("accrual_duration"), an empty list or a rate that is negative
    // or not finite, then rates that sum to 0 ("accrual_pattern").
    static std::expected<Accrual, ComputeError> piecewise(std::span<const double> rates,
                                                          double duration);
    static std::expected<Accrual, ComputeError> uniform(double duration);
    // A shape that is not finite is refused ("accrual_shape") before the
    // duration is looked at; a shape below 1e-12 in magnitude is uniform entry.
    static std::expected<Accrual, ComputeError> truncated_exponential(double duration,
                                                                      double shape);

    // No accrual period: every participant enters at time 0.
    Accrual() : form_(Piecewise{{1.0}, 0.0}) {}

    double duration() const;

    // The entry time of a uniform draw u in (0, 1): the inverse of the entry
    // time's distribution function, within [0, duration].
    double at(double u) const;

    // One entry time: at() of one uniform draw, or 0 without a draw when the
    // duration is 0.
    double sample(Rng& rng) const { return duration() > 0 ? at(rng.uniform()) : 0.0; }

    const std::variant<Piecewise, TruncatedExponential>& form() const { return form_; }

private:
    explicit Accrual(std::variant<Piecewise, TruncatedExponential> form) : form_(std::move(form)) {}
    std::variant<Piecewise, TruncatedExponential> form_;
};

}  // namespace sorvelt::sim::survival
