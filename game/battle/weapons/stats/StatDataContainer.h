#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/weapons/types/IContainStats.h"
#include "game/battle/weapons/types/IHaveStats.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// The stat containers (the blueprints) by identifier, for the stat system.
// Filled when its container starts and emptied when it goes; the list it is
// filled from is every blueprint of the game, in the blueprint list's order.
class StatDataContainer final : public kit::IInitializable, public kit::IDisposable {
public:
    StatDataContainer() = default;
    explicit StatDataContainer(std::vector<std::shared_ptr<const IContainStats>> statContainers)
        : _statContainerList(std::move(statContainers)) {}

    // Adds every listed container under its identifier; of two with one
    // identifier the first stays and the second's identifier is logged as
    // an error. Empty entries are skipped.
    void Initialize() override;
    void Dispose() override;

    bool GetData(const IHaveStats& statObject, const IContainStats*& data) const {
        return GetData(statObject.Identifier(), data);
    }
    bool GetData(const std::string& statDataId, const IContainStats*& data) const {
        const IContainStats* const* found = _statContainers.Find(statDataId);
        data = found ? *found : nullptr;
        return data != nullptr;
    }
    // By the value's text form (a vehicle type's name names its blueprint).
    template <class T>
    requires std::is_enum_v<T>
    bool GetData(T statDataType, const IContainStats*& data) const {
        using Under = std::underlying_type_t<T>;
        return GetData(kit::EnumOf<T>().ToText(static_cast<uint64_t>(static_cast<Under>(statDataType))), data);
    }

    const std::vector<std::shared_ptr<const IContainStats>>& StatContainers() const { return _statContainerList; }

private:
    std::vector<std::shared_ptr<const IContainStats>> _statContainerList;
    kit::Dictionary<std::string, const IContainStats*> _statContainers{16};
};

} // namespace Game::Weapons
