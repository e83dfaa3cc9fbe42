// The derived rows of a group-sequential design: per look its information
// fraction, boundaries, nominal levels, the errors spent and the stopping
// probabilities under H0 and H1, then the design's summary (type I error,
// inflation factor, drifts, expected sizes).

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "core/engine/effect_scale.hpp"
#include "core/i18n/render.hpp"
#include "modifiers/group_sequential_wrapper.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;
using sequential::Operating;

// The rows of one look, keyed "gs_look_<k>_<name>"; their labels take
// {look} = k (from 1).
class LookRows {
public:
    // look is the index counted from 0, while the ids and labels count from 1: index 0 gives ids
    // that begin "gs_look_1_". The number is put in args_ once, so every label of the look is
    // rendered with the same one.
    LookRows(std::vector<DerivedExtra>& rows, std::size_t look)
        : rows_(rows),
          look_(look + 1),
          args_{{{"look", Arg::integer(static_cast<std::int64_t>(look + 1))}}} {}

    // The argument of every label.
    std::span<const i18n::NamedArg> args() const { return args_; }

    // Appends to the caller's vector, so rows come out in the order of the calls. For index 1 the
    // name "alpha_spent" becomes "gs_look_2_alpha_spent". The method can be const because it
    // changes the vector referred to and no member of its own.
    void add(std::string_view name, std::string label, double value) const {
        rows_.push_back({"gs_look_" + std::to_string(look_) + "_" + std::string(name),
                         std::move(label), value});
    }

private:
    // Refers to the vector itself and not to its elements, so growth during push_back does no
    // harm. The vector has to outlive this object, which derived_extras ensures by making one
    // LookRows per pass of its loop.
    std::vector<DerivedExtra>& rows_;
    std::size_t look_;
    std::array<i18n::NamedArg, 1> args_;
};

// The counterpart of LookRows::add for rows of the whole design: the id is used as given, with no
// look number.
void add_summary(std::vector<DerivedExtra>& rows, std::string_view id, std::string label,
                 double value) {
    rows.push_back({std::string(id), std::move(label), value});
}

}  // namespace

// Rows depend on what is known. The boundaries alone give the H0 rows of each look and the first
// summary rows; a size on the scaled axis adds the expected sizes; drifts that can be computed add
// the H1 rows. Whatever is missing leaves its rows out, and the call itself reports no error.
std::vector<DerivedExtra> Sequential::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows = inner().derived_extras(values, sizes);
    const sequential::Boundaries& b = boundaries_;
    // Guards each dereference of b.futility and each read of futility columns below.
    const bool futility = b.futility.has_value();

    // Without a size on the scaled axis no look has a size, so theta and h1 stay empty and the
    // function returns after the rows that need neither.
    const auto size = sizes.find(axis_);
    std::optional<std::vector<double>> theta;
    std::optional<Operating> h1;
    if (size != sizes.end()) {
        // The drifts as a power evaluation sees them: the effect diluted as
        // the engine dilutes it, and a context that cannot be cancelled. The
        // wrapped power is a formula (wrap refuses simulated routes), so no
        // simulation record is needed.
        IdMap<double> nums = values.nums;
        // Changes the numbers in place, which is why it works on a copy: the caller's values stay
        // undiluted.
        engine::scale_effect(nums, inner(), effect_scale_);
        const PowerContext ctx{nums, values.selection.choices, values.vectors, sizes, analysis_};
        // A refusal from drifts is dropped here. h1 then stays empty and the H1 rows are left out,
        // while the boundaries and H0 rows are still reported.
        if (auto found = drifts(ctx)) {
            theta = std::move(*found);
            h1 = b.operating(*theta);
        }
    }
    // Needs no drift and no size, so it is worked out even when the H1 side is absent.
    const Operating h0 = b.under_null();

    double alpha_cumulative = 0.0;
    for (std::size_t k = 0; k < b.looks(); ++k) {
        const LookRows look(rows, k);
        look.add("fraction",
                 i18n::render("modifier.group_sequential.derived.gs_look_fraction",
                              "Look {look}: information fraction", look.args()),
                 b.fractions[k]);
        // An infinite boundary means the look cannot stop for efficacy, so it has no z value or
        // nominal level to show. The rows of spent error below are still written for it, which
        // keeps the cumulative column unbroken.
        if (std::isfinite(b.efficacy[k])) {
            look.add("efficacy_z",
                     i18n::render("modifier.group_sequential.derived.gs_look_efficacy_z",
                                  "Look {look}: efficacy boundary (z)", look.args()),
                     b.efficacy[k]);
            look.add("nominal_alpha",
                     i18n::render("modifier.group_sequential.derived.gs_look_nominal_alpha",
                                  "Look {look}: nominal significance level of the boundary",
                                  look.args()),
                     b.nominal_alpha(k));
        }
        // A binding futility rule takes back some of the alpha allotted: what
        // the look spends is its crossing probability with the rule in force.
        const double alpha_spent = b.futility_rule == sequential::FutilityRule::binding
                                       ? h0.upper[k] + h0.lower[k]
                                       : b.alpha_spent[k];
        // Adds up the same figure the look's own row shows, so the two columns agree: looks
        // spending 0.005 and 0.020 give 0.005 and then 0.025.
        alpha_cumulative += alpha_spent;
        look.add("alpha_spent",
                 i18n::render("modifier.group_sequential.derived.gs_look_alpha_spent",
                              "Look {look}: type I error spent at this look", look.args()),
                 alpha_spent);
        look.add("alpha_cumulative",
                 i18n::render("modifier.group_sequential.derived.gs_look_alpha_cumulative",
                              "Look {look}: type I error spent through this look", look.args()),
                 alpha_cumulative);
        if (futility) {
            // No nominal p-value means no futility boundary to show at this look, so its z, p and
            // beta rows are left out together. The probability of stopping under H0 is still
            // reported after this block.
            if (const std::optional<double> p = b.nominal_futility_p(k)) {
                look.add("futility_z",
                         i18n::render("modifier.group_sequential.derived.gs_look_futility_z",
                                      "Look {look}: futility boundary (z)", look.args()),
                         (*b.futility)[k]);
                look.add(
                    "futility_p",
                    i18n::render("modifier.group_sequential.derived.gs_look_futility_p",
                                 "Look {look}: nominal one-sided p-value of the futility boundary",
                                 look.args()),
                    *p);
                look.add(
                    "beta_spent",
                    i18n::render("modifier.group_sequential.derived.gs_look_beta_spent",
                                 "Look {look}: type II error allotted to this look", look.args()),
                    b.beta_spent[k]);
            }
            look.add("futile_h0",
                     i18n::render("modifier.group_sequential.derived.gs_look_futile_h0",
                                  "Look {look}: probability of stopping for futility under H0",
                                  look.args()),
                     h0.futile[k]);
        }
        // Ends the pass for this look when there are no H1 figures. Rows that need only the
        // boundaries or H0 must therefore be added above this line, or they vanish whenever the
        // size is absent or the drifts are refused.
        if (!h1) continue;
        look.add(
            "reject_h1",
            i18n::render("modifier.group_sequential.derived.gs_look_reject_h1",
                         "Look {look}: probability of stopping for efficacy under H1", look.args()),
            h1->upper[k]);
        if (futility) {
            look.add("futile_h1",
                     i18n::render("modifier.group_sequential.derived.gs_look_futile_h1",
                                  "Look {look}: probability of stopping for futility under H1",
                                  look.args()),
                     h1->futile[k]);
        }
        // The lower side counts as a rejection only in a two-sided design. A probability of
        // exactly 0 gets no row.
        if (b.two_sided && h1->lower[k] > 0) {
            look.add(
                "reverse_h1",
                i18n::render("modifier.group_sequential.derived.gs_look_reverse_h1",
                             "Look {look}: probability of rejecting in the wrong direction under "
                             "H1",
                             look.args()),
                h1->lower[k]);
        }
    }

    // Unless futility does not bind, the walk under the null with the
    // futility bounds in force is the type I error's walk: its reject is
    // that very double.
    const double type_i_error = b.futility_rule == sequential::FutilityRule::non_binding
                                    ? b.type_i_error()
                                    : h0.reject;
    // Information grows with the square of the drift, hence the square of the ratio: a design
    // drift of 3.3 against a fixed drift of 3.0 gives 1.21, or 21% more maximum information. The
    // value is used only where inflated is true.
    const double inflation = std::pow(b.drift / b.fixed_drift, 2);
    add_summary(rows, "gs_type_i_error",
                i18n::render("modifier.group_sequential.derived.gs_type_i_error",
                             "Type I error of the design (the boundaries' guarantee)"),
                type_i_error);
    // A target power reached with no effect has no drift to inflate.
    const bool inflated = !b.reached_without_effect();
    // The inflation factor and the design drift stand or fall together, and the fixed design's
    // size further down depends on the same condition.
    if (inflated) {
        add_summary(rows, "gs_inflation_factor",
                    i18n::render("modifier.group_sequential.derived.gs_inflation_factor",
                                 "Inflation factor over the fixed design's maximum information"),
                    inflation);
        add_summary(rows, "gs_design_drift",
                    i18n::render("modifier.group_sequential.derived.gs_design_drift",
                                 "Design drift (mean of the final statistic at the target power)"),
                    b.drift);
    }
    if (futility) {
        // The sum runs over every entry of beta_spent, including looks whose own beta row was left
        // out above.
        double beta = 0.0;
        for (const double spent : b.beta_spent)
            beta += spent;
        add_summary(rows, "gs_design_beta",
                    i18n::render("modifier.group_sequential.derived.gs_design_beta",
                                 "Type II error the futility boundaries spend (1 − target power)"),
                    beta);
    }
    // Everything after this point is reported only with a size. The expected fraction under H0
    // could be given without one, but it is shown beside the expected size it belongs to.
    if (size == sizes.end()) return rows;

    const double n = size->second;
    // Undoes the inflation of the maximum size: 121 with a factor of 1.21 comes back to 100. The
    // quotient is not rounded to a whole size.
    if (inflated) {
        add_summary(
            rows, "gs_fixed_design_size",
            i18n::render("modifier.group_sequential.derived.gs_fixed_design_size",
                         "Size of the fixed design with the same operating characteristics"),
            n / inflation);
    }
    // Sizes are proportional to information fractions, so an expected fraction of 0.8 at a maximum
    // size of 200 is an expected size of 160.
    add_summary(rows, "gs_expected_size_h0",
                i18n::render("modifier.group_sequential.derived.gs_expected_size_h0",
                             "Expected size at stopping under H0"),
                h0.expected_fraction * n);
    add_summary(rows, "gs_expected_fraction_h0",
                i18n::render("modifier.group_sequential.derived.gs_expected_fraction_h0",
                             "Expected stopping time under H0, as a fraction of the maximum size"),
                h0.expected_fraction);
    // Can still be empty with a size present, when drifts refused. When it is set, theta is set
    // too, which makes the dereference of theta below valid.
    if (h1) {
        add_summary(rows, "gs_expected_size_h1",
                    i18n::render("modifier.group_sequential.derived.gs_expected_size_h1",
                                 "Expected size at stopping under H1"),
                    h1->expected_fraction * n);
        add_summary(
            rows, "gs_expected_fraction_h1",
            i18n::render("modifier.group_sequential.derived.gs_expected_fraction_h1",
                         "Expected stopping time under H1, as a fraction of the maximum size"),
            h1->expected_fraction);
        // The last entry of theta belongs to the final look. It follows from the size and effect
        // entered, whereas gs_design_drift follows from the target power, so the two can differ.
        add_summary(rows, "gs_drift_at_design",
                    i18n::render("modifier.group_sequential.derived.gs_drift_at_design",
                                 "Drift at the entered design (mean of the final statistic)"),
                    theta->back());
    }
    return rows;
}

}  // namespace sorvelt::modifiers
