/*
 * Computes the power of an F test comparing the within-subject variances of a test and a reference
 * product, and supplies the conversions and derived figures around it. User inputs in several
 * forms are first turned into one effect, the log of the reference over the test variance, and
 * power works on that alone. Power and the derived rows get their degrees of freedom from the same
 * helper, power at unrounded group sizes and the rows at whole subjects. Nothing is stored between
 * calls.
 */
#include "methods/variances/within_subject/within_subject.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/f_ratio_power.hpp"
#include "methods/variances/ratio_effect.hpp"

namespace sorvelt::variances {
namespace {

using within_subject::size_axis;

// The degrees of freedom of the test and the reference variance.
struct Freedom {
    // Filled by position and handed on in the same order, test first; in a parallel design with
    // unequal arms, swapping the two would change the power.
    double test;
    double reference;
};

// In parallel, each product is measured in its own arm and each subject adds m − 1. In the
// crossover all subjects receive both products, so both variances share one pooled figure, less
// one subject for each of the two sequences: m = 2 with 14 and 14 gives 26. Sizes may be
// fractional.
Freedom freedom_of(bool crossover, double m, double n_reference, double n_test) {
    if (crossover) {
        const double df = (m - 1) * (n_reference + n_test - 2);
        return {df, df};
    }
    return {(m - 1) * n_test, (m - 1) * n_reference};
}

// Any other design name counts as parallel.
bool is_crossover(std::string_view design) {
    return design == within_subject::crossover;
}

}  // namespace

std::string_view VarianceWithinSubject::id() const {
    return "variance-within-subject";
}

MethodMeta VarianceWithinSubject::metadata() const {
    return MethodMeta{
        "variance-within-subject",
        "M16",
        "Two within-subject variances (replicated designs)",
        "Sizes a study comparing the intra-subject variability of a test product with a "
        "reference from replicate measurements — a parallel design with replicates or a 2×2m "
        "replicated crossover: the F test that the within-subject variances differ, Ruda's "
        "non-inferiority and superiority, and his similarity test as two one-sided F tests.",
        {"within-subject variance", "intra-subject variability", "replicated crossover",
         "2x4 crossover", "replicates", "individual bioequivalence variability", "F test"},
        {"variances", "replicated", "crossover", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> VarianceWithinSubject::admitted_modifiers() const {
    return admitted::parallel_rank;
}

std::string_view VarianceWithinSubject::effect_param() const {
    return log_variance_reduction;
}

// Checks run from the direction and margin through effect, replicates and size to the tails, and
// the first failure is returned. The tests pin this order, so moving a check changes which input
// the user is told about.
std::expected<double, ComputeError> VarianceWithinSubject::power(const PowerContext& ctx) const {
    const auto checked = direction_check(ctx);
    if (!checked) return std::unexpected(checked.error());
    const auto w = inputs::required(ctx.nums, log_variance_reduction);
    if (!w) return std::unexpected(w.error());
    const auto m = inputs::required(ctx.nums, "replicates");
    if (!m) return std::unexpected(m.error());
    // Written as a negated comparison so that NaN is refused as well; the size checks below do the
    // same.
    if (!(*m >= 2)) {
        return std::unexpected(inputs::refused(
            "replicates",
            i18n::render("kernel.variance-within-subject.refusal.replicates",
                         "a within-subject variance needs at least two replicates per subject")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Left unrounded, so 10.5 reference subjects at an allocation of 2 are 21 test subjects. Whole
    // subjects are counted in derived_extras instead.
    const double n_test = reads::allocation_ratio(ctx.nums) * *n;
    // Both arms are tested, because an allocation below 1 can leave the test arm short when the
    // reference arm is large enough.
    if (!(*n >= 1) || !(n_test >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis, i18n::render("kernel.variance-within-subject.refusal.subjects_per_group",
                                    "each group needs at least one subject")));
    }
    const bool crossover = is_crossover(ctx.choice("design", "parallel_replicates"));
    const Freedom df = freedom_of(crossover, *m, *n, n_test);
    // Just the crossover needs this: with m at least 2 and an arm of at least 1, the parallel
    // product (m − 1)·n cannot fall below 1. One subject in each sequence gives 0 here, while 1
    // and 2 subjects with m = 2 give 1 and pass.
    if (crossover && !(df.test >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("kernel.variance-within-subject.refusal.subjects_per_group.crossover",
                         "the replicated crossover needs more than one subject per sequence for "
                         "a degree of freedom")));
    }
    // Whether one tail applies depends on the frame as well as on the tails choice, and an unknown
    // choice comes back as an error.
    const auto one_sided = one_tail(ctx);
    if (!one_sided) return std::unexpected(one_sided.error());
    return f_ratio_frame_power(*one_sided, ctx.analysis, *w, df.test, df.reference);
}

// The result has two layers: an error for a group or variant name that isn't known, and an empty
// optional when the name is known but its inputs are missing or unusable.
std::expected<std::optional<double>, ComputeError> VarianceWithinSubject::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    const RatioReading read = ratio_to_canonical(variant, values);
    // The shared reader takes the variants stated as ratios and says so with this flag. Its result
    // is then final, even when it holds no value, and must not fall through to the unknown-variant
    // error.
    if (read.mine) return read.delta;
    if (variant == "sd_within_treatment") {
        const auto reference = values.num("sd_within_control");
        const auto test = values.num("sd_within_treatment");
        // Both deviations must be above zero for the logarithm to exist.
        if (!reference || !test || !(*reference > 0) || !(*test > 0)) {
            return std::optional<double>{};
        }
        // The factor 2 turns a ratio of deviations into one of variances. With 0.45 and 0.3 this
        // is 2 ln 1.5, about 0.811, positive because the test product varies less.
        return std::optional(2 * std::log(*reference / *test));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The inverse of to_canonical, but with a single layer: an unknown group or variant and a missing
// input all give an empty result.
std::optional<std::vector<IdValue>> VarianceWithinSubject::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto delta = values.num(log_variance_reduction);
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "sd_within_treatment") {
        const auto reference = values.num("sd_within_control");
        if (!reference) return std::nullopt;
        // Undoes the doubled logarithm: 0.45·exp(−0.811/2) is 0.3. The reference deviation has to
        // come from the inputs, as the effect holds just the ratio.
        return std::vector<IdValue>{{"sd_within_treatment", *reference * std::exp(-*delta / 2)}};
    }
    return ratio_from_canonical(variant, *delta);
}

std::vector<DerivedExtra> VarianceWithinSubject::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto m = values.num("replicates");
    const auto size = sizes.find(size_axis);
    // Gives no rows at all if either input is missing.
    if (!m || size == sizes.end()) return {};
    // Each arm is rounded up on its own from the unrounded size: 12.4 at an allocation of 1.5
    // gives 13 and ⌈18.6⌉ = 19. Multiplying the rounded 13 would give 20 and overstate the test
    // arm.
    const double n_reference = arm_counts::whole_count(size->second);
    const double n_test =
        arm_counts::whole_count(reads::allocation_ratio(values.nums) * size->second);
    const bool crossover = is_crossover(values.choice("design", "parallel_replicates"));
    // Because the sizes are rounded up here, these degrees of freedom can be higher than those
    // behind a power computed at a fractional size.
    const Freedom df = freedom_of(crossover, *m, n_reference, n_test);
    const double subjects = n_reference + n_test;
    // The row ids are the same in both designs, and just the label and count of the last one
    // change. A crossover subject is measured m times on each of two products, so 32 subjects with
    // m = 3 give 192 observations; in parallel 26 subjects give 78.
    return {
        {"df_treatment",
         i18n::render("kernel.variance-within-subject.derived.df_treatment",
                      "Degrees of freedom of the test product's within-subject variance"),
         df.test},
        {"df_control",
         i18n::render("kernel.variance-within-subject.derived.df_control",
                      "Degrees of freedom of the reference product's within-subject variance"),
         df.reference},
        crossover
            ? DerivedExtra{"observations_total",
                           i18n::render("kernel.variance-within-subject.derived.observations_total."
                                        "crossover",
                                        "Observations in all: subjects times 2m periods"),
                           2 * *m * subjects}
            : DerivedExtra{"observations_total",
                           i18n::render(
                               "kernel.variance-within-subject.derived.observations_total.parallel",
                               "Observations in all: subjects times m replicates"),
                           *m * subjects},
    };
}

std::vector<Reference> VarianceWithinSubject::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §9.1, comparing intra-subject "
         "variabilities."},
        {"pass466",
         "NCSS, LLC. PASS 2026 Documentation, chapter 466: Equivalence Tests for the Ratio of Two "
         "Within-Subject Variances in a Parallel Design. Kaysville, Utah; 2026."},
        {"pass144",
         "NCSS, LLC. PASS 2026 Documentation, chapter 144: Equivalence Tests for the Ratio of Two "
         "Within-Subject Variances in a 2×2M Replicated Cross-Over Design. Kaysville, Utah; 2026."},
        {"chinchilli1996",
         "Chinchilli VM, Esinhart JD. Design and analysis of intra-subject variability in "
         "cross-over experiments. Statistics in Medicine. 1996;15(15):1619-1634."},
    };
}

}  // namespace sorvelt::variances
