/*
 * Computes the power of a two-arm trial with exponential event times, either from a normal
 * approximation or by running the log-rank test on simulated trials. read_trial comes first: it
 * turns the context's inputs into a checked Trial, and both routes take that Trial. The formula
 * route runs from formula_power through standard_errors and errors_with to frame_power; the
 * simulated route runs from simulated_power through simulated_trial and simulated_arms to the
 * harness. Bad input comes back as a ComputeError naming an input, while a missing harness throws.
 * No state is kept between calls.
 */
#include "methods/survival/logrank_exponential/logrank_exponential_power.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/simulated_trial_limit.hpp"

namespace sorvelt::survival::logrank_exponential {
namespace {

using inputs::required;
using i18n::Arg;
using inputs::refused;

// The first check the trial fails, in the order the refusals are documented.
std::optional<ComputeError> first_refusal(const Trial& t) {
    // The checks are written as !(x > 0) rather than x <= 0 because a NaN fails every ordered
    // comparison: x <= 0 would let it through, the negated form refuses it.
    if (!(t.hazard_control > 0)) {
        return refused("hazard_control",
                       i18n::render("kernel.survival-logrank-exponential.refusal.hazard_control",
                                    "the control hazard must be positive"));
    }
    // The treatment hazard is derived, so the refusal names the input that moved it. With λ_C =
    // 0.5 a reduction of 0.2 leaves 0.3 and passes, 0.5 leaves 0 and is refused, and a negative
    // reduction raises λ_T and passes.
    if (!(t.hazard_treatment() > 0)) {
        return refused(
            "hazard_difference",
            i18n::render("kernel.survival-logrank-exponential.refusal.hazard_difference",
                         "a hazard reduction of {reduction} leaves the treatment hazard at "
                         "{lambda_t}; it must stay positive",
                         {{"reduction", Arg::real(t.hazard_difference)},
                          {"lambda_t", Arg::real(t.hazard_treatment())}}));
    }
    if (!(t.accrual > 0)) {
        return refused("accrual_duration",
                       i18n::render("kernel.survival-logrank-exponential.refusal.accrual_duration",
                                    "the accrual period must be positive"));
    }
    // Zero is a valid follow-up: the study then ends as recruitment closes, and total time equals
    // the accrual period, already known to be positive here.
    if (!(t.follow_up >= 0)) {
        return refused(
            "follow_up_duration",
            i18n::render("kernel.survival-logrank-exponential.refusal.follow_up_duration",
                         "the follow-up period cannot be negative"));
    }
    // The size is a double and need not be whole here; 1.5 passes, and the formula route uses it
    // unrounded.
    if (!(t.per_arm >= 1)) {
        return refused(
            "participants_per_arm",
            i18n::render("kernel.survival-logrank-exponential.refusal.participants_per_arm",
                         "at least one participant per arm is required"));
    }
    return std::nullopt;
}

// σ₀ and σ₁ from a variance function φ(λ, η) of one arm.
template <class Phi>
StandardErrors errors_with(const Trial& t, NullVariance form, Phi&& phi) {
    // Neither arm is rounded, so power varies smoothly with n: 33 per arm at r = 1.1 gives n_t =
    // 36.3 here, where simulated_arms makes it 37.
    const double n = t.per_arm;
    const double n_t = t.allocation * t.per_arm;
    const double lambda_t = t.hazard_treatment();
    // The arms are independent, so the variance of the hazard difference is the sum of each arm's
    // φ over its own size. Every form shares this value as the alternative's standard error.
    const double alternative =
        std::sqrt(phi(t.hazard_control, t.loss_control) / n + phi(lambda_t, t.loss_treatment) / n_t);
    // The two weights are each arm's share of the participants and sum to 1. At r = 2 they are 1/3
    // and 2/3, so hazards 0.5 and 0.3 pool to about 0.367, nearer the larger arm.
    const double q_c = 1 / (1 + t.allocation);
    const double q_t = t.allocation / (1 + t.allocation);
    const double pooled = q_c * t.hazard_control + q_t * lambda_t;
    switch (form) {
        case NullVariance::conditional_own_losses:
            return {std::sqrt(phi(pooled, t.loss_control) / n + phi(pooled, t.loss_treatment) / n_t),
                    alternative};
        // Pooling the losses as well gives both arms the same φ, which is why it factors out of
        // 1/n + 1/n_t. When the loss hazards are equal this matches conditional_own_losses.
        case NullVariance::conditional: {
            const double pooled_loss = q_c * t.loss_control + q_t * t.loss_treatment;
            return {std::sqrt((1 / n + 1 / n_t) * phi(pooled, pooled_loss)), alternative};
        }
        case NullVariance::unconditional:
            break;
    }
    return {alternative, alternative};
}

ComputeError margin_refusal_of_simulation() {
    return refused(
        "route",
        i18n::render("kernel.survival-logrank-exponential.refusal.route.margin",
                     "the simulated route runs the log-rank test, which has no margin form; "
                     "choose the formula route with Ruda's unconditional variance under a "
                     "superiority, non-inferiority or equivalence frame"));
}

// The trial the harness draws, the arm with the lower hazard under the
// alternative as the second (tested) arm.
std::expected<sim::survival::SurvivalTrial, ComputeError> simulated_trial(const Trial& t) {
    using sim::survival::Accrual;
    using sim::survival::PiecewiseHazard;
    using sim::survival::SurvivalTrial;
    // The arm sizes are settled before any hazard or accrual object is built, so a size refusal is
    // the one returned when several would apply.
    const auto arms = simulated_arms(t);
    if (!arms) return std::unexpected(arms.error());
    const auto control = PiecewiseHazard::constant(t.hazard_control);
    if (!control) return std::unexpected(control.error());
    const auto treatment = PiecewiseHazard::constant(t.hazard_treatment());
    if (!treatment) return std::unexpected(treatment.error());
    const auto loss_control = PiecewiseHazard::constant(t.loss_control);
    if (!loss_control) return std::unexpected(loss_control.error());
    const auto loss_treatment = PiecewiseHazard::constant(t.loss_treatment);
    if (!loss_treatment) return std::unexpected(loss_treatment.error());
    auto accrual = Accrual::truncated_exponential(t.accrual, t.shape);
    if (!accrual) return std::unexpected(accrual.error());

    SurvivalTrial trial;
    trial.control = *control;
    trial.treatment = *treatment;
    trial.loss_control = *loss_control;
    trial.loss_treatment = *loss_treatment;
    trial.accrual = std::move(*accrual);
    trial.follow_up = t.follow_up;
    trial.n_control = arms->control;
    trial.n_treatment = arms->treatment;
    // Hazard, losses and size must move together, or an arm would be drawn with the other's
    // dropout or count. For λ_C = 0.3 and δ = −0.2 the treatment hazard is 0.5; after the swap the
    // control slot holds 0.5 and the treatment slot 0.3. Accrual and follow-up are common to both
    // arms and stay put.
    if (t.hazard_difference < 0) {
        std::swap(trial.control, trial.treatment);
        std::swap(trial.loss_control, trial.loss_treatment);
        std::swap(trial.n_control, trial.n_treatment);
    }
    return trial;
}

}  // namespace

std::optional<NullVariance> null_variance(std::string_view option) {
    if (option == "conditional_own_losses") return NullVariance::conditional_own_losses;
    if (option == "conditional") return NullVariance::conditional;
    if (option == "unconditional") return NullVariance::unconditional;
    return std::nullopt;
}

std::expected<Trial, ComputeError> read_trial(const PowerContext& ctx) {
    Trial t{};
    // Each row binds a source map, an id and a reference into t, so the loop fills the Trial
    // directly. The row order decides which missing input is reported; follow-up and arm size are
    // read from sizes, the rest from nums.
    struct Input {
        const IdMap<double>& from;
        std::string_view id;
        double& into;
    };
    const Input inputs[] = {
        {ctx.nums, "hazard_control", t.hazard_control},
        {ctx.nums, "hazard_difference", t.hazard_difference},
        {ctx.nums, "accrual_duration", t.accrual},
        {ctx.sizes, "follow_up_duration", t.follow_up},
        {ctx.nums, "accrual_shape", t.shape},
        {ctx.nums, "loss_hazard_control", t.loss_control},
        {ctx.nums, "loss_hazard_treatment", t.loss_treatment},
        {ctx.sizes, "participants_per_arm", t.per_arm},
    };
    for (const Input& input : inputs) {
        const auto value = required(input.from, input.id);
        if (!value) return std::unexpected(value.error());
        input.into = *value;
    }
    t.allocation = reads::allocation_ratio(ctx.nums);
    // The range checks wait until every field is filled, since the treatment hazard needs two of
    // them. A missing input is therefore reported ahead of an out-of-range one.
    if (auto refusal = first_refusal(t)) return std::unexpected(std::move(*refusal));
    return t;
}

StandardErrors standard_errors(const Trial& t, NullVariance form) {
    // Total study time is measured from the first possible entry: an accrual of 1 and a follow-up
    // of 2 give 3.
    const double total = t.accrual + t.follow_up;
    return errors_with(t, form, [&](double lambda, double eta) {
        return phi(lambda, eta, t.shape, t.accrual, total);
    });
}

StandardErrors unbounded_standard_errors(const Trial& t, NullVariance form) {
    // The limit function takes just the event and loss hazards: with no end to follow-up, the
    // accrual period and entry shape no longer matter.
    return errors_with(t, form, phi_unbounded);
}

double frame_power(const StandardErrors& se, double effect, bool one_sided,
                   const Analysis& analysis) {
    // Works on a copy because the analysis is the caller's. Taking the margin's absolute value
    // lets one entered on either side of zero give the same power.
    Analysis absolute = analysis;
    absolute.frame.margin = std::fabs(analysis.frame.margin);
    // The null standard error is wrapped in a function that ignores its argument, so it stays the
    // same at whatever value the shared routine evaluates it.
    return z_approx::two_se_frame_power([&](double) { return se.null; }, one_sided, absolute,
                                        effect, se.alternative, 0.0);
}

std::expected<double, ComputeError> formula_power(const Trial& trial, std::string_view variance,
                                                  bool one_sided, const Analysis& analysis) {
    const auto form = null_variance(variance);
    if (!form) {
        return std::unexpected(refused(
            "variance",
            i18n::render("kernel.survival-logrank-exponential.refusal.variance.unknown",
                         "`{other}` is not one of the variance options",
                         {{"other", Arg::from(variance)}})));
    }
    // This check needs the parsed form, so an unknown option is refused before the margin is
    // looked at.
    if (*form != NullVariance::unconditional && analysis.frame.has_margin()) {
        return std::unexpected(refused(
            "variance",
            i18n::render("kernel.survival-logrank-exponential.refusal.variance.margin",
                         "the conditional (pooled-hazard) form does not extend to a margin (Ruda "
                         "§7.2.5.1); choose the unconditional variance under a superiority, "
                         "non-inferiority or equivalence frame")));
    }
    return frame_power(standard_errors(trial, *form), trial.hazard_difference, one_sided,
                       analysis);
}

std::expected<sim::survival::ArmSizes, ComputeError> simulated_arms(const Trial& trial) {
    // The 1e-9 absorbs floating-point noise ahead of rounding up: 1.1 × 100 comes out a hair above
    // 110, and a bare ceil would recruit 111. A true fraction still rounds up, 36.3 to 37.
    return sim::survival::SurvivalTrial::arm_sizes(
        "participants_per_arm", trial.per_arm, std::ceil(trial.allocation * trial.per_arm - 1e-9));
}

std::expected<double, ComputeError> simulated_power(const Trial& trial, bool one_sided,
                                                    const PowerContext& ctx) {
    if (ctx.analysis.frame.has_margin()) return std::unexpected(margin_refusal_of_simulation());
    // read_trial does not check the sign of the loss hazards, so the simulated route does it
    // before building hazards from them.
    if (trial.loss_control < 0 || trial.loss_treatment < 0) {
        return std::unexpected(refused(
            "loss_hazard_control",
            i18n::render("kernel.survival-logrank-exponential.refusal.loss_hazard_control",
                         "a loss hazard cannot be negative")));
    }
    const auto drawn = simulated_trial(trial);
    if (!drawn) return std::unexpected(drawn.error());
    // A missing harness is a mistake in the calling code, not in the user's input, hence an
    // exception. The test must come before the harness is dereferenced below.
    if (ctx.simulation == nullptr) {
        throw ProgrammingError(
            "survival-logrank-exponential: the simulated route needs the run's simulation");
    }
    const double alpha = ctx.analysis.alpha;
    // The critical value is the same for every replicate, so it is computed once. Two-sided
    // testing halves alpha: 0.05 two-sided and 0.025 one-sided both give about 1.96.
    const double critical = dist::norm_upper_quantile(one_sided ? alpha : alpha / 2);
    const sim::survival::SurvivalTrial& t = *drawn;
    // The size of the job is checked before the run starts, and a refusal is returned in place of
    // an estimate.
    if (auto within = within_simulated_work("participants_per_arm", t, *ctx.simulation); !within)
        return std::unexpected(std::move(within).error());
    const auto outcome = ctx.simulation->run([&t, one_sided, critical](sim::Rng& rng) {
        return t.rejects(rng, sim::survival::Weight::logrank(), one_sided, critical);
    });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

}  // namespace sorvelt::survival::logrank_exponential
