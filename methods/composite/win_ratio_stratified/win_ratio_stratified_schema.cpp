// The parameter schema of "composite-win-ratio-stratified": the strata with
// their effects, weights and relative sizes, the spelling of the effects,
// the common tie probability, the treated share and the sidedness; the one
// size axis and the targets.

#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::composite {
namespace {

// Describes a list with one positive entry per stratum, its length tied by name to the "strata"
// parameter. No upper bound is set, because the effects list carries either win ratios, which may
// pass 1, or probabilities, depending on the spelling chosen; a bound of 1 here would shut out
// ordinary ratios.
ParamSpec per_stratum(std::string_view id, std::string_view label, std::string_view help,
                      double fill) {
    return ParamSpec::vector(id, label, help, Dimension::dimensionless,
                             Bounds{0.0, std::nullopt, true, false}, "strata", "Stratum {i}", fill);
}

}  // namespace

ParameterSchema WinRatioStratified::schema() const {
    ParameterSchema s;
    // The id must stay "strata", since the three lists below refer to it for their length. A
    // single stratum is admitted, and twenty is the most.
    s.params.push_back(ParamSpec::integer("strata", "Strata",
                                          "How many strata the pairs are compared within.",
                                          Dimension::count, Bounds{1.0, 20.0, false, false})
                           .with_default(ParamValue::integer(2)));
    // The fill of 1.5 goes with the default spelling, "win_ratio"; it is no probability, so a
    // change of that default needs a new fill too.
    s.params.push_back(per_stratum("stratum_effect",
                                   "Win ratio (or win probability) in each stratum",
                                   "Under the alternative; the spelling below says which.", 1.5));
    s.params.push_back(per_stratum("stratum_weight", "Weight of each stratum",
                                   "Fixed weights the stratified ratio combines with; all ones "
                                   "weights the strata equally.",
                                   1.0));
    // Sizes are kept apart from the weights: these divide the participants, while the weights
    // combine the results. Entries of 1, 1 and 2 put a quarter, a quarter and a half of the total
    // in the strata.
    s.params.push_back(per_stratum("stratum_share", "Relative size of each stratum",
                                   "Shares of the total, normalised; all ones is equal strata.",
                                   1.0));
    // The spelling changes how one and the same list is read. With ties at 0.1, a win probability
    // of 0.5 leaves a loss of 0.4, the same effect as a win ratio of 1.25.
    s.params.push_back(params::choice(
        "stratum_spelling", "How the strata's effects are entered",
        "As win ratios, or as the probability of a win (the loss being what the tie probability "
        "leaves).",
        {ChoiceOption::make("win_ratio", "Win ratios", "PASS's Win Ratio input type."),
         ChoiceOption::make("p_win", "Probabilities of a win",
                            "PASS's Probability of a Win input type.")},
        "win_ratio"));
    // Zero is admitted, but one is not: if all pairs tied there would be no wins or losses to form
    // a ratio from.
    s.params.push_back(ParamSpec::real("p_tie", "Probability of a tie, common to the strata",
                                       "The share of pairs no layer decides.",
                                       Dimension::probability, Bounds{0.0, 1.0, false, true})
                           .with_default(ParamValue::real(0.1)));
    // Both ends are excluded, as a share of 0 or 1 would leave an arm empty and no treated–control
    // pairs.
    s.params.push_back(
        ParamSpec::real("treated_share", "Share of each stratum allocated to treatment (k)",
                        "PASS's Percent in Group 1, as a proportion; ½ for equal arms.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.5)));
    s.params.push_back(params::tails_spec("Two-sided tests WR ≠ 1; one-sided WR > 1."));
    s.size_axes.push_back(
        // Two participants at least.
        SizeAxis::participants("participants", "Participants in all (across strata and arms)")
            .at_least(2));
    // Targets the method does not answer stay in the list, marked false and with the reason to
    // give. The detectable effect is among them because the effect is a list, not one number that
    // a search could vary.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         std::string("The effect is one win ratio per stratum; scale the vector to find the "
                     "smallest pattern the design detects.")},
        {InferenceTarget::precision, false,
         std::string("No source on disk sizes a stratified win ratio's interval to a width.")},
        {InferenceTarget::assurance, false,
         std::string("Assurance requires a prior distribution on the effect; the assurance "
                     "modifier is not admitted on this method yet.")},
        {InferenceTarget::duration, false,
         std::string("The triple is taken as given; the composite's dependence on the study's "
                     "length has no closed form to invert.")},
    };
    return s;
}

}  // namespace sorvelt::composite
