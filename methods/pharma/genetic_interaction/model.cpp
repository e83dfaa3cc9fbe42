// The disease model of the gene-interaction methods and the matched sets of
// each design: the intercept at the prevalence, the configurations one unit
// can take with their probabilities, and Λ from the two maximisations.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"

namespace sorvelt::pharma::genetic_interaction {
namespace {

// expit(x) = 1/(1 + e^(−x)), without overflow on either side.
double expit(double x) {
    if (x >= 0) return 1 / (1 + std::exp(-x));
    const double e = std::exp(x);
    return e / (1 + e);
}

constexpr Units::Covariates standard_covariates = {{
    {0, 0, 0},
    {1, 0, 0},
    {0, 1, 0},
    {1, 1, 1},
}};

// In a case-only analysis the second factor has no covariate of its own.
constexpr Units::Covariates case_only_covariates = {{
    {0, 0, 0},
    {1, 0, 0},
    {0, 0, 0},
    {1, 0, 1},
}};

// The genotype probabilities g₀, g₁, g₂ under Hardy–Weinberg equilibrium.
std::array<double, 3> genotypes(double q) {
    return {(1 - q) * (1 - q), 2 * q * (1 - q), q * q};
}

// The four equally likely children of parents carrying i and j risk alleles,
// as copies of the risk allele.
std::array<int, 4> children(int i, int j) {
    const int a[2] = {i >= 1, i >= 2};
    const int b[2] = {j >= 1, j >= 2};
    return {a[0] + b[0], a[0] + b[1], a[1] + b[0], a[1] + b[1]};
}

int carrier(int copies, bool dominant) {
    return dominant ? copies >= 1 : copies == 2;
}

// Adds a configuration of positive weight (a zero or NaN weight is skipped).
void insert(Units& units, unsigned case_category, const Units::Counts& counts, double weight) {
    if (!(weight > 0)) return;
    units.sets[{case_category, counts}] += weight;
}

// Pairs of a case and a control free of disease: unrelated, or siblings.
void pair_sets(Units& units, const Model& model, const std::array<double, 4>& genes,
               const std::array<double, 4>& factors, double a) {
    for (int g1 = 0; g1 < 2; ++g1) {
        for (int g2 = 0; g2 < 2; ++g2) {
            for (int f1 = 0; f1 < 2; ++f1) {
                for (int f2 = 0; f2 < 2; ++f2) {
                    const unsigned c1 = g1 + 2 * f1;
                    const unsigned c2 = g2 + 2 * f2;
                    Units::Counts counts{};
                    ++counts[c1];
                    ++counts[c2];
                    const double weight = genes[2 * g1 + g2] * factors[2 * f1 + f2] *
                                          expit(a + model.eta(g1, f1)) *
                                          expit(-(a + model.eta(g2, f2)));
                    insert(units, c1, counts, weight);
                }
            }
        }
    }
}

std::array<double, 4> outer(const std::array<double, 2>& p) {
    return {p[0] * p[0], p[0] * p[1], p[1] * p[0], p[1] * p[1]};
}

// A case with the three children its parents could have had instead, all
// sharing the case's exposure.
void trio_exposure_sets(Units& units, const Model& model, const SecondFactor::Exposure& exposure,
                        double a) {
    const auto g = genotypes(model.allele_frequency);
    const double q[2] = {1 - exposure.exposure_prevalence, exposure.exposure_prevalence};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto kids = children(i, j);
            int susceptible = 0;
            for (const int copies : kids)
                susceptible += carrier(copies, model.dominant);
            for (int e = 0; e < 2; ++e) {
                Units::Counts counts{};
                counts[2 * e] = static_cast<std::uint16_t>(4 - susceptible);
                counts[2 * e + 1] = static_cast<std::uint16_t>(susceptible);
                for (const int copies : kids) {
                    const int s = carrier(copies, model.dominant);
                    insert(units, s + 2 * e, counts,
                           g[i] * g[j] * q[e] * 0.25 * std::exp(a + model.eta(s, e)));
                }
            }
        }
    }
}

// A case with the fifteen joint genotypes at two unlinked loci its parents
// could have given it instead.
void trio_gene_sets(Units& units, const Model& model, const SecondFactor::Gene& second, double a) {
    const auto g = genotypes(model.allele_frequency);
    const auto h = genotypes(second.allele_frequency);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto first_kids = children(i, j);
            for (int k = 0; k < 3; ++k) {
                for (int l = 0; l < 3; ++l) {
                    const auto second_kids = children(k, l);
                    Units::Counts counts{};
                    for (const int s : first_kids) {
                        for (const int t : second_kids) {
                            ++counts[carrier(s, model.dominant) + 2 * carrier(t, second.dominant)];
                        }
                    }
                    const double mating = g[i] * g[j] * h[k] * h[l] / 16;
                    for (const int s_copies : first_kids) {
                        for (const int t_copies : second_kids) {
                            const int s = carrier(s_copies, model.dominant);
                            const int t = carrier(t_copies, second.dominant);
                            insert(units, s + 2 * t, counts,
                                   mating * std::exp(a + model.eta(s, t)));
                        }
                    }
                }
            }
        }
    }
}

// A case against the other genotype at the same level of the second factor.
void case_only_sets(Units& units, const Model& model, double a) {
    const auto p = susceptibility(model.allele_frequency, model.dominant);
    const auto q = model.second.shares();
    const Units::Counts unexposed{1, 1, 0, 0};
    const Units::Counts exposed{1, 0, 0, 1};
    insert(units, 0, unexposed, p[0] * q[0] * std::exp(a + model.eta(0, 0)));
    insert(units, 1, unexposed, p[1] * q[0] * std::exp(a + model.eta(1, 0)));
    insert(units, 0, exposed, p[0] * q[1] * std::exp(a + model.eta(0, 1)));
    insert(units, 3, exposed, p[1] * q[1] * std::exp(a + model.eta(1, 1)));
}

ComputeError on_prevalence(std::string reason) {
    return ComputeError::invalid_parameter("disease_prevalence", std::move(reason));
}

// The logistic intercept must reach the prevalence: the bisection on
// [−80, 80] cannot at a prevalence near 1e-35 or with huge odds ratios.
std::expected<double, ComputeError> reached_intercept(const Model& model) {
    const double a = model.intercept(true);
    const auto p = susceptibility(model.allele_frequency, model.dominant);
    const auto q = model.second.shares();
    double prevalence = 0;
    for (int g = 0; g < 2; ++g) {
        for (int f = 0; f < 2; ++f)
            prevalence += p[g] * q[f] * expit(a + model.eta(g, f));
    }
    if (!(std::abs(prevalence - model.disease_prevalence) <= 1e-9 * model.disease_prevalence)) {
        return std::unexpected(on_prevalence(i18n::render(
            "methods.pharma.interaction.refusal.prevalence-out-of-reach",
            "no baseline risk of the logistic model gives a disease prevalence of {prevalence} "
            "with these odds ratios and frequencies (the nearest reached is {reached})",
            {{"prevalence", i18n::Arg::num(model.disease_prevalence)},
             {"reached", i18n::Arg::num(prevalence)}})));
    }
    return a;
}

std::expected<Units, ComputeError> matched_sets(const Model& model, Design design) {
    // Under the log-linear link the intercept only scales every weight, and
    // the normalisation removes it: leaving it out makes Λ the same, to the
    // bit, at any prevalence.
    const auto a =
        design.logistic() ? reached_intercept(model) : std::expected<double, ComputeError>(0.0);
    if (!a) return std::unexpected(a.error());
    Units units;
    units.covariates =
        design.kind == DesignKind::case_only ? case_only_covariates : standard_covariates;
    const auto* exposure = std::get_if<SecondFactor::Exposure>(&model.second.factor);
    const auto* gene = std::get_if<SecondFactor::Gene>(&model.second.factor);
    switch (design.kind) {
        case DesignKind::case_control:
            pair_sets(units, model, outer(susceptibility(model.allele_frequency, model.dominant)),
                      outer(model.second.shares()), *a);
            break;
        case DesignKind::case_sibling:
            pair_sets(
                units, model, sibling_genotypes(model.dominant, model.allele_frequency),
                exposure != nullptr
                    ? sibling_exposures(exposure->exposure_prevalence, exposure->sibling_odds_ratio)
                    : sibling_genotypes(gene->dominant, gene->allele_frequency),
                *a);
            break;
        case DesignKind::case_parent:
            if (exposure != nullptr) {
                trio_exposure_sets(units, model, *exposure, *a);
            } else {
                trio_gene_sets(units, model, *gene, *a);
            }
            break;
        case DesignKind::case_only:
            case_only_sets(units, model, *a);
            break;
    }
    if (units.sets.empty()) {
        return std::unexpected(on_prevalence(i18n::render(
            "methods.pharma.interaction.refusal.no-units",
            "no sampling unit of this design has a positive probability at these frequencies")));
    }
    double total = 0;
    for (const auto& [key, weight] : units.sets)
        total += weight;
    for (auto& [key, weight] : units.sets)
        weight /= total;
    return units;
}

}  // namespace

std::expected<Units, ComputeError> Model::units(Design design) const {
    return matched_sets(*this, design);
}

double Model::eta(int g, int f) const {
    return log_or_gene * g + log_or_second * f + log_or_interaction * g * f;
}

double Model::intercept(bool logistic) const {
    const auto p = susceptibility(allele_frequency, dominant);
    const auto q = second.shares();
    if (!logistic) {
        double sum = 0;
        for (int g = 0; g < 2; ++g) {
            for (int f = 0; f < 2; ++f)
                sum += p[g] * q[f] * std::exp(eta(g, f));
        }
        return std::log(disease_prevalence) - std::log(sum);
    }
    double lo = -80;
    double hi = 80;
    for (int step = 0; step < 200; ++step) {
        const double mid = (lo + hi) / 2;
        double prevalence = 0;
        for (int g = 0; g < 2; ++g) {
            for (int f = 0; f < 2; ++f)
                prevalence += p[g] * q[f] * expit(mid + eta(g, f));
        }
        if (prevalence < disease_prevalence) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

std::expected<double, ComputeError> Model::noncentrality(Design design) const {
    const auto units = matched_sets(*this, design);
    if (!units) return std::unexpected(units.error());
    std::array<double, 3> start{log_or_gene, log_or_second, log_or_interaction};
    if (design.kind == DesignKind::case_only) {
        // The log odds of susceptibility among unexposed cases.
        const auto p = susceptibility(allele_frequency, dominant);
        start = {std::log(p[1] / p[0]) + log_or_gene, 0, log_or_interaction};
    }
    const auto full = units->maximise(start, {true, true, true});
    if (!full) return std::unexpected(full.error());
    start[2] = 0;
    const auto null = units->maximise(start, {true, true, false});
    if (!null) return std::unexpected(null.error());
    const double lambda = 2 * (*full - *null);
    return lambda > 0 ? lambda : 0.0;
}

std::array<double, 4> sibling_genotypes(bool dominant, double q) {
    const auto g = genotypes(q);
    std::array<double, 4> table{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const auto kids = children(i, j);
            const double share = g[i] * g[j] / 16;
            for (const int first : kids) {
                for (const int second : kids) {
                    table[2 * carrier(first, dominant) + carrier(second, dominant)] += share;
                }
            }
        }
    }
    return table;
}

std::array<double, 4> sibling_exposures(double p, double psi) {
    // Both exposed; a form with no special case at ψ = 1, where it is p².
    const double both =
        2 * psi * p * p / (std::sqrt(1 + 4 * p * (1 - p) * (psi - 1)) + 1 + 2 * p * (psi - 1));
    return {1 - 2 * p + both, p - both, p - both, both};
}

}  // namespace sorvelt::pharma::genetic_interaction
