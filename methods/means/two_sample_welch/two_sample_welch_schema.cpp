// The parameter schema of "means-two-sample-welch".

#include "methods/means/mean_difference.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/means/two_sample_welch/two_sample_welch.hpp"
#include "methods/shared/fixed_follow_up.hpp"

namespace sorvelt::means {
namespace {

using two_sample_welch::arms;
using two_sample_welch::unspelled;

// Both standard deviations share the outcome's scale, a lower bound of zero, no upper bound and
// the default, so the two parameters differ only in id and wording.
ParamSpec sd_param(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale,
                           Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(0.1));
}

}  // namespace

// The minimum of two set on the size axis covers the control arm. With a ratio below 1 the
// treatment arm can still fall short, as 3 controls at 0.5 do with 1.5 treated, and design()
// refuses that case when the run is computed.
ParameterSchema TwoSampleMeansWelch::schema() const {
    ParameterSchema s;
    s.params = {
        sd_param("sd_control", "Control-group standard deviation",
                 "The anticipated standard deviation of the outcome in the control group. Take it "
                 "from a pilot study or published data."),
        sd_param("sd_treatment", "Treatment-group standard deviation",
                 "The anticipated standard deviation of the outcome in the treatment group — the "
                 "reason to choose Welch over the pooled test is that it may differ from the "
                 "control group's."),
        mean_difference::difference_param(
            "The anticipated true difference between the group means (treatment minus control; "
            "positive favours treatment), in the units of the outcome. Under a margin frame this "
            "is the assumed true difference, which is often zero."),
        mean_difference::mean_param("mean_control", "Control-group mean",
                                    "The anticipated mean of the outcome in the control group."),
        mean_difference::mean_param("mean_treatment", "Treatment-group mean",
                                    "The anticipated mean of the outcome in the treatment group."),
    };
    // arms carries the ids mean_control and mean_treatment, the same two declared as parameters
    // above, so renaming one means changing both places.
    ParameterisationGroup effect = mean_difference::group(
        "Two group means", "Enter both anticipated means; the difference is derived.", arms);
    // The shared group is trimmed before it joins the schema. to_canonical and from_canonical turn
    // this same variant away, so leaving it in would offer users a choice that cannot be
    // converted.
    std::erase_if(effect.variants,
                  [](const ParameterisationVariant& v) { return v.id == unspelled; });
    s.groups.push_back(std::move(effect));

    // Each arm's variance is estimated from the arm: two per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(two_sample::size_axis,
                               "Participants per arm (control arm when allocation is unequal)")
            .at_least(2));
    // Reading the list from admitted_modifiers() keeps the targets in step with what the method
    // admits.
    s.targets = targets::fixed_follow_up(std::nullopt, admitted_modifiers());
    return s;
}

}  // namespace sorvelt::means
