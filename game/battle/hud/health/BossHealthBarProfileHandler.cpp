#include "game/battle/hud/health/BossHealthBarProfileHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/data/player/DataManager.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game::Core::UI {

size_t BossHealthBarProfileHandler::PictureIndexFor(int level, size_t count) {
    if (count <= 1) {
        return 0;
    }
    kit::SeededRandom random(level);
    return static_cast<size_t>(random.Next(0, static_cast<int32_t>(count)));
}

void BossHealthBarProfileHandler::OnEnable() {
    engine::Image* image = profileImage.Get();
    if (!image || profilePictures.empty()) {
        return;
    }
    // The player's data as it is now: it may have been loaded again since
    // this bar woke.
    Data::DataManager* data = Data::DataManager::Instance();
    const int level = data ? data->CurrentLevel() : 0;
    image->SetSprite(profilePictures[PictureIndexFor(level, profilePictures.size())].Get());
}

} // namespace Game::Core::UI
