/*
 * Dresses one marker for a unit and keeps its health number current. SetUnit picks the picture,
 * finds the unit's health component and subscribes to the health signal on the injected bus, whose
 * callback rewrites the text. The subscription and the remembered health pointer belong together
 * and are replaced at each SetUnit, so a pooled marker can pass from unit to unit.
 */
#include "game/battle/hud/results/UnitSelectionHandle.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core::UI {

void UnitSelectionHandle::Inject(kit::DiContainer& container) {
    _state->signalBus = container.TryResolve<kit::SignalBus>();
}

void UnitSelectionHandle::Awake() {
    HudViews::InjectFromLatest(*this, "UnitSelectionHandle");
}

void UnitSelectionHandle::SetUnit(Units::CoreGameUnit* unit) {
    State& state = *_state;
    // The former unit is let go first, so its changes can't reach the new unit's text. With null
    // the marker stops here, following nobody, its picture and text left as they were.
    state.unitHpStreamHandle.Dispose();
    state.unit = nullptr;
    if (!unit) {
        return;
    }
    // A type without an entry of its own takes defaultSetup.
    const auto image = unitTargetImages.find(unit->UnitType());
    const TargetImageSetupData& setup = image != unitTargetImages.end() ? image->second : defaultSetup;
    if (engine::Image* picture = targetImage.Get()) {
        picture->SetColor(setup.Color);
        picture->SetSprite(setup.Sprite.Get());
    }
    engine::Text* text = _hpText.Get();
    auto* health = unit->gameObject()->GetComponent<Weapons::IHaveHealthPoints>();
    if (!health) {
        if (text) {
            text->gameObject()->SetActive(false);
        }
        return;
    }
    state.unit = health;
    if (text) {
        // A pooled marker may come from a unit without health, which hid the text.
        text->gameObject()->SetActive(true);
        text->SetText(std::to_string(health->BaseHealthPoints()));
    }
    if (kit::SignalBus* bus = state.signalBus) {
        state.unitHpStreamHandle =
            bus->Subscribe<Weapons::IUnitHealthChangedSignal>([this](const Weapons::IUnitHealthChangedSignal& signal) {
                Weapons::IHaveHealthPoints* receiver = signal.Receiver();
                // The subscription is not bound to one unit, so the receiver is matched by
                // pointer.
                if (receiver == nullptr || receiver != _state->unit) {
                    return;
                }
                if (engine::Text* label = _hpText.Get()) {
                    label->SetText(std::to_string(receiver->CurrentHealthPoints()));
                }
            });
    }
}

void UnitSelectionHandle::OnDisable() {
    // Once disabled, the marker stops listening, and enabling it does not resume that: it takes a
    // new SetUnit.
    _state->unitHpStreamHandle.Dispose();
}

} // namespace Game::Core::UI
