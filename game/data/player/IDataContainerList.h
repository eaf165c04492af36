#pragma once

#include <vector>

#include "game/data/player/DataContainer.h"

namespace Game::Data {

// The player's loaded containers in binding order, as the player-data service
// holds them. Services that read one container bind to this rather than to the
// service itself; Find has the search rule of DataManager::Get (the first
// container that is a T).
class IDataContainerList {
public:
    virtual ~IDataContainerList() = default;
    virtual const std::vector<DataContainer*>& Containers() const = 0;

    template <class T> T* Find() const {
        for (DataContainer* container : Containers()) {
            if (auto* typed = dynamic_cast<T*>(container)) {
                return typed;
            }
        }
        return nullptr;
    }

protected:
    IDataContainerList() = default;
    IDataContainerList(const IDataContainerList&) = default;
    IDataContainerList& operator=(const IDataContainerList&) = default;
};

} // namespace Game::Data
