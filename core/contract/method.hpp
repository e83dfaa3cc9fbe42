#pragma once
// The contract every design method of the catalogue implements. The engine
// drives a method only through these 24 operations (the null in two forms,
// the size limit with the exhaustive scan's start beside it, the half-width
// with the allowance it misses beside it), in this slot order; the modifiers
// decorate a method by wrapping it in another Method.
//
// Implementations are small objects without state (a type that serves two
// method ids keeps only its VariantFlag), created once when the catalogue is
// built and shared by every thread: every operation is const and may be
// called from any thread at the same time. A method declares only what
// differs from the defaults below; failures a user can cause are answered as
// a ComputeError, never thrown.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/fixture.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/method_meta.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/reference.hpp"
#include "core/values/warning.hpp"

namespace sorvelt {

class Method {
public:
    virtual ~Method() = default;

    // 1. The method id ("means-one-sample"); for a two-id type the one its
    // flag selects. Every error that names the method carries it.
    virtual std::string_view id() const = 0;
    // 2. What the method says about itself, in English.
    virtual MethodMeta metadata() const = 0;
    // 3. Its own parameters, parameterisation groups, size axes and targets.
    virtual ParameterSchema schema() const = 0;
    // 4. The ids of the modifiers that may adjust it, in the method's order.
    virtual std::span<const std::string_view> admitted_modifiers() const = 0;
    // 5. How the engine solves it along a size axis, given the canonical
    // choices (empty when a modifier asks about the defaults). Continuous.
    virtual SizeSearch size_search(const IdMap<std::string>& choices) const;
    // 6. For SizeSearch::design: a whole design reaching goal (a target
    // probability in (0, 1)). Refused as no design search.
    virtual std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const;
    // 7. The id of the parameter that carries the effect.
    virtual std::string_view effect_param() const = 0;
    // 8. The effect's value under the null hypothesis (0 for differences,
    // 1 for ratios, 0.5 for probability-type effects) with the side on which
    // departures of interest lie; absent when the effect has no null on its
    // scale. 0, departures above.
    virtual std::optional<EffectNull> effect_null() const;
    // 8b. The same at a request's canonical numbers, for an effect whose
    // null is another entry (a treated rate, null at the control rate); the
    // engine asks this form. effect_null().
    virtual std::optional<EffectNull> effect_null_at(const IdMap<double>& nums) const;
    // 9. The probability that the design succeeds, in [0, 1].
    virtual std::expected<double, ComputeError> power(const PowerContext& ctx) const = 0;
    // 10. The highest power any size reaches on the axis, when below 1. Absent.
    virtual std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                                  std::string_view axis) const;
    // 11. The largest admissible size on the axis, when bounded. Absent.
    virtual std::optional<SizeNote> size_limit(const PowerContext& ctx,
                                               std::string_view axis) const;
    // 11b. For SizeSearch::exhaustive: a whole size s on the axis below which
    // the method proves, by a bound on its power that grows with the size,
    // that no size reaches target_power: every whole size below s, the other
    // sizes as in ctx, is evaluated without error to a power below the
    // target. The engine's upward scan for a power then starts at s instead
    // of its floor, and finds the same size. Absent: the scan starts at the
    // floor.
    virtual std::optional<std::int64_t> scan_start(const PowerContext& ctx,
                                                   std::string_view axis,
                                                   double target_power) const;
    // 12. The expected power over a prior on the effect. Refused: no prior.
    virtual std::expected<double, ComputeError> assurance(const PowerContext& ctx) const;
    // 13. Remarks on the inputs that do not stop the computation. None.
    virtual std::vector<Warning> warnings(const PowerContext& ctx) const;
    // 14. Extra quantities of a simulated design at the solved sizes. None.
    virtual std::vector<SimulatedRow> simulated_extras(const PowerContext& ctx) const;
    // 15. Whether the method's own schema carries the significance level;
    // asked of the method itself, never of a wrapped one. True.
    virtual bool reads_alpha() const;
    // 16. The method's own words for its power. Absent.
    virtual std::optional<PowerWords> power_words() const;
    // 17. Which sentence follows the justification. The power sentence.
    virtual TargetStatement target_statement() const;
    // 18. The half-width of the confidence interval the design will give.
    // Refused: precision not offered.
    virtual std::expected<double, ComputeError> half_width(const PowerContext& ctx) const;
    // 18b. For a half-width that is the worst of several allowances, each
    // entered in a field of its own (a prediction model's criteria, each an
    // allowance scaled by the index target): the canonical parameter of the
    // allowance the design misses by most at the sizes in ctx, and what the
    // design reaches there as that parameter reads it. The engine refuses a
    // precision target that no size up to the largest searched meets on the
    // field that allowance was entered in. Absent: on the target's own field.
    virtual std::optional<IdValue> missed_allowance(const PowerContext& ctx) const;
    // 19. The group's canonical value from the chosen variant's entries
    // (numbers in canonical units); absent when an entry it needs is missing.
    // An unknown group is refused naming the group, an unknown variant of a
    // known group naming both. Refuses every group: a method without groups.
    virtual std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const;
    // 20. The inverse for the assumption rows: the variant's own parameters in
    // display order, absent when they cannot be expressed. Absent.
    virtual std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const;
    // 21. Values the form shows as derived from the entries and the sizes
    // (axis id -> size). None.
    virtual std::vector<DerivedExtra> derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const;
    // 22. The published works behind the method, in citation order.
    virtual std::vector<Reference> references() const = 0;
    // 23. The published examples it must reproduce, in the method's order.
    virtual std::vector<Fixture> fixtures() const = 0;
    // 24. The sentence that explains the result, in the thread's language;
    // achieved is the power the design reaches (0 when the method offers no
    // power, as for a precision-only result).
    virtual std::string justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const = 0;
};

}  // namespace sorvelt
