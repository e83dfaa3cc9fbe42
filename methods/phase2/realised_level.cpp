#include "methods/phase2/realised_level.hpp"

#include <algorithm>
#include <optional>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::phase2::realised_level {

using i18n::Arg;

std::string clause(const std::string& prefix, const CanonicalSet& values,
                   const Reported& reported) {
    const double alpha = reads::num_or_nan(values.nums, "alpha");
    const AssumptionRow* row = reported.row("actual_alpha");
    const std::optional<double> realised = row != nullptr ? row->value : std::nullopt;
    const auto shown = reported.display("actual_alpha");
    // Needs both the number, to compare, and its display text, to quote; if either is missing, the
    // wording below is used. At a level of 0.1, a realised 0.0878 reads "at most 0.1 (realised
    // 0.0878)".
    if (realised && shown && exceeds(*realised, alpha)) {
        return i18n::render(prefix + ".clause.level-exceeded",
                            "with probability {a}, above the nominal level of {level}",
                            {{"a", Arg::from(*shown)}, {"level", Arg::num(alpha)}});
    }
    // Stays empty without a display text, so the bracket vanishes from the clause.
    std::string realised_text;
    if (shown) {
        realised_text = i18n::render(prefix + ".clause.realised", " (realised {a})",
                                     {{"a", Arg::from(*shown)}});
    }
    return i18n::render(prefix + ".clause.level", "with probability at most {level}{alpha}",
                        {{"level", Arg::num(alpha)}, {"alpha", Arg::from(realised_text)}});
}

std::vector<Warning> warnings(const Method& method, const PowerContext& ctx) {
    const IdMap<std::string> no_variants;
    const Values values{ctx.nums, ctx.vectors, Selection{no_variants, ctx.choices}};
    const std::vector<DerivedExtra> rows = method.derived_extras(values, ctx.sizes);
    const auto row = std::ranges::find(rows, "actual_alpha", &DerivedExtra::id);
    const double alpha = ctx.analysis.alpha;
    // A method that derives no such row, for instance because an input is missing, gets no
    // warning.
    if (row == rows.end() || !exceeds(row->value, alpha)) return {};
    return {Warning::general(
        "realised_level_above_nominal",
        i18n::render("methods.phase2.warning.level-above-nominal",
                     "The design's realised type I error, {realised}, is above the nominal level "
                     "of {alpha}: its rounded boundaries do not keep the level at these sizes, "
                     "while a design the sample-size search finds always keeps it.",
                     {{"realised", Arg::num(row->value)}, {"alpha", Arg::num(alpha)}}))};
}

}  // namespace sorvelt::phase2::realised_level
