#pragma once
// The admissible range of a real or integer parameter, or of each element of
// a vector, and the phrase that states it in refusals ("above 0 and below 1").

#include <optional>
#include <string>

#include "core/json/codec.hpp"

namespace sorvelt {

struct Bounds {
    std::optional<double> min;
    std::optional<double> max;
    // An exclusive flag means nothing when its end is absent.
    bool exclusive_min = false;
    bool exclusive_max = false;

    // Whether x lies in the range: above (exclusive) or at least (inclusive)
    // the lower end, below or at most the upper end. NaN lies in no range that
    // has an end.
    bool admits(double x) const;

    // The range in the thread's language: "at least 0", "above 0.5 and at most
    // 100", "any finite number"; numbers in the engine's form.
    std::string describe() const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"min","max","exclusive_min","exclusive_max"}, every key always written, an
// absent end as null; written only.
template <>
struct Codec<Bounds> {
    static Value write(const Bounds& bounds);
};

}  // namespace sorvelt::json
