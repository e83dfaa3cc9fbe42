// Error-spending families: closed forms in double precision (see the header).
#include "core/numeric/sequential/spending.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::sequential {
namespace {

using i18n::Arg;

// e − 1, written out so that the Pocock-type family is the same on every platform.
constexpr double e_minus_one = 1.718281828459045;

// Visitor over Spending::Kind: std::visit picks the overload of the family held, so a family added
// to the variant needs one here and in Label before the code compiles. It is filled by position as
// look, total error a and information fraction t.
struct Cumulative {
    std::size_t look;
    double a;
    double t;

    double operator()(const Spending::ObrienFleming&) const {
        // Both ends are answered before the formula: t = 0 would divide by zero, and at t = 1 the
        // trip through quantile and distribution function could return a only to rounding. In
        // between, a = 0.025 at t = 0.25 gives a quantile of 2.2414, divided by 0.5 to 4.4828, and
        // so about 7.4e-6 spent.
        if (t <= 0) return 0.0;
        if (t >= 1) return a;
        // 2 − 2·Φ(x) written as 2·Φ(−x): the same value without the
        // cancellation that would leave early looks with rounding noise only.
        return 2 * dist::norm_cdf(-dist::norm_upper_quantile(a / 2) / std::sqrt(t));
    }
    // At t = 1 the logarithm is that of e, so the whole of a is spent, up to rounding; at t = 0.5
    // it is ln(1.859) ≈ 0.62 of a.
    double operator()(const Spending::Pocock&) const { return a * std::log1p(e_minus_one * t); }
    double operator()(const Spending::HwangShihDecani& f) const {
        // At γ = 0 the ratio below would be 0/0, not a number; a·t is its limit.
        if (std::abs(f.gamma) < 1e-12) return a * t;
        // (1 − e^(−γt))/(1 − e^(−γ)) through expm1, exact for γ near 0 too.
        return a * (std::expm1(-f.gamma * t) / std::expm1(-f.gamma));
    }
    double operator()(const Spending::KimDemets& f) const { return a * std::pow(t, f.rho); }
    // Goes by position alone and ignores t, so look must index the same sequence of looks that the
    // fractions were given for.
    double operator()(const Spending::Custom& f) const {
        return look < f.fractions.size() ? a * f.fractions[look] : a;
    }
};

struct Label {
    std::string operator()(const Spending::ObrienFleming&) const {
        return i18n::render("core.spending.obrien-fleming", "O'Brien–Fleming");
    }
    std::string operator()(const Spending::Pocock&) const {
        return i18n::render("core.spending.pocock", "Pocock");
    }
    std::string operator()(const Spending::HwangShihDecani& f) const {
        return i18n::render("core.spending.hwang-shih-decani", "Hwang–Shih–DeCani (γ = {gamma})",
                            {{"gamma", Arg::num(f.gamma)}});
    }
    std::string operator()(const Spending::KimDemets& f) const {
        return i18n::render("core.spending.kim-demets", "Kim–DeMets power (ρ = {rho})",
                            {{"rho", Arg::num(f.rho)}});
    }
    std::string operator()(const Spending::Custom&) const {
        return i18n::render("core.spending.custom", "a user-specified");
    }
};

ComputeError refusal(std::string_view param_id, std::string reason) {
    return ComputeError::invalid_parameter(std::string(param_id), std::move(reason));
}

// The length is tested first: with looks at least 1, a match also guarantees that the call to
// back() further down has an element to read.
std::expected<void, ComputeError> check_fractions(const std::vector<double>& fractions,
                                                  std::size_t looks, std::string_view param_id) {
    if (fractions.size() != looks) {
        return std::unexpected(
            refusal(param_id, i18n::render("core.sequential.refusal.spend-per-look",
                                           "one cumulative fraction per look is needed")));
    }
    // Starting from 0 lets the one comparison with the previous value refuse a negative first
    // fraction too. Equal neighbours pass, and the later of the two looks is then allotted
    // nothing.
    double previous = 0.0;
    for (const double f : fractions) {
        // Written so that a NaN fails too.
        if (!(std::isfinite(f) && f >= previous && f <= 1)) {
            return std::unexpected(refusal(
                param_id, i18n::render("core.sequential.refusal.spend-rise",
                                       "the cumulative fractions of the error spent must not "
                                       "decrease and must stay between 0 and 1")));
        }
        previous = f;
    }
    // The loop has already capped every fraction at 1, so only a shortfall can fail here.
    if (std::abs(fractions.back() - 1) > 1e-12) {
        return std::unexpected(
            refusal(param_id, i18n::render("core.sequential.refusal.spend-last",
                                           "the whole error must be spent by the last look: the "
                                           "last fraction is 1")));
    }
    return {};
}

}  // namespace

double Spending::cumulative(std::size_t look, double total, double t) const {
    return std::visit(Cumulative{look, total, t}, kind);
}

std::string Spending::label() const {
    return std::visit(Label{}, kind);
}

std::expected<void, ComputeError> check_custom(const Spending& spending, std::size_t looks,
                                               std::string_view param_id) {
    if (const auto* custom = std::get_if<Spending::Custom>(&spending.kind))
        return check_fractions(custom->fractions, looks, param_id);
    // Only the negative side needs a limit: for a large positive γ, expm1(−γ) tends to −1 and the
    // ratio stays finite.
    if (const auto* hsd = std::get_if<Spending::HwangShihDecani>(&spending.kind)) {
        // Further down e^(−γ) overflows and every allotment but the last would
        // come out 0, the last one not a number.
        if (!(std::isfinite(hsd->gamma) && hsd->gamma >= Spending::min_gamma)) {
            return std::unexpected(refusal(
                param_id, i18n::render("core.sequential.refusal.spend-gamma",
                                       "the Hwang–Shih–DeCani parameter γ must be a finite number "
                                       "of at least {min}; got {gamma}",
                                       {{"min", Arg::num(Spending::min_gamma)},
                                        {"gamma", Arg::real(hsd->gamma)}})));
        }
    }
    return {};
}

std::vector<double> increments(const Spending& spending, std::span<const double> fractions,
                               double total) {
    std::vector<double> out;
    out.reserve(fractions.size());
    // The running maximum of the clamped cumulative values, never above total.
    double spent = 0.0;
    for (std::size_t k = 0; k < fractions.size(); ++k) {
        // std::max returns its first argument when the comparison is false, so spent has to stay
        // first for a NaN in c to be dropped.
        const double c = spending.cumulative(k, total, fractions[k]);
        // max before min, so that a NaN leaves the spending where it was.
        const double now = std::min(total, std::max(spent, c));
        // Differences are taken between clamped values: cumulative values of 0.01, 0.008 and 0.025
        // with a total of 0.025 allot 0.01, 0 and 0.015.
        out.push_back(now - spent);
        spent = now;
    }
    return out;
}

}  // namespace sorvelt::sequential
