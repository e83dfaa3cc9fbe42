/*
 * Averages the wrapped method's power over the priors by summing weight times power over the
 * combinations of prior nodes. integrate works in three stages: a trial evaluation at the entered
 * values, one node list per slot from slot_nodes, then the product sum; assurance and
 * derived_extras both go through it. The numbers for the inner power come from an
 * AssuredWorkspace, which substitutes prior values, converts and scales. The operations only read
 * setup_ and build their own workspaces, so no result carries over between calls.
 */
#include "modifiers/assured.hpp"

#include <cmath>

#include "core/engine/effect_scale.hpp"
#include "core/engine/run.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "modifiers/assured_workspace.hpp"

namespace sorvelt::modifiers {
namespace {

// Separates a prior value the method rejects, which integrate counts as no power, from errors such
// as cancellation that must end the sum.
bool invalid(const ComputeError& error) {
    return std::holds_alternative<ComputeError::InvalidParameter>(error.kind);
}

// Combinations summed between two polls of the cancel check.
constexpr std::size_t poll_every = 64;

}  // namespace

std::expected<IdMap<double>, ComputeError> Assured::substituted(
    const PowerContext& ctx, std::span<const Assignment> assignments) const {
    AssuredWorkspace work(setup_, inner(), ctx);
    const auto nums = work.at(assignments);
    if (!nums) return std::unexpected(nums.error());
    // Copies the map out, since the pointer refers into the workspace, which is destroyed on
    // return.
    return **nums;
}

std::expected<double, ComputeError> Assured::power_along(const PowerContext& ctx, const Slot& slot,
                                                         double value) const {
    AssuredWorkspace work(setup_, inner(), ctx);
    return work.power_along(slot, value);
}

std::expected<double, ComputeError> Assured::integrate(const PowerContext& ctx) const {
    if (stopped(ctx)) return std::unexpected(ComputeError::cancelled());
    // A design the method refuses at the values entered is refused whatever
    // the priors: its refusal is not a power of 0 at some prior values.
    AssuredWorkspace entered(setup_, inner(), ctx);
    // With no assignments the slots' parameters keep their entered values, but the conversion and
    // the effect scale still apply.
    const auto at_entered = entered.at({});
    if (!at_entered) return std::unexpected(at_entered.error());
    if (auto p = inner().power(ctx.with_nums(**at_entered)); !p) return p;

    std::vector<std::vector<assurance::Node>> lists;
    lists.reserve(setup_.slots.size());
    for (const Slot& slot : setup_.slots) {
        auto nodes = slot_nodes(setup_, inner(), ctx, slot);
        if (!nodes) return std::unexpected(std::move(nodes).error());
        lists.push_back(std::move(*nodes));
    }

    // Every combination of one node per slot, the first slot's index
    // varying fastest.
    AssuredWorkspace all(setup_, inner(), ctx);
    // index[s] picks a node of lists[s], so each list must hold at least one. Without slots the
    // loop runs once with weight 1 and gives the plain power.
    std::vector<std::size_t> index(lists.size(), 0);
    std::vector<Assignment> assignments(lists.size());
    double sum = 0;
    for (std::size_t done = 0;; ++done) {
        if (done % poll_every == 0 && stopped(ctx))
            return std::unexpected(ComputeError::cancelled());
        double weight = 1;
        for (std::size_t s = 0; s < lists.size(); ++s) {
            const assurance::Node& node = lists[s][index[s]];
            assignments[s] = {&setup_.slots[s], node.value};
            weight *= node.weight;
        }
        const auto nums = all.at(assignments);
        if (!nums) return std::unexpected(nums.error());
        const auto power = inner().power(ctx.with_nums(**nums));
        // Tested before clamping, because clamp_unit lets NaN through and turns infinity into 1.
        if (power && !std::isfinite(*power)) {
            return std::unexpected(ComputeError::no_solution(
                "assurance", i18n::render("modifier.assurance.refusal.power",
                                          "method `{kernel}` produced no finite number for the "
                                          "power at a node of the prior",
                                          {{"kernel", i18n::Arg::from(inner().id())}})));
        }
        // A rejected combination adds nothing yet keeps its weight: if half the weight is rejected
        // and the power is 0.9 elsewhere, the result is 0.45.
        if (!power && !invalid(power.error())) return power;
        if (power) sum += weight * clamp_unit(*power);

        std::size_t s = 0;
        // Advances like an odometer: an exhausted list returns to 0 and carries into the next.
        // Lists of 2 and 3 nodes give (0,0), (1,0), (0,1), (1,1), (0,2), (1,2); the next carry
        // takes s to 2 and ends the loop.
        while (s < lists.size() && ++index[s] == lists[s].size())
            index[s++] = 0;
        if (s == lists.size()) break;
    }
    // Table weights within 1e-6 of summing to 1 may carry the sum past 1.
    return clamp_unit(sum);
}

std::expected<double, ComputeError> Assured::assurance(const PowerContext& ctx) const {
    return integrate(ctx);
}

std::vector<DerivedExtra> Assured::derived_extras(const Values& values,
                                                  const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = ForwardingMethod::derived_extras(values, sizes);
    for (const Slot& slot : setup_.slots) {
        const std::optional<double> mean = slot.prior.mean();
        if (!mean) continue;
        rows.push_back({slot.prefix + "_expectation",
                        i18n::render("modifier.assurance.derived.expectation",
                                     "Expected value of the prior on {label}",
                                     {{"label", i18n::Arg::from(slot.label)}}),
                        *mean});
    }
    // The expectations do not depend on the sizes, so they are returned even when an axis has
    // none.
    for (const SizeAxis& axis : inner().schema().size_axes)
        if (!sizes.contains(axis.id)) return rows;

    // An evaluation of its own, outside any job: nothing to report or cancel.
    sim::Simulation simulation;
    simulation.seed = engine::default_seed;
    simulation.phase = "power";
    const PowerContext ctx{values.nums, values.selection.choices, values.vectors,
                           sizes,       setup_.analysis,          &simulation,
                           nullptr};
    // A failed integral only leaves this row out, since the function has no way to return an
    // error.
    if (const auto a = integrate(ctx)) {
        rows.push_back({"assurance",
                        i18n::render("modifier.assurance.derived.assurance",
                                     "Assurance: the expected power over the prior"),
                        *a});
    }
    return rows;
}

std::vector<Reference> assurance_references() {
    return {{"ohagan2005",
             "O'Hagan, A., Stevens, J.W. & Campbell, M.J. (2005). Assurance in clinical trial "
             "design. Pharmaceutical Statistics 4, 187–201."}};
}

std::vector<Reference> Assured::references() const {
    std::vector<Reference> refs = ForwardingMethod::references();
    for (Reference& reference : assurance_references())
        refs.push_back(std::move(reference));
    return refs;
}

}  // namespace sorvelt::modifiers
