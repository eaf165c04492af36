#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The entry of a difficulty table for a progress type, shared by the four
// table kinds. Built on the first call from the list, in list order; the
// first entry of a type wins and each later one is logged. A type the list
// lacks gets a switched-off default, stored so that later calls see the same
// object; with an empty list nothing is stored and every call answers the
// one shared default.
//
// The lookup keeps positions, not addresses, so a copied table (the adaptive
// table is a value record) looks into its own list.
template <class Data, Game::Core::MissionProgressType Data::*Progress> class ScaleDataLookup {
public:
    const Data& Get(const std::vector<Data>& list, Game::Core::MissionProgressType type,
                    const std::string& duplicateFormat) {
        if (!_initialised) {
            for (size_t i = 0; i < list.size(); ++i) {
                const Game::Core::MissionProgressType listed = list[i].*Progress;
                if (!_indices.emplace(listed, i).second) {
                    kit::Log::Error(Format(duplicateFormat, ProgressTypeText(listed)));
                }
            }
            _initialised = true;
        }
        if (_indices.empty()) {
            static const Data none{};
            return none;
        }
        if (auto found = _indices.find(type); found != _indices.end() && found->second < list.size()) {
            return list[found->second];
        }
        return _added.try_emplace(type).first->second;
    }

private:
    static std::string Format(const std::string& format, const std::string& name) {
        std::string text = format;
        if (const size_t at = text.find("{0}"); at != std::string::npos) {
            text.replace(at, 3, name);
        }
        return text;
    }

    bool _initialised = false;
    std::map<Game::Core::MissionProgressType, size_t> _indices;
    std::map<Game::Core::MissionProgressType, Data> _added;
};

} // namespace Pellan::PellanKeltaIntegration::Load
