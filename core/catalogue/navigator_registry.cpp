// The facade's answers to the design navigator's questions about the
// catalogue.

#include "core/catalogue/schema_cache.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/values/module.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt {

const Method* Ulvarn::kernel(std::string_view id) const { return find_method(id); }

std::string Ulvarn::module_title(std::string_view code) const {
    // The table check comes first, so a code outside it, such as "M99" or "m1", is answered as it
    // stands and module::title is not asked.
    if (!module::index(code)) return std::string(code);
    return module::title(code);
}

std::vector<std::string> Ulvarn::kernel_ids() const {
    std::vector<std::string> ids;
    ids.reserve(methods_.size());
    for (const auto& method : methods_)
        ids.emplace_back(method->id());
    return ids;
}

std::optional<std::string> Ulvarn::modifier_conflict(std::string_view a,
                                                     std::string_view b) const {
    const auto reason = conflict(a, b);
    if (!reason) return std::nullopt;
    return conflict_reason(a, b, *reason);
}

std::string Ulvarn::modifier_title(std::string_view id) const {
    const Modifier* modifier = find_modifier(id);
    if (modifier == nullptr) return std::string(id);
    // The English title comes with the modifier's whole parameter fragment;
    // it is asked for once per language.
    const auto build = [&] {
        return i18n::localize("modifier." + std::string(id) + ".title", modifier->fragment().title);
    };
    // A facade without a cache still answers; it builds the title on each call.
    if (!cache_) return build();
    // The key is taken before build() runs, so its generation is the one in force when building
    // began. keep_title compares it with the current one and drops a title during whose building
    // the catalogue changed.
    const SchemaCache::Key key = SchemaCache::key(modifier);
    if (std::optional<std::string> kept = cache_->find_title(key)) return std::move(*kept);
    std::string title = build();
    // A copy is handed over because title itself is still to be returned.
    cache_->keep_title(key, title);
    return title;
}

}  // namespace sorvelt
