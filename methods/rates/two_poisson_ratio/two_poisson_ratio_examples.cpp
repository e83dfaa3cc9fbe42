// The published worked examples of "rates-two-poisson-ratio": Gu et al.'s
// W5 as PASS chapter 437 prints it, Ng and Tang's three statistics, Zhu's
// regression under superiority and non-inferiority (PASS chapters 546 and
// 456, Zhu 2017) and Stucke and Kieser's non-inferiority sizes at three
// allocations, each a size run as a full computation by the catalogue's
// validation.

#include <array>
#include <cmath>
#include <string>

#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::rates {
namespace {

using example::choose;
using example::fixed;
using example::num;

// Sizes in the fixtures are counts on this axis. It carries the control group's count when
// allocation is unequal, as with the 8590 controls of Gu's second example.
constexpr std::string_view axis = "participants_per_group";

std::string whole(double n) {
    return fixed(n, 0);
}

// Fills in the axis, so the callers below pass just texts, modifiers, values and the published
// count. The by-value parameters are moved on, which lets a caller hand over a temporary or keep
// its own copy.
Fixture sized(example::Texts texts, std::vector<std::string> modifiers, RawValues values,
              double n) {
    return example::sized(std::move(texts), std::move(modifiers), std::move(values), n,
                          std::string(axis));
}

// The common entries: the effect as a rate ratio, the level and the power.
RawValues entered(double rate_control, double ratio, double alpha, double power) {
    // The variant selected for "effect" and the input that is set belong together: the ratio
    // counts as the effect because rate_ratio is the chosen form.
    return RawValues()
        .set("rate_control", rate_control)
        .set("rate_ratio", ratio)
        .set("alpha", alpha)
        .set("power_target", power)
        .select_variant("effect", "rate_ratio");
}

RawValues exposures(RawValues v, double t) {
    return std::move(v.set("exposure_control", t).set("exposure_treatment", t));
}

RawValues gu(double ratio) {
    // No test statistic is chosen here, so these rows run the schema's default,
    // variance_stabilised, and would follow a change of that default.
    RawValues v = exposures(entered(0.0005, ratio, 0.05, 0.9), 2);
    choose(v, "tails", "one_sided");
    return v;
}

void add_gu(std::vector<Fixture>& out) {
    // Each row is a rate ratio and its size per group. Ratio 2 with 29737 controls gives mu1 =
    // 29737 × 2 × 0.0005 = 29.737, and the variance-stabilised branch yields (5.487 × 0.5858 −
    // 1.645) / 1.2247 = 1.2816, a power of 0.900.
    constexpr std::array<std::pair<double, double>, 5> rows = {
        {{2, 29737}, {3, 10777}, {4, 6364}, {5, 4513}, {6, 3514}}};
    for (const auto& [ratio, n] : rows) {
        out.push_back(
            sized({"pass-437-ex1-rr" + num(ratio), "PASS chapter 437, Example 1 (printed p. 437-7)",
                   "W5, control rate 0.0005 per year, two years' exposure, rate ratio " +
                       num(ratio) + ", one-sided 0.05, 90% power => " + whole(n) + " per group"},
                  {}, gu(ratio), n));
    }
    // Unequal allocation needs both the modifier's name and its value. At 0.5 the 8590 controls go
    // with 4295 treated subjects, so rho is 2 and mu1 is 8.59.
    out.push_back(sized({"pass-437-ex2-gu-8590",
                         "PASS chapter 437, Example 2, validating Gu et al. 2008 p. 295 (printed "
                         "p. 437-11)",
                         "W5, rate ratio 4, allocation 1:0.5, one-sided 0.05, 90% power => 8590 "
                         "controls (the paper's 8627 came from two-decimal rounding; the authors "
                         "confirmed 8590)"},
                        {"allocation"}, gu(4).set("allocation_ratio", 0.5), 8590));
}

void add_ng_tang(std::vector<Fixture>& out) {
    struct Row {
        std::string_view statistic;
        double events;
        // Empty where the row has an event count but no group size; such a row yields one fixture
        // instead of two.
        std::optional<double> n;
    };
    // The two count statistics share a size because, at a null ratio of 1 with equal groups and
    // exposures, the constrained formula reduces to the unconstrained one. Here 10705 × 3 × 0.0008
    // = 25.692 expected control events, listed as 25.69.
    const std::array<Row, 3> rows = {{{"unconstrained_mle", 25.69, 10705},
                                      {"constrained_mle", 25.69, 10705},
                                      {"log_unconstrained", 26.74, std::nullopt}}};
    for (const Row& row : rows) {
        RawValues v = exposures(entered(0.0008, 2, 0.05, 0.9), 3);
        choose(v, "method", row.statistic);
        choose(v, "tails", "one_sided");
        const std::string statistic(row.statistic);
        const std::string description =
            statistic +
            ", control 0.0008 per year, three years each, rate ratio 2, one-sided "
            "0.05, 90% power => λ₀ " +
            num(row.events) + (row.n ? ", " + whole(*row.n) + " per group" : "");
        const std::string source = "Ng & Tang 2005, Stat Med 24:955-965, §4 (printed pp. 961-962)";
        // Checks the expected control events rather than the size. The values are not moved from
        // here because the size fixture below may use them again.
        out.push_back(example::expecting(
            {"ng-tang-2005-s4-" + statistic + "-events", source, description},
            InferenceTarget::sample_size, {}, v, "expected_events_control", row.events, 0.005));
        if (row.n) {
            out.push_back(sized({"ng-tang-2005-s4-" + statistic + "-size", source, description}, {},
                                v, *row.n));
        }
    }
}

// Zhu's regression statistic under the frame modifier, lower rates better.
RawValues zhu(double rate_control, double ratio, double margin, std::string_view frame,
              double power) {
    // The level is 0.025 for each caller, and null_variance keeps its default unless a caller sets
    // it. With lower rates better, the ratio has to lie below the margin for the test to gain
    // power.
    RawValues v = entered(rate_control, ratio, 0.025, power).set("margin", margin);
    choose(v, "method", "regression");
    choose(v, "frame", frame);
    choose(v, "direction", "lower_better");
    return v;
}

void add_zhu_superiority(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 3> rows = {{{1.4, 62}, {1.6, 150}, {1.8, 702}}};
    for (const auto& [treatment, n] : rows) {
        // Rows hold the treatment rate, so the ratio is derived: 1.4 / 2.2 = 0.636 against the
        // margin 0.9. The variance per control is 1.5 × (1/5.5 + 1/3.5) = 0.701, and 62 is the
        // first whole size to reach 90%. Rate 1.8 lies much nearer the margin and needs 702.
        RawValues v = exposures(zhu(2.2, treatment / 2.2, 0.9, "superiority_margin", 0.9), 2.5)
                          .set("dispersion", 1.5);
        out.push_back(sized(
            {"pass-546-ex1-l" + num(treatment), "PASS chapter 546, Example 1 (printed p. 546-4)",
             "Zhu's regression, dispersion 1.5, exposure 2.5, control 2.2, "
             "treatment " +
                 num(treatment) + ", H1: ratio < 0.9, one-sided 0.025, 90% power => " + whole(n) +
                 " per group"},
            {"frame"}, std::move(v), n));
    }
}

void add_zhu_example(std::vector<Fixture>& out) {
    // One design under two null variances: v0 is 2.1176 with true_rates and 2.1225 with
    // restricted_mle, which accounts for the three extra subjects.
    constexpr std::array<std::pair<std::string_view, double>, 2> rows = {
        {{"true_rates", 2450}, {"restricted_mle", 2453}}};
    for (const auto& [option, n] : rows) {
        RawValues v =
            exposures(zhu(1.5, 1, 1.1, "non_inferiority", 0.9), 0.85).set("dispersion", 1.35);
        choose(v, "null_variance", option);
        out.push_back(
            sized({"pass-546-ex2-zhu-" + std::string(option),
                   "PASS chapters 546 and 456, Example 2, validating Zhu 2017 p. 109",
                   "Zhu's example: equal rates 1.5, dispersion 1.35, exposure 0.85, "
                   "non-inferiority ratio 1.1 (lower better), one-sided 0.025, 90% "
                   "power, " +
                       std::string(option) + " null variance => " + whole(n) + " per group"},
                  {"frame"}, std::move(v), n));
    }
}

void add_zhu_non_inferiority(std::vector<Fixture>& out) {
    // Dispersion is left at its default of 1. The size climbs as the treatment rate moves towards
    // 2.64, where the ratio would equal the margin 1.2.
    constexpr std::array<std::pair<double, double>, 7> rows = {
        {{1.8, 29}, {1.9, 39}, {2.0, 53}, {2.1, 75}, {2.2, 115}, {2.3, 197}, {2.4, 404}}};
    for (const auto& [treatment, n] : rows) {
        out.push_back(sized(
            {"pass-460-ex1-l" + num(treatment), "PASS chapter 456, Example 1 (printed p. 456-5)",
             "Zhu's regression, exposure 2.5, control 2.2, treatment " + num(treatment) +
                 ", non-inferiority ratio 1.2, one-sided 0.025, 90% power => " + whole(n) +
                 " per group"},
            {"frame"}, exposures(zhu(2.2, treatment / 2.2, 1.2, "non_inferiority", 0.9), 2.5), n));
    }
}

void add_stucke_kieser(std::vector<Fixture>& out) {
    struct Row {
        double rate, margin, allocation, n;
    };
    constexpr double two_thirds = 2.0 / 3.0;
    // Sizes are control counts at the default exposure of 1. For the first row the variance per
    // control is 1/0.1 + 1/(0.1 × 2/3) = 25, so 409 controls give ln 2 × √409 / 5 − 1.96 = 0.844,
    // just over the 0.842 that 80% power needs.
    constexpr std::array<Row, 15> rows = {{{0.1, 2, two_thirds, 409},
                                           {0.2, 2, two_thirds, 205},
                                           {0.1, 2, 1, 327},
                                           {0.2, 2, 1, 164},
                                           {0.1, 2, 1.5, 273},
                                           {0.2, 2, 1.5, 137},
                                           {0.6, 1.5, two_thirds, 199},
                                           {1, 1.5, two_thirds, 120},
                                           {3, 1.5, two_thirds, 40},
                                           {0.6, 1.5, 1, 160},
                                           {1, 1.5, 1, 96},
                                           {3, 1.5, 1, 32},
                                           {0.6, 1.5, 1.5, 133},
                                           {1, 1.5, 1.5, 80},
                                           {3, 1.5, 1.5, 27}}};
    for (const Row& row : rows) {
        RawValues v = zhu(row.rate, 1, row.margin, "non_inferiority", 0.8);
        std::vector<std::string> modifiers = {"frame"};
        // Equal groups run without the allocation modifier. The comparison has a tolerance because
        // the ratios are doubles.
        if (std::fabs(row.allocation - 1) > 1e-12) {
            v.set("allocation_ratio", row.allocation);
            modifiers.push_back("allocation");
        }
        // Rate and margin repeat across the three allocations, so the allocation is needed to keep
        // the ids distinct.
        out.push_back(sized({"pass-460-ex3-stucke-r" + num(row.rate) + "-m" + num(row.margin) +
                                 "-a" + fixed(row.allocation, 3),
                             "PASS chapter 456, Example 3, validating Stucke & Kieser 2013 "
                             "(printed pp. 456-10 to 456-11)",
                             "Equal rates " + num(row.rate) + ", non-inferiority ratio " +
                                 num(row.margin) + ", allocation " + fixed(row.allocation, 3) +
                                 ", one-sided 0.025, 80% power => " + whole(row.n) + " controls"},
                            std::move(modifiers), std::move(v), row.n));
    }
}

}  // namespace

std::vector<Fixture> TwoPoissonRatio::fixtures() const {
    std::vector<Fixture> out;
    // 6 + 5 + 3 + 2 + 7 + 15 = 38 fixtures. A figure that lags behind the rows costs a
    // reallocation, not a wrong result.
    out.reserve(38);
    add_gu(out);
    add_ng_tang(out);
    add_zhu_superiority(out);
    add_zhu_example(out);
    add_zhu_non_inferiority(out);
    add_stucke_kieser(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::rates
