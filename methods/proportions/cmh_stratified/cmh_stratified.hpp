#pragma once
// "proportions-cmh-stratified": a two-arm parallel trial with a binary
// outcome analysed across strata (centres, or the levels of another
// stratification factor) by the Cochran–Mantel–Haenszel test. From each
// stratum's share of the trial and its two response rates, the power of
// Cochran's statistic — the sum over strata of observed minus expected
// treatment responders — with the null variance setting the critical value
// and the alternative variance the spread (Woolson, Bean and Rojas; Nam),
// with or without Nam's continuity correction of one half; or, in Ruda's
// form, the power of a normal test on the single standardised effect δ the
// rates reduce to, with the null variance in both. The axis counts every
// participant, both arms and all strata; the allocation modifier sets the
// treatment share.
//
// Accuracy: closed forms over the normal law; against the same
// normal approximations computed in R for random designs
// (methods/proportions/tests/reference/cmh_trend_reference.inc) powers
// agree within 1e-12 absolute and sizes to the participant.

#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions {

namespace cmh_stratified {

// Per participant: the stratum-weighted treatment effect A, its variance
// under the null V0 and under the alternative V1.
struct Moments {
    double effect;
    double null_variance;
    double alternative_variance;
};

// Over strata of normalised shares f, treatment rates t and control rates c
// (one entry per stratum, lengths checked by the caller), with x the share
// of participants on treatment: w = x(1 − x)·f and p̄ = (1 − x)·c + x·t,
// A = Σ w (t − c), V0 = Σ w p̄ (1 − p̄), V1 = Σ w ((1 − x) t (1 − t) +
// x c (1 − c)). No strata give zeros.
Moments cochran_moments(std::span<const double> f, std::span<const double> t,
                        std::span<const double> c, double x);

// Ruda's δ = A / √V0; nothing when V0 is not above 0.
std::optional<double> delta_of(std::span<const double> f, std::span<const double> t,
                               std::span<const double> c, double x);

}  // namespace cmh_stratified

class CmhStratified final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Ruda's form from δ alone; the Cochran forms from the rates, refusing a
    // δ the rates do not give (the detectable-effect search's).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two arms across the strata, and the smallest stratum.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (cmh_stratified_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
