// The Andersen–Gill design through its contract: the expected events in
// their closed forms (constant rate, accrual, a vanishing loss rate, a large
// shape), PASS's powers either side of its size, the refusals in their
// order, the unrounded size, the tails and frames, the conversions, the
// derived rows, the sentence and the published examples; and the expected
// events against quadrature of their defining integrals, generated offline
// (reference/make_andersen_gill_events.py), to 1e-10 relative, and at large
// shapes against mpmath (reference/make_andersen_gill_large_shape_events.py).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/rates/andersen_gill/andersen_gill.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using andersen_gill::expected_events;
using call_inputs::Inputs;
using call_inputs::power_of;
using refusal_text::refused_on;

const AndersenGill method;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// PASS's first example at a rate ratio of 0.4.
Inputs pass_example(double n) {
    Inputs in;
    in.nums = {{"log_rate_ratio", std::log(0.4)},
               {"weibull_shape", 0.9},
               {"weibull_scale", 1.2},
               {"loss_rate", 0.43},
               {"accrual_time", 0.5},
               {"follow_up_time", 1},
               {"dispersion_control", 0.83},
               {"dispersion_treatment", 0.83},
               {"alpha", 0.05}};
    in.sizes = {{"participants_per_group", n}};
    in.analysis.alpha = 0.05;
    return in;
}

TEST(AndersenGill, ExpectedEventsInTheirClosedForms) {
    struct Case {
        double scale, shape, loss, accrual, follow_up, m1, m2;
    };
    const Case cases[] = {
        // A constant rate, no loss, no accrual: ψτf and (ψτf)²/2.
        {1.2, 1, 0, 0, 1.5, 1.8, 1.8 * 1.8 / 2},
        // Accrual adds half its length to the average follow-up.
        {1.2, 1, 0, 0.5, 1, 1.2 * 1.25, nan},
        // No loss: ψτfᵏ and ψ²τf²ᵏ/2.
        {0.7, 1.7, 0, 0, 2, 0.7 * std::pow(2, 1.7), 0.49 * std::pow(2, 3.4) / 2},
    };
    for (const Case& c : cases) {
        const auto events = expected_events(c.scale, c.shape, c.loss, c.accrual, c.follow_up);
        EXPECT_NEAR(events.m1, c.m1, 1e-14 * c.m1) << c.shape << " " << c.accrual;
        if (!std::isnan(c.m2)) {
            EXPECT_NEAR(events.m2, c.m2, 1e-14 * c.m2) << c.shape;
        }
    }
}

TEST(AndersenGill, AVanishingLossRateOrALargeShapeStillExpectsEvents) {
    // Γ(k)P(k, δτf)/δᵏ is 0/0 for δ below about 1e-103 at k = 1.
    for (const double loss : {1e-110, 1e-200, 4.9e-324}) {
        const auto none = expected_events(1.1, 1, 0, 0.5, 1);
        const auto tiny = expected_events(1.1, 1, loss, 0.5, 1);
        EXPECT_NEAR(tiny.m1, none.m1, 1e-15 * none.m1) << loss;
        EXPECT_NEAR(tiny.m2, none.m2, 1e-15 * none.m2) << loss;
    }
    // And so is δ^(2k) at a shape of 200 with a loss of 0.1.
    const auto large = expected_events(1, 200, 0.1, 0.5, 1);
    EXPECT_TRUE(std::isfinite(large.m1) && large.m1 > 0);
    EXPECT_TRUE(std::isfinite(large.m2) && large.m2 > 0);
    Inputs in = pass_example(63);
    in.nums["loss_rate"] = 1e-200;
    in.nums["weibull_shape"] = 1;
    EXPECT_TRUE(method.power(in.context()));
}

TEST(AndersenGill, PassesPowersEitherSideOfItsSize) {
    EXPECT_NEAR(power_of(method, pass_example(63)), 0.902507, 5e-7);
    EXPECT_NEAR(power_of(method, pass_example(62)), 0.897962, 5e-7);
    // The size enters unrounded.
    const double between = power_of(method, pass_example(62.5));
    EXPECT_GT(between, power_of(method, pass_example(62)));
    EXPECT_LT(between, power_of(method, pass_example(63)));
}

TEST(AndersenGill, TheVarianceWithoutDispersionIsThePoissonProcesss) {
    Inputs in = pass_example(100);
    in.nums["dispersion_control"] = 0;
    in.nums["dispersion_treatment"] = 0;
    const double m1 = expected_events(1.2, 0.9, 0.43, 0.5, 1).m1;
    const double v = 2 / m1 + 2 / (0.4 * m1);
    const double z = std::sqrt(200 / v) * std::fabs(std::log(0.4));
    const double c = dist::norm_quantile(0.975);
    EXPECT_NEAR(power_of(method, in), dist::norm_cdf(z - c) + dist::norm_cdf(-z - c), 1e-14);
}

TEST(AndersenGill, AFallAndARiseOfOneSizeDiffer) {
    Inputs fall = pass_example(40);
    Inputs rise = fall;
    rise.nums["log_rate_ratio"] = -std::log(0.4);
    EXPECT_GT(std::fabs(power_of(method, fall) - power_of(method, rise)), 1e-3);
    // One-sided, each is tested in its own direction, whatever the frame's flag.
    for (Inputs* in : {&fall, &rise}) {
        in->choices["tails"] = "one_sided";
        const double one_sided = power_of(method, *in);
        EXPECT_GT(one_sided, 0.5);
        in->analysis.direction = Direction::lower_better;
        EXPECT_EQ(power_of(method, *in), one_sided);
    }
}

TEST(AndersenGill, RefusalsInTheirOrder) {
    Inputs in;
    in.choices["tails"] = "both";
    const char* not_finite = "log_rate_ratio: the log rate ratio must be finite";
    struct Step {
        const char* id;
        double bad, good;
        const char* answer;
    };
    const Step steps[] = {
        {"log_rate_ratio", inf, std::log(0.4), not_finite},
        {"weibull_shape", 0, 0.9,
         "weibull_shape: the Weibull shape must be a positive number, got 0"},
        {"weibull_scale", -1, 1.2,
         "weibull_scale: the Weibull scale must be a positive number, got \u22121"},
        {"follow_up_time", nan, 1,
         "follow_up_time: the follow-up time must be a positive number, got NaN"},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(refused_on(method.power(in.context())), std::string("missing ") + s.id);
        in.nums[s.id] = s.bad;
        EXPECT_EQ(refused_on(method.power(in.context())), s.answer);
        in.nums[s.id] = s.good;
    }
    // Accrual first when both it and the loss rate are negative.
    in.nums["accrual_time"] = -0.1;
    in.nums["loss_rate"] = -1;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "accrual_time: the accrual time must be zero or positive, got \u22120.1");
    in.nums["accrual_time"] = 0.5;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "loss_rate: the loss rate must be zero or positive, got \u22121");
    in.nums["loss_rate"] = 0.43;
    // A negative dispersion is reported before a bad allocation ratio.
    in.nums["allocation_ratio"] = 0;
    in.nums["dispersion_control"] = -0.2;
    in.nums["dispersion_treatment"] = inf;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "dispersion_control: a dispersion must be zero or positive, got \u22120.2");
    in.nums["dispersion_control"] = 0.83;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "dispersion_treatment: a dispersion must be zero or positive, got inf");
    in.nums["dispersion_treatment"] = 0.83;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "allocation_ratio: the allocation ratio must be positive");
    in.nums["allocation_ratio"] = 2;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing participants_per_group");
    in.sizes["participants_per_group"] = 0.5;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "participants_per_group: at least one subject per arm is required");
    in.sizes["participants_per_group"] = 144.5;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "two_sided";
    EXPECT_EQ(refused_on(method.power(in.context())), "answered");
    // A scale too small for any event to be expected in a double.
    in.nums["weibull_scale"] = 4.9e-324;
    in.nums["weibull_shape"] = 5;
    in.nums["follow_up_time"] = 0.01;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "weibull_scale: no events are expected under these inputs");
}

TEST(AndersenGill, TheMarginIsOnTheLogRatioScale) {
    Inputs in = pass_example(150);
    in.nums["log_rate_ratio"] = 0;
    in.analysis.frame.kind = FrameKind::non_inferiority;
    in.analysis.frame.margin = std::log(1.25);
    in.analysis.direction = Direction::lower_better;
    const auto events = expected_events(1.2, 0.9, 0.43, 0.5, 1);
    const double v =
        2 / events.m1 + 2 / events.m1 + 2 * events.m2 * (4 * 0.83) / (events.m1 * events.m1);
    const double expected =
        dist::norm_cdf(std::sqrt(300 / v) * std::log(1.25) - dist::norm_quantile(0.95));
    EXPECT_NEAR(power_of(method, in), expected, 1e-14);
}

TEST(AndersenGill, Conversions) {
    Inputs in;
    in.nums = {{"rate_ratio", 0.6}};
    EXPECT_DOUBLE_EQ(**method.to_canonical("effect", "rate_ratio", in.values()), std::log(0.6));
    in.nums["rate_ratio"] = 0;
    const auto refused = method.to_canonical("effect", "rate_ratio", in.values());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
              ComputeError::invalid_parameter("rate_ratio", "a rate ratio must be positive"));
    EXPECT_FALSE(method.to_canonical("shift", "rate_ratio", in.values()));
    EXPECT_FALSE(method.to_canonical("effect", "rate_treatment", in.values()));
    in.nums = {{"log_rate_ratio", std::log(0.6)}};
    EXPECT_DOUBLE_EQ(method.from_canonical("effect", "rate_ratio", in.values())->at(0).value, 0.6);
    EXPECT_FALSE(method.from_canonical("effect", "rate_treatment", in.values()));
}

TEST(AndersenGill, DerivedRows) {
    Inputs in = pass_example(62.4);
    in.nums["allocation_ratio"] = 2;
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 4u);
    const double m1 = expected_events(1.2, 0.9, 0.43, 0.5, 1).m1;
    EXPECT_EQ(rows[0].id, "events_per_control_subject");
    EXPECT_EQ(rows[0].value, m1);
    EXPECT_EQ(rows[1].id, "events_per_treatment_subject");
    EXPECT_NEAR(rows[1].value, 0.4 * m1, 1e-15);
    EXPECT_EQ(rows[2].id, "participants_group_2");
    EXPECT_EQ(rows[2].value, 126);
    EXPECT_EQ(rows[3].id, "expected_events");
    EXPECT_NEAR(rows[3].value, (63 + 0.4 * 126) * m1, 1e-12);
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 2u);
    for (const double follow_up : {0.0, nan}) {
        in.nums["follow_up_time"] = follow_up;
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty()) << follow_up;
    }
    in.nums.erase("follow_up_time");
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(AndersenGill, TheSentence) {
    Inputs in = pass_example(63);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_group", 63),
                             in.reported(), 0.902507),
        "A two-arm trial with recurrent events requires 63 control and 63 treatment "
        "subjects (126 in all), recruited over 0.5 and followed for at least 1 further "
        "unit of time, for the robust Wald test of the Andersen–Gill event-rate ratio to "
        "have 90.3% power at a two-sided significance level of 0.05 to detect a rate ratio "
        "of 0.4, given a control rate of Weibull shape 0.9 and scale 1.2, loss to "
        "follow-up at rate 0.43 and dispersions of 0.83 and 0.83 in the control and "
        "treatment arms (Tang and Fitzpatrick 2019; PASS chapter 660).");
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_group", 63, 70),
                             in.reported(), 0.902507),
        "Un essai à deux bras à événements récurrents requiert 63 sujets contrôles et 63 "
        "sujets traités (126 au total\u202F; 70 à recruter dans le bras contrôle après "
        "majoration pour les sorties d’étude), recrutés sur 0,5 et suivis pendant au moins "
        "1 unité de temps supplémentaire, pour que le test de Wald robuste du rapport des "
        "taux d’événements d’Andersen–Gill ait une puissance de 90,3\u202F% à un seuil de "
        "signification bilatéral de 0,05 pour détecter un rapport de taux de 0,4, pour un "
        "taux contrôle de Weibull de forme 0,9 et d’échelle 1,2, des perdus de vue au taux "
        "0,43 et des dispersions de 0,83 et 0,83 dans les bras contrôle et traité (Tang et "
        "Fitzpatrick 2019\u202F; PASS, chapitre 660).");
}

TEST(AndersenGill, ThePublishedExamples) {
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 130u);
    EXPECT_EQ(all[0].id, "pass-660-ex1-theta0.4");
    EXPECT_EQ(all[9].id, "pass-660-ex1-theta0.8-power");
    EXPECT_EQ(all[10].id, "pass-660-ex2-tang-fitzpatrick");
    EXPECT_EQ(all[11].id, "tang-2019-table-1-d1-kappa0.4-psi1.1-nu0.9-size");
    EXPECT_EQ(all[11].description,
              "κ 0.4, ψ 1.1, ν 0.9, rate ratio 0.6, loss 0.25, design 1, 1:1, two-sided 0.05, "
              "power 0.90 => 289 in all, 145 a group");
    EXPECT_EQ(all[13].id, "tang-2019-table-1-d1-kappa0.4-psi1.1-nu0.9-2to1-power");
    EXPECT_EQ(all[13].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(all.back().source,
              "Tang & Fitzpatrick 2019, corrected version (arXiv 2011.11026), Table 2 (printed p. "
              "6)");
    EXPECT_EQ(std::ranges::count_if(
                  all,
                  [](const Fixture& f) {
                      return f.id == "tang-2019-table-1-d1-kappa0.4-psi1.5-nu1.2-2to1-power";
                  }),
              0);
}

struct EventsRow {
    double scale, shape, loss, accrual, follow_up, m1, m2;
};

const EventsRow events_rows[] = {
#include "methods/rates/andersen_gill/tests/reference/andersen_gill_events.inc"
};

TEST(AndersenGill, ExpectedEventsAgreeWithQuadrature) {
    for (const EventsRow& row : events_rows) {
        const auto events =
            expected_events(row.scale, row.shape, row.loss, row.accrual, row.follow_up);
        EXPECT_NEAR(events.m1, row.m1, 1e-10 * row.m1)
            << row.shape << " " << row.loss << " " << row.accrual << " " << row.follow_up;
        EXPECT_NEAR(events.m2, row.m2, 1e-10 * row.m2)
            << row.shape << " " << row.loss << " " << row.accrual << " " << row.follow_up;
    }
}

struct LogEventsRow {
    double scale, shape, loss, accrual, follow_up, ln_m1, ln_m2;
};

const LogEventsRow large_shape_rows[] = {
#include "methods/rates/andersen_gill/tests/reference/andersen_gill_large_shape_events.inc"
};

// Shapes of 400 to 1e5 with δT from half the shape to one and a half times
// it: tᵏ, e^(−δt) and the incomplete gamma leave the range of a double, yet
// m₁ is near 1 (and m₂, where it is not beyond the largest double, agrees).
// The power of such a design is a power, not "no events are expected".
TEST(AndersenGill, ExpectedEventsAtLargeShapesAgreeWithHighPrecisionQuadrature) {
    const double ln_max = std::log(std::numeric_limits<double>::max());
    for (const LogEventsRow& row : large_shape_rows) {
        const auto events =
            expected_events(row.scale, row.shape, row.loss, row.accrual, row.follow_up);
        const std::string where = std::to_string(row.shape) + " " + std::to_string(row.loss) +
                                  " " + std::to_string(row.accrual);
        EXPECT_NEAR(std::log(events.m1), row.ln_m1, 1e-8) << where;
        if (row.ln_m2 < ln_max - 1) {
            EXPECT_NEAR(std::log(events.m2), row.ln_m2, 1e-8) << where;
        } else {
            EXPECT_EQ(events.m2, std::numeric_limits<double>::infinity()) << where;
        }
        Inputs in = pass_example(60);
        in.nums["weibull_scale"] = row.scale;
        in.nums["weibull_shape"] = row.shape;
        in.nums["loss_rate"] = row.loss;
        in.nums["accrual_time"] = row.accrual;
        in.nums["follow_up_time"] = row.follow_up;
        for (const double dispersion : {0.0, 0.83}) {
            in.nums["dispersion_control"] = in.nums["dispersion_treatment"] = dispersion;
            const auto power = method.power(in.context());
            ASSERT_TRUE(power) << where << ": " << power.error().text();
            EXPECT_TRUE(*power >= 0 && *power <= 1) << where << " " << *power;
        }
    }
}

const LogEventsRow beyond_double_rows[] = {
#include "methods/rates/andersen_gill/tests/reference/andersen_gill_beyond_double_events.inc"
};

// Events beyond the largest double (reference/
// make_andersen_gill_beyond_double_events.py: a shape of 6000 followed to
// 4000 with a loss rate of 1 expects some e^45773 events) are many, not
// none: m₁ is ∞ but its logarithm agrees with mpmath's to 1e-8, as at the
// large shapes above (the worst row is off by 2e-9), and the power is formed
// from the logarithms.
TEST(AndersenGill, EventsBeyondTheLargestDoubleKeepTheirLogarithms) {
    for (const LogEventsRow& row : beyond_double_rows) {
        const auto events =
            expected_events(row.scale, row.shape, row.loss, row.accrual, row.follow_up);
        const std::string where = std::to_string(row.scale) + " " + std::to_string(row.shape);
        EXPECT_EQ(events.m1, inf) << where;
        EXPECT_NEAR(events.ln_m1, row.ln_m1, 1e-8) << where;
        EXPECT_NEAR(events.ln_m2, row.ln_m2, 1e-8) << where;
        Inputs in = pass_example(60);
        in.nums["weibull_scale"] = row.scale;
        in.nums["weibull_shape"] = row.shape;
        in.nums["loss_rate"] = row.loss;
        in.nums["accrual_time"] = row.accrual;
        in.nums["follow_up_time"] = row.follow_up;
        in.nums["dispersion_control"] = in.nums["dispersion_treatment"] = 0;
        // Without dispersion the variance 1/((1 − p)m₁) + 1/(pθm₁) vanishes.
        EXPECT_EQ(power_of(method, in), 1.0) << where;
    }
    // A constant rate whose ψτf passes the largest double: m₂/m₁² is ½, so
    // the variance per subject is the dispersions' φ₀/(1 − p) + φ₁/p alone,
    // as the negative-binomial limit has it.
    Inputs in = pass_example(5);
    in.nums["weibull_scale"] = 1e300;
    in.nums["weibull_shape"] = 1;
    in.nums["loss_rate"] = 0;
    in.nums["accrual_time"] = 0;
    in.nums["follow_up_time"] = 1e10;
    const double shift = std::sqrt(10.0) * -std::log(0.4) / std::sqrt(0.83 * 4);
    const double z = dist::norm_quantile(0.975);
    const auto power = method.power(in.context());
    ASSERT_TRUE(power) << power.error().text();
    EXPECT_NEAR(*power, dist::norm_cdf(shift - z) + dist::norm_cdf(-shift - z), 1e-13);
}

}  // namespace
}  // namespace sorvelt::rates
