#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pellan::PellanKeltaIntegration::Load {

// The id lookup of a configured list: built on the first query, in list
// order, the first entry of an id winning (later duplicates are ignored
// without a word), and never rebuilt. It keeps positions, not pointers, so a
// copied typed form looks up in its own list. The id is any member that
// hashes: a text, a number or an enum (ConfigIdLookup<Record, &Record::Type>).
template <class Record, auto Id> class ConfigIdLookup {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<const Record&>().*Id)>;

    // Null for an empty text id or one the list does not hold.
    const Record* Find(const std::vector<Record>& list, const Key& id) const {
        if constexpr (std::is_same_v<Key, std::string>) {
            if (id.empty()) {
                return nullptr;
            }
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
    mutable std::unordered_map<Key, size_t> _positions;
};

} // namespace Pellan::PellanKeltaIntegration::Load
