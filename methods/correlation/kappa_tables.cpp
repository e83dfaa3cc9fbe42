#include "methods/correlation/kappa_tables.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/correlation/simplex.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation::kappa {
namespace {

using i18n::Arg;

// What the artificial variables may keep after the first phase when a table
// exists: rounding, far below any agreement a user can ask for.
constexpr double feasibility_slack = 1e-9;

// The kappas that tables with margins p allow: above the one of no agreement
// at all, and at or above the one of the least agreement the margins force
// (a category of share p above one half agrees on at least 2p − 1).
struct KappaRange {
    double no_agreement;
    double least_agreement;
    double lowest;
};

KappaRange kappa_range(std::span<const double> p, double pe) {
    const double largest = *std::max_element(p.begin(), p.end());
    const double least = std::max(0.0, 2 * largest - 1);
    return {-pe / (1 - pe), least, (least - pe) / (1 - pe)};
}

std::expected<void, ComputeError> check_kappa(std::string_view param_id, double k,
                                              const KappaRange& range) {
    if (!(range.no_agreement < k && k < 1)) {
        return std::unexpected(inputs::refused(
            param_id,
            i18n::render("kernel.agreement-kappa.refusal.kappa",
                         "a kappa of {k} is not attainable with these frequencies: it must lie "
                         "below 1 and above −p_e/(1 − p_e) = {bound}, where the observed "
                         "agreement would be zero",
                         {{"k", Arg::real(k)}, {"bound", Arg::fixed(range.no_agreement, 4)}})));
    }
    if (k < range.lowest) {
        return std::unexpected(inputs::refused(
            param_id, i18n::render("kernel.agreement-kappa.refusal.kappa.margins",
                                   "a kappa of {k} is not attainable with these frequencies: "
                                   "with a category above one half the raters agree on at least "
                                   "{agreement} of the subjects, so kappa cannot fall below "
                                   "{lowest}",
                                   {{"k", Arg::real(k)},
                                    {"agreement", Arg::fixed(range.least_agreement, 4)},
                                    {"lowest", Arg::fixed(range.lowest, 4)}})));
    }
    return {};
}

// The two-phase tableau over the k² cells π_ij (column i·k + j) with one
// artificial column per constraint: the k row sums, the first k − 1 column
// sums (the last follows) and the diagonal sum p_o.
Simplex agreement_tableau(std::span<const double> p, double po) {
    const std::size_t k = p.size();
    const std::size_t cells = k * k;
    const std::size_t rows = 2 * k;
    Simplex s(rows, cells + rows + 1);
    const auto set_rhs = [&](std::size_t r, double b) { s.at(r, s.rhs_column) = b; };
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j)
            s.at(i, i * k + j) = 1;
        set_rhs(i, p[i]);
    }
    for (std::size_t j = 0; j + 1 < k; ++j) {
        for (std::size_t i = 0; i < k; ++i)
            s.at(k + j, i * k + j) = 1;
        set_rhs(k + j, p[j]);
    }
    for (std::size_t i = 0; i < k; ++i)
        s.at(rows - 1, i * k + i) = 1;
    set_rhs(rows - 1, po);
    for (std::size_t r = 0; r < rows; ++r) {
        // A negative right-hand side (an agreement below zero) turns its row.
        if (s.at(r, s.rhs_column) < 0) {
            for (std::size_t c = 0; c < cells; ++c)
                s.at(r, c) = -s.at(r, c);
            s.at(r, s.rhs_column) = -s.at(r, s.rhs_column);
        }
        s.at(r, cells + r) = 1;
        s.basis[r] = cells + r;
    }
    return s;
}

// The largest standard errors a thread found last, by the bit patterns of
// the margins and the kappa: a search along the subjects or over the
// difference asks for the same two at every step (neither depends on the
// size, and the reference's on nothing else), and a remembered one is the
// very double the programme gives. Four slots, replaced in turn.
class RememberedTaus {
public:
    const double* find(std::span<const double> p, double kappa) const {
        for (const Slot& slot : slots_) {
            if (slot.filled && same_bits(slot.kappa, kappa) && slot.p.size() == p.size() &&
                std::equal(p.begin(), p.end(), slot.p.begin(), same_bits))
                return &slot.tau;
        }
        return nullptr;
    }

    void store(std::span<const double> p, double kappa, double tau) {
        Slot& slot = slots_[next_];
        next_ = (next_ + 1) % slots_.size();
        slot.p.assign(p.begin(), p.end());
        slot.kappa = kappa;
        slot.tau = tau;
        slot.filled = true;
    }

private:
    static bool same_bits(double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }

    struct Slot {
        std::vector<double> p;
        double kappa = 0;
        double tau = 0;
        bool filled = false;
    };
    std::array<Slot, 4> slots_{};
    std::size_t next_ = 0;
};

ComputeError programme_failure(SimplexEnd end) {
    if (end == SimplexEnd::unbounded) {
        return ComputeError::no_solution(
            "power", i18n::render("kernel.agreement-kappa.tau_max.unbounded",
                                  "the programme for the largest standard error of kappa came "
                                  "out unbounded, which a table of probabilities cannot be"));
    }
    return ComputeError::no_solution(
        "power", i18n::render("kernel.agreement-kappa.tau_max.pivot_limit",
                              "the programme for the largest standard error of kappa reached no "
                              "optimum within {pivots} pivot{pivots||s}",
                              {{"pivots", Arg::integer(Simplex::pivot_cap)}}));
}

// The programme itself, solved afresh.
std::expected<double, ComputeError> tau_by_programme(std::span<const double> p, double kappa) {
    const std::size_t k = p.size();
    const double pe = chance_agreement(p);
    const double po = kappa * (1 - pe) + pe;
    const std::size_t cells = k * k;
    const std::size_t rows = 2 * k;
    Simplex s = agreement_tableau(p, po);

    // Phase 1: maximise minus the sum of the artificial variables.
    for (std::size_t c = 0; c < cells; ++c) {
        for (std::size_t r = 0; r < rows; ++r)
            s.objective(c) += s.at(r, c);
    }
    for (std::size_t r = 0; r < rows; ++r)
        s.objective(s.rhs_column) += s.at(r, s.rhs_column);
    if (const SimplexEnd end = s.pivot_loop(cells + rows); end != SimplexEnd::optimal)
        return std::unexpected(programme_failure(end));
    if (!(s.objective(s.rhs_column) <= feasibility_slack)) {
        return std::unexpected(ComputeError::no_solution(
            "power", i18n::render("kernel.agreement-kappa.tau_max.no_table",
                                  "no agreement table has these category frequencies and a "
                                  "kappa of {k}",
                                  {{"k", Arg::real(kappa)}})));
    }
    // Artificial variables left basic at zero leave for the first cell that
    // can replace them; a row with none is redundant and keeps its own.
    for (std::size_t r = 0; r < rows; ++r) {
        if (s.basis[r] < cells) continue;
        for (std::size_t c = 0; c < cells; ++c) {
            if (std::fabs(s.at(r, c)) > Simplex::tolerance) {
                s.pivot(r, c);
                break;
            }
        }
    }

    // Phase 2: the variance's first term, Σ c_ij π_ij, over the cells.
    const double disagreement = 1 - po;
    std::vector<double> cost(cells);
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
            const double d =
                i == j ? (1 - pe) - 2 * p[i] * disagreement : disagreement * (p[i] + p[j]);
            cost[i * k + j] = d * d;
        }
    }
    for (std::size_t c = 0; c < s.columns; ++c)
        s.objective(c) = c < cells ? cost[c] : 0.0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t b = s.basis[r];
        if (b >= cells || cost[b] == 0) continue;
        for (std::size_t c = 0; c < s.columns; ++c)
            s.objective(c) -= cost[b] * s.at(r, c);
    }
    if (const SimplexEnd end = s.pivot_loop(cells); end != SimplexEnd::optimal)
        return std::unexpected(programme_failure(end));
    const double largest = -s.objective(s.rhs_column);

    const double centre = po * pe - 2 * pe + po;
    const double q = (1 - pe) * (1 - pe);
    const double v = (largest - centre * centre) / (q * q);
    return v > 0 ? std::sqrt(v) : 0.0;
}

}  // namespace

double chance_agreement(std::span<const double> p) {
    double pe = 0;
    for (double pi : p)
        pe += pi * pi;
    return pe;
}

bool attainable(std::span<const double> p, double kappa) {
    const KappaRange range = kappa_range(p, chance_agreement(p));
    return range.no_agreement < kappa && kappa < 1 && kappa >= range.lowest;
}

std::expected<Inputs, ComputeError> read(const PowerContext& ctx) {
    const auto reference = inputs::required(ctx.nums, "kappa_null");
    if (!reference) return std::unexpected(reference.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double anticipated = *reference + *difference;
    const auto entered = ctx.vector("category_frequencies");
    if (!entered) return std::unexpected(entered.error());
    auto p = normalised_frequencies(*entered);
    if (!p) return std::unexpected(p.error());
    const KappaRange range = kappa_range(*p, chance_agreement(*p));
    if (auto checked = check_kappa("kappa_null", *reference, range); !checked)
        return std::unexpected(checked.error());
    if (auto checked = check_kappa("difference", anticipated, range); !checked)
        return std::unexpected(checked.error());
    const auto n = inputs::required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            "participants", i18n::render("kernel.agreement-kappa.refusal.participants",
                                         "at least two subjects are needed")));
    }
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return Inputs{std::move(*p), *reference, anticipated, *n, *one_sided};
}

std::expected<std::vector<double>, ComputeError> normalised_frequencies(
    std::span<const double> values) {
    if (values.size() < 2) {
        return std::unexpected(
            inputs::refused("categories", i18n::render("kernel.agreement-kappa.refusal.categories",
                                                       "at least two categories are needed")));
    }
    if (values.size() > most_categories) {
        return std::unexpected(inputs::refused(
            "categories",
            i18n::render(
                "kernel.agreement-kappa.refusal.categories.too_many",
                "at most {most} {most|category|categories} are supported: the agreement table's "
                "programme grows as the fourth power of their number",
                {{"most", Arg::integer(static_cast<std::int64_t>(most_categories))}})));
    }
    double sum = 0;
    for (double v : values) {
        if (!(std::isfinite(v) && v > 0)) {
            return std::unexpected(
                inputs::refused("category_frequencies",
                                i18n::render("kernel.agreement-kappa.refusal.category_frequencies",
                                             "every category frequency must be positive")));
        }
        sum += v;
    }
    std::vector<double> p(values.begin(), values.end());
    for (double& v : p)
        v /= sum;
    return p;
}

std::expected<double, ComputeError> tau_max(std::span<const double> p, double kappa) {
    thread_local RememberedTaus remembered;
    if (const double* known = remembered.find(p, kappa)) return *known;
    const auto tau = tau_by_programme(p, kappa);
    if (tau) remembered.store(p, kappa, *tau);
    return tau;
}

}  // namespace sorvelt::correlation::kappa
