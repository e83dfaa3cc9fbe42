// The parameter schema of the capability intervals: the anticipated index,
// the precision as a half-width or the full width; the measurements and the
// precision target. Texts that name the index are composed in English.

#include <string>

#include "methods/shared/interval_only.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"

namespace sorvelt::variances {
namespace {

// Shared by the index and both spellings of the precision: each has 0 as its lower end and no
// upper end. An index of 0 is also refused by half_width, so the two rules should move together.
const Bounds above_zero{0.0, std::nullopt, true, false};

// Ties an entry to one variant of the "precision" group, so that it is asked for only while that
// variant is chosen. The variant passed here must match an id listed in group.variants below.
ParamSpec precision_entry(std::string_view id, std::string_view label, std::string help,
                          std::string_view variant) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, above_zero)
        .in_variant("precision", variant);
}

}  // namespace

// Serves both ids: the entry id from effect_param() and the texts built on name() are what differ
// between Cp and Cpk. The order of the entries (index, half-width, full width) is relied on by the
// tests, which read them by position.
ParameterSchema CapabilityInterval::schema() const {
    const std::string n(name());
    ParameterSchema s;
    s.params = {
        ParamSpec::real(effect_param(), "Anticipated " + n,
                        "The value of " + n +
                            " the study expects to estimate; the interval's width scales with "
                            "it. 1.33 is conventionally adequate, 2 excellent.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(1))
            .with_typical("capability indices PASS tabulates", 1, 3),
        precision_entry("half_width_target", "Interval half-width",
                        "Half the width of the confidence interval for " + n +
                            ". The interval is not symmetric about the estimate, which is why "
                            "the full width is the default spelling.",
                        "half_width"),
        precision_entry("interval_width", "Confidence interval width (two-sided)",
                        "The distance from the lower to the upper confidence limit for " + n +
                            ": 0.1 in PASS's examples.",
                        "width")
            .with_default(ParamValue::real(0.1)),
    };
    ParameterisationGroup group;
    group.id = "precision";
    group.label = "Interval precision";
    group.help =
        "The confidence interval's full width, or half of it. Used only when solving for "
        "precision.";
    // The default and the canonical variant differ on purpose. A reader enters the full width, 0.1
    // say, and to_canonical turns it into the half-width 0.05, the scale on which half_width
    // answers and the justification reads its target.
    group.default_variant = "width";
    group.canonical_variant = "half_width";
    group.is_outcome_scale = false;
    group.variants = {
        ParameterisationVariant::make("half_width", "Half-width", "Half the interval's width.",
                                      {"half_width_target"}),
        ParameterisationVariant::make("width", "Full width",
                                      "From the lower confidence limit to the upper.",
                                      {"interval_width"}),
    };
    s.groups.push_back(std::move(group));
    // The floor matches the one in half_width, which refuses 1.9 measurements and answers 2. With
    // a single measurement n − 1 is 0, and the Cp interval divides by it.
    s.size_axes.push_back(
        // σ is estimated from the sample: two measurements at least.
        SizeAxis::participants(capability_interval::size_axis, "Measurements (items sampled)")
            .at_least(2));
    // The phrase passed in becomes part of the reason shown for the power target, which says that
    // the design estimates this index and runs no hypothesis test.
    s.targets = interval_only::targets("the capability index " + n);
    return s;
}

}  // namespace sorvelt::variances
