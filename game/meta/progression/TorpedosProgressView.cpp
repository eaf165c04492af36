/*
 * Fills the shared progress view with torpedo data and ties it to the handler that announces rank
 * updates. Services arrive through Inject or Use, with Awake fetching them from the meta container
 * if neither has run. Initialize then computes a state and starts the fade, and OnRankUpdated
 * later animates a state that was computed elsewhere. The shared links decide whether there is a
 * handler to register with and which rank records the calculation uses.
 */
#include "game/meta/progression/TorpedosProgressView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/UIGrayscale.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/TorpedoProgressHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

// The object is switched off before the component is added, so the tree and the name text are in
// place by the time the caller switches it on and enabling registers the view.
TorpedosProgressView* TorpedosProgressView::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("TorpedosProgressView", parent);
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<TorpedosProgressView>();
    view->BuildShared(root);
    view->torpedoNameText = engine::UiFactory::CreateText("_torpedoNameText", root, "");
    return view;
}

void TorpedosProgressView::Inject(kit::DiContainer& container) {
    // The ammunition's blueprints are the project container's.
    kit::DiContainer* project = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Project);
    const Weapons::AmmoHandler* ammo = project ? project->TryResolve<Weapons::AmmoHandler>() : nullptr;
    Use(container.TryResolve<TorpedoProgressHandler>(), container.TryResolve<Menus::XpToRankIconMap>(),
        ammo ? ammo : container.TryResolve<Weapons::AmmoHandler>());
}

// May be called again with other services. The old handler is left before its pointer is
// overwritten, as Unregister could not reach it afterwards. Null arguments are accepted, and a
// missing rank map is taken from the handler.
void TorpedosProgressView::Use(TorpedoProgressHandler* handler, Menus::XpToRankIconMap* rankMap,
                               const Weapons::AmmoHandler* ammo) {
    Unregister();
    _links->handler = handler;
    _links->rankMap = rankMap ? rankMap : (handler ? handler->RankMap() : nullptr);
    _links->ammo = ammo;
    // Set even when the services are null, so Awake does not replace what was handed in.
    _links->linked = true;
    // An inactive view waits for OnEnable to register it; one already active has had that call, so
    // it registers here with the new handler.
    if (gameObject() && gameObject()->activeInHierarchy()) {
        Register();
    }
}

void TorpedosProgressView::Awake() {
    if (!_links->linked) {
        if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
            Inject(*meta);
        }
    }
}

void TorpedosProgressView::Register() {
    if (_links->handler) {
        _links->handler->RegisterProgressView(*this);
    }
}

void TorpedosProgressView::Unregister() {
    if (_links->handler) {
        _links->handler->UnregisterProgressView(this);
    }
}

// Switches the object off where there is nothing to show but does not switch it on, so the caller
// must have it active beforehand.
void TorpedosProgressView::Initialize(bool isEnabled, int64_t xp, float delay) {
    if (!isEnabled) {
        if (engine::CanvasGroup* group = canvasGroup.Get()) {
            group->SetAlpha(0.0f);
        }
        gameObject()->SetActive(false);
        return;
    }
    if (!_links->rankMap) {
        kit::Log::Error("TorpedosProgressView: there are no rank records; the view stays off");
        gameObject()->SetActive(false);
        return;
    }
    // The handler's sources come first, so the view and the handler judge the same player data.
    const UnlockSources sources = _links->handler ? _links->handler->Sources() : UnlockSources::Current();
    const TorpedoProgressState state = TorpedoProgressUtil::CalculateState(*_links->rankMap, xp, sources);
    if (!state.HasLockedTorpedo()) {
        gameObject()->SetActive(false);
        return;
    }
    Weapons::AmmoBlueprint* blueprint = nullptr;
    // The blueprint is read only after the lookup has succeeded; without a name text, an
    // ammunition handler or a blueprint, the text stays as it was.
    if (engine::Text* name = torpedoNameText.Get();
        name && _links->ammo && _links->ammo->TryGetBlueprint(state.FirstLocked->AmmoType, blueprint)) {
        name->SetText(Core::LocaHelper::GetText(blueprint->LocalizationKeys().ShortNameKey));
    }
    SetUnlockText(ProgressTextKey);
    SetProgress(state.IsTorpedoUnlocked);
    SetSlider(state.SliderMinValue, state.SliderMaxValue, state.SliderFinalValue);
    StartFadeIn(true, delay);
}

// The state is taken by value because the coroutine can outlive the caller's copy while the slider
// runs. For an inactive view the task completes at once, so a handler that awaits it is not held
// up.
kit::Task<> TorpedosProgressView::OnRankUpdated(TorpedoProgressState state) {
    if (!gameObject()->activeInHierarchy()) {
        co_return;
    }
    kit::Task<> shown = ShowRankUpdate(state.SliderMinValue, state.SliderMaxValue, state.SliderFinalValue,
                                       state.IsTorpedoUnlocked, UnlockedTextKey);
    co_await shown;
}

} // namespace Game::Meta
