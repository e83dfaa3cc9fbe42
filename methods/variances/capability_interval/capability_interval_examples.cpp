// The published worked examples of the capability intervals: PASS chapters
// 296 and 297, Example 1 over four indices and Example 2 after Mathews, each
// run as a full computation by the catalogue's validation.

#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"

namespace sorvelt::variances {

// Builds five fixtures for whichever index the object carries: the four Example 1 rows in rising
// order of index, then Mathews's example. The contract tests read entries 0, 1 and 4 by position,
// so inserting or reordering rows changes what they check.
std::vector<Fixture> CapabilityInterval::fixtures() const {
    using engine::format_num_en;
    const std::string chapter = cpk() ? "297" : "296";
    const std::string n(name());
    const std::string lower = cpk() ? "cpk" : "cp";
    // Holds what the examples share: the precision is stated as a full width and the answer is
    // read on the measurements axis. The index goes in under cp or cpk, which has to equal
    // effect_param(), the id the schema gives that entry.
    const auto precise = [&](example::Texts texts, double index, double alpha, double width,
                             double expected) {
        return example::precise(std::move(texts), {},
                                RawValues()
                                    .set(lower, index)
                                    .set("alpha", alpha)
                                    .set("interval_width", width)
                                    .select_variant("precision", "width"),
                                expected, std::string(capability_interval::size_axis));
    };
    std::vector<Fixture> out;
    const double indices[] = {1, 1.5, 2, 3};
    const double cp_sizes[] = {769, 1730, 3074, 6916};
    const double cpk_sizes[] = {940, 1900, 3244, 7086};
    // The three arrays run in parallel, so a new index needs a size in both lists and a higher
    // loop bound. At i = 1, for instance, index 1.5 expects 1730 measurements for Cp and 1900 for
    // Cpk.
    for (int i = 0; i < 4; ++i) {
        const std::string index = format_num_en(indices[i]);
        const double expected = cpk() ? cpk_sizes[i] : cp_sizes[i];
        out.push_back(
            precise({"pass-" + chapter + "-ex1-" + lower + "-" + index,
                     "PASS chapter " + chapter + ", Example 1 (printed p. " + chapter + "-4)",
                     "two-sided 95% interval for " + n + " " + index + " no wider than 0.10 => N " +
                         format_num_en(expected)},
                    indices[i], 0.05, 0.1, expected));
    }
    // The two chapters use different widths at index 1 and alpha 0.1. For Cpk the half-width is
    // 0.05, and 1.645²·(1/9 + 1/2)/0.05² is about 661.3, hence 662.
    const double width = cpk() ? 0.1 : 0.2;
    const std::string note =
        cpk() ? "662, Mathews's own number" : "137 (Mathews's normal approximation gives 136)";
    out.push_back(precise({"pass-" + chapter + "-ex2-mathews",
                           "PASS chapter " + chapter + ", Example 2 (printed p. " + chapter +
                               "-6), after Mathews 2010 p. 230",
                           "two-sided 90% interval for " + n + " 1.0 no wider than " +
                               format_num_en(width) + " => N " + note},
                          1, 0.1, width, cpk() ? 662 : 137));
    return out;
}

}  // namespace sorvelt::variances
