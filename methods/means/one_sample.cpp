/*
 * Works out power and interval half-width for a single mean, or a mean of within-pair differences,
 * on the t distribution with n − 1 degrees of freedom. Both calculations read the SD and size
 * through sample and then apply too_few, each with its own refusal wording. The effect is a
 * difference from a reference value, and mean_difference converts it to and from the two means or
 * a standardised form. The justification chooses between a precision sentence and a power sentence
 * by the reported target.
 */
#include "methods/means/one_sample.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The difference is the anticipated mean minus the reference value.
constexpr mean_difference::TwoMeans against_reference{"mean_reference", "mean_anticipated"};
// Shared by the schema, the size lookups, the refusals and the justification, so that they all
// speak of the same axis.
constexpr std::string_view size_axis = "participants";

// The inputs that power and half_width have in common. The size is a double because it enters √n
// and n − 1 directly and may be fractional while a size is being sought.
struct Sample {
    double sd;
    double n;
};

// sd, then the size; each operation refuses a size below two itself.
std::expected<Sample, ComputeError> sample(const PowerContext& ctx) {
    // When both are missing, the error names the SD, because it is read first.
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    return Sample{*sd, *n};
}

// Written so that a size that is not a number is refused too.
bool too_few(const Sample& s) {
    // With n = 1 the degrees of freedom n − 1 would be 0, where no t distribution exists; n = 2
    // leaves 1 and is the smallest size accepted.
    return !(s.n >= 2);
}

// Ties the refusal to the size axis, so the error points at the participant count rather than at
// the SD or the effect.
ComputeError on_size_axis(std::string reason) {
    return ComputeError::invalid_parameter(std::string(size_axis), std::move(reason));
}

}  // namespace

std::string_view OneSampleMean::id() const {
    return "means-one-sample";
}

MethodMeta OneSampleMean::metadata() const {
    return MethodMeta{
        "means-one-sample",
        "M1",
        "One-sample / paired mean",
        "Compares one mean against a reference value — or a mean within-pair difference against "
        "zero change — using the exact noncentral-t power of the one-sample t-test.",
        {"paired t-test", "one-sample t-test", "pre-post change", "single group mean",
         "within-subject difference"},
        {"means", "paired", "one-sample", "continuous"},
        Maturity::validated,
    };
}

// Declares the inputs by the ids that the calculations look up: sd and difference for power, and
// the two means for the conversions. An id changed here has to change there as well.
ParameterSchema OneSampleMean::schema() const {
    ParameterSchema s;
    // The SD must belong to the quantity whose mean is tested. In a paired design that is the
    // difference: a within-subject SD of 5 becomes 5 × √2 ≈ 7.07 before it is entered.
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
    // The same pair of ids is used by to_canonical and from_canonical, so the group shown to the
    // user and the arithmetic behind it cannot disagree on which mean is the reference.
    s.groups.push_back(mean_difference::group(
        "Mean and reference",
        "Enter the anticipated mean and the reference value; the difference is derived.",
        against_reference));

    // For paired data the unit is the pair: a size of 20 means 20 differences, taken from 40
    // measurements.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants (pairs, when the outcome is a within-pair difference)"));

    // Precision is offered here, unlike in the list shared by the multi-arm designs, because
    // half_width below supplies the calculation for it.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "(ADR-0001 §41) is not admitted on this kernel yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

std::span<const std::string_view> OneSampleMean::admitted_modifiers() const {
    return admitted::one_sample;
}

std::string_view OneSampleMean::effect_param() const {
    return "difference";
}

// The difference is looked up before the sample, so a missing effect is reported ahead of a
// missing SD or size. The size is checked only once all three are present.
std::expected<double, ComputeError> OneSampleMean::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto s = sample(ctx);
    if (!s) return std::unexpected(s.error());
    if (too_few(*s)) {
        return std::unexpected(
            on_size_axis(i18n::render("kernel.means-one-sample.refusal.participants",
                                      "a one-sample t-test needs at least two participants")));
    }
    // The standard error is sd/√n: an SD of 10 with 25 participants gives 2 on 24 degrees of
    // freedom, and a difference of 5 is then 2.5 standard errors. The frame in ctx.analysis
    // decides how that difference is tested.
    return engine::t_frame_power(ctx.analysis, *difference, s->sd / std::sqrt(s->n), s->n - 1);
}

// Needs no difference, because the width of the interval depends only on the SD, the size and
// alpha. With SD 10, n 25 and alpha 0.05, the 0.975 quantile on 24 degrees of freedom is about
// 2.064, and the half-width is 10 × 2.064 / 5 ≈ 4.13.
std::expected<double, ComputeError> OneSampleMean::half_width(const PowerContext& ctx) const {
    const auto s = sample(ctx);
    if (!s) return std::unexpected(s.error());
    if (too_few(*s)) {
        // A message of its own, since no test is being run when only an interval is asked for.
        return std::unexpected(on_size_axis(
            i18n::render("kernel.means-one-sample.refusal.participants.interval",
                         "an interval on the t distribution needs at least two participants")));
    }
    // Always the two-sided interval, whatever the frame.
    return s->sd * dist::t_quantile(1 - ctx.analysis.alpha / 2, s->n - 1) / std::sqrt(s->n);
}

// The difference is anticipated minus reference: a mean of 12 against a reference of 10 gives 2.
// Exchanging the ids in against_reference would reverse the sign.
std::expected<std::optional<double>, ComputeError> OneSampleMean::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return mean_difference::to_canonical(group, variant, values, against_reference);
}

// Uses the same pair as to_canonical, so that converting a value there and back keeps its sign.
std::optional<std::vector<IdValue>> OneSampleMean::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    return mean_difference::from_canonical(group, variant, values, against_reference);
}

std::vector<Reference> OneSampleMean::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.1."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. §2.2."},
    };
}

// Renders one of two sentences from the same counts: a precision request is described by its
// interval and confidence, any other target by difference, power and alpha. The achieved power is
// used only in the second.
std::string OneSampleMean::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    const std::optional<std::int64_t> recruited_count = size.recruited(size_axis);
    // Without a recruited count the clause is an empty string, so the placeholder disappears from
    // either sentence without leaving a stray bracket or space. The clause carries its own leading
    // space for that reason.
    const std::string recruited = recruited_count
                                      ? i18n::render("kernel.means-one-sample.clause.recruited",
                                                     " ({r} recruited after dropout inflation)",
                                                     {{"r", Arg::integer(*recruited_count)}})
                                      : std::string();
    // A missing analysed size is worded as 0 participants rather than stopping the sentence.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    const double sd = num_or_nan(values.nums, "sd");
    // This branch has to return before the power sentence, which would speak of detecting a
    // difference that a precision request does not rely on.
    if (reported.target == InferenceTarget::precision) {
        // The degrees of freedom are printed as n − 1, matching half_width: 25 participants give
        // 24.
        return i18n::render(
            "kernel.means-one-sample.sentence.precision",
            "A single-group study requires {n} participants{recruited} to estimate the mean to "
            "within {half_width} of it, with {confidence}% confidence, assuming a standard "
            "deviation of {sd}. The interval is the Student t interval on {df} degrees of "
            "freedom, which is the one the t-test inverts.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"half_width",
              Arg::from(reported.quote("half_width_target",
                                       num_or_nan(values.nums, "half_width_target")))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"sd", Arg::from(reported.quote("sd", sd))},
             {"df", Arg::num(static_cast<double>(n - 1))}});
    }
    // Power arrives as a fraction and is printed as a percentage with one decimal, so 0.9012 reads
    // 90.1%.
    return i18n::render(
        "kernel.means-one-sample.sentence",
        "A one-sample (or paired) comparison of a mean using the exact t-test requires {n} "
        "participants{recruited} to detect a difference of {delta} (SD of the outcome or of the "
        "within-pair differences {sd}) with {power}% power at a {sided} significance level of "
        "{alpha} (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1).",
        {{"sided", Arg::from(z_approx::sidedness(reported))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"delta", Arg::num(num_or_nan(values.nums, "difference"))},
         {"sd", Arg::num(sd)},
         {"power", Arg::fixed(achieved * 100, 1)},
         {"alpha", Arg::num(num_or_nan(values.nums, "alpha"))}});
}

}  // namespace sorvelt::means
