/*
 * Shows the player's rank and plays the points gained since they were last shown. Init resolves
 * the services and must come before the other calls; ShowRankViewStatic then draws the old points,
 * and UpdateView either reports at once or queues PlayGain. PlayGain reads the points again when
 * its turn comes, runs separate sequences for the bar, the numbers and the gain label, and fires
 * RankUpdatedSignal once the bar and the numbers are done. The state holds those sequences and an
 * alive flag, which lets a queued or waiting gain notice that the view has gone.
 */
#include "game/menus/main/RankViewController.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ActionPair.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaConstants.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/menus/common/RankBadge.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/menus/types/IProfileScreen.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/OperationCanceledException.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

namespace {

// Used for the name only at the moment of a rank-up; the static view and the start of a gain take
// their key from LocaConstants.
constexpr const char* RankCurrentKey = "main_menu_rank-current";
// Seconds the bar rests at full on a rank-up. The number sequence waits as long, which keeps the
// two in step.
constexpr float BoundaryGap = 0.25f;

// The start is the given value, not one read back from the view, so a run always begins at from.
// The easing is linear unless the caller sets another on the result, as the gain label does.
kit::Tweener Run(std::function<void(float)> setter, float from, float to, float duration) {
    return kit::Tweens::To<float>([from] { return from; }, std::move(setter), to, duration).SetEase(kit::Ease::Linear);
}

} // namespace

void RankViewController::Init() {
    State& state = *_state;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, state.bus);
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, state.data);
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, state.rankMap);
    // A missing service is logged but does not end Init: the profile part below can still work,
    // and the rank methods test for what they need and return.
    if (!state.bus || !state.data || !state.rankMap) {
        kit::Log::Error("RankViewController: the project has no signal bus, player data or rank map; the rank view "
                        "stays as it is");
    }
    if (_gainText) {
        // Remembered before a gain can move the label. PlayGain leaves it at x = 100 and needs
        // this position to start the next flight from the same place.
        state.gainPosition = _gainText->transform()->localPosition();
    }
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, state.ui);
    Leagues::IPlayerProfileManager* profiles = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, profiles);
    if (profiles) {
        // The present profile is drawn here because the subscription below only reports later
        // changes.
        if (const std::shared_ptr<Leagues::UserProfileData> profile = profiles->GetPlayerProfile()) {
            ShowProfile(*profile);
        }
        state.profileChanged = profiles->OnPlayerProfileChanged(
            [this](const Leagues::UserProfileData& profile) { ShowProfile(profile); });
    }
    if (engine::Button* button = _profileButton.Get()) {
        // This handler and the profile one capture the view, which is why OnDestroy disposes both.
        state.profileTap = button->onClick.Subscribe([this] { OpenProfile(); });
    }
}

void RankViewController::ShowProfile(const Leagues::UserProfileData& profile) {
    if (ProfileAvatarView* avatar = _avatarView.Get()) {
        avatar->Show(&profile);
    }
    if (_profileName) {
        _profileName->SetText(profile.DisplayName());
    }
}

void RankViewController::OpenProfile() {
    Core::UIManager* ui = _state->ui;
    if (!ui) {
        return;
    }
    // The manager refuses an interface with no registered screen by throwing;
    // a tap must not take the menu down with it.
    try {
        ui->Open<IProfileScreen>();
    } catch (const std::invalid_argument&) {
        kit::Log::Error("The profile button opens nothing: no profile screen is registered");
    }
}

// On false both outputs are left untouched. A true result also promises that rankMap is set, which
// the callers rely on when they use it without a check.
bool RankViewController::ReadXp(int64_t& xp, int64_t& lastXp) const {
    const State& state = *_state;
    const Data::ProgressData* progress = state.data ? state.data->Find<Data::ProgressData>() : nullptr;
    if (!progress || !state.rankMap) {
        return false;
    }
    xp = progress->Xp;
    lastXp = progress->LastXp;
    return true;
}

std::string RankViewController::StatusText(double value, int64_t upper) const {
    if (useStatusUnits) {
        return Core::StringExtensions::ReturnWithUnit(value, 1) + "/" +
               Core::StringExtensions::ReturnWithUnit(static_cast<double>(upper), 1);
    }
    // The cast drops the fraction a running tween produces, so 199.9 shows as 199 and the number
    // does not reach its target early.
    return kit::StringFormat::Format("{0:N0}/{1:N0}", static_cast<int64_t>(value), upper);
}

void RankViewController::ShowRankName(int32_t rank, const char* key) {
    if (rankName) {
        rankName->SetText(Core::LocaHelper::GetText(key, rank));
    }
}

void RankViewController::SetBar(float value) {
    if (_slider) {
        _slider->SetValue(value);
    }
}

void RankViewController::SetFill(engine::Sprite* sprite) {
    if (_fillbarFill) {
        _fillbarFill->SetSprite(sprite);
    }
}

// Draws LastXp rather than Xp, so a gain still to be played starts from what is on screen. With
// ranks of 100 points, 120 shown points give rank 2, "120/200" and a bar at 0.2.
void RankViewController::ShowRankViewStatic() {
    int64_t xp = 0;
    int64_t lastXp = 0;
    if (!ReadXp(xp, lastXp)) {
        return;
    }
    const Meta::XpToRankMapData record = _state->rankMap->GetRankForXp(lastXp);
    const std::string key = Core::LocaConstants::SharedContentRankLevel();
    ShowRankName(record.Rank, key.c_str());
    if (_rankBadge) {
        _rankBadge->SetRank(record.Rank);
    }
    if (rankStatusText) {
        rankStatusText->SetText(StatusText(static_cast<double>(lastXp), record.UpperBoundXp));
    }
    SetBar(record.ProgressOf(lastXp));
}

// Compares the shown points with the present ones: fewer shown means a gain to queue, otherwise
// the signal goes out at once with both records. Without player data, rank map or bus nothing is
// queued or fired.
void RankViewController::UpdateView() {
    int64_t xp = 0;
    int64_t lastXp = 0;
    if (!ReadXp(xp, lastXp) || !_state->bus) {
        return;
    }
    if (lastXp < xp) {
        // Held weakly, so an action waiting in the queue does not keep the flag alive after the
        // view's state is freed.
        std::weak_ptr<bool> alive = _state->alive;
        Core::ActionPair::AsyncAction action = [this, alive](kit::CancellationToken token) {
            return PlayGainOf(alive, this, token);
        };
        _state->bus->Fire(Core::EnqueueActionRequestSignal(std::make_shared<Core::ActionPair>(
            std::move(action), ActionPriority, Core::InteractionBlockType::UiInteraction)));
        return;
    }
    Meta::RankUpdateData data;
    data.PrevXpRankData = _state->rankMap->GetRankForXp(lastXp);
    data.CurrentXpRankData = _state->rankMap->GetRankForXp(xp);
    data.PrevXp = lastXp;
    data.CurrentXp = xp;
    FireUpdated(data);
}

void RankViewController::FireUpdated(const Meta::RankUpdateData& data) {
    if (_state->bus) {
        _state->bus->Fire(Meta::RankUpdatedSignal{data});
    }
}

// A static coroutine with parameters by value: its frame keeps its own copies of the flag, pointer
// and token, so it needs neither the action's lambda nor the view to stay alive until the check
// below.
kit::Task<> RankViewController::PlayGainOf(std::weak_ptr<bool> alive, RankViewController* view,
                                           kit::CancellationToken token) {
    // A view gone before its turn in the queue has nothing to show.
    if (!alive.expired()) {
        co_await view->PlayGain(token);
    }
}

// Plays the gain in one of two ways, chosen by whether the new points reach a rank boundary.
// Points added while the action was queued are included, because both values are read here again.
kit::Task<> RankViewController::PlayGain(kit::CancellationToken token) {
    int64_t newXp = 0;
    int64_t prevXp = 0;
    if (!ReadXp(newXp, prevXp)) {
        co_return;
    }
    State& state = *_state;
    Meta::RankUpdateData data;
    data.PrevXpRankData = state.rankMap->GetRankForXp(prevXp);
    data.CurrentXpRankData = state.rankMap->GetRankForXp(newXp);
    data.PrevXp = prevXp;
    data.CurrentXp = newXp;
    // Without the transition the signal is still fired, since it is what gets the points marked as
    // shown.
    if (_skipTransition) {
        FireUpdated(data);
        co_return;
    }
    const Meta::XpToRankMapData before = data.PrevXpRankData;
    const Meta::XpToRankMapData after = data.CurrentXpRankData;

    // Stops what an earlier run left before its sequences are replaced; two runs would otherwise
    // write to the same bar and labels.
    state.fill.Kill();
    state.text.Kill();
    state.gain.Kill();
    state.fill = kit::Tweens::Sequence().SetTarget(this);
    state.text = kit::Tweens::Sequence().SetTarget(this);
    state.gain = kit::Tweens::Sequence().SetTarget(this);
    // All three sequences start with the same pause, so the bar, the numbers and the label set off
    // together.
    state.fill.AppendInterval(PauseSeconds);
    state.text.AppendInterval(PauseSeconds);
    state.gain.AppendInterval(PauseSeconds);

    const std::string nameKey = Core::LocaConstants::SharedContentRankLevel();
    // Puts the old rank back on screen for the length of the pause, in case the view shows
    // something else by now.
    ShowRankName(before.Rank, nameKey.c_str());
    if (_rankBadge) {
        _rankBadge->SetRank(before.Rank);
    }
    if (rankStatusText) {
        rankStatusText->SetText(StatusText(static_cast<double>(prevXp), before.UpperBoundXp));
    }
    const float startShare = before.ProgressOf(prevXp);
    SetBar(startShare);

    if (engine::Text* gain = _gainText.Get()) {
        gain->SetText("+" + std::to_string(newXp - prevXp));
        engine::Transform* at = gain->transform();
        at->SetLocalPosition(state.gainPosition);
        // At scale zero the label stays unseen through the pause, although its text is already the
        // new one.
        at->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        auto alpha = [gain](float a) {
            engine::Color color = gain->color();
            color.a = a;
            gain->SetColor(color);
        };
        // Only x moves; y and z are kept from the resting place. The target of 100 is a local
        // coordinate, not a distance from there.
        const engine::Vector3 rest = state.gainPosition;
        state.gain.AppendCallback([alpha] { alpha(0.0f); });
        state.gain.Append(Run([at, rest](float x) { at->SetLocalPosition(engine::Vector3(x, rest.y, rest.z)); },
                              rest.x, 100.0f, 1.0f)
                              .SetEase(kit::Ease::OutQuad));
        // The label fades in and grows during the first half of its one-second flight, then holds
        // for 0.15 s and fades out. With the pause that makes 2.65 s, and nothing below waits for
        // it.
        state.gain.Join(Run(alpha, 0.0f, 1.0f, 0.5f).SetEase(kit::Ease::OutQuad));
        state.gain.Join(Run([at](float s) { at->SetLocalScale(engine::Vector3(s, s, s)); }, 0.0f, 1.0f, 0.5f)
                            .SetEase(kit::Ease::OutQuad));
        state.gain.AppendInterval(0.15f);
        state.gain.Append(Run(alpha, 1.0f, 0.0f, 0.5f));
    }
    // Switched off first, so that the rank-up really switches it on; after a rank-up it is left
    // active.
    if (engine::GameObject* particle = _rankUpParticle.Get()) {
        particle->SetActive(false);
    }
    const float endShare = after.ProgressOf(newXp);
    auto bar = [this](float value) { SetBar(value); };
    // Makes a setter tied to one upper bound, since a rank-up counts against the old rank's bound
    // first and the new rank's after that.
    auto status = [this](int64_t upper) {
        return [this, upper](float value) {
            if (rankStatusText) {
                rankStatusText->SetText(StatusText(static_cast<double>(value), upper));
            }
        };
    };
    engine::Sprite* green = _fillBarGreen.Get();
    engine::Sprite* blue = _fillBarBlue.Get();
    // The upper bound is the next rank's first point, so reaching it exactly is a rank-up: from
    // 150 to 200 with a bound of 200 takes this branch.
    const bool boundary = newXp >= before.UpperBoundXp || newXp >= after.UpperBoundXp;
    const std::shared_ptr<bool> alive = state.alive;
    if (boundary) {
        // The first fill takes the same time wherever the bar starts; the second is scaled by how
        // far it goes. From 150 to 230 at speed 2 that is 0.5 s, the 0.25 s gap and 0.3 / 2 = 0.15
        // s, which ends 1.9 s after the start with the pause.
        const float firstFill = 1.0f / _fillSpeed;
        const float secondFill = endShare / _fillSpeed;
        state.fill.AppendCallback([this, green] { SetFill(green); });
        state.fill.Append(Run(bar, startShare, 1.0f, firstFill));
        // The rank changes here, while the bar is full, so the second fill already runs under the
        // new name and badge.
        state.fill.AppendCallback([this, blue, after] {
            SetFill(blue);
            if (engine::GameObject* particle = _rankUpParticle.Get()) {
                particle->SetActive(true);
            }
            if (engine::FeedbackPlayer* feedback = _mmfPlayer.Get()) {
                feedback->PlayFeedbacks();
            }
            ShowRankName(after.Rank, RankCurrentKey);
            if (_rankBadge) {
                _rankBadge->SetRank(after.Rank);
            }
        });
        state.fill.AppendInterval(BoundaryGap);
        state.fill.AppendCallback([this, green] { SetFill(green); });
        state.fill.Append(Run(bar, 0.0f, endShare, secondFill));
        state.fill.AppendCallback([this, blue] { SetFill(blue); });
        state.text.Append(Run(status(before.UpperBoundXp), static_cast<float>(prevXp),
                              static_cast<float>(before.UpperBoundXp), firstFill));
        state.text.AppendInterval(BoundaryGap);
        state.text.Append(Run(status(after.UpperBoundXp), 0.0f, static_cast<float>(newXp), secondFill));
        // A rank-up is always shown to its end, whatever the queue says.
        const kit::Sequence fill = state.fill;
        // Local handles keep the waits on this run's sequences even if a later run puts new ones
        // into the state.
        const kit::Sequence text = state.text;
        co_await kit::WaitForTween(fill);
        co_await kit::WaitForTween(text);
        // The flag is a shared copy held by this coroutine, so it can be read after the view is
        // destroyed, when firing through the view would not be allowed.
        if (*alive) {
            FireUpdated(data);
        }
        co_return;
    }
    // Within a rank the bar takes one second whatever the distance or _fillSpeed: from 120 to 180
    // it goes from 0.2 to 0.8. The numbers take as long and keep the same upper bound.
    state.fill.AppendCallback([this, green] { SetFill(green); });
    state.fill.Append(Run(bar, startShare, endShare, 1.0f));
    state.fill.AppendCallback([this, blue] { SetFill(blue); });
    state.text.Append(Run(status(before.UpperBoundXp), static_cast<float>(prevXp), static_cast<float>(newXp), 1.0f));
    const kit::Sequence fill = state.fill;
    const kit::Sequence text = state.text;
    try {
        // Unlike a rank-up, this wait obeys the token. A cancelled gain returns without firing the
        // signal, so the points are not reported as shown.
        co_await kit::WaitForTween(fill, token);
        co_await kit::WaitForTween(text, token);
    } catch (const kit::OperationCanceledException&) {
        // Shown again at the next opening.
        co_return;
    }
    if (*alive) {
        FireUpdated(data);
    }
}

// Asks for completion, unlike the plain Kill in OnDestroy, because the view still exists and
// should be left showing the final values.
void RankViewController::OnDisable() {
    _state->fill.Kill(true);
    _state->text.Kill(true);
    _state->gain.Kill(true);
}

// The flag is cleared before the sequences are killed, so a gain whose wait ends because of the
// kill finds it false and does not fire.
void RankViewController::OnDestroy() {
    *_state->alive = false;
    _state->profileChanged.Dispose();
    _state->profileTap.Dispose();
    _state->fill.Kill();
    _state->text.Kill();
    _state->gain.Kill();
}

} // namespace Game::Menus
