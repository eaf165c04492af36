/*
 * Exposes the on-screen stick as a screen that gives steering input. RegisterTemplate builds a
 * clear touch zone carrying the DynamicJoystick, with a ring and a knob inside it, and wires the
 * stick to the panel. Input and Subscribe then pass straight through to that stick, so the panel
 * keeps no input of its own.
 */
#include "game/battle/hud/results/DynamicJoystickPanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/results/DynamicJoystick.h"

namespace Game::Core::UI {

// Without a stick the input reads as centred, so callers need no check of their own.
engine::Vector2 DynamicJoystickPanel::Input() const {
    const DynamicJoystick* stick = dynamicJoystick.Get();
    return stick ? stick->Input() : engine::Vector2(0.0f);
}

// Without a stick the callback is dropped and an empty handle returned. A subscriber hears changes
// only, so it reads Input for the value at the start.
kit::Disposable DynamicJoystickPanel::Subscribe(std::function<void(engine::Vector2)> callback) {
    DynamicJoystick* stick = dynamicJoystick.Get();
    return stick ? stick->OnInputChanged().Subscribe(std::move(callback)) : kit::Disposable();
}

Lumarth::UIFramework::ScreenInfo DynamicJoystickPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<DynamicJoystickPanel>();

        // The zone takes the fingers; it is clear, the ring and knob show.
        engine::Image* zone = engine::UiFactory::CreateImage("JoystickZone", rect);
        // The anchors with no extra size make the zone exactly the left 40% of the width and the
        // bottom 35% of the height at whatever screen size.
        zone->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.4f, 0.35f));
        zone->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        zone->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto* stick = zone->gameObject()->AddComponent<DynamicJoystick>();
        engine::Image* ring = engine::UiFactory::CreateImage("Background", zone->rectTransform());
        // The ring's diameter is twice the stick's radius, 300 for the default 150, so its edge
        // marks full deflection; the knob below gets 0.8 of the radius, 120.
        ring->rectTransform()->SetSizeDelta(engine::Vector2(2.0f * stick->radius));
        ring->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.25f));
        // Ring and knob do not take touches, so a finger landing on them still reaches the zone
        // that carries the stick.
        ring->raycastTarget = false;
        // The knob is a child of the ring, so the stick can place it by input times radius: an
        // input of (1, 0) puts it 150 right of the ring's centre.
        engine::Image* knob = engine::UiFactory::CreateImage("Handle", ring->rectTransform());
        knob->rectTransform()->SetSizeDelta(engine::Vector2(0.8f * stick->radius));
        knob->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
        knob->raycastTarget = false;
        stick->background = ring->rectTransform();
        stick->handle = knob->rectTransform();
        panel->dynamicJoystick = stick;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a level that steers needs it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
