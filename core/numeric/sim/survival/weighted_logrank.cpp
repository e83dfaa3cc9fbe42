#include "core/numeric/sim/survival/weighted_logrank.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/base/programming_error.hpp"

namespace sorvelt::sim::survival {
namespace {

// Ŝ^rho·(1 − Ŝ)^gamma, a factor with exponent 0 being exactly 1.
double fleming_harrington(double km, double rho, double gamma) {
    const double early = rho == 0 ? 1.0 : std::pow(km, rho);
    const double late = gamma == 0 ? 1.0 : std::pow(1 - km, gamma);
    return early * late;
}

double weight_at(const Weight& w, double at_risk, double peto, double km) {
    switch (w.kind) {
        case Weight::Kind::Logrank:
            return 1.0;
        case Weight::Kind::Gehan:
            return at_risk;
        case Weight::Kind::TaroneWare:
            return std::sqrt(at_risk);
        case Weight::Kind::PetoPrentice:
            return peto;
        case Weight::Kind::ModifiedPetoPrentice:
            return at_risk * peto / (at_risk + 1);
        case Weight::Kind::FlemingHarrington:
            return fleming_harrington(km, w.rho, w.gamma);
    }
    return 1.0;
}

std::uint32_t add_saturating(std::uint32_t total, double d) {
    const double sum = static_cast<double>(total) + d;
    constexpr double top = std::numeric_limits<std::uint32_t>::max();
    return sum >= top ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(sum);
}

}  // namespace

LogrankStatistics weighted_logrank(std::span<Subject> subjects, std::span<const Weight> weights) {
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    // Not-a-number times sort last, so the order stays a strict weak one.
    std::sort(subjects.begin(), subjects.end(), [](const Subject& a, const Subject& b) {
        return a.time < b.time || (!std::isnan(a.time) && std::isnan(b.time));
    });

    LogrankStatistics out;
    const std::size_t k_count = weights.size();
    out.weights = static_cast<std::uint32_t>(k_count);
    if (subjects.empty()) return out;

    double n = static_cast<double>(subjects.size());
    double y = 0;
    for (const Subject& s : subjects)
        if (s.flags & Subject::second_arm) y += 1;
    double km = 1.0;    // pooled Kaplan–Meier just before the current time
    double peto = 1.0;  // Peto–Prentice survival
    std::array<double, max_weights> w{};

    for (std::size_t first = 0; first < subjects.size();) {
        const double time = subjects[first].time;
        double d = 0, o = 0, q = 0, m = 0;
        std::size_t next = first;
        do {
            const std::uint8_t flags = subjects[next].flags;
            const bool event = flags & Subject::event;
            const bool second = flags & Subject::second_arm;
            m += 1;
            if (second) q += 1;
            if (event) d += 1;
            if (event && second) o += 1;
            ++next;
        } while (next < subjects.size() && subjects[next].time == time);
        if (d > 0) {
            out.events = add_saturating(out.events, d);
            const double p = y / n;
            const double expected = p * d;
            const double variance = n > 1 ? (n - d) * ((1 - p) * expected) / (n - 1) : 0.0;
            peto = peto * (1 - d / (n + 1));
            for (std::size_t j = 0; j < k_count; ++j)
                w[j] = weight_at(weights[j], n, peto, km);
            for (std::size_t j = 0; j < k_count; ++j) {
                out.scores[j] += (o - expected) * w[j];
                for (std::size_t k = 0; k < k_count; ++k)
                    out.covariance[j * max_weights + k] += w[k] * w[j] * variance;
            }
            km = km * (1 - d / n);
        }
        n -= m;
        y -= q;
        first = next;
    }
    return out;
}

}  // namespace sorvelt::sim::survival
