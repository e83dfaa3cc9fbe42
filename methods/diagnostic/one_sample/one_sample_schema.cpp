// The parameter schema of "diagnostic-sensitivity" and
// "diagnostic-specificity": the null value, the effect as the anticipated
// value or a difference, the prevalence, the test, the sidedness and the
// interval formula; the stratum's size axis and the targets. The texts are
// the same for both ids but for the measure's words.

#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using probability_params::open_difference;
using probability_params::open_unit;
using probability_params::rate;

// Used for the anticipated value, which may be exactly 0 or 1: a test can be planned as perfect.
// The prevalence takes open_unit instead, since a stratum cannot be reached by screening when
// nobody belongs to it.
constexpr Bounds closed_unit{0.0, 1.0, false, false};

// The texts that name the measure.
struct MeasureTexts {
    // All eight members are views of the same type and are filled by position. Two texts in the
    // wrong order would still compile and only show up as a wrong label, so a new member has to be
    // added at the same place in both constants below.
    std::string_view null_label;
    std::string_view null_help;
    std::string_view alternative_label;
    std::string_view alternative_help;
    std::string_view difference_label;
    // The sign convention stated here, anticipated less null, is the one the justification
    // sentence relies on when it adds the difference back to the null value.
    std::string_view difference_help;
    std::string_view group_label;
    std::string_view axis_label;
};

// Neighbouring literals without a comma join into one text, so the commas alone separate the
// members. A lost comma would merge two texts and leave the last view empty without an error.
constexpr MeasureTexts sensitivity_texts{
    "Null sensitivity (Se₀)",
    "The sensitivity the test must be shown to exceed (or differ from): the existing test's, a "
    "regulatory floor, or the clinically useless value.",
    "Anticipated sensitivity (Se₁)",
    "The sensitivity the test is expected to have; the size is computed at it.",
    "Increase in sensitivity to detect",
    "The anticipated sensitivity less the null value; negative to show the test is worse.",
    "The sensitivity to detect",
    "Diseased participants (the stratum the sensitivity is estimated on)",
};

// Keeps the member order of the sensitivity texts, so that schema() can use either through one
// reference.
constexpr MeasureTexts specificity_texts{
    "Null specificity (Sp₀)",
    "The specificity the test must be shown to exceed (or differ from): the existing test's, a "
    "regulatory floor, or the clinically useless value.",
    "Anticipated specificity (Sp₁)",
    "The specificity the test is expected to have; the size is computed at it.",
    "Increase in specificity to detect",
    "The anticipated specificity less the null value; negative to show the test is worse.",
    "The specificity to detect",
    "Non-diseased participants (the stratum the specificity is estimated on)",
};

// Optional: without it the stratum is sampled directly.
ParamSpec prevalence_spec() {
    ParamSpec spec = rate(
        "prevalence",
        "Disease prevalence among those screened (blank: the stratum is sampled directly)",
        "In a prospective study every participant is tested and the diseased are found "
        "afterwards, so the stratum the design needs is reached only by screening its count "
        "divided by the prevalence — the total is a derived row. Leave blank for a case–control "
        "design that recruits the stratum directly.",
        open_unit);
    // Lets a request come without a prevalence, as the reference tests' requests do. The sentence
    // then drops its screening clause when there is no row for the total.
    spec.required = false;
    return spec;
}

ParamSpec test_spec() {
    // The ids "exact" and "normal" are also compared in the sentence's test clause and written by
    // the published examples, so renaming one here means changing it there too.
    return params::choice(
        "test", "Test",
        "The exact binomial test enumerates its rejection region and reports the realised size; "
        "the normal approximation is Obuchowski's (1998) formula with the binomial variances "
        "under each hypothesis, which Machin (2018) prints as equation 21.15.",
        {ChoiceOption::make("exact", "Exact binomial test",
                            "PASS chapter 270 after Li & Fine (2004)."),
         ChoiceOption::make("normal", "Normal approximation",
                            "Obuchowski 1998; Machin 2018 eq. 21.15.")},
        "exact");
}

// Offers two spellings of one effect, of which a request selects one. With a null value of 0.71,
// an anticipated 0.781 and a difference of 0.071 describe the same design.
ParameterisationGroup effect_group(const MeasureTexts& texts) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = std::string(texts.group_label);
    g.help = "As a difference from the null value, or as the anticipated value itself.";
    g.default_variant = "alternative_value";
    // Entry defaults to the anticipated value, but the canonical form is the difference. That is
    // why the justification reads "difference" and adds the null value to it, whichever spelling
    // was entered.
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("alternative_value", "Anticipated value", "PASS's spelling.",
                                      {"alternative_value"}),
        ParameterisationVariant::make("difference", "Difference from the null", "Obuchowski's.",
                                      {"difference"}),
    };
    return g;
}

}  // namespace

ParameterSchema OneSample::schema() const {
    // Binds to one of two constants with static lifetime, so nothing is copied and the views stay
    // valid after the call.
    const MeasureTexts& texts =
        measure_ == Measure::sensitivity ? sensitivity_texts : specificity_texts;
    ParameterSchema s;
    // The in_variant calls tie the two effect parameters to the group "effect" appended further
    // down, so the ids have to match there. Each variant has its own default: a null value of 0.7
    // goes with 0.85 as an anticipated value, or with a difference of 0.1, which means 0.8.
    s.params = {
        rate("null_value", texts.null_label, texts.null_help).with_default(ParamValue::real(0.7)),
        rate("alternative_value", texts.alternative_label, texts.alternative_help, closed_unit)
            .with_default(ParamValue::real(0.85))
            .in_variant("effect", "alternative_value"),
        rate("difference", texts.difference_label, texts.difference_help, open_difference)
            .with_default(ParamValue::real(0.1))
            .in_variant("effect", "difference"),
        prevalence_spec(),
        test_spec(),
        params::tails_spec("Two-sided splits alpha over both tails of the binomial (PASS 270's "
                           "default); one-sided puts it in the tail of the anticipated direction, "
                           "the usual form for showing a test at least as good as a floor."),
        stratum::interval_spec(),
    };
    s.groups.push_back(effect_group(texts));
    // The axis id comes from the same axis_of that the fixtures and the justification use, so the
    // count entered, solved and quoted shares one key.
    s.size_axes.push_back(SizeAxis::participants(one_sample::axis_of(measure_), texts.axis_label));
    // Targets marked true carry no text. A refused target stays in the list with its reason, so
    // that a user can be told why it is not offered.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is tested once, so calendar time does "
         "not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
