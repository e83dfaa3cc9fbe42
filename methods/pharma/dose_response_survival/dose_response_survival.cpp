/*
 * Computes the power of a one-sided contrast test on exponential hazards, and the rows shown
 * beside a result. Both paths go through terms(), which checks the inputs and reduces them to the
 * contrast's value and two variances per participant of group 1, so the rows describe the same
 * quantities the power is taken from. They treat failure differently: power() returns the error,
 * while derived_extras() returns no rows. The size enters after the terms are built, which lets
 * one set of terms serve any size of group 1.
 */
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/exponential_entry.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::dose_response_survival {
namespace {

using i18n::Arg;

}  // namespace

// The spans are matched by position: element i of coefficients, shares and hazards belongs to the
// same group. All checks come before the arithmetic, which indexes the three without testing
// lengths again.
std::expected<SurvivalTerms, ComputeError> terms(std::span<const double> coefficients,
                                                 std::span<const double> shares,
                                                 std::span<const double> hazards, double accrual,
                                                 double duration) {
    auto contrast = dose_response::Contrast::make(coefficients, shares);
    if (!contrast) return std::unexpected(contrast.error());
    if (auto fits = dose_response::check_length("hazard_rate", hazards.size(), coefficients.size());
        !fits) {
        return std::unexpected(fits.error());
    }
    for (const double lambda : hazards) {
        // The negated form also refuses NaN, which a plain lambda <= 0 would let through. A hazard
        // of zero would give an event probability of zero and make its variance term 0/0.
        if (!(std::isfinite(lambda) && lambda > 0)) {
            return std::unexpected(inputs::refused(
                "hazard_rate",
                i18n::render("kernel.pharma-dose-response-survival.refusal.hazard_rate",
                             "every group's hazard rate must be positive; got {bad}",
                             {{"bad", Arg::real(lambda)}})));
        }
    }
    if (!(std::isfinite(accrual) && accrual > 0)) {
        return std::unexpected(inputs::refused(
            "accrual_duration",
            i18n::render("kernel.pharma-dose-response-survival.refusal.accrual_duration",
                         "the accrual period must be positive; got {accrual}",
                         {{"accrual", Arg::real(accrual)}})));
    }
    // Equality is allowed: the study may end at the moment accrual closes, leaving the last
    // entrants no follow-up.
    if (!(std::isfinite(duration) && duration >= accrual)) {
        return std::unexpected(inputs::refused(
            "study_duration",
            i18n::render("kernel.pharma-dose-response-survival.refusal.study_duration",
                         "the study's total duration ({duration}) is shorter than its accrual "
                         "period ({accrual}); the total includes the accrual, so it is at least "
                         "as long",
                         {{"duration", Arg::real(duration)}, {"accrual", Arg::real(accrual)}})));
    }
    // Uniform entry, no loss to follow-up.
    const auto probability = [&](double lambda) {
        return exponential_entry::event_probability(lambda, 0, 0, accrual, duration);
    };
    // A reference into the contrast, so the vector may be moved out only after the loop below has
    // finished with it.
    const std::vector<double>& r = contrast->relative_sizes;
    std::vector<double> p;
    p.reserve(hazards.size());
    double sum = 0;
    double delta = 0;
    double v1 = 0;
    for (std::size_t i = 0; i < hazards.size(); ++i) {
        const double lambda = hazards[i];
        const double c = coefficients[i];
        p.push_back(probability(lambda));
        sum += lambda;
        // The sign is kept. Coefficients -3, -1, 1, 3 with hazards 0.4, 0.3, 0.2, 0.1 give -1.2 -
        // 0.3 + 0.2 + 0.3 = -1, negative because the hazard falls as the dose rises.
        delta += c * lambda;
        // Dividing by the relative size and the event probability makes a small group, or one with
        // few events, weigh more in the variance. In the example above, group 1 has relative size
        // 1 and adds 9 · 0.16 / P = 1.44 / P.
        v1 += c * c * lambda * lambda / (r[i] * p.back());
    }
    // The event probability for the null variance is evaluated at this average hazard, here 0.25;
    // it is not the average of the groups' probabilities, which differs because the probability is
    // not linear in the hazard.
    const double mean = sum / static_cast<double>(hazards.size());
    const double v0 = mean * mean * contrast->coefficient_load() / probability(mean);
    // Taken before the return statement, whose first element moves the relative sizes out of the
    // contrast.
    const double total = contrast->total_relative_size();
    // The coefficients are kept as a view, not a copy, so the caller's array must outlive the
    // returned terms. The other members own their values.
    return SurvivalTerms{std::move(contrast->relative_sizes),
                         coefficients,
                         std::move(p),
                         delta,
                         mean,
                         v0,
                         v1,
                         total};
}

}  // namespace sorvelt::pharma::dose_response_survival

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// The order here is coefficients, hazards, shares, whereas terms() takes the shares second. All
// three have the same type, so a swap would compile without a warning. The spans are views and
// must not outlive the storage behind them.
struct Entries {
    std::span<const double> coefficients, hazards, shares;
    double accrual, duration;
};

// The canonical entries the terms read; nothing when one is missing.
std::optional<Entries> entries_of(const Values& values) {
    const auto coefficients = values.vector("contrast_coefficients");
    const auto shares = values.vector("group_share");
    const auto hazards = values.vector("hazard_rate");
    const auto accrual = values.num("accrual_duration");
    const auto duration = values.num("study_duration");
    if (!coefficients || !shares || !hazards || !accrual || !duration) return std::nullopt;
    return Entries{*coefficients, *hazards, *shares, *accrual, *duration};
}

}  // namespace

std::string_view DoseResponseSurvival::id() const {
    return "pharma-dose-response-survival";
}

MethodMeta DoseResponseSurvival::metadata() const {
    // The first value repeats the literal returned by id(); the two have to be changed together.
    return MethodMeta{
        "pharma-dose-response-survival",
        "M18",
        "Dose–response, time to event (linear contrast of exponential hazards)",
        "Sizes a parallel trial of a control and several doses with a time-to-event endpoint for "
        "one pre-specified linear contrast of the groups' constant hazard rates — a trend in the "
        "hazard or the median, the doses against the control — with uniform entry over an "
        "accrual period and a fixed study duration, by Ruda's §11.3 normal approximation with "
        "Lachin and Foulkes's exponential variances. The groups may be of unequal sizes; the "
        "test is one-sided.",
        {"dose-response", "dose–response", "dose response", "linear contrast", "survival",
         "time to event", "time to progression", "hazard rate", "median survival", "exponential",
         "several survival curves", "Lachin", "Ruda 11.3"},
        {"pharma", "dose-response", "survival", "time-to-event", "multi-arm"},
        Maturity::beta,
    };
}

std::span<const std::string_view> DoseResponseSurvival::admitted_modifiers() const {
    // Dropout does not enter the event probabilities, which assume no loss to follow-up; it
    // appears in the plan clause as extra participants recruited.
    return admitted::dropout_only;
}

std::string_view DoseResponseSurvival::effect_param() const {
    // The effect is not an entry that power() reads. It is worked out from coefficients and
    // hazards, and derived_extras() reports it under this same id.
    return "contrast_value";
}

std::expected<double, ComputeError> DoseResponseSurvival::power(const PowerContext& ctx) const {
    // Inputs are read one by one, and the first that is missing decides the error returned.
    const auto coefficients = ctx.vector("contrast_coefficients");
    if (!coefficients) return std::unexpected(coefficients.error());
    const auto hazards = ctx.vector("hazard_rate");
    if (!hazards) return std::unexpected(hazards.error());
    const auto shares = ctx.vector("group_share");
    if (!shares) return std::unexpected(shares.error());
    const auto accrual = inputs::required(ctx.nums, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    const auto duration = inputs::required(ctx.nums, "study_duration");
    if (!duration) return std::unexpected(duration.error());
    const auto t =
        dose_response_survival::terms(*coefficients, *shares, *hazards, *accrual, *duration);
    if (!t) return std::unexpected(t.error());
    // Equal hazards cancel because the coefficients sum to zero: at 0.2 throughout, -3, -1, 1, 3
    // give -0.6 - 0.2 + 0.2 + 0.6 = 0. More participants cannot help then, so this is refused
    // before the size is read.
    if (dose_response::negligible(t->delta, *coefficients, *hazards))
        return std::unexpected(dose_response::no_effect("hazard_rate"));
    const auto n1 = dose_response::reference_size(ctx.sizes);
    if (!n1) return std::unexpected(n1.error());
    // One-sided by construction: α is the level of that one test.
    return dose_response::power(t->null_variance, t->alternative_variance, *n1, t->delta, true,
                                ctx.analysis);
}

std::vector<DerivedExtra> DoseResponseSurvival::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto in = entries_of(values);
    // Missing or refused inputs yield an empty list and no message; the reason for a refusal is
    // available from power().
    if (!in) return {};
    const auto t = dose_response_survival::terms(in->coefficients, in->shares, in->hazards,
                                                 in->accrual, in->duration);
    if (!t) return {};
    std::vector<DerivedExtra> rows;
    // Group numbers in the ids start at 1, so median_survival_1 is the control. A hazard of 0.1
    // gives ln 2 / 0.1, about 6.93, in the time unit of the hazards.
    for (std::size_t i = 0; i < in->hazards.size(); ++i) {
        rows.push_back({"median_survival_" + std::to_string(i + 1),
                        i18n::render("kernel.pharma-dose-response-survival.derived.median_survival",
                                     "Median survival time in group {group}, ln 2 over its hazard",
                                     {{"group", Arg::integer(static_cast<std::int64_t>(i + 1))}}),
                        std::numbers::ln2 / in->hazards[i]});
    }
    rows.push_back({"mean_hazard",
                    i18n::render("kernel.pharma-dose-response-survival.derived.mean_hazard",
                                 "Average of the groups' hazards, at which the null hypothesis's "
                                 "variance is taken"),
                    t->mean_hazard});
    rows.push_back({"contrast_value",
                    i18n::render("kernel.pharma-dose-response-survival.derived.contrast_value",
                                 "Value of the contrast, the sum of coefficient times hazard rate"),
                    t->delta});
    // The literal true marks the test as one-sided and has to agree with the one in power(), or
    // the closed-form total would belong to a different test.
    const auto total =
        dose_response::closed_form_total(values, sizes, true, t->delta, t->null_variance,
                                         t->alternative_variance, t->total_relative_size);
    for (DerivedExtra& row : dose_response::plan_rows(t->relative_sizes, sizes, total))
        rows.push_back(std::move(row));
    if (const auto v = sizes.find(dose_response::size_axis); v != sizes.end()) {
        // Uses the same rounded groups as the participants' total, so both rows describe one plan.
        // The event sum itself is left unrounded: groups of 20 and 40 with probabilities 0.5 and
        // 0.25 give 10 + 10 = 20.
        const std::vector<double> groups = dose_response::group_sizes(t->relative_sizes, v->second);
        double events = 0;
        for (std::size_t i = 0; i < groups.size(); ++i)
            events += groups[i] * t->event_probabilities[i];
        rows.push_back({"events_expected",
                        i18n::render("kernel.pharma-dose-response-survival.derived.events_expected",
                                     "Events expected by the end of the study, across all groups"),
                        events});
    }
    // A median at a hazard so small that ln 2/λ overflows is no number to show.
    std::erase_if(rows, [](const DerivedExtra& row) { return !std::isfinite(row.value); });
    // The filter above must stay the last step, since a row added after it would be returned
    // unchecked.
    return rows;
}

std::vector<Reference> DoseResponseSurvival::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.3, Equations 11.8-11.10, the example "
         "and Tables 11.4-11.6."},
        {"lachin1986",
         "Lachin JM, Foulkes MA. Evaluation of sample size and power for analyses of survival "
         "with allowance for nonuniform patient entry, losses to follow-up, noncompliance, and "
         "stratification. Biometrics. 1986;42(3):507-519."},
    };
}

}  // namespace sorvelt::pharma
