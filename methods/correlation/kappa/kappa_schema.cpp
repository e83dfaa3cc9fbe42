// The parameter schema of "agreement-kappa": the reference and the
// anticipated kappa (or their difference), the categories and their shared
// frequencies, and the sidedness; the subjects axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/kappa/kappa.hpp"
#include "methods/correlation/kappa_tables.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// The ids are the keys under which the method reads its values, and the order of the parameters is
// the one the tests index, so a parameter inserted in the middle moves those after it.
ParameterSchema build_schema() {
    ParameterSchema s;
    // The frequency default of 1/3 goes with the default of three categories. Entered frequencies
    // are taken in proportion, so they need not sum to one.
    s.params = {
        schema_parts::correlation_param(
            "kappa_null", "Reference kappa (κ₀)",
            "The agreement under the null hypothesis — Landis and Koch call 0.4 to 0.6 moderate "
            "and 0.6 to 0.8 substantial. It does not enter the interval.",
            0.4),
        schema_parts::correlation_param(
            "kappa", "Anticipated kappa (κ₁)",
            "The agreement the raters are expected to reach, or, under the precision target, the "
            "value the interval is planned around.",
            0.6)
            .in_variant("effect", "kappa"),
        schema_parts::difference_param(
            "Difference from the reference (κ₁ − κ₀)",
            "The canonical effect, which the detectable-effect target solves."),
        ParamSpec::integer("categories", "Rating categories (k)",
                           "How many categories each rater assigns subjects to.", Dimension::count,
                           Bounds{2.0, static_cast<double>(kappa::most_categories), false, false})
            .with_default(ParamValue::integer(3)),
        ParamSpec::vector(
            "category_frequencies", "Category frequencies",
            "The proportion of subjects each rater is expected to place in each category, the "
            "same for both raters (Flack et al.'s assumption). They are normalised to sum to "
            "one. Unequal frequencies make agreement by chance likelier and the test harder.",
            Dimension::probability, Bounds{0.0, 1.0, true, true}, "categories", "Category {i}",
            1.0 / 3),
        z_approx::tails_spec("Two-sided in PASS's example; one-sided — agreement at least the "
                             "reference — looks in the direction of κ₁ − κ₀, which is how Flack "
                             "et al. tabulate it."),
    };
    // Two ways to enter one effect. Only the difference is canonical: κ₁ 0.6 with κ₀ 0.4 is
    // carried as 0.2. The group id "effect" and both variant ids are also the names that
    // to_canonical and from_canonical accept, so renaming one here breaks the conversion.
    s.groups.push_back(schema_parts::effect_group(
        "The kappa to detect, or its distance from the reference.",
        ParameterisationVariant::make("kappa", "Anticipated kappa", "The clinical quantity.",
                                      {"kappa"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "κ₁ − κ₀, the canonical effect.", {"difference"})));
    // The same floor is enforced when the inputs are read, where 1.99 subjects are refused.
    s.size_axes.push_back(
        // Two subjects at least.
        SizeAxis::participants(kappa::size_axis, "Subjects rated by both raters").at_least(2));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

// Returning by value lets a caller alter its copy, for example to translate it, without touching
// the shared one.
ParameterSchema Kappa::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    // Since the first call fixes the content for good, build_schema must not depend on the request
    // or on the language in force. C++ makes the initialisation of a local static safe under
    // concurrent first calls.
    return built;
}

}  // namespace sorvelt::correlation
