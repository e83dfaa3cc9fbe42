/*
 * Turns stratum shares and response rates into three per-participant moments, and from these into
 * either a single signed δ or the power of a stratified test. A request in rates is first reduced
 * to δ by to_canonical(). power() then needs that δ whichever form is chosen: Ruda's form works
 * from δ alone, while the Cochran forms go back to the rates and use δ as a check that the two
 * belong together. Both paths must therefore normalise the shares and derive the treatment share x
 * alike. The schema's ids and option names are the strings that the other methods look up.
 */
#include "methods/proportions/cmh_stratified/cmh_stratified.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace cmh_stratified {

// The loop runs over f and indexes t and c by the same i, so the three spans must be of equal
// length and in the same stratum order; strata_of() checks the lengths. When the strata share the
// same two rates, the normalised shares sum out and the result is that of one unstratified
// comparison.
Moments cochran_moments(std::span<const double> f, std::span<const double> t,
                        std::span<const double> c, double x) {
    // Example used below: one stratum with f = 1, t = 0.3, c = 0.5 and x = 0.5 gives w = 0.25,
    // effect −0.05, null variance 0.25 · 0.4 · 0.6 = 0.06 and alternative variance 0.25 · 0.23 =
    // 0.0575.
    Moments m{0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < f.size(); ++i) {
        const double w = x * (1 - x) * f[i];
        // The rate expected in the stratum when both arms are mixed in their trial proportions, so
        // the treatment rate takes the weight x.
        const double pooled = (1 - x) * c[i] + x * t[i];
        // Signed: negative when treatment has the lower rate, and strata with opposite differences
        // cancel one another.
        m.effect += w * (t[i] - c[i]);
        m.null_variance += w * pooled * (1 - pooled);
        // Here the weights are crossed, 1 − x on the treatment term. The variance of w(t − c)
        // divides the treatment variance by x·f and the control variance by (1 − x)·f, and
        // multiplying by w² leaves the other arm's share on each term.
        m.alternative_variance += w * ((1 - x) * t[i] * (1 - t[i]) + x * c[i] * (1 - c[i]));
    }
    return m;
}

// Keeps the sign of the effect: the example of one stratum at 0.3 against 0.5 with equal arms
// gives −0.05 / √0.06 ≈ −0.204.
std::optional<double> delta_of(std::span<const double> f, std::span<const double> t,
                               std::span<const double> c, double x) {
    const Moments m = cochran_moments(f, t, c, x);
    // Negated rather than written as <= 0 so that a variance that is not a number also gives
    // nothing. The variance is 0 when x is 0 or 1, or when the pooled rates are all 0 or 1.
    if (!(m.null_variance > 0)) return std::nullopt;
    return m.effect / std::sqrt(m.null_variance);
}

}  // namespace cmh_stratified

namespace {

using i18n::Arg;

// The three lists of the rates variant, the shares normalised, or nothing
// when one is missing or empty, their lengths differ or the shares do not
// sum above 0.
struct Strata {
    // Owned, because the shares are rescaled; the two rate lists are views into the caller's data,
    // which must outlive this object.
    std::vector<double> shares;
    std::span<const double> treatment;
    std::span<const double> control;
};

// Shared by power() and to_canonical(), so both see the same normalised shares and reject the same
// incomplete input.
std::optional<Strata> strata_of(std::optional<std::span<const double>> shares,
                                std::optional<std::span<const double>> treatment,
                                std::optional<std::span<const double>> control) {
    // The presence tests come first because the later ones dereference the optionals. Testing
    // shares for emptiness covers the rates too, once the lengths are known to agree.
    if (!shares || !treatment || !control || shares->empty() ||
        shares->size() != treatment->size() || shares->size() != control->size())
        return std::nullopt;
    const double sum = std::accumulate(shares->begin(), shares->end(), 0.0);
    // Guards the division below, and a sum that is not a number fails the test as well.
    if (!(sum > 0)) return std::nullopt;
    Strata s{std::vector<double>(shares->begin(), shares->end()), *treatment, *control};
    // Shares of 1, 1 and 2 become 0.25, 0.25 and 0.5. The moments scale with the sum of the
    // shares, so skipping this step would change δ and the power.
    for (double& f : s.shares)
        f /= sum;
    return s;
}

// The share of participants on treatment for an allocation ratio r.
double treatment_share(double ratio) {
    // A ratio of 1 gives 0.5 and a ratio of 2 gives 2/3, so the ratio counts treated participants
    // per control.
    return ratio / (1 + ratio);
}

// Why the Cochran forms cannot be solved for an effect: the rates in each
// stratum are the effect, and no single number stands for them. The
// schema's reason for offering the detectable effect under Ruda's form
// alone.
constexpr std::string_view no_single_effect =
    "Cochran's statistic is sized from the response rates in each stratum, and no single effect "
    "stands for them: solve for the size or the power from the rates, or choose Ruda's Equation "
    "6.4, whose single δ the detectable effect can solve for";

// The Cochran forms asked for a size or a power from δ: the rates are
// missing, or are not the ones δ was entered beside (the defaults of the
// rates variant), and δ alone is Ruda's form's input, not theirs. The
// detectable effect never gets here: the schema offers it under Ruda's form
// alone.
ComputeError rates_refusal() {
    // Reported against test_form because switching that to Ruda's form is what lets δ stand alone.
    // power() returns it both for unusable strata and for a δ that disagrees with the rates.
    return ComputeError::invalid_parameter(
        "test_form",
        i18n::render("kernel.proportions-cmh-stratified.refusal.test_form.rates",
                     "the test form is Cochran's statistic, which is computed from the response "
                     "rates in each stratum, not from δ alone: enter the rates in each stratum, "
                     "or choose Ruda's Equation 6.4, which sizes the trial from δ"));
}

ParamSpec rate_vector(std::string_view id, std::string_view label, std::string_view help,
                      double fill) {
    // Ties the list to the strata parameter by its id, as stratum_fraction is tied below, so that
    // the three lists describe the same strata; strata_of() refuses lists of unequal length.
    return ParamSpec::vector(id, label, help, Dimension::probability, probability_params::open_unit,
                             "strata", "Stratum {i}", fill)
        .in_variant("effect", "rates");
}

// The ids, variant names and option names set here are plain strings repeated in power(),
// to_canonical(), from_canonical() and the examples, so renaming one means changing it there too.
ParameterSchema build_schema() {
    ParameterSchema s;
    s.params.push_back(
        ParamSpec::integer("strata", "Number of strata",
                           "How many centres, or levels of the stratification factor, the "
                           "analysis will adjust for.",
                           Dimension::count, Bounds{1.0, 64.0, false, false})
            .with_default(ParamValue::integer(4))
            .with_typical("more than about 20 strata rarely helps", 2, 20));
    s.params.push_back(
        ParamSpec::vector(
            "stratum_fraction", "Relative share of the trial in each stratum",
            "How the participants are expected to divide between the strata, as relative "
            "weights. They are normalised, so they need not sum to anything in particular: 1, 1, "
            "1, 1 means four equal strata, and so does 0.25, 0.25, 0.25, 0.25. The weights are "
            "not neutral — the stratified effect depends on them, not only on their ratios to "
            "each other — so a stratum expected to recruit twice as fast should carry twice the "
            "weight.",
            Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false}, "strata",
            "Stratum {i}", 1.0)
            .in_variant("effect", "rates"));
    // The sign is meaningful: δ is treatment minus control, so rates that are lower on treatment
    // reduce to a negative value.
    s.params.push_back(
        ParamSpec::real("cmh_delta", "Standardised stratified effect (δ)",
                        "Ruda's Equation 6.4: the stratum-weighted treatment effect divided by its "
                        "standard error at one participant. The trial needs (z + z)² / δ² "
                        "participants in total. Enter the per-stratum rates instead and this is "
                        "computed for you.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.3))
            .in_variant("effect", "delta"));
    s.params.push_back(rate_vector(
        "p_treatment", "Response rate on treatment, in each stratum",
        "The probability of the outcome for a treated participant in each stratum — a "
        "conditional rate within the stratum, not a share of the whole trial.",
        0.3));
    s.params.push_back(rate_vector("p_control", "Response rate on control, in each stratum",
                                   "The probability of the outcome for a control participant in "
                                   "each stratum, in the same stratum order.",
                                   0.5));
    // power() compares these three option ids literally and refuses others, and it names cochran
    // again as its own fallback. A new form needs a branch there as well as an entry here.
    s.params.push_back(params::choice(
        "test_form", "Test and its power",
        "Which form of the Cochran–Mantel–Haenszel test the trial is sized for. Cochran's "
        "statistic, the default, takes the variance under the null for the significance quantile "
        "and under the alternative for the power, as Woolson, Bean and Rojas and Nam do and PASS "
        "prints; Nam's continuity correction of one half asks for more, and is the form Nam "
        "recommends to hold the level. Ruda's Equation 6.4 uses the null variance in both, "
        "through the single number δ. The two Cochran forms need the rates in each stratum.",
        {ChoiceOption::make("cochran", "Cochran's statistic",
                            "The default; Woolson, Bean and Rojas (1986), Nam (1992), PASS 225."),
         ChoiceOption::make("cochran_corrected", "Cochran's statistic, continuity-corrected",
                            "Nam's (1992) correction of one half; PASS 225's corrected test."),
         ChoiceOption::make("ruda", "Ruda's Equation 6.4",
                            "The null variance in both quantiles; sizes from δ alone.")},
        "cochran"));
    s.params.push_back(z_approx::tails_spec(
        "The Cochran–Mantel–Haenszel statistic is a chi-square on one degree of freedom, which "
        "is the two-sided test; Ruda writes it that way. The one-sided form is the equivalent "
        "normal deviate."));
    // The two variants are not symmetrical. Rates reduce to one δ, but a δ cannot be expanded back
    // into rates, which is why delta is the canonical variant although rates is the default.
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The treatment effect across strata: each stratum's share of the trial and the two "
             "response rates in it, or the single standardised quantity they reduce to.";
    g.default_variant = "rates";
    g.canonical_variant = "delta";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("delta", "Standardised stratified effect",
                                      "Ruda's δ, the one number the power depends on.",
                                      {"cmh_delta"}),
        ParameterisationVariant::make("rates", "Response rate in each stratum",
                                      "The two arms' rates per stratum and the share of the trial "
                                      "each stratum holds; δ is computed from them.",
                                      {"stratum_fraction", "p_treatment", "p_control"}),
    };
    s.groups.push_back(std::move(g));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total",
                               "Participants in total, across all strata and both arms")
            .at_least(2));
    // Solving for a detectable effect means trying values of δ, and under the Cochran forms
    // power() refuses a δ that the rates do not give. The target is therefore tied to the ruda
    // option.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        TargetAvailability::offered_only_when(InferenceTarget::detectable_effect, "test_form",
                                              {"ruda"}, std::string(no_single_effect)),
        {InferenceTarget::precision, false,
         "A confidence interval for a stratified effect is an interval for a common odds ratio "
         "or risk difference, neither of which is the quantity this test standardises, so the "
         "precision target does not apply to it."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace

std::string_view CmhStratified::id() const {
    // The same id is repeated in metadata() and within the i18n keys used here.
    return "proportions-cmh-stratified";
}

MethodMeta CmhStratified::metadata() const {
    return MethodMeta{
        "proportions-cmh-stratified",
        "M2",
        "Cochran–Mantel–Haenszel test across strata",
        "Sizes a two-arm binary trial whose analysis adjusts for centre or another "
        "stratification factor, from the response rates assumed in each stratum and the share of "
        "the trial each holds. Reduces to the pooled comparison of two proportions when the "
        "strata agree.",
        {"Cochran-Mantel-Haenszel", "CMH", "stratified", "multicentre", "multicenter",
         "centre effect", "stratified randomisation", "adjusted analysis", "2x2 tables"},
        {"proportions", "binary", "parallel", "stratified"},
        Maturity::validated,
    };
}

// The language initialises a function-local static once even when the first calls are concurrent,
// so no lock is needed.
ParameterSchema CmhStratified::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

// The allocation ratio is read in power(), to_canonical() and derived_extras(), and the three must
// interpret it alike.
std::span<const std::string_view> CmhStratified::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view CmhStratified::effect_param() const {
    // Must stay the id of the canonical variant's parameter, since power() reads δ under this
    // name.
    return "cmh_delta";
}

// Checks run from the general to the particular: δ and size, then tails, then the test form, and
// only for the Cochran forms the rates. A request under Ruda's form returns before the rates are
// looked at.
std::expected<double, ComputeError> CmhStratified::power(const PowerContext& ctx) const {
    using inputs::required;
    // Required for the Cochran forms too, where it does not enter the power formula but is
    // compared with the δ that the rates imply.
    const auto delta = required(ctx.nums, "cmh_delta");
    if (!delta) return std::unexpected(delta.error());
    const auto n = required(ctx.sizes, "participants_total");
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_total",
            i18n::render("kernel.proportions-cmh-stratified.refusal.participants",
                         "a two-arm trial needs at least two participants")));
    }
    // This holds either a bool or an error. Tested bare it says whether the choice was understood;
    // the answer itself needs the asterisk, as in the uses below.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const std::string_view form = ctx.choice("test_form", "cochran");
    if (form == "ruda") {
        // δ is the effect in units of its standard error at one participant, so at n participants
        // the standard error is 1/√n, for example 0.1 at n = 100.
        const double se = 1 / std::sqrt(*n);
        // The callback ignores its argument, and the same se is passed again as a separate
        // argument, so one standard error serves under both the null and the alternative.
        return z_approx::two_se_frame_power([se](double) { return se; }, *one_sided, ctx.analysis,
                                            *delta, se, 0.0);
    }
    if (form != "cochran" && form != "cochran_corrected") {
        return std::unexpected(ComputeError::invalid_parameter(
            "test_form", i18n::render("kernel.proportions-cmh-stratified.refusal.test_form",
                                      "`{other}` is not one of the test forms",
                                      {{"other", Arg::from(form)}})));
    }
    // Half a responder: mean, critical and spread below are on the scale of responder counts, so
    // the correction is subtracted as it stands and not divided by n.
    const double shift = form == "cochran_corrected" ? 0.5 : 0.0;
    // Converts the context's lookup into the optional spans that strata_of() takes, keeping an
    // absent list distinct from an empty one.
    const auto read = [&](std::string_view id) -> std::optional<std::span<const double>> {
        const auto v = ctx.vector(id);
        if (!v) return std::nullopt;
        return *v;
    };
    const auto fractions = read("stratum_fraction");
    const auto treatment = read("p_treatment");
    const auto control = read("p_control");
    const auto strata = strata_of(fractions, treatment, control);
    if (!strata) return std::unexpected(rates_refusal());
    const double x = treatment_share(reads::allocation_ratio(ctx.nums));
    // Equal arms at 0.3 against 0.5 in the strata imply δ ≈ −0.204, so an entered δ of 0.3 is
    // refused. The tolerance is absolute and leaves room for rounding between this computation and
    // to_canonical()'s. The negated comparison also refuses a δ that is not a number.
    const auto from_rates = cmh_stratified::delta_of(strata->shares, strata->treatment,
                                                     strata->control, x);
    // The Cochran forms size only the δ the rates imply: a δ entered in its
    // own variant sits beside the rates variant's defaults.
    if (!from_rates || !(std::fabs(*from_rates - *delta) <= 1e-9))
        return std::unexpected(rates_refusal());
    // The moments are needed separately here, as delta_of() hands back a ratio that no longer
    // holds the alternative variance.
    const cmh_stratified::Moments m =
        cmh_stratified::cochran_moments(strata->shares, strata->treatment, strata->control, x);
    const double alpha = ctx.analysis.alpha;
    // The two-sided test spends half of alpha in each tail, so alpha = 0.05 gives z ≈ 1.96,
    // against 1.645 one-sided.
    const double z = dist::norm_upper_quantile(*one_sided ? alpha : alpha / 2);
    // The absolute value makes the one-sided test look in the direction of the assumed effect, so
    // swapping which arm does better does not by itself turn the power into its opposite tail.
    const double mean = *n * std::fabs(m.effect);
    const double critical = z * std::sqrt(*n * m.null_variance);
    const double spread = std::sqrt(*n * m.alternative_variance);
    // With one stratum at 0.3 against 0.5, equal arms, n = 200 and two-sided 0.05, mean is 10,
    // critical 1.96 · √12 ≈ 6.79 and spread √11.5 ≈ 3.39, giving a power of about 0.828. The
    // continuity correction lowers it to about 0.788.
    double power = dist::norm_cdf((mean - shift - critical) / spread);
    // The chance of rejecting in the wrong direction, negligible in the example above. It matters
    // near no effect: with equal rates in both arms of each stratum and no correction, the two
    // terms add up to alpha.
    if (!*one_sided) power += dist::norm_cdf((-mean - shift - critical) / spread);
    return power;
}

// Distinguishes two kinds of failure: an unknown group or variant is an error, while values that
// do not yet determine δ give an empty result.
std::expected<std::optional<double>, ComputeError> CmhStratified::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "delta") return values.num("cmh_delta");
    if (variant != "rates")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    // The rate lists are reduced only when the request itself has chosen the rates variant.
    if (values.variant("effect", "delta") != "rates") return std::nullopt;
    const auto strata = strata_of(values.vector("stratum_fraction"), values.vector("p_treatment"),
                                  values.vector("p_control"));
    if (!strata) return std::nullopt;
    const auto ratio = values.num("allocation_ratio");
    // An absent ratio passes and counts as equal arms below; one that is zero, negative or not a
    // number yields no δ.
    if (ratio && !(*ratio > 0)) return std::nullopt;
    // Uses the same delta_of() and treatment_share() as power(). A change to one path alone would
    // push the two values of δ apart and make the Cochran forms refuse valid rates.
    return cmh_stratified::delta_of(strata->shares, strata->treatment, strata->control,
                                    treatment_share(ratio.value_or(1.0)));
}

// Answers for the delta variant alone, where the value passes through unchanged; many sets of
// rates share one δ, so none can be given back for the rates variant.
std::optional<std::vector<IdValue>> CmhStratified::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    const auto delta = values.num("cmh_delta");
    if (group != "effect" || variant != "delta" || !delta) return std::nullopt;
    return std::vector<IdValue>{{"cmh_delta", *delta}};
}

std::vector<DerivedExtra> CmhStratified::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto size = sizes.find("participants_total");
    if (size == sizes.end()) return {};
    const double n = arm_counts::whole_count(size->second);
    const double r = reads::allocation_ratio(values.nums);
    // Rounds the treated arm and leaves the rest to control, so the arms add up to n. A ratio of 2
    // with n = 100 gives 67 and 33; equal arms with n = 87 give 44 and 43, as std::round takes
    // halves away from zero.
    const double treated = std::round(r * n / (r + 1));
    std::vector<DerivedExtra> rows = {
        {"participants_treatment",
         i18n::render("kernel.proportions-cmh-stratified.derived.participants_treatment",
                      "Participants on treatment, across all strata"),
         treated},
        {"participants_control",
         i18n::render("kernel.proportions-cmh-stratified.derived.participants_control",
                      "Participants on control, across all strata"),
         n - treated},
    };
    const auto fractions = values.vector("stratum_fraction");
    // The emptiness test must precede min_element(), whose result is dereferenced below.
    if (fractions && !fractions->empty()) {
        const double sum = std::accumulate(fractions->begin(), fractions->end(), 0.0);
        if (sum > 0) {
            // These are the raw shares, so the division by their sum happens here: 171
            // participants with a smallest share of 0.1 out of 1 give 17. The row is left out when
            // there are no usable shares.
            rows.push_back(
                {"participants_smallest_stratum",
                 i18n::render(
                     "kernel.proportions-cmh-stratified.derived.participants_smallest_stratum",
                     "Participants in the smallest stratum"),
                 std::round(n * *std::ranges::min_element(*fractions) / sum)});
        }
    }
    return rows;
}

std::vector<Reference> CmhStratified::references() const {
    // The cochran1954 entry holds two papers under one id.
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.3, Equation 6.4."},
        {"cochran1954",
         "Cochran WG. Some methods for strengthening the common chi-squared tests. Biometrics. "
         "1954;10(4):417-451. Mantel N, Haenszel W. Statistical aspects of the analysis of data "
         "from retrospective studies of disease. J Natl Cancer Inst. 1959;22(4):719-748."},
        {"woolson1986",
         "Woolson RF, Bean JA, Rojas PB. Sample size for case-control studies using Cochran's "
         "statistic. Biometrics. 1986;42(4):927-932."},
        {"nam1992",
         "Nam J. Sample size determination for case-control studies and the comparison of "
         "stratified and unstratified analyses. Biometrics. 1992;48(2):389-395."},
        {"pass225",
         "NCSS, LLC. PASS 2026 Documentation, chapter 225: Tests for Two Proportions in a "
         "Stratified Design (Cochran-Mantel-Haenszel Test). Kaysville, Utah; 2026."},
    };
}

}  // namespace sorvelt::proportions
