/*
 * Turns validated study inputs into a per-period survival model and integrates it into event
 * probabilities, variances and weighted log-rank moments. model_from checks each input, returns
 * the first refusal as an error, and otherwise fills the hazards, losses, entry curve and arm
 * shares before calling build_prefixes. The prefix sums it leaves behind are what
 * cumulative_hazard, cumulative_loss and survival_area look up, so they must be rebuilt after any
 * change to the hazards or losses. Integrands are mostly products of hazard_at and at_risk,
 * evaluated at quadrature nodes. Bad user input comes back as a ComputeError, while a bad arm
 * index throws.
 */
#include "methods/survival/nph/model.hpp"

#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::survival::nph {
namespace {

using i18n::Arg;

// The arm indexes two-element arrays, so any other value would read outside them. It comes from
// calling code rather than from user input, hence an exception and not a refusal.
void check_arm(int arm) {
    if (arm != 0 && arm != 1)
        throw ProgrammingError("nph::Model: arm " + std::to_string(arm) + " is neither 0 nor 1");
}

using inputs::refused;

// A whole count read from a number, truncated toward zero.
std::expected<unsigned, ComputeError> count(const IdMap<double>& nums, std::string_view id) {
    const auto value = need(nums, id);
    if (!value) return std::unexpected(value.error());
    return saturate_cast<unsigned>(*value);
}

// A list of one finite entry per period.
std::expected<std::vector<double>, ComputeError> per_period(
    const IdMap<std::vector<double>>& vectors, std::string_view id, unsigned k) {
    auto list = vector(vectors, id);
    if (!list) return list;
    // Length is settled before the entries are looked at, so callers may index the result up to k
    // - 1 without a further check.
    if (list->size() != k) {
        return std::unexpected(refused(
            id, i18n::render("methods.survival.nph.refusal.per_period.length",
                             "one value per period is needed, {k} in all",
                             {{"k", Arg::integer(k)}})));
    }
    for (const double x : *list) {
        if (std::isfinite(x)) continue;
        return std::unexpected(refused(
            id, i18n::render("methods.survival.nph.refusal.per_period.finite",
                             "every entry must be a finite number; got {bad}",
                             {{"bad", Arg::real(x)}})));
    }
    return list;
}

// Loss proportions per period as the loss hazards −ln(1 − q).
std::expected<std::vector<double>, ComputeError> loss_hazards(
    const IdMap<std::vector<double>>& vectors, std::string_view id, unsigned k) {
    auto list = per_period(vectors, id, k);
    if (!list) return list;
    for (double& q : *list) {
        // A proportion of exactly 1 is refused because its loss hazard would be infinite. The list
        // has already been through per_period, so q is finite here.
        if (!(q >= 0 && q < 1)) {
            return std::unexpected(refused(id, i18n::render("methods.survival.nph.refusal.loss",
                                                            "a proportion lost must lie in [0, 1)")));
        }
        // Rewrites the proportion in place as a rate: q = 0.1 becomes about 0.10536, and
        // exp(-0.10536) = 0.9 remain after one period. log1p keeps precision when q is tiny.
        q = -std::log1p(-q);
    }
    return list;
}

// e(0) … e(K) under staggered entry over the first A periods.
std::expected<std::vector<double>, ComputeError> staggered_entry(
    const IdMap<double>& nums, const IdMap<std::vector<double>>& vectors, unsigned k) {
    const auto accrual = count(nums, "accrual_periods");
    if (!accrual) return std::unexpected(accrual.error());
    // The upper limit keeps entered[*accrual] below inside the k + 1 entries, and the lower one
    // guarantees at least one rate to read.
    if (*accrual < 1 || *accrual > k) {
        return std::unexpected(refused(
            "accrual_periods",
            i18n::render("methods.survival.nph.refusal.accrual_periods",
                         "accrual must cover between 1 and {k} of the study's periods",
                         {{"k", Arg::integer(k)}})));
    }
    const auto rates = vector(vectors, "accrual_pattern");
    if (!rates) return std::unexpected(rates.error());
    // This list has one entry per accrual period, not per study period, so per_period with k would
    // be the wrong check.
    if (rates->size() != *accrual) {
        return std::unexpected(refused(
            "accrual_pattern",
            i18n::render("methods.survival.nph.refusal.accrual_pattern.length",
                         "one rate per accrual period is needed, {accrual} in all",
                         {{"accrual", Arg::integer(*accrual)}})));
    }
    double sum = 0;
    for (const double u : *rates) {
        if (!(std::isfinite(u) && u >= 0)) {
            return std::unexpected(refused(
                "accrual_pattern",
                i18n::render("methods.survival.nph.refusal.accrual_pattern.negative",
                             "a relative entry rate must be a finite, non-negative number")));
        }
        sum += u;
    }
    // The rates are divided by their sum below, so a pattern of zeros has no meaning as shares.
    if (!(sum > 0)) {
        return std::unexpected(refused(
            "accrual_pattern",
            i18n::render("methods.survival.nph.refusal.accrual_pattern.none",
                         "some accrual period must have a positive entry rate")));
    }
    // Rates are relative, so only their ratios matter. With k = 5 and rates 1, 2, 2 the sum is 5
    // and the curve is 0, 0.2, 0.6, 1, 1, 1. Entry 0 stays 0, which longest_follow_up relies on to
    // tell staggered from simultaneous entry.
    std::vector<double> entered(k + 1, 0.0);
    double running = 0;
    for (unsigned i = 0; i < k; ++i) {
        if (i < *accrual) running += (*rates)[i] / sum;
        entered[i + 1] = std::min(running, 1.0);
    }
    // The normalised shares may not add up to exactly 1 in floating point, so the end of accrual
    // is set outright.
    entered[*accrual] = 1;
    return entered;
}

}  // namespace

// Divides each covariance by the two standard deviations. The diagonal is written as 1 rather than
// computed, so rounding cannot move it; the other entries need both variances to be positive.
std::vector<double> Wlr::correlation() const {
    const std::size_t w = means.size();
    std::vector<double> out(w * w);
    for (std::size_t i = 0; i < w; ++i) {
        for (std::size_t j = 0; j < w; ++j) {
            out[i * w + j] = i == j ? 1.0
                                    : covariance[i * w + j] /
                                          std::sqrt(covariance[i * w + i] * covariance[j * w + j]);
        }
    }
    return out;
}

// Each list has one more entry than there are periods, with entry k holding the total over the
// periods before k. Hazards 0.2 and 0.4 give hazard_to = 0, 0.2, 0.6.
void Model::build_prefixes() {
    for (int arm = 0; arm < 2; ++arm) {
        hazard_to[arm].assign(period_count + 1, 0.0);
        loss_to[arm].assign(period_count + 1, 0.0);
        area_to[arm].assign(period_count + 1, 0.0);
        for (unsigned k = 0; k < period_count; ++k) {
            hazard_to[arm][k + 1] = hazard_to[arm][k] + hazard[arm][k];
            loss_to[arm][k + 1] = loss_to[arm][k] + loss[arm][k];
            // piece_area reads hazard_to[arm][k], which the previous pass of this loop wrote, so
            // the areas cannot be filled ahead of the hazards.
            area_to[arm][k + 1] = area_to[arm][k] + piece_area(arm, k, k, k + 1.0);
        }
    }
}

// A whole t belongs to the period that starts there, and t = K falls back to the last period, so
// the end of the study can still be indexed. Needs period_count of at least 1, since the last
// index is found by subtracting 1.
unsigned Model::period_of(double t) const {
    if (!(t > 0)) return 0;
    return std::min(saturate_cast<unsigned>(t), period_count - 1);
}

double Model::hazard_at(int arm, double t) const {
    check_arm(arm);
    return hazard[arm][period_of(t)];
}

double Model::cumulative_hazard(int arm, double t) const {
    check_arm(arm);
    if (!(t > 0)) return 0;
    if (t >= period_count) return hazard_to[arm][period_count];
    const unsigned k = period_of(t);
    return hazard_to[arm][k] + hazard[arm][k] * (t - k);
}

double Model::cumulative_loss(int arm, double t) const {
    check_arm(arm);
    if (!(t > 0)) return 0;
    if (t >= period_count) return loss_to[arm][period_count];
    const unsigned k = period_of(t);
    return loss_to[arm][k] + loss[arm][k] * (t - k);
}

double Model::survival(int arm, double t) const {
    return std::exp(-cumulative_hazard(arm, t));
}

// Interpolates between period boundaries: with entered = 0, 0.2, 0.6, 1, s = 1.5 gives 0.2 + 0.5 ×
// 0.4 = 0.4. At s ≤ 0 the answer is entered[0], which is 1 under simultaneous entry, so nobody is
// dropped there at t = K.
double Model::entered_by(double s) const {
    if (!(s > 0)) return entered[0];
    const double i = std::floor(s);
    if (i >= period_count) return 1;
    const auto k = saturate_cast<unsigned>(i);
    return entered[k] + (s - i) * (entered[k + 1] - entered[k]);
}

// To have been followed for t by the final analysis, a participant must have entered by K - t,
// hence the last factor. As K is whole, the bends of that factor also fall on whole t, where
// integrate splits its range.
double Model::at_risk(int arm, double t) const {
    check_arm(arm);
    return std::exp(-(cumulative_hazard(arm, t) + cumulative_loss(arm, t))) *
           entered_by(period_count - t);
}

// Skips leading accrual periods with no entry. With K = 5 and entry only in the second period,
// entered[1] is 0 and entered[2] is 1, so first stops at 1 and the answer is 4.
double Model::longest_follow_up() const {
    if (entered[0] > 0) return period_count;
    unsigned first = 0;
    while (first < period_count && !(entered[first + 1] > 0))
        ++first;
    return static_cast<double>(period_count - first);
}

// Hazard times the probability of still being under observation is the density of an observed
// event, so losses and late entry both lower the total.
double Model::event_probability(int arm) const {
    check_arm(arm);
    return integrate(0, period_count, [&](double t) { return hazard_at(arm, t) * at_risk(arm, t); });
}

std::vector<double> Model::events_by_period(int arm) const {
    check_arm(arm);
    std::vector<double> out(period_count);
    for (unsigned k = 0; k < period_count; ++k) {
        out[k] = integrate(k, k + 1.0,
                           [&](double t) { return hazard_at(arm, t) * at_risk(arm, t); });
    }
    return out;
}

// ∫ S over [from, to] within period k: S(from)(1 − e^{−λ(to − from)})/λ,
// with −expm1 so that a hazard below 1e-16 still gives the piece its area.
double Model::piece_area(int arm, unsigned k, double from, double to) const {
    const double lambda = hazard[arm][k];
    const double width = to - from;
    // Survival at the start of the piece. The whole piece must lie in period k, because only that
    // period's hazard is used.
    const double start = std::exp(-(hazard_to[arm][k] + lambda * (from - k)));
    // With no hazard the curve is flat and the area is a rectangle; the formula below would divide
    // zero by zero.
    if (!(lambda > 0)) return width * start;
    return start * -std::expm1(-lambda * width) / lambda;
}

// Adds the partial first period, the whole periods between by prefix difference, and the partial
// last one. From 0.5 to 3 with K = 3, that is the piece 0.5–1, area_to[2] - area_to[1], and the
// piece 2–3.
double Model::survival_area(int arm, double a, double b) const {
    check_arm(arm);
    if (!(b > a)) return 0;
    const unsigned first = period_of(a);
    const unsigned last = period_of(b);
    // Within one period the sum below would count area outside [a, b], so it is a case of its own.
    if (first == last) return piece_area(arm, first, a, b);
    return piece_area(arm, first, a, first + 1.0) + (area_to[arm][last] - area_to[arm][first + 1]) +
           piece_area(arm, last, last, b);
}

// Weights the hazard over the at-risk probability by the squared survival area still to come
// before tau. Nodes with nobody at risk add nothing, so tau should not exceed longest_follow_up()
// if the result is to describe observed time.
double Model::rmst_variance(int arm, double tau) const {
    check_arm(arm);
    if (!(tau > 0)) return 0;
    return integrate(0, tau, [&](double t) {
        const double r = at_risk(arm, t);
        if (!(r > 0)) return 0.0;
        const double area = t < tau ? survival_area(arm, t, tau) : 0.0;
        return area * area * hazard_at(arm, t) / r;
    });
}

// Greenwood's formula in its large-sample form. With simultaneous entry and no losses it reduces
// to the binomial S(1 - S): for S = 0.6, 0.36 × (1/0.6 - 1) = 0.24.
double Model::milestone_variance(int arm, double tau) const {
    check_arm(arm);
    const double s = survival(arm, tau);
    const double integral = integrate(0, tau, [&](double t) {
        const double r = at_risk(arm, t);
        return r > 0 ? hazard_at(arm, t) / r : 0.0;
    });
    return s * s * integral;
}

// Makes one pass over the nodes for all weights together. At each node drift is the expected
// treatment excess of events and spread its variance, both before weighting. With y0 = y1 = 0.4,
// l0 = 0.5 and l1 = 0.3, drift is -0.2 × 0.16 / 0.8 = -0.04 and spread is 0.25 × 0.32 = 0.08.
Wlr Model::wlr(const std::vector<Weight>& weights) const {
    const std::size_t w = weights.size();
    Wlr out{std::vector<double>(w, 0.0), std::vector<double>(w * w, 0.0)};
    std::vector<double> at(w);
    for_each_node(0, period_count, [&](double t, double dt) {
        const double y0 = share[0] * at_risk(0, t);
        const double y1 = share[1] * at_risk(1, t);
        const double y = y0 + y1;
        if (!(y > 0)) return;
        const double l0 = hazard_at(0, t);
        const double l1 = hazard_at(1, t);
        const double drift = (l1 - l0) * y0 * y1 / y;
        const double spread = y0 * y1 / (y * y) * (y0 * l0 + y1 * l1);
        // The weights depend on survival mixed by allocation share, not by who is still at risk,
        // so losses and entry do not enter them.
        const double pooled = share[0] * survival(0, t) + share[1] * survival(1, t);
        for (std::size_t j = 0; j < w; ++j) {
            const double a = weights[j].rho == 0 ? 1.0 : std::pow(pooled, weights[j].rho);
            const double b = weights[j].gamma == 0 ? 1.0 : std::pow(1 - pooled, weights[j].gamma);
            // Must be stored before the covariance loop, which reads at[i] for every i up to and
            // including j. The entries are overwritten at each node.
            at[j] = a * b;
            out.means[j] += dt * at[j] * drift;
            for (std::size_t i = 0; i <= j; ++i)
                out.covariance[j * w + i] += dt * at[i] * at[j] * spread;
        }
    });
    // Only the lower triangle was accumulated, so it is copied across to give the full symmetric
    // matrix that correlation() reads.
    for (std::size_t j = 0; j < w; ++j)
        for (std::size_t i = 0; i < j; ++i)
            out.covariance[i * w + j] = out.covariance[j * w + i];
    return out;
}

// The result is a view into the map's own string or into fallback, so it must not outlive either
// of them.
std::string_view choice(const IdMap<std::string>& choices, std::string_view id,
                        std::string_view fallback) {
    const auto it = choices.find(id);
    return it == choices.end() ? fallback : std::string_view(it->second);
}

std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id) {
    return inputs::required(nums, id);
}

std::expected<std::vector<double>, ComputeError> vector(const IdMap<std::vector<double>>& vectors,
                                                        std::string_view id) {
    const auto it = vectors.find(id);
    if (it == vectors.end()) return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return it->second;
}

std::expected<Model, ComputeError> model_from(const IdMap<double>& nums,
                                              const IdMap<std::vector<double>>& vectors,
                                              const IdMap<std::string>& choices,
                                              double allocation_ratio) {
    const auto k = count(nums, "periods");
    if (!k) return std::unexpected(k.error());
    // The range is checked first because later steps size their lists by this count and period_of
    // needs at least one period.
    if (*k < 1 || *k > max_periods) {
        return std::unexpected(refused(
            "periods", i18n::render("methods.survival.nph.refusal.periods",
                                    "the study must be between 1 and {max} period{max||s} long",
                                    {{"max", Arg::real(max_periods)}})));
    }
    const std::string_view entry = choice(choices, "entry", "staggered");
    if (entry != "staggered" && entry != "simultaneous") {
        return std::unexpected(
            refused("entry", i18n::render("methods.survival.nph.refusal.entry",
                                          "`{other}` is not one of the entry patterns",
                                          {{"other", Arg::from(entry)}})));
    }
    auto control = per_period(vectors, "hazard_control", *k);
    if (!control) return std::unexpected(std::move(control.error()));
    bool some = false;
    for (const double h : *control) {
        if (h < 0) {
            return std::unexpected(
                refused("hazard_control",
                        i18n::render("methods.survival.nph.refusal.hazard_control.negative",
                                     "a hazard cannot be negative")));
        }
        some = some || h > 0;
    }
    // Treatment hazards are multiples of these, so zeros throughout would mean no events in either
    // arm.
    if (!some) {
        return std::unexpected(
            refused("hazard_control", i18n::render("methods.survival.nph.refusal.hazard_control.none",
                                                   "the control arm needs some hazard in some period")));
    }
    const auto onset = per_period(vectors, "effect_onset", *k);
    if (!onset) return std::unexpected(onset.error());
    const auto beta = need(nums, "log_hazard_reduction");
    if (!beta) return std::unexpected(beta.error());
    if (!std::isfinite(*beta)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("methods.survival.nph.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    Model m;
    m.period_count = *k;
    m.hazard[1].resize(*k);
    // An onset of 1 applies the full reduction and 0 none. With control hazard 0.5 and beta =
    // 0.5108 (a ratio of 0.6), onset 1 gives 0.3 and onset 0 gives 0.5; a negative onset raises
    // the hazard. This loop must finish before the control list is moved away below.
    for (unsigned i = 0; i < *k; ++i)
        m.hazard[1][i] = (*control)[i] * std::exp(-*beta * (*onset)[i]);
    m.hazard[0] = std::move(*control);
    if (!(std::isfinite(allocation_ratio) && allocation_ratio > 0)) {
        return std::unexpected(
            refused("allocation_ratio", i18n::render("methods.survival.nph.refusal.allocation_ratio",
                                                     "the allocation ratio must be positive")));
    }
    // Under simultaneous entry the accrual inputs are not read at all, so they may be absent or
    // out of range.
    if (entry == "simultaneous") {
        m.entered.assign(*k + 1, 1.0);
    } else {
        auto entered = staggered_entry(nums, vectors, *k);
        if (!entered) return std::unexpected(std::move(entered.error()));
        m.entered = std::move(*entered);
    }
    for (int arm = 0; arm < 2; ++arm) {
        auto loss = loss_hazards(vectors, arm == 0 ? "loss_control" : "loss_treatment", *k);
        if (!loss) return std::unexpected(std::move(loss.error()));
        m.loss[arm] = std::move(*loss);
    }
    // A ratio of 2 gives shares of 2/3 and 1/3. The control share is taken as the remainder so
    // that the two add up to 1.
    m.share[1] = allocation_ratio / (1 + allocation_ratio);
    m.share[0] = 1 - m.share[1];
    // Comes last because it reads the period count, hazards and losses set above; survival and
    // area queries have nothing to look up before it has run.
    m.build_prefixes();
    return m;
}

}  // namespace sorvelt::survival::nph
