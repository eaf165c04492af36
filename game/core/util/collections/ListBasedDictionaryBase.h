#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Core {

// A string-to-string map kept as an ordered list of pairs (so it serialises as
// a list). Keys compare exactly; the first entry with a key is the one that
// reads, writes and removals see. Missing keys throw std::out_of_range
// ("Key not found in dictionary"), adding an existing key through Add(key,
// value) throws ("Key already in dictionary").
class ListBasedDictionaryBase {
public:
    using Pair = std::pair<std::string, std::string>;

    virtual ~ListBasedDictionaryBase() = default;

    const std::string& Get(std::string_view key) const;
    // Replaces the first entry's value, or appends.
    void Set(std::string_view key, std::string value);
    void Add(std::string key, std::string value);
    // Appends without looking for the key.
    void Add(Pair pair) { ListOfValuesImpl().push_back(std::move(pair)); }
    bool Remove(std::string_view key);
    bool Remove(const Pair& pair);
    bool TryGetValue(std::string_view key, std::string& value) const;
    bool ContainsKey(std::string_view key) const;
    bool Contains(const Pair& pair) const;
    std::vector<std::string> Keys() const;
    std::vector<std::string> Values() const;
    size_t Count() const { return ListOfValues().size(); }
    void Clear() { ListOfValuesImpl().clear(); }
    void CopyTo(std::vector<Pair>& array, size_t arrayIndex) const;
    bool IsReadOnly() const { return false; }

    std::vector<Pair>::const_iterator begin() const { return ListOfValues().begin(); }
    std::vector<Pair>::const_iterator end() const { return ListOfValues().end(); }

protected:
    virtual std::vector<Pair>& ListOfValuesImpl() = 0;
    const std::vector<Pair>& ListOfValues() const {
        return const_cast<ListBasedDictionaryBase*>(this)->ListOfValuesImpl();
    }

private:
    const Pair* Find(std::string_view key) const;
};

class ListBasedDictionary : public ListBasedDictionaryBase {
public:
    std::vector<Pair> listOfValues;
    const std::vector<Pair>& ListOfValues() const { return listOfValues; }

protected:
    std::vector<Pair>& ListOfValuesImpl() override { return listOfValues; }
};

} // namespace Game::Core
