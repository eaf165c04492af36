/*
 * Turns a press on a skin's preview button into a signal carrying that skin's id. Set supplies the
 * widgets, Bind the skin, and Awake attaches the click listener that OnDestroy takes off again.
 * The button must be set before Awake runs, or no listener is attached.
 */
#include "game/events/leagues/SkinSelector.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/events/leagues/SkinData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Leagues {

void SkinSelector::Set(engine::Button* button, engine::Image* preview) {
    _button = button;
    _preview = preview;
}

void SkinSelector::Bind(const SkinData& skin) {
    _skinId = skin.SkinID;
    gameObject()->SetName("SkinSelector " + skin.SkinID);
    if (engine::Image* preview = _preview.Get()) {
        preview->SetSprite(engine::Object::Create<engine::Sprite>(skin.PreviewImage));
    }
}

void SkinSelector::Awake() {
    if (engine::Button* button = _button.Get()) {
        // The handler reads the bound id at the time of the click, so Bind may come later or be
        // repeated.
        _listener = button->onClick.AddListener([this] { OnClick(); });
    }
}

void SkinSelector::OnDestroy() {
    // The listener holds this object's address and must not outlive it. The button may be gone
    // already, and 0 means none was attached.
    if (engine::Button* button = _button.Get(); button && _listener != 0) {
        button->onClick.RemoveListener(_listener);
    }
}

void SkinSelector::OnClick() {
    // The screen is opened over the menus, whose scene declares the skin
    // signal; the selector asks the scene it is shown in.
    kit::DiContainer* container = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest);
    kit::SignalBus* bus = container ? container->TryResolve<kit::SignalBus>() : nullptr;
    // Checked before firing, so a scene without the signal gives a logged error and no selection.
    if (!bus || !bus->IsSignalDeclared<Core::MetaSignals::SelectSkinSkignal>()) {
        kit::Log::Error("SkinSelector: the current scene has no SelectSkinSkignal; skin " + _skinId +
                        " is not selected");
        return;
    }
    bus->Fire(Core::MetaSignals::SelectSkinSkignal(_skinId));
}

} // namespace Game::Leagues
