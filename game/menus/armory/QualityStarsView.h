#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/menus/armory/QualityStarView.h"

namespace engine {
class RectTransform;
}

namespace Game::Menus {

// A vehicle's quality level as a row of stars, lit up to the level. A level
// beyond the row grows it to one star more than the level; a rise plays the
// upgrade effect on the newest lit star.
class QualityStarsView : public engine::MonoBehaviour {
public:
    engine::Ref<QualityStarView> starPrefab;
    engine::Ref<engine::Transform> starLayoutGroup;
    engine::Ref<engine::GameObject> qualityUpgradeVfx;

    // The row as the armory's templates make it under `parent`: its layout,
    // one hidden star to copy and the upgrade effect.
    static QualityStarsView* Create(engine::RectTransform* parent, const char* name);

    // Stars are added up to `starCount`; a smaller count leaves the extra
    // stars of an earlier row where they are.
    void SetUp(uint32_t starCount, uint32_t initialQualityLevel);
    void SetStarLevel(uint32_t qualityLevel);
    void PlayUpgradeVfx();

    uint32_t QualityLevel() const { return _currentQualityLevel; }
    uint32_t StarCount() const { return _starCount; }
    const std::vector<engine::Ref<QualityStarView>>& Stars() const { return _qualityStarViews; }
    // How often the upgrade effect was started.
    int UpgradeVfxPlays() const { return _vfxPlays; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<QualityStarView>> _qualityStarViews;
    uint32_t _currentQualityLevel = 0;
    uint32_t _starCount = 0;
    int _vfxPlays = 0;
};

} // namespace Game::Menus
