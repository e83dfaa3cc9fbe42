/*
 * Describes the inputs of the reference-scaled methods and converts, annotates and labels their
 * values; the simulation itself runs elsewhere. The effect and spread groups each offer several
 * ways to enter one quantity, and to_canonical and from_canonical translate between those entries
 * and the log ratio or log-scale SD. Groups, variants and parameters are matched by plain strings,
 * so an id changed in a spec has to change in both converters too. The sequence rows and split
 * text go through Layout::make, which makes them show the same allocation that the simulation
 * model is built on.
 */
#include "methods/pharma/scaled_be_schema.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/base/saturate.hpp"
#include "core/engine/shared_params.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/scaled_be.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma::scaled_be {
namespace {

using i18n::Arg;

// Shared by the ratio, the CV and the log-scale SD. Zero has to stay out: it has no logarithm as a
// ratio, and to_canonical returns no value for a ratio or CV of 0.
const Bounds above_zero{0.0, std::nullopt, true, false};

// Takes the spec by value and returns it, so a whole builder chain can be wrapped in place inside
// an initialiser list.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

// to_canonical passes an empty result on as a blank entry, not as an error.
std::optional<double> entered(const Values& values, std::string_view id) {
    return values.num(id);
}

}  // namespace

// The three choice ids must equal those in designs byte for byte, because Layout::make looks the
// chosen one up by string. A choice added here without an entry there would be refused as an
// unknown design.
ParamSpec design_spec() {
    return params::choice(
        "design", "Replicate design",
        "The sequences of test (T) and reference (R) administrations. The reference must be "
        "given twice for its within-subject variability to be estimated; the four-period full "
        "replicate needs the fewest subjects.",
        {ChoiceOption::make("trtr_rtrt", "Four-period full replicate, TRTR | RTRT",
                            "Both formulations given twice; the design the FDA guidance "
                            "recommends for a full replicate."),
         ChoiceOption::make("trr_rtr_rrt", "Three-period partial replicate, TRR | RTR | RRT",
                            "The reference given twice, the test once; three sequences."),
         ChoiceOption::make("trt_rtr", "Three-period full replicate, TRT | RTR",
                            "Each formulation given twice in one of the two sequences; the "
                            "reference's variability is estimated from the RTR sequence alone.")},
        "trtr_rtrt");
}

// Every id other than the two tested gets the four-period label, an unknown one included. This
// function reports no error, so checking an id remains the job of design_id.
std::string_view design_label(std::string_view design) {
    if (design == "trr_rtr_rrt") return "TRR | RTR | RRT";
    if (design == "trt_rtr") return "TRT | RTR";
    return "TRTR | RTRT";
}

// default_ratio has to be above zero because its logarithm becomes the default of the log entry. A
// default of 0.95 gives −0.0513 there, so both entries start from the same effect; the percent
// entry gets no default.
EffectParams effect_params(double default_ratio, TypicalRange typical) {
    EffectParams out;
    out.params = {
        ParamSpec::real("mean_ratio", "Ratio of geometric means (test / reference)",
                        "The anticipated true ratio of the test formulation's geometric mean "
                        "exposure to the reference's. 1 means identical formulations; a ratio "
                        "away from 1 costs subjects quickly, and outside 0.80–1.25 no number of "
                        "subjects suffices.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(default_ratio))
            .with_typical(typical.note, typical.low, typical.high)
            .in_variant("effect", "ratio"),
        ParamSpec::real("percent_change", "Percent change (test vs reference)",
                        "The same quantity read as a percentage: −10 means the test formulation "
                        "gives 10% lower exposure.",
                        Dimension::dimensionless, Bounds{-100.0, std::nullopt, true, false})
            .in_variant("effect", "percent"),
        advanced(ParamSpec::real("log_ratio", "Log ratio of geometric means",
                                 "The natural logarithm of the ratio, the scale the analysis "
                                 "works on: zero when the formulations are identical.",
                                 Dimension::outcome_scale, Bounds{})
                     .with_default(ParamValue::real(std::log(default_ratio)))
                     .in_variant("effect", "log_ratio")),
    };
    // The variant ids repeat the ones given to in_variant above, and each variant lists the id of
    // the parameter it shows. to_canonical branches on these same strings, so a spelling that
    // differs here ends in its unknown-variant error.
    out.group = ParameterisationGroup{
        "effect",
        "Effect size",
        "How far apart the two formulations are assumed to be, as a ratio of geometric means; "
        "the canonical form is its logarithm.",
        "ratio",
        "log_ratio",
        {ParameterisationVariant::make("ratio", "Ratio of means", "How a regulator states it.",
                                       {"mean_ratio"}),
         ParameterisationVariant::make("percent", "Percent change",
                                       "The same ratio read as a percentage difference.",
                                       {"percent_change"}),
         ParameterisationVariant::make("log_ratio", "Log ratio",
                                       "The canonical form; use it if your source is on the log "
                                       "scale.",
                                       {"log_ratio"})},
        false,
    };
    return out;
}

// The caller picks the two parameter ids, which lets the same group be built under different
// names. The same pair must then be passed to to_canonical and from_canonical, or they will look
// up ids that this spec never declared.
SpreadParams spread_params(std::string_view cv_id, std::string_view sd_id, SpreadWording wording,
                           double default_cv, TypicalRange typical) {
    // The views are copied into strings because the labels and help below are joined with +, which
    // needs a std::string among its operands. wording.under lands in the middle of a sentence in
    // both help texts, so it should read as a noun phrase without closing punctuation.
    const std::string who(wording.who);
    const std::string under(wording.under);
    SpreadParams out;
    // Only the CV carries a default and a typical range; the SD entry has neither. A CV of 0.30
    // corresponds to an SD of sqrt(ln 1.09), about 0.294, so the two numbers are close but not
    // interchangeable.
    out.params = {
        ParamSpec::real(cv_id, "Within-subject coefficient of variation, " + who,
                        "The within-subject coefficient of variation of the untransformed "
                        "exposure under " +
                            under +
                            ", as a proportion: 0.30 for 30%. Converted to the log-scale SD by "
                            "the exact relation sd = sqrt(ln(1 + CV^2)).",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(default_cv))
            .with_typical(typical.note, typical.low, typical.high)
            .in_variant("spread", "cv"),
        advanced(ParamSpec::real(sd_id, "Within-subject SD on the log scale, " + who,
                                 "The within-subject standard deviation of the logged exposure "
                                 "under " +
                                     under +
                                     " — what the criteria scale by; the coefficient of "
                                     "variation converts to it.",
                                 Dimension::outcome_scale, above_zero)
                     .in_variant("spread", "sd_log")),
    };
    // The id lists are built from cv_id and sd_id, not from literals, so that each variant points
    // at the parameters declared just above whatever names the caller chose.
    out.group = ParameterisationGroup{
        "spread",
        "Within-subject variability",
        "A coefficient of variation on the original scale or a standard deviation on the log "
        "scale, each computable from the other.",
        "cv",
        "sd_log",
        {ParameterisationVariant::make("cv", "Coefficient of variation",
                                       "How pharmacokinetic variability is almost always "
                                       "published.",
                                       {std::string(cv_id)}),
         ParameterisationVariant::make("sd_log", "SD on the log scale",
                                       "The canonical form, the scale the criteria work on.",
                                       {std::string(sd_id)})},
        false,
    };
    return out;
}

// There are three outcomes to tell apart. A number is the canonical value, an empty optional means
// the entry is missing or outside the domain of the conversion, and an error means the group or
// variant id itself is unknown. A half-filled form therefore yields a blank instead of a failure.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view cv_id,
                                                                std::string_view sd_id) {
    if (group == "effect") {
        if (variant == "ratio") {
            const auto r = entered(values, "mean_ratio");
            // The negated comparison catches NaN along with zero and negative ratios, none of
            // which has a usable logarithm. A ratio of 0.80 goes on to give −0.2231.
            if (!r || !(*r > 0)) return std::optional<double>();
            return std::optional<double>(std::log(*r));
        }
        if (variant == "percent") {
            const auto p = entered(values, "percent_change");
            // At −100% the ratio would be 0 and its logarithm infinite, so the limit itself is
            // excluded. A change of −10 gives ln 0.9, about −0.1054; log1p keeps precision when
            // the change is close to zero.
            if (!p || !(*p > -100)) return std::optional<double>();
            return std::optional<double>(std::log1p(*p / 100));
        }
        // Already canonical, and any sign is meaningful, so the entry passes through without a
        // domain test.
        if (variant == "log_ratio") return entered(values, "log_ratio");
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    }
    if (group == "spread") {
        if (variant == "cv") {
            const auto c = entered(values, cv_id);
            if (!c || !(*c > 0)) return std::optional<double>();
            // The variance on the log scale is ln(1 + CV²): a CV of 0.30 gives ln 1.09 = 0.0862
            // and an SD of 0.2936. log1p avoids losing the small square of a low CV when it is
            // added to 1.
            return std::optional<double>(std::sqrt(std::log1p(*c * *c)));
        }
        if (variant == "sd_log") return entered(values, sd_id);
        return std::unexpected(ComputeError::unknown_variant("spread", std::string(variant)));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The inverse of to_canonical, used to fill in one variant from the canonical value alone. Each
// variant has a single parameter, hence the one-element lists. Unlike to_canonical it has no error
// channel: a missing canonical value and an unknown group or variant both return nullopt.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                   std::string_view variant,
                                                   const Values& values, std::string_view cv_id,
                                                   std::string_view sd_id) {
    if (group == "effect") {
        // This theta is the log ratio, not the theta of ScaledCriterion, which multiplies the
        // reference variance.
        const auto theta = values.num("log_ratio");
        if (!theta) return std::nullopt;
        if (variant == "ratio") return std::vector<IdValue>{{"mean_ratio", std::exp(*theta)}};
        // expm1 mirrors the log1p of the forward conversion, so small changes survive the round
        // trip. A log ratio of −0.2231 comes back as −20 percent.
        if (variant == "percent")
            return std::vector<IdValue>{{"percent_change", 100 * std::expm1(*theta)}};
        if (variant == "log_ratio") return std::vector<IdValue>{{"log_ratio", *theta}};
        return std::nullopt;
    }
    if (group == "spread") {
        const auto sd = values.num(sd_id);
        if (!sd) return std::nullopt;
        // Solves sd² = ln(1 + CV²) for the CV: an SD of 0.2936 squares to 0.0862, expm1 gives 0.09
        // and the root is 0.30.
        if (variant == "cv")
            return std::vector<IdValue>{{std::string(cv_id), std::sqrt(std::expm1(*sd * *sd))}};
        if (variant == "sd_log") return std::vector<IdValue>{{std::string(sd_id), *sd}};
    }
    // Reached for an unknown group and also for an unknown spread variant, which falls out of the
    // block above.
    return std::nullopt;
}

// Starts from the engine's shared alpha parameter and replaces only the label and help, so
// everything else about it stays as the engine defines it. asks_for is placed between "asks for"
// and a comma, so it must be a phrase that fits there.
ParamSpec one_sided_alpha(std::string_view asks_for) {
    ParamSpec spec = engine::alpha_param();
    spec.label = "Significance level (alpha, one-sided)";
    spec.help = "The level of every test the criterion makes, one-sided by construction: 0.05 "
                "asks for " +
                std::string(asks_for) +
                ", as the regulators' rules do. It is not a two-sided level to be halved.";
    return spec;
}

// Zero has to be an admissible value because it is the default, so the bounds here differ from
// above_zero in their third field. The SD is squared in ContrastModel::make: 0.1 adds 0.01 to the
// contrast variance of each sequence.
ParamSpec interaction_param() {
    return ParamSpec::real("sd_interaction", "Subject-by-formulation interaction SD (σ_D, log scale)",
                           "How much each subject's test-minus-reference difference varies from "
                           "one subject to the next beyond the within-subject noise. It adds σ_D² "
                           "to every contrast's variance. Leave it at zero unless a replicate "
                           "study has estimated it.",
                           Dimension::outcome_scale, Bounds{0.0, std::nullopt, false, false})
        .with_default(ParamValue::real(0))
        .with_expert_label("σ_D");
}

// The floor of 4 is the same for all designs because the axis does not know which one is chosen.
// For TRR | RTR | RRT, sizes 4 and 5 pass this floor but are refused by Layout::make, which wants
// 6.
SizeAxis participants_axis() {
    // Two subjects in each sequence estimate its within-subject variances:
    // four at least in two sequences, more in a design of three.
    return SizeAxis::participants(size_axis,
                                  "Subjects in all sequences (split as evenly as possible)")
        .at_least(4);
}

// A supported target carries no text, while each unsupported one carries the reason in its third
// field. Turning a target on or off means changing the flag and the text together.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The power is a Monte Carlo estimate, and a simulated power is solved for the number of "
         "subjects and checked at whole numbers only; a detectable ratio would invert an "
         "estimate along a continuous effect. Solve for the subjects at the ratio you expect "
         "instead."},
        {InferenceTarget::precision, false,
         "The criterion is a bound and limits that move with the reference's estimated "
         "variability, not an interval of a fixed width, so there is no width to size to."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the ratio; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "A crossover has periods, not calendar time: the washouts and the treatment periods fix "
         "the study's length by protocol, and no part of the criterion depends on it."},
    };
}

// Returns no rows when the size is missing or when Layout::make refuses the design or the count.
// The rows are extra information, so a refusal is dropped here and not reported.
std::vector<DerivedExtra> allocation_rows(std::string_view design, const IdMap<double>& sizes) {
    const auto n = sizes.find(size_axis);
    if (n == sizes.end()) return {};
    // A fractional size is rounded up before Layout::make can round it to nearest: 24.2 becomes
    // 25, not 24. Subtracting 1e-9 first keeps a size such as 24.0000000001, whole but for
    // floating-point noise, from gaining a subject.
    const auto layout = Layout::make(design, std::ceil(n->second - 1e-9));
    if (!layout) return {};
    std::vector<DerivedExtra> rows;
    for (std::size_t s = 0; s < layout->count; ++s) {
        // Row ids count from 1 while s counts from 0. For 25 subjects in TRR | RTR | RRT,
        // subjects_sequence_1 holds 9 and the next two hold 8 each.
        rows.push_back({"subjects_sequence_" + std::to_string(s + 1),
                        i18n::render("methods.pharma.scaled.derived.subjects_sequence",
                                     "Subjects in sequence {s}",
                                     {{"s", Arg::from(layout->design->sequences[s])}}),
                        layout->sizes[s]});
    }
    return rows;
}

// Joins the sequence sizes in design order, so 25 subjects in TRTR | RTRT read "13 / 12". A design
// or count that Layout::make refuses gives an empty string, which the caller has to allow for when
// placing it in a sentence.
std::string split_text(std::string_view design, double n) {
    const auto layout = Layout::make(design, n);
    if (!layout) return {};
    std::string out;
    for (std::size_t s = 0; s < layout->count; ++s) {
        if (s > 0) out += " / ";
        // In the thread's number form, as the counts of the sentence around it.
        out += Arg::integer(saturate_cast<std::int64_t>(layout->sizes[s])).render(i18n::current());
    }
    return out;
}

// Speaks only for the participants axis and only when a log ratio is present; otherwise there is
// no note. A ratio strictly inside 0.80–1.25 gives none either, since point_estimate_ceiling then
// has no value.
std::optional<SizeNote> power_ceiling(const PowerContext& ctx, std::string_view axis) {
    if (axis != size_axis) return std::nullopt;
    const auto theta = ctx.nums.find("log_ratio");
    if (theta == ctx.nums.end()) return std::nullopt;
    const auto ceiling = point_estimate_ceiling(theta->second);
    if (!ceiling) return std::nullopt;
    // The ceiling goes into the note twice, once formatted in the sentence and once as a plain
    // number, and both must come from the same value. At a true ratio of 1.25 it is about 0.5, so
    // a target power of 0.80 is out of reach at any size.
    return SizeNote{
        i18n::render(
            "methods.pharma.scaled.ceiling.participants",
            "the true ratio of geometric means, {ratio}, lies on or outside 0.80–1.25, "
            "and every criterion here passes only when the estimated ratio lies inside "
            "them: the power never exceeds {power} and falls towards zero as subjects "
            "are added. Check the ratio",
            {{"ratio", sentence::ratio_of_log(theta->second)}, {"power", Arg::num(*ceiling)}}),
        *ceiling};
}

// Selecting the variants matters as much as setting the numbers, because it marks the ratio and
// the CV as the forms in use. The design is not set here, nor are the canonical log ratio and SD.
RawValues ratio_and_cv(std::string_view cv_id, double ratio, double cv) {
    RawValues values;
    values.set("mean_ratio", ratio).set(std::string(cv_id), cv).set("alpha", 0.05);
    values.select_variant("effect", "ratio").select_variant("spread", "cv");
    return values;
}

std::string tothfalusi_id(std::string_view table, double cv, double ratio, double power) {
    std::string lower(table);
    // The cast to unsigned char is required: std::tolower has undefined behaviour for a negative
    // value other than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The proportions are written as percentages, so a CV of 0.30, a ratio of 0.95 and a power of
    // 0.80 go in as 30, 95 and 80. The table name is lowered first, which means names differing
    // only in case give the same id.
    return "tothfalusi-2012-" + lower + "-cv" + engine::format_num_en(100 * cv) + "-gmr" +
           engine::format_num_en(100 * ratio) + "-p" + engine::format_num_en(100 * power);
}

// The source for the approximation that ScaledCriterion::howe_bound computes.
Reference howe1974_reference() {
    return {"howe1974",
            "Howe WG. Approximate confidence limits on the mean of X+Y where X and Y are two "
            "tabled independent random variables. J Am Stat Assoc. 1974;69(347):789-794."};
}

Reference davit2012_reference() {
    return {"davit2012",
            "Davit BM, Chen ML, Conner DP, Haidar SH, Kim S, Viz CH, Lionberger RA, Makhlouf FT, "
            "Nwakama PE, Patel DT, Schuirmann DJ, Yu LX. Implementation of a reference-scaled "
            "average bioequivalence approach for highly variable generic drug products by the US "
            "Food and Drug Administration. AAPS J. 2012;14(4):915-924."};
}

Reference schuetz2022_reference() {
    return {"schuetz2022",
            "Schütz H, Labes D, Wolfsegger MJ. Critical remarks on reference-scaled average "
            "bioequivalence. J Pharm Pharm Sci. 2022;25:285-296."};
}

// This key has no hyphens, whereas tothfalusi_id begins its ids with a hyphenated form, so neither
// string is a prefix of the other.
Reference tothfalusi2012_reference() {
    return {"tothfalusi2012",
            "Tóthfalusi L, Endrényi L. Sample sizes for designing bioequivalence studies for "
            "highly variable drugs. J Pharm Pharm Sci. 2012;15(1):73-84."};
}

}  // namespace sorvelt::pharma::scaled_be
