/*
 * Serves two catalogue entries from one type: the stored flag settles the id, the descriptive text
 * and the references, while the power calculation follows one path for both. That path builds a
 * validated design from the canonical values, checks the two sizes, follow-up and participants,
 * and hands all of it to the computing core. The first failing step ends the calculation and its
 * error is returned unchanged. The object holds no state apart from the flag, so a call leaves
 * nothing behind for the next one.
 */
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample_model.hpp"

namespace sorvelt::survival {

std::string_view OneSampleWu::id() const {
    return IdPair{"survival-one-sample-cure", "survival-one-sample-weibull"}.pick(flag_);
}

MethodMeta OneSampleWu::metadata() const {
    const std::vector<std::string> tags = {"survival", "time-to-event", "single-arm", "phase II"};
    // The ids written out in these two branches repeat the pair in id(), so a renamed entry has to
    // be changed in both places.
    if (cure_model()) {
        return MethodMeta{
            "survival-one-sample-cure",
            "M5",
            "One-sample cure-model test (Wu)",
            "Sizes a single-arm phase II survival trial against a historical control when a "
            "fraction of patients are cured: a Weibull mixture-cure model with a known shape, the "
            "new treatment improving the cured fraction, the short-term hazard, or both, tested "
            "by Wu's one-sample test of observed against expected events with uniform accrual and "
            "a follow-up period.",
            {"cure model", "mixture cure", "cure rate", "cured fraction", "long-term survivors",
             "single-arm survival", "phase II survival", "historical control", "Wu"},
            tags,
            Maturity::validated,
        };
    }
    return MethodMeta{
        "survival-one-sample-weibull",
        "M5",
        "One-sample log-rank test, Weibull survival (Wu)",
        "Sizes a single-arm phase II survival trial against a historical control's Weibull "
        "survival by the one-sample log-rank test of observed against expected events — Wu's "
        "exact variance under the alternative — with uniform accrual and a follow-up period; the "
        "exponential is the shape 1 case.",
        {"one-sample log-rank", "one-sample logrank", "single-arm survival", "phase II survival",
         "historical control", "Weibull", "Wu", "Finkelstein"},
        tags,
        Maturity::validated,
    };
}

std::span<const std::string_view> OneSampleWu::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view OneSampleWu::effect_param() const {
    // design_from reads the effect under this same key, so the two strings must stay equal.
    return "log_hazard_reduction";
}

std::expected<double, ComputeError> OneSampleWu::power(const PowerContext& ctx) const {
    const auto design = wu_one_sample::design_from(flag_, ctx.nums, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto follow_up = inputs::required(ctx.sizes, "follow_up_duration");
    if (!follow_up) return std::unexpected(follow_up.error());
    if (*follow_up < 0) {
        return std::unexpected(ComputeError::invalid_parameter(
            "follow_up_duration",
            i18n::render("methods.survival.wu_one_sample.refusal.follow_up_duration.negative",
                         "the follow-up cannot be negative")));
    }
    // Zero accrual with follow-up 2 passes, and so does accrual 3 with follow-up 0; 0 with 0 is
    // refused. The negated comparison also stops a NaN follow-up, which the test for a negative
    // value lets through.
    if (!(design->accrual + *follow_up > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "follow_up_duration",
            i18n::render("methods.survival.wu_one_sample.refusal.follow_up_duration.length",
                         "the study needs some length: accrual plus follow-up must be positive")));
    }
    const auto n = inputs::required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // The count is a double and need not be whole: 20.5 passes, while 0.5 and NaN are refused.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants", i18n::render("methods.survival.wu_one_sample.refusal.participants",
                                         "at least one participant is required")));
    }
    // The true argument selects the finite follow-up branch of the integrals; with false the core
    // would ignore the follow-up value and integrate until practically all uncured patients have
    // had their event.
    return wu_one_sample::power(*design, true, ctx.analysis, *n, *follow_up);
}

std::vector<Reference> OneSampleWu::references() const {
    if (cure_model()) {
        return {
            {"wu2015a",
             "Wu J. Single-arm phase II trial design under parametric cure models. Pharm Stat. "
             "2015;14(3):226-232."},
            {"pass713", "NCSS. PASS 2026 chapter 713, One-Sample Cure Model Tests."},
        };
    }
    return {
        {"wu2015b",
         "Wu J. Sample size calculation for the one-sample log-rank test. Pharm Stat. "
         "2015;14(1):26-33."},
        {"pass714", "NCSS. PASS 2026 chapter 714, One-Sample Logrank Tests Assuming a Weibull "
                    "Model (Wu)."},
    };
}

}  // namespace sorvelt::survival
