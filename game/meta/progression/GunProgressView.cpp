/*
 * Links the gun progress view to its handler and shows what GunProgressUtil calculates. The links
 * come from Inject or Use, or are looked up in Awake if neither has run. Initialize calculates and
 * shows the starting state; OnRankUpdated animates to a state its caller passes in. The handler is
 * also where Initialize gets its unlock sources, with the current ones as the fallback.
 */
#include "game/meta/progression/GunProgressView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/UIGrayscale.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/GunProgressHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

GunProgressView* GunProgressView::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("GunProgressView", parent);
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<GunProgressView>();
    view->BuildShared(root);
    return view;
}

void GunProgressView::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<GunProgressHandler>(), container.TryResolve<Menus::XpToRankIconMap>());
}

void GunProgressView::Use(GunProgressHandler* handler, Menus::XpToRankIconMap* rankMap) {
    // Leaves the old handler first; once the link is overwritten there is no pointer left to
    // unregister from.
    Unregister();
    _links->handler = handler;
    // A given rank map wins over the handler's own. With neither, the link stays null and
    // Initialize switches the view off.
    _links->rankMap = rankMap ? rankMap : (handler ? handler->RankMap() : nullptr);
    // Set even for a null handler, so that Awake does not replace links made by hand with the
    // container's.
    _links->linked = true;
    // A view already active registers at once, as its enabling is past; an inactive one is left to
    // do so when enabled.
    if (gameObject() && gameObject()->activeInHierarchy()) {
        Register();
    }
}

void GunProgressView::Awake() {
    if (!_links->linked) {
        if (kit::DiContainer* meta = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Meta)) {
            Inject(*meta);
        }
    }
}

void GunProgressView::Register() {
    if (_links->handler) {
        _links->handler->RegisterProgressView(*this);
    }
}

void GunProgressView::Unregister() {
    if (_links->handler) {
        _links->handler->UnregisterProgressView(this);
    }
}

void GunProgressView::Initialize(int64_t xp, float delay) {
    if (!_links->rankMap) {
        kit::Log::Error("GunProgressView: there are no rank records; the view stays off");
        gameObject()->SetActive(false);
        return;
    }
    const UnlockSources sources = _links->handler ? _links->handler->Sources() : UnlockSources::Current();
    const GunProgressState state = GunProgressUtil::CalculateState(*_links->rankMap, xp, sources);
    if (!state.HasLockedGun()) {
        gameObject()->SetActive(false);
        return;
    }
    const std::string text = Core::LocaHelper::GetText(ProgressTextKey);
    // True for an empty text as well, since all_of holds for an empty range; the label then keeps
    // what it has. The unsigned char parameter matters because isspace is undefined for negative
    // values.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (engine::Text* label = unlockText.Get(); label && !blank) {
        label->SetText(text);
    }
    SetProgress(state.IsGunUnlocked);
    SetSlider(state.SliderMinValue, state.SliderMaxValue, state.SliderFinalValue);
    StartFadeIn(true, delay);
}

kit::Task<> GunProgressView::OnRankUpdated(GunProgressState state) {
    // Completes at once for a hidden view, so whoever awaits the update is not held up by an
    // animation nobody sees.
    if (!gameObject()->activeInHierarchy()) {
        co_return;
    }
    kit::Task<> shown = ShowRankUpdate(state.SliderMinValue, state.SliderMaxValue, state.SliderFinalValue,
                                       state.IsGunUnlocked, {});
    co_await shown;
}

} // namespace Game::Meta
