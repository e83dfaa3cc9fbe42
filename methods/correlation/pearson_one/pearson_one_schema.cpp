// The parameter schema of "correlation-pearson-one": the reference and the
// anticipated correlation (or their difference), the test's route and
// sidedness; the pairs axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// Builds the form description from which inputs are entered: five parameters, one effect group
// with two variants, one size axis and the targets. The user gives either the anticipated
// correlation or its difference from the reference, and the difference is what the method computes
// with. schema() builds this once and hands out copies. Ids and defaults set here are repeated as
// plain strings by the reading of inputs, the sentences and the tests, so they have to change
// together.
ParameterSchema build_schema() {
    ParameterSchema s;
    // The tests find these by position, so the order matters. The defaults "exact" and 0 for the
    // reference give the usual test of any association; the sentences fall back on "exact" as well
    // when no method is reported.
    s.params = {
        schema_parts::correlation_param(
            "correlation_null", "Reference correlation (ρ₀)",
            "The correlation under the null hypothesis: zero for the usual test of any "
            "association, or a published or minimally useful value to test against.",
            0),
        schema_parts::correlation_param(
            "correlation", "Anticipated correlation (ρ₁)",
            "The population correlation the study should detect, or, under the precision target, "
            "the correlation the interval is planned around.",
            0.3)
            .with_typical("Vuvez's small, medium and large are 0.1, 0.3 and 0.5", 0.1, 0.5)
            .in_variant("effect", "correlation"),
        schema_parts::difference_param(
            "Difference from the reference (ρ₁ − ρ₀)",
            "The anticipated correlation minus the reference: the canonical effect, which the "
            "detectable-effect target solves."),
        params::choice(
            "method", "Method",
            "The exact distribution of the sample correlation (PASS, Guenther 1977; the textbook "
            "powers of Zar and Graybill) or Fisher's z approximation, on which Vuvez's tables "
            "rest. They agree to a participant or two from about thirty pairs and part below it.",
            {ChoiceOption::make("exact", "Exact distribution of r",
                                "The critical correlation from the sample correlation's own "
                                "distribution under the reference; PASS's method."),
             ChoiceOption::make("fisher_z", "Fisher's z approximation",
                                "z(r) normal with variance 1/(n − 3); Vuvez's Table 3.4.1.")},
            "exact"),
        z_approx::tails_spec("The usual test of any association is two-sided; a test that the "
                             "correlation exceeds the reference is one-sided, in the direction of "
                             "ρ₁ − ρ₀."),
    };
    // The correlation is the variant offered by default and the difference the canonical one. A
    // reference of 0.2 with a correlation of 0.5 is stored as 0.3, and the same 0.3 is turned back
    // into 0.5 for display.
    s.groups.push_back(schema_parts::effect_group(
        "The correlation to detect, or its distance from the reference.",
        ParameterisationVariant::make("correlation", "Anticipated correlation",
                                      "The clinical quantity: the correlation itself.",
                                      {"correlation"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "ρ₁ − ρ₀, the canonical effect.", {"difference"})));
    // Fisher's z needs n − 3 above 0: four pairs at least.
    s.size_axes.push_back(
        SizeAxis::participants(pearson_one::size_axis, "Pairs observed").at_least(4));
    // Six targets result. The first four are available; the last two are not, and the reason given
    // for the sixth is that the design has no time axis.
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

// A function-local static is initialised once even when first calls coincide on several threads.
// Since that first result serves later calls too, build_schema() must not depend on the request or
// on the language in force.
ParameterSchema PearsonOne::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
