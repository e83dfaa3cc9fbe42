// The parameter schema of "means-one-sample": the standard deviation, the
// effect as a difference, a standardised difference or a mean against its
// reference value; the one size axis and the targets.

#include "methods/means/mean_difference.hpp"
#include "methods/means/one_sample/one_sample.hpp"

namespace sorvelt::means {

// Only sd and difference are read by the power calculation. The standardised difference and the
// two means are other ways to enter the same effect, turned into a difference by to_canonical().
ParameterSchema OneSampleMean::schema() const {
    ParameterSchema s;
    // The order is part of the contract: tests check the ids in sequence and reach single
    // parameters by index. The advice on a paired sd works out as 20 × √2 ≈ 28.28, the value used
    // by the published paired example.
    s.params = {
        mean_difference::sd_param(
            "Standard deviation",
            "The anticipated standard deviation of the outcome. For a paired design (pre–post "
            "change, within-pair difference) this is the standard deviation of the differences — "
            "from a within-subject SD, multiply by sqrt(2)."),
        mean_difference::difference_param(
            "The anticipated true difference between the mean and the reference value (or the "
            "mean within-pair change), in the units of the outcome. Under a margin frame this is "
            "the assumed true difference, which is often zero."),
        mean_difference::standardised_param(),
        mean_difference::mean_param("mean_reference", "Reference value",
                                    "The fixed value the mean is compared against: a historical "
                                    "or physiological reference, or zero for a paired change."),
        mean_difference::mean_param("mean_anticipated", "Anticipated mean",
                                    "The anticipated true mean of the outcome (or of the "
                                    "within-pair change) under the alternative."),
    };
    // Takes the same pair of ids that to_canonical() and from_canonical() use. The two mean
    // parameters above spell those ids out as literals, so a rename has to be made in both places.
    s.groups.push_back(mean_difference::group(
        "Mean and reference",
        "Enter the anticipated mean and the reference value; the difference is derived.",
        one_sample::against_reference));

    // A variance is estimated within the sample: two at least.
    s.size_axes.push_back(
        SizeAxis::participants(one_sample::size_axis,
                               "Participants (pairs, when the outcome is a within-pair difference)")
            .at_least(2));

    // Targets that cannot be run are still listed, each with the reason to give, while a runnable
    // one has no reason. The four runnable ones come first, and tests rely on that order.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::means
