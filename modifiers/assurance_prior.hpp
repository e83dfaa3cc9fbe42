#pragma once
// The prior distribution of one design parameter under the assurance
// modifier: one of ten parametric families, optionally truncated, or a table
// of points and probabilities. A prior answers its distribution function,
// quantile, mean and the quadrature nodes every integral over it uses; the
// assured wrapper integrates power over those nodes.
//
// Every integral is taken in probability space: a node is the quantile of a
// Gauss–Legendre point of [lo, hi], the probabilities of the prior's bounds,
// so truncation enters through lo and hi alone and the weights of a
// truncated prior renormalise it to its mass. The families' functions are
// those of the numerical library (normal, Student's t, incomplete gamma and
// beta, χ² quantile), to their stated accuracies; the quantile is never taken
// closer to 0 or 1 than 1e-15.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sorvelt::assurance {

enum class Family : std::uint8_t {
    normal,         // location μ, scale σ
    t,              // location μ, scale σ, shape ν (degrees of freedom)
    logistic,       // location μ, scale s
    uniform,        // support [min, max]
    triangle,       // support [min, max], shape c (the mode)
    beta,           // shapes α (location) and β (scale), rescaled to [min, max]
    gamma,          // shape k (location), scale θ
    inverse_gamma,  // shape α (location), scale β
    lognormal,      // log-mean μ (location), log-SD σ (scale)
    weibull,        // shape k (location), scale λ
};

// The ten families in the order of the form's options.
std::span<const Family> families();
// The id the family choice stores ("inverse_gamma").
std::string_view family_id(Family family);
// The family of an id, none for any other text ("none" and "custom" included).
std::optional<Family> family_of(std::string_view id);
// The families whose support is [min, max]; the others read a given minimum
// or maximum as a truncation.
bool is_bounded(Family family);

struct Parametric {
    Family family = Family::normal;
    // The support of a bounded family, a truncation point otherwise.
    std::optional<double> min;
    std::optional<double> max;
    // 0 for the uniform and triangular families, which do not read them.
    double location = 0.0;
    double scale = 0.0;
    // The degrees of freedom of a t prior, the mode of a triangular one, 0
    // for every other family.
    double shape = 0.0;

    bool operator==(const Parametric&) const = default;
};

// Points and their probabilities, used exactly as entered: they sum to 1
// within 1e-6 and are not rescaled.
struct Table {
    std::vector<double> values;
    std::vector<double> probabilities;

    bool operator==(const Table&) const = default;
};

// One quadrature node: a value of the parameter and its weight.
struct Node {
    double value;
    double weight;

    bool operator==(const Node&) const = default;
};

// The probabilities of a parametric prior's lower and upper bounds.
struct ProbabilityRange {
    double lo;
    double hi;

    bool operator==(const ProbabilityRange&) const = default;
};

// The untruncated distribution function of a parametric prior at x; a
// bounded family's support enters the formula (not a number without both
// ends).
double cdf_raw(const Parametric& prior, double x);

struct Prior {
    std::variant<Parametric, Table> form;

    const Parametric* parametric() const { return std::get_if<Parametric>(&form); }
    const Table* table() const { return std::get_if<Table>(&form); }

    // The untruncated quantile at p clamped to [1e-15, 1 − 1e-15]; not a
    // number for a table.
    double quantile(double p) const;
    // (0, 1) for a bounded family; otherwise F(min) or 0 and F(max) or 1.
    // None for a table.
    std::optional<ProbabilityRange> probability_range() const;
    // The mean of the prior as it is used: of the truncated law when a
    // truncation is given (Gauss–Legendre panels of 16 points in probability
    // space, graded toward both ends, to about 1e-11 relative against R's
    // integrate), else the family's formula; none
    // where the family has no mean (t with ν ≤ 1, inverse-gamma with α ≤ 1)
    // or a bounded family lacks an end. A table's mean is Σ value ×
    // probability over the shorter of its two lists.
    std::optional<double> mean() const;
    // The nodes of n-point Gauss–Legendre panels over [lo, hi] (the
    // probability range, or [0, 1]), split at the break probabilities that
    // lie strictly inside it (given sorted); panels narrower than 1e-14 are
    // skipped. Weights sum to 1. A table gives its pairs whatever n.
    std::vector<Node> panel_nodes(std::size_t n, std::span<const double> breaks) const;
    // The phrase naming the prior in the justification, in the thread's
    // language ("normal (mean 10.2, SD 8) truncated below 0").
    std::string describe() const;

    bool operator==(const Prior&) const = default;
};

}  // namespace sorvelt::assurance
