// The parameter schema of "composite-win-ratio": the effect in four
// spellings with the tie probability, the null variance and the statistic,
// the route and the drawn trial's hazards, periods and losses; the one size
// axis and the targets.

#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::composite {
namespace {

// Builds a real-valued parameter whose default is optional. An empty fallback skips with_default
// altogether, so the field has no value until one is entered. Of the four spellings of the effect
// only the win ratio passes a number, 1.5; the other three pass nullopt, so one design never
// starts with competing defaults.
ParamSpec number(std::string_view id, std::string_view label, std::string_view help,
                 Dimension dimension, Bounds bounds, std::optional<double> fallback) {
    ParamSpec spec = ParamSpec::real(id, label, help, dimension, bounds);
    if (fallback) spec = std::move(spec).with_default(ParamValue::real(*fallback));
    return spec;
}

// Marks a finished spec as advanced and changes nothing else, so it can wrap the other helpers.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

// The formula reads the triple, its null variance and its statistic's
// spellings; the simulation draws the trial from its layers instead.
ParamSpec formula_only(ParamSpec spec) {
    // The condition names the route parameter and its option by string; both must stay equal to
    // the ids given to the route choice in schema(), or the condition refers to nothing.
    return std::move(spec).used_only_when("route", {"formula"});
}

// Mao's null variance reads the outcome's rank dispersion and null win
// probability, entered as pilot estimates.
ParamSpec mao_only(ParamSpec spec) {
    // Goes through formula_only first, because the dispersion choice it depends on is itself asked
    // only on the formula route.
    return formula_only(std::move(spec)).used_only_when("dispersion", {"mao"});
}

// The simulated route's layers, shown in every presentation while the route
// is chosen, since they are its effect.
ParamSpec simulation_only(ParamSpec spec) {
    return std::move(spec).used_only_when("route", {"simulation"});
}

// The last two flags say whether the lower and the upper end are excluded. Here 0 itself is
// refused, which suits ratios and the death hazard; p_tie's {0.0, 1.0, false, true} admits 0 and
// refuses 1.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// Used where 0 has a meaning of its own: no second layer, no loss to follow-up, or a period of no
// length.
constexpr Bounds at_least_zero{0.0, std::nullopt, false, false};

}  // namespace

// The ids are the contract with the rest of the method: in_variant's group and variant names must
// match the group built at the end, and the sentence reads parameters and options by the same
// strings. Renaming one means changing it in those places together.
ParameterSchema WinRatio::schema() const {
    ParameterSchema s;
    // The canonical spelling. The sentence reads win_ratio and p_tie alone and works out the other
    // three effects from them.
    s.params.push_back(
        formula_only(number("win_ratio", "Win ratio (P_win / P_loss)",
                            "Pocock's ratio of wins to losses over all treated–control pairs; 1 "
                            "is no effect.",
                            Dimension::dimensionless, above_zero, 1.5)
                         .in_variant("effect", "win_ratio")));
    s.params.push_back(
        formula_only(number("win_odds", "Win odds ((P_win + ½P_tie) / (P_loss + ½P_tie))",
                            "Brunner et al.'s odds, ties split evenly.", Dimension::dimensionless,
                            above_zero, std::nullopt)
                         .in_variant("effect", "win_odds")));
    // The ends are excluded because a net benefit of 1 or −1 leaves no losses or no wins to form a
    // ratio. With ties the reachable range is narrower, strictly within ±(1 − P_tie). For example,
    // 0.18 at P_tie 0.1 means P_loss = (0.9 − 0.18)/2 = 0.36 and P_win = 0.54, a win ratio of 1.5.
    s.params.push_back(
        formula_only(number("net_benefit", "Net benefit (P_win − P_loss)",
                            "Buyse's generalised pairwise comparisons' effect.",
                            Dimension::dimensionless, Bounds{-1.0, 1.0, true, true}, std::nullopt)
                         .in_variant("effect", "net_benefit")));
    // Half the ties count as wins, so at P_tie 0.1 the value lies between 0.05 and 0.95, and no
    // effect is ½ whatever the tie probability.
    s.params.push_back(
        formula_only(number("win_probability", "Win probability (P_win + ½P_tie)",
                            "The probability that a treated participant's outcome is the better "
                            "of a pair, ties halved — DOOR's probability (Evans et al.).",
                            Dimension::probability, Bounds{0.0, 1.0, true, true}, std::nullopt)
                         .in_variant("effect", "win_probability")));
    // Belongs to no variant, since every spelling of the effect needs it to be turned into
    // another. The upper end is excluded: with all pairs tied there are no wins or losses, and 1 −
    // P_tie in the variance would be 0.
    s.params.push_back(
        formula_only(number("p_tie", "Probability of a tie (P_tie)",
                            "The share of treated–control pairs that no layer of the composite "
                            "decides — neither had any event in their shared follow-up and no "
                            "lower-priority measure separates them. PASS's default is 0.1; Yu & "
                            "Ganju's example has 0.16.",
                            Dimension::probability, Bounds{0.0, 1.0, false, true}, 0.1)));
    // The choice decides which inputs feed the variance: yu_ganju needs nothing beyond p_tie,
    // while mao brings in the two parameters that follow. With P_tie 0.1 and k = 0.5 the first
    // gives σ² = 4 × 1.1/(3 × 0.25 × 0.9), about 6.52.
    s.params.push_back(formula_only(params::choice(
        "dispersion", "Null variance",
        "Yu & Ganju's from the tie probability alone (PASS 352), or Mao et al.'s from the "
        "outcome's squared standard rank deviation and null win probability, estimated from pilot "
        "data (their R function WR::base).",
        {ChoiceOption::make("yu_ganju", "Yu & Ganju (from the tie probability)",
                            "σ² = 4(1 + P_tie)/(3k(1 − k)(1 − P_tie))."),
         ChoiceOption::make("mao", "Mao et al. (standard rank deviation)", "ζ₀² and w₀ entered.")},
        "yu_ganju")));
    // The default 1/3 and the default ½ of w₀ both describe an outcome without ties, so they
    // belong together. Once ties matter, both should come from the same pilot, as 0.313 and 0.411
    // do.
    s.params.push_back(advanced(mao_only(number(
        "rank_deviation_squared", "Squared standard rank deviation (ζ₀²)",
        "Mao's dispersion of the outcome's generalised rank; 1/3 for a continuous score without "
        "ties, 0.313 in their NAFLD pilot, 0.086 in their ACCORD composite.",
        Dimension::dimensionless, above_zero, 1.0 / 3.0))));
    s.params.push_back(advanced(mao_only(number(
        "null_win_probability", "Null win probability (w₀)",
        "The probability that one control participant beats another; ½ without ties, 0.411 in "
        "Mao's NAFLD pilot.",
        Dimension::probability, Bounds{0.0, 1.0, true, true}, 0.5))));
    // Not wrapped in formula_only, because the simulated trial is tested by one of these
    // statistics too.
    s.params.push_back(params::choice(
        "statistic", "Test statistic",
        "The log win ratio's z test (Yu & Ganju, PASS), or the win probability's — Noether's "
        "formula with ties, which Brunner & Munzel's test of the win odds and a Mann–Whitney test "
        "of the DOOR run.",
        {ChoiceOption::make("log_win_ratio", "Log win ratio", "PASS 352's z test."),
         ChoiceOption::make("win_probability", "Win probability (Noether / Brunner–Munzel)",
                            "θ̂ − ½ over its standard error.")},
        "log_win_ratio"));
    // Left without a condition on the route as well: both routes need the number of sides.
    s.params.push_back(params::tails_spec(
        "Two-sided tests WR ≠ 1 (PASS's default); one-sided WR > 1 (or < 1) in the anticipated "
        "direction."));
    // The route carries no condition itself, since the conditions of the two sets of inputs hang
    // on it. With formula as the default, the hazards, periods and score shift stay out of use
    // until the simulation is chosen.
    s.params.push_back(params::choice(
        "route", "Route",
        "The formula, or a drawn hierarchical trial compared pair by pair: its "
        "power carries a Monte Carlo standard error, and the design's win, loss and tie "
        "probabilities are whatever the drawn layers give.",
        {ChoiceOption::make("formula", "Formula", "Yu & Ganju or Mao, on the triple entered."),
         ChoiceOption::make("simulation", "Simulation of the hierarchical trial",
                            "Death, a non-fatal event, a score; every pair compared as Pocock "
                            "does.")},
        "formula"));
    // The first layer cannot be switched off, so 0 is refused here while the second layer's hazard
    // admits it.
    s.params.push_back(
        simulation_only(number("hazard_death_control", "Simulation: control death hazard",
                               "Exponential hazard of the first layer, per unit time.",
                               Dimension::dimensionless, above_zero, 0.1)));
    // The ratio is treated over control, so benefit lies below 1, the opposite way from the win
    // ratio. The defaults give a treated death hazard of 0.1 × 0.8 = 0.08.
    s.params.push_back(simulation_only(
        number("hazard_ratio_death", "Simulation: death hazard ratio (treated / control)",
               "1 is no effect on the first layer.", Dimension::dimensionless, above_zero, 0.8)));
    s.params.push_back(
        simulation_only(number("hazard_event_control", "Simulation: control non-fatal event hazard",
                               "Exponential hazard of the second layer; 0 for no second "
                               "layer.",
                               Dimension::dimensionless, at_least_zero, 0.3)));
    s.params.push_back(simulation_only(
        number("hazard_ratio_event", "Simulation: non-fatal event hazard ratio",
               "1 is no effect on the second layer.", Dimension::dimensionless, above_zero, 0.7)));
    // The hazards are per unit time, so the periods must be counted in that same unit. With the
    // defaults of 2 and 2, the first to enter can be followed for 4 units and the last for 2; an
    // accrual of 0 means that all enter together.
    s.params.push_back(simulation_only(number("accrual_period", "Simulation: accrual period",
                                              "Uniform entry over this period.",
                                              Dimension::dimensionless, at_least_zero, 2.0)
                                           .in_own_time_unit()));
    s.params.push_back(
        simulation_only(number("follow_up_period", "Simulation: follow-up after accrual",
                               "Every participant is followed to the study's end.",
                               Dimension::dimensionless, at_least_zero, 2.0)
                            .in_own_time_unit()));
    s.params.push_back(simulation_only(number("loss_hazard", "Simulation: loss-to-follow-up hazard",
                                              "Exponential; 0 for none.", Dimension::dimensionless,
                                              at_least_zero, 0.02)));
    // Blank and 0 are different designs. Blank leaves pairs tied when no event separates them,
    // whereas 0 still compares their scores, with no treatment effect in that layer. There are no
    // bounds, so a negative shift, a worse treated score, can be entered.
    ParamSpec shift = simulation_only(number(
        "score_shift",
        "Simulation: standardised shift of a third-layer score (blank: no third layer)",
        "A continuous score compared when neither event separates a pair; its treated mean is this "
        "many SDs higher. Blank leaves such pairs tied.",
        Dimension::dimensionless, Bounds{}, std::nullopt));
    // With no default and a blank that carries meaning, the field must not be demanded. The spec
    // is kept in a variable so that this can be set before it is moved into the list.
    shift.required = false;
    s.params.push_back(std::move(shift));

    // Ties the four spellings into one choice. Each variant lists the parameter it needs, and the
    // ids are those passed to in_variant above.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "The win statistic to detect";
    effect.help =
        "Four spellings of one design once the tie probability is set; the rows print all four.";
    effect.default_variant = "win_ratio";
    effect.canonical_variant = "win_ratio";
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("win_ratio", "Win ratio", "Pocock 2012; PASS 352.",
                                      {"win_ratio"}),
        ParameterisationVariant::make("win_odds", "Win odds", "Dong 2020; Brunner 2021.",
                                      {"win_odds"}),
        ParameterisationVariant::make("net_benefit", "Net benefit", "Buyse 2010.", {"net_benefit"}),
        ParameterisationVariant::make("win_probability", "Win probability",
                                      "Evans 2015's DOOR; Brunner's relative effect.",
                                      {"win_probability"}),
    };
    s.groups.push_back(std::move(effect));
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    // Each entry holds a target, whether it is offered, and the reason when it is not. Offered
    // targets carry nullopt, so switching one off also means writing its reason.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         std::string("No source on disk sizes a win ratio's interval to a width; Yu & Ganju and "
                     "Mao size the test.")},
        {InferenceTarget::assurance, false,
         std::string("Assurance requires a prior distribution on the effect; the assurance "
                     "modifier is not admitted on this method yet.")},
        {InferenceTarget::duration, false,
         std::string("The formula takes the triple as given and the drawn trial's follow-up is a "
                     "parameter; the composite's dependence on the study's length has no closed "
                     "form to invert.")},
    };
    return s;
}

}  // namespace sorvelt::composite
