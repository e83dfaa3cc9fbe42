#pragma once
// What the proportion methods' tests check through the catalogue: the
// registered catalogue itself and its rerun of a method's published examples.

#include <string>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "core/values/catalogue_rows.hpp"

namespace sorvelt::proportions::catalogue_checks {

// The catalogue the methods layer registers, without modifiers, built once.
const Ulvarn& facade();

// Which reports expect_passed checks: all of them, or only those of examples
// that apply no modifier (a catalogue without modifiers cannot run the others).
enum class Examples { all, unmodified };

// Expects each report checked to have passed, naming the example and the
// value or the refusal it answered; answers the ids of the reports checked,
// in their order.
std::vector<std::string> expect_passed(const std::vector<FixtureReport>& reports,
                                       Examples which = Examples::all);

}  // namespace sorvelt::proportions::catalogue_checks
