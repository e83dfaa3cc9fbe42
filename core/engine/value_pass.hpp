#pragma once
// The two passes of canonicalisation over single parameters: every value
// checked against its parameter's type, units, bounds and typical range, then
// every list against its length.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/engine/canonicalised.hpp"
#include "core/engine/variant_phases.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// A list accepted as a list by the value pass, checked by the vector pass.
// The pointers are into the schema or the raw values.
struct HeldVector {
    const ParamSpec* spec;
    const std::vector<double>* list;
    // The unit entered with the list; null for a default, which is stated in
    // the parameter's default unit.
    const std::string* unit;
};

// Why a finite number cannot be computed with: a nonzero magnitude below the
// smallest normal double, whose digits have mostly gone (no quantity of a
// design is that small). None for every other number.
std::optional<std::string> unusable_magnitude(double x);

// Whether a parameter counts whole things (participants, clusters, sites,
// periods, events, population units): its unit is a count, whatever type it
// is declared with; a size axis of time (among axes) is not one. Such a value
// that is not whole is computed with as entered, with the warning
// "size_not_whole".
bool counts_units(const ParamSpec& spec, std::span<const SizeAxis> axes);

// Every parameter of the schema in order: the entered value, else the default
// (its id then in defaulted_ids), else nothing (refused as missing when the
// parameter is required, belongs to no group, is no size axis, is read under
// the options the request's choices hold, and form_mode is off). A value
// entered for a variant other than the one its group is read in, or for a
// parameter the request's options do not read, is not read: it is neither
// checked nor stored, as if it had not been entered. Choices, switches and
// numbers are stored into out; lists are held for the vector pass, in order.
// What became of each entered value and unit, and each default read, goes
// into out.entries.
std::expected<std::vector<HeldVector>, ComputeError> value_pass(const EffectiveSchema& schema,
                                                                const RawValues& raw,
                                                                bool form_mode,
                                                                const SolvingContext& solving,
                                                                Canonicalised& out);

// Every held list: its length against the number of its length parameter,
// its unit, then each element. In form mode a refused list is left out, and
// the warnings of its earlier elements stay.
std::expected<void, ComputeError> vector_pass(std::span<const HeldVector> held, bool form_mode,
                                              Canonicalised& out);

}  // namespace sorvelt::engine
