#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"

#include <string>

#include "core/i18n/render.hpp"
#include "methods/phase2/realised_level.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;
using simon_two_stage::first_axis;
using simon_two_stage::total_axis;

// An entered design, read in the order the power reads it.
struct Entered {
    Rates rates;
    StagePlan plan;
};

// The first failing check decides which refusal the user sees: the rates, the maximum size, the
// first-stage size, the two counts, and last how these fit together. The single minimums of 2 and
// 1 do not ensure a second stage; plan() does that by requiring n₁ < n.
std::expected<Entered, ComputeError> entered(const IdMap<double>& nums,
                                             const IdMap<double>& sizes) {
    const auto r = rates(nums);
    if (!r) return std::unexpected(r.error());
    const auto n = whole_size(sizes, total_axis, 2);
    if (!n) return std::unexpected(n.error());
    const auto n1 = whole_size(sizes, first_axis, 1);
    if (!n1) return std::unexpected(n1.error());
    const auto r1 = whole_count(nums, "critical_count_1");
    if (!r1) return std::unexpected(r1.error());
    const auto final_count = whole_count(nums, "critical_count");
    if (!final_count) return std::unexpected(final_count.error());
    auto built = simon_two_stage::plan(*n1, *r1, *n, *final_count);
    if (!built) return std::unexpected(built.error());
    return Entered{*r, std::move(*built)};
}

// A size already entered narrows the search to that value; an absent one leaves the search free on
// that axis.
std::optional<std::uint64_t> fixed_size(const IdMap<double>& sizes, std::string_view axis) {
    const auto it = sizes.find(axis);
    if (it == sizes.end()) return std::nullopt;
    return rounded_size(it->second);
}

}  // namespace

namespace simon_two_stage {

// Accepts a design only if n₁ < n, 0 ≤ r₁ ≤ n₁ and r₁ ≤ r ≤ n. For example, n₁ 10, r₁ 1, n 29 and
// r 5 pass, while n₁ 29 with n 29 is refused for leaving no second stage. Later code relies on
// this: n₂ = n − n₁ is an unsigned subtraction and would wrap round if n₁ exceeded n.
std::expected<StagePlan, ComputeError> plan(std::uint64_t n1, std::int64_t r1, std::uint64_t n,
                                            std::int64_t r) {
    const auto integer = [](std::uint64_t x) { return Arg::integer(static_cast<std::int64_t>(x)); };
    if (n1 >= n) {
        return std::unexpected(inputs::refused(
            first_axis, i18n::render("kernel.phase2-simon-two-stage.refusal.participants_stage_1",
                                     "the first stage ({n1}) must be smaller than the maximum "
                                     "size ({n})",
                                     {{"n1", integer(n1)}, {"n", integer(n)}})));
    }
    // The size is cast to signed for the comparison. Comparing the other way would turn a negative
    // count into a huge unsigned number.
    if (r1 < 0 || r1 > static_cast<std::int64_t>(n1)) {
        return std::unexpected(inputs::refused(
            "critical_count_1",
            i18n::render("kernel.phase2-simon-two-stage.refusal.critical_count_1",
                         "the first-stage critical count {r1} must lie between 0 and {n1}",
                         {{"r1", Arg::integer(r1)}, {"n1", integer(n1)}})));
    }
    // The lower end is r₁ and not 0, because the final count covers both stages and so cannot be
    // below the first-stage count. As r₁ has already passed, r cannot be negative either.
    if (r < r1 || r > static_cast<std::int64_t>(n)) {
        return std::unexpected(inputs::refused(
            "critical_count",
            i18n::render("kernel.phase2-simon-two-stage.refusal.critical_count",
                         "the final critical count {r} must lie between the first-stage count "
                         "{r1} and {n}",
                         {{"r", Arg::integer(r)}, {"r1", Arg::integer(r1)}, {"n", integer(n)}})));
    }
    // The sizes are cumulative: the second entry is the maximum n, not the number added in the
    // second stage.
    return StagePlan::futility_only({n1, n}, {r1, r});
}

}  // namespace simon_two_stage

// metadata() repeats this id as a literal, and the two must stay equal.
std::string_view SimonTwoStage::id() const {
    return "phase2-simon-two-stage";
}

MethodMeta SimonTwoStage::metadata() const {
    return MethodMeta{
        "phase2-simon-two-stage",
        "M12",
        "Simon's two-stage phase II design (optimal, minimax, admissible)",
        "Finds the two-stage single-arm design — first-stage size and critical count, maximum "
        "size and final count — that keeps the type I and type II errors within their limits "
        "while minimising the expected size under the poor rate (Simon's optimal), the maximum "
        "size (minimax), or Vare's weighted compromise between them; or evaluates an entered "
        "design.",
        {"Simon", "two-stage", "phase II", "optimal design", "minimax", "admissible", "Vare",
         "response rate", "single-arm", "futility"},
        {"phase II", "single-arm", "binary", "exact", "multi-stage"},
        Maturity::validated,
    };
}

std::span<const std::string_view> SimonTwoStage::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The same answer holds whatever choices are made: the two sizes and two counts depend on each
// other and are found together by design(), not by raising one size until the power suffices.
SizeSearch SimonTwoStage::size_search(const IdMap<std::string>&) const {
    return SizeSearch::design;
}

// Takes the target power as its goal and returns a full design or the refusal met on the way.
// Sizes present in the context are treated as fixed, so entering one of them yields the best
// design with that size.
std::expected<Design, ComputeError> SimonTwoStage::design(const PowerContext& ctx,
                                                          double goal) const {
    const auto r = rates(ctx.nums);
    if (!r) return std::unexpected(r.error());
    const double beta = 1.0 - goal;
    // Written as a negated test so that a NaN target is refused as well, since every comparison
    // with NaN is false. A goal of 0.9 gives beta 0.1; goals of 0 and 1 are both refused.
    if (!(beta > 0.0 && beta < 1.0)) {
        return std::unexpected(inputs::refused(
            "power_target", i18n::render("kernel.phase2-simon-two-stage.refusal.power_target",
                                         "the target power must lie strictly between 0 and 1")));
    }
    // The search can be long, so it is handed a way to ask whether the user has cancelled. Both
    // error limits go in here, which means that the selection below only weighs designs that
    // already meet them.
    const auto frontier = simon_two_stage::candidates_until(
        fixed_size(ctx.sizes, total_axis), fixed_size(ctx.sizes, first_axis),
        [&ctx] { return ctx.cancelled(); }, *r, ctx.analysis.alpha, beta);
    if (!frontier) return std::unexpected(frontier.error());
    // Without a criterion the optimal design is chosen, and without a weight 0.5 is passed, an
    // even compromise between the two sizes.
    const auto q = ctx.nums.find("q_weight");
    const simon_two_stage::Entry& chosen =
        simon_two_stage::select(*frontier, ctx.choice("criterion", "optimal"),
                                q == ctx.nums.end() ? 0.5 : q->second);
    // The keys are those entered() looks up, so the found design can be evaluated by power() just
    // like one typed in by the user.
    Design out;
    out.sizes.emplace(std::string(total_axis), static_cast<double>(chosen.design.n));
    out.sizes.emplace(std::string(first_axis), static_cast<double>(chosen.design.n1));
    out.values = {{"critical_count_1", static_cast<double>(chosen.design.r1)},
                  {"critical_count", static_cast<double>(chosen.design.r)}};
    return out;
}

// Of the two rates, the good one is the effect, the rate at which power() evaluates the design.
std::string_view SimonTwoStage::effect_param() const {
    return "p_good";
}

// Because the counts are whole numbers, the result is the exact power of the given design and will
// seldom equal the target it was found for.
std::expected<double, ComputeError> SimonTwoStage::power(const PowerContext& ctx) const {
    const auto design = entered(ctx.nums, ctx.sizes);
    if (!design) return std::unexpected(design.error());
    return design->plan.operating(design->rates.good).reject;
}

std::vector<Warning> SimonTwoStage::warnings(const PowerContext& ctx) const {
    return realised_level::warnings(*this, ctx);
}

std::vector<DerivedExtra> SimonTwoStage::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto design = entered(values.nums, sizes);
    // An invalid design gives no rows; the reason is reported by power(), which runs the same
    // checks.
    if (!design) return {};
    // One plan is evaluated at both rates, so each pair of rows below describes the same design
    // under the two assumptions.
    const StageOperating poor = design->plan.operating(design->rates.poor);
    const StageOperating good = design->plan.operating(design->rates.good);
    const std::vector<std::uint64_t>& n = design->plan.sizes;
    // The rows hang together: the expected size is n₁ plus n₂ times the chance of going on. With
    // n₁ 10 and n 29, n₂ is 19, and a PET(p₀) of 0.736 gives 10 + 0.264 × 19, about 15.0.
    return {
        {"stage_2_size",
         i18n::render("kernel.phase2-simon-two-stage.derived.stage_2_size",
                      "Participants added in the second stage (n₂ = n − n₁)"),
         static_cast<double>(n[1] - n[0])},
        {"expected_size_null",
         i18n::render("kernel.phase2-simon-two-stage.derived.expected_size_null",
                      "Expected sample size if the treatment is poor, E(N | p₀)"),
         poor.expected_size},
        {"expected_size_alternative",
         i18n::render("kernel.phase2-simon-two-stage.derived.expected_size_alternative",
                      "Expected sample size if the treatment is good, E(N | p₁)"),
         good.expected_size},
        {"pet_null",
         i18n::render("kernel.phase2-simon-two-stage.derived.pet_null",
                      "Probability of stopping after the first stage if the treatment is poor, "
                      "PET(p₀)"),
         poor.early_stop},
        {"pet_alternative",
         i18n::render("kernel.phase2-simon-two-stage.derived.pet_alternative",
                      "Probability of stopping after the first stage if the treatment is good, "
                      "PET(p₁)"),
         good.early_stop},
        {"actual_alpha",
         i18n::render("kernel.phase2-simon-two-stage.derived.actual_alpha",
                      "Realised type I error: probability of accepting a treatment whose rate "
                      "is p₀"),
         poor.reject},
    };
}

std::vector<Reference> SimonTwoStage::references() const {
    return {
        {"simon1989",
         "Simon R. Optimal two-stage designs for phase II clinical trials. Controlled Clinical "
         "Trials 1989;10:1–10."},
        {"vare2004",
         "Vare SH, Viz T, Kim KM, George SL. Admissible two-stage designs for phase II cancer "
         "clinical trials. Statistics in Medicine 2004;23:561–569."},
        {"pass125",
         "PASS Sample Size Software, chapter 125: Two-Stage Designs for Tests of One Proportion "
         "(Simon). NCSS."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Chapman & Hall/CRC; 2017. §5.4.1, Tables 5.4–5.5."},
    };
}

}  // namespace sorvelt::phase2
