// Resolution of a user's answers against the routing table: the method to
// recommend with its alternatives, the modifiers to switch on, the choices to
// preset, the target and notes on what the answers did to the design, or a
// refusal with its reason and suggested methods. Every decision comes from
// the table and from the catalogue seen through the Registry; the texts of
// resolution's own are rendered in the calling thread's language, and every
// text copied from the table is in the language the table was localised to.
//
// The steps run in a fixed order and the first that ends the call decides:
// the answered options, the route (or the unrouted pair's refusal), the
// heuristic path, the claim in force, the entry chosen among the route and
// its overrides, a claim taken for the user, the refusals the table writes,
// the method, the claim's frame and target, the justification's target, the
// target's availability, and each modifier option in the order answered.

#include <algorithm>

#include "core/catalogue/registry.hpp"
#include "core/i18n/case_mapping.hpp"
#include "core/values/localize_schema.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/upper_first.hpp"
#include "core/navigator/navigator_words.hpp"
#include "core/navigator/routing_table.hpp"

namespace sorvelt {
namespace {

using i18n::Arg;
using i18n::lower_case;

bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The option each answer names.
struct Answered {
    const Option_* outcome = nullptr;
    const Option_* comparison = nullptr;
    const Option_* claim = nullptr;          // null when unanswered
    const Option_* justification = nullptr;  // null when unanswered
    std::vector<const Option_*> modifiers;   // in the order answered
};

NavigatorError not_an_option(std::string_view answer, std::string_view question) {
    return NavigatorError{i18n::render("navigator.error.not-an-option",
                                       "`{answer}` is not an option of the `{question}` question",
                                       {{"answer", Arg::from(answer)},
                                        {"question", Arg::from(question)}}),
                          {},
                          {}};
}

std::expected<Answered, NavigatorError> answered_options(const RoutingTable& table,
                                                         const Answers& answers) {
    const auto find = [&table](std::string_view question,
                               std::string_view id) -> std::expected<const Option_*, NavigatorError> {
        if (const Option_* o = table.option(question, id)) return o;
        return std::unexpected(not_an_option(id, question));
    };
    Answered out;
    auto outcome = find("outcome", answers.outcome);
    if (!outcome) return std::unexpected(outcome.error());
    out.outcome = *outcome;
    auto comparison = find("comparison", answers.comparison);
    if (!comparison) return std::unexpected(comparison.error());
    out.comparison = *comparison;
    if (answers.claim) {
        auto claim = find("claim", *answers.claim);
        if (!claim) return std::unexpected(claim.error());
        out.claim = *claim;
    }
    if (answers.justification) {
        auto justification = find("justification", *answers.justification);
        if (!justification) return std::unexpected(justification.error());
        out.justification = *justification;
    }
    for (const std::string& id : answers.modifiers) {
        auto modifier = find("modifiers", id);
        if (!modifier) return std::unexpected(modifier.error());
        out.modifiers.push_back(*modifier);
    }
    return out;
}

MethodMeta localized_meta(const Method& method) {
    MethodMeta meta = method.metadata();
    i18n::localize_meta(meta);
    return meta;
}

// An Alternative for each id the catalogue holds, in order; the others are
// dropped without a word.
std::vector<Alternative> alternatives_of(const Registry& registry,
                                         const std::vector<std::string>& ids) {
    std::vector<Alternative> out;
    for (const std::string& id : ids) {
        if (const Method* method = registry.kernel(id))
            out.push_back(Alternative{id, localized_meta(*method).title});
    }
    return out;
}

Resolution unrouted_refusal(const RoutingTable& table, const Answered& a,
                            const Registry& registry) {
    for (const Unrouted& u : table.unrouted) {
        if (u.outcome == a.outcome->id && u.comparison == a.comparison->id)
            return Refusal{u.because, alternatives_of(registry, u.suggest)};
    }
    return Refusal{
        i18n::render("navigator.resolve.unrouted",
                     "No method in this build sizes {outcome} compared as {comparison}. The "
                     "catalogue and its search are the way in.",
                     {{"outcome", Arg::from(lower_case(a.outcome->label))},
                      {"comparison", Arg::from(lower_case(a.comparison->label))}}),
        {}};
}

std::expected<Resolution, NavigatorError> heuristic_recommendation(const RoutingTable& table,
                                                                   const Answered& a,
                                                                   const Registry& registry) {
    const Heuristic& h = table.heuristic;
    const Method* method = registry.kernel(h.kernel);
    if (method == nullptr) {
        return std::unexpected(NavigatorError{
            i18n::render("navigator.error.heuristic-kernel-not-registered",
                         "heuristic method `{kernel}` is not registered",
                         {{"kernel", Arg::from(h.kernel)}}),
            h.kernel, h.why});
    }
    std::vector<std::string> notes;
    if (!a.justification->consequence.empty()) notes.push_back(a.justification->consequence);
    std::string ignored;
    const auto ignore = [&ignored](const Option_& o) {
        if (!ignored.empty()) ignored += ", ";
        ignored += lower_case(o.label);
    };
    if (a.claim) ignore(*a.claim);
    for (const Option_* o : a.modifiers)
        ignore(*o);
    if (!ignored.empty()) {
        notes.push_back(i18n::render(
            "navigator.resolve.note.heuristic-ignores",
            "The pilot's rules size the pilot whatever the main trial's design, so these answers "
            "are not applied to it: {answers}. They apply to the main trial, sized afterwards "
            "from the pilot's estimates.",
            {{"answers", Arg::from(ignored)}}));
    }
    const MethodMeta meta = localized_meta(*method);
    Recommendation r;
    r.kernel_id = h.kernel;
    r.title = meta.title;
    r.module_title = registry.module_title(meta.module);
    r.alternatives = alternatives_of(registry, h.alternatives);
    r.why = h.why;
    r.target = InferenceTarget::sample_size;
    r.notes = std::move(notes);
    r.table_version = table.version;
    return r;
}

// The route, or the override chosen among its `when` entries, whose kernel,
// alternatives, why and absorptions decide; refusals and presets are looked
// up in the override first and then in the route.
struct Entry {
    const Route& route;
    const Override* chosen;  // null: the route itself
    // The modifier option whose override was chosen, when one was.
    std::optional<std::string> trigger;

    const std::string& kernel() const { return chosen ? chosen->kernel : route.kernel; }
    const std::vector<std::string>& alternatives() const {
        return chosen ? chosen->alternatives : route.alternatives;
    }
    const std::string& why() const { return chosen ? chosen->why : route.why; }
    bool absorbs(std::string_view id) const {
        return contains(chosen ? chosen->absorbs : route.absorbs, id);
    }
    bool one_sided() const { return chosen ? chosen->one_sided : route.one_sided; }
    const std::string* refusal(std::string_view id) const {
        if (chosen) {
            if (auto it = chosen->refuse.find(id); it != chosen->refuse.end()) return &it->second;
        }
        if (auto it = route.refuse.find(id); it != route.refuse.end()) return &it->second;
        return nullptr;
    }
    // The two tables are never merged: the override's, when it has one for
    // the id, else the route's.
    const IdMap<std::string>* preset(std::string_view id) const {
        if (chosen) {
            if (auto it = chosen->preset.find(id); it != chosen->preset.end()) return &it->second;
        }
        if (auto it = route.preset.find(id); it != route.preset.end()) return &it->second;
        return nullptr;
    }
};

// Modifier overrides first, whatever the order of the answers, then one of
// the claim in force, then one of the justification; each search takes the
// first in the order written.
Entry choose_entry(const Route& route, const Answered& a, const Option_* claim) {
    for (const Override& w : route.when) {
        if (!w.modifier) continue;
        for (const Option_* o : a.modifiers) {
            if (o->id == *w.modifier) return Entry{route, &w, *w.modifier};
        }
    }
    if (claim) {
        for (const Override& w : route.when) {
            if (w.claim == claim->id) return Entry{route, &w, std::nullopt};
        }
    }
    if (a.justification) {
        for (const Override& w : route.when) {
            if (w.justification == a.justification->id) return Entry{route, &w, std::nullopt};
        }
    }
    return Entry{route, nullptr, std::nullopt};
}

class Resolver {
public:
    Resolver(const RoutingTable& table, const Answered& answered, const Registry& registry)
        : table_(table), a_(answered), registry_(registry) {}

    std::expected<Resolution, NavigatorError> run(const Route& route) {
        const Option_* claim = claim_in_force();
        const Entry entry = choose_entry(route, a_, claim);
        claim = claim_taken(entry, claim);
        if (auto refusal = table_refusal(entry, claim)) return *refusal;

        const Method* method = registry_.kernel(entry.kernel());
        if (method == nullptr) {
            return std::unexpected(NavigatorError{
                i18n::render("navigator.error.kernel-not-registered",
                             "method `{kernel}` is not registered",
                             {{"kernel", Arg::from(entry.kernel())}}),
                entry.kernel(), entry.why()});
        }
        method_ = method;
        meta_ = localized_meta(*method);
        schema_ = method->schema();
        i18n::localize_schema("kernel." + std::string(method->id()), schema_);

        if (auto refusal = apply_claim(entry, claim)) return *refusal;
        apply_justification();
        if (auto refusal = target_refusal(entry)) return *refusal;
        for (const Option_* option : a_.modifiers) {
            if (auto refusal = apply_modifier_option(entry, *option)) return *refusal;
        }
        return recommendation(entry);
    }

private:
    // The precision justification resolves the claim "precise" whatever was
    // answered (noting a margin it will not apply); an unanswered claim is
    // "differ". Null when the table lacks that option.
    const Option_* claim_in_force() {
        if (a_.justification && a_.justification->id == "precision") {
            if (a_.claim && navigator::frame_of(a_.claim->id)) {
                notes_.push_back(i18n::render(
                    "navigator.resolve.note.margin-not-applied",
                    "The precision justification sizes the confidence interval's width; the "
                    "margin of '{claim}' is not applied to the calculation — compare the "
                    "interval with the margin in the protocol.",
                    {{"claim", Arg::from(lower_case(a_.claim->label))}}));
            }
            return table_.option("claim", "precise");
        }
        if (a_.claim) return a_.claim;
        return table_.option("claim", "differ");
    }

    // Where "differ" stands in for an unanswered claim but is refused, and
    // exactly one claim is left unrefused, the path takes that claim.
    const Option_* claim_taken(const Entry& entry, const Option_* claim) {
        const bool precision = a_.justification && a_.justification->id == "precision";
        if (a_.claim || precision || claim == nullptr || claim->id != "differ" ||
            entry.refusal("differ") == nullptr) {
            return claim;
        }
        const Question* claims = table_.question("claim");
        const Option_* remaining = nullptr;
        int count = 0;
        for (const Option_& o : claims->options) {
            if (entry.refusal(o.id) == nullptr) {
                remaining = &o;
                ++count;
            }
        }
        if (count != 1) return claim;
        notes_.push_back(i18n::render(
            "navigator.resolve.note.claim-taken",
            "No claim was answered; this design makes one claim, '{claim}', and the path takes it.",
            {{"claim", Arg::from(lower_case(remaining->label))}}));
        return remaining;
    }

    // The first refused among the claim in force, the justification and the
    // modifier options in the order answered.
    std::optional<Refusal> table_refusal(const Entry& entry, const Option_* claim) const {
        std::vector<const Option_*> asked;
        if (claim) asked.push_back(claim);
        if (a_.justification) asked.push_back(a_.justification);
        asked.insert(asked.end(), a_.modifiers.begin(), a_.modifiers.end());
        for (const Option_* o : asked) {
            if (const std::string* sentence = entry.refusal(o->id)) return refusal(entry, *sentence);
        }
        return std::nullopt;
    }

    std::optional<Refusal> apply_claim(const Entry& entry, const Option_* claim) {
        if (claim == nullptr) return std::nullopt;
        apply_preset(entry, claim->id);
        const bool absorbed = entry.absorbs(claim->id);
        if (const auto frame = navigator::frame_of(claim->id); frame && !absorbed) {
            if (!admits("frame")) {
                return refusal(entry, i18n::render(
                                          "navigator.resolve.no-margin",
                                          "{title} does not take a margin: {claim} is tested only "
                                          "as a difference in this build. The catalogue's search "
                                          "lists the methods that do.",
                                          {{"title", Arg::from(meta_.title)},
                                           {"claim", Arg::from(lower_case(claim->label))}}));
            }
            modifiers_.push_back("frame");
            choices_.insert_or_assign("frame", std::string(*frame));
        }
        target_ = claim->id == "precise" ? InferenceTarget::precision : InferenceTarget::sample_size;
        if (!absorbed && !claim->consequence.empty()) notes_.push_back(claim_note(entry, *claim));
        return std::nullopt;
    }

    // The claim's consequence, except that a test of no difference is noted
    // with the sides of the method's own test: the "tails" choice, as preset
    // or by default, where the method has one; else what its entry says.
    std::string claim_note(const Entry& entry, const Option_& claim) const {
        if (claim.id != "differ" || !one_sided(entry)) return claim.consequence;
        return i18n::render("navigator.resolve.note.one-sided",
                            "The test is one-sided at the significance level you set, and the "
                            "smallest difference worth detecting is what the power is computed for.");
    }

    bool one_sided(const Entry& entry) const {
        if (const auto chosen = choices_.find("tails"); chosen != choices_.end())
            return chosen->second == "one_sided";
        const auto tails = std::ranges::find(schema_.params, "tails", &ParamSpec::id);
        if (tails == schema_.params.end()) return entry.one_sided();
        const std::string* fallback = tails->default_value ? tails->default_value->if_choice() : nullptr;
        return fallback != nullptr && *fallback == "one_sided";
    }

    void apply_justification() {
        const Option_* j = a_.justification;
        if (j == nullptr) return;
        const bool precision = target_ == InferenceTarget::precision;
        if (j->id == "precision") target_ = InferenceTarget::precision;
        if (j->id == "smallest_effect" && !precision) target_ = InferenceTarget::detectable_effect;
        if (j->id == "resource_constraint" && !precision) target_ = InferenceTarget::power;
        if (!j->consequence.empty()) notes_.push_back(j->consequence);
    }

    std::optional<Refusal> target_refusal(const Entry& entry) const {
        const TargetAvailability* first = nullptr;
        for (const TargetAvailability& t : schema_.targets) {
            if (t.target != target_) continue;
            if (t.available) return std::nullopt;
            if (first == nullptr) first = &t;
        }
        const std::string reason = first && first->reason ? *first->reason : std::string();
        return refusal(entry, i18n::render("navigator.resolve.target-unsupported",
                                           "{title} cannot solve for {target}: {reason} The "
                                           "catalogue's search lists the methods that can.",
                                           {{"title", Arg::from(meta_.title)},
                                            {"target", Arg::from(navigator::target_words(target_))},
                                            {"reason", Arg::from(reason)}}));
    }

    std::optional<Refusal> apply_modifier_option(const Entry& entry, const Option_& option) {
        apply_preset(entry, option.id);
        if (entry.absorbs(option.id)) {
            if (!option.consequence.empty()) notes_.push_back(option.consequence);
            return std::nullopt;
        }
        if (!option.modifier) return design_change(entry, option);
        const std::string& m = *option.modifier;
        if (!admits(m)) {
            return refusal(entry,
                           i18n::render("navigator.resolve.modifier-not-admitted",
                                        "{title} does not take the `{id}` modifier, so the "
                                        "Navigator will not switch it on and will not size the "
                                        "design without it. {consequence}",
                                        {{"title", Arg::from(meta_.title)},
                                         {"id", Arg::from(m)},
                                         {"consequence", Arg::from(option.consequence)}}));
        }
        for (const std::string& earlier : modifiers_) {
            const auto reason = registry_.modifier_conflict(earlier, m);
            if (!reason) continue;
            return refusal(entry, i18n::render("navigator.resolve.modifier-conflict",
                                               "{first} and {second} cannot both shape one "
                                               "design: {reason}. Choose the one the analysis "
                                               "will use.",
                                               {{"first", Arg::from(modifier_label(earlier))},
                                                {"second", Arg::from(modifier_label(m))},
                                                {"reason", Arg::from(*reason)}}));
        }
        if (!contains(modifiers_, m)) modifiers_.push_back(m);
        if (!option.consequence.empty()) notes_.push_back(option.consequence);
        return std::nullopt;
    }

    // An option that changes the method rather than switching a modifier on
    // passes only as the trigger of the chosen override, whose why speaks
    // for it.
    std::optional<Refusal> design_change(const Entry& entry, const Option_& option) const {
        if (!entry.trigger) {
            return refusal(entry,
                           i18n::render("navigator.resolve.no-method-with",
                                        "There is no method in this build for {title} with "
                                        "{option}. {consequence}",
                                        {{"title", Arg::from(lower_case(meta_.title))},
                                         {"option", Arg::from(lower_case(option.label))},
                                         {"consequence", Arg::from(option.consequence)}}));
        }
        if (option.id == *entry.trigger) return std::nullopt;
        std::string first;
        for (const Option_* o : a_.modifiers) {
            if (o->id == *entry.trigger) {
                first = i18n::upper_first(lower_case(o->label));
                break;
            }
        }
        return refusal(entry, i18n::render("navigator.resolve.two-designs",
                                           "{first} leads to {title}, which has nothing for "
                                           "{second}: no method in this build combines the two. "
                                           "Keep the one the trial has, and size the other "
                                           "question separately.",
                                           {{"first", Arg::from(first)},
                                            {"title", Arg::from(lower_case(meta_.title))},
                                            {"second", Arg::from(lower_case(option.label))}}));
    }

    Recommendation recommendation(const Entry& entry) {
        Recommendation r;
        r.kernel_id = entry.kernel();
        r.title = meta_.title;
        r.module_title = registry_.module_title(meta_.module);
        r.alternatives = alternatives_of(registry_, entry.alternatives());
        r.why = entry.why();
        for (const std::string& m : modifiers_)
            r.modifier_titles.push_back(registry_.modifier_title(m));
        r.modifiers = std::move(modifiers_);
        r.choices = std::move(choices_);
        r.target = target_;
        r.notes = std::move(notes_);
        r.table_version = table_.version;
        return r;
    }

    Refusal refusal(const Entry& entry, std::string because) const {
        return Refusal{std::move(because), alternatives_of(registry_, entry.alternatives())};
    }

    void apply_preset(const Entry& entry, std::string_view option_id) {
        if (const IdMap<std::string>* preset = entry.preset(option_id)) {
            for (const auto& [param, choice] : *preset)
                choices_.insert_or_assign(param, choice);
        }
    }

    bool admits(std::string_view modifier_id) const {
        const auto admitted = method_->admitted_modifiers();
        return std::ranges::find(admitted, modifier_id) != admitted.end();
    }

    // The lower-cased label of the first answered option that switches the
    // modifier on, or the id itself (as for "frame", which a claim sets).
    std::string modifier_label(std::string_view modifier_id) const {
        for (const Option_* o : a_.modifiers) {
            if (o->modifier == modifier_id) return lower_case(o->label);
        }
        return std::string(modifier_id);
    }

    const RoutingTable& table_;
    const Answered& a_;
    const Registry& registry_;

    const Method* method_ = nullptr;
    MethodMeta meta_;
    ParameterSchema schema_;
    std::vector<std::string> notes_;
    std::vector<std::string> modifiers_;
    IdMap<std::string> choices_;
    InferenceTarget target_ = InferenceTarget::sample_size;
};

}  // namespace

std::expected<Resolution, NavigatorError> RoutingTable::resolve(const Answers& answers,
                                                                const Registry& registry) const {
    const auto answered = answered_options(*this, answers);
    if (!answered) return std::unexpected(answered.error());
    const Route* route = nullptr;
    for (const Route& r : routes) {
        if (r.outcome == answered->outcome->id && r.comparison == answered->comparison->id) {
            route = &r;
            break;
        }
    }
    if (route == nullptr) return unrouted_refusal(*this, *answered, registry);
    if (answered->justification && answered->justification->id == "heuristic")
        return heuristic_recommendation(*this, *answered, registry);
    return Resolver(*this, *answered, registry).run(*route);
}

}  // namespace sorvelt
