// The parameter schema of "pharma-dose-proportionality": the one-sided level,
// the doses, the design, the acceptance limits as a ratio, a slope or a log,
// the true slope, the variability as a CV or a log-scale SD, the incomplete
// block's between-subject variance, m and q, and the route of the power; the
// size axis on the design's own unit and the targets.

#include <cmath>

#include "core/engine/shared_params.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::pharma {

namespace {

// The first flag leaves the lower end out. Doses and the SD need it: a zero dose has no logarithm,
// and a zero SD would put zero under the division in information().
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// A ratio limit of exactly 1 has a logarithm of 0 and leaves no interval around the slope, which
// power_at refuses; the open end keeps it from being entered.
constexpr Bounds above_one{1.0, std::nullopt, true, false};
// Zero is a valid entry here: a between-subject variance or CV of 0 makes λ zero, and the
// incomplete block then keeps its full efficiency.
constexpr Bounds not_negative{0.0, std::nullopt, false, false};

// Shorthand for the dimensionless real parameters below. Those without a default are slope_limit,
// sd_log and cv_between, and none of the three belongs to the variant its group starts on.
ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds,
               std::optional<double> default_value = std::nullopt) {
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::dimensionless, bounds);
    // with_default is called on the moved spec and its result returned, so spec must not be used
    // after this line.
    if (default_value) return std::move(spec).with_default(ParamValue::real(*default_value));
    return spec;
}

// Wraps a spec whose default, variant and condition are already chained on, so it goes outermost;
// it changes the one flag and hands the rest through.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

}  // namespace

// The ids and option names written here are a contract with the other files: plan() compares the
// design with "crossover", "parallel" and "incomplete_block", power_at compares the route with
// "exact_t" and "normal", and the examples set parameters and variants by the same strings.
// Renaming one here alone turns valid input into a refusal or an unknown name.
ParameterSchema DoseProportionality::schema() const {
    // The shared parameter supplies everything but the wording. Only the label and the help are
    // replaced, because here α applies to each one-sided test and power_at passes it on undivided.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The level of each of the two one-sided tests of the slope, so that proportionality is "
        "shown when the 1 − 2α confidence interval lies inside the limits: 0.05 is the 90% "
        "interval Smith et al., Sethuraman et al. and Hummel et al. all use. The test is one-sided "
        "by construction; this is not a two-sided level to be halved.";

    // The vector's length is tied to dose_levels by name. The bound applies to each entry alone;
    // that no level is repeated concerns pairs of entries, so checked_doses tests it at
    // calculation time.
    ParamSpec doses = ParamSpec::vector(
        "doses", "Dose levels",
        "The doses, in any unit and any order: only their logarithms' spread and the highest over "
        "the lowest enter. 1, 2, 4 and 25, 50, 100 mg are the same design. Sethuraman et al.'s "
        "crossover uses 5, 25, 50, 100 and 200 mg; Hummel et al.'s example 1, 2 and 4.",
        Dimension::dimensionless, above_zero, "dose_levels", "Dose {i}", std::nullopt);
    // The pointer is followed without a test, which holds because doses was built by
    // ParamSpec::vector just above.
    doses.param_type.if_vector()->fill = VectorFill::spaced(1, 1);

    // The parameters come first, and the groups further down refer to them by id. Each group's
    // variant lists the ids it owns, and each of those parameters names the group and variant in
    // return, so a new way of entering a quantity has to be added on both sides.
    ParameterSchema s;
    // alpha and doses are moved into the list and must not be read afterwards. Some limits cannot
    // be expressed as bounds here: doses_per_participant may be entered up to 64, but plan() also
    // requires it to be below the number of doses. The defaults agree with one another, since 2 of
    // 4 doses is a valid block. The incomplete block's four parameters are marked as used only
    // with that design, matching information(), which ignores them for the other two.
    s.params = {
        std::move(alpha),
        ParamSpec::integer("dose_levels", "Number of dose levels (K)",
                           "How many doses the study compares. The slope is fitted across all of "
                           "them; two are the most efficient for a given number of observations "
                           "(Smith et al.), more check that the power model fits.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("first-in-human studies run three to nine dose levels", 3, 6),
        std::move(doses),
        params::choice(
            "design", "Design",
            "Who receives which dose. The slope's variance depends on the design and on how far "
            "apart the doses are on the log scale; the size is counted on the design's own unit.",
            {ChoiceOption::make(
                 "crossover", "Crossover: every participant receives every dose",
                 "A period-balanced or Ruzaduda crossover. The slope is estimated within "
                 "participants, Var(b) = σ_W²/(n Σ(x − x̄)²), and the t tests use Sethuraman et "
                 "al.'s n − 1 degrees of freedom. The size is the number of participants."),
             ChoiceOption::make(
                 "parallel", "Parallel groups: one group per dose",
                 "Independent dose groups, as in most dose-escalation studies (Hummel et al.). "
                 "Var(b) = σ²/(n Σ(x − x̄)²) with σ the total SD and n per group; the t tests use "
                 "the regression's N − 2 degrees of freedom (PASS 744). The size is per dose "
                 "group."),
             ChoiceOption::make(
                 "incomplete_block",
                 "Incomplete block: each participant receives some of the doses",
                 "Each participant receives m of the K doses, every set of m doses in the same "
                 "number of sequences, with a random subject intercept (Sethuraman et al.'s "
                 "Equation 12); t on n − 1 degrees of freedom with n per sequence, as they size "
                 "it. The size is per sequence.")},
            "crossover"),
        real("ratio_limit", "Upper limit for the dose-normalised exposure ratio (θ_H)",
             "Proportionality is shown when the ratio of dose-normalised geometric means between "
             "the highest and the lowest dose is shown to lie between 1/θ_H and θ_H. 1.25 (0.80 "
             "to 1.25) is the bioequivalence default Smith et al. illustrate and Sethuraman et "
             "al. use for a definitive study; Hummel et al. propose 2 (0.5 to 2) for an "
             "exploratory assessment across a first-in-human dose range, where 1.25 rarely has "
             "the power.",
             above_one, 1.25)
            .with_typical("1.25 definitive, 2 exploratory, after Hummel et al.", 1.25, 2)
            .in_variant("limits", "ratio"),
        real("slope_limit", "Upper acceptance limit for the slope (b_U)",
             "The same limit on the slope's scale, 1 + ln(θ_H)/ln(r), the goal post Sethuraman "
             "et al. print: 1.06 for 5 to 200 mg at 0.80 to 1.25. The lower limit is 2 − b_U.",
             above_one)
            .in_variant("limits", "slope"),
        advanced(real("log_ratio_limit", "Log of the upper limit (ln θ_H)",
                      "The canonical form: the slope's half-interval is this over ln(r).",
                      above_zero, std::log(1.25))
                     .in_variant("limits", "log")),
        real("slope", "True slope of the power model (b)",
             "The slope at which the power is computed: 1 is exact proportionality. Sethuraman et "
             "al. advise exploring 0.95 to 1.05; Hummel et al. show the power falling as the "
             "slope moves to 1.6. A slope outside the acceptance interval cannot be shown "
             "proportional at any size.",
             above_zero, 1.0)
            .with_typical("Sethuraman et al.'s range for the true slope", 0.95, 1.05),
        real("cv", "Coefficient of variation of the exposure",
             "The coefficient of variation of AUC or Cmax as a proportion: within-subject for the "
             "crossover and the incomplete block, total — between- plus within-subject — for the "
             "parallel design. Converted to the log-scale SD by sd = sqrt(ln(1 + CV²)): 0.20 is "
             "0.198 (Sethuraman et al.), 0.30 is 0.294 (Hummel et al.).",
             above_zero, 0.2)
            .with_typical("Cmax is usually more variable than AUC", 0.1, 0.5)
            .in_variant("spread", "cv"),
        advanced(real("sd_log", "SD of the logged exposure",
                      "The residual standard deviation of ln(AUC) or ln(Cmax): within-subject, or "
                      "total for the parallel design. This is what the test uses.",
                      above_zero)
                     .in_variant("spread", "sd_log")),
        advanced(
            real("between_variance_log",
                 "Between-subject variance of the log intercept (ω², incomplete block)",
                 "How much participants' exposure levels differ, as the variance of their "
                 "intercepts on the log scale. It enters only the incomplete block, where part of "
                 "the information on the slope comes from comparisons between participants who "
                 "received different doses. Sethuraman et al. assume 0.8. The crossover estimates "
                 "the slope within participants and the parallel design's CV is the total, so "
                 "both ignore it.",
                 not_negative, 0.8)
                .in_variant("between", "variance")
                .used_only_when("design", {"incomplete_block"})),
        advanced(real("cv_between", "Between-subject coefficient of variation (incomplete block)",
                      "The same quantity as a coefficient of variation: ω² = ln(1 + CV_b²), so "
                      "0.50 is 0.223 and 1.11 is Sethuraman et al.'s 0.8.",
                      not_negative)
                     .in_variant("between", "cv")
                     .used_only_when("design", {"incomplete_block"})),
        advanced(ParamSpec::integer("doses_per_participant",
                                    "Doses each participant receives (m, incomplete block)",
                                    "In the incomplete block, how many of the doses each "
                                    "participant receives — two or more, and fewer than all of "
                                    "them. Sethuraman et al.'s example gives 3 of 5. Ignored by "
                                    "the other designs.",
                                    Dimension::count, Bounds{2.0, 64.0, false, false})
                     .with_default(ParamValue::integer(2))
                     .used_only_when("design", {"incomplete_block"})),
        advanced(ParamSpec::integer(
                     "sequences_per_set", "Sequences per set of doses (q, incomplete block)",
                     "In the incomplete block, every set of m doses is given to the same number "
                     "of sequences (orders of administration), and the size is counted per "
                     "sequence. Sethuraman et al.'s 20 sequences for 3 of 5 doses are each of the "
                     "ten sets twice. The period effect is left out of the variance, as they "
                     "leave it out, so only the number matters. Ignored by the other designs.",
                     Dimension::count, Bounds{1.0, std::nullopt, false, false})
                     .with_default(ParamValue::integer(1))
                     .used_only_when("design", {"incomplete_block"})),
        params::choice(
            "power_computed_by", "Power computed by",
            "The exact power of the two one-sided t tests on the design's degrees of freedom, or "
            "the normal approximation with the variance taken as known.",
            {ChoiceOption::make("exact_t", "Exact two one-sided t tests",
                                "The probability that the interval for the slope lies inside "
                                "the limits, integrated over the residual variance"
                                "."),
             ChoiceOption::make("normal", "Normal approximation (Hummel et al.)",
                                "Hummel et al.'s Equation 1, which Sethuraman et al.'s Equation "
                                "11 inverts; they advise against it for small samples.")},
            "exact_t"),
    };

    // One quantity in three forms. For 5 to 200 mg, the ratio 1.25 is ln 1.25 = 0.2231 on the log
    // scale, and the slope 1.06 is 0.06 · ln 40 = 0.2213. The slope form needs the dose range for
    // its conversion, while the other two convert into each other without the doses.
    ParameterisationGroup limits;
    limits.id = "limits";
    limits.label = "Acceptance limits";
    limits.help =
        "The interval the dose-normalised exposure ratio must be shown to lie in (Smith et al.), "
        "symmetric on the log scale: θ_H and its reciprocal. On the slope's scale it is 1 ± "
        "ln(θ_H)/ln(r), so a wider dose range asks for a narrower slope.";
    // The variant a new entry starts on; its parameter ratio_limit carries the default 1.25, so
    // the group has a value before anything is typed.
    limits.default_variant = "ratio";
    // The form the calculation works in: power_at takes log_ratio_limit and divides it by ln r,
    // whichever variant was entered.
    limits.canonical_variant = "log";
    // Each entry's id must equal the second argument of in_variant on its parameter, and the
    // braces name that parameter.
    limits.variants = {
        ParameterisationVariant::make("ratio", "Ratio limit",
                                      "θ_H for the dose-normalised ratio: 1.25 or 2.",
                                      {"ratio_limit"}),
        ParameterisationVariant::make("slope", "Slope limit",
                                      "The slope's upper goal post, as Sethuraman et al. print it.",
                                      {"slope_limit"}),
        ParameterisationVariant::make("log", "Log ratio limit", "The canonical form, ln θ_H.",
                                      {"log_ratio_limit"}),
    };
    // The two forms are tied by sd = sqrt(ln(1 + CV²)), which holds for a log-normal exposure: a
    // CV of 0.30 gives sqrt(ln 1.09) = 0.294. The conversion has an exact inverse, so either can
    // be shown from the other.
    ParameterisationGroup spread;
    spread.id = "spread";
    spread.label = "Variability";
    spread.help =
        "A coefficient of variation on the original scale or a standard deviation on the log "
        "scale, each computable from the other.";
    // Starts on the CV, which has the default 0.2, while sd_log has none.
    spread.default_variant = "cv";
    // power_at and information() both take the SD on the log scale, so a CV has to be converted
    // before it reaches them.
    spread.canonical_variant = "sd_log";
    spread.variants = {
        ParameterisationVariant::make("cv", "Coefficient of variation",
                                      "How pharmacokinetic variability is usually published.",
                                      {"cv"}),
        ParameterisationVariant::make("sd_log", "SD on the log scale", "The canonical form.",
                                      {"sd_log"}),
    };
    // Present whatever the design, although only the incomplete block's variance reads it. A CV of
    // 0.50 becomes ω² = ln 1.25 = 0.223, and a CV of 0 becomes 0.
    ParameterisationGroup between;
    between.id = "between";
    between.label = "Between-subject variability (incomplete block)";
    between.help =
        "The random subject intercept's variance on the log scale, or its coefficient of "
        "variation; used by the incomplete block only.";
    // Unlike the two groups above, this one starts on its canonical form, so the default of 0.8 is
    // used without conversion.
    between.default_variant = "variance";
    between.canonical_variant = "variance";
    // The variant id "cv" also occurs in the spread group. The two stay apart because a variant is
    // selected together with its group, and because the parameters behind them have different ids,
    // cv and cv_between.
    between.variants = {
        ParameterisationVariant::make("variance", "Variance on the log scale",
                                      "ω², Sethuraman et al.'s notation.",
                                      {"between_variance_log"}),
        ParameterisationVariant::make("cv", "Coefficient of variation",
                                      "CV_b, with ω² = ln(1 + CV_b²).", {"cv_between"}),
    };
    // The local groups are moved and empty from here on; nothing below may read them.
    s.groups = {std::move(limits), std::move(spread), std::move(between)};

    // The id comes from the constant that power_at uses when it refuses a size for too few degrees
    // of freedom, so that message lands on this axis.
    SizeAxis axis = SizeAxis::participants(
        dose_proportionality::axis,
        "Participants (in all for the crossover; per dose group for the parallel design; per "
        "sequence for the incomplete block)");
    // The same number means different totals: 14 in a crossover is 14 people, 30 per dose over
    // three doses is 90, and 4 per sequence over 20 sequences is 80. Sizes of different designs
    // can be compared only through the total.
    axis.help =
        "The design's own unit: every participant of a crossover receives every dose; a parallel "
        "study has this many in each dose group; an incomplete block has this many in each "
        "sequence. The total is a derived row.";
    // The only axis. Doses, sequences and sets are inputs of the design, so a solve for the size
    // changes n alone and leaves the number of groups or sequences as entered.
    s.size_axes.push_back(std::move(axis));
    // The flag says whether the target is offered. Each target that is not offered carries the
    // reason to show, and the offered ones leave it empty. Turning a flag on also needs its reason
    // removed and a calculation behind it.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The criterion is a confidence interval for the slope held inside the acceptance "
         "limits; sizing that interval to a width without the limits is a different question, "
         "and no source on disk works it for the power model."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the slope; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "A dose-proportionality study has periods or dose groups, not calendar time: no part of "
         "the power depends on how long it runs."},
    };
    return s;
}

}  // namespace sorvelt::pharma
