/*
 * Validates a contrast with its group sizes, then turns its value and two variances into a
 * normal-test power or a closed-form total. Contrast::make is the gate: coefficient_load divides
 * by the relative sizes and indexes both lists without checks, relying on what make has refused.
 * Variances stay free of the sample size until power divides them by n₁, so one set of terms
 * serves both power and closed_form_total. Failed input comes back as a ComputeError tied to a
 * parameter, while closed_form_total answers with nothing.
 */
#include "methods/pharma/dose_response.hpp"

#include <cmath>
#include <cstdint>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma::dose_response {
namespace {

using i18n::Arg;

// Puts the list-wide refusals on one parameter, so a length mismatch is reported on the
// coefficients even when the list of shares is the short one.
ComputeError on_coefficients(std::string reason) {
    return ComputeError::invalid_parameter("contrast_coefficients", std::move(reason));
}

}  // namespace

std::expected<Contrast, ComputeError> Contrast::make(std::span<const double> coefficients,
                                                     std::span<const double> shares) {
    // Comes first because shares[0] and the pairing by index further down rely on it.
    if (coefficients.size() != shares.size() || coefficients.size() < 2) {
        return std::unexpected(on_coefficients(i18n::render(
            "methods.pharma.dose_response.refusal.lengths",
            "{coefficients} coefficient{coefficients||s} and {shares} relative size{shares||s}; "
            "there must be one of each "
            "per group, and at least two groups",
            {{"coefficients", Arg::integer(static_cast<std::int64_t>(coefficients.size()))},
             {"shares", Arg::integer(static_cast<std::int64_t>(shares.size()))}})));
    }
    for (const double s : shares) {
        // A zero share would later be a divisor, in coefficient_load or, for group 1, in every
        // ratio.
        if (!(std::isfinite(s) && s > 0)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "group_share",
                i18n::render("methods.pharma.dose_response.refusal.group_share",
                             "every group's relative size must be positive; got {bad}",
                             {{"bad", Arg::real(s)}})));
        }
    }
    // The sum of absolute values serves twice: it detects an all-zero list and sets the scale
    // against which the plain sum is judged.
    double magnitude = 0;
    double sum = 0;
    for (const double c : coefficients) {
        magnitude += std::fabs(c);
        sum += c;
    }
    // A NaN coefficient makes magnitude NaN and stops here. The sum test below would let it
    // through, because a comparison with NaN is false.
    if (!(std::isfinite(magnitude) && magnitude > 0)) {
        return std::unexpected(on_coefficients(i18n::render(
            "methods.pharma.dose_response.refusal.contrast_coefficients.zero",
            "every contrast coefficient is zero, so the contrast compares nothing; give the "
            "groups weights that sum to zero, such as -3, -1, 1, 3 for a linear trend across four "
            "groups")));
    }
    // Relative, so that coefficients of any scale are judged alike.
    if (std::fabs(sum) > 1e-8 * magnitude) {
        // With -1, 0, 1.1 the sum is 0.1 against a limit of 2.1e-8, so it is refused; 0.1, 0.2,
        // -0.3 leaves a residue near 1e-16 against 6e-9 and passes.
        return std::unexpected(on_coefficients(i18n::render(
            "methods.pharma.dose_response.refusal.contrast_coefficients.sum",
            "the contrast coefficients sum to {sum}, not zero; a combination that does not sum "
            "to zero is not a contrast, and would be tested against a flat dose-response as if "
            "it were an effect",
            {{"sum", Arg::real(sum)}})));
    }
    // The coefficients are not copied, so the caller's list must outlive the returned Contrast.
    Contrast contrast{{}, coefficients};
    contrast.relative_sizes.reserve(shares.size());
    // Shares matter as ratios alone: 50, 50, 100 and 1, 1, 2 both become 1, 1, 2.
    for (const double s : shares)
        contrast.relative_sizes.push_back(s / shares[0]);
    return contrast;
}

// Coefficients -1, 0, 1 with relative sizes 1, 1, 2 give 1 + 0 + 0.5 = 1.5; a larger group adds
// less, and a zero coefficient adds nothing.
double Contrast::coefficient_load() const {
    double h = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        h += coefficients[i] * coefficients[i] / relative_sizes[i];
    return h;
}

double Contrast::total_relative_size() const {
    double r = 0;
    for (const double x : relative_sizes)
        r += x;
    return r;
}

std::expected<void, ComputeError> check_length(std::string_view param_id, std::size_t values,
                                               std::size_t groups) {
    if (values == groups) return {};
    return std::unexpected(inputs::refused(
        param_id,
        i18n::render(
            "methods.pharma.dose_response.refusal.profile_length",
            "{values} value{values||s} for {groups} group{groups||s}; give one per group, in the "
            "order of the coefficients",
            {{"values", Arg::integer(static_cast<std::int64_t>(values))},
             {"groups", Arg::integer(static_cast<std::int64_t>(groups))}})));
}

std::expected<double, ComputeError> reference_size(const IdMap<double>& sizes) {
    const auto n1 = inputs::required(sizes, size_axis);
    if (!n1) return std::unexpected(n1.error());
    // Must precede the lower bound: neither NaN nor positive infinity is less than 1, so both
    // would pass that test.
    if (!std::isfinite(*n1)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("methods.pharma.dose_response.refusal.participants_reference.finite",
                         "the size of group 1 must be a finite number of participants")));
    }
    if (*n1 < 1) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("methods.pharma.dose_response.refusal.participants_reference",
                                    "at least one participant in group 1 is required")));
    }
    return *n1;
}

ComputeError no_effect(std::string_view param_id) {
    return inputs::refused(
        param_id,
        i18n::render("methods.pharma.dose_response.refusal.no_effect",
                     "these values have no component along the contrast — its value is zero — so "
                     "no number of participants detects it; choose coefficients that follow the "
                     "dose-response shape you expect, or check the values"));
}

// Reads profile at every coefficient's index, so check_length has to have passed for the same
// pair.
bool negligible(double delta, std::span<const double> coefficients,
                std::span<const double> profile) {
    double scale = 0;
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        scale += std::fabs(coefficients[i] * profile[i]);
    // Coefficients -1, 0, 1 on a flat 0.3 have scale 0.6, so a value up to 6e-13 counts as zero.
    // The comparison includes equality so that an all-zero profile, where both sides are 0, is
    // caught too.
    return std::isnan(delta) || std::fabs(delta) <= 1e-12 * scale;
}

// Divides by n1, which reference_size has held to at least 1. With v0 = 0.5 and n1 = 50, se0 is
// 0.1.
double power(double v0, double v1, double n1, double delta, bool one_sided,
             const Analysis& analysis) {
    const double se0 = std::sqrt(v0 / n1);
    const double se1 = std::sqrt(v1 / n1);
    // The null standard error is fixed by v0 and n1, so the callable ignores its argument.
    return z_approx::two_se_frame_power([se0](double) { return se0; }, one_sided, analysis, delta,
                                        se1, 0.0);
}

std::optional<double> closed_form_total(const Values& values, const IdMap<double>& sizes,
                                        bool one_sided, double delta, double v0, double v1,
                                        double total_relative_size) {
    const auto solved = sizes.find(size_axis);
    if (solved == sizes.end()) return std::nullopt;
    // An entered size is not a solved one.
    if (const auto entered = values.num(size_axis);
        entered && std::fabs(*entered - solved->second) <= 1e-9) {
        return std::nullopt;
    }
    const auto alpha = values.num("alpha");
    const auto power_target = values.num("power_target");
    if (!alpha || !power_target) return std::nullopt;
    // The bounds are strict because a normal quantile is infinite at 0 and 1. A zero delta would
    // divide by zero, and NaN needs its own test since it compares unequal to 0.
    if (!(*alpha > 0 && *alpha < 1 && *power_target > 0 && *power_target < 1 && delta != 0 &&
          !std::isnan(delta))) {
        return std::nullopt;
    }
    const double a = one_sided ? *alpha : *alpha / 2;
    const double z_a = dist::norm_upper_quantile(a);
    const double z_b = dist::norm_quantile(*power_target);
    // Two-sided alpha 0.05 and target 0.8 give z_a ≈ 1.960 and z_b ≈ 0.842. With v0 = v1 = 0.5 and
    // delta 0.2, root is about 9.905 and its square, n₁, about 98.1; four equal groups then total
    // about 392.4, left unrounded. Squaring drops the sign of delta.
    const double root = (z_a * std::sqrt(v0) + z_b * std::sqrt(v1)) / delta;
    return total_relative_size * root * root;
}

}  // namespace sorvelt::pharma::dose_response
