// The published worked examples of "means-dunnett-vs-control": Dunnett's
// five-arm design of 1955 at two sizes (per-comparison power), and the
// two-arm any-pair sizing of the PASS documentation at two powers. Ids and
// descriptions are composed from their numbers in the English number form,
// whatever the thread's language.

#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/means/dunnett/dunnett.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using engine::format_num_en;
using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::num;

RawValues design(double difference, double alpha, std::int64_t treatments,
                 std::string_view definition) {
    RawValues values = RawValues().set("mean_difference", difference).set("sd", 1);
    values.set("alpha", alpha);
    values.values.insert_or_assign("treatments", ParamValue::integer(treatments));
    choose(values, "tails", "one_sided");
    choose(values, "power_definition", definition);
    return values;
}

// Per-comparison power at n per group.
Fixture dunnett_1955(double n, double power) {
    RawValues values = design(1.095445, 0.05, 5, "per_comparison");
    values.set("participants_per_group", n);
    return expecting({"dunnett-1955-p1116-n" + format_num_en(n),
                      "Dunnett 1955, JASA 50:1096-1121, p. 1116, via Mukerjee, Robertson & Wright "
                      "1987 p. 909 and PASS 2026 chapter 585 Example 3",
                      "Five treatments against one control, within-group SD 1, one true "
                      "difference of 1.095445, one-sided family-wise alpha 0.05, " +
                          format_num_en(n) + " per group => power " + num(power)},
                     InferenceTarget::power, {}, std::move(values), "power", power, 0.005);
}

// The any-pair size at a target power, expected within half a participant of
// `size`.
Fixture pass_909(double target, double size) {
    RawValues values = design(0.5, 0.025, 2, "any_pair");
    values.set("power_target", target);
    const std::string percent = format_num_en(100 * target);
    return expecting(
        {"pass-909-example-1-power" + percent, "PASS 2026 chapter 909, Example 1 (printed p. 909-7)",
         "Two treatments against one control, within-group SD 1, a true difference of 0.5 in "
         "both, one-sided family-wise alpha 0.025, sized to " +
             percent +
             "% any-pair power. PASS computes the critical value from the multivariate normal and "
             "returns " +
             format_num_en(size - 0.5) +
             "; the exact multivariate t needs one more per group, which is the gap Horn & "
             "Vollandt (1998) measured and PASS's own chapter quotes"},
        InferenceTarget::sample_size, {}, std::move(values), "participants_per_group", size, 0.5);
}

}  // namespace

std::vector<Fixture> dunnett_examples() {
    return {dunnett_1955(16, 0.8), dunnett_1955(21, 0.9), pass_909(0.8, 54.5),
            pass_909(0.9, 72.5)};
}

std::vector<Fixture> DunnettVsControl::fixtures() const {
    return dunnett_examples();
}

}  // namespace sorvelt::means
