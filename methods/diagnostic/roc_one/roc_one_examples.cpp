// The published worked examples of "diagnostic-roc-auc-one": PASS chapter
// 260's three examples (powers at given sizes, sizes over the whole curve
// and over false-positive rates 0 to 0.2) and its fourth, Obuchowski &
// McClish's design read as a test; their Example 1 as an interval; and PASS
// chapter 261's interval widths for a continuous score. Each runs as a full
// computation in the catalogue's validation.

#include <array>
#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::choose;
using example::num;

// Turns tables of published results into fixtures, each pairing a set of entries with the number
// it must reproduce. Table rows flow through entries(), which fixes what the examples share, and
// the caller then adds the size, the target power or the half-width that its question needs.
// RocOne::fixtures() appends the tests first and the intervals second. The order of rows and
// pushes matters, because the unit tests look up several fixtures by position.
constexpr std::string_view pass_260 = "PASS chapter 260, Tests for One ROC Curve";

// The entries every example holds, the anticipated area entered.
RawValues entries(double auc_null, double auc, double non_diseased_ratio, double fpr_upper,
                  std::string_view data) {
    RawValues v = RawValues()
                      .set("auc_null", auc_null)
                      .set("auc", auc)
                      .set("non_diseased_ratio", non_diseased_ratio)
                      .set("sd_ratio", 1)
                      .set("fpr_lower", 0)
                      .set("fpr_upper", fpr_upper)
                      .set("alpha", 0.05)
                      .select_variant("effect", "auc");
    // The return value is dropped here, so the choice has to be stored in v itself for the next
    // call to carry it along.
    choose(v, "data", data);
    return choose(v, "tails", "two_sided");
}

// n counts the diseased alone: at R 2, a row with n 20 stands for 20 diseased and 40 non-diseased.
struct PowerRow {
    double n;
    double auc;
    double power;
};
// The first power, 0.04806, lies below alpha, an edge the unit tests check again. Adding or
// removing a row shifts the position of each later fixture.
constexpr std::array<PowerRow, 7> example_1 = {{
    {20, 0.825, 0.04806},
    {1000, 0.825, 0.72636},
    {2000, 0.825, 0.95496},
    {50, 0.85, 0.1834},
    {500, 0.85, 0.96287},
    {50, 0.9, 0.65634},
    {100, 0.9, 0.94738},
}};

struct SizeRow {
    double auc;
    double n;
};
constexpr std::array<SizeRow, 3> example_2 = {{{0.825, 1582}, {0.85, 381}, {0.9, 85}}};
// The same three areas as example_2 over a narrower range need more diseased, for instance 2663
// instead of 1582 at 0.825.
constexpr std::array<SizeRow, 3> example_3 = {{{0.825, 2663}, {0.85, 645}, {0.9, 144}}};

// width is the full interval from limit to limit, and n is the size of one group, as these rows
// run at R 1.
struct IntervalRow {
    double auc;
    double width;
    double n;
};
constexpr std::array<IntervalRow, 8> chapter_261 = {{
    {0.6, 0.05, 976},
    {0.7, 0.05, 830},
    {0.8, 0.05, 602},
    {0.9, 0.05, 314},
    {0.6, 0.1, 245},
    {0.7, 0.1, 208},
    {0.8, 0.1, 151},
    {0.9, 0.1, 79},
}};

void add_pass_260(std::vector<Fixture>& out) {
    for (const PowerRow& r : example_1) {
        // The tolerance is half a unit in the fifth decimal, the precision of the published
        // powers: 0.04806 accepts results from 0.048055 to 0.048065.
        out.push_back(example::expecting(
            {"pass-260-example-1-n" + num(r.n) + "-auc" + format_num_en(r.auc),
             std::string(pass_260),
             "Example 1: AUC₀ 0.8, AUC₁ " + num(r.auc) + ", rating data, B 1, R 2, " + num(r.n) +
                 " diseased => power " + num(r.power)},
            InferenceTarget::power, {},
            entries(0.8, r.auc, 2, 1, "rating").set(std::string(roc_one::axis), r.n), "power",
            r.power, 5e-6));
    }
    for (const SizeRow& r : example_2) {
        out.push_back(example::sized(
            {"pass-260-example-2-auc" + format_num_en(r.auc), std::string(pass_260),
             "Example 2: 90% power => " + num(r.n) + " diseased (twice as many non-diseased)"},
            {}, entries(0.8, r.auc, 2, 1, "rating").set("power_target", 0.9), r.n,
            std::string(roc_one::axis)));
    }
    for (const SizeRow& r : example_3) {
        // The area is still entered on the full-area scale, 0.825 and not 0.137; the partial areas
        // appear in the description alone.
        out.push_back(example::sized(
            {"pass-260-example-3-partial-auc" + format_num_en(r.auc), std::string(pass_260),
             "Example 3: the same over false-positive rates 0 to 0.20 (areas 0.128 against "
             "0.137, 0.146, 0.164) => " +
                 num(r.n) + " diseased"},
            {}, entries(0.8, r.auc, 2, 0.2, "rating").set("power_target", 0.9), r.n,
            std::string(roc_one::axis)));
    }
    // At 50% power the normal quantile of the power is 0, so the detectable difference equals z
    // standard errors, which is an interval's half-width. Hence 0.8495 − 0.7995 = 0.05, half the
    // length of 0.10.
    out.push_back(example::sized(
        {"pass-260-example-4-obuchowski-mcclish-162",
         "Obuchowski & McClish 1997, §6, through PASS 260 Example 4",
         "A 1.2 (AUC 0.7995), B 1, R 1.5, interval length 0.10 as a 50%-power test of a 0.05 "
         "difference => PASS's 162 diseased, 243 non-diseased; their 161 and 242 give a power "
         "just under 0.5"},
        {}, entries(0.7995, 0.8495, 1.5, 1, "rating").set("power_target", 0.5), 162,
        std::string(roc_one::axis)));
}

void add_intervals(std::vector<Fixture>& out) {
    // The area of the curve with A 1.2 and B 1.
    const double auc = dist::norm_cdf(1.2 / std::sqrt(2.0));
    // The last argument allows a gap of one participant, so the computed 160 passes against the
    // published 161. The null of 0.75 serves to form the difference and does not affect the width.
    out.push_back(example::expecting(
        {"obuchowski-mcclish-1997-example-1-161", "Obuchowski & McClish 1997, Stat Med 16:1529, §6",
         "MRI for cartilage abnormalities: A 1.2, B 1, R 1.5, a 95% interval of half-length 0.05 "
         "=> their 161 diseased with f 0.197 and g −0.118 rounded to three places; the exact f "
         "0.19682 and g −0.11809 give 160 (their 40 at 0.10 is 40 either way)"},
        InferenceTarget::precision, {},
        entries(0.75, auc, 1.5, 1, "rating").set("half_width_target", 0.05),
        std::string(roc_one::axis), 161, 1));
    // No gap is allowed here. Doubling the half-width divides the size by four, 160 / 4 = 40, and
    // R 1.5 gives the 60 non-diseased.
    out.push_back(
        example::expecting({"obuchowski-mcclish-1997-example-1-40", "Obuchowski & McClish 1997, §6",
                            "The same at a half-length of 0.10 => 40 diseased, 60 non-diseased"},
                           InferenceTarget::precision, {},
                           entries(0.75, auc, 1.5, 1, "rating").set("half_width_target", 0.1),
                           std::string(roc_one::axis), 40, 0));
    // The published width is halved because the engine's target is a half-width: 0.05 is entered
    // as 0.025.
    for (const IntervalRow& r : chapter_261) {
        out.push_back(example::precise(
            {"pass-261-example-1-auc" + format_num_en(r.auc) + "-w" + format_num_en(r.width),
             "PASS chapter 261, Confidence Intervals for the Area Under an ROC Curve",
             "Example 1: AUC " + num(r.auc) +
                 ", Hanley & McNeil's standard error, 95% interval "
                 "of width " +
                 num(r.width) + ", equal groups => " + num(r.n) + " per group"},
            {}, entries(0.55, r.auc, 1, 1, "continuous").set("half_width_target", r.width / 2), r.n,
            std::string(roc_one::axis)));
    }
}

}  // namespace

// Gives 14 fixtures from chapter 260 (7 + 3 + 3 + 1) and then 10 intervals (2 + 8), the 24 that
// the unit test counts.
std::vector<Fixture> RocOne::fixtures() const {
    std::vector<Fixture> out;
    add_pass_260(out);
    add_intervals(out);
    return out;
}

}  // namespace sorvelt::diagnostic
