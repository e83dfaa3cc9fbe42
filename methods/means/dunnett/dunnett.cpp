/*
 * Computes the power of comparing several treatment arms with one shared control, along with the
 * conversions of the effect and the derived rows shown beside a result. Both the power and the
 * rows first turn the treatments and the group size into a layout of total, degrees of freedom and
 * comparisons, and a Dunnett law is built from that layout. Power then orients the effect, applies
 * the frame's margin, finds the critical value and evaluates the requested definition of power.
 * The rows reuse the law for both sidednesses. Failures in power come back as errors, while the
 * rows simply stop short.
 */
#include "methods/means/dunnett/dunnett.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means::dunnett {

// Three treatments with 10 participants per group make 4 groups: a total of 40, 4 · 9 = 36 degrees
// of freedom and 3 comparisons.
std::expected<DunnettLayout, ComputeError> layout(const IdMap<double>& nums, double n) {
    const auto treatments = inputs::required(nums, "treatments");
    if (!treatments) return std::unexpected(treatments.error());
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with values below 2.
    if (!(*treatments >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "treatments",
            i18n::render("kernel.means-dunnett-vs-control.refusal.treatments",
                         "Dunnett's procedure adjusts for comparing several treatments with one "
                         "control; with a single treatment there is no multiplicity to adjust for "
                         "and the two-sample method is the right one")));
    }
    const double groups = *treatments + 1;
    const auto df =
        multi_arm::pooled_df_under("kernel.means-dunnett-vs-control", groups, groups * (n - 1));
    if (!df) return std::unexpected(df.error());
    // The total and the degrees of freedom use the treatments as given, and just the count of
    // comparisons is rounded. The saturating cast keeps a very large value from overflowing the
    // 32-bit count.
    return DunnettLayout{n * groups, *df, saturate_cast<std::uint32_t>(std::round(*treatments))};
}

// Absent choices fall back to the two-sided equality test. This has to agree with the switch in
// power, which decides the same question from the analysis frame and leaves other frames
// one-sided.
bool two_sided_in(const Selection& selection) {
    return selection.choice("frame", "equality_two_sided") == "equality_two_sided" &&
           selection.choice("tails", "two_sided") != "one_sided";
}

}  // namespace sorvelt::means::dunnett

namespace sorvelt::means {
namespace {

using i18n::Arg;

}  // namespace

std::string_view DunnettVsControl::id() const {
    return "means-dunnett-vs-control";
}

MethodMeta DunnettVsControl::metadata() const {
    return MethodMeta{
        "means-dunnett-vs-control",
        "M1",
        "Dunnett — several treatments against one control",
        "Sizes a parallel trial of K treatment arms and one shared control, analysed by Dunnett's "
        "many-to-one procedure. The family-wise error rate is controlled exactly, using the known "
        "correlation between comparisons rather than a Bonferroni bound, so the trial is smaller "
        "than a Bonferroni-adjusted one. Power is offered per comparison, for at least one, and "
        "for all.",
        {"Dunnett", "many-to-one", "treatments versus control",
         "multiple comparisons with a control", "MCC", "dose finding", "dose ranging",
         "placebo comparison", "family-wise error rate", "multiplicity", "any-pair power",
         "all-pairs power"},
        {"means", "parallel", "continuous", "multi-arm", "multiplicity"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DunnettVsControl::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

std::string_view DunnettVsControl::effect_param() const {
    return "mean_difference";
}

// Inputs are read in the order effect, spread, size, treatments, and the first one missing is the
// one reported.
std::expected<double, ComputeError> DunnettVsControl::power(const PowerContext& ctx) const {
    const auto delta = inputs::required(ctx.nums, "mean_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, multi_arm::per_group_axis);
    if (!n) return std::unexpected(n.error());
    const auto design = dunnett::layout(ctx.nums, *n);
    if (!design) return std::unexpected(design.error());

    const Analysis& analysis = ctx.analysis;
    // Orients the effect so that positive means favourable to the treatment: a difference of −2
    // becomes 2 when lower values are better. The margins below rely on this sign.
    double effect = analysis.direction == Direction::lower_better ? -*delta : *delta;
    bool two_sided = false;
    switch (analysis.frame.kind) {
        case FrameKind::equality:
            two_sided = ctx.choice("tails", "two_sided") != "one_sided";
            break;
        case FrameKind::superiority_margin:
            // The margin has to be beaten, so an effect of 5 against a margin of 2 counts as 3.
            effect -= analysis.frame.margin;
            break;
        case FrameKind::non_inferiority:
            // The margin is a tolerated loss, so an effect of 0 with a margin of 2 counts as 2 and
            // can still give power.
            effect += analysis.frame.margin;
            break;
        case FrameKind::equivalence:
            return std::unexpected(ComputeError::invalid_parameter(
                "frame",
                i18n::render(
                    "kernel.means-dunnett-vs-control.refusal.frame",
                    "an equivalence frame has no Dunnett form: two one-sided tests per "
                    "comparison, simultaneously across comparisons, is a different procedure "
                    "from the one Dunnett tabulated, and guessing at it here would put a number "
                    "under his name that is not his. Size the comparisons individually with the "
                    "two-sample method under an equivalence frame, or use a non-inferiority "
                    "margin here")));
    }
    const std::string_view definition = ctx.choice("power_definition", "per_comparison");
    // Must come before the final return, which takes any definition other than "any_pair" as all
    // pairs; a misspelt one would otherwise be answered as that.
    if (definition != "per_comparison" && definition != "any_pair" && definition != "all_pairs") {
        return std::unexpected(
            multi_arm::unknown_definition_under("kernel.means-dunnett-vs-control", definition));
    }

    // One comparison is Student's t itself; more take the many-to-one law.
    if (design->comparisons > 1) {
        // Checks alpha against the smallest level the law supports before a critical value is
        // asked for.
        if (auto refused = engine::level_within_reach(analysis.alpha, dist::Dunnett::smallest_level))
            return std::unexpected(std::move(*refused));
    }
    // Measures the effect, margin included, in standard errors of a single group mean: n = 16,
    // effect 0.5 and spread 1 give 2. The standard error of a treatment-control difference is √2
    // times larger, so this is not yet the noncentrality of one comparison.
    const double shift = std::sqrt(*n) * effect / *sd;
    const dist::Dunnett law(design->comparisons, design->df);
    const double c = law.critical_value(two_sided, analysis.alpha);
    // One comparison needs no joint probability. It still uses Dunnett's critical value, so its
    // power carries the price of the whole family.
    if (definition == "per_comparison") {
        return multi_arm::per_comparison_power(c, design->df, shift, two_sided);
    }
    return multi_arm::many_to_one_power(law, definition == "any_pair", c, shift, two_sided);
}

std::expected<std::optional<double>, ComputeError> DunnettVsControl::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The two means are specific to this method and handled here; the remaining spellings go to
    // the shared conversion. An empty value means an input is still missing, which is not an
    // error.
    if (group == "effect" && variant == "means") {
        const auto control = values.num("mean_control");
        const auto treatment = values.num("mean_treatment");
        if (!control || !treatment) return std::nullopt;
        // Treatment minus control, the sign power expects: a control mean of 10 and a treatment
        // mean of 12.5 give 2.5.
        return *treatment - *control;
    }
    return multi_arm::difference_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> DunnettVsControl::from_canonical(std::string_view group,
                                                                     std::string_view variant,
                                                                     const Values& values) const {
    // A difference alone does not fix two means, so the control mean is kept and the treatment
    // mean rebuilt from it: 10 and 2.5 give 12.5. Without a control mean nothing is returned.
    if (variant == "means") {
        const auto delta = values.num("mean_difference");
        const auto control = values.num("mean_control");
        if (group != "effect" || !delta || !control) return std::nullopt;
        return std::vector<IdValue>{{"mean_treatment", *control + *delta}};
    }
    return multi_arm::difference_from_canonical(group, variant, values);
}

std::vector<DerivedExtra> DunnettVsControl::derived_extras(const Values& values,
                                                           const IdMap<double>& sizes) const {
    const auto size = sizes.find(multi_arm::per_group_axis);
    if (size == sizes.end()) return {};
    // The rows describe a whole number of participants per group, whereas power takes a fractional
    // size as it stands. A refused layout gives no rows and its error is dropped, since power
    // reports it.
    const auto design =
        dunnett::layout(values.nums, static_cast<double>(whole_size(size->second)));
    if (!design) return {};
    const double k = design->comparisons;
    std::vector<DerivedExtra> rows{
        {"groups_total",
         i18n::render("kernel.means-dunnett-vs-control.derived.groups_total",
                      "Groups, including the control"),
         k + 1},
    };
    std::ranges::move(
        multi_arm::pooled_rows_under("kernel.means-dunnett-vs-control", design->total, design->df),
        std::back_inserter(rows));
    const auto alpha = values.num("alpha");
    // The critical values need alpha; the layout rows do not and are returned without it.
    if (!alpha) return rows;
    const bool two_sided = dunnett::two_sided_in(values.selection);
    const std::string in_force =
        i18n::render("kernel.means-dunnett-vs-control.clause.in_force", " — in force");
    // Exactly one of the two marks carries text, so the rows of one sidedness read as in force and
    // the others stand for comparison.
    const Arg two_mark = Arg::from(two_sided ? in_force : std::string());
    const Arg one_mark = Arg::from(two_sided ? std::string() : in_force);
    const dist::Dunnett law(design->comparisons, design->df);
    rows.push_back(
        {"dunnett_critical_value_two_sided",
         i18n::render("kernel.means-dunnett-vs-control.derived.dunnett_critical_value_two_sided",
                      "Dunnett critical value, two-sided{in_force}", {{"in_force", two_mark}}),
         law.critical_value(true, *alpha)});
    rows.push_back(
        {"dunnett_critical_value_one_sided",
         i18n::render("kernel.means-dunnett-vs-control.derived.dunnett_critical_value_one_sided",
                      "Dunnett critical value, one-sided{in_force}", {{"in_force", one_mark}}),
         law.critical_value(false, *alpha)});
    // Splits alpha over the comparisons and both tails: 0.05 with 3 comparisons leaves 0.05/6 =
    // 0.00833 in the upper tail. It uses the same degrees of freedom as the Dunnett rows, so the
    // gap between them comes from the adjustment alone.
    rows.push_back(
        {"bonferroni_critical_value_two_sided",
         i18n::render(
             "kernel.means-dunnett-vs-control.derived.bonferroni_critical_value_two_sided",
             "Two-sided critical value a Bonferroni split would use instead{in_force}",
             {{"in_force", two_mark}}),
         dist::t_upper_quantile(*alpha / (2 * k), design->df)});
    // One tail per comparison, so the same example leaves 0.05/3 = 0.01667.
    rows.push_back(
        {"bonferroni_critical_value_one_sided",
         i18n::render(
             "kernel.means-dunnett-vs-control.derived.bonferroni_critical_value_one_sided",
             "One-sided critical value a Bonferroni split would use instead{in_force}",
             {{"in_force", one_mark}}),
         dist::t_upper_quantile(*alpha / k, design->df)});
    return rows;
}

std::vector<Reference> DunnettVsControl::references() const {
    return {
        {"dunnett1955",
         "Dunnett CW. A multiple comparison procedure for comparing several treatments with a "
         "control. J Am Stat Assoc. 1955;50(272):1096-1121."},
        {"mukerjee1987",
         "Mukerjee H, Robertson T, Wright FT. Comparison of several treatments with a control "
         "using multiple contrasts. J Am Stat Assoc. 1987;82(399):902-910, p. 909."},
        {"kieser2020",
         "Kieser M. Methods and Applications of Sample Size Calculation and Recalculation in "
         "Clinical Trials. Cham: Springer; 2020. Chapter 11, pp. 133-156."},
        {"ramsey1978",
         "Ramsey PH. Power differences between pairwise multiple comparisons. J Am Stat Assoc. "
         "1978;73(363):479-485. (The any-pair and all-pairs definitions of power.)"},
        {"hornvollandt1998",
         "Horn M, Vollandt R. Sample sizes for comparisons of k treatments with a control based "
         "on different definitions of power. Biom J. 1998;40(5):589-612."},
    };
}

}  // namespace sorvelt::means
