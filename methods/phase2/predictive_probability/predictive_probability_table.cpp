// The predictive probabilities of one maximum size: every row starts at the
// probability that none of the patients still to come responds, and each
// entry carries its beta-binomial sum on as the final count grows.

#include <algorithm>
#include <cmath>

#include "methods/phase2/predictive_probability/predictive_probability.hpp"

namespace sorvelt::phase2::predictive_probability {
namespace {

// Below this a term is held scaled (term·e^scale), so that the recurrence
// in y that grows it towards the bulk starts from a number, not from 0.
constexpr double smallest_held = 1e-280;
// The step by which a scaled term is brought back into range, and its log.
constexpr double rescale = 1e250;
const double ln_rescale = std::log(rescale);

// ln Π_{j<M} (b + n + j)/(a + b + n + j), the start term of x = 0.
double ln_start(double a0, double b0, double n, std::uint64_t m) {
    double sum = 0.0;
    for (std::uint64_t j = 0; j < m; ++j) {
        const double dj = static_cast<double>(j);
        sum += std::log((b0 + n + dj) / (a0 + b0 + n + dj));
    }
    return sum;
}

PpRow start_row(double a0, double b0, std::uint64_t n, std::uint64_t n_max) {
    PpRow row;
    row.n = n;
    row.term.assign(n + 1, 0.0);
    row.cum.assign(n + 1, 0.0);
    row.next.assign(n + 1, 0);
    const std::uint64_t m = n_max - n;
    const double dn = static_cast<double>(n);
    const double dm = static_cast<double>(m);
    double first = 1.0;
    for (std::uint64_t j = 0; j < m && first >= smallest_held; ++j) {
        const double dj = static_cast<double>(j);
        first *= (b0 + dn + dj) / (a0 + b0 + dn + dj);
    }
    double scale = 0.0;
    if (first < smallest_held) {
        // A heavy prior against responses: the product leaves the doubles.
        first = 1.0;
        scale = ln_start(a0, b0, dn, m);
    }
    row.term[0] = first;
    if (scale < 0.0) row.scale.assign(n + 1, 0.0);
    if (!row.scale.empty()) row.scale[0] = scale;
    for (std::uint64_t x = 1; x <= n; ++x) {
        const double f = b0 + dn - static_cast<double>(x);
        double t = row.term[x - 1] * f / (f + dm);
        if (t < smallest_held && row.scale.empty()) row.scale.assign(n + 1, 0.0);
        if (!row.scale.empty()) {
            scale = row.scale[x - 1];
            if (t < smallest_held) {
                t *= rescale;
                scale -= ln_rescale;
            }
            row.scale[x] = scale;
        }
        row.term[x] = t;
    }
    return row;
}

}  // namespace

PpTable::PpTable(double a0, double b0, std::span<const std::uint64_t> looks, std::uint64_t n_max,
                 std::int64_t r)
    : a0_(a0), b0_(b0), n_max_(n_max), r_(r) {
    rows_.reserve(looks.size());
    for (const std::uint64_t n : looks)
        rows_.push_back(start_row(a0, b0, n, n_max));
}

double PpTable::pp(std::size_t look, std::uint64_t x) {
    PpRow& row = rows_[look];
    const auto count = static_cast<std::int64_t>(x);
    if (count > r_) return 1.0;
    const auto k = static_cast<std::uint64_t>(r_ - count + 1);
    const std::uint64_t m = n_max_ - row.n;
    if (m < k) return 0.0;
    const double a = a0_ + static_cast<double>(x);
    const double b = b0_ + static_cast<double>(row.n - x);
    const double dm = static_cast<double>(m);
    std::uint64_t i = row.next[x];
    double t = row.term[x];
    double sum = row.cum[x];
    double scale = row.scale.empty() ? 0.0 : row.scale[x];
    for (; i < k; ++i) {
        if (scale < 0.0) {
            const double value = t * std::exp(scale);
            sum += value;
            if (value >= smallest_held) {
                t = value;
                scale = 0.0;
            }
        } else {
            sum += t;
        }
        const double di = static_cast<double>(i);
        t *= (a + di) * (dm - di) / ((di + 1.0) * (b + dm - di - 1.0));
        if (scale < 0.0 && t > rescale) {
            t /= rescale;
            scale += ln_rescale;
        }
    }
    row.next[x] = i;
    row.term[x] = t;
    row.cum[x] = sum;
    if (!row.scale.empty()) row.scale[x] = scale;
    return std::clamp(1.0 - sum, 0.0, 1.0);
}

StagePlan plan_from(PpTable& table, std::span<const std::uint64_t> looks, std::int64_t r,
                    double theta_lower, double theta_upper) {
    StagePlan plan;
    plan.sizes.assign(looks.begin(), looks.end());
    plan.futility.assign(looks.size(), 0);
    plan.efficacy.assign(looks.size(), std::nullopt);
    for (std::size_t k = 0; k + 1 < looks.size(); ++k) {
        const std::uint64_t n = looks[k];
        // PP does not decrease in x: the first count at or above θ_L.
        std::uint64_t lo = 0;
        std::uint64_t hi = n + 1;
        while (lo < hi) {
            const std::uint64_t mid = lo + (hi - lo) / 2;
            if (table.pp(k, mid) >= theta_lower)
                hi = mid;
            else
                lo = mid + 1;
        }
        plan.futility[k] = static_cast<std::int64_t>(lo) - 1;
        if (theta_upper < 1.0) {
            lo = 0;
            hi = n + 1;
            while (lo < hi) {
                const std::uint64_t mid = lo + (hi - lo) / 2;
                if (table.pp(k, mid) > theta_upper)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            if (lo <= n) plan.efficacy[k] = lo;
        }
    }
    if (!looks.empty()) plan.futility.back() = r;
    return plan;
}

}  // namespace sorvelt::phase2::predictive_probability
