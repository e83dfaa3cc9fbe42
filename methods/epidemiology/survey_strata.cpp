/*
 * Turns per-stratum populations and variances into a stratified design and works out what a total
 * sample size means for it. Input lists pass through check_populations and strata_of to become
 * Stratum records, and fractions turns those into shares of the total. From there two paths part:
 * planned scales the shares to real sizes for half_width and overdrawn, while allocation_rows
 * hands them to apportion for whole numbers. The allocation travels as a plain string compared at
 * each use, and an unrecognised one is treated as proportional. The remaining functions describe
 * the parameters, word the warnings and clauses, and choose the search kind and its upper limit.
 * No state is kept between calls.
 */
#include "methods/epidemiology/survey_strata.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::epidemiology::survey {
namespace {

// The planned sizes at the total n: whole and equal under "equal", the
// shares of n otherwise.
std::vector<double> planned(const StratifiedDesign& d, double n) {
    // Equal sizes are floored, so they can add up to less than n: 7 units over 3 strata plan 2
    // each, 6 in all.
    if (d.allocation == "equal") {
        // The 1e-9 keeps a quotient that rounding left just under a whole number from losing a
        // unit in every stratum.
        const double each = std::floor(n / static_cast<double>(d.strata.size()) + 1e-9);
        return std::vector<double>(d.strata.size(), each);
    }
    // These stay real so that the half-width moves smoothly with n under the continuous search:
    // populations 600, 500 and 400 at n = 872 plan 348.8, 290.67 and 232.53.
    std::vector<double> sizes = fractions(d.allocation, d.strata);
    for (double& s : sizes)
        s *= n;
    return sizes;
}

// The ceiling half_width places on n, since sampling is without replacement.
double population_of(std::span<const Stratum> strata) {
    double total = 0.0;
    for (const Stratum& s : strata)
        total += s.population;
    return total;
}

}  // namespace

// stratum_list names this id, "strata", as the length of its lists, so the two must change
// together.
ParamSpec strata_spec(std::int64_t default_strata) {
    return ParamSpec::integer("strata", "Number of strata (L)",
                              "How many groups the population is divided into before sampling — "
                              "age bands, districts, hospital types — each sampled separately.",
                              Dimension::count, Bounds{1.0, 64.0, false, false})
        .with_default(ParamValue::integer(default_strata));
}

// The option ids are the strings that planned, fractions, allocation_clause and the two size
// functions compare against; an id renamed only here would silently be handled as proportional.
ParamSpec allocation_spec() {
    return params::choice(
        "allocation", "Allocation of the sample to the strata",
        "How the total is shared between the strata. Proportional allocation samples every "
        "stratum at the same rate; Neyman's optimum (at equal costs) samples a stratum in "
        "proportion to its size times its standard deviation and needs the smallest total for a "
        "given precision; equal allocation takes the same number from each, and the total is "
        "then a multiple of the number of strata.",
        {ChoiceOption::make("proportional", "Proportional",
                            "n_h = n N_h / N — a self-weighting sample (Levy & Lemeshow §6.5.2)."),
         ChoiceOption::make("neyman", "Optimal (Neyman, equal costs)",
                            "n_h = n N_h S_h / Σ N_h S_h (Levy & Lemeshow §6.5.3; PASS's "
                            "\"optimal\")."),
         ChoiceOption::make("equal", "Equal",
                            "n_h = n / L in every stratum; the total is rounded up to a multiple "
                            "of L.")},
        "proportional");
}

ParamSpec stratum_list(std::string_view id, std::string_view label, std::string_view help,
                       Dimension dimension, Bounds bounds, VectorFill fill) {
    ParamSpec spec = ParamSpec::vector(id, label, help, dimension, bounds, "strata", "Stratum {i}",
                                       std::nullopt);
    // The spec was built as a vector just above, which is why if_vector is dereferenced without a
    // test.
    spec.param_type.if_vector()->fill = fill;
    return spec;
}

std::expected<double, ComputeError> check_populations(std::span<const double> populations) {
    // Without this test an empty list would pass the loop and return a total of 0.
    if (populations.empty()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "stratum_population",
            i18n::render("methods.epidemiology.survey.refusal.stratum_population",
                         "at least one stratum is needed")));
    }
    double total = 0.0;
    // Stops at the first bad entry. The minimum of two also keeps N_h − 1 at one or more, the
    // divisor of the "n_minus_one" correction.
    for (const double n : populations) {
        // Written so that not-a-number is refused too.
        if (!(n >= 2) || !std::isfinite(n)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "stratum_population",
                i18n::render("methods.epidemiology.survey.refusal.stratum_population.count",
                             "every stratum's population is a count of at least two units")));
        }
        total += n;
    }
    return total;
}

std::expected<std::vector<Stratum>, ComputeError> strata_of(std::span<const double> populations,
                                                            std::span<const double> variances,
                                                            std::string_view convention) {
    // Runs before the length check, so a bad population is the refusal reported when both are
    // wrong, and corrected_variance receives only finite populations of two or more.
    if (auto total = check_populations(populations); !total) return std::unexpected(total.error());
    // The loop below indexes variances by the populations' positions, so the lengths must agree
    // first.
    if (populations.size() != variances.size()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "strata", i18n::render("methods.epidemiology.survey.refusal.strata",
                                   "the per-stratum lists must have one entry per stratum")));
    }
    std::vector<Stratum> strata;
    strata.reserve(populations.size());
    // Under "n_minus_one", a variance of 400 in a stratum of 600 becomes 400 · 600/599, about
    // 400.67.
    for (std::size_t h = 0; h < populations.size(); ++h) {
        strata.push_back(
            {populations[h], corrected_variance(variances[h], populations[h], convention)});
    }
    return strata;
}

// Shares come back in the order of the strata and sum to one up to rounding; an empty list gives
// an empty result.
std::vector<double> fractions(std::string_view allocation, std::span<const Stratum> strata) {
    std::vector<double> weights;
    weights.reserve(strata.size());
    for (const Stratum& s : strata) {
        // The variance is stored squared, hence the root: 14,000 units with variance 100 weigh
        // 140,000.
        if (allocation == "neyman")
            weights.push_back(s.population * std::sqrt(s.variance));
        else if (allocation == "equal")
            weights.push_back(1.0);
        else
            weights.push_back(s.population);
    }
    double total = 0.0;
    for (const double w : weights)
        total += w;
    // The weights sum to zero under "neyman" when every variance is zero; equal shares then
    // replace a 0/0.
    for (double& w : weights)
        w = total > 0 ? w / total : 1.0 / static_cast<double>(weights.size());
    return weights;
}

// Ten units over three equal shares have quotas of 3.33: each stratum gets 3, and the one left
// goes to the first, giving 4, 3, 3.
std::vector<std::int64_t> apportion(std::int64_t total, std::span<const double> shares) {
    const double t = static_cast<double>(total);
    std::vector<std::int64_t> base(shares.size());
    std::vector<double> leftover(shares.size());
    std::int64_t remainder = total;
    for (std::size_t h = 0; h < shares.size(); ++h) {
        const double quota = shares[h] * t;
        // A quota of 2.999999999997 counts as 3 here; its leftover is then slightly negative,
        // which puts the stratum last in line for spare units.
        base[h] = saturate_cast<std::int64_t>(std::floor(quota + 1e-9));
        leftover[h] = quota - static_cast<double>(base[h]);
        remainder = saturating_add(remainder, -base[h]);
    }
    // Indices are sorted instead of the counts, so base stays in stratum order.
    std::vector<std::size_t> order(shares.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Largest leftover first in the IEEE total order; a stable sort keeps
    // equal leftovers in index order.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        // A plain > would not be a valid sort order if a leftover were not-a-number; strong_order
        // ranks those values too.
        return std::strong_order(leftover[a], leftover[b]) > 0;
    });
    // One pass gives a stratum at most one extra unit, so the result reaches the total only if the
    // shares sum to about one.
    for (const std::size_t h : order) {
        if (remainder <= 0) break;
        ++base[h];
        --remainder;
    }
    return base;
}

std::expected<double, ComputeError> StratifiedDesign::half_width(std::string_view param,
                                                                 double n) const {
    // Checked before any planning, so a total above the population is refused as such, whatever
    // the allocation.
    if (auto fits = within_population(param, n, population_of(strata)); !fits)
        return std::unexpected(fits.error());
    // Fails when a stratum is planned no units, as equal allocation does for n below the number of
    // strata.
    const auto v = variance_at(planned(*this, n), strata, param);
    if (!v) return std::unexpected(v.error());
    return z * std::sqrt(*v);
}

std::vector<DerivedExtra> StratifiedDesign::allocation_rows(double n) const {
    // The tolerance stops search noise from adding a unit: 872.0000000001 gives 872, while 872.2
    // gives 873.
    const std::int64_t t = saturate_cast<std::int64_t>(std::ceil(n - 1e-9));
    // apportion is used here instead of planned so that the rows are whole and add up to t.
    const std::vector<std::int64_t> numbers = apportion(t, fractions(allocation, strata));
    std::vector<DerivedExtra> rows;
    rows.reserve(numbers.size());
    for (std::size_t h = 0; h < numbers.size(); ++h) {
        const auto stratum = static_cast<std::int64_t>(h + 1);
        rows.push_back({"stratum_" + std::to_string(stratum) + "_size",
                        i18n::render("methods.epidemiology.survey.derived.stratum_size",
                                     "Units sampled from stratum {stratum}",
                                     {{"stratum", i18n::Arg::integer(stratum)}}),
                        static_cast<double>(numbers[h])});
    }
    return rows;
}

std::vector<std::size_t> StratifiedDesign::overdrawn(double n) const {
    const std::vector<double> sizes = planned(*this, n);
    std::vector<std::size_t> out;
    for (std::size_t h = 0; h < strata.size() && h < sizes.size(); ++h) {
        // A stratum planned exactly as many units as it holds is not overdrawn, and the tolerance
        // keeps rounding from flagging it.
        if (sizes[h] > strata[h].population + 1e-9) out.push_back(h + 1);
    }
    return out;
}

std::optional<Warning> overdrawn_warning(std::span<const std::size_t> strata) {
    if (strata.empty()) return std::nullopt;
    std::string listed;
    for (const std::size_t h : strata) {
        if (!listed.empty()) listed += ", ";
        listed += std::to_string(h);
    }
    return Warning::about(
        "stratum_overdrawn", "allocation",
        i18n::render("methods.epidemiology.survey.warning.stratum_overdrawn",
                     "the allocation asks more of stratum {strata} than it holds; that stratum is "
                     "sampled whole (a census), which the variance takes into account, and the "
                     "rest of the total should be reallocated among the others",
                     {{"strata", i18n::Arg::from(listed)}}));
}

std::vector<Warning> stratified_warnings(
    const std::expected<StratifiedDesign, ComputeError>& design, const PowerContext& ctx) {
    const auto n = ctx.sizes.find("sample_size");
    // The design may hold an error, so it is tested before design->overdrawn is reached.
    if (!design || n == ctx.sizes.end()) return {};
    if (auto warning = overdrawn_warning(design->overdrawn(n->second)))
        return {std::move(*warning)};
    return {};
}

std::string allocation_clause(const std::string& prefix, const Reported& reported) {
    const std::string_view allocation = reported.choice("allocation", "proportional");
    if (allocation == "equal")
        return i18n::render(prefix + ".clause.allocation.equal", "allocated equally");
    if (allocation == "neyman")
        return i18n::render(prefix + ".clause.allocation.neyman", "allocated optimally (Neyman)");
    // An unknown option is worded as proportional, matching how fractions treats it.
    return i18n::render(prefix + ".clause.allocation.proportional",
                        "allocated in proportion to the strata's sizes");
}

SizeSearch stratified_size_search(const IdMap<std::string>& choices) {
    // A missing choice counts as proportional, so it takes the continuous search.
    const auto allocation = choices.find("allocation");
    return allocation != choices.end() && allocation->second == "equal" ? SizeSearch::exhaustive
                                                                        : SizeSearch::continuous;
}

std::optional<SizeNote> stratified_size_limit(const PowerContext& ctx, std::string_view axis) {
    if (axis != "sample_size") return std::nullopt;
    const auto populations = ctx.vector("stratum_population");
    if (!populations) return std::nullopt;
    // The context's populations have not passed check_populations here, so the sum may be infinite
    // or not a number; no limit is given then.
    double total = 0.0;
    for (const double n : *populations)
        total += n;
    if (!std::isfinite(total)) return std::nullopt;
    // At a total of exactly the cap the population itself is the limit, and population_note words
    // it.
    if (ctx.choice("allocation", "proportional") == "equal" && total > equal_allocation_cap) {
        return SizeNote{
            i18n::render("methods.epidemiology.survey.limit.equal_allocation",
                         "under equal allocation the total is searched up to {cap} unit{cap||s}; a "
                         "larger total needs proportional or Neyman allocation",
                         {{"cap", i18n::Arg::num(equal_allocation_cap)}}),
            equal_allocation_cap};
    }
    return population_note(total);
}

}  // namespace sorvelt::epidemiology::survey
