#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace Pellan::PellanKeltaIntegration::Load {

// The id lookup of a configured list: built on the first query, in list
// order, the first entry of an id winning (later duplicates are ignored
// without a word), and never rebuilt. It keeps positions, not pointers, so a
// copied typed form looks up in its own list.
template <class Record, std::string Record::*Id> class ConfigIdLookup {
public:
    // Null for an empty id or one the list does not hold.
    const Record* Find(const std::vector<Record>& list, const std::string& id) const {
        if (id.empty()) {
            return nullptr;
        }
        if (!_built) {
            _positions.reserve(list.size());
            for (size_t i = 0; i < list.size(); ++i) {
                _positions.try_emplace(list[i].*Id, i);
            }
            _built = true;
        }
        const auto found = _positions.find(id);
        return found == _positions.end() || found->second >= list.size() ? nullptr : &list[found->second];
    }

private:
    mutable bool _built = false;
    mutable std::unordered_map<std::string, size_t> _positions;
};

} // namespace Pellan::PellanKeltaIntegration::Load
