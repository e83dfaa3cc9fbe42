// The parameter schema of "anova-repeated-measures".

#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::means {
namespace {

using repeated_measures_anova::size_axis;

// Fixes the outcome-scale dimension for the difference and the three SDs, so that they are
// declared in the same kind of unit. The standardised difference and the interval are built
// without it because they are declared dimensionless.
ParamSpec outcome_param(std::string_view id, std::string_view label, std::string_view help,
                        Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds);
}

}  // namespace

// Declares the inputs, the two groups of alternative spellings, the size axis and the targets. The
// ids are a contract with the rest of the method: power, the conversions, the examples and the
// sentence look values up by these strings, so renaming one here means renaming it there too.
ParameterSchema RepeatedMeasuresAnova::schema() const {
    ParameterSchema s;
    // Built ahead of the list because `advanced` is assigned as a field after the chained calls.
    // It is moved into the list below and must not be read after that.
    ParamSpec standardised =
        ParamSpec::real("standardised_difference", "Standardised difference (Δ/σ*)",
                        "The difference in units of the SD of the per-subject summary. For a "
                        "published standardised effect; where the clinical difference is known, "
                        "enter it instead.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised");
    standardised.advanced = true;
    // Position matters as well as id: the tests reach the reference distribution as params[3] and
    // its normal option as options[1]. The option ids of the summary and the comparisons have to
    // be those that error_share and comparisons_in accept, since both refuse any other string.
    // With the defaults given here (three arms, all pairs, exact t, difference 1.5, σ* 1.25), 80%
    // power at level 0.05 takes 16 subjects per arm. The third Bounds flag is false where the
    // limit itself must be enterable: two arms, two measurements, and a between-subject SD of 0,
    // which the published slope examples use.
    s.params = {
        ParamSpec::integer("groups", "Number of arms",
                           "How many treatment groups the trial compares, each with the same "
                           "number of subjects. Two makes this a single two-sample comparison.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("Ruda's example sizes three-, four- and five-arm studies", 2, 6),
        params::choice(
            "summary", "Per-subject summary compared",
            "Each subject's repeated scores are reduced to one number by a regression on time. "
            "The intercept is the level of the adjusted score; the slope is its rate of change "
            "per unit time. The choice sets what the difference and its SD mean, and how the SD "
            "is composed from its components.",
            {ChoiceOption::make("intercept", "Intercept (level)",
                                "Compare the arms on the mean level of the baseline-adjusted "
                                "score."),
             ChoiceOption::make("slope", "Slope (rate of change)",
                                "Compare the arms on the mean rate of change over the "
                                "assessments.")},
            "intercept"),
        params::choice(
            "comparisons", "Comparisons the alpha is spent over",
            "The family of pairwise comparisons the protocol will report. The significance level "
            "entered is the family-wise rate, split equally (Bonferroni) across the family; the "
            "per-comparison level is shown as a derived value.",
            {ChoiceOption::make("all_pairs", "Every pair of arms",
                                "k(k − 1)/2 comparisons — what Ruda's Table 20.5 assumes."),
             ChoiceOption::make("versus_control", "Each arm against one control",
                                "k − 1 comparisons."),
             ChoiceOption::make("single", "One pre-specified pair",
                                "No adjustment; the other arms only contribute to the pooled "
                                "variance.")},
            "all_pairs"),
        params::choice(
            "method", "Reference distribution",
            "Ruda states the per-pair tests as t-tests on k(n − 1) degrees of freedom and sizes "
            "them with the normal approximation. The exact t is the default; the normal "
            "approximation is what his Table 20.5 prints, and asks for about one subject per arm "
            "fewer.",
            {ChoiceOption::make("exact_t", "Exact t on k(n − 1) degrees of freedom",
                                "The test as Ruda describes it, evaluated exactly."),
             ChoiceOption::make("normal", "Normal approximation (Ruda's formula)",
                                "n ≥ 2σ*²(z₁₋α′/₂ + z₁₋β)²/Δ²; reproduces Table 20.5.")},
            "exact_t"),
        outcome_param("difference", "Difference to detect",
                      "The clinically meaningful difference between two arms in the per-subject "
                      "summary: in score units for the intercept, in score units per unit time "
                      "for the slope. Positive favours the first arm named.",
                      Bounds{})
            .with_default(ParamValue::real(1.5))
            .in_variant("effect", "difference"),
        std::move(standardised),
        outcome_param("sd_summary", "SD of the per-subject summary (σ*)",
                      "The standard deviation of the per-subject intercept or slope across "
                      "subjects of one arm — Ruda's σ*, the square root of the sum of the "
                      "variance components. Table 20.5 tabulates it from 0.75 to 1.25 for the "
                      "EAE illness score.",
                      Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.25))
            .in_variant("sd_summary", "direct"),
        outcome_param("sd_between", "Between-subject SD of the true summary",
                      "How much the subjects' true intercepts (σ_S) or true slopes (σ_β) vary "
                      "within an arm, net of measurement error.",
                      Bounds{0.0, std::nullopt, false, false})
            .in_variant("sd_summary", "components"),
        outcome_param("sd_within", "Within-subject SD of one measurement",
                      "The residual standard deviation σ of a single measurement about the "
                      "subject's own line.",
                      Bounds{0.0, std::nullopt, true, false})
            .in_variant("sd_summary", "components"),
        ParamSpec::integer("measurements", "Measurements per subject",
                           "How many post-dose assessments each subject's line is fitted to, "
                           "taken at times 1, 2, …, m (Ruda's convention).",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .in_variant("sd_summary", "components"),
        ParamSpec::real("interval", "Time between successive measurements",
                        "The spacing of the assessments, in the time unit the slope is expressed "
                        "per. It only enters the slope's variance; the intercept's does not "
                        "depend on it.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.0))
            .in_variant("sd_summary", "components"),
    };

    // The id and the variant ids below must match the in_variant tags on the parameters above, and
    // to_canonical and from_canonical receive the same strings.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "The difference between two arms in the per-subject summary that the study should be "
        "able to detect.";
    effect.default_variant = "difference";
    // Power reads the raw difference, so the other spelling is converted first: a standardised 0.8
    // with σ* 1.25 becomes 0.8·1.25 = 1.0. That makes this group depend on the SD group, whichever
    // way σ* is given.
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("difference", "Raw difference",
                                      "The difference in the summary's own units — the clinical "
                                      "quantity.",
                                      {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "Δ/σ*; useful when only a standardised effect is "
                                      "published.",
                                      {"standardised_difference"}),
    };
    // The group shares its id with the parameter of its direct spelling. "sd_summary" therefore
    // names the choice of spelling when a variant is selected, and the number σ* when a value is
    // read.
    ParameterisationGroup sd;
    sd.id = "sd_summary";
    sd.label = "Variability of the per-subject summary";
    sd.help =
        "σ* entered directly, or composed from the between-subject and within-subject components "
        "under Ruda's §20.3.3 formulas for equally spaced measurements.";
    sd.default_variant = "direct";
    // Power reads σ* itself; the components are folded into it beforehand. With a between-subject
    // SD of 0, a within-subject SD of 3 and six measurements 0.2 apart, the slope gives σ* =
    // 3·√1.4286 ≈ 3.586. There is no way back, because one σ* can be split into components in many
    // ways, and from_canonical returns nothing for that spelling.
    sd.canonical_variant = "direct";
    // The sums in the help text agree with the closed forms of error_share. For m = 6, Σt = 21 and
    // Σt² = 91, so mΣt² − (Σt)² = 546 − 441 = 105. The intercept's share is 91/105 = 26/30 and the
    // slope's is 6/105 = 12/(35·6), at unit spacing. Another spacing divides the slope's share by
    // interval² and cancels out of the intercept's.
    sd.variants = {
        ParameterisationVariant::make("direct", "σ* directly", "What Ruda's Table 20.5 enters.",
                                      {"sd_summary"}),
        ParameterisationVariant::make(
            "components", "From its components",
            "σ*² = σ_S² + σ²·Σt²/(mΣt² − (Σt)²) for the intercept, σ_β² + σ²·m/(mΣt² − (Σt)²) "
            "for the slope, at times 1 … m.",
            {"sd_between", "sd_within", "measurements", "interval"}),
    };
    // The effect comes first and the SD second; the tests index the groups by position. Both
    // locals are moved from here.
    s.groups = {std::move(effect), std::move(sd)};

    // The sole size axis. The solver searches along it, and power, the sentence and the expected
    // sizes of the examples use the same id. It counts subjects in one arm, so totals are a
    // multiple of it by the number of arms.
    s.size_axes.push_back(SizeAxis::participants(size_axis, "Subjects per arm"));
    // The two texts are the reasons given to the user for not offering a confidence-interval width
    // and a calendar-time target.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.",
        "This design has no time axis: the assessment schedule is fixed by the protocol, so "
        "calendar time does not enter the power function.");
    return s;
}

}  // namespace sorvelt::means
