#pragma once

#include <string>
#include <string_view>

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/TimeSpan.h"

namespace Pellan::PellanKeltaIntegration::Load {
class LootBoxConfigData;
}

namespace Game::Core {
class INotificationHandler;
}

namespace Game::Data {
class DataManager;
}

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Meta::Shop {

class IRewardableContainer;

// Announces a box's next free opening with a local notification.
class LootboxNotificationHandler final : public Core::IInitializableAfterAll {
public:
    static std::string GetNotificationKey(std::string_view id) { return std::string(id) + "_free_available"; }

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;

    // Right after a free opening: the notification for the next one, when
    // the box has a free cooldown and a look that names its text.
    void FreeLootBoxClaimed(const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config);
    void ClearNotification(const std::string& id);
    void CreateNotification(const std::string& id, kit::TimeSpan remaining);

private:
    const Online::ITimeProvider* _timeProvider = nullptr;
    Data::DataManager* _dataManager = nullptr;
    const IRewardableContainer* _rewardables = nullptr;
    kit::DiContainer* _container = nullptr;
    Core::INotificationHandler* _notificationHandler = nullptr;
};

} // namespace Game::Meta::Shop
