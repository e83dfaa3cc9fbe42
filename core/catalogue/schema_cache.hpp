#pragma once
// The effective schemas and modifier titles a facade has built, kept for the
// requests that follow. A schema is a pure function of the method, the set of
// switched-on modifiers, the language and the French catalogue in force (a
// test may install its own), so a request that repeats those borrows the
// schema built the first time instead of assembling it again; a title is
// likewise a function of the modifier and the language. Entries are shared
// among threads and never change once stored; a reader holds its entry for
// as long as it needs it, whatever the cache does meanwhile.
//
// Lookups take a shared lock, insertions an exclusive one, and neither is
// held while a schema or a title is built: two threads that miss on one key
// both build it and the later insertion replaces the earlier, equal one. The
// memory is bounded by emptying the schemas wholesale when they reach
// max_schemas (a facade serves at most 190 methods, each with a handful of
// modifier sets in practice).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "core/values/effective_schema.hpp"

namespace sorvelt {

class SchemaCache {
public:
    using Schema = std::shared_ptr<const EffectiveSchema>;

    static constexpr std::size_t max_schemas = 1024;

    // What an entry depends on besides its object (a method, or a modifier
    // for a title) and the registration positions of the switched-on
    // modifiers (the bits of `modifiers`): the calling thread's language and
    // the French catalogue in force, both read by key().
    struct Key {
        const void* object;
        std::uint64_t modifiers;
        std::uint64_t generation;
        std::uint8_t lang;
        bool operator==(const Key&) const = default;
    };
    static Key key(const void* object, std::uint64_t modifiers = 0);

    // The stored schema, or null.
    Schema find_schema(const Key& key) const;
    // Stores the schema built for key and answers it; it is only answered
    // when the catalogue in force changed while it was built.
    Schema keep_schema(const Key& key, EffectiveSchema schema);

    // The stored title, or nothing; keep_title stores one the same way.
    std::optional<std::string> find_title(const Key& key) const;
    void keep_title(const Key& key, std::string title);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    mutable std::shared_mutex mutex_;
    std::unordered_map<Key, Schema, KeyHash> schemas_;
    std::unordered_map<Key, std::string, KeyHash> titles_;
};

}  // namespace sorvelt
