/*
 * Declares the parameters of a group-sequential design, decides which methods can carry one, and
 * wraps such a method with boundaries computed for the chosen looks. fragment() names the
 * parameters that group_sequential::config() later reads back from the canonical values, so ids
 * and defaults have to agree between the two. admission_problem() judges a method by its schema
 * and default choices; wrap() repeats the checks that depend on what the user chose, builds the
 * boundaries and hands them to a Sequential together with the inner method. The modifier keeps no
 * design of its own, so justification_clause() reads the configuration anew and takes the computed
 * figures from the reported rows.
 */
#include "modifiers/group_sequential.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/engine/assumption_rows.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sequential/construction.hpp"
#include "methods/shared/choice_param.hpp"
#include "modifiers/canonical_read.hpp"
#include "modifiers/group_sequential_config.hpp"
#include "modifiers/group_sequential_wrapper.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;
using sequential::FutilityRule;

// Has to list the same ids as fragment(): admission_problem() compares a method's parameters with
// this array, so an id missing here would let a clash through. The size is written out; if it is
// raised without adding an entry, the array is padded with empty ids and still compiles.
constexpr std::array<std::string_view, 11> fragment_ids = {
    "looks",
    "information_fractions",
    "alpha_spending",
    "alpha_spending_gamma",
    "alpha_spending_rho",
    "alpha_spend_fractions",
    "futility",
    "beta_spending",
    "beta_spending_gamma",
    "beta_spending_rho",
    "beta_spend_fractions",
};

// A dimensionless real or list that only one spending family reads: it is
// required, and needed only while its family is chosen (used_only_when).
ParamSpec family_parameter(std::string_view id, std::string_view label, std::string_view help,
                           Bounds bounds) {
    // No default is attached, so choosing the family without entering its parameter ends in the
    // missing_parameter refusal of spending_of(). The bounds come from the caller because the
    // families differ: γ may be any real number, ρ has to be above 0.
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds);
}

ParamSpec cumulative_fractions(std::string_view id, std::string_view label, std::string_view help) {
    // Both ends are allowed, unlike for the information fractions: 0 is a look that has spent
    // nothing yet, as in 0, 0.4, 1 for three looks. The bounds apply to single entries; they say
    // nothing of the order of the entries or of the final 1. No fill is set either, so the user
    // has to enter the list.
    return ParamSpec::vector(id, label, help, Dimension::dimensionless,
                             Bounds{0.0, 1.0, false, false}, "looks", "Look {i}", std::nullopt);
}

// Above 0 with no upper limit, used for the two ρ parameters. spending_of() makes the same test
// again on the canonical value.
const Bounds positive{0.0, std::nullopt, true, false};

// The futility settings under which the beta-spending function is read.
const std::initializer_list<std::string_view> futility_on = {"non_binding", "binding"};

// The reasons admission_problem gives, as plain English texts.
std::string axis_count_problem(std::size_t n) {
    return "a group-sequential design scales one size axis to each look's information fraction, "
           "and this method has " +
           std::to_string(n) + "";
}

std::string shared_ids_problem(const std::vector<std::string_view>& ids) {
    // Two clashing ids give ["looks", "futility"], in the order in which they were collected; the
    // separator is written before each id except the first.
    std::string list;
    for (const std::string_view id : ids) {
        if (!list.empty()) list += ", ";
        list += "\"" + std::string(id) + "\"";
    }
    return "its parameters [" + list + "] share an id with the modifier's fragment";
}

bool equally_spaced(const std::vector<double>& fractions) {
    // The count is converted to double once so that (i + 1) / k is not an integer division, which
    // would give 0 for each look before the last.
    const double k = static_cast<double>(fractions.size());
    for (std::size_t i = 0; i < fractions.size(); ++i) {
        // The tolerance absorbs rounding in values such as 1/3, but not a fraction typed short:
        // 0.333 is off by about 0.00033, so the design is then described by its listed fractions.
        // The negated comparison makes not-a-number count as unequal. An empty list passes, since
        // the loop never runs.
        if (!(std::fabs(fractions[i] - static_cast<double>(i + 1) / k) < 1e-9)) return false;
    }
    return true;
}

// Whether the target power, as its row shows it, lies above the level: a
// target within 1e-12 of the level is reached with no effect, and one of
// 0.01058800000001 is not "at or below" 0.010588.
bool above_the_level(const Reported& reported) {
    const AssumptionRow* target = reported.row("power_target");
    const AssumptionRow* level = reported.row("alpha");
    // Without both rows and both values nothing can be compared, and false selects the plainer "at
    // or below" wording in justification_clause().
    if (target == nullptr || level == nullptr || !target->value || !level->value) return false;
    return i18n::shown_above(*target->value, *level->value);
}

}  // namespace

std::string_view GroupSequentialModifier::id() const {
    return "group_sequential";
}

ModifierFragment GroupSequentialModifier::fragment() const {
    // One look is allowed and gives the fixed design, for which transform() warns. The value fixes
    // the length of the lists declared against "looks"; config() does not read it and takes the
    // number of looks from the fractions themselves.
    ParamSpec looks =
        ParamSpec::integer("looks", "Number of looks (K)",
                           "How many times the accumulating data are tested, the final analysis "
                           "included. One look is the fixed design; four or five catch most of "
                           "what continuous monitoring would.",
                           Dimension::dimensionless, Bounds{1.0, 20.0, false, false})
            .with_default(ParamValue::integer(3));

    // The lower bound excludes 0, because a look with no information has nothing to test, while 1
    // has to be allowed for the last look.
    ParamSpec fractions = ParamSpec::vector(
        "information_fractions", "Information fraction at each look",
        "The share of the maximum information — for these methods, of the maximum sample size or "
        "event count — in hand at each look, rising to exactly 1 at the last. Equally spaced "
        "looks are the default; enter the planned fractions to place them otherwise.",
        Dimension::dimensionless, Bounds{0.0, 1.0, true, false}, "looks", "Look {i}", std::nullopt);
    // Four looks left unplaced become 0.25, 0.5, 0.75 and 1. The pointer from if_vector() is used
    // without a check, which relies on the spec having just been made by ParamSpec::vector.
    // config() refuses a set without these fractions, so they have to be filled in before wrap()
    // is called.
    fractions.param_type.if_vector()->fill = VectorFill::equal_fractions();

    // The defaults given here are O'Brien–Fleming for alpha, no futility, and Hwang–Shih–DeCani
    // for beta. config() repeats them as its fallbacks, so a change has to be made in both places.
    // Where a beta parameter has two used_only_when conditions, it is needed only if both hold.
    // Switching futility on and leaving the rest alone therefore asks for beta_spending_gamma,
    // since the default beta family needs it and it has no default.
    return ModifierFragment{
        "Group-sequential design",
        {
            std::move(looks),
            std::move(fractions),
            params::choice("alpha_spending", "Alpha-spending function",
                           "How the type I error is spread across the looks (Lan & DeMets "
                           "1983). The efficacy boundary at each look is the value that spends "
                           "exactly the increment the function allots to it, given the looks "
                           "before. A two-sided design spends half the level on each side.",
                           group_sequential::spending_options("alpha"), "obrien_fleming"),
            family_parameter("alpha_spending_gamma", "Alpha-spending γ (Hwang–Shih–DeCani)",
                             "Required when the alpha-spending function is Hwang–Shih–DeCani's, "
                             "and not read otherwise. Negative values spend little early; "
                             "γ = −4 is close to O'Brien–Fleming, γ = 1 to Pocock.",
                             Bounds{})
                .used_only_when("alpha_spending", {"hwang_shih_decani"}),
            family_parameter("alpha_spending_rho", "Alpha-spending ρ (Kim–DeMets)",
                             "Required when the alpha-spending function is the power family, "
                             "and not read otherwise. ρ = 1 spends linearly in the information; "
                             "larger values spend later (ρ = 3 is close to O'Brien–Fleming).",
                             positive)
                .used_only_when("alpha_spending", {"kim_demets"}),
            cumulative_fractions("alpha_spend_fractions",
                                 "Cumulative fraction of alpha spent through each look",
                                 "Required when the alpha-spending function is custom, and not "
                                 "read otherwise: the cumulative share of the level spent by the "
                                 "end of each look, non-decreasing and exactly 1 at the last. A "
                                 "look whose share does not rise has no efficacy test.")
                .used_only_when("alpha_spending", {"custom"}),
            params::choice(
                "futility", "Futility boundaries",
                "Whether the trial may also stop early for lack of effect. The futility "
                "boundaries spend the type II error 1 − target power across the looks through "
                "the beta-spending function, at the drift that gives the design its target "
                "power; the target power is therefore read under every target when futility is "
                "on. A non-binding boundary keeps the type I error whether or not the trial stops "
                "at it, and the design is sized as if it will; a binding boundary recovers the "
                "alpha a futility stop would have spent, and the type I error holds only if the "
                "trial does stop.",
                {ChoiceOption::make("none", "None (efficacy only)",
                                    "The trial stops early only for efficacy."),
                 ChoiceOption::make("non_binding", "Non-binding",
                                    "The efficacy boundaries ignore the futility rule, so alpha "
                                    "is protected even if the trial continues past a futility "
                                    "boundary; the power and the maximum size assume it stops."),
                 ChoiceOption::make("binding", "Binding",
                                    "The efficacy boundaries assume the trial stops at a "
                                    "futility boundary, and are lower for it; the type I error "
                                    "holds only if it does.")},
                "none"),
            params::choice("beta_spending", "Beta-spending function",
                           "How the type II error is spread across the looks, read only when "
                           "futility boundaries are on. The same families as for alpha, applied "
                           "to 1 − target power.",
                           group_sequential::spending_options("beta"), "hwang_shih_decani")
                .used_only_when("futility", futility_on),
            family_parameter("beta_spending_gamma", "Beta-spending γ (Hwang–Shih–DeCani)",
                             "Required when futility is on and the beta-spending function is "
                             "Hwang–Shih–DeCani's, and not read otherwise. Positive values stop "
                             "for futility readily; PASS's examples use 1.5.",
                             Bounds{})
                .used_only_when("futility", futility_on)
                .used_only_when("beta_spending", {"hwang_shih_decani"}),
            family_parameter("beta_spending_rho", "Beta-spending ρ (Kim–DeMets)",
                             "Required when futility is on and the beta-spending function is the "
                             "power family, and not read otherwise.",
                             positive)
                .used_only_when("futility", futility_on)
                .used_only_when("beta_spending", {"kim_demets"}),
            cumulative_fractions("beta_spend_fractions",
                                 "Cumulative fraction of beta spent through each look",
                                 "Required when futility is on and the beta-spending function is "
                                 "custom, and not read otherwise: the cumulative share of the "
                                 "type II error spent by the end of each look, non-decreasing "
                                 "and exactly 1 at the last.")
                .used_only_when("futility", futility_on)
                .used_only_when("beta_spending", {"custom"}),
        }};
}

// Leaves the values untouched and returns at most a warning. The effect parameter and the size
// axes are unnamed because a look count has no bearing on them.
std::expected<std::vector<Warning>, ComputeError> GroupSequentialModifier::transform(
    CanonicalSet& values, std::string_view, std::span<const SizeAxis>) const {
    std::vector<Warning> out;
    const auto fractions = values.vectors.find("information_fractions");
    // The length of the list is tested rather than "looks", in line with config(). An absent list
    // is passed over here and refused by config() when wrap() runs.
    if (fractions != values.vectors.end() && fractions->second.size() == 1) {
        out.push_back(Warning::general(
            "group_sequential_one_look",
            i18n::render("modifier.group_sequential.warning.group_sequential_one_look",
                         "With one look the group-sequential design is the fixed design: the "
                         "boundary is the single test's critical value and nothing is "
                         "inflated.")));
    }
    return out;
}

// Returns the first obstacle found, as text, or nothing if the method can be wrapped. The order
// matters for the axis checks, since the count has to be known before the single axis is read.
std::optional<std::string> GroupSequentialModifier::admission_problem(const Method& method) const {
    const ParameterSchema schema = method.schema();
    if (schema.size_axes.size() != 1) return axis_count_problem(schema.size_axes.size());
    const SizeAxis& axis = schema.size_axes.front();
    // At a look with fraction 0.5 the design needs half of the maximum size to stand for half of
    // the information. That holds for subjects or events, but not for a length of time, and an
    // axis that cannot be solved for gives the size search nothing to find.
    if (!axis.solvable || axis.kind == SizeKind::duration) {
        return "its size axis `" + axis.id +
               "` is not a solvable count or event axis, so the information at a look is not a "
               "fraction of it";
    }
    // The empty argument stands for no choices made, so the method answers for its defaults. A
    // method that passes here can still be switched to an enumerating or simulating route, which
    // is why wrap() asks again with the actual choices.
    if (method.size_search({}) != SizeSearch::continuous) {
        return "its power is not a smooth function of a continuous size at its defaults — an "
               "enumeration, a design search or a Monte Carlo estimate has no drift to read"
               "";
    }
    // A method that declares its own alpha also decides what the level means, whereas the
    // boundaries are built from the level and sidedness in the run's analysis settings.
    if (std::ranges::find(schema.params, "alpha", &ParamSpec::id) != schema.params.end()) {
        return "it owns the words on `alpha`: a design one-sided by construction "
               "with no frame is not one the spending functions can describe";
    }
    // Gathers each clash before answering, so that the message names them together. Two parameters
    // with one id would share one entry in the canonical values, and neither reader could tell
    // whose it was.
    std::vector<std::string_view> shared;
    for (const ParamSpec& p : schema.params) {
        if (std::ranges::find(fragment_ids, p.id) != fragment_ids.end()) shared.push_back(p.id);
    }
    if (!shared.empty()) return shared_ids_problem(shared);
    return std::nullopt;
}

// Takes ownership of the inner method: on success it moves into the Sequential, and on a refusal
// it is destroyed with the argument. The checks run from the user's choices to the numerical work,
// so a design that cannot be built is refused before its boundaries are integrated.
std::expected<std::unique_ptr<Method>, ComputeError> GroupSequentialModifier::wrap(
    std::unique_ptr<Method> inner, const WrapContext& context) const {
    const CanonicalSet& values = context.canonical;
    // Sidedness is asked of the analysis together with the choices, because it can come from the
    // margin frame or from the method's own one-sided option.
    const bool two_sided = context.analysis.sidedness(values.choices) == Sidedness::two_sided;
    // Tested before the configuration is read, so a two-sided design with futility gets this
    // refusal even when its beta-spending parameters are missing too.
    if (two_sided && choice(values, "futility", "none") != "none") {
        return std::unexpected(ComputeError::invalid_parameter(
            "futility",
            i18n::render("modifier.group_sequential.refusal.futility.two_sided",
                         "futility boundaries are built for a one-sided design; a two-sided test "
                         "stops for futility in neither direction here (PASS's symmetric "
                         "two-sided futility design is recorded, not built). Use a margin frame "
                         "or the method's one-sided option, or switch futility off")));
    }
    // Reads the looks, the spending functions and the futility rule; its refusals are passed on
    // unchanged.
    auto config = group_sequential::config(values);
    if (!config) return std::unexpected(std::move(config).error());

    // The target is the modifier's, not one of the six: the refusal names what
    // cannot be built, whatever was solved for.
    if (context.analysis.frame.kind == FrameKind::equivalence) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(inner->id()), "group_sequential",
            i18n::render("modifier.group_sequential.refusal.equivalence",
                         "an equivalence design is two one-sided tests, each with its own path "
                         "across the looks; no source on disk prints a group-sequential "
                         "equivalence design and the modifier does not approximate one")));
    }
    // The same question as in admission_problem(), now with the choices actually made, since one
    // method may offer both a formula and a simulation.
    if (inner->size_search(values.choices) != SizeSearch::continuous) {
        return std::unexpected(ComputeError::unsupported_target(
            std::string(inner->id()), "group_sequential",
            i18n::render("modifier.group_sequential.refusal.route",
                         "the route selected estimates or enumerates its power, and a "
                         "group-sequential design needs a smooth single-look power to read each "
                         "look's drift from; choose the formula route")));
    }
    // Required even when futility is off, because beta is filled in from it regardless: a target
    // of 0.9 gives 0.1.
    const std::optional<double> power = number(values, "power_target");
    if (!power) return std::unexpected(ComputeError::missing_parameter("power_target"));
    // The boundaries are built here, before any evaluation reaches the gate
    // that refuses a level without computable critical values.
    if (auto refused = engine::usable_alpha(context.analysis)) return std::unexpected(std::move(*refused));

    // The level is taken from the analysis settings, not from the canonical values. beta_spending
    // is a borrowed pointer into config, so config has to stay alive and in place while spec is
    // used. It is null exactly when futility is none, because config() reads a beta function only
    // for the other two rules.
    const sequential::BoundarySpec spec{
        .fractions = config->fractions,
        .alpha = context.analysis.alpha,
        .beta = 1 - *power,
        .beta_spending = config->beta_spending ? &*config->beta_spending : nullptr,
        .alpha_spending = config->alpha_spending,
        .futility = config->futility,
        .two_sided = two_sided,
    };
    auto boundaries = sequential::boundaries(spec);
    if (!boundaries) return std::unexpected(std::move(boundaries).error());

    const ParameterSchema schema = inner->schema();
    // Guards the front() below. wrap() does not call admission_problem(), so it cannot take the
    // single axis for granted.
    if (schema.size_axes.empty()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "looks", i18n::render("modifier.group_sequential.refusal.size_axis",
                                  "the method declares no size axis to scale")));
    }
    // schema is a local object of its own, so the axis id stays readable although inner is given
    // away in the same call. The boundaries are moved in and are not rebuilt here for later
    // evaluations.
    return std::make_unique<Sequential>(context.analysis, std::move(*boundaries),
                                        schema.size_axes.front().id, context.effect_scale,
                                        std::move(inner));
}

std::optional<std::string> GroupSequentialModifier::justification_clause(
    const CanonicalSet& values, const Reported& reported) const {
    // A configuration that cannot be read gives no sentence instead of an error, since wrap() is
    // where refusals are raised.
    const auto config = group_sequential::config(values);
    if (!config) return std::nullopt;
    const std::vector<double>& fractions = config->fractions;
    // Returns early because spacing, spending and inflation have nothing to describe when there is
    // a single test.
    if (fractions.size() == 1) {
        return i18n::render("modifier.group_sequential.sentence.single_look",
                            "A group-sequential design with a single look was specified, which "
                            "is the fixed design.");
    }

    // Fractions 0.5 and 1 read as equally spaced; 0.3 and 1 are listed as entered.
    const std::string spacing =
        equally_spaced(fractions)
            ? i18n::render("modifier.group_sequential.clause.spacing.equal",
                           "equally spaced in information")
            : i18n::render("modifier.group_sequential.clause.spacing.fractions",
                           "at information fractions {fractions}",
                           {{"fractions", Arg::from(engine::vector_display(fractions))}});
    // Read from the reported choices, where wrap() used the analysis. A frame other than equality
    // is one-sided whatever "tails" says, and a method that reports neither choice is described as
    // two-sided.
    const bool one_sided = reported.choice("frame", "equality_two_sided") != "equality_two_sided" ||
                           reported.choice("tails", "two_sided") == "one_sided";
    const std::string sided =
        one_sided ? i18n::render("modifier.group_sequential.clause.sided.one", "one-sided")
                  : i18n::render("modifier.group_sequential.clause.sided.two", "two-sided");
    // The design's rows give the inflation whenever the target power needs
    // an effect to be reached; one at or below the level needs none.
    std::string inflation;
    // Three outcomes: a factor is quoted if the result shows one; if the design's rows are there
    // without a factor, the clause explains why; if even gs_type_i_error is absent, inflation
    // stays empty and the sentence makes no claim about it.
    if (const std::optional<std::string_view> factor = reported.display("gs_inflation_factor")) {
        inflation = i18n::render("modifier.group_sequential.clause.inflation",
                                 ", inflating the fixed design's size by a factor of {x}",
                                 {{"x", Arg::from(*factor)}});
    } else if (reported.row("gs_type_i_error") != nullptr) {
        // A target of 0.02 against a level of 0.05 gets the "at or below" wording. A target that
        // is displayed as slightly above the level gets the rounding wording, because "at or
        // below" would contradict the figures the reader sees.
        inflation = above_the_level(reported)
                        ? i18n::render("modifier.group_sequential.clause.no-inflation.within-rounding",
                                       ", with nothing to inflate, since a target power within the "
                                       "rounding of the significance level is reached with no "
                                       "effect at all")
                        : i18n::render("modifier.group_sequential.clause.no-inflation",
                                       ", with nothing to inflate, since a target power at or below "
                                       "the significance level is reached with no effect at all");
    }
    std::string futility;
    // A beta function is present only when futility is on, so whatever is not binding here is
    // non-binding.
    if (config->beta_spending) {
        const Arg beta = Arg::from(group_sequential::article(config->beta_spending->label()));
        futility = config->futility == FutilityRule::binding
                       ? i18n::render("modifier.group_sequential.clause.futility.binding",
                                      " Binding futility boundaries spend the type II error by "
                                      "{spending} beta-spending function, and the efficacy "
                                      "boundaries assume the trial stops at them.",
                                      {{"spending", beta}})
                       : i18n::render("modifier.group_sequential.clause.futility.non_binding",
                                      " Non-binding futility boundaries spend the type II error "
                                      "by {spending} beta-spending function; they do not affect "
                                      "the type I error and the design is sized as if they are "
                                      "followed.",
                                      {{"spending", beta}});
    }
    // The optional parts carry their own punctuation: inflation starts with a comma and futility
    // with a space, so either can be empty without leaving a gap around the full stop. The look
    // count is the number of fractions, the same count the boundaries were built from.
    return i18n::render(
        "modifier.group_sequential.sentence",
        "The design is group-sequential with {k} look{k||s} {spacing}, the {sided} type I error "
        "spent "
        "across the looks by {spending} alpha-spending function (Lan & DeMets) and the "
        "boundaries and stopping probabilities computed by the recursive integration of "
        "Reboussin, DeMets, Kim & Lan{inflation}.{futility}",
        {{"k", Arg::integer(static_cast<std::int64_t>(fractions.size()))},
         {"spacing", Arg::from(spacing)},
         {"sided", Arg::from(sided)},
         {"spending", Arg::from(group_sequential::article(config->alpha_spending.label()))},
         {"inflation", Arg::from(inflation)},
         {"futility", Arg::from(futility)}});
}

std::vector<Reference> GroupSequentialModifier::references() const {
    return group_sequential_references();
}

}  // namespace sorvelt::modifiers
