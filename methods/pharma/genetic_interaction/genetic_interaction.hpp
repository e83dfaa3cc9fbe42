#pragma once
// The computing core of the gene-environment and gene-gene interaction
// methods: Gauderman's expected likelihood-ratio statistic for the
// interaction term of a conditional logistic regression on matched sets. For
// a design it enumerates every configuration one sampling unit (a case with
// its control, its sibling or its parents, or a case alone) can take, weighs
// each by the disease model, and maximises the expected conditional
// log-likelihood with and without the interaction coefficient; twice the
// difference is the statistic per unit, Λ, and n units test with
// noncentrality nΛ.
//
// Besides the statistic it holds what both methods share: the design and its
// reader, the mode of inheritance and its choice, the genotype-frequency
// group, the log-linear plausibility warning and the power formula.
//
// Accuracy: Newton's method stops on a step below 1e-12, so Λ is good to
// about 1e-10 relative at the published designs; it agrees with an
// independent maximisation by scipy.optimize.minimize to 1e-7 relative
// (tests/reference/genetic_interaction_reference.inc).

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/target_availability.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::pharma::genetic_interaction {

enum class DesignKind : std::uint8_t { case_control, case_sibling, case_parent, case_only };

// Who is sampled with each case, the link of its risk model and how many
// people one unit genotypes.
struct Design {
    DesignKind kind = DesignKind::case_control;

    // The design named by choice, which must also be one of the caller's
    // admitted ids; otherwise invalid_parameter on "design".
    static std::expected<Design, ComputeError> from_choice(
        std::string_view choice, std::span<const std::string_view> admitted);
    // 2, 2, 3 or 1.
    double people_per_unit() const;
    // The pair designs use the logistic link, the trio and cases alone the
    // log-linear one.
    bool logistic() const;

    bool operator==(const Design&) const = default;
};

// true for "dominant", false for "recessive"; any other text is
// invalid_parameter on param_id.
std::expected<bool, ComputeError> is_dominant(std::string_view param_id, std::string_view choice);

// The mode-of-inheritance choice, "dominant" (the default) then "recessive".
ParamSpec inheritance_spec(std::string_view id, std::string_view label, std::string_view help);

// The targets of an interaction test: size, power and detectable interaction
// odds ratio; no precision, no assurance, and no duration for the reason
// given (what is recorded once).
std::vector<TargetAvailability> interaction_targets(std::string duration_reason);

// The texts of one locus's genotype-frequency group.
struct LocusTexts {
    std::string_view group_id;
    std::string_view allele_id;
    std::string_view susceptible_id;
    std::string_view group_label;
    std::string_view group_help;
    std::string_view allele_label;
    std::string_view allele_help;
    std::string_view susceptible_label;
    std::string_view susceptible_help;
    std::string_view allele_variant_label;
    std::string_view allele_variant_help;
    std::string_view susceptible_variant_label;
    std::string_view susceptible_variant_help;
    std::string_view susceptible_expert_label;
    double default_susceptible = 0.05;
};

// The allele-frequency and susceptible-proportion parameters, in that order,
// and their group: entered as the proportion susceptible by default, read as
// the allele frequency.
std::pair<std::vector<ParamSpec>, ParameterisationGroup> frequency_group(const LocusTexts& texts);

// P(susceptible) of a locus: q² + 2q(1 − q) dominant, q² recessive.
double susceptible_share(double q, bool dominant);
// (P(not susceptible), P(susceptible)), each computed directly rather than
// as a difference from one.
std::array<double, 2> susceptibility(double q, bool dominant);
// The inverse: p/(√(1 − p) + 1) dominant (1 − √(1 − p) without
// cancellation), √p recessive.
double allele_from_susceptible(double p, bool dominant);

// The second factor of the model: a binary exposure independent of the
// genotype, or a second unlinked locus.
struct SecondFactor {
    struct Exposure {
        // p, strictly between 0 and 1.
        double exposure_prevalence;
        // ψ: the odds ratio between two siblings' exposures.
        double sibling_odds_ratio;
    };
    struct Gene {
        double allele_frequency;
        bool dominant;
    };
    std::variant<Exposure, Gene> factor;

    // (P(f = 0), P(f = 1)) in the population.
    std::array<double, 2> shares() const;
};

struct Units;

// What a method builds from its canonical values (ranges already checked):
// frequencies and prevalences strictly between 0 and 1, odds ratios positive
// and finite, the coefficients as natural logarithms.
struct Model {
    SecondFactor second;
    double allele_frequency = 0.0;
    bool dominant = true;
    double log_or_gene = 0.0;
    double log_or_second = 0.0;
    double log_or_interaction = 0.0;
    double disease_prevalence = 0.0;

    // η(g, f) = β_g·g + β_f·f + β_gf·g·f.
    double eta(int g, int f) const;
    // The intercept a of the risk model at the prevalence: by 200 bisections
    // on [−80, 80] under the logistic link, in closed form under the
    // log-linear one.
    double intercept(bool logistic) const;
    // The design's matched sets, normalised; refused when the logistic
    // intercept cannot reach the prevalence or no set has a positive
    // probability.
    std::expected<Units, ComputeError> units(Design design) const;
    // Λ per sampling unit, finite and not negative.
    std::expected<double, ComputeError> noncentrality(Design design) const;
};

// The four categories g + 2f of a set's members, the covariates of each
// (gene, second factor, product) and the configurations one unit can take.
struct Units {
    // The number of members in each category, the case included.
    using Counts = std::array<std::uint16_t, 4>;
    using Key = std::pair<unsigned, Counts>;
    using Covariates = std::array<std::array<double, 3>, 4>;

    Covariates covariates{};
    // Configurations with equal keys merged; after construction their
    // probabilities within one unit.
    std::map<Key, double> sets;

    struct Evaluation {
        double log_likelihood = 0.0;
        std::array<double, 3> gradient{};
        // Row by row.
        std::array<double, 9> hessian{};
    };

    // The expected conditional log-likelihood per unit at β, with its
    // gradient and Hessian.
    Evaluation evaluate(const std::array<double, 3>& beta) const;
    // The maximum by Newton's method with backtracking, over the flagged
    // coefficients that carry information at the start; the others stay at
    // their start values. A singular step, or a step still above 1e-8 after
    // the 100th iteration, is no_solution.
    std::expected<double, ComputeError> maximise(std::array<double, 3> start,
                                                 const std::array<bool, 3>& free) const;
};

// The joint table of two full siblings' susceptibility at one locus, entry
// 2·s₁ + s₂: symmetric, summing to 1.
std::array<double, 4> sibling_genotypes(bool dominant, double q);

// Two siblings' exposures, each at the population's prevalence p, with odds
// ratio ψ between them: entry 2·e₁ + e₂.
std::array<double, 4> sibling_exposures(double p, double psi);

// For the log-linear designs, a warning on "disease_prevalence" when the
// highest cell's risk at the prevalence reaches 1.
std::optional<Warning> loglinear_warning(const Model& model, Design design);

// The canonical number under id when it passes `admits`; absent is
// missing_parameter, refused is invalid_parameter with the reason the caller
// renders (its key written at the call).
std::expected<double, ComputeError> checked(const IdMap<double>& nums, std::string_view id,
                                            bool (*admits)(double), std::string (*reason)());
// Strictly between 0 and 1; positive and finite.
bool is_probability(double x);
bool is_odds_ratio(double x);

// The normal-approximation power of n units at Λ per unit.
double power(bool one_sided, double lambda, double n, double alpha);

}  // namespace sorvelt::pharma::genetic_interaction
