#pragma once
// The method wrapped by the assurance modifier: every operation forwarded to
// the inner method (power included, at the values given), and the assurance
// computed as the expected power over the priors placed on up to three of
// its parameters. The engine asks for it under the assurance target and
// beside every other result.
//
// The integral is a product rule: for each prior, Gauss–Legendre panels in
// probability space split where the power along that prior alone crosses
// fixed shares of its range and at an interior dip, so that no panel
// straddles a steep rise; a table prior gives its own points. Against R's
// integrate over the pooled t test's power, the integral holds to about 1e-9
// over one normal prior on the effect (16 points a panel) and to about 1e-5
// with a second prior on the SD (12 points a panel). The sum is clamped into
// [0, 1].

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/contract/modifier.hpp"
#include "modifiers/assured_setup.hpp"
#include "modifiers/decorator.hpp"

namespace sorvelt::modifiers {

// The work assurance comes from: O'Hagan, Stevens & Campbell 2005.
std::vector<Reference> assurance_references();

class Assured final : public Decorator {
public:
    using Setup = AssuredSetup;

    Assured(Setup setup, std::unique_ptr<Method> inner)
        : Decorator(std::move(inner)), setup_(std::move(setup)) {}

    const std::vector<Slot>& slots() const { return setup_.slots; }

    // integrate over the context given.
    std::expected<double, ComputeError> assurance(const PowerContext& ctx) const override;
    // The inner method's rows, each prior's expected value
    // ("<prefix>_expectation") where it has one, and "assurance" when the
    // sizes cover every size axis and the integral succeeds.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // The inner method's, then O'Hagan, Stevens & Campbell (2005).
    std::vector<Reference> references() const override;

    // The canonical numbers the inner power is to see with the assignments
    // made: a spelling field set among the entered numbers and converted, any
    // other parameter set in both; the effect then scaled by an effect scale
    // below 1. Conversion errors are returned unchanged, a conversion without
    // a value is missing_parameter on the effect.
    std::expected<IdMap<double>, ComputeError> substituted(
        const PowerContext& ctx, std::span<const Assignment> assignments) const;
    // The inner power with one slot's parameter at value, clamped into [0, 1];
    // a power that is not finite or an invalid_parameter refusal counts as 0,
    // any other error (cancelled) is returned.
    std::expected<double, ComputeError> power_along(const PowerContext& ctx, const Slot& slot,
                                                    double value) const;
    // The expected power over the priors, in [0, 1]. A design refused as
    // invalid at the entered values is refused; cancellation is polled before
    // every probe and every block of combinations.
    std::expected<double, ComputeError> integrate(const PowerContext& ctx) const;

private:
    Setup setup_;
};

}  // namespace sorvelt::modifiers
