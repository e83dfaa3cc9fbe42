#pragma once
// The agreement tables behind the sizing of Vuvez's kappa for two raters who
// share one set of category frequencies p₁ … p_k (Flack, Afifi, Lachenbruch
// and Schouten): the reading of the kappa method's inputs, the frequencies
// scaled to probabilities, and the largest √N × standard error of the
// estimated kappa over every k × k table with those margins and that kappa,
// found by a linear programme over the table's cells.
//
// Accuracy: the programme is solved by the two-phase simplex method in
// double precision; against scipy.optimize.linprog (HiGHS) over random
// margins of 2 to 20 categories and kappas the largest standard error agrees
// within 4e-14 (tests/reference/kappa_tau_max_reference.inc).

#include <expected>
#include <span>
#include <vector>

#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::correlation::kappa {

// The programme's tableau grows as the fourth power of the categories.
inline constexpr std::size_t most_categories = 20;

struct Inputs {
    // Divided by their sum: at least two, at most most_categories, all positive.
    std::vector<double> frequencies;
    // κ₀, the canonical "kappa_null".
    double reference;
    // κ₁ = κ₀ + "difference".
    double anticipated;
    // The "participants" axis, at least 2 (real during a search).
    double participants;
    bool one_sided;
};

// "kappa_null", "difference", the vector "category_frequencies", the size
// "participants" and the choice "tails" (two-sided when absent), each refused
// in that order: a missing value names its id; each kappa must lie below 1,
// above −p_e/(1 − p_e) (no agreement at all), and, when one category holds
// more than half of the subjects, at or above the kappa of the least
// agreement the margins allow, (2·max p − 1 − p_e)/(1 − p_e); fewer than two
// subjects are refused.
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// Σ p_i², the agreement two raters with margins p reach by chance.
double chance_agreement(std::span<const double> p);

// Whether tables with the normalised margins p allow the kappa: the range
// read refuses outside of.
bool attainable(std::span<const double> p, double kappa);

// The frequencies divided by their sum, in order. Fewer than two or more than
// most_categories are refused on "categories", a value that is not a finite
// positive number on "category_frequencies".
std::expected<std::vector<double>, ComputeError> normalised_frequencies(
    std::span<const double> values);

// The largest √N × standard error of the estimated kappa (the large-sample
// variance of Fleiss, Vuvez and Everitt with both margins p) over the tables
// with margins p (normalised) and kappa κ, 0 when the variance comes out
// negative. Margins that admit no such table (a kappa asking for less
// agreement than they allow) and a programme that ends short of its optimum
// are answered no_solution. Each thread remembers its last four answers by
// the bit patterns of p and κ, the very doubles the programme gives.
std::expected<double, ComputeError> tau_max(std::span<const double> p, double kappa);

}  // namespace sorvelt::correlation::kappa
