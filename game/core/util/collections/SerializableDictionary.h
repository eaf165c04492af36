#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Application.h"
#include "game/core/util/collections/ValuePresence.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/reflect/ReflectFwd.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Core {

// One authored entry of a SerializableDictionary.
template <class TKey, class TValue> struct SerializableKeyValuePair {
    SerializableKeyValuePair() = default;
    SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}

    TKey Key{};
    TValue Value{};

    static void Describe(kit::TypeBuilder<SerializableKeyValuePair>& type) {
        type.Name("Game.Core.SerializableKeyValuePair`2[" + kit::TypeRegistry::CppTypeName(typeid(TKey)) + "," +
                  kit::TypeRegistry::CppTypeName(typeid(TValue)) + "]");
        type.Field("Key", &SerializableKeyValuePair::Key).Json("Key");
        type.Field("Value", &SerializableKeyValuePair::Value).Json("Value");
    }
};

// A map authored as a list of key-value pairs inside data assets, scene
// components and configuration ("pairs" in JSON). At run time the pairs are
// turned into a map on first use: in list order, pairs without a value are
// left out and the first pair of a key wins. Changes at run time touch only
// that map, never the authored pairs, so Keys and Values always list what was
// authored.
//
// Without a running loop (the authoring tools) TryGetValue, Add, TryAdd and
// Clear work on the pairs themselves.
template <class TKey, class TValue> class SerializableDictionary {
public:
    using Pair = SerializableKeyValuePair<TKey, TValue>;

    SerializableDictionary() = default;
    explicit SerializableDictionary(std::vector<Pair> authored) : pairs(std::move(authored)) {}
    // The run-time map is rebuilt from the copy's own pairs.
    SerializableDictionary(const SerializableDictionary& other) : pairs(other.pairs) {}
    SerializableDictionary& operator=(const SerializableDictionary& other) {
        if (this != &other) {
            pairs = other.pairs;
            _dictionary.Clear();
            _isDictionaryInitialized = false;
        }
        return *this;
    }

    bool TryGetValue(const TKey& key, TValue& value) {
        if (!IsRunning()) {
            for (const Pair& pair : pairs) {
                if (pair.Key == key) {
                    value = pair.Value;
                    return true;
                }
            }
            return false;
        }
        return Map().TryGetValue(key, value);
    }
    // A missing key throws std::out_of_range.
    TValue& operator[](const TKey& key) { return Map().At(key); }
    void Set(const TKey& key, TValue value) { Map().Set(key, std::move(value)); }
    // An existing key throws std::invalid_argument (at run time).
    void Add(const TKey& key, TValue value) {
        if (!IsRunning()) {
            AddToPairs(key, std::move(value));
            return;
        }
        Map().Add(key, std::move(value));
    }
    bool TryAdd(const TKey& key, TValue value) {
        if (!IsRunning()) {
            AddToPairs(key, std::move(value));
            return true;
        }
        return Map().TryAdd(key, std::move(value));
    }
    void Clear() {
        if (!IsRunning()) {
            pairs.clear();
            return;
        }
        Map().Clear();
    }
    int32_t Count() { return static_cast<int32_t>(Map().Count()); }

    // What was authored, in order, duplicates and empty values included.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(pairs.size());
        for (const Pair& pair : pairs) {
            keys.push_back(pair.Key);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(pairs.size());
        for (const Pair& pair : pairs) {
            values.push_back(pair.Value);
        }
        return values;
    }

    std::vector<Pair> pairs;

    static void Describe(kit::TypeBuilder<SerializableDictionary>& type) {
        type.Name("Game.Core.SerializableDictionary`2[" + kit::TypeRegistry::CppTypeName(typeid(TKey)) + "," +
                  kit::TypeRegistry::CppTypeName(typeid(TValue)) + "]");
        type.Field("pairs", &SerializableDictionary::pairs).Json("pairs");
        // Pairs read from JSON replace the authored list; the map follows them.
        type.OnAfterRead([](SerializableDictionary& dictionary) {
            dictionary._dictionary.Clear();
            dictionary._isDictionaryInitialized = false;
        });
    }

private:
    static bool IsRunning() { return engine::Application::isPlaying(); }

    kit::Dictionary<TKey, TValue>& Map() {
        if (!_isDictionaryInitialized) {
            _dictionary = kit::Dictionary<TKey, TValue>(pairs.size());
            for (const Pair& pair : pairs) {
                if (IsPresent(pair.Value)) {
                    _dictionary.TryAdd(pair.Key, pair.Value);
                }
            }
            _isDictionaryInitialized = true;
        }
        return _dictionary;
    }

    void AddToPairs(const TKey& key, TValue value) {
        for (Pair& pair : pairs) {
            if (pair.Key == key) {
                pair.Value = std::move(value);
                return;
            }
        }
        pairs.emplace_back(key, std::move(value));
    }

    kit::Dictionary<TKey, TValue> _dictionary;
    bool _isDictionaryInitialized = false;
};

} // namespace Game::Core
