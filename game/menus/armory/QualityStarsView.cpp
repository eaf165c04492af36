/*
 * Shows a quality level as a row of lit and unlit stars and plays an effect when the level rises.
 * SetUp clones stars from the prefab as needed, then SetStarLevel lights those below the level and
 * compares it with the previous one.
 */
#include "game/menus/armory/QualityStarsView.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Menus {

QualityStarsView* QualityStarsView::Create(engine::RectTransform* parent, const char* name) {
    engine::RectTransform* starsRect = engine::UiFactory::CreateRect(name, parent);
    auto* stars = starsRect->gameObject()->AddComponent<QualityStarsView>();
    stars->starLayoutGroup = starsRect;
    engine::RectTransform* starRect = engine::UiFactory::CreateRect("QualityStarView", starsRect);
    auto* star = starRect->gameObject()->AddComponent<QualityStarView>();
    star->activeStateObject = engine::UiFactory::CreateRect("activeStateObject", starRect)->gameObject();
    // The template stays inactive and outside _qualityStarViews; SetUp activates each clone it
    // makes.
    starRect->gameObject()->SetActive(false);
    stars->starPrefab = star;
    engine::RectTransform* vfx = engine::UiFactory::CreateRect("qualityUpgradeVfx", starsRect);
    vfx->gameObject()->SetActive(false);
    stars->qualityUpgradeVfx = vfx->gameObject();
    return stars;
}

void QualityStarsView::Awake() {
    if (qualityUpgradeVfx) {
        qualityUpgradeVfx->SetActive(false);
    }
}

void QualityStarsView::SetUp(uint32_t starCount, uint32_t initialQualityLevel) {
    // Stored before SetStarLevel runs, so the first display sees no rise and plays no effect.
    _currentQualityLevel = initialQualityLevel;
    _starCount = starCount;
    while (_qualityStarViews.size() < starCount && starPrefab) {
        engine::Transform* parent = starLayoutGroup ? starLayoutGroup.Get() : transform();
        QualityStarView* star = engine::Object::Instantiate(starPrefab.Get(), parent);
        star->gameObject()->SetActive(true);
        _qualityStarViews.emplace_back(star);
    }
    SetStarLevel(initialQualityLevel);
}

void QualityStarsView::SetStarLevel(uint32_t qualityLevel) {
    if (_starCount < qualityLevel) {
        // Grows the row to one star more than the level: level 6 on five stars calls SetUp(7, 6).
        // The nested call has already stored the level, so no effect plays on this path.
        SetUp(qualityLevel + 1, qualityLevel);
    }
    const uint32_t previous = _currentQualityLevel;
    _currentQualityLevel = qualityLevel;
    for (uint32_t i = 0; i < _starCount && i < _qualityStarViews.size(); ++i) {
        if (QualityStarView* star = _qualityStarViews[i].Get()) {
            star->SetState(i < qualityLevel);
        }
    }
    if (previous < qualityLevel) {
        PlayUpgradeVfx();
    }
}

void QualityStarsView::PlayUpgradeVfx() {
    ++_vfxPlays;
    if (!qualityUpgradeVfx) {
        return;
    }
    // Levels count from one and stars from zero, so level 3 puts the effect on index 2. The zero
    // check keeps the unsigned subtraction from wrapping.
    if (_currentQualityLevel > 0 && _currentQualityLevel - 1 < _qualityStarViews.size()) {
        if (QualityStarView* star = _qualityStarViews[_currentQualityLevel - 1].Get()) {
            qualityUpgradeVfx->transform()->SetPosition(star->transform()->position());
        }
    }
    // Switching off first restarts an effect that is still active from an earlier rise.
    qualityUpgradeVfx->SetActive(false);
    qualityUpgradeVfx->SetActive(true);
}

} // namespace Game::Menus
