// The entries of a parameterisation variant that the methods convert to the
// value they compute with. Across the catalogue, no entry in its range beside
// a published example's other values is refused as lost in its conversion;
// and the two conversions that fold a share p and 1 − p onto one value (the
// spread √(p(1 − p)) of a Cox model's binary covariate, the noncentrality
// 12(k − 1)(p − ½)²/k² of a Kruskal–Wallis group apart) give, through
// `ulvarn compute`, the size of the closed form at every share, the same for
// p and 1 − p, with the share shown as entered. The closed forms are written
// here with Boost.Math's normal, chi-square and noncentral chi-square laws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "core/contract/fixture.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;

// Points across a range: 65 spread evenly over a bounded one, ends included
// where the range holds them; from a finite end, that end plus or minus
// 10^j for j from −6 to 6 by quarters; with neither, ±10^j and 0. Whole
// numbers only for a whole parameter.
std::vector<double> across(const Bounds& bounds, bool whole) {
    std::vector<double> points;
    if (bounds.min && bounds.max) {
        for (int k = 0; k <= 64; ++k)
            points.push_back(*bounds.min + (*bounds.max - *bounds.min) * k / 64);
    } else {
        for (int quarter = -24; quarter <= 24; ++quarter) {
            const double step = std::pow(10.0, quarter / 4.0);
            if (bounds.min) {
                points.push_back(*bounds.min + step);
            } else if (bounds.max) {
                points.push_back(*bounds.max - step);
            } else {
                points.push_back(step);
                points.push_back(-step);
            }
        }
        points.push_back(bounds.min ? *bounds.min : bounds.max ? *bounds.max : 0.0);
    }
    std::vector<double> admitted;
    for (double x : points) {
        if (whole) x = std::round(x);
        if (bounds.admits(x)) admitted.push_back(x);
    }
    return admitted;
}

// A value for an entry the example leaves empty: the middle of its typical
// range, else of its bounds, else one past its lower end, else 1.
ParamValue ordinary_value(const ParamSpec& spec) {
    if (spec.typical) return ParamValue::real((spec.typical->low + spec.typical->high) / 2);
    const Bounds* bounds = spec.param_type.bounds();
    if (bounds && bounds->min && bounds->max)
        return ParamValue::real((*bounds->min + *bounds->max) / 2);
    if (bounds && bounds->min) return ParamValue::real(*bounds->min + 1);
    return ParamValue::real(1.0);
}

const Bounds* real_bounds(const ParamSpec& spec) {
    if (std::holds_alternative<ParamType::Vector>(spec.param_type.kind)) return nullptr;
    return spec.param_type.bounds();
}

// Whether the canonical value itself has lost what the entries say: van
// Elteren's common shift of ten standard deviations or more gives an
// exceedance probability within 1e-12 of 1, which a double holds only to
// about 1e-6 of the shift (every shift from 9.99999 to 10.00001 gives the
// same one), and beyond 8.3 the probability is 1.
bool past_what_a_double_holds(const ComputeRequest& request, std::string_view method) {
    if (method != "means-van-elteren") return false;
    const double* d = request.values.values.at("difference").if_real();
    const double* sd = request.values.values.at("sd").if_real();
    return d != nullptr && sd != nullptr && std::fabs(*d / *sd) >= 10;
}

// Every real entry of every variant but a group's canonical one, at each point
// of its range, in a power request of the method's first published example
// without its sizes (an entry of the variant that the example leaves empty at
// an ordinary value): the refusal of a lost entry comes before any power is
// asked for, and the request ends at the first size it lacks.
TEST(VariantEntries, NoEntryInItsRangeIsRefusedAsLost) {
    for (const auto& method : catalogue().methods()) {
        if (method->fixtures().empty()) continue;
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const ComputeRequest example = request_for(method->id(), method->fixtures().front());
        for (const ParameterisationGroup& group : schema->groups) {
            for (const ParameterisationVariant& variant : group.variants) {
                if (variant.id == group.canonical_variant) continue;
                ComputeRequest in_variant = example;
                in_variant.values.select_variant(group.id, variant.id);
                for (const std::string& id : variant.params) {
                    const ParamSpec* entry = schema->param(id);
                    if (entry != nullptr && !entry->default_value &&
                        !in_variant.values.values.contains(id))
                        in_variant.values.values.insert_or_assign(id, ordinary_value(*entry));
                }
                for (const std::string& id : variant.params) {
                    const ParamSpec* spec = schema->param(id);
                    const Bounds* bounds = spec ? real_bounds(*spec) : nullptr;
                    if (bounds == nullptr) continue;
                    const bool whole =
                        std::holds_alternative<ParamType::Integer>(spec->param_type.kind);
                    for (const double x : across(*bounds, whole)) {
                        ComputeRequest request = in_variant;
                        request.target = InferenceTarget::power;
                        request.modifiers.clear();
                        for (const SizeAxis& axis : schema->size_axes)
                            request.values.values.erase(axis.id);
                        request.values.units.erase(id);
                        request.values.set(id, x);
                        const auto answer = catalogue().compute(request);
                        if (answer || past_what_a_double_holds(request, method->id())) continue;
                        const std::string text = answer.error().text();
                        EXPECT_EQ(text.find("the computation cannot keep"), std::string::npos)
                            << method->id() << " " << group.id << "/" << variant.id << " " << id
                            << " = " << x << ": " << text;
                    }
                }
            }
        }
    }
}

// The size of a request through `ulvarn compute`, with the row of the share.
struct Sized {
    std::int64_t size;
    std::string share_row;
};

Sized sized(const ComputeRequest& request, const std::string& axis, const std::string& share) {
    const Outcome answer = compute(request, "en");
    EXPECT_EQ(answer.status, 0) << answer.err;
    if (answer.status != 0) return {0, ""};
    const auto result = nlohmann::json::parse(answer.out);
    Sized out{0, "no row"};
    for (const auto& c : result.at("size").at("components"))
        if (c.at("axis_id") == axis && c.at("stage") == "analysed") out.size = c.at("value");
    for (const auto& row : result.at("assumptions"))
        if (row.at("param_id") == share) out.share_row = row.at("display");
    return out;
}

// Shares from 0.01 to 0.99 by 0.01, but ½, where the Kruskal–Wallis group is
// not apart; each is also entered as the decimal it is typed as.
std::vector<std::pair<double, std::string>> shares() {
    std::vector<std::pair<double, std::string>> out;
    for (int hundredths = 1; hundredths <= 99; ++hundredths) {
        if (hundredths == 50) continue;
        const std::string text =
            "0." + std::string(hundredths < 10 ? "0" : "") + std::to_string(hundredths);
        out.emplace_back(std::stod(text), text.back() == '0' ? text.substr(0, 3) : text);
    }
    return out;
}

// Hsieh and Lavori's one-sided size, (z_α + z_β)² / (b² σ² (1 − R²) P) with
// σ² = p(1 − p), rounded up.
TEST(VariantEntries, ACoxBinaryCovariateGivesTheClosedFormSizeAtEveryShare) {
    const boost::math::normal z;
    const double alpha = 0.05, power = 0.9, b = 0.9404, events = 0.85;
    const double zs = quantile(complement(z, alpha)) + quantile(z, power);
    for (const auto& [p, text] : shares()) {
        SCOPED_TRACE(text);
        const RawValues values = with_choice(RawValues()
                                                 .set("event_rate", events)
                                                 .set("r_squared", 0)
                                                 .set("alpha", alpha)
                                                 .set("log_hazard_ratio", b)
                                                 .set("covariate_share", p)
                                                 .set("power_target", power)
                                                 .select_variant("effect", "log_hazard_ratio")
                                                 .select_variant("covariate", "binary"),
                                             "tails", "one_sided");
        const Sized got =
            sized(asking("survival-cox-regression", InferenceTarget::sample_size, values),
                  "participants", "covariate_share");
        const double exact = zs * zs / (b * b * p * (1 - p) * events);
        EXPECT_EQ(got.size, static_cast<std::int64_t>(std::ceil(exact))) << exact;
        EXPECT_EQ(got.share_row, text);
    }
}

// The smallest whole n per group at which 1 − F(c; k − 1, λ·k·n) reaches the
// power, c the chi-square critical value on k − 1 degrees of freedom.
std::int64_t kruskal_wallis_size(double lambda, double k, double alpha, double power) {
    const double df = k - 1;
    const double critical = quantile(complement(boost::math::chi_squared(df), alpha));
    const auto reaches = [&](std::int64_t n) {
        const boost::math::non_central_chi_squared law(df, lambda * k * static_cast<double>(n));
        return cdf(complement(law, critical)) >= power;
    };
    std::int64_t high = 1;
    while (!reaches(high))
        high *= 2;
    std::int64_t low = high / 2;
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (reaches(mid) ? high : low) = mid;
    }
    return high;
}

TEST(VariantEntries, AKruskalWallisGroupApartGivesTheChiSquareSizeAtEveryShare) {
    const double alpha = 0.05, power = 0.8, k = 3;
    for (const auto& [p, text] : shares()) {
        SCOPED_TRACE(text);
        const Sized got = sized(asking("anova-kruskal-wallis", InferenceTarget::sample_size,
                                       RawValues()
                                           .set("groups", k)
                                           .set("alpha", alpha)
                                           .set("power_target", power)
                                           .set("p_exceed_apart", p)
                                           .select_variant("effect", "one_group_apart")),
                                "participants_per_group", "p_exceed_apart");
        const double lambda = 12 * (k - 1) * (p - 0.5) * (p - 0.5) / (k * k);
        EXPECT_EQ(got.size, kruskal_wallis_size(lambda, k, alpha, power)) << lambda;
        EXPECT_EQ(got.share_row, text);
    }
}

}  // namespace
}  // namespace sorvelt::shell
