// The published examples of "pharma-nti-fda": the powers Jiang et al. read
// off their Figures 3, 5 and 6 at 24 subjects, each expected within its own
// tolerance; a bound read off a figure ("more than", "less than") is the
// range from it to 1 or to 0.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/nti_fda/nti_fda.hpp"
#include "methods/pharma/scaled_be_schema.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using engine::format_num_en;
using example::expecting;

// One published power and the settings it was read at. The check is expected ± tolerance whatever
// the relation; relation only chooses the wording. A '<' row therefore has equal expected and
// tolerance, so 0.15 ± 0.15 accepts 0 to 0.30, and a '>' row of 0.9 ± 0.1 accepts 0.8 to 1.
struct Row {
    std::string_view figure;
    double sd_wr, ratio, sd_ratio, limit, expected, tolerance;
    char relation;
};

// Every key other than "fig3" and "fig5" falls through to the Figure 6 text, so a row from a
// further figure needs its own branch here.
std::string figure_text(std::string_view figure) {
    if (figure == "fig3") return "Figure 3 and its text, p. 895-896";
    if (figure == "fig5") return "Figure 5 and its text, p. 898";
    return "Figure 6 and its text, p. 898";
}

// Rebuilds the published bound from the midpoint and half-width: 0.9 − 0.1 reads "more than 80%",
// and 0.15 + 0.15 reads "less than 30%".
std::string power_clause(const Row& row) {
    if (row.relation == '>')
        return "more than " + format_num_en(100 * (row.expected - row.tolerance)) + "%";
    if (row.relation == '<')
        return "less than " + format_num_en(100 * (row.expected + row.tolerance)) + "%";
    return format_num_en(100 * row.expected) + "%";
}

}  // namespace

std::vector<Fixture> NtiFda::fixtures() const {
    // The count must follow the rows: too small a number does not compile, while too large a one
    // adds zero-filled rows that would become fixtures.
    constexpr std::array<Row, 18> rows = {{
        {"fig3", 0.1, 1.0, 1.0, 100, 0.99, 0.013, '='},
        {"fig3", 0.1, 1.0, 2.0, 100, 0.8, 0.028, '='},
        {"fig3", 0.1, 1.05, 1.0, 100, 0.74, 0.032, '='},
        {"fig3", 0.1, 1.05, 2.0, 100, 0.46, 0.022, '='},
        {"fig3", 0.2, 1.0, 1.0, 100, 0.99, 0.013, '='},
        {"fig3", 0.2, 1.0, 2.0, 100, 0.79, 0.027, '='},
        {"fig3", 0.2, 1.05, 1.0, 100, 0.95, 0.023, '='},
        {"fig3", 0.2, 1.05, 2.0, 100, 0.68, 0.025, '='},
        {"fig5", 0.1, 1.0, 2.0, 2.5, 0.15, 0.15, '<'},
        {"fig5", 0.1, 1.0, 2.0, 2.0, 0.05, 0.05, '<'},
        {"fig6", 0.1, 1.025, 1.2, 2.5, 0.9, 0.1, '>'},
        {"fig6", 0.2, 1.05, 1.2, 2.5, 0.9, 0.1, '>'},
        {"fig6", 0.1, 1.0, 2.5, 2.5, 0.1, 0.1, '<'},
        {"fig6", 0.2, 1.0, 2.5, 2.5, 0.1, 0.1, '<'},
        {"fig6", 0.25, 1.0, 2.5, 2.5, 0.1, 0.1, '<'},
        {"fig6", 0.1, 1.0, 1.2, 2.0, 0.4, 0.4, '<'},
        {"fig6", 0.2, 1.0, 1.2, 2.0, 0.4, 0.4, '<'},
        {"fig6", 0.25, 1.0, 1.2, 2.0, 0.4, 0.4, '<'},
    }};
    std::vector<Fixture> out;
    for (const Row& row : rows) {
        const std::string comparison =
            row.limit > 10
                ? "without the variability comparison (its limit at " + format_num_en(row.limit) +
                      ")"
                : "with the variability comparison at " + format_num_en(row.limit);
        // σ_W0, Δ and the interaction SD are not set here, so these fixtures do not pin them.
        RawValues values;
        values.set("mean_ratio", row.ratio)
            .set("sd_within_reference", row.sd_wr)
            .set("sd_ratio", row.sd_ratio)
            .set("sd_ratio_limit", row.limit)
            .set("alpha", 0.05)
            .set(std::string(scaled_be::size_axis), 24);
        // The ratio and the log-scale SD were set above, so both groups have to be switched to the
        // variants that take those forms.
        values.select_variant("effect", "ratio").select_variant("spread", "sd_log");
        // The id scales each setting so that it carries no decimal point: the first row's 0.1, 1,
        // 1 and 100 become 10, 1000, 10 and 1000. A σ_WR of 0.125 would bring one back as 12.5.
        // All four settings are in the id because rows of one figure differ in any of them.
        out.push_back(expecting(
            {"jiang-2015-" + std::string(row.figure) + "-swr" + format_num_en(100 * row.sd_wr) +
                 "-gmr" + format_num_en(1000 * row.ratio) + "-r" +
                 format_num_en(10 * row.sd_ratio) + "-d" + format_num_en(10 * row.limit),
             "Jiang et al. 2015, " + figure_text(row.figure) + " (AAPS J 17:891-901)",
             "FDA narrow-therapeutic-index criterion, TRTR | RTRT, 24 subjects, σ_WR " +
                 format_num_en(row.sd_wr) + ", true ratio " + format_num_en(row.ratio) +
                 ", σ_WT/σ_WR " + format_num_en(row.sd_ratio) + ", " + comparison +
                 ": the authors' power " + power_clause(row) + " (fixture: " +
                 format_num_en(row.expected) + " ± " + format_num_en(row.tolerance) + ")"},
            InferenceTarget::power, {}, std::move(values), "power", row.expected, row.tolerance));
    }
    return out;
}

}  // namespace sorvelt::pharma
