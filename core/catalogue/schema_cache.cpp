/*
 * Looks up and stores schemas and titles under one reader-writer lock. A caller makes the key
 * first, tries a find function, builds on a miss and passes the result to the matching keep
 * function with that same key.
 */
#include "core/catalogue/schema_cache.hpp"

#include <mutex>
#include <utility>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {

SchemaCache::Key SchemaCache::key(const void* object, std::uint64_t modifiers) {
    return Key{object, modifiers, i18n::catalogue_generation(),
               static_cast<std::uint8_t>(i18n::current())};
}

std::size_t SchemaCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.object);
    // Shifting h between words makes their order count, so equal numbers in different fields hash
    // differently as a rule.
    for (const std::uint64_t word : {key.modifiers, key.generation, std::uint64_t{key.lang}}) {
        h ^= word + 0x9E3779B97F4A7C15u + (h << 6) + (h >> 2);
    }
    return static_cast<std::size_t>(h);
}

SchemaCache::Schema SchemaCache::find_schema(const Key& key) const {
    const std::shared_lock lock(mutex_);
    const auto found = schemas_.find(key);
    return found == schemas_.end() ? nullptr : found->second;
}

SchemaCache::Schema SchemaCache::keep_schema(const Key& key, EffectiveSchema schema) {
    auto kept = std::make_shared<const EffectiveSchema>(std::move(schema));
    // A schema built across a catalogue change may mix texts of both, so it goes to this caller
    // alone.
    if (i18n::catalogue_generation() != key.generation) return kept;
    const std::unique_lock lock(mutex_);
    if (schemas_.size() >= max_schemas) schemas_.clear();
    schemas_.insert_or_assign(key, kept);
    return kept;
}

std::optional<std::string> SchemaCache::find_title(const Key& key) const {
    const std::shared_lock lock(mutex_);
    const auto found = titles_.find(key);
    if (found == titles_.end()) return std::nullopt;
    // Copied while the lock is held, since keep_title may assign over the stored string.
    return found->second;
}

void SchemaCache::keep_title(const Key& key, std::string title) {
    if (i18n::catalogue_generation() != key.generation) return;
    const std::unique_lock lock(mutex_);
    titles_.insert_or_assign(key, std::move(title));
}

}  // namespace sorvelt
