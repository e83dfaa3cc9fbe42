/*
 * Finds French message patterns by key and renders them with named arguments, from the embedded
 * catalogue or from one installed in its place for a scope. Installing swaps one process-wide
 * pointer, so every thread's next lookup sees it, and moves a counter by which a change can be
 * noticed.
 */
#include "core/i18n/catalogue.hpp"

#include <atomic>

#include "core/i18n/embedded_catalogue.hpp"
#include "core/i18n/french_lookup.hpp"

namespace sorvelt::i18n {
namespace {

// The catalogue a test installed in place of the compiled one, if any.
std::atomic<const Catalogue*> installed{nullptr};

// Counts the installations and removals of such a catalogue.
std::atomic<std::uint64_t> generation{0};

const Catalogue& in_force() {
    // The acquire pairs with the release in the installing exchange, so a thread that sees the
    // pointer sees a fully parsed catalogue. The reference is borrowed: a scope must outlast the
    // renders that use it.
    if (const Catalogue* c = installed.load(std::memory_order_acquire)) return *c;
    return french();
}

}  // namespace

const fluent::Pattern* Catalogue::find(std::string_view key) const {
    const auto it = messages_.find(key);
    return it == messages_.end() ? nullptr : &it->second;
}

// Turns each "--", taken from the left, into a dot and keeps single hyphens: "a--b-c" becomes
// "a.b-c".
std::string message_key(std::string_view identifier) {
    std::string key;
    key.reserve(identifier.size());
    std::size_t from = 0;
    for (std::size_t at = identifier.find("--"); at != std::string_view::npos;
         at = identifier.find("--", from)) {
        key.append(identifier, from, at - from);
        key += '.';
        from = at + 2;
    }
    key.append(identifier, from);
    return key;
}

Catalogue parse_catalogue(std::string_view text) {
    Catalogue out;
    fluent::Resource resource = fluent::parse(text, out.store_);
    for (fluent::Message& m : resource.messages) {
        // Of two messages whose identifiers give the same key, the later one wins.
        out.messages_.insert_or_assign(message_key(m.id), std::move(m.value));
    }
    return out;
}

const Catalogue& french() {
    static const Catalogue catalogue = parse_catalogue(embedded_french_catalogue());
    return catalogue;
}

std::optional<std::string> render_french(std::string_view key, std::span<const NamedArg> args) {
    const Catalogue& catalogue = in_force();
    const fluent::Pattern* pattern = catalogue.find(key);
    if (pattern == nullptr) return std::nullopt;
    return render_pattern(catalogue, *pattern, args, 0);
}

ScopedCatalogue::ScopedCatalogue(std::string fluent_text)
    : text_(std::make_unique<const std::string>(std::move(fluent_text))),
      catalogue_(std::make_unique<const Catalogue>(parse_catalogue(*text_))),
      previous_(installed.exchange(catalogue_.get(), std::memory_order_acq_rel)) {
    generation.fetch_add(1, std::memory_order_acq_rel);
}

// Scopes must end in the reverse order of their creation, since each puts back the pointer it
// replaced.
ScopedCatalogue::~ScopedCatalogue() {
    installed.store(previous_, std::memory_order_release);
    generation.fetch_add(1, std::memory_order_acq_rel);
}

std::uint64_t catalogue_generation() {
    return generation.load(std::memory_order_acquire);
}

}  // namespace sorvelt::i18n
