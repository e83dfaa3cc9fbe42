// The restricted-mean and milestone methods where nothing is censored before
// the study's end (everyone entering at once, no loss), against the closed
// forms of that case computed in R: powers to 1e-8 at a given size, and the
// whole sizes the engine solves, exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::survival {
namespace {

// Each row of two tables, one for the restricted mean and one for the milestone, holds a design
// and its expected answers. The check takes a row first straight to the method's power function
// with canonical inputs built by hand, then, under equal allocation, through the facade as a full
// sample-size request. Both ways start from the same request builder: the first takes only the
// choices from it, the second the whole request.
struct ClosedRow {
    unsigned k;
    std::vector<double> hazards;
    double beta;
    std::vector<double> onset;
    double ratio, time;
    // An index, not a number to compute with: for the restricted mean 1 means the ratio and
    // anything else the difference; for the milestone it picks one of five transformation names,
    // so it must lie in 0 to 4.
    int scale;
    bool one_sided;
    // Two separate questions share a row: n goes with power, and target with size.
    double alpha, n, power, target;
    double size;
};

// The same reference file feeds several tables with different row types. The macro defined just
// before the include selects the rows, and it must be undefined again before the next include asks
// for others.
const ClosedRow rmst_rows[] = {
#define NPH_RMST_ROWS
#include "methods/survival/nph/tests/reference/nph_reference.inc"
#undef NPH_RMST_ROWS
};

const ClosedRow milestone_rows[] = {
#define NPH_MILESTONE_ROWS
#include "methods/survival/nph/tests/reference/nph_reference.inc"
#undef NPH_MILESTONE_ROWS
};

using catalogue_checks::facade;

ComputeRequest request(std::string method, const ClosedRow& row, InferenceTarget target) {
    ComputeRequest r;
    r.method_id = std::move(method);
    r.target = target;
    // The method's name has already been moved away, so the comparison has to read it from the
    // request.
    const bool rmst = r.method_id == "survival-rmst";
    constexpr const char* milestone_scales[] = {"difference", "cloglog", "log", "arcsine", "logit"};
    RawValues& v = r.values;
    v.set_vector("hazard_control", row.hazards)
        .set_vector("effect_onset", row.onset)
        .set_vector("loss_control", std::vector<double>(row.k, 0.0))
        .set_vector("loss_treatment", std::vector<double>(row.k, 0.0))
        .set("log_hazard_reduction", row.beta)
        .set(rmst ? "horizon" : "milestone", row.time)
        .set("alpha", row.alpha)
        .select_variant("effect", "log_reduction");
    v.values.insert_or_assign("periods", ParamValue::integer(row.k));
    v.values.insert_or_assign("entry", ParamValue::choice("simultaneous"));
    v.values.insert_or_assign(rmst ? "scale" : "transformation",
                              ParamValue::choice(rmst ? (row.scale == 1 ? "ratio" : "difference")
                                                      : milestone_scales[row.scale]));
    v.values.insert_or_assign("tails",
                              ParamValue::choice(row.one_sided ? "one_sided" : "two_sided"));
    if (row.ratio != 1) {
        r.modifiers.push_back(ModifierSpec{"allocation"});
        v.set("allocation_ratio", row.ratio);
    }
    // Only the quantity that is given is set: the total when the power is asked for, the power
    // target when the size is.
    if (target == InferenceTarget::power) v.set("participants_total", row.n);
    else v.set("power_target", row.target);
    return r;
}

void check(const char* method, std::span<const ClosedRow> rows) {
    for (const ClosedRow& row : rows) {
        // The allocation modifier is not registered here: the ratio reaches
        // the method as a canonical number through the power context.
        const Method* kernel = facade().kernel(method);
        ASSERT_NE(kernel, nullptr);
        ComputeRequest r = request(method, row, InferenceTarget::power);
        IdMap<double> nums{{"periods", row.k},
                           {"log_hazard_reduction", row.beta},
                           {"alpha", row.alpha},
                           {"allocation_ratio", row.ratio},
                           {std::string(std::strcmp(method, "survival-rmst") == 0 ? "horizon"
                                                                                   : "milestone"),
                            row.time}};
        IdMap<std::string> choices;
        // Copying the choices out of the request keeps the tails, the entry and the scale or
        // transformation identical on both routes; values of other kinds yield no option and are
        // passed over.
        for (const auto& [id, value] : r.values.values)
            if (const std::string* option = value.if_choice()) choices[id] = *option;
        IdMap<std::vector<double>> vectors{
            {"hazard_control", row.hazards},
            {"effect_onset", row.onset},
            {"loss_control", std::vector<double>(row.k, 0.0)},
            {"loss_treatment", std::vector<double>(row.k, 0.0)}};
        Analysis analysis;
        analysis.alpha = row.alpha;
        const auto power = kernel->power({nums, choices, vectors, {{"participants_total", row.n}},
                                          analysis});
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-8) << method << " K " << row.k << " at " << row.time;

        // Unequal allocation ends here, because a request with a ratio other than 1 names the
        // allocation modifier, which the facade would have to know.
        if (row.ratio != 1) continue;
        const auto sized = facade().compute(request(method, row, InferenceTarget::sample_size));
        ASSERT_TRUE(sized) << sized.error().text();
        // Exact equality is meant: a whole size one participant off is a failure, however close
        // its power.
        EXPECT_EQ(*sized->size.analysed("participants_total"), row.size)
            << method << " K " << row.k << " at " << row.time;
    }
}

TEST(NphClosedForms, RestrictedMeanPowersAndSizesWithoutCensoring) {
    check("survival-rmst", rmst_rows);
}

TEST(NphClosedForms, MilestonePowersAndSizesWithoutCensoring) {
    check("survival-milestone", milestone_rows);
}

}  // namespace
}  // namespace sorvelt::survival
