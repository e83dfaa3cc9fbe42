#pragma once
// What the proportion methods' tests check through the catalogue: the
// registered catalogue itself, its rerun of a method's published examples,
// and the French texts of a method's metadata and schema.

#include <string>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "core/contract/method.hpp"
#include "core/values/catalogue_rows.hpp"
#include "core/values/method_meta.hpp"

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

// The method's metadata and schema in the thread's language, localized as the
// catalogue localizes them, so that a key missing from either is among
// i18n::missing_keys().
struct Localized {
    MethodMeta meta;
    ParameterSchema schema;
};
Localized localized(const Method& method);

// Expects none of i18n::missing_keys() to be one of the method's own keys,
// those under "kernel.<id>".
void expect_no_missing_keys(const Method& method);

}  // namespace sorvelt::proportions::catalogue_checks
