/*
 * Computes power for average bioequivalence tests in replicate crossovers by reducing the chosen
 * design to a small numeric layout. The power method reads the log ratio, the SDs and the size,
 * looks the design up in that table, and passes everything to power_at, which derives the degrees
 * of freedom and the standard error and then takes the exact or the central-t route. The derived
 * rows read the same table and repeat the same formulas, so a change to either formula has to be
 * made in both places. Conversions between entered and canonical forms go to the shared log-ratio
 * helpers. No state is kept between calls, and refusals travel back as unexpected values.
 */
#include "methods/pharma/abe_replicate/abe_replicate.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace abe_replicate {
namespace {

using i18n::Arg;

// Values follow the member order of ReplicateLayout: sequences, periods, variance factor, df per
// subject, df lost, carryover flag. The factors multiply or divide n per sequence, not the total.
// For the dual design at n = 30 (60 in all) the variance is 0.75·σ²/30 = 0.025·σ² on 4·30 − 4 =
// 116 degrees of freedom.
constexpr std::array<std::pair<std::string_view, ReplicateLayout>, 5> layouts = {{
    {"full_replicate_trtr_rtrt", {2, 4, 0.5, 2, 2, false}},
    {"dual_trr_rtt", {2, 3, 0.75, 4, 4, true}},
    {"four_period_trrt_rttr", {2, 4, 0.55, 6, 5, true}},
    {"four_period_four_sequence", {4, 4, 0.25, 12, 5, true}},
    {"balaam", {4, 2, 2, 4, 3, true}},
}};

}  // namespace

// A linear search on the exact text of the id, returning a copy of the row. An empty id matches no
// row and is refused like any other unknown one, with the text received quoted in the message.
std::expected<ReplicateLayout, ComputeError> layout(std::string_view design) {
    for (const auto& [id, row] : layouts) {
        if (id == design) return row;
    }
    return std::unexpected(
        inputs::refused("design", i18n::render("kernel.pharma-abe-replicate.refusal.design",
                                               "`{other}` is not one of the replicate designs",
                                               {{"other", Arg::from(design)}})));
}

// Both SDs and the effect are on the log scale, and n may be fractional. The checks on the inputs
// run before the route is looked at, so an unknown route is reported only when the design, the SDs
// and the size have passed.
std::expected<double, ComputeError> power_at(const ReplicateLayout& design, std::string_view route,
                                             const Analysis& analysis, double log_ratio,
                                             double sd_log, double sd_interaction, double n) {
    // An interaction SD of exactly 0 goes through, which lets power() pass its default of 0 for
    // the carryover designs.
    if (design.carryover_model && sd_interaction > 0) {
        return std::unexpected(inputs::refused(
            "sd_interaction",
            i18n::render("kernel.pharma-abe-replicate.refusal.sd_interaction",
                         "Chen, Ruda and Li's analysis of variance has no subject-by-formulation "
                         "interaction term, so the interaction SD enters only the four-period "
                         "full replicate analysed by subject contrasts; set it to zero for this "
                         "design")));
    }
    // For the full replicate the two variances add, not the SDs: σ_W = 0.3 and σ_D = 0.4 give 0.09
    // + 0.16 = 0.25, an SD of 0.5.
    const double variance = design.carryover_model
                                ? sd_log * sd_log
                                : sd_log * sd_log + sd_interaction * sd_interaction;
    // Fractional when n is. Balaam's design reaches the minimum of 1 at n = 1 (4 − 3), the full
    // replicate only at n = 1.5 (3 − 2).
    const double df = design.df_per_subject * n - design.df_lost;
    // Written as a negated comparison so that a NaN from the size is refused as well; `df < 1`
    // would let it through.
    if (!(df >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("kernel.pharma-abe-replicate.refusal.participants_per_sequence",
                         "the design must leave at least one error degree of freedom for the "
                         "within-subject variance; it has {df} at this number of subjects per "
                         "sequence",
                         {{"df", Arg::num(df)}})));
    }
    // n is positive here: every layout loses at least 2 degrees of freedom, so df ≥ 1 cannot hold
    // at n ≤ 0, and the division is well defined.
    const double se = std::sqrt(design.variance_factor * variance / n);
    // The whole analysis is handed over, frame included, so this route has no frame check of its
    // own, unlike the central-t route below.
    if (route == "exact_tost") return engine::t_frame_power(analysis, log_ratio, se, df);
    if (route == "central_t") {
        // As the exact route: a standard error that rounds to 0 has no t statistic.
        if (!(se > 0)) return 0.0;
        // The formula below uses a single margin on both sides of zero and the chance that both
        // one-sided tests reject, which has a meaning only under equivalence.
        if (analysis.frame.kind != FrameKind::equivalence) {
            return std::unexpected(inputs::refused(
                "power_computed_by",
                i18n::render("kernel.pharma-abe-replicate.refusal.power_computed_by.frame",
                             "Chen, Ruda and Li's central-t approximation is the power of the "
                             "equivalence test only; choose the equivalence hypothesis, or "
                             "compute the power exactly")));
        }
        const double m = analysis.frame.margin;
        // The limits are symmetric on the log scale, so a log ratio of −0.05 has the same power as
        // 0.05 and only the distance from zero matters.
        const double d = std::fabs(log_ratio);
        const double t = dist::t_upper_quantile(analysis.alpha, df);
        // The chance of passing one test less the chance of failing the other, both with the
        // central t law. Balaam's design at n = 6, σ_W = 0.1, m = 0.2, d = 0: se = sqrt(2·0.01/6)
        // ≈ 0.0577, df = 21, t ≈ 1.721, so (m − d)/se − t ≈ 1.743 and p ≈ 0.952 − 0.048 = 0.904.
        const double p = dist::t_cdf((m - d) / se - t, df) - dist::t_cdf(t - (d + m) / se, df);
        // The difference turns negative when the standard error is large: with d = 0 this happens
        // as soon as m/se < t. A probability cannot be below 0, so it is floored; the comparison
        // also turns a NaN into 0.
        return p > 0 ? p : 0.0;
    }
    // Reached by every route text other than the two above, the empty one included.
    return std::unexpected(
        inputs::refused("power_computed_by",
                        i18n::render("kernel.pharma-abe-replicate.refusal.power_computed_by",
                                     "`{other}` is not one of the ways the power can be computed",
                                     {{"other", Arg::from(route)}})));
}

}  // namespace abe_replicate

namespace {

using abe_replicate::size_axis;
using i18n::Arg;

// Builds one row from an id literal and a rendered label; the label is moved, so callers pass a
// temporary.
DerivedExtra row(std::string_view id, std::string label, double value) {
    return {std::string(id), std::move(label), value};
}

}  // namespace

std::string_view AbeReplicate::id() const {
    return "pharma-abe-replicate";
}

// The first field repeats the text that id() returns, and the two have to stay equal. The same id
// is also spelled out in every "kernel.…" message key.
MethodMeta AbeReplicate::metadata() const {
    return MethodMeta{
        "pharma-abe-replicate",
        "M18",
        "Average bioequivalence — replicate and higher-order crossovers",
        "Sizes an average-bioequivalence study in a crossover in which subjects receive a "
        "formulation more than once: the four-period full replicate TRTR | RTRT analysed by "
        "subject contrasts, or one of Chen, Ruda and Li's designs — the three-period dual TRR | "
        "RTT, the four-period TRRT | RTTR and its four-sequence form, and Balaam's design. Two "
        "one-sided t tests on the logged exposure; the effect is a ratio of geometric means, "
        "the variability a within-subject coefficient of variation, the limit 1.25.",
        {"bioequivalence", "average bioequivalence", "ABE", "replicate design", "full replicate",
         "partial replicate", "TRTR", "four-period crossover", "three-period crossover",
         "dual design", "Balaam", "higher-order crossover", "80 to 125", "AUC", "Cmax", "TOST"},
        {"pharma", "bioequivalence", "crossover", "replicated", "means", "ratio", "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> AbeReplicate::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

// Names the same key that power() requires among the numbers, so renaming it here means renaming
// it there.
std::string_view AbeReplicate::effect_param() const {
    return "log_ratio";
}

// Each required input returns its own error at once, so with several missing only the first is
// reported: log ratio, then SD, then size. The size is taken from ctx.sizes, not from the numbers,
// while a missing interaction SD counts as 0 and is no error.
std::expected<double, ComputeError> AbeReplicate::power(const PowerContext& ctx) const {
    const auto d = inputs::required(ctx.nums, "log_ratio");
    if (!d) return std::unexpected(d.error());
    const auto sd = inputs::required(ctx.nums, "sd_log");
    if (!sd) return std::unexpected(sd.error());
    const double sd_interaction = reads::num_or(ctx.nums, "sd_interaction", 0);
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = abe_replicate::layout(ctx.choice("design", abe_replicate::default_design));
    if (!design) return std::unexpected(design.error());
    return abe_replicate::power_at(*design, ctx.choice("power_computed_by", "exact_tost"),
                                   ctx.analysis, *d, *sd, sd_interaction, *n);
}

// Only two groups have a conversion here, the effect and the spread. Any other group is an error,
// in contrast to from_canonical, which answers with an empty optional.
std::expected<std::optional<double>, ComputeError> AbeReplicate::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_to_canonical(variant, values);
    if (group == "spread") return log_ratio::spread_to_canonical(variant, values);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> AbeReplicate::from_canonical(std::string_view group,
                                                                 std::string_view variant,
                                                                 const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_from_canonical(variant, values);
    if (group == "spread") return log_ratio::spread_from_canonical(variant, values);
    return std::nullopt;
}

// Rows are added in stages as the inputs allow: the layout always, the SD rows with a positive SD,
// the count rows with a size, the limits under equivalence. The return type has no place for an
// error, so an input that is absent leaves out its rows.
std::vector<DerivedExtra> AbeReplicate::derived_extras(const Values& values,
                                                       const IdMap<double>& sizes) const {
    const auto design =
        abe_replicate::layout(values.choice("design", abe_replicate::default_design));
    if (!design) return {};
    const auto sd = values.num("sd_log");
    // A missing or zero SD suppresses the contrast and standard-error rows but keeps the counts
    // and degrees of freedom, which do not depend on it.
    const bool usable_sd = sd && *sd > 0;
    // Forced to 0 for the carryover designs, whatever was entered, so that the standard-error row
    // can use one formula for all designs and still reduce to σ_W² for these.
    const double sd_interaction =
        design->carryover_model ? 0.0 : reads::num_or(values.nums, "sd_interaction", 0);
    std::vector<DerivedExtra> rows = {
        row("sequences",
            i18n::render("kernel.pharma-abe-replicate.derived.sequences",
                         "Sequences in the design"),
            design->sequences),
        row("periods",
            i18n::render("kernel.pharma-abe-replicate.derived.periods",
                         "Periods each subject is dosed in"),
            design->periods),
        row("variance_factor",
            i18n::render("kernel.pharma-abe-replicate.derived.variance_factor",
                         "Variance factor b of the design: Var(log ratio) = b × variance / "
                         "subjects per sequence"),
            design->variance_factor),
    };
    // The carryover designs are not analysed by subject contrasts, so this SD has no counterpart
    // there.
    if (usable_sd && !design->carryover_model) {
        rows.push_back(row("sd_contrast",
                           i18n::render("kernel.pharma-abe-replicate.derived.sd_contrast",
                                        "SD of a subject's test-minus-reference contrast, "
                                        "sqrt(σ_D² + σ_W²) (Ruda's σ_0.5,0.5)"),
                           std::sqrt(*sd * *sd + sd_interaction * sd_interaction)));
    }
    if (const auto size = sizes.find(size_axis); size != sizes.end()) {
        // The total, the degrees of freedom and the standard error below all use this count, which
        // keeps the three rows consistent with each other. Balaam's design at 6 per sequence shows
        // 24 participants and 4·6 − 3 = 21 degrees of freedom.
        const double n = arm_counts::whole_count(size->second);
        rows.push_back(row("participants_total",
                           i18n::render("kernel.pharma-abe-replicate.derived.participants_total",
                                        "Total participants analysed (all sequences)"),
                           counts::total(design->sequences * n)));
        rows.push_back(row("df_error",
                           i18n::render("kernel.pharma-abe-replicate.derived.df_error",
                                        "Error degrees of freedom of the t tests"),
                           design->df_per_subject * n - design->df_lost));
        if (usable_sd) {
            // The same b·σ²/n as in power_at, written out again with the interaction term already
            // zeroed where it does not apply.
            rows.push_back(row("se_log_ratio",
                               i18n::render("kernel.pharma-abe-replicate.derived.se_log_ratio",
                                            "Standard error of the estimated log ratio"),
                               std::sqrt(design->variance_factor *
                                         (*sd * *sd + sd_interaction * sd_interaction) / n)));
        }
    }
    const auto margin = values.num("margin");
    // Without a chosen frame the fallback is the two-sided equality test, so no limit rows appear
    // even when a margin has been entered.
    if (values.choice("frame", "equality_two_sided") == "equivalence" && margin) {
        // The tests compare against |m| whichever way the limit was entered:
        // 0.8 as a ratio names the same limits as 1.25.
        const double m = std::fabs(*margin);
        rows.push_back(row("margin_log_scale",
                           i18n::render("kernel.pharma-abe-replicate.derived.margin_log_scale",
                                        "Equivalence limit on the log scale (what the tests "
                                        "compare against)"),
                           m));
        // The two ratio limits are reciprocals, since they are exp(m) and exp(−m). m = 0.2231
        // gives 1.25 and 0.8, while m = 0.2 gives about 1.221 and 0.819, not 1.2 and 0.8.
        rows.push_back(
            row("equivalence_limit_upper",
                i18n::render("kernel.pharma-abe-replicate.derived.equivalence_limit_upper",
                             "Upper equivalence limit, as a ratio"),
                std::exp(m)));
        rows.push_back(
            row("equivalence_limit_lower",
                i18n::render("kernel.pharma-abe-replicate.derived.equivalence_limit_lower",
                             "Lower equivalence limit, as a ratio"),
                std::exp(-m)));
    }
    return rows;
}

std::vector<Reference> AbeReplicate::references() const {
    return {
        {"pass545",
         "NCSS. PASS 2026 Sample Size Software, chapter 545: Equivalence Tests for the Ratio of "
         "Two Means in a Higher-Order Cross-Over Design (Log-Normal Data). Kaysville, UT: NCSS, "
         "LLC. Examples 1-3."},
        {"pass540",
         "NCSS. PASS 2026 Sample Size Software, chapter 540: Equivalence Tests for the Difference "
         "of Two Means in a Higher-Order Cross-Over Design. Kaysville, UT: NCSS, LLC. Examples "
         "1-3."},
        {"chenchowli1997",
         "Chen KW, Ruda SC, Li G. A note on sample size determination for bioequivalence studies "
         "with higher-order crossover designs. J Pharmacokinet Biopharm. 1997;25(6):753-765."},
        {"davit2012",
         "Davit BM, Chen ML, Conner DP, Haidar SH, Kim S, Viz CH, Lionberger RA, Makhlouf FT, "
         "Nwakama PE, Patel DT, Schuirmann DJ, Yu LX. Implementation of a reference-scaled "
         "average bioequivalence approach for highly variable generic drug products by the US "
         "Food and Drug Administration. AAPS J. 2012;14(4):915-924."},
        {"ruda2017",
         "Ruda SC, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.3 (the 2 × 2m replicated crossover), "
         "§10.2 and §10.4 (average bioequivalence; the 2 × 4 design)."},
        {"schuirmann1987",
         "Schuirmann DJ. A comparison of the two one-sided tests procedure and the power approach "
         "for assessing the equivalence of average bioavailability. J Pharmacokinet Biopharm. "
         "1987;15(6):657-680."},
        {"fda2026stat",
         "US Food and Drug Administration. Statistical Approaches to Establishing "
         "Bioequivalence: Guidance for Industry. Silver Spring, MD: FDA; 2026. §II.A.1.b and "
         "Appendix A (replicate crossover designs)."},
    };
}

}  // namespace sorvelt::pharma
