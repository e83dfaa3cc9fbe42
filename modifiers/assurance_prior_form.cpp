// The parameters through which one prior is entered on the form.

#include <string>

#include "methods/shared/choice_param.hpp"
#include "modifiers/assurance_prior_read.hpp"

namespace sorvelt::assurance {
namespace {

// Apart from "none" and "custom", which read_prior handles itself, each id must match one in the
// table behind family_id and family_of. An id changed on one side alone makes read_prior refuse
// that choice as an unknown family.
std::vector<ChoiceOption> family_options() {
    return {
        ChoiceOption::make("none", "None (the entered value)",
                           "No prior: the parameter is the value entered, with probability one."),
        ChoiceOption::make("normal", "Normal (mean, SD)",
                           "Location = mean, scale = SD; truncated to [min, max] when either is "
                           "given."),
        ChoiceOption::make("t", "Student's t (location, scale, df)",
                           "Location, scale and the degrees of freedom in the shape field."),
        ChoiceOption::make("logistic", "Logistic (location, scale)",
                           "Heavier-tailed than the normal at the same location and scale."),
        ChoiceOption::make("uniform", "Uniform (min, max)",
                           "Every value between the minimum and the maximum equally likely."),
        ChoiceOption::make("triangle", "Triangular (min, max, mode)",
                           "Rising from the minimum to the mode in the shape field and falling to "
                           "the maximum."),
        ChoiceOption::make("beta", "Beta (shape 1, shape 2) on [min, max]",
                           "Location = shape 1, scale = shape 2, rescaled from [0, 1] to [min, "
                           "max]."),
        ChoiceOption::make("gamma", "Gamma (shape, scale)",
                           "Location = shape, scale = scale; mean shape × scale. For a positive "
                           "quantity."),
        ChoiceOption::make("inverse_gamma", "Inverse-gamma (shape, scale)",
                           "Location = shape, scale = scale; the reciprocal of a gamma. For a "
                           "variance."),
        ChoiceOption::make("lognormal", "Lognormal (log-mean, log-SD)",
                           "Location and scale on the log scale. For a positive quantity."),
        ChoiceOption::make("weibull", "Weibull (shape, scale)",
                           "Location = shape, scale = scale. For a positive quantity."),
        ChoiceOption::make("custom", "Custom table (values, probabilities)",
                           "The points and their probabilities, summing to one, in the two "
                           "tables."),
    };
}

// An optional real of the slot, unbounded and without units: its value is
// used as given. The effect slot's fields are read on the effect as the user
// entered it, in the chosen spelling, so they are not bound to the effect's
// scale, which would convert them as margins under a spelling that carries
// one (a hazard ratio's prior mean read as a margin on the hazard
// difference).
ParamSpec slot_real(const std::string& id, const std::string& label, std::string_view help,
                    bool advanced) {
    // No range is set because the allowed one depends on the family: a normal location may be
    // negative, while a gamma shape entered in the same field must be positive. read_fields makes
    // that check.
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::dimensionless, Bounds{});
    // Which fields are needed is known only once a family is chosen, so none is required here and
    // read_fields reports the missing one.
    spec.required = false;
    spec.advanced = advanced;
    return spec;
}

// points is the id of the count field. Both lists of a slot name the same one, and read_table
// still checks that their lengths agree.
ParamSpec slot_list(const std::string& id, const std::string& label, std::string_view help,
                    const std::string& points, std::string_view element, Bounds bounds) {
    ParamSpec spec = ParamSpec::vector(id, label, help, Dimension::dimensionless, bounds, points,
                                       element, std::nullopt);
    spec.required = false;
    spec.advanced = true;
    return spec;
}

}  // namespace

// Both slot_params, which declares the fields, and read_prior, which reads them, take their ids
// from here, so a changed suffix reaches both. The prefix "effect" gives "effect_location", while
// the bare prefix is the id of the family choice.
SlotIds ids(std::string_view prefix) {
    const std::string p(prefix);
    // The braces fill SlotIds by position, so this order must follow its members. All are strings,
    // and the compiler would not notice two of them swapped.
    return {p + "_location", p + "_scale",  p + "_min",    p + "_max",
            p + "_shape",    p + "_points", p + "_values", p + "_probabilities"};
}

// The default is "none", the same fallback read_prior uses when it looks up the choice, so the
// options passed in should include it.
ParamSpec choice(std::string_view id, std::string_view label, std::string_view help,
                 std::vector<ChoiceOption> options) {
    return params::choice(id, label, help, std::move(options), "none");
}

// Gives nine specs: the family choice under the bare prefix, then one for each of the eight ids.
// slot_label is appended to every label, which tells apart the fields of several slots on one
// form.
std::vector<ParamSpec> slot_params(std::string_view prefix, std::string_view slot_label) {
    const SlotIds id = ids(prefix);
    const std::string on = std::string(slot_label);

    // Built as a named variable so that its flags can be changed before it joins the list.
    // read_table refuses empty lists but does not itself test the limit of 20.
    ParamSpec points = ParamSpec::integer(
        id.points, "Points in the custom prior on " + on,
        "How many values a custom table has; read only when the family is custom.",
        Dimension::dimensionless, Bounds{1.0, 20.0, false, false});
    points.required = false;
    points.advanced = true;

    std::vector<ParamSpec> out;
    // The id is the prefix with no suffix, the key under which read_prior looks up the chosen
    // family.
    out.push_back(
        choice(prefix, "Prior on " + on,
               "The family of the prior distribution. Its parameters are entered in the "
               "location, scale, minimum, maximum and shape fields, whose meaning follows "
               "the family (O'Hagan, Stevens & Campbell 2005; PASS 2026).",
               family_options()));
    // One field carries a different quantity for each family, and read_fields stores it in
    // Parametric::location whatever it means. For a beta prior, location 2 and scale 5 are the
    // shapes 2 and 5.
    out.push_back(
        slot_real(id.location, "Prior location on " + on + " (mean; log-mean; shape)",
                  "The mean of a normal, t or logistic prior; the log-mean of a "
                  "lognormal; the shape of a gamma, inverse-gamma or Weibull; shape 1 of "
                  "a beta. Not read for a uniform, triangular or custom prior, or with no "
                  "prior.",
                  false));
    // For every family that reads this field, read_fields demands a value above 0.
    out.push_back(slot_real(id.scale, "Prior scale on " + on + " (SD; log-SD; scale; shape 2)",
                            "The SD of a normal or t prior, the scale of a logistic, gamma, "
                            "inverse-gamma or Weibull, the log-SD of a lognormal, shape 2 of a "
                            "beta. Not read for a uniform, triangular or custom prior, or with no "
                            "prior.",
                            false));
    // is_bounded decides which role this field plays. Left empty, it means no lower truncation for
    // a normal prior but a missing parameter for a uniform one.
    out.push_back(slot_real(id.min, "Prior minimum on " + on,
                            "The lower end of a uniform, triangular or beta prior's support, "
                            "required there; for every other family an optional truncation below "
                            "which the prior has no mass.",
                            true));
    // When both ends are given, read_fields wants this one strictly greater than the minimum, in
    // either role.
    out.push_back(slot_real(id.max, "Prior maximum on " + on,
                            "The upper end of a uniform, triangular or beta prior's support, "
                            "required there; for every other family an optional truncation above "
                            "which the prior has no mass.",
                            true));
    // The shape of a gamma, inverse-gamma or Weibull prior does not go here but in the location
    // field. Something left in this field under those families is ignored.
    out.push_back(slot_real(id.shape, "Prior shape on " + on + " (degrees of freedom; mode)",
                            "The degrees of freedom of a t prior, or the mode of a triangular "
                            "prior; not read otherwise.",
                            true));
    // The count comes before the two lists that refer to it by id.
    out.push_back(std::move(points));
    // Entry i here pairs with entry i of the probabilities, so the two lists must keep the same
    // order.
    out.push_back(slot_list(id.values, "Custom prior values on " + on,
                            "The values of a custom prior, one per point; read only when the "
                            "family is custom.",
                            id.points, "Value {i}", Bounds{}));
    // The bounds apply to one entry at a time. That the entries sum to 1 depends on the whole list
    // and is checked in read_table.
    out.push_back(slot_list(id.probabilities, "Custom prior probabilities on " + on,
                            "The probability of each value of a custom prior, summing to one; "
                            "read only when the family is custom.",
                            id.points, "Probability {i}", Bounds{0.0, 1.0, false, false}));
    return out;
}

}  // namespace sorvelt::assurance
