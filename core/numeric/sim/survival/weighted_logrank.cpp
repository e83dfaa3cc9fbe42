#include "core/numeric/sim/survival/weighted_logrank.hpp"

#include <algorithm>
#include <cstdint>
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

namespace detail {

LogrankPass::LogrankPass(std::span<const Weight> weights, double at_risk, double second_at_risk)
    : weights_(weights), n_(at_risk), y_(second_at_risk) {
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    out_.weights = static_cast<std::uint32_t>(weights.size());
    for (const Weight& w : weights)
        if (w.kind != Weight::Kind::Logrank) only_logrank_ = false;
}

void LogrankPass::group(double d, double o, double q, double m) {
    if (d > 0) {
        const std::size_t k_count = weights_.size();
        out_.events = add_saturating(out_.events, d);
        const double p = y_ / n_;
        const double expected = p * d;
        const double variance = n_ > 1 ? (n_ - d) * ((1 - p) * expected) / (n_ - 1) : 0.0;
        // The plain log-rank weight is 1 and reads neither survival
        // estimate: the products by it, exact, are left out.
        if (only_logrank_) {
            for (std::size_t j = 0; j < k_count; ++j) {
                out_.scores[j] += o - expected;
                for (std::size_t k = 0; k < k_count; ++k)
                    out_.covariance[j * max_weights + k] += variance;
            }
            n_ -= m;
            y_ -= q;
            return;
        }
        peto_ = peto_ * (1 - d / (n_ + 1));
        std::array<double, max_weights> w{};
        for (std::size_t j = 0; j < k_count; ++j)
            w[j] = weight_at(weights_[j], n_, peto_, km_);
        for (std::size_t j = 0; j < k_count; ++j) {
            out_.scores[j] += (o - expected) * w[j];
            for (std::size_t k = 0; k < k_count; ++k)
                out_.covariance[j * max_weights + k] += w[k] * w[j] * variance;
        }
        km_ = km_ * (1 - d / n_);
    }
    n_ -= m;
    y_ -= q;
}

LogrankStatistics logrank_of_sorted_keys(std::span<const std::uint64_t> control,
                                         std::span<const std::uint64_t> treatment,
                                         std::span<const Weight> weights) {
    LogrankPass pass(weights, static_cast<double>(control.size() + treatment.size()),
                     static_cast<double>(treatment.size()));
    constexpr std::uint64_t past_the_end = ~std::uint64_t{0};
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < control.size() || j < treatment.size()) {
        const std::uint64_t time =
            std::min(i < control.size() ? control[i] >> 1 : past_the_end,
                     j < treatment.size() ? treatment[j] >> 1 : past_the_end);
        double d = 0, o = 0, q = 0, m = 0;
        for (; i < control.size() && control[i] >> 1 == time; ++i) {
            m += 1;
            d += static_cast<double>(control[i] & 1);
        }
        for (; j < treatment.size() && treatment[j] >> 1 == time; ++j) {
            const double event = static_cast<double>(treatment[j] & 1);
            m += 1;
            q += 1;
            d += event;
            o += event;
        }
        pass.group(d, o, q, m);
    }
    return pass.result();
}

}  // namespace detail

LogrankStatistics weighted_logrank(std::span<Subject> subjects, std::span<const Weight> weights) {
    if (weights.size() > max_weights)
        throw ProgrammingError("at most " + std::to_string(max_weights) + " weights per pass");
    // Not-a-number times sort last, so the order stays a strict weak one.
    std::sort(subjects.begin(), subjects.end(), [](const Subject& a, const Subject& b) {
        return a.time < b.time || (!std::isnan(a.time) && std::isnan(b.time));
    });

    if (subjects.empty()) {
        LogrankStatistics out;
        out.weights = static_cast<std::uint32_t>(weights.size());
        return out;
    }
    double y = 0;
    for (const Subject& s : subjects)
        if (s.flags & Subject::second_arm) y += 1;
    detail::LogrankPass pass(weights, static_cast<double>(subjects.size()), y);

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
        pass.group(d, o, q, m);
        first = next;
    }
    return pass.result();
}

}  // namespace sorvelt::sim::survival
