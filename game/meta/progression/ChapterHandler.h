#pragma once

#include <optional>

#include "game/meta/progression/types/IChapterHandler.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}

namespace Game::Meta {

// The player's place in the chapters, so far only as far as the mission
// choice asks: the current chapter mission from the stored position and the
// configured chapters. A stand-in (it says so once): it neither moves the
// position after a won mission nor generates the chapters past the configured
// ones, for which it answers none.
class ChapterHandler final : public IChapterHandler {
public:
    void Inject(kit::DiContainer& container);
    void Use(Data::DataManager* dataManager) { _dataManager = dataManager; }

    std::optional<MissionData> CurrentMission() override;

private:
    void NoticeStandIn();

    Data::DataManager* _dataManager = nullptr;
};

} // namespace Game::Meta
