// The parameter schema of "pharma-two-stage-be": the nominal level, the true
// ratio and variability the studies are simulated at, the decision rule
// (method, adjusted levels, assumed ratio, target power, limit), the stage-1
// size axis and the two targets offered.

#include "core/engine/shared_params.hpp"
#include "methods/pharma/two_stage_be/two_stage_be.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/log_ratio.hpp"

namespace sorvelt::pharma {
namespace {

// The lower end, 0, is excluded and no upper end is set. The values bounded this way (ratios, the
// CV, the log-scale SD) are later logged or divided by, which zero would break.
constexpr Bounds positive{0.0, std::nullopt, true, false};
// Both ends are excluded. For the adjusted levels this is wider than what the rule accepts:
// rule_from takes a level below 0.5 only, so 0.6 passes here and is refused there, while a target
// power of 0.6 passes both.
constexpr Bounds open_probability{0.0, 1.0, true, true};

// Ties a parameter to one variant of a parameterisation group and hands it back, so it can wrap a
// builder chain inside the list in schema(). The advanced flag is overwritten from the argument,
// false by default, so a value set on the spec beforehand is lost: pass it here instead.
ParamSpec in(ParamSpec spec, std::string_view group, std::string_view variant,
             bool advanced = false) {
    // The two strings have to match a group id and a variant id declared in schema()'s groups,
    // such as "spread" and "sd_log"; nothing here checks that they do.
    spec = std::move(spec).in_variant(group, variant);
    spec.advanced = advanced;
    return spec;
}

// Builds the rule's probability fields: the two adjusted levels and the target power. The nominal
// alpha does not come through here, since it starts from the shared parameter.
ParamSpec probability(std::string_view id, std::string_view label, std::string_view help,
                      double value) {
    // The spec is returned by value so that a caller can go on chaining, as the target power does
    // with its typical range.
    return ParamSpec::real(id, label, help, Dimension::probability, open_probability)
        .with_default(ParamValue::real(value));
}

}  // namespace

// Declares the inputs under the ids that rule_from and procedure_from read back, so an id changed
// here has to change there and in the sentence as well. Two kinds of input sit side by side: the
// truth the studies are simulated at (ratio and variability) and the rule that is followed
// whatever the truth is (method, levels, assumed ratio, target power, limit). The simulation reads
// the truth as log_ratio and sd_log; the ratio, percent and CV fields are other ways to enter
// those two.
ParameterSchema TwoStageBe::schema() const {
    // Starts from the engine's shared alpha and replaces its label and help text; what else
    // alpha_param() sets is kept.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The nominal level of each of the two one-sided tests, one-sided by construction: 0.05 is "
        "the usual 90% interval inside 80–125%. Method C tests stage 1 at this level when the "
        "stage's interim power reaches the rule's target; the adjusted levels are the two fields "
        "below. It is also the level of the single-stage comparison row. Enter a one-sided level, "
        "not a two-sided level to be halved.";
    // The bound excludes 1 because the rule works with the logarithm of the limit, which has to be
    // positive: 1.25 gives an acceptance range of ±0.2231 on the log scale, while 1 would give a
    // range of no width. Being a named local lets the advanced flag be set before the spec joins
    // the list.
    ParamSpec limit =
        ParamSpec::real("be_limit", "Upper bioequivalence limit",
                        "The upper limit of the acceptance range on the ratio scale; "
                        "the lower is its reciprocal. 1.25 is the 80–125% range "
                        "every source validated the levels for.",
                        Dimension::dimensionless, Bounds{1.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.25));
    limit.advanced = true;

    ParameterSchema s;
    // The defaults depend on one another. The log ratio's default is ln(0.95), the same truth as
    // the ratio's 0.95, so the two change together; percent change and the log-scale SD carry no
    // default of their own. The rule's defaults (method C, levels 0.0294, assumed ratio 0.95,
    // target 0.80, limit 1.25) form, with alpha at 0.05, the combination that published()
    // recognises as "potvin_c". The assumed ratio's typical range ends at 1.12 to take in 1/0.90 =
    // 1.111. Both alpha and limit are moved from here, so neither may be read afterwards.
    s.params = {
        std::move(alpha),
        in(ParamSpec::real("mean_ratio", "True ratio of geometric means (test / reference)",
                           "The ratio the studies are simulated at. At the ratio the rule assumes "
                           "(0.95) the probability of concluding bioequivalence is the power; at "
                           "a ratio on a limit (1.25 or 0.80) it is the procedure's type I error "
                           "— Potvin's and Montague's tables give both.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.95))
               .with_typical("the assumed ratio for power; a limit for the type I error", 0.8,
                             1.25),
           "effect", "ratio"),
        in(ParamSpec::real("percent_change", "True percent change (test vs reference)",
                           "The same true ratio read as a percentage: −5 means 5% lower exposure.",
                           Dimension::dimensionless, Bounds{-100.0, std::nullopt, true, false}),
           "effect", "percent"),
        in(ParamSpec::real("log_ratio", "True log ratio of geometric means",
                           "The natural logarithm of the true ratio, zero for identical "
                           "formulations.",
                           Dimension::outcome_scale, Bounds{})
               .with_default(ParamValue::real(-0.05129329438755053)),
           "effect", "log_ratio", true),
        in(ParamSpec::real("cv", "True within-subject coefficient of variation",
                           "The within-subject CV the studies are simulated at, as a proportion "
                           "(0.30 for 30%), converted to the log-scale SD by sd = sqrt(ln(1 + "
                           "CV^2)). It is the truth, not a planning guess: the rule never sees "
                           "it, only stage 1's estimate of it. The sources simulated CVs from 10% "
                           "to 100%.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.3))
               .with_typical("the range Potvin and Montague simulated", 0.1, 1.0),
           "spread", "cv"),
        in(ParamSpec::real("sd_log", "True within-subject SD on the log scale",
                           "The square root of the within-subject variance of the logged "
                           "response — half the variance of a subject's logged "
                           "test-minus-reference difference, Potvin's σ².",
                           Dimension::outcome_scale, positive),
           "spread", "sd_log", true),
        params::choice(
            "method", "Two-stage method",
            "Potvin et al.'s decision scheme. Method C — their method of choice — tests stage 1 "
            "at the nominal level when its interim power already reaches the target, at the "
            "adjusted level otherwise; method B always tests stage 1 at the adjusted level. "
            "Method D is method C with both adjusted levels at 0.0280 (Montague et al.'s "
            "recommendation at an assumed ratio of 0.90).",
            {ChoiceOption::make("potvin_c", "Method C (and D)",
                                "Interim power at the nominal level: powered, test there and "
                                "stop; otherwise test at the adjusted level, pass or go on to "
                                "stage 2."),
             ChoiceOption::make("potvin_b", "Method B",
                                "Test stage 1 at the adjusted level; pass, or stop if the stage "
                                "was already powered, or go on to stage 2.")},
            "potvin_c"),
        probability("alpha_stage_1", "Adjusted level of the stage-1 test (α₁)",
                    "The one-sided level stage 1 is tested at — always under method B, when its "
                    "interim power falls short under method C. Potvin's methods B and C: 0.0294 "
                    "(Pocock's level for two looks); method D: 0.0280; Fuglsang's 90% target: "
                    "0.0294 for method B, 0.0274 for C/D at an assumed ratio of 0.95 and 0.0269 "
                    "at 0.90.",
                    0.0294),
        probability("alpha_stage_2", "Level of the stage-2 test and sizing (α₂)",
                    "The one-sided level the pooled data are tested at, and the level stage 2 is "
                    "sized at. Potvin's methods: 0.0294; method D: 0.0280; Fuglsang's 90% "
                    "target: 0.0284 for method B, 0.0274 and 0.0269 for C/D.",
                    0.0294),
        ParamSpec::real("planning_ratio", "Ratio the rule assumes (θ₀)",
                        "The ratio of geometric means at which the rule computes stage 1's "
                        "interim power and stage 2's size — fixed in the protocol, whatever the "
                        "data show. Potvin: 0.95; Montague: 0.90, where only method D keeps the "
                        "type I error. The rule is the same at a ratio and at its reciprocal.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(0.95))
            .with_typical("the assumed ratios the sources validated, 0.90 to 0.95, or their "
                          "reciprocals",
                          0.9, 1.12),
        probability("rule_power", "Target power of the rule",
                    "The power stage 1's interim inspection asks for and stage 2 is sized to — a "
                    "part of the rule, not the study's overall power (which is the result). "
                    "Potvin and Montague: 0.80; Fuglsang: 0.90, with his levels.",
                    0.8)
            .with_typical("the targets the sources validated", 0.8, 0.9),
        std::move(limit),
    };
    // Each group names the variant shown first and then the canonical one: a ratio is entered but
    // log_ratio is computed with, a CV is entered but sd_log is computed with. A true ratio of
    // 0.95, a change of −5% and a log ratio of −0.0513 are one input; a CV of 0.30 becomes an SD
    // of sqrt(ln(1.09)) = 0.2936. The variants list parameter ids, which must be those of the
    // parameters tagged with the same group and variant above.
    s.groups = {
        ParameterisationGroup{
            std::string(log_ratio::group_id),
            "True ratio",
            "The ratio of geometric means the studies are simulated at, as a ratio, a percent "
            "change or its logarithm.",
            "ratio",
            "log_ratio",
            {ParameterisationVariant::make("ratio", "Ratio of means",
                                           "How a regulator states the question.", {"mean_ratio"}),
             ParameterisationVariant::make("percent", "Percent change",
                                           "The same ratio read as a percentage difference.",
                                           {"percent_change"}),
             ParameterisationVariant::make("log_ratio", "Log ratio", "The canonical form.",
                                           {"log_ratio"})},
            true},
        ParameterisationGroup{"spread",
                              "True variability",
                              "Within-subject variability, as a CV or as an SD on the log scale.",
                              "cv",
                              "sd_log",
                              {ParameterisationVariant::make(
                                   "cv", "Coefficient of variation",
                                   "How PK variability is almost always published.", {"cv"}),
                               ParameterisationVariant::make("sd_log", "SD on the log scale",
                                                             "The canonical form.", {"sd_log"})},
                              false},
    };
    // The axis counts one sequence, not the stage: 12 here is a first stage of 24. The minimum of
    // 2 leaves 2·2 − 2 = 2 degrees of freedom, where 1 would leave none, and rule_from refuses a
    // smaller size on its own account. The id is the shared size_axis constant, which the sentence
    // uses to look the size up and rule_from to say which input it refuses.
    s.size_axes.push_back(
        // Stage 1's within-subject variance needs two subjects per sequence at least.
        SizeAxis::participants(two_stage_be::size_axis,
                               "Stage-1 participants per sequence (the stage-1 total is twice "
                               "this)")
            .at_least(2)
            .with_help("Subjects per sequence in the first stage; the two sequences are of equal "
                       "size, so stage 1 enrols twice this. The sources simulated stage-1 totals "
                       "of 12 to 60."));
    // The offered targets carry no text; a target that is not offered carries the reason given to
    // the user. Sample size here means the stage-1 size, since stage 2's is an outcome of the
    // simulated rule.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The procedure's probability of concluding bioequivalence is simulated, and a simulated "
         "power is not inverted along a continuous effect: enter the ratio the "
         "products are expected to have and read the power, or solve for the stage-1 size."},
        {InferenceTarget::precision, false,
         "A two-stage study's final interval rests on a total the first stage decides, which is "
         "random; no source sizes it to a width."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the ratio; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false,
         "A crossover has periods, not calendar time: the periods, the washouts and the pause "
         "between the stages fix the study's length by protocol."},
    };
    return s;
}

}  // namespace sorvelt::pharma
