/*
 * Derives the level each test runs at from a false-discovery rate and two feature counts, and
 * hooks that relation into a method. The modifier holds no state: transform, wrap and
 * justification_clause each read the three inputs afresh through fdr::read, so they share one set
 * of refusals. transform writes a starting level that assumes the target power is met, while wrap
 * hands the same factor to Discoveries, which solves for the power actually reached. The closing
 * sentence takes its level from the reported rows rather than from the starting value.
 */
#include "modifiers/fdr.hpp"

#include <array>

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"
#include "modifiers/discoveries.hpp"

namespace sorvelt::fdr {

using i18n::Arg;

// The factor follows from balancing expected discoveries: (m − m₁)·α false ones against m₁·π true
// ones, with false / (false + true) = q. For q = 0.05, m = 1000 and m₁ = 10 it is 0.5 / (990 ·
// 0.95) ≈ 0.000532. At π = 0.8 the level is then about 0.000425, which gives 0.421 false and 8
// true discoveries, and 0.421 / 8.421 = 0.05.
std::expected<double, ComputeError> level_factor(double q, double m, double m1) {
    // Each test is written so that not-a-number fails it too.
    if (!(q > 0 && q < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "false_discovery_rate",
            i18n::render("modifier.fdr.refusal.false_discovery_rate",
                         "the false-discovery rate must lie strictly between 0 and 1")));
    }
    if (!(m1 >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "features_with_effect",
            i18n::render("modifier.fdr.refusal.features_with_effect.none",
                         "at least one feature must carry the effect for there to be anything "
                         "to discover")));
    }
    // Must come before the division below: m₁ = m would make the denominator zero, and m₁ > m
    // would make the factor negative, which the f < 1 test would let through.
    if (!(m > m1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "features_with_effect",
            i18n::render("modifier.fdr.refusal.features_with_effect.all",
                         "the features carrying the effect ({with_effect}) must be fewer than "
                         "the features tested ({features}); with none null, no discovery can be "
                         "false",
                         {{"with_effect", Arg::num(m1)}, {"features", Arg::num(m)}})));
    }
    const double f = q * m1 / ((m - m1) * (1 - q));
    // With f below 1 and π at most 1, the level f·π stays below 1. For q = 0.05 and m = 1000 the
    // limit quoted in the message is 950: m₁ = 949 gives 47.45 / 48.45 ≈ 0.979 and passes, while
    // m₁ = 960 gives 48 / 38 and is refused.
    if (!(f < 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "features_with_effect",
            i18n::render(
                "modifier.fdr.refusal.features_with_effect.too_many",
                "with {with_effect} of {features} feature{features||s} carrying the effect, "
                "declaring every feature a discovery already keeps the false-discovery "
                "rate below {q}, so no test needs a level at all; Benjamini–Hochberg's "
                "design needs fewer than {most} feature{most||s} with the effect",
                {{"with_effect", Arg::num(m1)},
                 {"features", Arg::num(m)},
                 {"q", Arg::num(q)},
                 {"most", Arg::num((1 - q) * m)}})));
    }
    return f;
}

std::expected<Rate, ComputeError> read(const CanonicalSet& values) {
    // The order matters twice: it is the argument order of level_factor and the field order of
    // Rate, both filled by index below. It also decides which absent input is named first.
    constexpr std::array<std::string_view, 3> ids = {"false_discovery_rate", "features_tested",
                                                     "features_with_effect"};
    std::array<double, 3> x{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<double> v = modifiers::number(values, ids[i]);
        if (!v) return std::unexpected(ComputeError::missing_parameter(std::string(ids[i])));
        x[i] = *v;
    }
    const auto f = level_factor(x[0], x[1], x[2]);
    if (!f) return std::unexpected(f.error());
    return Rate{x[0], x[1], x[2], *f};
}

}  // namespace sorvelt::fdr

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;

// transform overwrites "alpha", so a level entered beside the rate would have no effect. The array
// has static storage, which keeps the span returned by supersedes valid.
constexpr std::array<std::string_view, 1> superseded = {"alpha"};

// The size is written out, so adding a conflict means raising it too: one entry too many does not
// compile, and a size too large leaves a blank entry in the span.
constexpr std::array<DeclaredConflict, 4> declared = {{
    {"multiplicity",
     "both would own the level each test runs at; under a false-discovery rate it is derived "
     "from q, the counts and the power"},
    {"posterior_error",
     "both would own the level each test runs at; the posterior error rates derive one level, "
     "Benjamini–Hochberg another"},
    {"group_sequential",
     "a level spent across interim looks has no single per-test level for Benjamini–Hochberg's "
     "relation to share"},
    {"assurance",
     "no source on disk averages the false-discovery fixed point over a prior on the effect"},
}};

// The target power when a request carries none.
constexpr double default_power = 0.8;

// Both ends of the range are included. Each count is bounded on its own; that m₁ is below m, and
// far enough below it, is a relation between the two that only level_factor checks.
ParamSpec count(std::string_view id, std::string_view label, std::string_view help,
                double least, std::int64_t initial, std::string_view expert) {
    return ParamSpec::integer(id, label, help, Dimension::dimensionless,
                              Bounds{least, 10'000'000.0, false, false})
        .with_default(ParamValue::integer(initial))
        .with_expert_label(expert);
}

}  // namespace

std::string_view FdrModifier::id() const {
    return "fdr";
}

ModifierFragment FdrModifier::fragment() const {
    // Both ends are open, matching the strict test on q in level_factor.
    ParamSpec rate =
        ParamSpec::real("false_discovery_rate", "False-discovery rate (q)",
                        "The expected share of false discoveries among the features declared "
                        "different, held by Benjamini and Hochberg's step-up procedure. It "
                        "replaces the significance level: the level each test runs at is derived "
                        "from it, the counts below and the power, and reported beside the answer.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.05))
            .with_typical("0.05 is usual; 0.01 when a false lead is costly", 0.01, 0.1)
            .with_expert_label("q (false-discovery rate)");
    return ModifierFragment{
        "False-discovery rate (many features tested at once)",
        {std::move(rate),
         count("features_tested", "Features tested (m)",
               "How many features are tested, each by the test above: the genes on an array, the "
               "metabolites or lipid species on a panel, the proteins measured.",
               2, 1000, "m (tests)"),
         count("features_with_effect", "Features with an effect (m₁)",
               "How many of them are assumed to carry the effect entered — a planning guess, "
               "like the effect itself. Every one is assumed to carry the same effect.",
               1, 10, "m₁ (tests under the alternative)")}};
}

// If the design reaches exactly the target average power, f × target is already the fixed point;
// otherwise it is only a starting level. With the default settings it is 0.000532 · 0.8 ≈
// 0.000425. The effect parameter and the size axes play no part.
std::expected<std::vector<Warning>, ComputeError> FdrModifier::transform(
    CanonicalSet& values, std::string_view, std::span<const SizeAxis>) const {
    const auto rate = fdr::read(values);
    if (!rate) return std::unexpected(rate.error());
    const double power = number(values, "power_target").value_or(default_power);
    // Replaces a level already present instead of keeping it, which a plain insert would do.
    values.nums.insert_or_assign("alpha", rate->factor * power);
    return std::vector<Warning>{};
}

std::expected<void, ComputeError> FdrModifier::analysis(const CanonicalSet&,
                                                        Analysis& analysis) const {
    const FrameKind kind = analysis.frame.kind;
    // Names the two refused frames, so a frame kind added later is accepted unless it is listed
    // here.
    if (kind != FrameKind::non_inferiority && kind != FrameKind::equivalence) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        "frame", i18n::render("modifier.fdr.refusal.frame",
                              "a false-discovery rate is about discoveries — features declared "
                              "different — and non-inferiority and equivalence are not; test "
                              "two-sided, or one-sided as superiority")));
}

// Takes ownership of inner: on a refusal the method is destroyed with the parameter and the caller
// does not get it back.
std::expected<std::unique_ptr<Method>, ComputeError> FdrModifier::wrap(
    std::unique_ptr<Method> inner, const WrapContext& context) const {
    const auto rate = fdr::read(context.canonical);
    if (!rate) return std::unexpected(rate.error());
    // Asks about the route this request's choices select, whereas admission_problem sees only the
    // default one, so a method that was admitted can still be refused here. A power that jumps
    // with the level may step over π = power(f·π) without ever meeting it.
    if (inner->size_search(context.canonical.choices) != SizeSearch::continuous) {
        return std::unexpected(ComputeError::invalid_parameter(
            "false_discovery_rate",
            i18n::render("modifier.fdr.refusal.route",
                         "the false-discovery rate needs a power that moves smoothly with the "
                         "level each test runs at; the route chosen is an exact test, whose "
                         "power is a step function of the level, or a simulation")));
    }
    return std::make_unique<Discoveries>(
        Discoveries::Settings{context.analysis, rate->q, rate->features, rate->with_effect,
                              rate->factor,
                            context.effect_scale},
        std::move(inner));
}

// Empty choices stand for the method's default route. A method whose default is not continuous is
// turned away even if another of its routes would be.
std::optional<std::string> FdrModifier::admission_problem(const Method& method) const {
    if (method.size_search({}) == SizeSearch::continuous) return std::nullopt;
    return "its power is not a continuous function of the level each test runs at (an exact "
           "test's step function, a simulation or a design search), which Benjamini–Hochberg's "
           "fixed point needs";
}

std::span<const std::string_view> FdrModifier::supersedes() const {
    return superseded;
}

// Only the target power changes meaning, from the power of one test to an average over m₁
// features; other parameters keep their own labels.
std::optional<Relabel> FdrModifier::relabels(std::string_view param_id) const {
    if (param_id != "power_target") return std::nullopt;
    return Relabel{"Target average power over the features with an effect",
                   "The share of the features that carry the effect the study is expected to "
                   "discover — Benjamini–Hochberg's average power, E(true discoveries)/m₁. Used "
                   "when solving for the sample size or the detectable effect."};
}

std::span<const DeclaredConflict> FdrModifier::conflicts() const {
    return declared;
}

std::optional<std::string> FdrModifier::justification_clause(const CanonicalSet& values,
                                                             const Reported& reported) const {
    const auto rate = fdr::read(values);
    if (!rate) return std::nullopt;
    // The "alpha" among the values is f times the target power, which differs from the level at
    // the power reached, so the reported row is quoted. Without that row the sentence falls back
    // to plain words rather than a wrong number.
    const std::optional<std::string_view> shown_level = reported.display("fdr_level_per_test");
    const std::string level =
        shown_level ? std::string(*shown_level)
                    : i18n::render("modifier.fdr.clause.level", "the level");
    const Arg with_effect = Arg::num(rate->with_effect);
    // With one feature carrying the effect there is no average to take.
    const std::string power =
        rate->with_effect == 1
            ? i18n::render("modifier.fdr.clause.power.one", "the power to discover that one")
            : i18n::render("modifier.fdr.clause.power.many",
                           "the average power over those {with_effect}, the share of them the "
                           "study is expected to discover",
                           {{"with_effect", with_effect}});
    const std::string opening = i18n::render(
        "modifier.fdr.clause.opening",
        "The {features} feature{features||s} are tested at a false-discovery rate of {q}, held by "
        "Benjamini and Hochberg's step-up procedure, {with_effect} of them assumed to carry the "
        "effect (Vare 2005; Ruda et al. 2017, §12.2): the power is {power}, and the significance "
        "level is {level}, the level the procedure is expected to run each test at — an "
        "expectation, not a threshold set in advance.",
        {{"features", Arg::num(rate->features)},
         {"q", Arg::from(reported.quote("false_discovery_rate", rate->q))},
         {"with_effect", with_effect},
         {"power", Arg::from(power)},
         {"level", Arg::from(level)}});
    // An absent row means the average power could not be computed, which is not the same as no
    // discoveries, so nothing is added. Comparing with exactly 0 is sound because the fixed point
    // returns a literal 0 when only the trivial solution exists, not a small remainder.
    const AssumptionRow* discoveries = reported.row("fdr_expected_true_discoveries");
    const std::string none =
        discoveries != nullptr && discoveries->value == 0.0
            ? i18n::render("modifier.fdr.clause.none",
                           " At this design the procedure is expected to discover none of them: "
                           "the effect is too small for any level per test to give the power "
                           "that the rate requires, and a larger study or effect is needed.")
            : std::string();
    // {none} brings its own leading space, so an empty one leaves no double space. The count
    // selects the wording: 1 reads "the 1 feature", 10 reads "all 10 features".
    return i18n::render(
        "modifier.fdr.sentence",
        "{opening}{none} This assumes one effect size for {with_effect|the|all} {with_effect} "
        "feature{with_effect||s}"
        " with an effect, tests that are independent or positively "
        "dependent, and {with_effect} as a planning guess of how many there are.",
        {{"opening", Arg::from(opening)}, {"none", Arg::from(none)}, {"with_effect", with_effect}});
}

std::vector<Reference> FdrModifier::references() const {
    return fdr_references();
}

}  // namespace sorvelt::modifiers
