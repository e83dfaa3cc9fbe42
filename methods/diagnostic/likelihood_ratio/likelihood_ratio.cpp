/*
 * Sizes a diagnostic study so that the confidence interval of a likelihood ratio, worked on the
 * log scale, is narrow enough. design_from checks the accuracies and the group ratio and builds
 * the Design from which half_width and derived_extras take their standard error. The canonical
 * target is the half-width of the log interval: to_canonical derives it from a threshold the
 * interval has to exclude, and from_canonical goes back from it to the threshold. The choice
 * between the positive and the negative ratio goes through sized_positive, and it decides on which
 * side of the ratio the threshold lies.
 */
#include "methods/diagnostic/likelihood_ratio/likelihood_ratio.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/stratum.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

namespace likelihood_ratio {

double Design::log_standard_error(double n1) const {
    // The variance of the log of a ratio of two independent proportions, with n1 diseased and k·n1
    // non-diseased. With a = 0.8, b = 0.1, k = 1 and n1 = 100 it is 0.2/80 + 0.9/10 = 0.0925, a
    // standard error of about 0.304. Four times the participants halve it. Both a and b must be
    // above zero, as they divide.
    return std::sqrt((1 - a) / (a * n1) + (1 - b) / (b * k * n1));
}

bool sized_positive(std::string_view option) {
    // Anything but "negative" counts as positive, an unknown option included.
    return option != "negative";
}

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                std::string_view ratio_option) {
    const auto sensitivity = stratum::open_unit(nums, "sensitivity");
    if (!sensitivity) return std::unexpected(sensitivity.error());
    const auto specificity = stratum::open_unit(nums, "specificity");
    if (!specificity) return std::unexpected(specificity.error());
    const bool positive = sized_positive(ratio_option);
    // a and b are the shares of the diseased and of the non-diseased with the result in question,
    // so that a/b is the ratio being sized. A sensitivity of 0.8 and a specificity of 0.9 give
    // 0.8/0.1 = 8 for a positive result and 0.2/0.9 ≈ 0.222 for a negative one.
    const double a = positive ? *sensitivity : 1 - *sensitivity;
    const double b = positive ? 1 - *specificity : *specificity;
    const auto entered = nums.find("non_diseased_ratio");
    // Without an entry the two groups are of equal size.
    const double k = entered == nums.end() ? 1.0 : entered->second;
    // Written as a negation so that not-a-number is refused; infinity is caught by the finiteness
    // test.
    if (!(std::isfinite(k) && k > 0)) {
        return std::unexpected(inputs::refused(
            "non_diseased_ratio",
            i18n::render("kernel.diagnostic-likelihood-ratio.refusal.non_diseased_ratio",
                         "must be positive")));
    }
    return Design{a, b, k, positive};
}

}  // namespace likelihood_ratio

namespace {

using i18n::Arg;
using likelihood_ratio::sized_positive;

constexpr std::string_view method_id = "diagnostic-likelihood-ratio";

// The anticipated ratio sized from the entered accuracies, none when either
// is absent.
std::optional<double> anticipated_ratio(const Values& values) {
    const auto sensitivity = values.num("sensitivity");
    const auto specificity = values.num("specificity");
    if (!sensitivity || !specificity) return std::nullopt;
    // The same quotient as a/b in design_from, taken straight from the entered values because the
    // conversions need the ratio without the group sizes.
    return sized_positive(values.choice("ratio", "positive")) ? *sensitivity / (1 - *specificity)
                                                              : (1 - *sensitivity) / *specificity;
}

}  // namespace

std::string_view LikelihoodRatio::id() const {
    return method_id;
}

MethodMeta LikelihoodRatio::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M8",
        "Likelihood ratio with a confidence bound clear of a threshold (Simel et al.)",
        "Sizes the diseased and non-diseased needed so that a diagnostic test's positive (or "
        "negative) likelihood ratio, estimated from its sensitivity and specificity, has a 95% "
        "confidence interval that excludes the smallest (largest) ratio that would still be "
        "clinically useful — Simel, Samsa & Matchar's design, the interval on the log scale.",
        {"likelihood ratio", "LR+", "LR−", "post-test probability", "Simel", "diagnostic test"},
        {"diagnostic", "likelihood ratio", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> LikelihoodRatio::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view LikelihoodRatio::effect_param() const {
    return "sensitivity";
}

std::expected<double, ComputeError> LikelihoodRatio::power(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(method_id), "power",
        i18n::render("kernel.diagnostic-likelihood-ratio.refusal.power",
                     "Simel et al. size a confidence bound, not a test: there is no power to "
                     "compute; use the Precision target.")));
}

std::expected<double, ComputeError> LikelihoodRatio::half_width(const PowerContext& ctx) const {
    const auto design = likelihood_ratio::design_from(ctx.nums, ctx.choice("ratio", "positive"));
    if (!design) return std::unexpected(design.error());
    const auto n1 = inputs::required(ctx.sizes, likelihood_ratio::axis);
    if (!n1) return std::unexpected(n1.error());
    // The negated comparison also refuses not-a-number.
    if (!(*n1 >= 1)) {
        return std::unexpected(
            inputs::refused(likelihood_ratio::axis,
                            i18n::render("kernel.diagnostic-likelihood-ratio.refusal.diseased",
                                         "at least one diseased participant is required")));
    }
    // Half the width on the log scale, so it is a factor on the ratio itself: at alpha 0.05 and a
    // standard error of 0.304 it is about 0.596, and the limits are the ratio divided and
    // multiplied by e^0.596 ≈ 1.815.
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) * design->log_standard_error(*n1);
}

std::expected<std::optional<double>, ComputeError> LikelihoodRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "precision")
        return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // This variant is already the canonical value and passes through as entered, absent if it was
    // not given.
    if (variant == "log_half_width") return values.num("half_width_target");
    if (variant != "threshold") {
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    const auto threshold = values.num("threshold");
    const auto ratio = anticipated_ratio(values);
    // An incomplete entry is not an error: the answer is an empty value, as it is below for a
    // threshold or ratio that is not positive and so has no logarithm.
    if (!threshold || !ratio) return std::nullopt;
    const double lr0 = *threshold;
    const double lr = *ratio;
    if (!(lr0 > 0) || !(lr > 0)) return std::nullopt;
    if (sized_positive(values.choice("ratio", "positive"))) {
        // Equality is refused too: the half-width would be zero, which no finite number of
        // participants reaches.
        if (lr0 >= lr) {
            return std::unexpected(inputs::refused(
                "threshold",
                i18n::render("kernel.diagnostic-likelihood-ratio.refusal.threshold.positive",
                             "the threshold {lr0} is not below the anticipated positive "
                             "likelihood ratio {lr}; the interval cannot exclude it",
                             {{"lr0", Arg::real(lr0)}, {"lr", Arg::num(lr)}})));
        }
    } else if (lr >= lr0) {
        return std::unexpected(inputs::refused(
            "threshold",
            i18n::render("kernel.diagnostic-likelihood-ratio.refusal.threshold.negative",
                         "the threshold {lr0} is not above the anticipated negative likelihood "
                         "ratio {lr}; the interval cannot exclude it",
                         {{"lr0", Arg::real(lr0)}, {"lr", Arg::num(lr)}})));
    }
    // The distance on the log scale from the ratio to the threshold; an interval of this
    // half-width ends exactly there. A ratio of 8 against a threshold of 4 gives ln 2 ≈ 0.693. The
    // absolute value serves the negative ratio, where the threshold is the larger and the
    // logarithm is below zero.
    return std::fabs(std::log(lr / lr0));
}

std::optional<std::vector<IdValue>> LikelihoodRatio::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    const auto h = values.num("half_width_target");
    // Unlike to_canonical, an unknown group or variant gives no value here instead of an error.
    if (group != "precision" || !h) return std::nullopt;
    if (variant == "log_half_width") return std::vector<IdValue>{{"half_width_target", *h}};
    if (variant != "threshold") return std::nullopt;
    const auto lr = anticipated_ratio(values);
    if (!lr) return std::nullopt;
    const bool positive = sized_positive(values.choice("ratio", "positive"));
    // Undoes the logarithm of to_canonical: a positive ratio of 8 and a half-width of 0.693 give
    // back 8·e^−0.693 ≈ 4. For a negative ratio the threshold lies above, so the sign turns.
    return std::vector<IdValue>{{"threshold", *lr * std::exp(positive ? -*h : *h)}};
}

std::vector<DerivedExtra> LikelihoodRatio::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto design =
        likelihood_ratio::design_from(values.nums, values.choice("ratio", "positive"));
    // Inputs that make no design yield no rows; the refusal itself is dropped here.
    if (!design) return {};
    const double lr = design->ratio();
    // The other ratio, from the accuracies as entered.
    const double sensitivity = *values.num("sensitivity");
    const double specificity = *values.num("specificity");
    const double other =
        design->positive ? (1 - sensitivity) / specificity : sensitivity / (1 - specificity);
    std::vector<DerivedExtra> rows = {
        {"likelihood_ratio",
         design->positive
             ? i18n::render("kernel.diagnostic-likelihood-ratio.derived.likelihood_ratio.positive",
                            "Positive likelihood ratio, sensitivity/(1 − specificity)")
             : i18n::render("kernel.diagnostic-likelihood-ratio.derived.likelihood_ratio.negative",
                            "Negative likelihood ratio, (1 − sensitivity)/specificity"),
         lr},
        {"other_likelihood_ratio",
         design->positive
             ? i18n::render(
                   "kernel.diagnostic-likelihood-ratio.derived.other_likelihood_ratio.negative",
                   "Negative likelihood ratio, for reference")
             : i18n::render(
                   "kernel.diagnostic-likelihood-ratio.derived.other_likelihood_ratio.positive",
                   "Positive likelihood ratio, for reference"),
         other},
    };
    const auto size = sizes.find(likelihood_ratio::axis);
    // Until there is a usable size, the two ratios are shown without the rows that depend on the
    // counts.
    if (size == sizes.end() || !(size->second >= 1)) return rows;
    // The size is made whole first, so the limits belong to a count that can be recruited;
    // half_width takes the size as it is given, so the two can differ slightly.
    const double n1 = arm_counts::whole_count(size->second);
    const double z = dist::norm_upper_quantile(values.num("alpha").value_or(0.05) / 2);
    const double s = design->log_standard_error(n1);
    rows.push_back({"non_diseased",
                    i18n::render("kernel.diagnostic-likelihood-ratio.derived.non_diseased",
                                 "Non-diseased participants (the ratio times the diseased)"),
                    arm_counts::whole_count(design->k * n1)});
    // The limits are symmetric on the log scale and not around the ratio: for a ratio of 8 with
    // z·s = 0.596 they are about 4.41 and 14.52.
    rows.push_back({"lower_limit",
                    i18n::render("kernel.diagnostic-likelihood-ratio.derived.lower_limit",
                                 "Lower confidence limit of the likelihood ratio at these counts"),
                    lr * std::exp(-z * s)});
    rows.push_back({"upper_limit",
                    i18n::render("kernel.diagnostic-likelihood-ratio.derived.upper_limit",
                                 "Upper confidence limit of the likelihood ratio at these counts"),
                    lr * std::exp(z * s)});
    return rows;
}

std::vector<Reference> LikelihoodRatio::references() const {
    return {
        {"simel1991",
         "Simel DL, Samsa GP, Matchar DB. Likelihood ratios with confidence: sample size "
         "estimation for diagnostic test studies. J Clin Epidemiol. 1991;44:763-770."},
        {"hajiantilaki2014",
         "Hajian-Tilaki K. Sample size estimation in diagnostic test studies of biomedical "
         "informatics. J Biomed Inform. 2014;48:193-204."},
    };
}

}  // namespace sorvelt::diagnostic
