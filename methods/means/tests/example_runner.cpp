/*
 * Computes the one number an example reports, starting from the values as entered. The entries
 * pass through schema assembly and canonicalisation, then the allocation ratio is added, alpha is
 * resolved and everything is bundled into one evaluation point. From that point the code either
 * reads a half-width or power at the entered size or searches for the size that meets a target. An
 * error result from any engine step ends the run and is handed to the caller unchanged.
 */
#include "methods/means/tests/example_runner.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/analysis_settings.hpp"
#include "core/engine/assemble.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernel.hpp"

namespace sorvelt::means::testing {
namespace {

// An id that is missing and a value that if_real does not yield as a real both count as absent.
std::optional<double> real_of(const RawValues& raw, std::string_view id) {
    const auto it = raw.values.find(id);
    if (it == raw.values.end()) return std::nullopt;
    if (const double* x = it->second.if_real()) return *x;
    return std::nullopt;
}

// The frame modifier's margin as canonicalisation leaves it: on the method's
// effect scale, converted from the chosen variant's spelling.
Frame frame_of(const RawValues& raw, const IdMap<double>& nums) {
    // The kind of frame is read from the raw entries, but the margin from the canonical numbers,
    // because only the latter has been converted to the effect scale.
    const auto it = raw.values.find("frame");
    const std::string* kind = it == raw.values.end() ? nullptr : it->second.if_choice();
    const auto entered = nums.find("margin");
    // Just the size of the margin is kept, so −2 and 2 give the same frame; a missing margin
    // counts as 0.
    const double margin = entered == nums.end() ? 0.0 : std::fabs(entered->second);
    if (kind == nullptr) return Frame::equality();
    if (*kind == "non_inferiority") return Frame::non_inferiority(margin);
    if (*kind == "superiority_margin") return Frame::superiority(margin);
    if (*kind == "equivalence") return Frame::equivalence(margin);
    // A kind not listed above is treated like no frame at all.
    return Frame::equality();
}

}  // namespace

// An example without modifiers passes too, since all_of is true for an empty list; one with frame
// and fdr does not.
bool reproducible_here(const Fixture& example) {
    return std::ranges::all_of(example.modifiers, [](const std::string& id) {
        return id == "frame" || id == "allocation";
    });
}

std::expected<double, ComputeError> reproduce(const Method& method, const Fixture& example) {
    // Stands in for the frame modifier's parameter, so that the margin is
    // converted through the method's own conversion as it will be then.
    engine::testing::TestModifier frame("frame");
    frame.params = {ParamSpec::on_kernel_scale("margin", "Margin", "", Bounds{})};
    // The margin parameter joins the schema only when the example applies a frame. The list points
    // at the local modifier above, which has to outlive its use.
    std::vector<const Modifier*> active;
    if (std::ranges::find(example.modifiers, "frame") != example.modifiers.end())
        active.push_back(&frame);
    const auto schema = engine::assemble(method, {}, active);
    if (!schema) return std::unexpected(schema.error());
    const auto canonical =
        engine::canonicalise(*schema, method, example.values, false, example.target);
    if (!canonical) return std::unexpected(canonical.error());
    IdMap<double> nums = canonical->values.nums;
    // Allocation is never assembled as a modifier, so its ratio is copied over by hand, before the
    // evaluation below is built from these numbers.
    if (const auto r = real_of(example.values, "allocation_ratio")) nums["allocation_ratio"] = *r;
    const auto alpha = engine::analysis_alpha(true, nums);
    if (!alpha) return std::unexpected(alpha.error());

    // Requires a method with at least one size axis; further axes are not looked at.
    const SizeAxis& axis = schema->size_axes.front();
    IdMap<double> sizes;
    // Stays empty when the example enters no size, as when the size is what is being solved for.
    if (const auto it = nums.find(axis.id); it != nums.end()) sizes[axis.id] = it->second;
    const engine::Evaluation at{
        method,
        nums,
        canonical->values.choices,
        canonical->values.vectors,
        1.0,
        Analysis{frame_of(example.values, nums), *alpha, Direction::higher_better}};

    // This key is checked before the target, so it gives the half-width at the entered size
    // whichever target the example has. Power needs both its key and its target; the rest goes on
    // to a search.
    if (example.expect_key == "half_width") return engine::half_width_at(at, sizes);
    if (example.expect_key == "power" && example.target == InferenceTarget::power)
        return engine::power_at(at, sizes);
    std::expected<engine::SolvedSize, ComputeError> solved;
    if (example.target == InferenceTarget::precision) {
        engine::AxisObjective f(at, sizes, axis.id, engine::AxisQuantity::half_width,
                                nums.at("half_width_target"));
        solved = engine::search_upward_within(f, SizeSearch::continuous, false, nullptr,
                                              std::nullopt, "precision", "Participants");
    } else {
        // The at() lookups throw when the target value was not entered, so a size example must
        // carry power_target and a precision example half_width_target.
        solved = engine::solve_size(at, nums.at("power_target"), sizes, axis, "sample_size");
    }
    if (!solved) return std::unexpected(solved.error());
    // The whole size is widened to double so that sizes, half-widths and powers share one return
    // type.
    return static_cast<double>(solved->whole);
}

}  // namespace sorvelt::means::testing
