// The parameter schema of "means-multisite".

#include <utility>

#include "methods/means/mean_difference.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/multisite/multisite.hpp"
#include "methods/means/two_sample_parallel.hpp"

namespace sorvelt::means {
namespace {

using multisite::arms;
using multisite::size_axis;

}  // namespace

// The ids declared here are the contract with the other methods: power reads sd, icc and
// difference by name, and the conversions look for mean_control and mean_treatment. Renaming one
// means changing it in all of those places. With the defaults set below, sd 1, ICC 0.05 and
// difference 0.2, the standardised effect is 0.2 too.
ParameterSchema MultisiteMeans::schema() const {
    // Held as a local so that the general help text can be replaced before the parameter is moved
    // into the list.
    ParamSpec standardised = mean_difference::standardised_param();
    standardised.help =
        "The difference in units of the total standard deviation. For a published standardised "
        "effect; where the clinical difference is known, enter it instead.";
    ParameterSchema s;
    // The ICC range has to agree with the check in power, which accepts 0 and refuses 1.
    s.params = {
        mean_difference::sd_param(
            "Standard deviation of the outcome",
            "The total standard deviation of the outcome across all sites and participants — the "
            "between-site and the within-site variation together. The ICC says what share of it "
            "is between sites.")
            .with_default(ParamValue::real(1.0)),
        ParamSpec::real("icc", "Intraclass correlation of site (ρ)",
                        "The share of the outcome's variance that lies between sites, "
                        "σ_C²/(σ_C² + σ_ε²). Adjusting for site removes it, so a higher ρ makes "
                        "the trial smaller, not larger. Zero makes this the ordinary two-sample "
                        "comparison.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05))
            .with_typical("site ICCs for clinical outcomes are usually a few percent", 0.01, 0.15),
        mean_difference::difference_param(
            "The anticipated true difference between the treatment means (treatment minus "
            "control; positive favours treatment), in the units of the outcome. Under a margin "
            "frame this is the assumed true difference, which is often zero.")
            .with_default(ParamValue::real(0.2)),
        std::move(standardised),
        mean_difference::mean_param("mean_control", "Control-group mean",
                                    "The anticipated mean of the outcome in the control group."),
        mean_difference::mean_param("mean_treatment", "Treatment-group mean",
                                    "The anticipated mean of the outcome in the treatment group."),
    };
    ParameterisationGroup effect = mean_difference::group(
        "Two group means", "Enter both anticipated means; the difference is derived.", arms);
    // Selects a variant by position, so it relies on mean_difference::group placing the
    // standardised effect second. If the order there changes, this help text would end up on
    // another variant.
    effect.variants[1].help =
        "Vuvez's d on the total SD; useful when only a standardised effect "
        "is published.";
    // The move comes after the help is set, since effect is not usable as a group from here on.
    s.groups.push_back(std::move(effect));
    // The only size axis of the design; power and the justification look sizes up under this same
    // id.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis,
        "Participants per arm, over all sites (control arm when allocation is unequal)"));
    // Only the precision reason is passed, so the duration entry takes the default text about a
    // fixed follow-up.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.");
    return s;
}

}  // namespace sorvelt::means
