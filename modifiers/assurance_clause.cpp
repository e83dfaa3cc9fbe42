// The assurance clause of the justification: the assurance the result
// reports and each prior with the parameter it sits on.

#include "core/base/utf8.hpp"
#include "core/i18n/case_mapping.hpp"
#include "core/i18n/render.hpp"
#include "modifiers/assurance.hpp"
#include "modifiers/assurance_prior_read.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;

// "Difference to detect" reads "difference to detect" inside a sentence,
// while "SD of the outcome" keeps its capitals.
std::string inside_sentence(std::string_view label) {
    // An empty label has no first character to decode and is returned unchanged.
    const std::optional<Utf8Char> first = decode_utf8(label);
    if (!first) return std::string(label);
    const std::string_view rest = label.substr(first->length);
    const std::optional<Utf8Char> second = decode_utf8(rest);
    std::string out;
    // Two capitals in a row are taken as an abbreviation and kept. A single capital at the start
    // is lowered, and that includes a label of just one letter, as there is no second character to
    // compare.
    if (i18n::is_upper_case(first->code) && !(second && i18n::is_upper_case(second->code))) {
        i18n::append_lower(out, first->code);
    } else {
        out.append(label.substr(0, first->length));
    }
    out.append(rest);
    return out;
}

// The parameter a slot's prior sits on, from the label of its expectation
// row (the row a prior without a mean lacks).
std::string parameter_phrase(const Reported& reported, std::string_view prefix) {
    // The row id is the slot prefix plus "_expectation", for example "effect_prior_expectation".
    // Without that row the phrase falls back to a generic wording.
    const AssumptionRow* row = reported.row(std::string(prefix) + "_expectation");
    if (row == nullptr) {
        return i18n::render("modifier.assurance.clause.parameter", "the parameter");
    }
    // Rendering the row's template with an empty label gives its fixed lead-in in the current
    // language, which can then be cut from the front of the row's label. The key and text must
    // match those the row was built with, or nothing is stripped.
    const std::string lead =
        i18n::render("modifier.assurance.derived.expectation",
                     "Expected value of the prior on {label}", {{"label", Arg::from("")}});
    std::string_view label = row->label;
    // The empty check is essential: every string starts with an empty one, so an empty lead would
    // loop forever without removing anything.
    while (!lead.empty() && label.starts_with(lead))
        label.remove_prefix(lead.size());
    if (label.empty()) return {};
    const std::string lowered = inside_sentence(label);
    // The first character is measured in bytes by decoding it, so an accented letter is not split.
    // It goes in apart from the rest, which lets a template treat it separately.
    const std::size_t first = decode_utf8(lowered)->length;
    return i18n::render("modifier.assurance.clause.label", "the {first}{rest}",
                        {{"first", Arg::from(lowered.substr(0, first))},
                         {"rest", Arg::from(lowered.substr(first))}});
}

}  // namespace

// Collects one phrase per prior, effect first, then joins them into a single sentence. It reads
// the priors again from the canonical values rather than from the wrapped method, so it depends on
// the same prefixes as wrap().
std::optional<std::string> AssuranceModifier::justification_clause(const CanonicalSet& values,
                                                                   const Reported& reported) const {
    std::vector<std::string> phrases;
    const auto add = [&](std::string_view prefix) {
        const auto prior = assurance::read_prior(values, prefix);
        // A prior that cannot be read or has no family adds no phrase. Errors are not reported
        // from here; wrap() is where they become refusals.
        if (!prior || !*prior) return;
        phrases.push_back(i18n::render("modifier.assurance.clause.prior", "on {label}: {prior}",
                                       {{"label", Arg::from(parameter_phrase(reported, prefix))},
                                        {"prior", Arg::from((*prior)->describe())}}));
    };
    add("effect_prior");
    for (const auto& [choice_id, prefix] : {std::pair{"nuisance_a", "nuisance_a_prior"},
                                            std::pair{"nuisance_b", "nuisance_b_prior"}}) {
        // A nuisance prior is described only if its choice names a parameter, as the family fields
        // alone do not say what the prior is on.
        if (choice(values, choice_id, "none") != "none") add(prefix);
    }
    if (phrases.empty()) return std::nullopt;

    std::string assurance;
    // If the result shows no assurance, the fragment stays empty and the sentence still reads
    // correctly without a figure. The leading space belongs to the fragment for that reason.
    if (const auto shown = reported.display("assurance")) {
        assurance = i18n::render("modifier.assurance.clause.assurance", " is {a}",
                                 {{"a", Arg::from(*shown)}});
    }
    // French puts a narrow no-break space before a semicolon, which also keeps the semicolon from
    // starting a new line.
    const std::string_view separator = i18n::current() == i18n::Lang::Fr ? "\u202F; " : "; ";
    std::string priors;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        if (i > 0) priors += separator;
        priors += phrases[i];
    }
    return i18n::render("modifier.assurance.sentence",
                        "The design's assurance — its expected power over the prior (O'Hagan, "
                        "Stevens & Campbell 2005){assurance}, with the prior {priors}.",
                        {{"assurance", Arg::from(assurance)}, {"priors", Arg::from(priors)}});
}

}  // namespace sorvelt::modifiers
