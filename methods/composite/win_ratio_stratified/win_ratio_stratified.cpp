/*
 * Computes the power of the weighted stratified win ratio test and the values reported beside it.
 * The raw maps go through Design::from, which either refuses with the first problem it meets or
 * yields win and loss probabilities per stratum and shares that add up to 1. Design::at then turns
 * a total number of participants into the combined ratio and the variance of its log. Power, the
 * power ceiling and the derived rows all rebuild the design through these two steps and keep
 * nothing between calls, so a change there moves the three together.
 */
#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"

#include <cmath>
#include <numeric>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::composite {
namespace {

using i18n::Arg;

// The key under which the sizes hold the total over both arms and all strata; the refusal for too
// few participants carries it too.
constexpr std::string_view size_axis = "participants";

using inputs::refused;

// Treats an absent list and an empty one alike, as missing. The result points into the caller's
// map, so it is good only while that map is alive and unchanged.
std::expected<const std::vector<double>*, ComputeError> listed(
    const IdMap<std::vector<double>>& vectors, std::string_view id) {
    const auto found = vectors.find(id);
    if (found == vectors.end() || found->second.empty())
        return std::unexpected(ComputeError::missing_parameter(std::string(id)));
    return &found->second;
}

std::expected<void, ComputeError> all_positive(const std::vector<double>& xs, std::string_view id) {
    for (const double x : xs) {
        // The finite test is there for infinity, which is greater than 0 but would turn the shares
        // into NaN when divided by their total.
        if (!(std::isfinite(x) && x > 0)) {
            return std::unexpected(
                refused(id, i18n::render("kernel.composite-win-ratio-stratified.refusal.positive",
                                         "every stratum's value must be positive")));
        }
    }
    return {};
}

}  // namespace

namespace win_ratio_stratified {

// The order of the checks decides which problem is named when there are several. A bad effect is
// reported before a weight that is not positive, for instance, because the triples are built
// first.
std::expected<Design, ComputeError> Design::from(const IdMap<double>& nums,
                                                 const IdMap<std::vector<double>>& vectors,
                                                 const IdMap<std::string>& choices) {
    const auto t = inputs::required(nums, "p_tie");
    if (!t) return std::unexpected(t.error());
    // Written as a negated range so that NaN is refused too. A value of 1 would leave no wins or
    // losses and make the variance divide by 0.
    if (!(*t >= 0 && *t < 1)) {
        return std::unexpected(
            refused("p_tie", i18n::render("kernel.composite-win-ratio-stratified.refusal.p_tie",
                                          "the tie probability lies in [0, 1)")));
    }
    const auto k = inputs::required(nums, "treated_share");
    if (!k) return std::unexpected(k.error());
    if (!(*k > 0 && *k < 1)) {
        return std::unexpected(
            refused("treated_share",
                    i18n::render("kernel.composite-win-ratio-stratified.refusal.treated_share",
                                 "the treated share lies strictly between 0 and 1")));
    }
    const auto effects = listed(vectors, "stratum_effect");
    if (!effects) return std::unexpected(effects.error());
    const auto weights = listed(vectors, "stratum_weight");
    if (!weights) return std::unexpected(weights.error());
    const auto shares = listed(vectors, "stratum_share");
    if (!shares) return std::unexpected(shares.error());
    // The effects set the number of strata. The lengths must agree before anything else is done,
    // since the loops here and in at() use one index for all the lists.
    const std::size_t strata = (*effects)->size();
    if ((*weights)->size() != strata || (*shares)->size() != strata) {
        return std::unexpected(
            refused("strata", i18n::render("kernel.composite-win-ratio-stratified.refusal.strata",
                                           "every stratum needs an effect, a weight and a share")));
    }
    const auto spelling = choices.find("stratum_spelling");
    // Only p_win switches the reading; an absent choice or another value means the effects are win
    // ratios.
    const bool by_probability = spelling != choices.end() && spelling->second == "p_win";
    Design d;
    d.p_tie = *t;
    d.treated_share = *k;
    for (std::size_t i = 0; i < strata; ++i) {
        const double e = (**effects)[i];
        double win = 0, loss = 0;
        if (by_probability) {
            // Given a win probability, the loss is what wins and ties leave: 0.31 with ties of 0.5
            // gives 0.19.
            win = e;
            loss = (1 - *t) - win;
        } else {
            // Given a ratio, the untied share is split in the proportion e to 1: 1.5 with ties of
            // 0.3 gives a loss of 0.28 and a win of 0.42.
            loss = (1 - *t) / (e + 1);
            win = e * loss;
        }
        // The two add up to 1 − t, so if both are positive, neither can exceed it and no upper
        // limit needs checking. Zero, negative, infinite and NaN effects all fail here, in either
        // spelling.
        if (!(win > 0 && loss > 0)) {
            return std::unexpected(refused(
                "stratum_effect",
                i18n::render("kernel.composite-win-ratio-stratified.refusal.stratum_effect",
                             "stratum {stratum}: win {win} and loss {loss} are not probabilities "
                             "with a tie probability of {tie}",
                             {{"stratum", Arg::integer(static_cast<std::int64_t>(i + 1))},
                              {"win", Arg::real(win)},
                              {"loss", Arg::real(loss)},
                              {"tie", Arg::real(*t)}})));
        }
        d.triples.push_back({win, loss, *t});
    }
    if (const auto ok = all_positive(**weights, "stratum_weight"); !ok)
        return std::unexpected(ok.error());
    if (const auto ok = all_positive(**shares, "stratum_share"); !ok)
        return std::unexpected(ok.error());
    d.weights = **weights;
    // The shares have just been found positive, so the total cannot be 0. They may be given on any
    // scale, 2, 1, 1 or 50, 25, 25; the weights are kept as entered, because their scale cancels
    // in at().
    const double total = std::accumulate((*shares)->begin(), (*shares)->end(), 0.0);
    for (const double s : **shares)
        d.shares.push_back(s / total);
    return d;
}

// Accumulates the weighted sums for a total of n participants. The stratum sizes are left
// unrounded, so the results change smoothly with n.
Design::AtSize Design::at(double n) const {
    double wins = 0, losses = 0, s2 = 0, s3 = 0;
    for (std::size_t j = 0; j < triples.size(); ++j) {
        const double size = shares[j] * n;
        const double w = weights[j];
        wins += w * size * triples[j].win;
        losses += w * size * triples[j].loss;
        s2 += w * size * size;
        s3 += w * w * size * size * size;
    }
    const double t = p_tie;
    const double k = treated_share;
    // The null variance of the log win ratio for one participant. As 1 − t² = (1 − t)(1 + t), it
    // reduces to 4(1 + t)/(3k(1 − k)(1 − t)), which is 16 for t = 0.5 and k = 0.5.
    const double per_participant =
        ((1 - t * t) / 3) / (k * (1 - k) * ((1 - t) / 2) * ((1 - t) / 2));
    // Two strata of 100 with weights 1.5 and 2.2 give s3 = 7.09 × 10⁶ and s2 = 3.7 × 10⁴, so the
    // factor is about 0.005179 and, times 16, the variance is 0.082863. With wins of 0.31 and 0.32
    // the ratio is 1.169/0.681, about 1.717.
    return {wins / losses, per_participant * s3 / (s2 * s2)};
}

}  // namespace win_ratio_stratified

std::string_view WinRatioStratified::id() const {
    return "composite-win-ratio-stratified";
}

MethodMeta WinRatioStratified::metadata() const {
    return MethodMeta{
        "composite-win-ratio-stratified",
        "M13",
        "Stratified win ratio on a prioritised composite (Dong et al.)",
        "Sizes a two-group stratified trial analysed by the weighted stratified win ratio — each "
        "stratum's pairs compared on their own, the ratios combined with fixed weights — by Yu & "
        "Ganju's variance carried across strata as PASS 353 does, the strata's sizes shares of "
        "the total.",
        {"stratified win ratio", "win ratio", "strata", "Dong", "Pocock"},
        {"composite", "win statistics", "stratified"},
        Maturity::beta,
    };
}

std::span<const std::string_view> WinRatioStratified::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view WinRatioStratified::effect_param() const {
    return "p_tie";
}

std::optional<EffectNull> WinRatioStratified::effect_null() const {
    // The effect is the strata's win ratios, which no single number holds;
    // the tie probability that stands for it has no null. Declaring one
    // would read every tie probability as an effect off the null, and a
    // refusal would blame win ratios of 1 as if they were not.
    return std::nullopt;
}

// Checks the design before the size, so a faulty input is named even when no size has been given.
std::expected<double, ComputeError> WinRatioStratified::power(const PowerContext& ctx) const {
    const auto design = win_ratio_stratified::Design::from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.composite-win-ratio-stratified.refusal.participants",
                         "at least two participants are required")));
    }
    const auto at = design->at(*n);
    const double alpha = ctx.analysis.alpha;
    const double z = dist::norm_upper_quantile(
        ctx.choice("tails", "two_sided") == "one_sided" ? alpha : alpha / 2);
    // The absolute value gives a harmful ratio the power of its reciprocal, and only the tail in
    // the direction of the effect is counted. With ratios of 1.5, 1.6 and 1.5 in equal strata,
    // ties of 0.3, equal arms and 573 participants, the ratio is 1.5325 and the variance 0.01729;
    // 0.4269/0.1315 − 1.96 is about 1.287, a power of 0.901.
    return dist::norm_cdf(std::fabs(std::log(at.win_ratio)) / std::sqrt(at.variance) - z);
}

// Gives a note only when no size can help. The strata need not each show a ratio of 1 for this:
// ratios of 2 and ½ with equal weights and shares balance as well. A refused design gets no note
// here, since power() returns its error.
std::optional<SizeNote> WinRatioStratified::power_ceiling(const PowerContext& ctx,
                                                          std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto design = win_ratio_stratified::Design::from(ctx.nums, ctx.vectors, ctx.choices);
    // The weighted win ratio does not depend on the size.
    if (!design || design->at(1).win_ratio != 1) return std::nullopt;
    const double alpha = ctx.analysis.alpha;
    // The number beside the message is the power that power() gives at a ratio of 1, where the log
    // is 0 and Φ(−z) remains: 0.025 for a two-sided alpha of 0.05.
    return SizeNote{
        i18n::render("kernel.composite-win-ratio-stratified.ceiling.balanced",
                     "the strata's wins and losses balance, a weighted win ratio of 1, so a study "
                     "of any size rejects no more often than at the significance level; enter "
                     "the win ratios worth detecting"),
        ctx.choice("tails", "two_sided") == "one_sided" ? alpha : alpha / 2};
}

// Refuses whatever group is asked for. The two spellings of the stratum effects are a plain choice
// that Design::from reads, not variants to be converted.
std::expected<std::optional<double>, ComputeError> WinRatioStratified::to_canonical(
    std::string_view group, std::string_view, const Values&) const {
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::vector<DerivedExtra> WinRatioStratified::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto design =
        win_ratio_stratified::Design::from(values.nums, values.vectors, values.selection.choices);
    // The refusal is dropped and the list left empty; power() returns the same error for the same
    // inputs.
    if (!design) return {};
    const auto stratum = [](std::size_t j) {
        return Arg::integer(static_cast<std::int64_t>(j + 1));
    };
    std::vector<DerivedExtra> rows;
    // Computed back from the triples, so effects entered as win probabilities are shown as ratios
    // too: 0.31 against 0.19 reads about 1.63.
    for (std::size_t j = 0; j < design->triples.size(); ++j) {
        rows.push_back(
            {"win_ratio_" + std::to_string(j + 1),
             i18n::render("kernel.composite-win-ratio-stratified.derived.win_ratio_stratum",
                          "Win ratio in stratum {stratum}", {{"stratum", stratum(j)}}),
             design->triples[j].win / design->triples[j].loss});
    }
    const auto size = sizes.find(size_axis);
    // The same lower limit of two as in power(). Without a usable size the rows end with the
    // stratum ratios, which do not depend on one.
    if (size == sizes.end() || !(size->second >= 2)) return rows;
    const double n = size->second;
    const auto at = design->at(n);
    rows.push_back({"win_ratio_combined",
                    i18n::render("kernel.composite-win-ratio-stratified.derived.win_ratio_combined",
                                 "Weighted stratified win ratio"),
                    at.win_ratio});
    rows.push_back(
        {"variance_log_win_ratio",
         i18n::render("kernel.composite-win-ratio-stratified.derived.variance_log_win_ratio",
                      "Variance of the log stratified win ratio at this size"),
         at.variance});
    // These are the same unrounded sizes at() works with, so they add up to the total and may be
    // fractional.
    for (std::size_t j = 0; j < design->shares.size(); ++j) {
        rows.push_back(
            {"stratum_size_" + std::to_string(j + 1),
             i18n::render("kernel.composite-win-ratio-stratified.derived.stratum_size",
                          "Participants in stratum {stratum}", {{"stratum", stratum(j)}}),
             design->shares[j] * n});
    }
    rows.push_back(
        {"participants_treated",
         i18n::render("kernel.composite-win-ratio-stratified.derived.participants_treated",
                      "Participants on treatment in all"),
         n * design->treated_share});
    return rows;
}

std::vector<Reference> WinRatioStratified::references() const {
    return {
        {"pass353",
         "NCSS. PASS Sample Size Software, chapter 353: Tests for Two Groups using the Win-Ratio "
         "Composite Endpoint in a Stratified Design."},
        {"dong2018",
         "Dong G, Qiu J, Vazu D, Vandemeulebroecke M. The stratified win ratio. J Biopharm Stat. "
         "2018;28:778-796."},
        {"yuganju2022",
         "Yu RX, Ganju J. Sample size formula for a win ratio endpoint. Stat Med. "
         "2022;41:950-963."},
    };
}

}  // namespace sorvelt::composite
