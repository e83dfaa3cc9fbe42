// The published worked examples of "rates-negative-binomial-ratio": Zhu and
// Lakkis's Table I as PASS chapter 438 prints it, the asthma example in
// PASS and in Machin et al., and the non-inferiority sizes of PASS chapter
// 458 with Zhu's own example under three null variances, each a size run as
// a full computation by the catalogue's validation.

#include <array>
#include <string>

#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::rates {
namespace {

using example::choose;
using example::fixed;
using example::num;

// Fixes the size axis for the whole set, so n is the control group's count in each example.
Fixture sized(example::Texts texts, std::vector<std::string> modifiers, RawValues values,
              double n) {
    return example::sized(std::move(texts), std::move(modifiers), std::move(values), n,
                          "participants_per_group");
}

// Six doubles in a row are told apart by position alone, so check the order at each call. The
// effect is entered as a plain ratio with its variant selected, not as the log ratio that the
// power calculation reads. Allocation and sidedness are left unset, so the examples also rest on
// what applies when those are absent.
RawValues entered(double rate_control, double ratio, double dispersion, double exposure,
                  double alpha, double power, std::string_view null_variance) {
    RawValues v = RawValues()
                      .set("rate_control", rate_control)
                      .set("rate_ratio", ratio)
                      .set("dispersion", dispersion)
                      .set("mean_exposure", exposure)
                      .set("alpha", alpha)
                      .set("power_target", power)
                      .select_variant("effect", "rate_ratio");
    choose(v, "null_variance", null_variance);
    return v;
}

void add_zhu_lakkis_table_1(std::vector<Fixture>& out) {
    // n[i] belongs to dispersions[i], so the columns of the table and the dispersion list must
    // keep the same order.
    struct Row {
        double rate, ratio;
        std::array<double, 4> n;
    };
    constexpr std::array<double, 4> dispersions = {0.4, 0.7, 1.0, 1.5};
    // The first size can be followed by hand. The variance under the alternative is 4.4275 and the
    // pooled one 4/(1.48 × 0.75) + 0.8 = 4.4036. Then (1.95996 × √4.4036 + 0.84162 × √4.4275)² /
    // ln(0.85)² is about 1310.7, which rounds up to 1311.
    constexpr std::array<Row, 8> rows = {{{0.8, 0.85, {1311, 1490, 1668, 1965}},
                                          {0.8, 1.15, {1570, 1811, 2052, 2454}},
                                          {1, 0.85, {1097, 1275, 1453, 1750}},
                                          {1, 1.15, {1320, 1561, 1802, 2204}},
                                          {1.2, 0.85, {954, 1132, 1310, 1607}},
                                          {1.2, 1.15, {1154, 1395, 1636, 2038}},
                                          {1.4, 0.85, {851, 1030, 1208, 1505}},
                                          {1.4, 1.15, {1035, 1276, 1517, 1919}}}};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < dispersions.size(); ++i) {
            const double kappa = dispersions[i];
            // Rate, ratio and dispersion together make the id, which keeps the 32 ids of this
            // table apart.
            out.push_back(sized(
                {"pass-438-ex1-l" + num(row.rate) + "-rr" + num(row.ratio) + "-k" + num(kappa),
                 "PASS chapter 438, Example 1, Zhu & Lakkis 2014 Table I (printed p. 438-8)",
                 "Control rate " + num(row.rate) + ", rate ratio " + num(row.ratio) +
                     ", dispersion " + num(kappa) +
                     ", exposure 0.75, pooled-rate null variance, two-sided 0.05, 80% power => " +
                     fixed(row.n[i], 0) + " per group"},
                {}, entered(row.rate, row.ratio, kappa, 0.75, 0.05, 0.8, "pooled_rate"), row.n[i]));
        }
    }
}

// One design under two null variances, so the gap between 1131 and 1137 comes from that choice
// alone.
void add_asthma(std::vector<Fixture>& out) {
    struct Row {
        std::string_view option;
        double n;
        std::string_view source;
    };
    constexpr std::array<Row, 2> rows = {
        {{"pooled_rate", 1131,
          "PASS chapter 438, Example 2, validating Zhu & Lakkis 2014 pp. 382-384 (printed p. "
          "438-16)"},
         {"true_rates", 1137, "Machin, Campbell, Tan & Tan 2018, Example 6.3 (printed p. 89)"}}};
    for (const Row& row : rows) {
        // Copied into a string because the joins below use +, which needs a std::string and not a
        // view.
        const std::string option(row.option);
        out.push_back(sized(
            {"asthma-exacerbations-" + option, std::string(row.source),
             "Placebo rate 0.66, rate ratio 0.8, dispersion 0.8, exposure 0.9, " + option +
                 " null variance, two-sided 0.05, 90% power => " + fixed(row.n, 0) + " per group"},
            {}, entered(0.66, 0.8, 0.8, 0.9, 0.05, 0.9, row.option), row.n));
    }
}

// A non-inferiority frame with a ratio margin, lower rates better.
RawValues non_inferior(RawValues v, double margin) {
    // The margin is a rate ratio, not a log: 1.2 tolerates a treatment rate up to 20% above
    // control. Callers must also list the "frame" modifier on the fixture, as this function sets
    // the values but not the modifier.
    v.set("margin", margin);
    choose(v, "frame", "non_inferiority");
    choose(v, "direction", "lower_better");
    return v;
}

void add_non_inferiority(std::vector<Fixture>& out) {
    constexpr std::array<double, 7> treatments = {1.8, 1.9, 2.0, 2.1, 2.2, 2.3, 2.4};
    struct Row {
        double kappa;
        std::array<double, 7> n;  // 0 where the chapter prints no size
    };
    constexpr std::array<Row, 3> rows = {{{0.2, {58, 77, 107, 155, 242, 418, 866}},
                                          {0.25, {65, 87, 121, 176, 273, 474, 982}},
                                          {0.3, {72, 97, 134, 0, 0, 0, 0}}}};
    for (const Row& row : rows) {
        // The loop ends at the first 0 and does not skip over it, so a size placed after a 0 would
        // never be run. The three rows give 7, 7 and 3 examples.
        for (std::size_t i = 0; i < treatments.size() && row.n[i] > 0; ++i) {
            // This is the treatment group's rate, while the method takes a ratio, hence x / 2.2
            // below. Sizes climb as x nears the margin rate of 1.2 × 2.2 = 2.64: at dispersion 0.2
            // the rate 1.8 needs 58 per group and 2.4 needs 866.
            const double x = treatments[i];
            const std::string n = fixed(row.n[i], 0);
            const std::string description =
                row.kappa == 0.3
                    ? "The same at dispersion 0.30, treatment " + num(x) + " => " + n + " per group"
                    : "Non-inferiority ratio 1.2 (higher rates worse), control 2.2, treatment " +
                          num(x) + ", dispersion " + num(row.kappa) +
                          ", exposure 2.5, anticipated-rate variance, one-sided 0.025, 90% power "
                          "=> " +
                          n + " per group";
            out.push_back(sized(
                {"pass-458-ex1-k" + num(row.kappa) + "-l" + num(x),
                 "PASS chapter 458, Example 1 (printed p. 458-5)", description},
                {"frame"},
                non_inferior(entered(2.2, x / 2.2, row.kappa, 2.5, 0.025, 0.9, "true_rates"), 1.2),
                row.n[i]));
        }
    }
}

void add_zhu_example(std::vector<Fixture>& out) {
    // The true ratio is 1 but the null ratio is 1.1. With a null ratio of 1 the pooled and
    // restricted variances would coincide; here they part, giving 2373 and 2372. This is the group
    // of examples that exercises restricted_mle.
    constexpr std::array<std::pair<std::string_view, double>, 3> rows = {
        {{"true_rates", 2370}, {"pooled_rate", 2373}, {"restricted_mle", 2372}}};
    for (const auto& [option, n] : rows) {
        out.push_back(sized(
            {"pass-458-ex2-zhu-" + std::string(option),
             "PASS chapter 458, Example 2, validating Zhu 2017 (printed pp. 458-10 to 458-11)",
             "Zhu's example: equal rates 1.5, dispersion 0.24, exposure 0.85, non-inferiority "
             "ratio 1.1, one-sided 0.025, 90% power, " +
                 std::string(option) + " null variance => " + fixed(n, 0) + " per group"},
            {"frame"}, non_inferior(entered(1.5, 1, 0.24, 0.85, 0.025, 0.9, option), 1.1), n));
    }
}

}  // namespace

std::vector<Fixture> NegativeBinomialRatio::fixtures() const {
    std::vector<Fixture> out;
    // 32 from the table, 2 for asthma, 17 for non-inferiority and 3 for Zhu's example. It merely
    // reserves room, so a stale number costs a reallocation and not a wrong result.
    out.reserve(54);
    add_zhu_lakkis_table_1(out);
    add_asthma(out);
    add_non_inferiority(out);
    add_zhu_example(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::rates
