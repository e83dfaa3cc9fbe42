/*
 * Answers two questions about a single mean: the power of its t test, and the half-width of its t
 * interval. Both power() and half_width() draw the standard deviation and size through one helper,
 * pass any input error straight back in the std::expected, and refuse a size below two before n −
 * 1 is used as degrees of freedom. From there power() hands the standard error to the engine
 * together with the run's frame, while half_width() works from a t quantile directly. Effect
 * conversions share no state with these and go through mean_difference, told which two means to
 * subtract.
 */
#include "methods/means/one_sample/one_sample.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using one_sample::against_reference;
using one_sample::size_axis;

struct Sample {
    double sd;
    double n;
};

// sd, then the size; each operation refuses a size below two itself.
std::expected<Sample, ComputeError> sample(const PowerContext& ctx) {
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    return Sample{*sd, *n};
}

// Written so that a size that is not a number is refused too.
bool too_few(const Sample& s) {
    // Fractional sizes are let through: 2.5 passes with 1.5 degrees of freedom, 1.9 is refused.
    return !(s.n >= 2);
}

ComputeError on_size_axis(std::string reason) {
    return ComputeError::invalid_parameter(std::string(size_axis), std::move(reason));
}

}  // namespace

std::string_view OneSampleMean::id() const {
    // The same text stands as a literal in metadata() and inside the message keys, so a rename has
    // to reach those as well.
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

std::span<const std::string_view> OneSampleMean::admitted_modifiers() const {
    return admitted::one_sample;
}

std::string_view OneSampleMean::effect_param() const {
    // Has to be the key that power() reads from ctx.nums.
    return "difference";
}

std::expected<double, ComputeError> OneSampleMean::power(const PowerContext& ctx) const {
    // Read before the sample, so a request lacking both the difference and the size is told about
    // the difference first.
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto s = sample(ctx);
    if (!s) return std::unexpected(s.error());
    if (too_few(*s)) {
        return std::unexpected(
            on_size_axis(i18n::render("kernel.means-one-sample.refusal.participants",
                                      "a one-sample t-test needs at least two participants")));
    }
    // For sd 28.28 and n 86 the standard error is 28.28/√86 ≈ 3.05, on 85 degrees of freedom.
    return engine::t_frame_power(ctx.analysis, *difference, s->sd / std::sqrt(s->n), s->n - 1);
}

// Needs no difference, only sd, alpha and the size. With sd 28 and alpha 0.05, 123 participants
// give about 4.998 and 122 give about 5.019, so 123 is the first size within 5.
std::expected<double, ComputeError> OneSampleMean::half_width(const PowerContext& ctx) const {
    const auto s = sample(ctx);
    if (!s) return std::unexpected(s.error());
    if (too_few(*s)) {
        return std::unexpected(on_size_axis(
            i18n::render("kernel.means-one-sample.refusal.participants.interval",
                         "an interval on the t distribution needs at least two participants")));
    }
    // Always the two-sided interval, whatever the frame.
    return s->sd * dist::t_upper_quantile(ctx.analysis.alpha / 2, s->n - 1) / std::sqrt(s->n);
}

std::expected<std::optional<double>, ComputeError> OneSampleMean::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return mean_difference::to_canonical(group, variant, values, against_reference);
}

std::optional<std::vector<IdValue>> OneSampleMean::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    // Inverse of the conversion above, holding the reference fixed: a difference of 10 with a
    // reference of 100 gives an anticipated mean of 110.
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

}  // namespace sorvelt::means
