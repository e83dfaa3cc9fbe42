// Every registered method's sentence at the counts where wording goes wrong.
// For each target that takes its sizes entered (power, precision), each count
// axis is set to 1, to 2 and to a size in the tens of thousands, starting
// from the method's published example, and the answer is read in English and
// in French: after a count of 1 no plural noun ("1 diseased participants",
// "1 réponses cumulées"), after a count of 2 no singular one, and in French no
// number of five digits or more left ungrouped while the others are grouped.
// A request the method refuses at that size says nothing and is passed over.
//
// One test per module, so that CTest spreads them over its jobs.
// ULVARN_SENTENCE_COUNTS=<folder> writes every sentence read there, one
// module a file, for reading them together.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/module.hpp"

namespace sorvelt::shell {
namespace {

// The nouns a count is read with, as one thing and as several. Words before
// the noun that are none of these (adjectives: "diseased", "matched
// case-control") are read through, up to a few, and a word that ends the
// noun phrase stops the reading.
struct Nouns {
    std::set<std::string, std::less<>> one;
    std::set<std::string, std::less<>> several;
    std::set<std::string, std::less<>> stops;
    std::size_t reach;
};

// Each noun as one thing and as several.
void add_pairs(Nouns& nouns, std::span<const std::pair<const char*, const char*>> pairs) {
    for (const auto& [one, several] : pairs) {
        nouns.one.insert(one);
        nouns.several.insert(several);
    }
}

const Nouns& english_nouns() {
    static const Nouns nouns = [] {
        Nouns n;
        const std::array<std::pair<const char*, const char*>, 52> pairs = {{
            {"participant", "participants"},
            {"subject", "subjects"},
            {"patient", "patients"},
            {"pair", "pairs"},
            {"cluster", "clusters"},
            {"site", "sites"},
            {"event", "events"},
            {"response", "responses"},
            {"responder", "responders"},
            {"unit", "units"},
            {"period", "periods"},
            {"sequence", "sequences"},
            {"arm", "arms"},
            {"group", "groups"},
            {"case", "cases"},
            {"control", "controls"},
            {"reader", "readers"},
            {"set", "sets"},
            {"study", "studies"},
            {"stratum", "strata"},
            {"stage", "stages"},
            {"look", "looks"},
            {"visit", "visits"},
            {"measurement", "measurements"},
            {"canister", "canisters"},
            {"replicate", "replicates"},
            {"dose", "doses"},
            {"individual", "individuals"},
            {"family", "families"},
            {"household", "households"},
            {"person", "people"},
            {"child", "children"},
            {"observation", "observations"},
            {"rater", "raters"},
            {"item", "items"},
            {"cell", "cells"},
            {"category", "categories"},
            {"level", "levels"},
            {"treatment", "treatments"},
            {"centre", "centres"},
            {"sample", "samples"},
            {"animal", "animals"},
            {"death", "deaths"},
            {"failure", "failures"},
            {"trial", "trials"},
            {"block", "blocks"},
            {"sibship", "sibships"},
            {"sib", "sibs"},
            {"interim", "interims"},
            {"relapse", "relapses"},
            {"infection", "infections"},
            {"case-control", "case-controls"},
        }};
        add_pairs(n, pairs);
        // Nouns that also qualify another ("2 control and 3 treatment
        // subjects", "2 replicate measurements"): only their plural is read.
        for (const char* adjective : {"control", "treatment", "replicate", "case-control"})
            n.one.erase(adjective);
        n.stops = {"of",   "in",    "per",  "and",  "or",    "at",    "with", "to",    "the",
                   "a",    "an",    "for",  "from", "after", "on",    "by",   "than",  "is",
                   "are",  "was",   "were", "has",  "have",  "if",    "when", "which", "that",
                   "more", "fewer", "less", "each", "every", "among", "out",  "over"};
        n.reach = 3;
        return n;
    }();
    return nouns;
}

const Nouns& french_nouns() {
    static const Nouns nouns = [] {
        Nouns n;
        const std::array<std::pair<const char*, const char*>, 46> pairs = {{
            {"participant", "participants"},
            {"sujet", "sujets"},
            {"patient", "patients"},
            {"patiente", "patientes"},
            {"paire", "paires"},
            {"grappe", "grappes"},
            {"site", "sites"},
            {"événement", "événements"},
            {"réponse", "réponses"},
            {"répondeur", "répondeurs"},
            {"unité", "unités"},
            {"période", "périodes"},
            {"séquence", "séquences"},
            {"groupe", "groupes"},
            {"témoin", "témoins"},
            {"contrôle", "contrôles"},
            {"lecteur", "lecteurs"},
            {"ensemble", "ensembles"},
            {"étude", "études"},
            {"strate", "strates"},
            {"étape", "étapes"},
            {"analyse", "analyses"},
            {"visite", "visites"},
            {"mesure", "mesures"},
            {"dose", "doses"},
            {"individu", "individus"},
            {"famille", "familles"},
            {"ménage", "ménages"},
            {"personne", "personnes"},
            {"enfant", "enfants"},
            {"observation", "observations"},
            {"évaluateur", "évaluateurs"},
            {"item", "items"},
            {"cellule", "cellules"},
            {"catégorie", "catégories"},
            {"niveau", "niveaux"},
            {"traitement", "traitements"},
            {"centre", "centres"},
            {"échantillon", "échantillons"},
            {"animal", "animaux"},
            {"échec", "échecs"},
            {"essai", "essais"},
            {"bloc", "blocs"},
            {"fratrie", "fratries"},
            {"malade", "malades"},
            {"cohorte", "cohortes"},
        }};
        add_pairs(n, pairs);
        n.stops = {"de",   "du",    "des",    "par",  "et",    "ou",    "à",      "au",
                   "aux",  "en",    "sur",    "dans", "pour",  "avec",  "le",     "la",
                   "les",  "qui",   "que",    "sous", "après", "si",    "ne",     "est",
                   "sont", "parmi", "contre", "plus", "moins", "selon", "chacun", "chacune"};
        n.reach = 2;
        return n;
    }();
    return nouns;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A word of the text from `at`: letters (any byte of a multi-byte letter),
// hyphens and apostrophes, lower-cased in ASCII; empty at anything else.
std::string word_at(std::string_view text, std::size_t& at) {
    std::string word;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        const bool letter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80 || c == '-';
        // A narrow no-break space and a minus sign end a word as a space does.
        const std::string_view rest = text.substr(at);
        if (!letter || rest.starts_with("\u202F") || rest.starts_with("\u2212")) break;
        word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        ++at;
    }
    return word;
}

// The places where the text states the whole count `count` on its own (not
// part of a longer number, a decimal or a "2-stage"), each with the word
// phrase that follows it.
std::vector<std::size_t> standalone_counts(std::string_view text, std::string_view count) {
    std::vector<std::size_t> at;
    for (std::size_t i = text.find(count); i != std::string_view::npos;
         i = text.find(count, i + 1)) {
        const std::size_t end = i + count.size();
        if (i > 0) {
            const char before = text[i - 1];
            const std::string_view head = text.substr(0, i);
            if (is_digit(before) || before == '.' || before == ',' || before == '-' ||
                before == '/' || before == '^' || head.ends_with("\u202F") ||
                head.ends_with("\u00D7"))
                continue;
        }
        if (end >= text.size() || text[end] != ' ') continue;
        at.push_back(end + 1);
    }
    return at;
}

// The noun phrase after a count that disagrees with it: a plural after 1, a
// singular after 2. Empty when it agrees or names no noun the table knows.
std::string disagreeing_noun(std::string_view text, std::size_t at, bool one, const Nouns& nouns) {
    std::string phrase;
    for (std::size_t words = 0; words < nouns.reach; ++words) {
        const std::string word = word_at(text, at);
        if (word.empty() || nouns.stops.contains(word)) return {};
        phrase += (phrase.empty() ? "" : " ") + word;
        if ((one ? nouns.several : nouns.one).contains(word)) return phrase;
        if ((one ? nouns.one : nouns.several).contains(word)) return {};
        if (at >= text.size() || text[at] != ' ') return {};
        ++at;
    }
    return {};
}

// A run of five digits or more in a French text that is not a decimal's
// fraction: a whole number left ungrouped. A seed is an identifier, written
// as entered.
std::optional<std::string> ungrouped_number(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_digit(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && is_digit(text[end]))
            ++end;
        const bool fraction = i > 0 && (text[i - 1] == ',' || text[i - 1] == '.');
        const bool seed = text.substr(0, i).ends_with("graine ");
        if (end - i >= 5 && !fraction && !seed) return std::string(text.substr(i, end - i));
        i = end;
    }
    return std::nullopt;
}

struct Ask {
    ComputeRequest request;
    std::string axis;
    std::int64_t count;
};

// The sizes each count axis is asked at.
constexpr std::array<std::int64_t, 3> counts = {1, 2, 23456};

std::vector<Ask> asks_of(const Method& method) {
    std::vector<Ask> asks;
    const auto plain = catalogue().effective_schema(method.id(), {});
    if (!plain) return asks;
    for (const TargetAvailability& offered : plain->targets) {
        if (!offered.available) continue;
        if (offered.target != InferenceTarget::power &&
            offered.target != InferenceTarget::precision)
            continue;
        const auto base = example_requests::base_request(method, offered.target);
        if (!base) continue;
        const auto schema = catalogue().effective_schema(base->method_id, base->modifiers);
        if (!schema) continue;
        for (const SizeAxis& axis : schema->size_axes) {
            if (axis.kind == SizeKind::duration) continue;
            for (const std::int64_t n : counts) {
                Ask ask{*base, axis.id, n};
                ask.request.values.values.insert_or_assign(
                    axis.id,
                    axis.whole ? ParamValue::integer(n) : ParamValue::real(static_cast<double>(n)));
                ask.request.simulation = SimulationSpec{SimulationSpec::min_replications, {}};
                asks.push_back(std::move(ask));
            }
        }
    }
    return asks;
}

// What one answer's texts say wrongly about its counts.
std::vector<std::string> findings_of(const ComputeResult& result, i18n::Lang lang) {
    std::vector<std::string> found;
    const Nouns& nouns = lang == i18n::Lang::Fr ? french_nouns() : english_nouns();
    std::vector<std::pair<std::string, std::string_view>> texts = {
        {"sentence", result.justification}};
    for (const Warning& w : result.warnings)
        texts.emplace_back("warning " + w.code, w.message);
    for (const auto& [where, text] : texts) {
        for (const std::string_view count : {std::string_view("1"), std::string_view("2")}) {
            for (const std::size_t at : standalone_counts(text, count)) {
                const std::string noun = disagreeing_noun(text, at, count == "1", nouns);
                if (!noun.empty())
                    found.push_back(where + " reads \"" + std::string(count) + " " + noun + "\"");
            }
        }
        if (lang == i18n::Lang::Fr) {
            if (const auto number = ungrouped_number(text))
                found.push_back(where + " leaves " + *number + " ungrouped");
        }
    }
    return found;
}

std::string describe(const Ask& ask, i18n::Lang lang) {
    return std::string(lang == i18n::Lang::Fr ? "fr " : "en ") + ask.request.method_id + " " +
           std::string(target_name(ask.request.target)) + " " + ask.axis + " = " +
           std::to_string(ask.count);
}

class EverySentenceAtItsCounts : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EverySentenceAtItsCounts, NounsAgreeWithTheirCountsAndFrenchNumbersAreGrouped) {
    const std::string_view code = module::table()[GetParam()].code;
    std::ofstream record;
    if (const char* folder = std::getenv("ULVARN_SENTENCE_COUNTS")) {
        std::filesystem::create_directories(folder);
        record.open(std::filesystem::path(folder) / (std::string(code) + ".txt"));
    }
    std::size_t asked = 0, answered = 0;
    for (const auto& method : catalogue().methods()) {
        if (method->metadata().module != code) continue;
        for (const Ask& ask : asks_of(*method)) {
            for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
                const auto language = i18n::scope(lang);
                // Left out once it has run for five seconds of processor
                // time, the pool's threads with this one's: the same
                // requests however busy the machine.
                const double started = processor_seconds();
                ProgressHooks hooks;
                hooks.cancelled = [started] { return processor_seconds() - started > 5; };
                ++asked;
                const auto answer = catalogue().compute_with(ask.request, hooks);
                if (!answer) continue;
                ++answered;
                if (record) record << describe(ask, lang) << "\t" << answer->justification << "\n";
                for (const std::string& what : findings_of(*answer, lang))
                    ADD_FAILURE() << describe(ask, lang) << ": " << what << "\n  "
                                  << answer->justification;
            }
        }
    }
    std::cout << code << ": " << asked << " requests, " << answered << " answered\n";
}

INSTANTIATE_TEST_SUITE_P(Modules, EverySentenceAtItsCounts,
                         ::testing::Range<std::size_t>(0, module::count),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(module::table()[info.param].code);
                         });

}  // namespace
}  // namespace sorvelt::shell
