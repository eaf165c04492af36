/*
 * Implements a string map as linear scans over a vector that the derived class supplies through
 * ListOfValuesImpl. Get, TryGetValue, ContainsKey and the keyed Add share Find, while Set, the
 * removals and Contains scan for themselves. Lookup time therefore grows with the number of
 * entries, and new entries go to the end.
 */
#include "game/core/util/collections/ListBasedDictionaryBase.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Core {

// The result points into the list itself, so it holds only until the list is next changed.
const ListBasedDictionaryBase::Pair* ListBasedDictionaryBase::Find(std::string_view key) const {
    for (const Pair& pair : ListOfValues()) {
        if (pair.first == key) {
            return &pair;
        }
    }
    return nullptr;
}

const std::string& ListBasedDictionaryBase::Get(std::string_view key) const {
    if (const Pair* pair = Find(key)) {
        return pair->second;
    }
    throw std::out_of_range("Key not found in dictionary");
}

void ListBasedDictionaryBase::Set(std::string_view key, std::string value) {
    // Scans the list directly because Find hands out const pairs, which could not be assigned to.
    for (Pair& pair : ListOfValuesImpl()) {
        if (pair.first == key) {
            pair.second = std::move(value);
            return;
        }
    }
    ListOfValuesImpl().emplace_back(std::string(key), std::move(value));
}

void ListBasedDictionaryBase::Add(std::string key, std::string value) {
    // The check comes before the move, so a refused key leaves the list unchanged.
    if (Find(key)) {
        throw std::out_of_range("Key already in dictionary");
    }
    ListOfValuesImpl().emplace_back(std::move(key), std::move(value));
}

bool ListBasedDictionaryBase::Remove(std::string_view key) {
    auto& list = ListOfValuesImpl();
    const auto at = std::find_if(list.begin(), list.end(), [key](const Pair& p) { return p.first == key; });
    if (at == list.end()) {
        return false;
    }
    // Erasing one entry keeps the others in order and makes a later duplicate of the key the
    // visible one.
    list.erase(at);
    return true;
}

// Both key and value must match, so this can remove a later duplicate while the first entry with
// that key stays.
bool ListBasedDictionaryBase::Remove(const Pair& pair) {
    auto& list = ListOfValuesImpl();
    const auto at = std::find(list.begin(), list.end(), pair);
    if (at == list.end()) {
        return false;
    }
    list.erase(at);
    return true;
}

bool ListBasedDictionaryBase::TryGetValue(std::string_view key, std::string& value) const {
    if (const Pair* pair = Find(key)) {
        value = pair->second;
        return true;
    }
    // The caller's value is left untouched when the key is missing.
    return false;
}

bool ListBasedDictionaryBase::ContainsKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool ListBasedDictionaryBase::Contains(const Pair& pair) const {
    const auto& list = ListOfValues();
    return std::find(list.begin(), list.end(), pair) != list.end();
}

std::vector<std::string> ListBasedDictionaryBase::Keys() const {
    std::vector<std::string> keys;
    for (const Pair& pair : ListOfValues()) {
        keys.push_back(pair.first);
    }
    return keys;
}

std::vector<std::string> ListBasedDictionaryBase::Values() const {
    std::vector<std::string> values;
    for (const Pair& pair : ListOfValues()) {
        values.push_back(pair.second);
    }
    return values;
}

void ListBasedDictionaryBase::CopyTo(std::vector<Pair>& array, size_t arrayIndex) const {
    const auto& list = ListOfValues();
    // The index is tested first because the unsigned subtraction would wrap: size 3 with index 4
    // would look like a huge amount of room.
    if (arrayIndex > array.size() || array.size() - arrayIndex < list.size()) {
        throw std::out_of_range("Destination array is not long enough to copy all the items in the collection.");
    }
    std::copy(list.begin(), list.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
}

} // namespace Game::Core
