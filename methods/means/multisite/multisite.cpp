/*
 * Computes power for two means compared within sites by shrinking the standard error by √(1 − icc)
 * and passing it to the shared normal-law routine. Conversions between the difference and its
 * alternative forms go to mean_difference, given the same arm ids in both directions. The derived
 * rows repeat the variance adjustment for display and add the participant counts. The methods here
 * keep no state: what they need arrives in the context, values and sizes of each call.
 */
#include "methods/means/multisite/multisite.hpp"

#include <cmath>
#include <optional>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using multisite::arms;
using multisite::size_axis;

}  // namespace

std::string_view MultisiteMeans::id() const {
    return "means-multisite";
}

MethodMeta MultisiteMeans::metadata() const {
    return MethodMeta{
        "means-multisite",
        "M1",
        "Two means in a multisite trial, site as a random effect",
        "Compares two treatments randomised within each of several sites, analysed with site as "
        "a random effect. Adjusting for site removes the between-site share of the variance, so "
        "the design effect is 1 − ρ and the number of sites does not enter the power.",
        {"multicentre", "multicenter", "multi-site", "multiclinic", "centre effect",
         "center effect", "intraclass correlation", "ICC", "stratified by site", "mixed model"},
        {"means", "parallel", "continuous", "multisite", "multilevel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MultisiteMeans::admitted_modifiers() const {
    return admitted::parallel_frame_allocation;
}

// This id has to stay the one that power reads as its effect and that the schema's difference
// parameter carries.
std::string_view MultisiteMeans::effect_param() const {
    return "difference";
}

// Missing inputs are refused before range errors, in the order difference, sd, icc, size, so a
// request with several problems reports the first of these. Neither the difference nor the sd gets
// a range check here.
std::expected<double, ComputeError> MultisiteMeans::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto icc = inputs::required(ctx.nums, "icc");
    if (!icc) return std::unexpected(icc.error());
    // Treatment participants per control participant: n counts the control arm, and the treatment
    // arm holds r × n.
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Each test is written so that a value that is not a number fails it.
    if (!(*icc >= 0 && *icc < 1)) {
        // An ICC of exactly 1 is refused because it would leave a standard error of 0. An ICC of 0
        // is accepted and gives the ordinary two-sample standard error.
        return std::unexpected(ComputeError::invalid_parameter(
            "icc", i18n::render("kernel.means-multisite.refusal.icc",
                                "the intraclass correlation must be at least 0 and below 1")));
    }
    // The size is a double and may be fractional, so a value such as 1.5 passes and only sizes
    // below 1 are refused.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.means-multisite.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    // The control mean contributes 1/n and the treatment mean 1/(r·n), which together make (1 +
    // 1/r)/n; the factor 1 − icc then takes out the between-site share. With sd 1, r 1, icc 0.1
    // and n 473 this is √(2 × 0.9 / 473) ≈ 0.0617, so a difference of 0.2 lies about 3.24 standard
    // errors from zero.
    const double se = *sd * std::sqrt((1 + 1 / r) * (1 - *icc) / *n);
    // The frame in ctx.analysis goes along with the raw difference, so nothing specific to a
    // margin or to sidedness is handled in this method.
    return engine::normal_frame_power(ctx.analysis, *difference, se);
}

// The arms constant fixes the sign as treatment minus control; exchanging its two ids would flip
// every difference derived from the means.
std::expected<std::optional<double>, ComputeError> MultisiteMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return mean_difference::to_canonical(group, variant, values, arms);
}

// Must be given the same arms as to_canonical, or a difference turned back into means would land
// on the wrong arm.
std::optional<std::vector<IdValue>> MultisiteMeans::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    return mean_difference::from_canonical(group, variant, values, arms);
}

std::vector<DerivedExtra> MultisiteMeans::derived_extras(const Values& values,
                                                         const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto sd = values.num("sd");
    const auto icc = values.num("icc");
    // The two variance rows appear together or not at all, and the count rows below are requested
    // either way. With sd 1 and icc 0.05 they show 0.95 and √0.95 ≈ 0.975.
    if (sd && icc) {
        rows.push_back({"design_effect",
                        i18n::render("kernel.means-multisite.derived.design_effect",
                                     "Design effect of adjusting for site, 1 − ρ"),
                        1 - *icc});
        rows.push_back({"sd_within_site",
                        i18n::render("kernel.means-multisite.derived.sd_within_site",
                                     "Within-site standard deviation, σ√(1 − ρ)"),
                        *sd * std::sqrt(1 - *icc)});
    }
    // The counts come from the two-sample helper shared with other designs; only the row id and
    // the labels are specific to this method.
    std::vector<DerivedExtra> counts = two_sample::derived_rows(
        values, sizes, "participants_treatment",
        [] { return i18n::render("kernel.means-multisite.derived.participants_treatment",
                     "Treatment-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.means-multisite.derived.participants_total",
                     "Total participants analysed, over all sites"));
    // Appending after the variance rows fixes the display order. The strings are moved out of
    // counts, which must not be read afterwards.
    rows.insert(rows.end(), std::make_move_iterator(counts.begin()),
                std::make_move_iterator(counts.end()));
    return rows;
}

std::vector<Reference> MultisiteMeans::references() const {
    return {
        {"vierron2007",
         "Vierron E, Giraudeau B. Sample size calculation for multicenter randomized trial: "
         "taking the center effect into account. Contemp Clin Trials. 2007;28(4):451-458."},
        {"vierron2009",
         "Vierron E, Giraudeau B. Design effect in multicenter studies: gain or loss of power? BMC "
         "Med Res Methodol. 2009;9:39."},
        {"riredezu2016",
         "Riredezu M, Zavuzizava S. Power Analysis of Trials with Multilevel Data. Boca Raton: "
         "Chapman & Hall/CRC; 2016. Chapter 6, multisite trials, §6.3.2 and §6.3.5."},
        {"pass481",
         "NCSS. PASS 2026 documentation, chapter 481: Tests for Two Means in a Multicenter "
         "Randomized Design."},
    };
}

}  // namespace sorvelt::means
