/*
 * Shows the bonus progress as a slider, or a ready look once a bonus mission is waiting.
 * Initialize picks the look and puts the slider at the value before the gain; a later
 * OnRankUpdated, usually passed on by the handler, runs it to the new value. The view registers
 * with its handler in OnEnable and leaves it in OnDisable, so switching the object off also cuts
 * it off from updates. The one tween is kept in `_state->sequence`, where SetActive, OnDestroy and
 * the next update can stop it.
 */
#include "game/meta/progression/BonusProgressView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/UIGrayscale.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/LocalData.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/BonusProgressHandler.h"
#include "game/meta/progression/BonusProgressUtil.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tween/Easing.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;

BonusProgressView* BonusProgressView::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("BonusProgressView", parent);
    // Switched off before the component is added, so that the references below are all in place by
    // the time the tree is switched on.
    root->gameObject()->SetActive(false);
    auto* view = root->gameObject()->AddComponent<BonusProgressView>();
    view->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Slider* bar = engine::UiFactory::CreateSlider("_slider", root);
    view->slider = bar;
    view->sliderBar = bar->gameObject();
    view->unlockedText = engine::UiFactory::CreateText("_unlockedText", root, "")->gameObject();
    engine::GameObject* progress = engine::UiFactory::CreateText("_progressText", root, "")->gameObject();
    view->progressText = progress;
    view->grayscaleEffect = engine::UiFactory::CreateImage("_icon", root)->gameObject()->AddComponent<Core::UIGrayscale>();
    return view;
}

void BonusProgressView::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<BonusProgressHandler>(), container.TryResolve<Menus::XpToRankIconMap>());
}

void BonusProgressView::Use(BonusProgressHandler* handler, Menus::XpToRankIconMap* rankMap) {
    // The old handler has to let go of this view first, or it would keep sending updates to a view
    // that now belongs to another.
    if (_state->handler) {
        _state->handler->UnregisterProgressView(this);
    }
    _state->handler = handler;
    // A map passed in wins; otherwise the handler's own map is used, so wiring by hand can leave
    // it out.
    _state->rankMap = rankMap ? rankMap : (handler ? handler->RankMap() : nullptr);
    // Set even for a null handler, so that Awake does not replace a deliberate choice with the
    // container's services.
    _state->linked = true;
    // An active view may already be past its OnEnable, so it registers here; an inactive one
    // registers when it is enabled.
    if (handler && gameObject()->activeInHierarchy()) {
        handler->RegisterProgressView(*this);
    }
}

void BonusProgressView::Awake() {
    if (!_state->linked) {
        if (kit::DiContainer* latest = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
            Inject(*latest);
        }
    }
}

void BonusProgressView::OnEnable() {
    if (_state->handler) {
        _state->handler->RegisterProgressView(*this);
    }
}

void BonusProgressView::OnDisable() {
    if (_state->handler) {
        _state->handler->UnregisterProgressView(this);
    }
}

void BonusProgressView::OnDestroy() {
    StopAnimations();
}

// Going through the handler keeps view and handler on the same data; the current sources serve
// only a view without one.
UnlockSources BonusProgressView::Sources() const {
    return _state->handler ? _state->handler->Sources() : UnlockSources::Current();
}

bool BonusProgressView::BonusMissionWaiting() const {
    const UnlockSources sources = Sources();
    const auto* local = sources.data ? sources.data->Find<Data::LocalData>() : nullptr;
    return local && local->BonusLevelActive();
}

void BonusProgressView::Initialize(int64_t currentXp, int64_t prevXp) {
    // Set before the early returns, so a view that is switched off here still counts as
    // initialised; OnRankUpdated then stops at its check for an active object.
    _state->initialized = true;
    const UnlockSources sources = Sources();
    const bool bonusLevelsOn = sources.config && sources.config->InitFinished() &&
                               sources.config->Get<BonusLevelsConfiguration>().IsActive;
    if (!bonusLevelsOn) {
        SetActive(false);
        return;
    }
    if (!_state->rankMap) {
        kit::Log::Error("BonusProgressView: there are no rank records; the view stays off");
        SetActive(false);
        return;
    }
    RankUpdateData record;
    record.PrevXp = prevXp;
    record.CurrentXp = currentXp;
    record.PrevXpRankData = _state->rankMap->GetRankForXp(prevXp);
    record.CurrentXpRankData = _state->rankMap->GetRankForXp(currentXp);
    // The returned final progress is dropped on purpose: the slider waits at the previous value
    // until OnRankUpdated. From 0 to 1500 it stands at 0, though the final value is 0.6.
    SetUpSlider(record);
    if (BonusMissionWaiting()) {
        ShowReadyState();
    } else {
        ShowProgressState();
    }
}

// Without rank records both values are 0. The range is set before the value, so that the value is
// applied to a range of 0 to 1.
float BonusProgressView::SetUpSlider(const RankUpdateData& record) {
    float previous = 0.0f;
    const float final =
        _state->rankMap ? BonusProgressUtil::GetBonusProgress(*_state->rankMap, record, previous, Sources()) : 0.0f;
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(1.0f);
        bar->SetValue(previous);
    }
    return final;
}

// The exact opposite of ShowProgressState for the effect, bar and two texts; a part changed in one
// has to be changed in the other, or it would stay from the look before.
void BonusProgressView::ShowReadyState() {
    if (Core::UIGrayscale* effect = grayscaleEffect.Get()) {
        effect->SetSaturationAmount(0.0f);
    }
    if (engine::GameObject* bar = sliderBar.Get()) {
        bar->SetActive(false);
    }
    if (engine::GameObject* text = unlockedText.Get()) {
        text->SetActive(true);
    }
    if (engine::GameObject* text = progressText.Get()) {
        text->SetActive(false);
    }
}

void BonusProgressView::ShowProgressState() {
    if (Core::UIGrayscale* effect = grayscaleEffect.Get()) {
        effect->SetSaturationAmount(1.0f);
    }
    if (engine::GameObject* bar = sliderBar.Get()) {
        bar->SetActive(true);
    }
    if (engine::GameObject* text = unlockedText.Get()) {
        text->SetActive(false);
    }
    if (engine::GameObject* text = progressText.Get()) {
        text->SetActive(true);
    }
    // The bar only displays progress, so the player must not be able to drag it.
    if (engine::Slider* bar = slider.Get()) {
        bar->SetInteractable(false);
    }
}

void BonusProgressView::SetActive(bool active) {
    const UnlockSources sources = Sources();
    const bool chapters = sources.config && sources.config->InitFinished() &&
                          sources.config->Get<ChapterConfiguration>().IsActive;
    // Chapters win over the caller: SetActive(true) still hides the view while they are on.
    const bool shown = active && !chapters;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
    // Switching off leads to OnDisable, which takes the view out of the handler.
    gameObject()->SetActive(shown);
    StopAnimations();
}

void BonusProgressView::StopAnimations() {
    _state->sequence.Kill(false);
    // The handle is cleared as well, so a later stop does not act on a finished tween.
    _state->sequence = {};
}

kit::Task<> BonusProgressView::OnRankUpdated(RankUpdateData record) {
    // An update before Initialize, or on a view switched off, completes at once, so the caller
    // waiting for it is not held up.
    if (!gameObject()->activeSelf() || !_state->initialized) {
        co_return;
    }
    SetActive(true);
    // The ready look has no bar to move, so showing the view is all there is to do.
    if (BonusMissionWaiting()) {
        co_return;
    }
    ShowProgressState();
    StopAnimations();
    // Puts the slider back to the previous progress, wherever an earlier tween left it, and gives
    // the tween's target.
    const float final = SetUpSlider(record);
    engine::Slider* bar = slider.Get();
    if (!bar) {
        co_return;
    }
    // The time is counted from the slider's minimum of 0: a final progress of 0.6 takes 0.3 s. The
    // lower limit keeps a negative progress from giving a negative duration.
    const float duration = std::max(0.0f, (final - bar->minValue()) * SecondsPerProgress);
    // The tween's callbacks hold this reference instead of the raw pointer and ask it at each
    // step, so they do nothing once the slider is gone.
    engine::Ref<engine::Slider> target = bar;
    kit::Tweener tween = kit::Tweens::To<float>(
        [target] {
            engine::Slider* s = target.Get();
            return s ? s->value() : 0.0f;
        },
        [target](float value) {
            if (engine::Slider* s = target.Get()) {
                s->SetValue(value);
            }
        },
        final, duration);
    tween.SetEase(kit::Ease::Linear).SetDelay(SliderDelay);
    // Stored before waiting, so that hiding or destroying the view can stop the tween while this
    // coroutine is suspended.
    _state->sequence = tween;
    kit::Task<> running = kit::WaitForTween(tween);
    co_await running;
}

} // namespace Game::Meta
