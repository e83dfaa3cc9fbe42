#pragma once
// The method the group-sequential modifier runs: the wrapped fixed-sample
// method sized as a design with K looks. At a candidate maximum size N it
// asks the wrapped method for its single-look power at each look's size
// N·t_k, reads from each power the drift (the mean of the standardised
// statistic) a one- or two-sided z test would need to reach it, and answers
// the probability that the boundaries, built once when the method is
// wrapped, reject under those drifts. It reports the boundaries and the
// operating characteristics as derived rows and refuses the precision target.
//
// Every operation is a pure function of what it holds and of its arguments.

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric/sequential/boundaries.hpp"
#include "modifiers/decorator.hpp"

namespace sorvelt::modifiers {

// The works a group-sequential design rests on: the spending functions, the
// recursive integration that computes the boundaries, repeated testing.
std::vector<Reference> group_sequential_references();

class Sequential final : public Decorator {
public:
    // axis is the id of the size axis scaled to each look; effect_scale the
    // product of the modifiers' effect scales handed to wrap.
    Sequential(Analysis analysis, sequential::Boundaries boundaries, std::string axis,
               double effect_scale, std::unique_ptr<Method> inner)
        : Decorator(std::move(inner)),
          analysis_(analysis),
          boundaries_(std::move(boundaries)),
          axis_(std::move(axis)),
          effect_scale_(effect_scale) {}

    // The drift of each look from the wrapped method's power at N·t_k, N the
    // context's size on the scaled axis (missing_parameter without it). The
    // cancel check is asked before each look; a failure of the wrapped power
    // is answered unchanged, but for a refusal of the scaled axis at a look
    // before the last, which says the least size the looks need, and one
    // that is not a number is no_solution.
    std::expected<std::vector<double>, ComputeError> drifts(const PowerContext& ctx) const;

    // The probability of crossing an efficacy boundary at some look (in
    // either direction when two-sided), the futility boundaries in force.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The wrapped method's ceiling with its power carried through the looks.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // No prior: the contract's refusal.
    std::expected<double, ComputeError> assurance(const PowerContext& ctx) const override;
    // The wrapped method's, then one per boundary note, then one when some
    // look's drift runs against the direction of a one-sided design.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // Always unsupported_target "precision".
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The wrapped method's rows, then the rows of each look and the summary
    // of the design (group_sequential_rows.cpp).
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    // The wrapped method's works, then Lan & DeMets 1983, Reboussin et al.
    // 1992 and Armitage et al. 1969.
    std::vector<Reference> references() const override;

private:
    // Whether the wrapped method takes the size n scaled to every look.
    bool takes_every_look(const PowerContext& ctx, double n) const;
    // The least whole size above n that every look takes; nothing when none
    // does up to the largest exact count, or on a cancel.
    std::optional<double> least_size(const PowerContext& ctx, double n) const;
    // The wrapped method's refusal of the look (counted from 0) at the size
    // n: a refusal of the scaled axis says the least size the looks need,
    // any other is answered unchanged.
    ComputeError short_look(const PowerContext& ctx, double n, std::size_t look,
                            ComputeError refusal) const;

    Analysis analysis_;
    sequential::Boundaries boundaries_;
    std::string axis_;
    double effect_scale_;
};

}  // namespace sorvelt::modifiers
