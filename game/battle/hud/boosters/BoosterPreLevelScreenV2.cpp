/*
 * Adds the enemy count, the starting ammunition and the hard mission's look to the inherited
 * choice, reading all three from the mission chunk in the opening properties. OnOpening fills them
 * once the base has opened, and each later activation refreshes the ammunition text alone. The
 * template runs the base's BuildTree and then hangs two texts and a badge on the result.
 */
#include "game/battle/hud/boosters/BoosterPreLevelScreenV2.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/boosters/BoosterRandomRvButton.h"
#include "game/battle/hud/boosters/BoosterScreensConfiguration.h"
#include "game/battle/hud/boosters/PointerHandler.h"
#include "game/battle/units/types/UnitBehaviour.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Core::UI {

namespace {

// A picture inside a text, as the text renderer reads it.
std::string SpriteTag(const std::string& name) {
    return "<sprite name=\"" + name + "\">";
}

} // namespace

// Sets the look both ways, so a screen opened again for a mission that isn't hard loses the badge
// and goes back to white. Empty references are skipped.
void BoosterPreLevelScreenV2::HardLevelVisualHandler::Apply(bool hard) {
    for (auto& object : _hardLevelObjects) {
        if (object) {
            object->SetActive(hard);
        }
    }
    for (auto& image : _tintedImages) {
        if (image) {
            image->SetColor(hard ? _tintColor : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
}

bool BoosterPreLevelScreenV2::TestActive() const {
    return BoosterScreensConfiguration::Current(gameObject()->engine()).UseV2Screen;
}

void BoosterPreLevelScreenV2::OnOpening() {
    BoosterPreLevelScreen::OnOpening();
    // The base has opened the choice by now, so a missing chunk or runtime config skips just the
    // additions below.
    if (!Properties || !Properties->MissionChunk || !Properties->MissionChunk->RuntimeConfig) {
        return;
    }
    const MissionChunkData& chunk = *Properties->MissionChunk;
    if (_targetCountText) {
        int enemies = 0;
        for (const LevelUnitConfig& unit : chunk.RuntimeConfig->LevelConfig.Units) {
            // The initialization test stands first, so no behaviour is asked of a unit without
            // one. Units of Enemy, Friendly and Enemy count as 2.
            if (unit.IsInitialized() && unit.Behaviour() == Units::UnitBehaviour::Enemy) {
                ++enemies;
            }
        }
        _targetCountText->SetText(std::to_string(enemies));
    }
    SetAmmunitionText();
    _visualHandler.Apply(chunk.MissionConfig().HasHardChunk());
}

void BoosterPreLevelScreenV2::SetAmmunitionText() {
    // The checks of OnOpening are repeated because HandleBoosterActivation comes here without
    // them.
    if (!_torpedoCountText || !Properties || !Properties->MissionChunk || !Properties->MissionChunk->RuntimeConfig) {
        return;
    }
    const MissionChunkData& chunk = *Properties->MissionChunk;
    const MissionVehicleData* vehicle = chunk.MissionConfig().VehicleData.get();
    // A mission without vehicle data gets the Bullet picture. The number beside it is
    // TotalInitialTorpedoes() for either picture.
    const bool torpedoes = vehicle != nullptr && vehicle->IsPrimaryAmmoTorpedoType;
    _torpedoCountText->SetText(kit::StringFormat::Format("{0}{1}", SpriteTag(torpedoes ? "Torpedo" : "Bullet"),
                                                         chunk.RuntimeConfig->TotalInitialTorpedoes()));
}

// An extra-ammunition booster shows its rounds at once.
void BoosterPreLevelScreenV2::HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option) {
    // The base call comes first, so rounds added to the runtime config during it are already in
    // the total that is read next.
    BoosterPreLevelScreen::HandleBoosterActivation(option);
    SetAmmunitionText();
}

Lumarth::UIFramework::ScreenInfo BoosterPreLevelScreenV2::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<BoosterPreLevelScreenV2>();
        // BuildTree takes the derived screen as its base and sets _bgRect, which the lines below
        // use as a parent, so it has to run before them.
        BuildTree(root, *screen);
        engine::RectTransform* background = screen->_bgRect.Get();
        screen->_targetCountText = engine::UiFactory::CreateText("_targetCountText", background, "");
        screen->_targetCountText->rectTransform()->SetAnchoredPosition(engine::Vector2(-300.0f, 350.0f));
        screen->_torpedoCountText = engine::UiFactory::CreateText("_torpedoCountText", background, "");
        screen->_torpedoCountText->rectTransform()->SetAnchoredPosition(engine::Vector2(300.0f, 350.0f));
        engine::GameObject* hardBadge =
            engine::UiFactory::CreateText("_hardLevelBadge", rect, "popup_offer_hardMission_title")->gameObject();
        // Hidden until Apply(true) shows it; the handler's list is how Apply reaches it.
        hardBadge->SetActive(false);
        screen->_visualHandler._hardLevelObjects.emplace_back(hardBadge);
        // The background made by BuildTree is the one picture tinted here.
        if (engine::Image* tinted = background->gameObject()->GetComponent<engine::Image>()) {
            screen->_visualHandler._tintedImages.emplace_back(tinted);
        }
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
