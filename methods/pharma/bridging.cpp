/*
 * Computes the power of a test that compares a new region's treatment effect with the one an
 * original study showed, together with the pieces a caller needs around it. The variance and
 * group-size helpers supply the parts of the standard error; the caller combines them and passes
 * the result to the power function. The ceiling note reuses that function with the original
 * study's error alone. Two further functions convert the margin between an entered share or
 * distance and the canonical distance. Bad input comes back as an error value tied to a parameter.
 */
#include "methods/pharma/bridging.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::bridging_means {
namespace {

using i18n::Arg;

}  // namespace

std::expected<double, ComputeError> original_variance(const IdMap<double>& nums,
                                                      double variance_treatment,
                                                      double variance_control) {
    const auto treatment = inputs::required(nums, "original_size_treatment");
    if (!treatment) return std::unexpected(treatment.error());
    const auto control = inputs::required(nums, "original_size_control");
    if (!control) return std::unexpected(control.error());
    // Written as a negated condition so that a NaN size is refused as well. The check also keeps
    // the divisions below away from zero.
    if (!(*treatment >= 1 && *control >= 1)) {
        return std::unexpected(inputs::refused(
            "original_size_treatment",
            i18n::render("methods.pharma.bridging.refusal.original_size",
                         "the original study needs subjects in both of its groups")));
    }
    // With variances of 4 and 100 subjects in each group this gives 0.04 + 0.04 = 0.08, a standard
    // error of about 0.283.
    return variance_control / *control + variance_treatment / *treatment;
}

std::expected<std::pair<double, double>, ComputeError> bridging_groups(const IdMap<double>& nums,
                                                                       const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("methods.pharma.bridging.refusal.participants_per_arm",
                                    "the bridging study needs at least one subject per group")));
    }
    // The treatment group comes first: a ratio of 2 and n = 50 give (100, 50). Swapping the two
    // would go unnoticed by the compiler.
    return std::pair{reads::allocation_ratio(nums) * *n, *n};
}

std::expected<double, ComputeError> zov_power(const IdMap<std::string>& choices,
                                              const Analysis& analysis, double theta, double se,
                                              double margin) {
    // A share of a zero original effect arrives here as a margin of 0, and a NaN fails the
    // comparison too.
    if (!(margin > 0)) {
        return std::unexpected(inputs::refused(
            "margin_difference",
            i18n::render("methods.pharma.bridging.refusal.margin",
                         "the margin must be positive: a share of a non-zero original effect, or "
                         "a distance in the outcome's units")));
    }
    const auto chosen = choices.find("hypothesis");
    // The view refers to the string held in choices, so nothing is copied and the map must stay
    // unchanged while it is in use.
    const std::string_view hypothesis =
        chosen == choices.end() ? std::string_view("non_inferiority") : chosen->second;
    // Just the level is taken from the analysis passed in; its frame is replaced by the one chosen
    // here.
    Frame frame;
    if (hypothesis == "non_inferiority") {
        frame = Frame::non_inferiority(margin);
    } else if (hypothesis == "equivalence") {
        frame = Frame::equivalence(margin);
    } else {
        return std::unexpected(inputs::refused(
            "hypothesis", i18n::render("methods.pharma.bridging.refusal.hypothesis",
                                       "`{other}` is not one of the bridging hypotheses",
                                       {{"other", Arg::from(hypothesis)}})));
    }
    // D_O is treatment minus control, and a higher effect the better one.
    return engine::normal_frame_power(Analysis{frame, analysis.alpha, Direction::higher_better},
                                      theta, se);
}

std::optional<SizeNote> zov_ceiling(const IdMap<std::string>& choices, const Analysis& analysis,
                                    double theta, double original_se, double margin) {
    // An endless bridging study adds no variance of its own, so the original standard error alone
    // stands for s.
    const auto ceiling = zov_power(choices, analysis, theta, original_se, margin);
    if (!ceiling) return std::nullopt;
    // For non-inferiority with θ exactly at −margin the power is Φ(−z), the level itself; the
    // small allowance absorbs rounding there.
    if (*ceiling <= analysis.alpha + 1e-12) {
        return SizeNote{
            i18n::render("methods.pharma.bridging.ceiling.beyond-margin",
                         "the difference entered between the regions' effects ({theta}) lies on "
                         "or beyond the margin ({margin}), so a bridging study of any size makes "
                         "the claim with no more than the significance level's probability; "
                         "enter the difference assumed true, usually zero",
                         {{"theta", Arg::num(theta)}, {"margin", Arg::num(margin)}}),
            *ceiling};
    }
    // For example, a margin of 0.5, θ = 0, an original standard error of 0.2 and z = 1.96 give
    // Φ(2.5 − 1.96), about 0.705, and no bridging size can exceed it.
    return SizeNote{
        i18n::render("methods.pharma.bridging.ceiling.original-study",
                     "the bridging study can grow without bound, but the original study's own "
                     "standard error ({se}) stays in the comparison of the two effects, and Zov, "
                     "Hsueh and Chen's size exists only while the margin is wide enough against "
                     "it; a wider margin or a larger original study would be needed",
                     {{"se", Arg::num(original_se)}}),
        *ceiling};
}

// An empty value means that an entry is still absent, while an error means that the variant is
// unknown; callers must tell the two apart.
std::expected<std::optional<double>, ComputeError> margin_to_canonical(
    std::string_view variant, const Values& values, std::optional<double> original_difference) {
    if (variant == "fraction") {
        const auto fraction = values.num("margin_fraction");
        if (!fraction || !original_difference) return std::nullopt;
        // The absolute value keeps the margin positive for a negative effect: D_O = −4 and a share
        // of 0.5 give 2.
        return std::fabs(*original_difference) * *fraction;
    }
    if (variant == "difference") return values.num("margin_difference");
    return std::unexpected(ComputeError::unknown_variant("margin", std::string(variant)));
}

std::optional<std::vector<IdValue>> margin_from_canonical(
    std::string_view variant, const Values& values, std::optional<double> original_difference) {
    const auto margin = values.num("margin_difference");
    if (!margin) return std::nullopt;
    if (variant == "fraction") {
        // A zero effect has no share that reproduces the margin, and dividing by it would give
        // infinity or NaN.
        if (!original_difference || *original_difference == 0) return std::nullopt;
        // This undoes the forward conversion: a margin of 2 with D_O = −4 gives back 0.5.
        return std::vector<IdValue>{{"margin_fraction", *margin / std::fabs(*original_difference)}};
    }
    if (variant == "difference") return std::vector<IdValue>{{"margin_difference", *margin}};
    // An unknown variant yields nothing here, whereas the forward conversion reports it as an
    // error.
    return std::nullopt;
}

}  // namespace sorvelt::pharma::bridging_means
