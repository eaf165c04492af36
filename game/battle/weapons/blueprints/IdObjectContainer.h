#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game::Weapons {

// Objects looked up by their Identifier; of two with one identifier the
// first is found. The sequence itself stays as given, duplicates included.
template <class TObject> class IdObjectContainer {
public:
    explicit IdObjectContainer(std::vector<std::shared_ptr<TObject>> objects) : _objects(std::move(objects)) {
        _idToObjectDict.reserve(16);
        for (const std::shared_ptr<TObject>& object : _objects) {
            _idToObjectDict.try_emplace(object->Identifier(), object.get());
        }
    }

    const std::vector<std::shared_ptr<TObject>>& Objects() const { return _objects; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    std::vector<std::string> AvailableObjectNames() const {
        std::vector<std::string> names;
        names.reserve(_objects.size());
        for (const std::shared_ptr<TObject>& object : _objects) {
            names.push_back(object->Identifier());
        }
        return names;
    }

    bool TryGetObject(const std::string& id, TObject*& object) const {
        const auto found = _idToObjectDict.find(id);
        object = found == _idToObjectDict.end() ? nullptr : found->second;
        return object != nullptr;
    }
    // Null when no object has the identifier.
    TObject* GetObject(const std::string& id) const {
        TObject* object = nullptr;
        TryGetObject(id, object);
        return object;
    }
    bool Contains(const std::string& id) const { return _idToObjectDict.contains(id); }

private:
    std::vector<std::shared_ptr<TObject>> _objects;
    std::unordered_map<std::string, TObject*> _idToObjectDict;
};

} // namespace Game::Weapons
