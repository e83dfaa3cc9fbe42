/*
 * Turns a three-level cluster design into the numbers and texts that a power method reports.
 * read_design checks a request and reduces it to a variance factor, the control group's level-1
 * count and the allocation ratio, and ceiling takes that design together with the same request to
 * find what is left when the level-1 units grow without bound. Once a result exists, shared_rows
 * and design_clause describe it from its own values and sizes, and units_total reads back the
 * totals that shared_rows added. The branch on the level of randomisation has to agree in all of
 * these, because it decides both the formula and which count the allocation ratio multiplies.
 * shared_params, axes and targets describe the inputs, sizes and targets on offer.
 */
#include "methods/cluster/three_level_design.hpp"

#include <cmath>
#include <limits>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster::three_level {

using i18n::Arg;

namespace {

// Stands in for an absent number where design_clause needs a plain double. It fails std::isfinite,
// so an absent ratio takes the equal-allocation wording.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Half-open range: 0 passes and 1 does not, since a correlation of 1 would make 1 − ρ₁ zero. A
// not-a-number fails both comparisons and is refused too.
bool correlation_in_range(double x) {
    return x >= 0 && x < 1;
}

// The message is the same for the three counts; param is what tells the reader which one is at
// fault.
ComputeError units_refused(std::string_view param) {
    return inputs::refused(
        param, i18n::render("methods.cluster.three_level.refusal.units", "must be at least one"));
}

}  // namespace

// Returns a literal and not the argument, so the view kept in ThreeLevelDesign stays valid after
// the string that held the choice is gone.
std::string_view level_of(std::string_view choice) {
    if (choice == "level_2") return "level_2";
    if (choice == "level_1") return "level_1";
    return "level_3";
}

// With M = 5, K = 4, ρ₁ = 0.1 and ρ₂ = 0.05 the factor is 1 − 0.1 = 0.9 at level 1, 4·0.1 + 1 −
// 5·0.05 = 1.15 at level 2 and 4·0.1 + 3·5·0.05 + 1 = 2.15 at level 3. K enters at level 3 alone,
// and ρ₂ drops out at level 1. Any id other than the two tested gets the level-3 formula, the same
// fallback as in level_of.
double variance_factor(std::string_view level, double m, double k, double icc2, double icc3) {
    if (level == "level_1") return 1 - icc2;
    if (level == "level_2") return ((m - 1) * icc2 + 1) - m * icc3;
    return (m - 1) * icc2 + ((k - 1) * m * icc3 + 1);
}

// Each step returns at its first failure, so a request with several faults reports one of them.
// Presence is settled before ranges, which lets the later lines dereference c, m, k and icc2
// without another test.
std::expected<ThreeLevelDesign, ComputeError> read_design(const PowerContext& ctx) {
    const auto c = inputs::required(ctx.sizes, level3_axis_id);
    if (!c) return std::unexpected(c.error());
    const auto m = inputs::required(ctx.sizes, level1_axis_id);
    if (!m) return std::unexpected(m.error());
    const auto k = inputs::required(ctx.nums, "level2_units");
    if (!k) return std::unexpected(k.error());
    const auto icc2 = inputs::required(ctx.nums, "icc_level2");
    if (!icc2) return std::unexpected(icc2.error());
    const double icc3 = reads::find_num(ctx.nums, "icc_level3").value_or(0);
    const double r = reads::find_num(ctx.nums, "allocation_ratio").value_or(1);

    // Written as a negated >= so that a not-a-number is refused as well; a plain < 1 would let it
    // through.
    if (!(*c >= 1)) return std::unexpected(units_refused(level3_axis_id));
    if (!(*m >= 1)) return std::unexpected(units_refused(level1_axis_id));
    if (!(*k >= 1)) return std::unexpected(units_refused("level2_units"));
    // Comes before the comparison of the two correlations below, which therefore sees two values
    // already known to lie in [0, 1).
    if (!correlation_in_range(*icc2) || !correlation_in_range(icc3)) {
        return std::unexpected(inputs::refused(
            "icc_level2", i18n::render("methods.cluster.three_level.refusal.correlations",
                                       "the correlations must be at least 0 and below 1")));
    }
    const std::string_view level = level_of(ctx.choice("randomisation", "level_3"));
    // At level 2 the factor equals (1 − ρ₁) + M(ρ₁ − ρ₂), which stays positive as long as ρ₂ ≤ ρ₁.
    // With ρ₁ = 0.05, ρ₂ = 0.1 and M = 30 it would be 0.95 − 1.5 = −0.55, a negative variance.
    // Level 1 is exempt because its factor does not use ρ₂.
    if (icc3 > *icc2 && level != "level_1") {
        return std::unexpected(inputs::refused(
            "icc_level3",
            i18n::render("methods.cluster.three_level.refusal.icc_level3",
                         "the correlation across level-2 units within a level-3 unit (ρ₂) cannot "
                         "exceed the correlation within a level-2 unit (ρ₁): ρ₁ = (σ₂² + σ₃²)/σ² "
                         "and ρ₂ = σ₃²/σ²")));
    }
    // For M = 5, K = 4 and C = 12 the control count is 5·48 = 240. A fractional M is kept: 5.5
    // gives 264.
    return ThreeLevelDesign{level, variance_factor(level, *m, *k, *icc2, icc3), *m * (*c * *k), r};
}

// C, K and the correlations are read again from the request because the design holds just their
// combined factor and product, from which the limit in M cannot be recovered. limit_power receives
// a variance per unit variance, so the outcome's own scale is left to the caller.
std::optional<SizeNote> ceiling(const PowerContext& ctx, std::string_view axis,
                                const ThreeLevelDesign& design,
                                const std::function<double(double)>& limit_power) {
    // C appears in n and not in the factor, so more level-3 units drive f/n to zero and no ceiling
    // arises on that axis.
    if (axis != level1_axis_id) return std::nullopt;
    const auto c = reads::find_num(ctx.sizes, level3_axis_id);
    const auto k = reads::find_num(ctx.nums, "level2_units");
    const auto icc2 = reads::find_num(ctx.nums, "icc_level2");
    if (!c || !k || !icc2) return std::nullopt;
    const double icc3 = reads::find_num(ctx.nums, "icc_level3").value_or(0);

    double x = 0;
    std::string reason;
    // At level 1 the factor does not depend on M while n grows with it, so f/n tends to zero and
    // the power has no ceiling below its full value.
    if (design.randomisation == "level_1") return std::nullopt;
    if (design.randomisation == "level_2") {
        // Dividing f₂ by M and letting M grow leaves ρ₁ − ρ₂; the C·K of n remains below it. With
        // ρ₁ = 0.1, ρ₂ = 0.05, C = 12 and K = 4 this is 0.05/48 ≈ 0.00104.
        x = (*icc2 - icc3) / (*c * *k);
        reason = i18n::render(
            "methods.cluster.three_level.ceiling.level1_units.level_2",
            "at this number of level-3 and level-2 units the level-1 units can grow without bound "
            "and the level-2 share of the variance (ρ₁ − ρ₂) remains; add level-2 or level-3 "
            "units");
    } else {
        // The same limit of f₃/M leaves ρ₁ + (K − 1)ρ₂. With ρ₁ = 0.1, ρ₂ = 0.05 and C = K = 10 it
        // is 0.55/100 = 0.0055, and equal allocation doubles it to 0.011 below.
        x = (*icc2 + (*k - 1) * icc3) / (*c * *k);
        reason = i18n::render(
            "methods.cluster.three_level.ceiling.level1_units.level_3",
            "at this number of level-3 units the level-1 units can grow without bound and the "
            "between-unit shares of the variance remain; add level-3 units");
    }
    // Zero arises when ρ₁ = ρ₂ at level 2, or when both are 0 at level 3: no cluster variance is
    // left to hold the power back, so there is no ceiling to report.
    if (!(x > 0)) return std::nullopt;
    return SizeNote{std::move(reason), limit_power(x * (1 / design.allocation_ratio + 1))};
}

// Gives what the available values allow: nothing without K, ρ₁ or M, the variance factor alone
// without C, and the counts as well once C is there.
std::vector<DerivedExtra> shared_rows(const Values& values, const IdMap<double>& sizes) {
    std::vector<DerivedExtra> rows;
    const auto k = values.num("level2_units");
    const auto icc2 = values.num("icc_level2");
    if (!k || !icc2) return rows;
    const double icc3 = values.num("icc_level3").value_or(0);
    const std::string_view level = level_of(values.choice("randomisation", "level_3"));
    const double r = values.num("allocation_ratio").value_or(1);
    auto m = reads::find_num(sizes, level1_axis_id);
    if (!m) return rows;
    // At level 1 M is the control group's count in each level-2 unit, so it is made whole before
    // the counts are built from it. The factor 1 − ρ₁ is not affected. At the other levels a
    // fractional M goes into the factor and the counts as it is.
    if (level == "level_1") m = arm_counts::whole_count(*m);

    const double f = variance_factor(level, *m, *k, *icc2, icc3);
    // The branches share one id, so a lookup of the row does not depend on the level; the label
    // carries the formula that applied.
    if (level == "level_1") {
        rows.push_back({"variance_factor",
                        i18n::render("methods.cluster.three_level.derived.variance_factor.level_1",
                                     "Variance factor f₁ = 1 − ρ₁"),
                        f});
    } else if (level == "level_2") {
        rows.push_back({"variance_factor",
                        i18n::render("methods.cluster.three_level.derived.variance_factor.level_2",
                                     "Variance factor f₂ = 1 + (M − 1)ρ₁ − Mρ₂"),
                        f});
    } else {
        rows.push_back({"variance_factor",
                        i18n::render("methods.cluster.three_level.derived.variance_factor.level_3",
                                     "Variance factor f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁"),
                        f});
    }

    const auto c_size = reads::find_num(sizes, level3_axis_id);
    if (!c_size) return rows;
    const double c = arm_counts::whole_count(*c_size);
    // C is made whole first, so the control count refers to level-3 units that can be recruited: M
    // = 5, K = 4, C = 12 gives 240.
    const double control = *m * (*k * c);
    double treatment = 0;
    // The ratio multiplies the count of the units that are randomised, and that product is made
    // whole before the other counts multiply it. With r = 1.5, M = 5, K = 4 and C = 12, level 3
    // has 18 level-3 units and level 2 has 6 level-2 units in each, both giving 360. At level 1
    // the 7.5 is made whole before it meets the factor 48, so rounding the final product instead
    // would give a different count.
    if (level == "level_3") {
        treatment = (*k * arm_counts::whole_count(r * c)) * *m;
    } else if (level == "level_2") {
        treatment = (arm_counts::whole_count(*k * r) * c) * *m;
    } else {
        treatment = arm_counts::whole_count(r * *m) * (*k * c);
    }
    // Each an exact count; a ratio so large that a treatment count overflows
    // leaves out the rows it enters: no count can be stated.
    const auto add = [&rows](std::string id, std::string label, double value) {
        if (std::isfinite(counts::total(value)))
            rows.push_back({std::move(id), std::move(label), value});
    };
    add("level1_units_control",
        i18n::render("methods.cluster.three_level.derived.level1_units_control",
                     "Level-1 units in the control group"),
        control);
    add("level1_units_treatment",
        i18n::render("methods.cluster.three_level.derived.level1_units_treatment",
                     "Level-1 units in the treatment group"),
        treatment);
    add("level1_units_total",
        i18n::render("methods.cluster.three_level.derived.level1_units_total",
                     "Level-1 units in total"),
        control + treatment);
    // At level 3 C counts one group, so the treatment group's own units are added: 12 + 18 = 30 at
    // r = 1.5. At the other levels each level-3 unit holds both groups and C is already the total.
    add("level3_units_total",
        i18n::render("methods.cluster.three_level.derived.level3_units_total",
                     "Level-3 units in total"),
        level == "level_3" ? c + arm_counts::whole_count(r * c) : c);
    return rows;
}

// The reader sees m_text, while m serves just the treatment count at level 1, which is thus worked
// out from the number and not from its rounded display. A ratio within 1e-12 of 1 takes the equal
// wording, so rounding noise in a ratio does not produce a sentence with two identical counts.
std::string design_clause(std::string_view level, std::int64_t c, std::string_view m_text, double k,
                          double m, double r) {
    // The treatment counts are exact counts: a huge ratio tells the watching
    // computation, which refuses the result, rather than overflowing the
    // conversion or printing an infinity.
    const bool unequal = std::isfinite(r) && std::fabs(r - 1) > 1e-12;
    // Normalised in the same way as in read_design, so the wording cannot name another level than
    // the one the variance came from.
    const std::string_view at = level_of(level);
    if (at == "level_2") {
        if (!unequal) {
            return i18n::render(
                "methods.cluster.three_level.clause.design.level_2",
                "in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} "
                "level-2 unit{k||s}"
                " per group assigned to a treatment within it and {m} level-1 unit{m||s} per "
                "level-2 unit",
                {{"c", Arg::integer(c)}, {"k", Arg::num(k)}, {"m", Arg::from(m_text)}});
        }
        // k_t is the count within one level-3 unit: K = 4 at r = 1.5 gives 6.
        return i18n::render(
            "methods.cluster.three_level.clause.design.level_2.unequal",
            "in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 "
            "unit{k||s}"
            " "
            "assigned to the control group and {k_t} to the treatment group within it, and {m} "
            "level-1 unit{m||s}"
            " per level-2 unit",
            {{"c", Arg::integer(c)},
             {"k", Arg::num(k)},
             {"k_t", Arg::integer(counts::whole(r * k))},
             {"m", Arg::from(m_text)}});
    }
    if (at == "level_1") {
        if (!unequal) {
            return i18n::render(
                "methods.cluster.three_level.clause.design.level_1",
                "in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} "
                "level-2 unit{k||s}"
                " and {m} level-1 unit{m||s} per group assigned to a treatment within each level-2 "
                "unit",
                {{"c", Arg::integer(c)}, {"k", Arg::num(k)}, {"m", Arg::from(m_text)}});
        }
        return i18n::render(
            "methods.cluster.three_level.clause.design.level_1.unequal",
            "in a three-level hierarchical design of {c} level-3 unit{c||s}, each with {k} level-2 "
            "unit{k||s}"
            ", and within each level-2 unit {m} level-1 unit{m||s} assigned to the control group "
            "and {m_t} to the treatment group",
            {{"c", Arg::integer(c)},
             {"k", Arg::num(k)},
             {"m", Arg::from(m_text)},
             {"m_t", Arg::integer(counts::whole(m * r))}});
    }
    if (!unequal) {
        return i18n::render(
            "methods.cluster.three_level.clause.design.level_3",
            "in a three-level hierarchical design of {c} level-3 unit{c||s} per group assigned "
            "whole to "
            "a treatment, each with {k} level-2 unit{k||s} of {m} level-1 unit{m||s}",
            {{"c", Arg::integer(c)}, {"k", Arg::num(k)}, {"m", Arg::from(m_text)}});
    }
    // Held in a variable because it is stated by itself and again inside the total: C = 12 at r =
    // 1.5 reads 12, 18 and 30 in all.
    const auto c_t = counts::whole(r * static_cast<double>(c));
    return i18n::render(
        "methods.cluster.three_level.clause.design.level_3.unequal",
        "in a three-level hierarchical design of {c} level-3 unit{c||s} in the control group and "
        "{c_t} "
        "in the treatment group ({total} in all), each assigned whole to a treatment and with {k} "
        "level-2 unit{k||s} of {m} level-1 unit{m||s}",
        {{"c", Arg::integer(c)},
         {"c_t", Arg::integer(c_t)},
         {"total", Arg::integer(counts::sum(c, c_t))},
         {"k", Arg::num(k)},
         {"m", Arg::from(m_text)}});
}

i18n::Arg units_total(const Reported& reported, std::string_view id) {
    // Uses the row's display text and not its number, so the sentence and the table show the same
    // figure.
    if (const auto shown = reported.display(id)) return Arg::from(*shown);
    // The row is left out when its count overflowed.
    counts::note_passed();
    return Arg::integer(counts::largest);
}

std::string design_clause(const CanonicalSet& values, const DesignSize& size,
                          const Reported& reported) {
    const SizeComponent* m_size = size.get(level1_axis_id, SizeStage::analysed);
    // A size from the result wins, since M may be what was solved for; the entered value is the
    // fallback, and not-a-number the last resort.
    const double m = m_size ? m_size->exact : reads::find_num(values.nums, "level1_units").value_or(nan);
    return design_clause(
        reported.choice("randomisation", "level_3"), size.analysed(level3_axis_id).value_or(0),
        size.shown(level1_axis_id).value_or(""), reads::find_num(values.nums, "level2_units").value_or(nan), m,
        reads::find_num(values.nums, "allocation_ratio").value_or(nan));
}

// The defaults given here belong to the schema, and read_design does not apply them: there an
// absent "icc_level3" counts as 0, not 0.05, and an absent "level2_units" is an error. The ids
// must match the strings read_design and shared_rows look up.
std::vector<ParamSpec> shared_params() {
    ParamSpec level2 = ParamSpec::integer(
        "level2_units", "Level-2 units per level-3 unit (K)",
        "How many level-2 units each level-3 unit holds — classes per school, patients per "
        "clinic. Under level-2 randomisation this is the count in the control group within each "
        "level-3 unit, the treatment group's the allocation ratio times it.",
        Dimension::dimensionless, Bounds{1.0, std::nullopt, false, false});
    level2 = std::move(level2).with_default(ParamValue::integer(5));
    // The last flag leaves out the upper bound, matching correlation_in_range. Bounds cover one
    // parameter at a time, so ρ₂ ≤ ρ₁ is left to read_design; the defaults 0.1 and 0.05 satisfy
    // it.
    const Bounds from_zero_below_one{0.0, 1.0, false, true};
    return {
        params::choice(
            "randomisation", "Level the treatment is assigned at",
            "Which units are randomised. At level 3 whole level-3 units (schools, clinics) are "
            "assigned to a group and the level-3 count is per group; at level 2 the level-2 units "
            "(classes, patients) within each level-3 unit are split between the groups and the "
            "level-2 count is per group per level-3 unit; at level 1 the level-1 units within "
            "each level-2 unit are split and the level-1 count is per group per level-2 unit. The "
            "variance factor and which count the allocation ratio multiplies follow the choice.",
            {ChoiceOption::make("level_3", "Level 3 (whole top-level units)",
                                "f₃ = 1 + M(K − 1)ρ₂ + (M − 1)ρ₁; PASS 382 / 379."),
             ChoiceOption::make("level_2", "Level 2 (within top-level units)",
                                "f₂ = 1 + (M − 1)ρ₁ − Mρ₂; PASS 381 / 378."),
             ChoiceOption::make("level_1", "Level 1 (within level-2 units)",
                                "f₁ = 1 − ρ₁; PASS 380 / 377.")},
            "level_3"),
        std::move(level2),
        ParamSpec::real("icc_level2", "Correlation within a level-2 unit (ρ₁)",
                        "The correlation between two level-1 units in the same level-2 unit, (σ₂² "
                        "+ σ₃²)/σ² — the share of the variance above level 1. It is at least ρ₂.",
                        Dimension::dimensionless, from_zero_below_one)
            .with_default(ParamValue::real(0.1)),
        ParamSpec::real("icc_level3", "Correlation within a level-3 unit across level-2 units (ρ₂)",
                        "The correlation between two level-1 units in different level-2 units of "
                        "the same level-3 unit, σ₃²/σ² — the share of the variance at the top "
                        "level. Not read under level-1 randomisation, which removes both cluster "
                        "effects.",
                        Dimension::dimensionless, from_zero_below_one)
            .with_default(ParamValue::real(0.05)),
    };
}

// The order matters to callers that index the result: the level-3 axis is first.
std::vector<SizeAxis> axes() {
    SizeAxis top = SizeAxis::participants(
        level3_axis_id,
        "Level-3 units (C: per group when randomised at level 3, in total otherwise)");
    top.attrition_applies = false;
    SizeAxis bottom = SizeAxis::participants(
        level1_axis_id, "Level-1 units per level-2 unit (M: per group when randomised at level 1)");
    // Agrees with the rest of the design, where M stays fractional unless the level-1 units are
    // the ones randomised.
    bottom.whole = false;
    bottom.default_value = 10;
    return {std::move(top), std::move(bottom)};
}

// A target that is not offered carries the reason shown to the user; the offered ones carry none.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence interval for the difference is defined — it is the same variance — but no "
         "source on disk sizes a three-level design to one."},
        sorvelt::targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "The outcome is measured once, so calendar time does not enter the power function."},
    };
}

}  // namespace sorvelt::cluster::three_level
