#include "methods/proportions/fisher_exact.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/tables/ln_factorial.hpp"

namespace sorvelt::proportions::fisher {
namespace {

// The window keeps tables down to this share of the mode's probability.
constexpr double window_share = 1e-25;
// Below this level every total is decided on its whole support.
constexpr double small_level = 1e-8;
// Tables whose probabilities differ by less than this factor are equally
// probable for the two-sided ordering.
constexpr double equal_factor = 1.000000001;

double ln_choose(std::uint64_t a, std::uint64_t b) {
    return dist::ln_factorial(a) - dist::ln_factorial(b) - dist::ln_factorial(a - b);
}

// A sum the window cannot tell from α.
bool at_level(double sum, double alpha) {
    return std::fabs(sum - alpha) <= 1e-12 * alpha;
}

}  // namespace

Tables::Tables(std::uint64_t n_treatment, std::uint64_t n_control)
    : n_t_(n_treatment), n_c_(n_control) {
    ln_choose_t_.resize(n_t_ + 1);
    for (std::uint64_t x = 0; x <= n_t_; ++x)
        ln_choose_t_[x] = ln_choose(n_t_, x);
    ln_choose_c_.resize(n_c_ + 1);
    for (std::uint64_t y = 0; y <= n_c_; ++y)
        ln_choose_c_[y] = ln_choose(n_c_, y);
    const std::uint64_t support = std::min(n_t_, n_c_) + 1;
    h_.resize(support);
    rejected_.resize(support);
    order_.reserve(support);
}

std::uint64_t Tables::lo(std::uint64_t m) const {
    return m > n_c_ ? m - n_c_ : 0;
}

std::uint64_t Tables::hi(std::uint64_t m) const {
    return std::min(n_t_, m);
}

double Tables::conditional(std::uint64_t x) const {
    return std::exp(ln_choose_t_[x] + ln_choose_c_[m_ - x] - ln_choose_total_);
}

void Tables::reject_outside(std::uint64_t keep_from, std::uint64_t keep_to) {
    const std::uint64_t last = hi(m_);
    for (std::uint64_t x = lo_; x < keep_from; ++x)
        rejected_[x - lo_] = 1;
    for (std::uint64_t x = keep_to + 1; x <= last; ++x)
        rejected_[x - lo_] = 1;
}

bool Tables::window_upper(std::uint64_t d, std::uint64_t u, double alpha) {
    double sum = 0.0;
    for (std::uint64_t x = u + 1; x-- > d;) {
        sum += stored(x);
        if (at_level(sum, alpha)) return false;
        if (sum > alpha) {
            reject_outside(lo_, x);
            return true;
        }
    }
    return false;
}

bool Tables::window_lower(std::uint64_t d, std::uint64_t u, double alpha) {
    double sum = 0.0;
    for (std::uint64_t x = d; x <= u; ++x) {
        sum += stored(x);
        if (at_level(sum, alpha)) return false;
        if (sum > alpha) {
            reject_outside(x, hi(m_));
            return true;
        }
    }
    return false;
}

bool Tables::window_two_sided(std::uint64_t d, std::uint64_t u, double alpha) {
    // The ends as signed counts, so that the right end may pass the left.
    std::int64_t i = static_cast<std::int64_t>(d);
    std::int64_t j = static_cast<std::int64_t>(u);
    const auto h = [this](std::int64_t x) { return stored(static_cast<std::uint64_t>(x)); };
    double sum = 0.0;
    while (i <= j) {
        const double level = std::min(h(i), h(j)) * equal_factor;
        const std::int64_t left = i;
        const std::int64_t right = j;
        // The group: every end table at or below the level, the smaller end
        // first and the left one on equal values.
        while (i <= j) {
            const bool take_left = h(i) <= h(j);
            const double value = take_left ? h(i) : h(j);
            if (value > level) break;
            sum += value;
            take_left ? ++i : --j;
            if (at_level(sum, alpha)) return false;
        }
        if (sum > alpha) {
            reject_outside(static_cast<std::uint64_t>(left), static_cast<std::uint64_t>(right));
            return true;
        }
    }
    return false;
}

void Tables::whole(Sides sides, double alpha) {
    const std::uint64_t last = hi(m_);
    const std::uint64_t count = last - lo_ + 1;
    std::fill_n(rejected_.begin(), count, std::uint8_t{0});
    for (std::uint64_t x = lo_; x <= last; ++x)
        stored(x) = conditional(x);
    double sum = 0.0;
    switch (sides) {
        case Sides::upper:
            for (std::uint64_t x = last + 1; x-- > lo_;) {
                sum += stored(x);
                if (sum > alpha) break;
                rejected_[x - lo_] = 1;
            }
            return;
        case Sides::lower:
            for (std::uint64_t x = lo_; x <= last; ++x) {
                sum += stored(x);
                if (sum > alpha) break;
                rejected_[x - lo_] = 1;
            }
            return;
        case Sides::two_sided:
            break;
    }
    // Ascending probability, equal probabilities in ascending x.
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), std::uint64_t{0});
    std::stable_sort(order_.begin(), order_.end(),
                     [this](std::uint64_t a, std::uint64_t b) { return h_[a] < h_[b]; });
    for (std::uint64_t start = 0; start < count;) {
        const double level = h_[order_[start]] * equal_factor;
        std::uint64_t end = start;
        while (end < count && h_[order_[end]] <= level)
            sum += h_[order_[end++]];
        if (sum > alpha) return;
        for (; start < end; ++start)
            rejected_[order_[start]] = 1;
    }
}

std::span<const std::uint8_t> Tables::rejected_tables(std::uint64_t m, Sides sides, double alpha,
                                                      bool whole_support) {
    m_ = m;
    lo_ = lo(m);
    const std::uint64_t last = hi(m);
    const std::uint64_t count = last - lo_ + 1;
    ln_choose_total_ = ln_choose(n_t_ + n_c_, m);
    const std::span<const std::uint8_t> answer(rejected_.data(), count);
    if (whole_support || alpha < small_level) {
        whole(sides, alpha);
        return answer;
    }
    std::fill_n(rejected_.begin(), count, std::uint8_t{0});

    const std::uint64_t total = n_t_ + n_c_;
    const std::uint64_t mode = std::clamp((m + 1) * (n_t_ + 1) / (total + 2), lo_, last);
    stored(mode) = conditional(mode);
    const double floor = stored(mode) * window_share;
    std::uint64_t d = mode;
    while (d > lo_ && stored(d) >= floor) {
        stored(d - 1) = conditional(d - 1);
        --d;
    }
    std::uint64_t u = mode;
    while (u < last && stored(u) >= floor) {
        stored(u + 1) = conditional(u + 1);
        ++u;
    }
    bool decided = false;
    switch (sides) {
        case Sides::upper:
            decided = window_upper(d, u, alpha);
            break;
        case Sides::lower:
            decided = window_lower(d, u, alpha);
            break;
        case Sides::two_sided:
            decided = window_two_sided(d, u, alpha);
            break;
    }
    if (!decided) whole(sides, alpha);
    return answer;
}

namespace {

// The counts of one arm whose probability is at least 1e-25 of the arm's
// most probable count's: the tables outside them hold less than 1e-21 of
// the power between them, so their totals need not be decided.
struct Reach {
    std::uint64_t first;
    std::uint64_t last;
};

Reach reach_of(const std::vector<double>& mass) {
    const double cut = *std::max_element(mass.begin(), mass.end()) * window_share;
    Reach r{0, mass.size() - 1};
    while (mass[r.first] < cut)
        ++r.first;
    while (mass[r.last] < cut)
        --r.last;
    return r;
}

std::vector<double> masses(std::uint64_t n, double p) {
    std::vector<double> out(n + 1);
    const dist::BinomMass mass(n, p);
    for (std::uint64_t k = 0; k <= n; ++k)
        out[k] = mass.pmf(k);
    return out;
}

}  // namespace

double rejection_probability(std::uint64_t n_treatment, std::uint64_t n_control, Sides sides,
                             double p_treatment, double p_control, double alpha) {
    const std::vector<double> b_t = masses(n_treatment, p_treatment);
    const std::vector<double> b_c = masses(n_control, p_control);
    const Reach x = reach_of(b_t);
    const Reach y = reach_of(b_c);

    Tables tables(n_treatment, n_control);
    double power = 0.0;
    for (std::uint64_t m = x.first + y.first; m <= x.last + y.last; ++m) {
        const std::span<const std::uint8_t> rejected = tables.rejected_tables(m, sides, alpha);
        const std::uint64_t lo = tables.lo(m);
        const std::uint64_t from = std::max({lo, x.first, m > y.last ? m - y.last : 0});
        const std::uint64_t to = std::min({tables.hi(m), x.last, m - y.first});
        for (std::uint64_t t = from; t <= to; ++t) {
            if (rejected[t - lo]) power += b_t[t] * b_c[m - t];
        }
    }
    return std::min(power, 1.0);
}

double fisher_power(std::uint64_t n_treatment, std::uint64_t n_control, bool one_sided,
                    double p_treatment, double p_control, double alpha) {
    const Sides sides = !one_sided                 ? Sides::two_sided
                        : p_treatment >= p_control ? Sides::upper
                                                   : Sides::lower;
    return rejection_probability(n_treatment, n_control, sides, p_treatment, p_control, alpha);
}

}  // namespace sorvelt::proportions::fisher
