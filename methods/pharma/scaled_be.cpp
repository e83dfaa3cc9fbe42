/*
 * Builds the chain a simulated power run needs: a design id and subject count become a Layout, the
 * Layout and assumed variances become a ContrastModel, and each call to its draw gives one study's
 * summary, which ScaledCriterion reduces to a bound. Layout::make is where bad input is refused;
 * the later steps divide by sequence sizes and degrees of freedom unchecked, so they rely on its
 * minimum of two subjects a sequence. The least-squares factor and the power ceiling are
 * deterministic and use no random numbers.
 */
#include "methods/pharma/scaled_be.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/sim/rng.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma::scaled_be {
namespace {

using i18n::Arg;

double letters(std::string_view code, char letter) {
    return static_cast<double>(std::count(code.begin(), code.end(), letter));
}

// N rounded half away from zero, saturating at the largest count.
std::uint64_t whole_subjects(double n) {
    return saturate_cast<std::uint64_t>(std::round(n));
}

// The test is on n as given: with two sequences 3.9 is refused although it would round to 4. Since
// 2m is whole, an n that passes cannot round to below it.
std::expected<void, ComputeError> enough_subjects(std::size_t m, double n) {
    if (std::isfinite(n) && n >= 2.0 * static_cast<double>(m)) return {};
    if (!std::isfinite(n)) {
        return std::unexpected(inputs::refused(
            "participants",
            i18n::render(
                "methods.pharma.scaled.refusal.participants.not_finite",
                "each of the design's {m} sequence{m||s} needs at least two subjects for the "
                "within-subject variances to be estimated, and the number of subjects "
                "given is not a finite number",
                {{"m", Arg::integer(static_cast<std::int64_t>(m))}})));
    }
    return std::unexpected(inputs::refused(
        "participants",
        i18n::render(
            "methods.pharma.scaled.refusal.participants",
            "each of the design's {m} sequence{m||s} needs at least two subjects for the "
            "within-subject variances to be estimated; {total} subject{total||s} in all leave "
            "fewer",
            {{"m", Arg::integer(static_cast<std::int64_t>(m))}, {"total", Arg::num(n)}})));
}

// Σ (n_s − 1) over the sequences that give the letter at least twice.
double replicated_df(const std::array<double, max_sequences>& sizes,
                     const std::array<double, max_sequences>& doses, std::size_t count) {
    // With 25 subjects in TRT | RTR (13 and 12) the reference gets 12 − 1 = 11 and the test 13 − 1
    // = 12. In TRR | RTR | RRT no sequence repeats T, so the test gets 0.
    double df = 0;
    for (std::size_t s = 0; s < count; ++s)
        if (doses[s] >= 2) df += sizes[s] - 1;
    return df;
}

}  // namespace

// On success the pointer is never null and refers to the static designs table, so a Layout can
// keep it without owning anything.
std::expected<const Design*, ComputeError> design_id(std::string_view id) {
    for (const Design& d : designs)
        if (d.id == id) return &d;
    return std::unexpected(
        inputs::refused("design", i18n::render("methods.pharma.scaled.refusal.design",
                                               "`{other}` is not one of the replicate designs",
                                               {{"other", Arg::from(id)}})));
}

std::expected<Layout, ComputeError> Layout::make(std::string_view design, double n) {
    const auto found = design_id(design);
    if (!found) return std::unexpected(found.error());
    const Design& d = **found;
    if (auto enough = enough_subjects(d.count, n); !enough)
        return std::unexpected(enough.error());
    const std::uint64_t total = whole_subjects(n);
    // Sizes differ by one at most: 26 subjects in three sequences give q = 8 and r = 2, hence 9,
    // 9, 8.
    const std::uint64_t q = total / d.count;
    const std::uint64_t r = total % d.count;
    Layout layout;
    layout.design = &d;
    layout.count = d.count;
    for (std::size_t s = 0; s < d.count; ++s) {
        layout.sizes[s] = static_cast<double>(q + (s < r ? 1 : 0));
        layout.test_doses[s] = letters(d.sequences[s], 'T');
        layout.reference_doses[s] = letters(d.sequences[s], 'R');
        layout.total += layout.sizes[s];
    }
    return layout;
}

double Layout::df_anova_reference() const {
    // The scan stops at count because unused entries hold 0 doses and would make a two-sequence
    // design look unreplicated. With 25 subjects in TRR | RTR | RRT this gives 23, where Σ (n_s −
    // 1) would give 22.
    const bool all_replicated =
        std::all_of(reference_doses.begin(), reference_doses.begin() + count,
                    [](double doses) { return doses >= 2; });
    return all_replicated ? total - 2 : replicated_df(sizes, reference_doses, count);
}

PreDraw pre_draw(sim::Rng& rng) {
    PreDraw pre;
    pre.z = rng.normal();
    pre.u = rng.uniform();
    pre.w = rng.uniform();
    return pre;
}

double chi_square(const PreDraw& pre, sim::Rng& rng, double df) {
    if (!(df > 0)) return 0;
    const double a = df / 2;
    // For df = 1 the shape a is 0.5, so d is taken for shape 1.5, that is 7/6, and the power of w
    // at the end undoes the raise.
    const double d = a >= 1 ? a - 1.0 / 3.0 : a + 1 - 1.0 / 3.0;
    const double c = 1 / std::sqrt(9 * d);
    double z = pre.z;
    double u = pre.u;
    double y = 0;
    for (;;) {
        const double v = 1 + c * z;
        // A v of 0 or less has no usable logarithm and counts as a rejection. At z = 0, y is 1 and
        // the left side below is 0, which exceeds ln u for any u under 1.
        if (v > 0) {
            y = v * v * v;
            if (d * std::log(y) + 0.5 * z * z + d - d * y > std::log(u)) break;
        }
        z = rng.normal();
        u = rng.uniform();
    }
    const double gamma2 = 2 * d * y;
    return a >= 1 ? gamma2 : gamma2 * std::pow(pre.w, 1 / a);
}

ContrastModel ContrastModel::make(const Layout& layout, bool with_test_variance, double mean,
                                  double sigma_wt, double sigma_wr, double sigma_d) {
    ContrastModel model;
    model.count = layout.count;
    model.mean = mean;
    model.sigma_wr = sigma_wr;
    model.sigma_wt = sigma_wt;
    const double m = static_cast<double>(layout.count);
    double spread = 0;
    double inverse_sizes = 0;
    for (std::size_t s = 0; s < layout.count; ++s) {
        // A mean of k values has variance σ²/k, so TRR contributes σ_wT² + σ_wR²/2 + σ_D². Each
        // listed sequence gives both treatments at least once, which keeps these divisors above
        // zero.
        model.contrast_variance[s] = sigma_wt * sigma_wt / layout.test_doses[s] +
                                     sigma_wr * sigma_wr / layout.reference_doses[s] +
                                     sigma_d * sigma_d;
        model.sequence_df[s] = layout.sizes[s] - 1;
        spread += model.contrast_variance[s] / layout.sizes[s];
        inverse_sizes += 1 / layout.sizes[s];
    }
    // With 12 subjects in each of two sequences and a common contrast variance V, spread is V/6
    // and se is sqrt(V/6)/2 = sqrt(V/24).
    model.se = std::sqrt(spread) / m;
    model.df = layout.total - m;
    model.se_factor = inverse_sizes / (m * m);
    model.df_wr = replicated_df(layout.sizes, layout.reference_doses, layout.count);
    model.df_wt =
        with_test_variance ? replicated_df(layout.sizes, layout.test_doses, layout.count) : 0;
    return model;
}

Draw ContrastModel::draw(sim::Rng& rng) const {
    const double z0 = rng.normal();
    // Every pre-draw is taken before any chi-square runs, because a rejection there pulls extra
    // numbers from rng; mixing the two would shift the starting triples of later variates.
    std::array<PreDraw, max_sequences> per_sequence;
    for (std::size_t s = 0; s < count; ++s)
        per_sequence[s] = pre_draw(rng);
    const PreDraw reference = pre_draw(rng);
    const PreDraw test = pre_draw(rng);
    double pooled = 0;
    for (std::size_t s = 0; s < count; ++s)
        pooled += chi_square(per_sequence[s], rng, sequence_df[s]) * contrast_variance[s];
    const double x_r = chi_square(reference, rng, df_wr);
    Draw out;
    // Running after the other chi-squares, this step leaves the rest of the same Draw unchanged
    // whether or not the test variance is wanted. When df_wt is 0, s2_wt keeps its default 0.
    if (df_wt > 0) out.s2_wt = chi_square(test, rng, df_wt) * sigma_wt * sigma_wt / df_wt;
    out.estimate = mean + z0 * se;
    out.se = std::sqrt(pooled / df * se_factor);
    out.s2_wr = sigma_wr * sigma_wr * x_r / df_wr;
    return out;
}

double ols_variance_factor(const Layout& layout) {
    const std::size_t p = layout.periods();
    std::array<std::array<double, 2 * max_periods>, max_periods> m{};
    for (std::size_t s = 0; s < layout.count; ++s) {
        const std::string_view code = layout.design->sequences[s];
        // Columns: the indicators of periods 2 to P, then the treatment's,
        // each centred on its mean over the periods (the subject's effect).
        std::array<std::array<double, max_periods>, max_periods> z{};
        for (std::size_t row = 0; row < p; ++row) {
            // Period 1 gets no column: with subject effects present, a full set of period
            // indicators would be linearly dependent and the matrix could not be inverted.
            for (std::size_t j = 0; j + 1 < p; ++j)
                z[row][j] = row == j + 1 ? 1 : 0;
            z[row][p - 1] = code[row] == 'T' ? 1 : 0;
        }
        for (std::size_t j = 0; j < p; ++j) {
            double column = 0;
            for (std::size_t row = 0; row < p; ++row)
                column += z[row][j];
            const double centre = column / static_cast<double>(p);
            for (std::size_t row = 0; row < p; ++row)
                z[row][j] -= centre;
        }
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = 0; j < p; ++j) {
                double product = 0;
                for (std::size_t row = 0; row < p; ++row)
                    product += z[row][i] * z[row][j];
                // All subjects of a sequence share the same rows, so one product scaled by the
                // sequence size stands for their sum.
                m[i][j] += layout.sizes[s] * product;
            }
    }
    // Gauss–Jordan on [M | I] with partial pivoting.
    for (std::size_t i = 0; i < p; ++i)
        m[i][p + i] = 1;
    for (std::size_t i = 0; i < p; ++i) {
        std::size_t pivot = i;
        for (std::size_t row = i + 1; row < p; ++row)
            if (std::fabs(m[row][i]) > std::fabs(m[pivot][i])) pivot = row;
        std::swap(m[i], m[pivot]);
        const double lead = m[i][i];
        for (std::size_t j = 0; j < 2 * p; ++j)
            m[i][j] /= lead;
        for (std::size_t row = 0; row < p; ++row) {
            if (row == i) continue;
            const double f = m[row][i];
            for (std::size_t j = 0; j < 2 * p; ++j)
                m[row][j] -= f * m[i][j];
        }
    }
    // Treatment is the last column, so its variance factor is the last diagonal entry of the
    // inverse, which fills the right half from column p.
    return m[p - 1][2 * p - 1];
}

Quantiles quantiles(double alpha, double df_t, double df_chi) {
    return {dist::t_upper_quantile(alpha, df_t), dist::chi2_upper_quantile(alpha, df_chi)};
}

double ScaledCriterion::howe_bound(const Draw& draw) const {
    const double e_m = draw.estimate * draw.estimate - draw.se * draw.se;
    const double e_s = -theta * draw.s2_wr;
    const double upper_mean = std::fabs(draw.estimate) + t * draw.se;
    const double c_m = upper_mean * upper_mean;
    // A chi above df_wr shrinks the negative term towards zero, giving its upper limit. With
    // estimate 0.1, se 0.05, t 1.7, theta 0.8, s2_wr 0.1, df_wr 20 and chi 30, the bound is
    // −0.0725 + 0.0378, about −0.035, a pass.
    const double c_s = e_s * df_wr / chi;
    return (e_m + e_s) + std::sqrt((c_m - e_m) * (c_m - e_m) + (c_s - e_s) * (c_s - e_s));
}

std::optional<double> point_estimate_ceiling(double log_ratio) {
    // A ratio of 0.80 entered as such lands one unit in the last place inside
    // ln 1.25 (|ln 0.8| < ln 1.25 in doubles): the boundary is taken to within
    // a relative 1e-12 so that 0.80 gets its ceiling as 1.25 does.
    const double t = std::fabs(log_ratio);
    // Written as a negated comparison so that a NaN ratio also returns no ceiling.
    if (!(t >= ln_125 * (1 - 1e-12))) return std::nullopt;
    const auto g = [t](double x) {
        const double sigma = std::exp(x);
        return dist::norm_cdf((ln_125 - t) / sigma) - dist::norm_cdf((-ln_125 - t) / sigma);
    };
    double best = -1;
    double best_x = -9.2;
    // x is the log of the standard error, so the grid covers about 0.0001 to 9900. At a ratio of
    // 1.25 the smallest errors give almost exactly 0.5.
    for (double x = -9.2; x <= 9.2; x += 0.05) {
        const double value = g(x);
        if (value > best) {
            best = value;
            best_x = x;
        }
    }
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = best_x - 0.05;
    double hi = best_x + 0.05;
    // Golden-section search between the grid neighbours of the best point; 60 steps shrink the 0.1
    // bracket to about 3e-14.
    for (int step = 0; step < 60; ++step) {
        const double c = hi - ratio * (hi - lo);
        const double d = lo + ratio * (hi - lo);
        if (g(d) > g(c))
            lo = c;
        else
            hi = d;
    }
    return std::max(best, g((lo + hi) / 2));
}

}  // namespace sorvelt::pharma::scaled_be
