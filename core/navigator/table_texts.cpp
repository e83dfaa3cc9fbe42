/*
 * Walks a routing table in place and hands its non-empty texts to a callback, together with the
 * message key of each. Keys grow by appending ids and field names to the prefix of the enclosing
 * entry. Texts go out by mutable reference, so one walk serves both to collect keys and to replace
 * texts, and what the callback assigns lands in the table itself.
 */
#include "core/navigator/table_texts.hpp"

namespace sorvelt::navigator {
namespace {

using Visit = std::function<void(const std::string& key, std::string& text)>;

void text(const Visit& visit, const std::string& key, std::string& value) {
    if (!value.empty()) visit(key, value);
}

// The key keeps the option id while the sentence is bound by reference, so the callback edits the
// refusal stored in the map.
void refusals(const Visit& visit, const std::string& prefix, Refusals& refuse) {
    for (auto& [option, sentence] : refuse)
        text(visit, prefix + ".refuse." + option, sentence);
}

}  // namespace

// The order of the tests decides the key: an override with both a claim and a modifier is keyed by
// its claim. Reordering them renames keys and detaches their translations.
std::string trigger_segment(const Override& w) {
    if (w.claim) return "claim-" + *w.claim;
    if (w.modifier) return "modifier-" + *w.modifier;
    if (w.justification) return "justification-" + *w.justification;
    return "kernel-" + w.kernel;
}

void for_each_text(RoutingTable& table, const Visit& visit) {
    for (Question& q : table.questions) {
        const std::string p = "navigator.question." + q.id;
        text(visit, p + ".prompt", q.prompt);
        text(visit, p + ".help", q.help);
        for (Option_& o : q.options) {
            const std::string op = p + ".option." + o.id;
            text(visit, op + ".label", o.label);
            text(visit, op + ".detail", o.detail);
            text(visit, op + ".consequence", o.consequence);
        }
    }
    for (Route& r : table.routes) {
        const std::string rp = "navigator.route." + r.outcome + "." + r.comparison;
        text(visit, rp + ".why", r.why);
        refusals(visit, rp, r.refuse);
        for (Override& w : r.when) {
            const std::string wp = rp + ".when." + trigger_segment(w);
            text(visit, wp + ".why", w.why);
            refusals(visit, wp, w.refuse);
        }
    }
    for (Unrouted& u : table.unrouted)
        text(visit, "navigator.unrouted." + u.outcome + "." + u.comparison + ".because", u.because);
    for (SearchOnly& s : table.search_only)
        text(visit, "navigator.search-only." + s.kernel + ".because", s.because);
    text(visit, "navigator.heuristic.why", table.heuristic.why);
}

}  // namespace sorvelt::navigator
