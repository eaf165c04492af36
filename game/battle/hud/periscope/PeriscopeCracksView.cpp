/*
 * Turns the player's health into one of four crack channels on a material. Awake injects the
 * services and subscribes to two signals: the level start sets the cracks from the mission's
 * vehicle data and turns the glass, and each later health change reads the player object
 * remembered at that start. Both end in SetUpCracks, which clears the channels before it sets one.
 */
#include "game/battle/hud/periscope/PeriscopeCracksView.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

namespace {
// Must hold every name that SetUpCracks can choose; one left out would stay at 1 after the health
// moved to another band.
constexpr const char* Channels[] = {"_R", "_G", "_B", "_A"};
} // namespace

void PeriscopeCracksView::Inject(kit::DiContainer& container) {
    _state->playerVehicleInitializationHandler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

void PeriscopeCracksView::Awake() {
    HudViews::InjectFromMission(*this, TemplateName);
    kit::SignalBus* bus = _state->signalBus;
    if (!bus) {
        return;
    }
    _state->subscriptions.Add(bus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& signal) {
        auto* handler = _state->playerVehicleInitializationHandler;
        // A missing handler or a vehicle of another type leaves the player null, and health
        // changes are then ignored until a level start finds one.
        _state->player = handler ? dynamic_cast<Player::PlayerVehicle*>(handler->PlayerVehicle) : nullptr;
        if (signal.LevelInGameData) {
            const auto& vehicle = signal.LevelInGameData->MissionConfig().VehicleData;
            if (vehicle) {
                SetUpCracks(vehicle->CurrentHp, vehicle->BaseHealth);
            }
        }
        // Rotate adds to the present angle, so a second level start turns the glass on from where
        // it stood.
        transform()->Rotate(engine::Vector3(0.0f, 0.0f, kit::EngineRandom::Shared().Range(0.0f, 360.0f)));
    }));
    _state->subscriptions.Add(bus->Subscribe<Weapons::IPlayerHealthChangedSignal>([this] {
        if (const Player::PlayerVehicle* player = _state->player.Get()) {
            SetUpCracks(player->CurrentHealthPoints(), player->BaseHealthPoints());
        }
    }));
}

// The image starts hidden on each activation, and the next SetUpCracks below the threshold brings
// it back.
void PeriscopeCracksView::OnEnable() {
    if (engine::Image* image = _crackImage.Get()) {
        image->SetEnabled(false);
    }
}

void PeriscopeCracksView::SetUpCracks(int current, int base) {
    engine::Material* material = _crackMaterial.Get();
    if (material) {
        for (const char* channel : Channels) {
            material->SetFloat(channel, 0.0f);
        }
    }
    // Without a base there is no share of it to crack by.
    if (base <= 0) {
        return;
    }
    // Divided as floats: as integers, 550 / 1000 would be 0 and pick the worst channel.
    const float share = static_cast<float>(current) / static_cast<float>(base);
    if (share >= NoCracks) {
        return;
    }
    if (engine::Image* image = _crackImage.Get()) {
        image->SetEnabled(true);
    }
    // Each lower bound belongs to the better band: 600 of 1000 gives _R, 599 gives _G, and
    // anything under 0.2, zero included, gives _A.
    const char* channel = share >= 0.6f ? "_R" : share >= 0.4f ? "_G" : share >= 0.2f ? "_B" : "_A";
    if (material) {
        material->SetFloat(channel, 1.0f);
    }
}

PeriscopeCracksView* PeriscopeCracksView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    root->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f));
    auto* view = root->gameObject()->AddComponent<PeriscopeCracksView>();
    engine::Image* image = engine::UiFactory::CreateImage("_crackImage", root);
    image->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    image->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    image->SetColor(engine::Color(0.85f, 0.92f, 1.0f, 0.5f));
    // The image covers the whole view and would otherwise catch the touches meant for controls
    // beneath it.
    image->raycastTarget = false;
    auto* material = engine::Material::Create(nullptr);
    material->SetName("PeriscopeCracks");
    view->_crackImage = image;
    view->_crackMaterial = material;
    // Comes after the references are set, so that OnEnable finds the image to hide.
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
