/*
 * Gives a design method its inherited behaviour for the operations it does not override. The
 * answers fall into three kinds: a fixed choice such as the continuous search or the power
 * sentence, an empty optional or vector meaning nothing to add, and a ComputeError for targets and
 * groups a method has to opt into. The refusals of design, assurance and half_width read id()
 * through virtual dispatch, so the error names the concrete method, or the one a decorator
 * presents.
 */
#include "core/contract/method.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt {

SizeSearch Method::size_search(const IdMap<std::string>&) const {
    return SizeSearch::continuous;
}

std::expected<Design, ComputeError> Method::design(const PowerContext&, double) const {
    // Plain English in every language: the engine never asks a method that
    // declares no design search, so this is a programmer's text.
    return std::unexpected(ComputeError::unsupported_target(
        std::string(id()), std::string(target_name(InferenceTarget::sample_size)),
        "this method declares no design search"));
}

std::optional<EffectNull> Method::effect_null() const {
    // The one-argument form leaves departures on the upper side; a method whose null is not 0, or
    // whose benefit lies below it, has to override this.
    return EffectNull{0.0};
}

std::optional<EffectNull> Method::effect_null_at(const IdMap<double>&) const {
    // A virtual call: a method with a fixed null overrides effect_null alone and is answered here
    // too, whatever the numbers.
    return effect_null();
}

std::optional<SizeNote> Method::power_ceiling(const PowerContext&, std::string_view) const {
    return std::nullopt;
}

std::optional<SizeNote> Method::size_limit(const PowerContext&, std::string_view) const {
    return std::nullopt;
}

std::optional<std::int64_t> Method::scan_start(const PowerContext&, std::string_view,
                                               double) const {
    return std::nullopt;
}

std::optional<IdValue> Method::missed_allowance(const PowerContext&) const {
    return std::nullopt;
}

std::expected<double, ComputeError> Method::assurance(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(id()), std::string(target_name(InferenceTarget::assurance)),
        i18n::render("core.refusal.assurance.no-prior",
                     "no prior is on the form; switch on the assurance modifier to size to an "
                     "expected power over a prior")));
}

std::vector<Warning> Method::warnings(const PowerContext&) const {
    return {};
}

std::vector<SimulatedRow> Method::simulated_extras(const PowerContext&) const {
    return {};
}

bool Method::reads_alpha() const {
    return true;
}

std::optional<PowerWords> Method::power_words() const {
    return std::nullopt;
}

TargetStatement Method::target_statement() const {
    return TargetStatement::power;
}

std::expected<double, ComputeError> Method::half_width(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(id()), std::string(target_name(InferenceTarget::precision)),
        i18n::render("core.refusal.precision.not-offered",
                     "this method does not size to a confidence-interval width")));
}

std::expected<std::optional<double>, ComputeError> Method::to_canonical(std::string_view group,
                                                                        std::string_view,
                                                                        const Values&) const {
    // An error rather than an empty optional, because the empty optional means that a known group
    // still lacks an entry.
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> Method::from_canonical(std::string_view, std::string_view,
                                                           const Values&) const {
    return std::nullopt;
}

std::vector<DerivedExtra> Method::derived_extras(const Values&, const IdMap<double>&) const {
    return {};
}

}  // namespace sorvelt
