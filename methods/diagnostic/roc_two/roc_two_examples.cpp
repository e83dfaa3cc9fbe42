// The published worked examples of the two ROC-area comparisons. Paired:
// PASS chapter 265's Examples 1 to 3 (powers at given sizes, sizes over the
// whole curve and over false-positive rates 0 to 0.2) and Obuchowski &
// McClish's mammography design (its Example 4). Separate samples: its
// Example 5 and Hanley & McNeil's Table III behind it. Each runs as a full
// computation in the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/roc_two/roc_two.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::choose;
using example::num;

constexpr std::string_view pass_265 = "PASS chapter 265, Tests for Two ROC Curves";

// Builds the inputs that the paired and separate examples share: binormal slope 1, the whole curve
// and α 0.05. Test 2 is entered through the "auc_2" variant, as the sources print two areas, so
// running a fixture also exercises the conversion to the canonical difference. The first call to
// choose drops its result and relies on v being changed in place.
RawValues entries(double auc_1, double auc_2, double non_diseased_ratio, std::string_view data,
                  std::string_view tails) {
    RawValues v = RawValues()
                      .set("auc_1", auc_1)
                      .set("auc_2", auc_2)
                      .set("non_diseased_ratio", non_diseased_ratio)
                      .set("sd_ratio", 1)
                      .set("fpr_lower", 0)
                      .set("fpr_upper", 1)
                      .set("alpha", 0.05)
                      .select_variant("effect", "auc_2");
    choose(v, "data", data);
    return choose(v, "tails", tails);
}

// Test 1 at 0.8, rating data, B 1, R 2, both correlations 0.6, two-sided.
RawValues paired(double auc_2) {
    // Gives neither a size nor a target power, so each caller adds "diseased" for a power example
    // or "power_target" for a size example.
    return entries(0.8, auc_2, 2, "rating", "two_sided")
        .set("correlation_diseased", 0.6)
        .set("correlation_non_diseased", 0.6);
}

// Areas 0.70 and 0.75, a continuous score, equal groups, one-sided.
RawValues separate() {
    // No correlations are set here, because the schema has those parameters only for the paired
    // design.
    return entries(0.7, 0.75, 1, "continuous", "one_sided");
}

struct PowerRow {
    double n;
    double auc_2;
    double power;
};
// The powers are printed to four decimals, hence the tolerance of 5e-5 where they are checked,
// half a unit in the last place.
constexpr std::array<PowerRow, 6> example_1 = {{
    {20, 0.825, 0.0501},
    {2000, 0.825, 0.909},
    {50, 0.85, 0.1737},
    {500, 0.85, 0.9116},
    {50, 0.9, 0.5494},
    {100, 0.9, 0.8496},
}};

struct SizeRow {
    double auc_2;
    double n;
};
constexpr std::array<SizeRow, 3> example_2 = {{{0.825, 1937}, {0.85, 480}, {0.9, 117}}};
// Same areas as example_2, solved over false-positive rates 0 to 0.2. The narrower range roughly
// doubles the size: at 0.85 it goes from 480 diseased to 1012.
constexpr std::array<SizeRow, 3> example_3 = {{{0.825, 4095}, {0.85, 1012}, {0.9, 242}}};

struct SeparateRow {
    double n;
    double power;
};
constexpr std::array<SeparateRow, 3> example_5 = {{{652, 0.8003}, {897, 0.9001}, {1129, 0.9501}}};

// n is the diseased count of one test, the size axis of the separate design, not the total over
// both samples.
struct TableRow {
    double power;
    double published;
    double exact;
};
// Only the published size is asserted. The exact size goes into the description, to explain the
// gap between the two: 897 against 899 at 90% power.
constexpr std::array<TableRow, 3> table_iii = {
    {{0.8, 652, 653}, {0.9, 897, 899}, {0.95, 1131, 1131}}};

// The order of the fixtures matters, since the tests read them by position: the six powers come
// first, then the three whole-curve sizes, so index 9 is the first partial-range size, and the 218
// non-diseased come last. That makes 6 + 3 + 3 + 2 = 14, a count the tests also check.
std::vector<Fixture> paired_examples() {
    std::vector<Fixture> out;
    for (const PowerRow& r : example_1) {
        out.push_back(
            example::expecting({"pass-265-example-1-n" + num(r.n) + "-auc" + format_num_en(r.auc_2),
                                std::string(pass_265),
                                "Example 1: AUC₁ 0.8, AUC₂ " + num(r.auc_2) +
                                    ", rating data, B 1, R 2, correlations 0.6, " + num(r.n) +
                                    " diseased => power " + num(r.power)},
                               InferenceTarget::power, {}, paired(r.auc_2).set("diseased", r.n),
                               "power", r.power, 5e-5));
    }
    for (const SizeRow& r : example_2) {
        out.push_back(example::sized(
            {"pass-265-example-2-auc" + format_num_en(r.auc_2), std::string(pass_265),
             "Example 2: 90% power => " + num(r.n) + " diseased"},
            {}, paired(r.auc_2).set("power_target", 0.9), r.n, "diseased"));
    }
    for (const SizeRow& r : example_3) {
        out.push_back(example::sized(
            {"pass-265-example-3-partial-auc" + format_num_en(r.auc_2), std::string(pass_265),
             "Example 3: over false-positive rates 0 to 0.20 => " + num(r.n) + " diseased"},
            {}, paired(r.auc_2).set("fpr_upper", 0.2).set("power_target", 0.9), r.n, "diseased"));
    }
    // Obuchowski & McClish's transformed partial areas, test 2 the weaker.
    const auto mammography = [] {
        // Starts from the paired inputs and then replaces the 0.8 of test 1. The difference
        // becomes 0.819444 − 0.922222 = −0.102778, so this design also covers sizing in the
        // negative direction.
        return RawValues(paired(0.819444))
            .set("auc_1", 0.922222)
            .set("fpr_upper", 0.2)
            .set("power_target", 0.8);
    };
    out.push_back(example::sized(
        {"obuchowski-mcclish-1997-example-2-109",
         "Obuchowski & McClish 1997, Stat Med 16:1529, §7 (PASS 265 Example 4)",
         "Mammography: transformed partial areas 0.9222 and 0.8194 over 0–0.20 (A 2.6 and 1.9), "
         "B 1, R 2, correlations 0.6, two-sided 0.05, 80% power => 109 diseased, 218 "
         "non-diseased"},
        {}, mammography(), 109, "diseased"));
    // The same inputs as the fixture before, checked on a derived row instead of the solved size:
    // 109 diseased at R 2 give 218, a whole number, hence a tolerance of 0.
    out.push_back(example::expecting(
        {"obuchowski-mcclish-1997-example-2-218", "Obuchowski & McClish 1997, §7",
         "The 218 non-diseased of the same design"},
        InferenceTarget::sample_size, {}, mammography(), "non_diseased", 218, 0));
    return out;
}

std::vector<Fixture> separate_examples() {
    std::vector<Fixture> out;
    for (const SeparateRow& r : example_5) {
        // The tolerance of 0.0009 is wider than for the paired powers because it has to cover the
        // 8.1e-4 by which the printed formula falls short of PASS.
        out.push_back(example::expecting(
            {"pass-265-example-5-n" + num(r.n), std::string(pass_265),
             "Example 5: areas 0.70 against 0.75, continuous score, equal groups, one-sided "
             "0.05, " +
                 num(r.n) + " per group => PASS's power " + num(r.power) +
                 "; the printed Hanley & McNeil formula gives up to 8.1e-4 less"},
            InferenceTarget::power, {}, separate().set("diseased_per_test", r.n), "power", r.power,
            0.0009));
    }
    for (const TableRow& r : table_iii) {
        // A tolerance of 2 participants is the smallest whole number that admits all three rows:
        // the exact sizes lie 1, 2 and 0 above the published ones.
        out.push_back(example::expecting(
            {"hanley-mcneil-1982-table-iii-power" + format_num_en(r.power),
             "Hanley & McNeil 1982, Radiology 143:29, Table III (PASS 265 Example 5)",
             "Areas 0.70 against 0.75, continuous score, equal groups, one-sided 0.05, " +
                 num(r.power) + " power => their " + num(r.published) +
                 " per group from equation (3) with z to two places; the exact quantiles give " +
                 num(r.exact) + " (PASS prints 652, 897, 1129)"},
            InferenceTarget::sample_size, {}, separate().set("power_target", r.power),
            "diseased_per_test", r.published, 2));
    }
    return out;
}

}  // namespace

// The two designs have different size axes and parameters, so each one returns only the examples
// that its own schema can take.
std::vector<Fixture> RocTwo::fixtures() const {
    return design_ == RocDesign::paired ? paired_examples() : separate_examples();
}

}  // namespace sorvelt::diagnostic
