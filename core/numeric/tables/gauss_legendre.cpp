// Gauss–Legendre rules by 100 Newton steps per node on the Legendre recurrence (about 1e-16; they end at a fixed point), the 64-point rule as a generated table, and the cache of other orders.
#include "core/numeric/tables/gauss_legendre.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>

#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

struct Legendre {
    double p_n;
    double derivative;
};

// P_n(x) by the three-term recurrence and P′_n(x) = n·(x·P_n − P_{n−1})/(x² − 1).
Legendre legendre_at(std::size_t n, double x) {
    double previous = 0.0;  // P_{−1}
    double current = 1.0;   // P_0
    for (std::size_t j = 0; j < n; ++j) {
        const double jd = static_cast<double>(j);
        const double next = ((2 * jd + 1) * x * current - jd * previous) / (jd + 1);
        previous = current;
        current = next;
    }
    const double nd = static_cast<double>(n);
    return {current, nd * (x * current - previous) / (x * x - 1)};
}

// legendre_rule(64) as the table in the program: building it costs about two
// milliseconds, which a process paid on its first quadrature.
constexpr NodeTable<64> gauss_legendre_64_table = {
#include "core/numeric/tables/gauss_legendre_64.inc"
};

}  // namespace

std::vector<QuadraturePoint> legendre_rule(std::size_t n) {
    std::vector<QuadraturePoint> rule;
    rule.reserve(n);
    const double nd = static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        double x = std::cos(std::numbers::pi * (static_cast<double>(i) + 0.75) / (nd + 0.5));
        // A step that gives back x's very bits gives them back at every
        // later step, so the 100 steps end there with the same node.
        for (int step = 0; step < 100; ++step) {
            const Legendre at = legendre_at(n, x);
            const double next = x - at.p_n / at.derivative;
            if (std::bit_cast<std::uint64_t>(next) == std::bit_cast<std::uint64_t>(x)) break;
            x = next;
        }
        const Legendre at = legendre_at(n, x);
        rule.push_back({x, 2 / ((1 - x * x) * at.derivative * at.derivative)});
    }
    return rule;
}

const NodeTable<64>& gauss_legendre_64() {
    return gauss_legendre_64_table;
}

std::span<const QuadraturePoint> gauss_legendre_rule(std::size_t n) {
    if (n == 0) fail_precondition("a quadrature rule needs at least one node");
    // Rules are never removed and map entries never move, so the span handed
    // out stays valid while the map grows; the lock is held while a new rule
    // is built so that each order is built once.
    static std::mutex lock;
    static std::map<std::size_t, const std::vector<QuadraturePoint>> rules;
    const std::lock_guard guard(lock);
    auto found = rules.find(n);
    if (found == rules.end()) {
        auto rule = legendre_rule(n);
        rule.shrink_to_fit();
        found = rules.emplace(n, std::move(rule)).first;
    }
    return found->second;
}

}  // namespace sorvelt::dist
