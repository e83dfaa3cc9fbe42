#pragma once
// The objectives the size searches solve: a function of a size x that is 0 or
// more where the target is met, or a ComputeError.
//
// SizeObjective is a borrowed reference to any such callable, so the searches
// are ordinary functions and a call through it costs one indirect call and no
// allocation; the callable must outlive every use of the reference.
//
// AxisObjective is the usual callable: one evaluation through the gate
// (evaluation.hpp) at the sizes with the solved axis set to x. It copies the
// sizes once, when it is built, and overwrites the solved entry before each
// evaluation, so the caller's map is never written and a search allocates
// nothing per evaluation.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/base/id_map.hpp"
#include "core/engine/evaluation.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

using SizeValue = std::expected<double, ComputeError>;

// The latest answers of a function of the size at its last 16 sizes, found by
// the size's bit pattern, the latest answer first should a size have been
// asked twice.
template <class T>
class LatestBySize {
public:
    // The answer kept for x, valid until the next keep; null when x is not
    // among the latest sizes.
    const T* find(double x) const {
        const auto bits = std::bit_cast<std::uint64_t>(x);
        for (std::size_t back = 1; back <= filled_; ++back) {
            const std::size_t slot = (next_ + capacity - back) % capacity;
            if (sizes_[slot] == bits) return &values_[slot];
        }
        return nullptr;
    }
    void keep(double x, const T& value) {
        sizes_[next_] = std::bit_cast<std::uint64_t>(x);
        values_[next_] = value;
        next_ = (next_ + 1) % capacity;
        if (filled_ < capacity) ++filled_;
    }

private:
    static constexpr std::size_t capacity = 16;
    std::array<std::uint64_t, capacity> sizes_{};
    std::array<T, capacity> values_{};
    std::size_t filled_ = 0;
    std::size_t next_ = 0;
};

class SizeObjective {
public:
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, SizeObjective> &&
                 std::is_invocable_r_v<SizeValue, F&, double>)
    SizeObjective(F& f)  // NOLINT: implicit, so any callable can be passed
        : target_(static_cast<void*>(&f)), call_([](void* target, double x) -> SizeValue {
              return (*static_cast<F*>(target))(x);
          }) {}

    SizeValue operator()(double x) const { return call_(target_, x); }

private:
    void* target_;
    SizeValue (*call_)(void*, double);
};

// What an AxisObjective measures, and so what "the target is met" means.
enum class AxisQuantity {
    // power − target power
    power,
    // (target half-width − half-width) / target half-width: a half-width is
    // in the outcome's unit, and the searches' tolerances (Brent's method
    // stops once |f| < 1e-12) are absolute, so the miss is measured relative
    // to the target and a design sizes alike in any unit. A target that is
    // not positive, which the run refuses before searching, is not divided by.
    half_width,
    // assurance − target assurance
    assurance,
};

class AxisObjective {
public:
    // The evaluation and the sizes are borrowed and copied respectively; the
    // solved axis's entry is added to the copy when the sizes lack it.
    AxisObjective(const Evaluation& at, const IdMap<double>& sizes, std::string_view axis,
                  AxisQuantity quantity, double target);
    AxisObjective(const AxisObjective&) = delete;
    AxisObjective& operator=(const AxisObjective&) = delete;

    SizeValue operator()(double x);

    // The quantity itself (the power, not its distance from the target) at
    // size x when it is among the latest sizes evaluated, compared bit for
    // bit: the engine reports the power at the size a search settles on
    // without asking the method once more.
    std::optional<double> evaluated_at(double x) const {
        const double* kept = evaluated_.find(x);
        return kept ? std::optional(*kept) : std::nullopt;
    }

private:
    const Evaluation& at_;
    IdMap<double> sizes_;
    double* solved_;
    AxisQuantity quantity_;
    double target_;
    LatestBySize<double> evaluated_;
};

}  // namespace sorvelt::engine
