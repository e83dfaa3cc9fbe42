// Reading one prior from the canonical values, with its checks in a fixed
// order so that the first failing one is the one reported.

#include <cmath>

#include "core/i18n/render.hpp"
#include "modifiers/assurance_prior_read.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::assurance {
namespace {

using i18n::Arg;
using Read = std::expected<std::optional<Prior>, ComputeError>;

ComputeError missing(const std::string& id) {
    return ComputeError::missing_parameter(id);
}

// The pointer refers into values and lasts no longer than that set. Null means the list is absent,
// which is reported as missing; a list that is present but empty gets the length refusal instead.
const std::vector<double>* list(const CanonicalSet& values, const std::string& id) {
    const auto it = values.vectors.find(id);
    return it == values.vectors.end() ? nullptr : &it->second;
}

// Tests run from presence to length to each entry to the total, so the later ones can rely on the
// earlier.
Read read_table(const CanonicalSet& values, const SlotIds& id) {
    const std::vector<double>* points = list(values, id.values);
    if (points == nullptr) return std::unexpected(missing(id.values));
    const std::vector<double>* probabilities = list(values, id.probabilities);
    if (probabilities == nullptr) return std::unexpected(missing(id.probabilities));
    // Two empty lists agree in length, so emptiness needs its own test.
    if (points->size() != probabilities->size() || points->empty()) {
        return std::unexpected(
            bad(id.probabilities,
                i18n::render("modifier.assurance.refusal.custom.length",
                             "the values and their probabilities must have one entry per point")));
    }
    double total = 0;
    for (double p : *probabilities) {
        // Written as a negated range so that not-a-number, which fails every comparison, is
        // refused too.
        if (!(p >= 0 && p <= 1)) {
            return std::unexpected(
                bad(id.probabilities, i18n::render("modifier.assurance.refusal.custom.probability",
                                                   "each probability must lie in [0, 1]")));
        }
        total += p;
    }
    // The tolerance leaves room for rounded entries: three of 0.3333333 total 0.9999999 and pass,
    // while three of 0.333 total 0.999 and are refused.
    if (!(std::fabs(total - 1) <= 1e-6)) {
        return std::unexpected(
            bad(id.probabilities, i18n::render("modifier.assurance.refusal.custom.sum",
                                               "the probabilities sum to {total}, not to 1",
                                               {{"total", Arg::real(total)}})));
    }
    // The lists are copied, so the prior does not depend on values afterwards.
    return Prior{Table{*points, *probabilities}};
}

bool reads_location_and_scale(Family f) {
    return f != Family::uniform && f != Family::triangle;
}

// For these families the location field holds a shape, so it must be positive as well as the
// scale. The other families that read the two fields need only a positive scale.
bool has_shape_and_scale(Family f) {
    return f == Family::gamma || f == Family::inverse_gamma || f == Family::weibull ||
           f == Family::beta;
}

// Beta is left out because its support is whatever [min, max] the user gives, which may include
// negative values.
bool lives_on_positive_values(Family f) {
    return f == Family::gamma || f == Family::lognormal || f == Family::weibull ||
           f == Family::inverse_gamma;
}

// Steps 4 to 9: the fields of a parametric family and their checks.
std::expected<Parametric, ComputeError> read_fields(const CanonicalSet& values, const SlotIds& id,
                                                    Family family) {
    Parametric p;
    p.family = family;
    p.min = modifiers::number(values, id.min);
    p.max = modifiers::number(values, id.max);
    // Read for every family but stored only for t and triangular priors. For the rest p.shape
    // stays 0, so a leftover entry does not make two otherwise equal priors differ.
    const std::optional<double> shape = modifiers::number(values, id.shape);

    if (reads_location_and_scale(family)) {
        const std::optional<double> location = modifiers::number(values, id.location);
        if (!location) return std::unexpected(missing(id.location));
        const std::optional<double> scale = modifiers::number(values, id.scale);
        if (!scale) return std::unexpected(missing(id.scale));
        p.location = *location;
        p.scale = *scale;
    }
    if (has_shape_and_scale(family)) {
        // One refusal covers both fields and is attached to the location, even when the scale is
        // the one at fault.
        if (!(p.location > 0 && p.scale > 0)) {
            return std::unexpected(
                bad(id.location, i18n::render("modifier.assurance.refusal.shape_scale",
                                              "the shape and scale of the prior must be "
                                              "positive")));
        }
    } else if (reads_location_and_scale(family) && !(p.scale > 0)) {
        // The location is left unchecked here: the log-mean of a lognormal, for one, may well be
        // negative.
        return std::unexpected(bad(id.scale, i18n::render("modifier.assurance.refusal.scale",
                                                          "the scale of the prior must be "
                                                          "positive")));
    }

    if (is_bounded(family)) {
        if (!p.min) return std::unexpected(missing(id.min));
        if (!p.max) return std::unexpected(missing(id.max));
        // Equal ends are refused too, since cdf_raw divides by their difference.
        if (!(*p.min < *p.max)) {
            return std::unexpected(bad(id.max, i18n::render("modifier.assurance.refusal.bounds",
                                                            "the maximum must exceed the "
                                                            "minimum")));
        }
    } else if (p.min && p.max && !(*p.min < *p.max)) {
        return std::unexpected(bad(id.max, i18n::render("modifier.assurance.refusal.truncation",
                                                        "the truncation's maximum must exceed its "
                                                        "minimum")));
    }
    // A minimum of 0 passes and cuts nothing off, because cdf_raw is 0 there. A maximum at or
    // below 0 is caught later, by check_evaluable, as a prior without mass.
    if (lives_on_positive_values(family) && p.min && *p.min < 0) {
        return std::unexpected(bad(id.min, i18n::render("modifier.assurance.refusal.positive",
                                                        "this family lives on positive values")));
    }

    if (family == Family::t) {
        if (!shape) return std::unexpected(missing(id.shape));
        if (!(*shape > 0)) {
            return std::unexpected(bad(id.shape, i18n::render("modifier.assurance.refusal.df",
                                                              "the degrees of freedom must be "
                                                              "positive")));
        }
        p.shape = *shape;
    } else if (family == Family::triangle) {
        if (!shape) return std::unexpected(missing(id.shape));
        // Both ends were required above, so they can be dereferenced. The mode may equal either
        // end; the formulas in cdf_raw and quantile_of allow for that.
        if (!(*shape >= *p.min && *shape <= *p.max)) {
            return std::unexpected(bad(id.shape, i18n::render("modifier.assurance.refusal.mode",
                                                              "the mode must lie between the "
                                                              "minimum and the maximum")));
        }
        p.shape = *shape;
    }
    return p;
}

// Steps 10 and 11: a prior with mass between its bounds, evaluable there.
std::expected<void, ComputeError> check_evaluable(const Prior& prior, const SlotIds& id) {
    // The range is absent only for a table, and read_prior returns tables before it gets here.
    const ProbabilityRange range = *prior.probability_range();
    // Refuses truncation far out in a tail: a standard normal cut to [8, 9] keeps about 6e-16. The
    // limit also lies above the 1e-14 panel width below which panel_nodes skips, so the probe that
    // follows has nodes to look at.
    if (!(range.hi - range.lo > 1e-12)) {
        return std::unexpected(bad(id.min, i18n::render("modifier.assurance.refusal.mass",
                                                        "the prior has no probability mass "
                                                        "between its bounds")));
    }
    // With no breaks this is one panel of four points, a cheap trial of the quantile. It catches
    // overflow such as a lognormal with log-mean 800 and log-SD 1, where exp gives infinity.
    for (const Node& node : prior.panel_nodes(4, {})) {
        if (!std::isfinite(node.value) || !std::isfinite(node.weight)) {
            return std::unexpected(bad(id.min, i18n::render("modifier.assurance.refusal.evaluation",
                                                            "the prior cannot be evaluated between "
                                                            "its bounds")));
        }
    }
    return {};
}

}  // namespace

ComputeError bad(std::string_view param_id, std::string reason) {
    return ComputeError::invalid_parameter(std::string(param_id), std::move(reason));
}

// There are three outcomes: an error, success with an empty optional for "no prior", and success
// with a prior. A caller must test the expected first and then the optional.
Read read_prior(const CanonicalSet& values, std::string_view prefix) {
    const std::string_view chosen = modifiers::choice(values, prefix, "none");
    // "none" and "custom" have to be handled before family_of, which knows neither and would lead
    // to the unknown-family refusal.
    if (chosen == "none") return std::nullopt;
    const SlotIds id = ids(prefix);
    if (chosen == "custom") return read_table(values, id);

    const std::optional<Family> family = family_of(chosen);
    if (!family) {
        return std::unexpected(bad(prefix, i18n::render("modifier.assurance.refusal.family",
                                                        "`{other}` is not a prior family",
                                                        {{"other", Arg::from(chosen)}})));
    }
    auto fields = read_fields(values, id, *family);
    // The error is wrapped again because read_fields returns a different expected type from this
    // function.
    if (!fields) return std::unexpected(std::move(fields).error());
    Prior prior{std::move(*fields)};
    // Has to follow read_fields, since the formulas it runs divide by the scale and by the width
    // of the support, which are known to be positive only after those checks.
    if (auto checked = check_evaluable(prior, id); !checked)
        return std::unexpected(std::move(checked).error());
    return prior;
}

}  // namespace sorvelt::assurance
