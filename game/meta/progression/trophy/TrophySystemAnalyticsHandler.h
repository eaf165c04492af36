#pragma once

#include <cstdint>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"

namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

class ITrophyRoadScreen;

// The trophy road's analytics: "Trophy_Road_Open" and "Trophy_Road_Close"
// with the player's level as the road screen opens and closes, and
// "Trophy_Road_Claim" with the box's level for every claim while it is open.
class TrophySystemAnalyticsHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    TrophySystemAnalyticsHandler();
    ~TrophySystemAnalyticsHandler() override;
    TrophySystemAnalyticsHandler(const TrophySystemAnalyticsHandler&) = delete;
    TrophySystemAnalyticsHandler& operator=(const TrophySystemAnalyticsHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // For a handler built by hand.
    void Use(Core::UIManager* uiManager, Data::DataManager* dataManager);

    void OnAllInitFinished() override;
    void Dispose() override;

private:
    void OnRoadOpening(ITrophyRoadScreen& screen);
    void OnRoadClosing();
    void Detach();
    int32_t PlayerLevel() const;

    Core::UIManager* _uiManager = nullptr;
    Data::DataManager* _dataManager = nullptr;
    kit::CompositeDisposable _screenEvents;
    // The screen the claim tracker is attached to, while it is.
    ITrophyRoadScreen* _tracked = nullptr;
    Core::ObservableEvent<int32_t>::Handler _onClaimed;
};

} // namespace Game::Meta
