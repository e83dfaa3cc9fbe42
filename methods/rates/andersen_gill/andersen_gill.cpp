/*
 * Turns a design with recurrent events into the power of a robust Wald test on the log rate ratio.
 * In power, read_design checks the inputs, expected_events gives the control subject's event
 * moments, these form a variance per subject, and two normal tails go to ratio_frame_power. The
 * variant conversions map a rate ratio to and from the canonical logarithm that power reads. The
 * derived rows take their own, more lenient reading of the values, so they can appear where power
 * would refuse. No state is kept between calls.
 */
#include "methods/rates/andersen_gill/andersen_gill.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/rates/rate_checks.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/ratio_frame.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

using andersen_gill::ExpectedEvents;
using i18n::Arg;
using reads::num_or;

constexpr std::string_view kernel_id = "rates-andersen-gill";

// A required input above 0, refused naming `what`.
std::expected<double, ComputeError> positive(const PowerContext& ctx, std::string_view id,
                                             const std::string& what) {
    // An absent input and an unacceptable one both come back as an error. The result named bad
    // converts to true when the check passes, hence the negation.
    const auto x = inputs::required(ctx.nums, id);
    if (!x) return x;
    if (auto bad = check_positive(id, what, *x); !bad) return std::unexpected(bad.error());
    return x;
}

// An input that is 0 when absent and refused when negative or not finite.
std::expected<double, ComputeError> non_negative(const PowerContext& ctx, std::string_view id,
                                                 const std::string& what) {
    // Zero itself is accepted, so a trial without accrual or loss can be entered outright or by
    // leaving the input out. The finiteness test turns away NaN and infinity.
    const double x = num_or(ctx.nums, id, 0.0);
    if (std::isfinite(x) && x >= 0) return x;
    return std::unexpected(
        refused(id, i18n::render("kernel.rates-andersen-gill.refusal.nonnegative",
                                 "{what} must be zero or positive, got {x}",
                                 {{"what", Arg::from(what)}, {"x", Arg::real(x)}})));
}

std::expected<double, ComputeError> dispersion(const PowerContext& ctx, std::string_view id) {
    const double x = num_or(ctx.nums, id, 0.0);
    if (std::isfinite(x) && x >= 0) return x;
    return std::unexpected(refused(
        id, i18n::render("kernel.rates-andersen-gill.refusal.dispersion",
                         "a dispersion must be zero or positive, got {x}", {{"x", Arg::real(x)}})));
}

// One evaluation's design, read in the order its inputs are checked.
struct Design {
    // read_design fills these by position and all are doubles, so a new order here must be
    // repeated there or values swap silently. ratio is treatment subjects per control subject.
    // Rates and times must share one time unit, since the events depend on products such as
    // loss_rate times follow_up.
    double beta, shape, scale, follow_up, accrual, loss_rate, phi_control, phi_treatment, ratio, n;
};

std::expected<Design, ComputeError> read_design(const PowerContext& ctx) {
    const auto beta = inputs::required(ctx.nums, "log_rate_ratio");
    if (!beta) return std::unexpected(beta.error());
    if (!std::isfinite(*beta)) {
        return std::unexpected(refused(
            "log_rate_ratio", i18n::render("kernel.rates-andersen-gill.refusal.log_rate_ratio",
                                           "the log rate ratio must be finite")));
    }
    const auto shape =
        positive(ctx, "weibull_shape",
                 i18n::render("kernel.rates-andersen-gill.clause.shape", "the Weibull shape"));
    if (!shape) return std::unexpected(shape.error());
    const auto scale =
        positive(ctx, "weibull_scale",
                 i18n::render("kernel.rates-andersen-gill.clause.scale", "the Weibull scale"));
    if (!scale) return std::unexpected(scale.error());
    const auto follow_up =
        positive(ctx, "follow_up_time",
                 i18n::render("kernel.rates-andersen-gill.clause.follow_up", "the follow-up time"));
    if (!follow_up) return std::unexpected(follow_up.error());
    const auto accrual =
        non_negative(ctx, "accrual_time",
                     i18n::render("kernel.rates-andersen-gill.clause.accrual", "the accrual time"));
    if (!accrual) return std::unexpected(accrual.error());
    const auto loss = non_negative(
        ctx, "loss_rate", i18n::render("kernel.rates-andersen-gill.clause.loss", "the loss rate"));
    if (!loss) return std::unexpected(loss.error());
    const auto phi_control = dispersion(ctx, "dispersion_control");
    if (!phi_control) return std::unexpected(phi_control.error());
    const auto phi_treatment = dispersion(ctx, "dispersion_treatment");
    if (!phi_treatment) return std::unexpected(phi_treatment.error());
    const auto ratio = allocation(ctx.nums);
    if (!ratio) return std::unexpected(ratio.error());
    const auto n = inputs::required(ctx.sizes, two_groups::group_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that NaN is refused too. A fractional size passes, which lets a
    // total of 304 at 2:1 be evaluated at 101.33 control subjects.
    if (!(*n >= 1)) {
        return std::unexpected(
            refused(two_groups::group_axis,
                    i18n::render("kernel.rates-andersen-gill.refusal.subjects_per_arm",
                                 "at least one subject per arm is required")));
    }
    return Design{*beta, *shape,       *scale,         *follow_up, *accrual,
                  *loss, *phi_control, *phi_treatment, *ratio,     *n};
}

}  // namespace

std::string_view AndersenGill::id() const {
    return kernel_id;
}

MethodMeta AndersenGill::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M4",
        "Recurrent events, Andersen–Gill rate ratio (Tang & Fitzpatrick)",
        "Sizes a two-arm trial whose subjects can have the event repeatedly — "
        "hospitalisations, exacerbations, falls — analysed by the Andersen–Gill extension of the "
        "Cox model, for the robust Wald test of the event-rate ratio: a Weibull baseline rate, "
        "uniform accrual, exponential loss to follow-up and a between-subject dispersion in each "
        "arm.",
        {"Andersen-Gill", "recurrent events", "repeated events", "hospitalisations",
         "exacerbations", "counting process", "robust Wald", "Tang Fitzpatrick",
         "event-rate ratio"},
        {"counts", "rates", "recurrent", "two-group", "survival"},
        Maturity::validated,
    };
}

std::span<const std::string_view> AndersenGill::admitted_modifiers() const {
    return admitted::parallel_ratio;
}

std::string_view AndersenGill::effect_param() const {
    return "log_rate_ratio";
}

// Zero on the log scale, that is a rate ratio of 1.
std::optional<EffectNull> AndersenGill::effect_null() const {
    return 0.0;
}

std::expected<double, ComputeError> AndersenGill::power(const PowerContext& ctx) const {
    const auto d = read_design(ctx);
    if (!d) return std::unexpected(d.error());
    const ExpectedEvents events =
        andersen_gill::expected_events(d->scale, d->shape, d->loss_rate, d->accrual, d->follow_up);
    const double m1 = events.m1;
    // Events beyond the largest double are many, not none: the variance
    // below is then formed from their logarithms.
    if (!(m1 > 0)) {
        // The variance divides by m1, so a design without events has to stop here; NaN lands here
        // as well. The refusal is attached to the scale, to which m1 is proportional.
        return std::unexpected(refused(
            "weibull_scale", i18n::render("kernel.rates-andersen-gill.refusal.weibull_scale",
                                          "no events are expected under these inputs")));
    }
    const double theta = std::exp(d->beta);
    // p is the treatment arm's share of all subjects, while n counts controls alone: at a ratio of
    // 2 and n = 50, p is 2/3 and the total is 150.
    const double p = d->ratio / (1 + d->ratio);
    const double total = (1 + d->ratio) * d->n;
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The robust variance of β̂ per subject, at the anticipated ratio.
    // Without dispersion m₂ does not enter, even where it is beyond the
    // largest double (a shape in the thousands).
    const double dispersion = d->phi_control / (1 - p) + d->phi_treatment / p;
    // Both branches form the same sum: a counting part 1/((1 − p)m₁) + 1/(pθm₁) and a dispersion
    // part 2m₂/m₁² times the weighted dispersions. With p = 0.5 and dispersions 0.8 and 0.4 that
    // weight is 1.6 + 0.8 = 2.4. The second branch takes m₂/m₁² as exp(ln m₂ − 2 ln m₁), because
    // infinity over infinity would give NaN.
    const double v =
        std::isfinite(m1) && std::isfinite(events.m2)
            ? 1 / ((1 - p) * m1) + 1 / (p * theta * m1) +
                  (dispersion > 0 ? 2 * events.m2 * dispersion / (m1 * m1) : 0.0)
            : std::exp(-events.ln_m1) * (1 / (1 - p) + 1 / (p * theta)) +
                  (dispersion > 0 ? 2 * dispersion * std::exp(events.ln_m2 - 2 * events.ln_m1)
                                  : 0.0);
    // The reciprocal of the standard error of β̂; four times the subjects double it.
    const double scaled = std::sqrt(total) / std::sqrt(v);
    // Chance that the statistic passes its critical value when the truth lies log_distance beyond
    // the null. At distance 0 this is the level a itself, and a negative distance gives less than
    // a.
    const auto tail = [&](double log_distance, double a) -> std::expected<double, ComputeError> {
        return dist::norm_cdf(scaled * log_distance - dist::norm_upper_quantile(a));
    };
    // The first callable measures how far θ lies above a null ratio r0, the second how far below.
    // With θ = 0.6 and r0 = 1 the distances are −0.511 and 0.511, so the second carries the power.
    // v is fixed before either runs, so another r0 shifts the distance only.
    return ratio::ratio_frame_power(
        ctx.analysis, *one_sided,
        [&](double r0, double a) { return tail(std::log(theta / r0), a); },
        [&](double r0, double a) { return tail(std::log(r0 / theta), a); }, d->beta);
}

// An absent value yields an empty optional, while an unknown group or variant is an error. The
// group is tested first, so a wrong group is reported whatever the variant. A given log_rate_ratio
// passes unchecked; read_design refuses it if it is not finite.
std::expected<std::optional<double>, ComputeError> AndersenGill::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "log_rate_ratio") return values.num("log_rate_ratio");
    if (variant == "rate_ratio") {
        const auto ratio = values.num("rate_ratio");
        if (!ratio) return std::nullopt;
        // Zero, negative ratios and NaN all fail this test and are refused below. A ratio of 0.6
        // becomes −0.511.
        if (*ratio > 0) return std::log(*ratio);
        return std::unexpected(
            refused("rate_ratio", i18n::render("kernel.rates-andersen-gill.refusal.rate_ratio",
                                               "a rate ratio must be positive")));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Inverse of to_canonical, except that a missing logarithm, a foreign group and an unknown variant
// all come back as an empty optional and not as an error.
std::optional<std::vector<IdValue>> AndersenGill::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    const auto beta = values.num("log_rate_ratio");
    if (group != "effect" || !beta) return std::nullopt;
    if (variant == "rate_ratio") return std::vector<IdValue>{{"rate_ratio", std::exp(*beta)}};
    if (variant == "log_rate_ratio") return std::vector<IdValue>{{"log_rate_ratio", *beta}};
    return std::nullopt;
}

std::vector<DerivedExtra> AndersenGill::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto shape = values.num("weibull_shape");
    const auto scale = values.num("weibull_scale");
    const auto follow_up = values.num("follow_up_time");
    const auto beta = values.num("log_rate_ratio");
    if (!shape || !scale || !follow_up || !beta || !(*shape > 0) || !(*scale > 0) ||
        !(*follow_up > 0))
        return {};
    // A negative entry counts as 0, and so does NaN, because fmax returns its other operand;
    // expected_events needs both at 0 or more.
    const double accrual = std::fmax(num_or(values.nums, "accrual_time", 0.0), 0.0);
    const double loss = std::fmax(num_or(values.nums, "loss_rate", 0.0), 0.0);
    const double m1 = andersen_gill::expected_events(*scale, *shape, loss, accrual, *follow_up).m1;
    const double theta = std::exp(*beta);
    std::vector<DerivedExtra> rows;
    // Filters row by row: where m1 has overflowed the event rows drop out, yet the treatment arm's
    // size can still be listed.
    const auto keep = [&rows](DerivedExtra row) {
        if (std::isfinite(row.value)) rows.push_back(std::move(row));
    };
    keep({"events_per_control_subject",
          i18n::render("kernel.rates-andersen-gill.derived.events_per_control_subject",
                       "Expected events per control subject over the observed follow-up"),
          m1});
    keep({"events_per_treatment_subject",
          i18n::render("kernel.rates-andersen-gill.derived.events_per_treatment_subject",
                       "Expected events per treatment subject, θ times the control's"),
          theta * m1});
    const auto size = sizes.find(two_groups::group_axis);
    if (size != sizes.end()) {
        // Taking off 1e-9 keeps rounding noise from adding a subject: 63.0000000001 stays 63 while
        // 63.2 becomes 64. The treatment arm is derived from the rounded control arm, so 63 at a
        // ratio of 1.5 gives 94.5 and then 95.
        const double n1 = std::ceil(size->second - 1e-9);
        const double n2 = std::ceil(reads::allocation_ratio(values.nums) * n1 - 1e-9);
        keep({"participants_group_2",
              i18n::render("kernel.rates-andersen-gill.derived.participants_group_2",
                           "Subjects in the treatment arm at this allocation"),
              n2});
        // Uses the whole subjects of both arms. Arms of 63 and 63 at θ = 0.4 count as 63 + 25.2 =
        // 88.2 control subjects, each expecting m1 events.
        keep({"expected_events",
              i18n::render("kernel.rates-andersen-gill.derived.expected_events",
                           "Expected events in both arms"),
              (n1 + theta * n2) * m1});
    }
    return rows;
}

std::vector<Reference> AndersenGill::references() const {
    return {
        {"tang2019",
         "Tang Y, Fitzpatrick R. Sample size calculation for the Andersen-Gill model comparing "
         "rates of recurrent events. Stat Med. 2019;38(24):4819-4827."},
        {"tang2020correction",
         "Tang Y, Fitzpatrick R. Sample size calculation for the Andersen-Gill model comparing "
         "rates of recurrent events (corrected version). arXiv:2011.11026v1; 2020."},
        {"andersen1982",
         "Andersen PK, Gill RD. Cox's regression model for counting processes: a large sample "
         "study. Ann Stat. 1982;10(4):1100-1120."},
        {"pass660",
         "NCSS. PASS 2026 documentation, chapter 660: Tests for the Ratio of Two Recurrent Event "
         "Rates Assuming the Andersen-Gill Model."},
    };
}

}  // namespace sorvelt::rates
