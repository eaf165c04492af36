/*
 * Builds the trophy road panel in code and drives it through opening, the level-up animation and
 * teardown. Opening draws the level last shown to the player and queues UpdateSequenceAsync, which
 * animates from there to the current level, flies the reward's icon if a reward was passed, and
 * announces the new sum. Services arrive through Inject or Use before opening; without rewards or
 * trophy data the panel hides itself. Queued actions and coroutines can outlive the panel, so they
 * hold a weak copy of the state's alive flag and test it before touching the panel again.
 */
#include "game/meta/progression/trophy/TrophyProgressPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/ui/ProgressBar.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/menus/common/FeatureUnlockView.h"
#include "game/menus/common/GenericDooberTargetMono.h"
#include "game/menus/common/GenericDooberTargetRegistry.h"
#include "game/menus/main/HintView.h"
#include "game/menus/types/IGenericDooberReceiver.h"
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"
#include "game/meta/progression/types/ITrophyRewardsProvider.h"
#include "game/meta/progression/types/TrophySignals.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta {
namespace {

void SetAlpha(engine::Image* image, float alpha) {
    if (image) {
        engine::Color colour = image->color();
        colour.a = alpha;
        image->SetColor(colour);
    }
}

// Zero when there is no image or its transform is not a RectTransform; the doober signals pass
// this on as the icon's size.
engine::Vector2 SizeOf(engine::Image* image) {
    auto* rect = image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
    return rect ? rect->size() : engine::Vector2(0.0f);
}

} // namespace

TrophyProgressPanel* TrophyProgressPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateStretched(std::string(TemplateName), parent);
    return Build(*root);
}

TrophyProgressPanel* TrophyProgressPanel::Build(engine::RectTransform& rootRect) {
    engine::RectTransform* root = &rootRect;
    // The root stays inactive until the tree is complete and the panel's fields are set, then gets
    // back the state it came with: a root that was inactive remains so.
    const bool wasActive = root->gameObject()->activeSelf();
    root->gameObject()->SetActive(false);
    // A strip across the menu below the top pane, clear of the side panels
    // and the battle button (centre-based, on the 1080 x 1920 reference).
    const auto place = [](engine::Component* element, float x, float y, float width, float height) {
        auto* rect = static_cast<engine::RectTransform*>(element->transform());
        rect->SetSizeDelta(engine::Vector2(width, height));
        rect->SetAnchoredPosition(engine::Vector2(x, y));
    };
    engine::RectTransform* track = engine::UiFactory::CreateRect("_progressBar", root);
    place(track, 0.0f, 560.0f, 400.0f, 32.0f);
    engine::RectTransform* filler = engine::UiFactory::CreateStretched("_filler", track);
    auto* bar = track->gameObject()->AddComponent<Core::ProgressBar>();
    bar->filler = filler;
    engine::Text* text = engine::UiFactory::CreateText("_label", root, "");
    place(text, 0.0f, 610.0f, 400.0f, 50.0f);
    engine::Image* icon = engine::UiFactory::CreateImage("_rewardIcon", root);
    // Centred at 270 and 110 wide, it starts at 215, which leaves 15 units after the bar's right
    // end at 200.
    place(icon, 270.0f, 560.0f, 110.0f, 110.0f);
    engine::Image* mission = engine::UiFactory::CreateImage("_missionImage", root);
    place(mission, -270.0f, 560.0f, 110.0f, 110.0f);
    mission->SetSprite(engine::Object::Create<engine::Sprite>("TrophyRoad_MissionIcon"));
    // The mission icon flies from the battle button to this spot.
    auto* progressionTarget = mission->gameObject()->AddComponent<Menus::GenericDooberTargetMono>();
    // ShowMissionDoober looks up this same id in the registry to find where the flight ends.
    progressionTarget->_targetId = Menus::GenericDooberTargetType::TrophyRoadProgressionViewTarget;
    engine::RectTransform* unlockRoot = engine::UiFactory::CreateRect("_featureUnlockView", root);
    // The same spot as the reward icon: a reward shows there either as a box picture or as a
    // feature unlock.
    place(unlockRoot, 270.0f, 560.0f, 110.0f, 110.0f);
    auto* unlock = unlockRoot->gameObject()->AddComponent<Menus::FeatureUnlockView>();
    unlock->label = engine::UiFactory::CreateText("_label", unlockRoot, "");
    unlockRoot->gameObject()->SetActive(false);
    engine::RectTransform* hintRoot = engine::UiFactory::CreateRect("_hintView", root);
    place(hintRoot, 0.0f, 480.0f, 500.0f, 80.0f);
    auto* hint = hintRoot->gameObject()->AddComponent<Menus::HintView>();
    hint->_label = engine::UiFactory::CreateText("_label", hintRoot, "");
    // Over the reward's picture: a tap on the next reward explains the road.
    engine::Button* hintButton = engine::UiFactory::CreateButton("_hintButton", root);
    // Five units wider than the icon on each side, so it covers the whole picture.
    place(hintButton, 270.0f, 560.0f, 120.0f, 120.0f);
    engine::RectTransform* vfxRect = engine::UiFactory::CreateRect("_seqFillVfx", root);
    place(vfxRect, 0.0f, 560.0f, 400.0f, 32.0f);
    engine::GameObject* vfx = vfxRect->gameObject();
    // Off until SetProgressView starts a fill.
    vfx->SetActive(false);
    auto* panel = root->gameObject()->AddComponent<TrophyProgressPanel>();
    panel->progressBar = bar;
    panel->label = text;
    panel->rewardIcon = icon;
    panel->missionImage = mission;
    panel->featureUnlockView = unlock;
    panel->hintView = hint;
    panel->hintButton = hintButton;
    panel->_seqFillVfx = vfx;
    root->gameObject()->SetActive(wasActive);
    return panel;
}

Lumarth::UIFramework::ScreenInfo TrophyProgressPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The builder must be registered under the name before Get can ask for it below. It adds the
    // RectTransform itself because Build expects one on the root.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        static_cast<void>(Build(*root.AddComponent<engine::RectTransform>()));
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

void TrophyProgressPanel::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<ITrophyRewardsProvider>(), container.TryResolve<kit::SignalBus>(),
        container.TryResolve<Data::DataManager>());
}

// The pointers are kept but not owned, and each may be null: the methods that use them check
// first. The hint view gets the bus here too, so replacing the bus has to go through this method.
void TrophyProgressPanel::Use(ITrophyRewardsProvider* rewards, kit::SignalBus* bus, Data::DataManager* dataManager) {
    _state->rewards = rewards;
    _state->bus = bus;
    _state->dataManager = dataManager;
    if (Menus::HintView* hint = hintView.Get()) {
        hint->UseBus(bus);
    }
}

// Looked up on each call instead of being kept, so code that resumes after a wait gets the
// container of that moment.
Data::TrophyProgressDataContainer* TrophyProgressPanel::Trophy() const {
    return _state->dataManager ? _state->dataManager->Find<Data::TrophyProgressDataContainer>() : nullptr;
}

int32_t TrophyProgressPanel::PlayerLevel() const {
    return _state->dataManager ? _state->dataManager->CurrentLevel() : 0;
}

void TrophyProgressPanel::OnCreated() {
    // A provider assigned before creation is kept; the shipped asset is loaded only when there is
    // none.
    if (!lootboxAssets) {
        lootboxAssets = LootboxAssetsProvider::Load();
    }
    if (engine::Button* button = hintButton.Get()) {
        // The callback holds a bare this, so the subscription is disposed of in OnDestroyed.
        _state->hintClick = button->onClick.Subscribe([this] { SwitchHint(); });
    }
}

void TrophyProgressPanel::OnOpening() {
    ITrophyRewardsProvider* rewards = _state->rewards;
    Data::TrophyProgressDataContainer* trophy = Trophy();
    if (!rewards || !trophy) {
        _state->hidden = true;
        gameObject()->SetActive(false);
        return;
    }
    const int32_t player = PlayerLevel();
    // When next and last reward share a level there is nothing left to reach. The flag is
    // remembered because OnOpened has to hide the object a second time.
    _state->hidden = rewards->GetNextReward(player).level == rewards->GetLastReward(player).level;
    if (_state->hidden) {
        gameObject()->SetActive(false);
        return;
    }
    // Drawn from the level last shown, not the player's, so the queued sequence has something to
    // animate. With rewards at 5 and 10, a last shown level of 6 and a player at 8, the bar opens
    // at 0.2 and later fills to 0.6.
    const int32_t latest = trophy->LatestLevelUpdate;
    const TrophyReward next = rewards->GetNextReward(latest);
    SetTrophyView(next, false);
    // The task can be dropped: without animation it finishes with no wait.
    static_cast<void>(SetProgressView(rewards->GetLastReward(latest).level, next.level, latest, false));
    if (_state->bus) {
        _state->bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(
            Core::ActionPair::AsyncAction(
                [this, alive = std::weak_ptr<bool>(_state->alive)](kit::CancellationToken token) -> kit::Task<> {
                    // The action may be run after the panel is destroyed, so the flag is tested
                    // before this is used.
                    if (!alive.expired()) {
                        co_await UpdateSequenceAsync(token);
                    }
                }),
            UpdatePriority, Core::InteractionBlockType::UiInteraction)));
    }
}

void TrophyProgressPanel::OnOpened() {
    // The opening transition switches the panel's object on again.
    if (_state->hidden) {
        gameObject()->SetActive(false);
    }
    Data::TrophyProgressDataContainer* trophy = Trophy();
    if (!trophy || trophy->IsIntroduced || !_state->bus) {
        return;
    }
    _state->bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(
        Core::ActionPair::Action([this, alive = std::weak_ptr<bool>(_state->alive)] {
            if (alive.expired()) {
                return;
            }
            if (Menus::HintView* hint = hintView.Get()) {
                hint->ShowWithDuration(0.0f);
            }
            if (Data::TrophyProgressDataContainer* data = Trophy()) {
                // Set when the action runs, not when it is queued: if the panel goes first, the
                // introduction is queued again at a later opening.
                data->IsIntroduced = true;
            }
        }),
        IntroductionPriority, Core::InteractionBlockType::None)));
}

void TrophyProgressPanel::OnDestroyed() {
    // The state holds the only strong reference, so this one reset expires every weak copy. The
    // tweens are killed next because their callbacks use the panel and its widgets through bare
    // pointers.
    _state->alive.reset();
    _state->imageSequence.Kill();
    _state->fillSequence.Kill();
    _state->hintClick.Dispose();
}

void TrophyProgressPanel::SwitchHint() {
    Menus::HintView* hint = hintView.Get();
    if (!hint) {
        return;
    }
    if (hint->IsShown()) {
        hint->Hide();
    } else {
        hint->Show();
    }
}

// A reward with a Lootbox changes only the icon, any other only the unlock view. A box id missing
// from the assets gets the default idle sprite through GetAsset.
void TrophyProgressPanel::ApplyTrophyView(const TrophyReward& reward) {
    if (!reward.Lootbox) {
        if (Menus::FeatureUnlockView* unlock = featureUnlockView.Get()) {
            unlock->SetUnlock(reward.UnlockFeature.get());
        }
        return;
    }
    if (engine::Image* icon = rewardIcon.Get(); icon && lootboxAssets) {
        icon->SetSprite(lootboxAssets->Sprite(lootboxAssets->GetAsset(*reward.Lootbox).idleSprite));
    }
}

void TrophyProgressPanel::SetTrophyView(const TrophyReward& reward, bool animated) {
    if (!animated) {
        ApplyTrophyView(reward);
        return;
    }
    // Ends an earlier fade first, so that two tweens do not write the same alpha.
    _state->imageSequence.Kill();
    engine::Image* icon = rewardIcon.Get();
    SetAlpha(icon, 0.0f);
    kit::Sequence sequence = kit::Tweens::Sequence();
    // Without an icon the getter answers 1, which is already the target.
    sequence.Append(kit::Tweens::To<float>([icon] { return icon ? icon->color().a : 1.0f; },
                                           [icon](float alpha) { SetAlpha(icon, alpha); }, 1.0f, IconFadeDuration));
    // The fade runs on the picture already in place; the reward is applied when it completes. The
    // reward is captured by value because the caller's object may be gone by then.
    sequence.OnComplete([this, reward] { ApplyTrophyView(reward); });
    _state->imageSequence = sequence;
}

float TrophyProgressPanel::Ratio(int32_t last, int32_t next, int32_t current) {
    // Equal levels would divide by zero below.
    if (next == last) {
        return 0.0f;
    }
    const float ratio = static_cast<float>(current - last) / static_cast<float>(next - last);
    // Passing the next reward fills the bar and no more: level 12 between 5 and 10 gives 1.4,
    // clamped to 1.
    return std::clamp(ratio, 0.0f, 1.0f);
}

void TrophyProgressPanel::SetLabel(int32_t last, int32_t next, int32_t current) {
    if (engine::Text* text = label.Get()) {
        // Both numbers count from the last reward, so level 8 between 5 and 10 reads "3/5".
        text->SetText(std::to_string(current - last) + "/" + std::to_string(next - last));
    }
}

// Without anim, bar and label are set at once. With it, the bar fills from wherever it stands and
// the label keeps its old text until the wait is over, so callers that animate should set the
// starting level first, as UpdateSequenceAsync does.
kit::Task<> TrophyProgressPanel::SetProgressView(int32_t last, int32_t next, int32_t current, bool anim) {
    Core::ProgressBar* bar = progressBar.Get();
    const float target = Ratio(last, next, current);
    if (!anim) {
        if (bar) {
            bar->SetFillAmount(target);
        }
        SetLabel(last, next, current);
        co_return;
    }
    _state->fillSequence.Kill();
    engine::GameObject* vfx = _seqFillVfx.Get();
    kit::Tweener fill = kit::Tweens::To<float>([bar] { return bar ? bar->FillAmount() : 0.0f; },
                                               [bar](float value) {
                                                   if (bar) {
                                                       bar->SetFillAmount(value);
                                                   }
                                               },
                                               target, _fillDuration);
    fill.SetDelay(FillDelay).OnStart([vfx] {
        if (vfx) {
            // Switched off and on again so that an effect left active by an earlier fill restarts.
            vfx->SetActive(false);
            vfx->SetActive(true);
        }
    });
    kit::Sequence sequence = kit::Tweens::Sequence();
    sequence.AppendInterval(FillInterval).Append(fill);
    _state->fillSequence = sequence;
    // Copied into the coroutine's own frame, since _state may not exist when the wait ends.
    const std::weak_ptr<bool> alive = _state->alive;
    // With the default duration this waits 2.0 s, while the sequence takes 0.5 + 0.7 + 1.0 = 2.2
    // s. No token is passed, so a cancellation is noticed only by the caller after this returns.
    co_await kit::Delay(_fillDuration + 1.0f);
    if (alive.expired()) {
        co_return;
    }
    SetLabel(last, next, current);
    // Ends 0.2 s before the tween would: completing puts the bar at its end.
    sequence.Kill(true);
}

kit::Task<> TrophyProgressPanel::UpdateSequenceAsync(kit::CancellationToken cancellation) {
    ITrophyRewardsProvider* rewards = _state->rewards;
    Data::TrophyProgressDataContainer* trophy = Trophy();
    if (!rewards || !trophy) {
        co_return;
    }
    const std::weak_ptr<bool> alive = _state->alive;
    const int32_t latest = trophy->LatestLevelUpdate;
    const int32_t player = PlayerLevel();
    // No level gained since the last run: nothing plays and no signal is fired.
    if (latest >= player) {
        co_return;
    }
    trophy->LatestLevelUpdate = player;
    trophy->SetDirty();
    // Looked up with the old level, held in the local copy, because the stored one has just moved
    // on. These two rewards frame the bar for the whole fill.
    const TrophyReward nextL = rewards->GetNextReward(latest);
    const TrophyReward lastL = rewards->GetLastReward(latest);
    SetTrophyView(nextL, true);
    // Puts the bar back at the old level, the starting point of the animated fill below.
    co_await SetProgressView(lastL.level, nextL.level, latest, false);
    ShowMissionDoober();
    co_await SetProgressView(lastL.level, nextL.level, player, true);
    if (alive.expired() || cancellation.IsCancellationRequested()) {
        co_return;
    }
    const TrophyReward nextP = rewards->GetNextReward(player);
    // A different next reward means that the old one was reached. With rewards at 5, 10 and 15,
    // going from 8 to 12 changes the next level from 10 to 15 and flies the icon for 10; going
    // from 6 to 8 skips this block.
    if (nextP.level != nextL.level) {
        if (nextL.Lootbox) {
            co_await ShowLootboxDoober(cancellation);
        } else {
            co_await ShowAmmoUnlockDoober(cancellation);
        }
        if (alive.expired()) {
            co_return;
        }
        // Only after the flight, because FlyRewardIcon sends whatever sprite the icon shows at
        // that moment.
        SetTrophyView(nextP, false);
        co_await SetProgressView(player, nextP.level, player, false);
    }
    if (Data::TrophyProgressDataContainer* data = Trophy()) {
        // Stored before the signal goes out, so a listener that reads it finds the new sum.
        data->LastShownSum = data->AvailableRewardsSum();
    }
    if (_state->bus) {
        _state->bus->Fire(TrophyRewardsSumUpdatedSignal{});
    }
}

void TrophyProgressPanel::ShowMissionDoober() {
    if (!_state->bus) {
        return;
    }
    auto& registry = Menus::GenericDooberTargetRegistry::Of(*this);
    Menus::IGenericDooberReceiver* from = registry.GetReceiver(Menus::GenericDooberTargetType::MissionButtonTarget);
    engine::Transform* start = from ? from->TargetObject() : nullptr;
    // Without a mission button to start from there is no flight, and the bar still fills.
    if (!start) {
        return;
    }
    engine::Image* image = missionImage.Get();
    _state->bus->Fire(Core::SendGenericDooberSignal(
        start->position(), registry.GetReceiver(Menus::GenericDooberTargetType::TrophyRoadProgressionViewTarget),
        image ? image->sprite() : nullptr, 1, SizeOf(image), Menus::DooberViewType::TrophyMissionDoober));
}

// Sends the reward icon, as it looks now, to the given target. The signal gives nothing to await,
// so the fixed delays set the pace: 0.1 s before it and 1.5 s after, about 1.6 s in all.
kit::Task<> TrophyProgressPanel::FlyRewardIcon(Menus::GenericDooberTargetType target, int32_t count,
                                               Menus::DooberViewType viewType, kit::CancellationToken cancellation) {
    const std::weak_ptr<bool> alive = _state->alive;
    co_await kit::Delay(FlightLead, cancellation);
    if (alive.expired()) {
        co_return;
    }
    if (_state->bus) {
        engine::Image* icon = rewardIcon.Get();
        auto& registry = Menus::GenericDooberTargetRegistry::Of(*this);
        _state->bus->Fire(Core::SendGenericDooberSignal(
            icon ? std::optional<engine::Vector3>(icon->transform()->position()) : std::nullopt,
            registry.GetReceiver(target), icon ? icon->sprite() : nullptr, count, SizeOf(icon), viewType));
    }
    // Nothing of the panel is used after this wait, so the alive check is left to
    // UpdateSequenceAsync.
    co_await kit::Delay(FlightWait, cancellation);
}

kit::Task<> TrophyProgressPanel::ShowLootboxDoober(kit::CancellationToken cancellation) {
    co_await FlyRewardIcon(Menus::GenericDooberTargetType::TrophyRoadChestTarget, 1,
                           Menus::DooberViewType::TrophyCrateDoober, cancellation);
}

// Played for a reached reward that has no Lootbox; it sends three icons where the crate flight
// sends one.
kit::Task<> TrophyProgressPanel::ShowAmmoUnlockDoober(kit::CancellationToken cancellation) {
    co_await FlyRewardIcon(Menus::GenericDooberTargetType::MainMenuAmmoButton, AmmoFlightCount,
                           Menus::DooberViewType::TrophyAmmoDoober, cancellation);
}

} // namespace Game::Meta
