#pragma once
// A distribution function stops on an argument outside its domain
// (dist::DomainStop). Reached from a computation, the argument is an
// intermediate quantity that the entered values produced — a noncentrality
// of ∞/∞ from an effect of 1e200 over a variance of 1e308, a probability
// that is not a number from an intercept and a CV of 1e308 — so each entry
// of the engine (a run, a design curve, the derived values) answers it as a
// refusal of those values instead of as an internal error:
//
//   entered numbers stand out by their magnitude (extreme_entries.hpp)
//       invalid_parameter on the most extreme, its text naming it and the
//       next most extreme one, as values too extreme for the computation
//   none does
//       no_solution for the quantity computed: the values entered lead to a
//       quantity the method's distributions do not take
//
// The program's other stops pass on unchanged.

#include <expected>
#include <string_view>
#include <utility>

#include "core/numeric/dist/precondition.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

// The refusal of a distribution's stop in the computation of `computed`
// (the failure name of a no_solution), rendered in the thread's language.
ComputeError law_stop_refusal(const EffectiveSchema& schema, const RawValues& entered,
                              std::string_view computed);

// compute(), a distribution's stop inside it answered by law_stop_refusal.
template <class Compute>
auto refusing_law_stops(const EffectiveSchema& schema, const RawValues& entered,
                        std::string_view computed, Compute&& compute) -> decltype(compute()) {
    try {
        return std::forward<Compute>(compute)();
    } catch (const dist::DomainStop&) {
        return std::unexpected(law_stop_refusal(schema, entered, computed));
    }
}

}  // namespace sorvelt::engine
