#pragma once
// Prior distributions written into the entered values of a published example,
// in the keys the assurance modifier reads: the prior of the effect under
// "effect_prior", the prior of a nuisance parameter under "nuisance_<c>_prior"
// with "nuisance_<c>" naming the parameter that slot c describes. Beside them,
// the examples of Ciarleglio, Arendt & Peduzzi (2016), Table 4, which check
// the conditional expected power of the two-sample means methods.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::priors {

// What a prior describes: the effect, or nuisance slot `letter` ("a", "b")
// describing the parameter param_id.
struct Slot {
    struct Nuisance {
        char letter;
        std::string_view param_id;
    };
    std::optional<Nuisance> nuisance;

    static Slot effect() { return {}; }
    static Slot nuisance_of(char letter, std::string_view param_id) {
        return {Nuisance{letter, param_id}};
    }
};

// The bounds to which a normal prior is truncated.
struct Truncation {
    double min;
    double max;
};

// A normal prior: K = "normal", K_location, K_scale, and with a truncation
// K_min and K_max; for a nuisance slot also "nuisance_<c>" = param_id. Each
// key written replaces what it held; keys of another family stay.
void normal(RawValues& values, const Slot& slot, std::optional<Truncation> truncation,
            double location, double scale);

// A tabulated prior under key: K = "custom", K_points (integer), K_values and
// K_probabilities (vectors in the given order). The two lists must be equally
// long; they are compiled into fixtures, so a mismatch throws ProgrammingError.
void table(RawValues& values, std::string_view key, std::span<const double> points,
           std::span<const double> probabilities);

// "nuisance_<c>" = param_id, then table under "nuisance_<c>_prior".
void nuisance_table(RawValues& values, char letter, std::string_view param_id,
                    std::span<const double> points, std::span<const double> probabilities);

// Table 4 of Ciarleglio, Arendt & Peduzzi (2016): for
// "means-two-sample-known-variance" the conditional-expected-power and size
// examples of its four known-σ rows (eight fixtures, each row's size right
// after its power); for any other id, taken as the pooled-variance method, the
// power examples of its eight rows with a uniform or gamma prior on σ.
// size_param is the method's size parameter ("participants_per_arm").
std::vector<Fixture> ciarleglio_2016(std::string_view method_id, std::string_view size_param);

}  // namespace sorvelt::priors
