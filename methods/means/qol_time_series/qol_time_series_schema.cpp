// The parameter schema of "means-qol-time-series".

#include <optional>
#include <utility>

#include "methods/means/mean_difference.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"
#include "methods/means/two_sample_parallel.hpp"

namespace sorvelt::means {
namespace {

using qol_time_series::arms;
using qol_time_series::size_axis;

}  // namespace

ParameterSchema QolTimeSeries::schema() const {
    // The shared spec is copied and its texts rewritten because the unit here is one visit's SD,
    // not the SD of a subject's average. With the defaults the difference 0.25 is 0.354 of the
    // former but 0.492 of the latter, so an effect standardised by the average must not be entered
    // here.
    ParamSpec standardised = mean_difference::standardised_param();
    standardised.label = "Standardised difference (ε/√γ)";
    standardised.help =
        "The difference in units of the standard deviation of a single visit's score. For a "
        "published standardised effect; where the clinical difference is known, enter it instead.";
    ParameterSchema s;
    // The bounds mirror the checks in power(): visits may equal 1, while −1 and 1 are excluded for
    // the autocorrelation and 0 for both spreads. A change on one side needs the same change on
    // the other. The defaults of visits, autocorrelation, difference and SD are the inputs of the
    // 87-per-group example, with the SD written as √0.5. The in_variant tags tie each spread
    // parameter to its spelling in the group declared below.
    s.params = {
        ParamSpec::integer("visits", "Visits per subject (T)",
                           "How many times the instrument is administered to each subject; the "
                           "subject's score is the average over them. One visit makes this the "
                           "ordinary two-sample comparison.",
                           Dimension::count, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("Ruda's example administers the instrument at four visits", 2, 12),
        ParamSpec::real("autocorrelation", "Autocorrelation between consecutive visits (ψ)",
                        "The correlation between a subject's scores at successive visits under "
                        "the first-order autoregression; the correlation at a lag of m visits is "
                        "ψᵐ. Zero means independent visits. Ruda calls 0.5 moderate.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
            .with_default(ParamValue::real(0.5))
            .with_typical("consecutive administrations of the same instrument", 0.2, 0.8),
        mean_difference::difference_param(
            "The meaningful difference between the two groups' mean average scores (treatment "
            "minus control; positive favours treatment), in the units of the instrument. Under a "
            "margin frame this is the assumed true difference, which is often zero.")
            .with_default(ParamValue::real(0.25)),
        std::move(standardised),
        mean_difference::mean_param("mean_control", "Control-group mean score",
                                    "The anticipated mean average score in the control group."),
        mean_difference::mean_param("mean_treatment", "Treatment-group mean score",
                                    "The anticipated mean average score in the treatment group."),
        ParamSpec::real("sd_visit", "SD of the score at one visit (√γ)",
                        "The standard deviation of a subject's average-of-items score at a single "
                        "visit, the same in both groups.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.7071067811865476))
            .in_variant("sd_visit", "sd"),
        ParamSpec::real("variance_visit", "Variance of the score at one visit (γ)",
                        "Ruda's γ — what his example enters (0.5 square units).",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .in_variant("sd_visit", "variance"),
    };

    // Passing arms fixes which mean is subtracted from which, and the conversions in to_canonical
    // and from_canonical pass the same constant, so the sign of the difference agrees everywhere.
    ParameterisationGroup effect = mean_difference::group(
        "Two group means", "Enter both anticipated means; the difference is derived.", arms);
    effect.help =
        "The difference in mean average score the study should be able to detect, expressed "
        "whichever way is most natural.";
    // These texts are attached by position: the plain difference has to stay first and the
    // standardised one second in the shared group, or the help would describe the wrong entry.
    effect.variants[0].help = "The difference in the instrument's units — the clinical quantity.";
    effect.variants[1].help = "ε/√γ; useful when only a standardised effect is published.";

    ParameterisationGroup spread;
    // The group shares its id with the SD parameter. visit_sd and both conversions look the group
    // up by this string.
    spread.id = "sd_visit";
    spread.label = "Variability of one visit's score";
    spread.help = "Entered as a standard deviation or, as Ruda does, as a variance.";
    spread.default_variant = "sd";
    // Canonical has to be the SD, since power() and the derived rows read sd_visit and never
    // variance_visit.
    spread.canonical_variant = "sd";
    // The variant ids are compared as text in visit_sd, to_canonical and from_canonical. A new
    // spelling needs a branch in each of them; to_canonical refuses an id it does not know.
    spread.variants = {
        ParameterisationVariant::make("sd", "Standard deviation", "√γ, in the instrument's units.",
                                      {"sd_visit"}),
        ParameterisationVariant::make("variance", "Variance",
                                      "γ, in squared units — Ruda's parameterisation.",
                                      {"variance_visit"}),
    };
    s.groups = {std::move(effect), std::move(spread)};

    // power() reads the group size under this same axis id. It counts the control group; the
    // treatment group has r times as many, so 50 with a ratio of 2 means 150 subjects in all.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Subjects per group (control group when allocation is unequal)"));
    // The two texts explain why neither an interval width nor calendar time is offered as
    // something to solve for.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.",
        "This design has no time axis: the visit schedule is fixed by the protocol, so calendar "
        "time does not enter the power function.");
    return s;
}

}  // namespace sorvelt::means
