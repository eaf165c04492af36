/*
 * Turns upgrade levels into bar positions and text for the armory's stat rows, and plays the
 * arrival of a bought level. UpgradeStats::Show sets up its rows before previewing them, because
 * the level-1 and top values read in SetUp are the range NormalizedPosition divides by. A purchase
 * runs through UpgradeStats::OnUpgrade, which fires a signal naming the row as receiver and then
 * lets that row wait. ReceivedDoober later starts the pulse and releases the wait, the present bar
 * grows, and Preview refreshes the rest of the row. Services, subscriptions and tweens live in a
 * transient State, whose lifetime pointer tells late callbacks whether the row still exists.
 */
#include "game/menus/armory/UpgradeStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/types/ZoomSliderScale.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/CurrencyReward.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

namespace {

int32_t UpgradeMaxLevel() {
    namespace Load = Pellan::PellanKeltaIntegration::Load;
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // Until the config has finished loading, the default-constructed section supplies the top
    // level, so a row set up early still gets a range.
    if (!config || !config->InitFinished()) {
        return Load::UpgradesConfigurationV2{}.UpgradeMaxLevel;
    }
    return config->Get<Load::UpgradesConfigurationV2>().UpgradeMaxLevel;
}

// 0.125 becomes 12.5 hundredths, rounds to 12 and prints as "0.12"; 45 prints without decimals.
std::string PrintNumber(float value) {
    // Two decimals, half to even, then the shortest general form.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100.0) / 100.0;
    char text[32];
    // Fifteen significant digits hide the binary error of values such as 0.14. The comparison
    // turns a negative zero into a plain one: -0.001 rounds to -0.0 and would otherwise print as
    // "-0".
    std::snprintf(text, sizeof text, "%.15g", rounded == 0.0 ? 0.0 : rounded);
    return text;
}

} // namespace

std::string UpgradeStat::Title() const {
    const engine::Text* title = _titleLabel.Get();
    return title ? title->text() : std::string();
}

engine::Sprite* UpgradeStat::Icon() const {
    const engine::Image* icon = _icon.Get();
    return icon ? icon->sprite() : nullptr;
}

void UpgradeStat::SetUp() {
    _state->upgrades = FindMenuService<::UpgradeController>();
    _state->bus = FindMenuService<kit::SignalBus>();
    // Without a controller the bounds keep their earlier values, which are 0 and 0 on a new row,
    // so its bars stay empty.
    if (!_state->upgrades) {
        return;
    }
    // Needs the controller found above, since GetDisplayUpgradeValue returns 0 without it. Both
    // ends are read again on every SetUp.
    _minValue = GetDisplayUpgradeValue(_upgradeType, 1);
    _maxValue = GetDisplayUpgradeValue(_upgradeType, UpgradeMaxLevel());
}

float UpgradeStat::GetDisplayUpgradeValue(EAdsPlacementType type, int32_t level) const {
    ::UpgradeController* upgrades = _state->upgrades;
    if (!upgrades) {
        return 0.0f;
    }
    const float value = upgrades->GetUpgradeValue(type, level);
    // Converted here, at the single source of displayed values, so the bounds, the present value,
    // the next value and the gain share one scale.
    if (type == EAdsPlacementType::Zoom) {
        return Core::UI::ZoomSliderScale::GetSliderValue(value);
    }
    return value;
}

float UpgradeStat::NormalizedPosition(float value) const {
    // Equal ends would divide by zero below; such a stat, or a row that was not set up, shows an
    // empty bar.
    if (_minValue == _maxValue) {
        return 0.0f;
    }
    // Also works for a stat that falls with its level: from 3 down to 1, a value of 2 gives (2 -
    // 3) / (1 - 3) = 0.5. Values outside the range stop at the bar's ends.
    return std::clamp((value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

std::string UpgradeStat::GetValueString(float value) const {
    const DisplayUnit* unit = nullptr;
    for (const DisplayUnit& entry : _displayUnits) {
        if (entry.upgradeType == _upgradeType) {
            unit = &entry;
            break;
        }
    }
    if (!unit) {
        return PrintNumber(value);
    }
    // Multiplied before rounding, so small values keep their digits: 0.005 with a multiplier of
    // 100 prints 0.5, where rounding first would lose it.
    const std::string number = PrintNumber(value * unit->multiplier);
    std::string text = unit->unitFormat;
    const size_t at = text.find("{0}");
    // The first "{0}" is replaced; a format without one is returned as it stands.
    if (at != std::string::npos) {
        text.replace(at, 3, number);
    }
    return text;
}

// Redraws the whole row for a selection: the present value for every row, the next level's gain
// and second bar for the selected one. Does nothing before SetUp has found the controller or when
// the gain container is not assigned.
void UpgradeStat::Preview(EAdsPlacementType selected, bool isAnimated) {
    engine::RectTransform* container = _upgradeContainer.Get();
    ::UpgradeController* upgrades = _state->upgrades;
    if (!container || !upgrades) {
        return;
    }
    AnimatedSliderView* bars = _animatedSliderView.Get();
    auto moveBar = [bars, isAnimated](int index, float position) {
        if (!bars) {
            return;
        }
        if (isAnimated) {
            bars->AnimateSliderTo(index, position);
        } else {
            bars->SetSliderVal(index, position);
        }
    };
    const bool active = selected == _upgradeType;
    container->gameObject()->SetActive(active);
    if (bars) {
        bars->SetSliderVisiblity(1, active);
    }
    const float present = GetDisplayUpgradeValue(_upgradeType, -1);
    moveBar(0, NormalizedPosition(present));
    if (engine::Text* main = _mainValueLabel.Get()) {
        main->SetText(GetValueString(present));
    }
    // Stays 0 for a row that is not selected, which empties its second bar.
    float nextPosition = 0.0f;
    if (active) {
        const int32_t level = upgrades->GetUpgradeLevel(_upgradeType);
        const float next = GetDisplayUpgradeValue(_upgradeType, level + 1);
        nextPosition = NormalizedPosition(next);
        const float gain = next - present;
        std::string gainText = GetValueString(gain);
        // A loss already carries its minus sign from the number and a zero gain gets no sign: 140
        // after 100 gives "+40", 1.5 after 2 gives "-0.5".
        if (gain > 0.0f) {
            gainText = "+" + gainText;
        }
        // Overrides the activation above: at the top level there is no next level to announce,
        // even on the selected row.
        if (upgrades->IsUpgradeMaxLevel(_upgradeType)) {
            container->gameObject()->SetActive(false);
        }
        if (engine::Text* label = _upgradeValueLabel.Get()) {
            label->SetText(gainText);
        }
    }
    moveBar(1, nextPosition);
    if (!active && bars) {
        bars->KillSequence();
    }
}

void UpgradeStat::OnUpgrade(kit::CancellationToken token) {
    State& state = *_state;
    // A second purchase before the icons land replaces the first wait, so one landing starts one
    // growth.
    state.waitForDoobers.Dispose();
    state.waitForDoobers = state.receivedDoobers.Subscribe([this, token](kit::Unit) {
        // One landing is enough: the wait ends here, and further icons of the same purchase feed
        // the pulse without restarting the growth.
        _state->waitForDoobers.Dispose();
        // Cancelling does not end the subscription by itself; the token is looked at when an icon
        // lands and again when the bar is done.
        if (token.IsCancellationRequested()) {
            return;
        }
        // The bar's tween may end with the row itself going: then nothing is left to refresh.
        std::weak_ptr<int> alive = _state->lifetime;
        auto finish = [this, token, alive] {
            // The lifetime is tested before any member is touched, because the row may be gone by
            // the time the tween ends.
            if (alive.expired() || token.IsCancellationRequested()) {
                return;
            }
            // Preview with the row's own type draws it as selected, so it is skipped if the player
            // has moved to another type meanwhile.
            if (UpgradeSelector::CurrentlySelectedUpgrade(*this) == _upgradeType) {
                Preview(_upgradeType, true);
            }
        };
        AnimatedSliderView* bars = _animatedSliderView.Get();
        kit::Sequence grow;
        if (bars) {
            // The present bar grows first; the number, the gain and the second bar follow in
            // Preview once it ends.
            grow = bars->AnimateSliderTo(0, NormalizedPosition(GetDisplayUpgradeValue(_upgradeType, -1)));
        }
        // Without a running tween there is no end to wait for, so the row is refreshed at once.
        if (!grow.IsActive()) {
            finish();
            return;
        }
        // Ends with the tween, or with a newer animation that replaces it.
        auto done = std::make_shared<bool>(false);
        grow.OnKill([finish, done] {
            // The flag is shared by copies of the callback and set before finish runs, so a
            // repeated kill, even one raised by the animation Preview starts, does not refresh
            // twice.
            if (!*done) {
                *done = true;
                finish();
            }
        });
    });
}

void UpgradeStat::PlayReceivedDooberFeedback(int32_t count) {
    State& state = *_state;
    // Each landing restarts the pulse from the beginning instead of stacking a second one on the
    // same transform.
    state.seq.Kill();
    if (engine::Text* label = _mainValueLabel.Get()) {
        label->SetColor(_receiveColor);
    }
    engine::Transform* receiver = _rewardReceiver.Get();
    // With nothing to pulse, no completion callback would put the idle colour back, so it is
    // restored here.
    if (!receiver || count <= 0) {
        if (engine::Text* label = _mainValueLabel.Get()) {
            label->SetColor(_idleColor);
        }
        return;
    }
    // A pulse killed halfway leaves the receiver enlarged; the new one has to start from normal
    // size.
    receiver->SetLocalScale(engine::Vector3(1.0f));
    kit::Sequence pulse = kit::Tweens::Sequence();
    pulse.Append(engine::TransformTweens::DOScale(receiver, PulseScale, PulseSeconds).SetEase(kit::Ease::InOutQuad));
    // One loop per counted icon, each growing from 1 to 1.15: a count of 5 takes 5 × 0.15 = 0.75
    // seconds.
    pulse.SetLoops(count, kit::LoopType::Restart);
    // Ties the tween to the row's lifetime pointer, which OnDestroy releases.
    pulse.SetLink(std::weak_ptr<const void>(state.lifetime));
    engine::Ref<engine::Transform> receiverRef = receiver;
    engine::Ref<engine::Text> label = _mainValueLabel;
    const engine::Color idle = _idleColor;
    // Captures references and a colour instead of the row itself, and checks both references
    // before use. The scale is reset because the last loop ends at its enlarged size.
    pulse.OnComplete([receiverRef, label, idle] {
        if (engine::Text* text = label.Get()) {
            text->SetColor(idle);
        }
        if (engine::Transform* scaled = receiverRef.Get()) {
            scaled->SetLocalScale(engine::Vector3(1.0f));
        }
    });
    state.seq = pulse;
}

bool UpgradeStat::IsPulsing() const { return _state->seq.IsActive(); }

// The same for every row, so it cannot tell rows apart; SendDoobers names the receiving row in the
// signal for that reason.
Meta::Shop::RewardIdentifier UpgradeStat::Identifier() const {
    return Meta::Shop::RewardIdentifier(Data::CurrencyType::UpgradePoints);
}

engine::Vector2 UpgradeStat::ScreenPosition() const {
    // A row without its own receiver takes the icons at its own position.
    const engine::Transform* receiver = _rewardReceiver.Get() ? _rewardReceiver.Get() : transform();
    const engine::Vector3 at = receiver->position();
    return engine::Vector2(at.x, at.y);
}

void UpgradeStat::ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) {
    // A null reward counts as 0: no pulse plays, but the waiting growth is still released below.
    PlayReceivedDooberFeedback(reward ? reward->Amount : 0);
    _state->receivedDoobers.OnNext();
}

void UpgradeStat::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // The bus is looked up on demand, so a tap works even before SetUp. The row changes nothing
    // itself; it announces its type and leaves the selection to the signal's listeners.
    if (!_state->bus) {
        _state->bus = FindMenuService<kit::SignalBus>();
    }
    if (_state->bus) {
        _state->bus->Fire(Core::MetaSignals::SelectUpgradeSignal(_upgradeType));
    }
}

void UpgradeStat::OnDestroy() {
    _state->waitForDoobers.Dispose();
    _state->seq.Kill();
    // From here the weak pointers held by growth callbacks are expired, so they return without
    // touching the row.
    _state->lifetime.reset();
}

EAdsPlacementType UpgradeStats::First() const {
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        // Unassigned entries are skipped, so this is the first row that exists rather than the
        // first slot.
        if (const UpgradeStat* row = stat.Get()) {
            return row->UpgradeType();
        }
    }
    return EAdsPlacementType::None;
}

void UpgradeStats::Initialize() {
    _state->bus = FindMenuService<kit::SignalBus>();
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get()) {
            row->SetUp();
        }
    }
}

void UpgradeStats::Show(EAdsPlacementType selected, bool isAnimated) {
    // Repeated on every show, so the rows use the current controller and config before they are
    // drawn.
    Initialize();
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get()) {
            row->Preview(selected, isAnimated);
        }
    }
}

UpgradeStat* UpgradeStats::GetStat(EAdsPlacementType type) const {
    for (const engine::Ref<UpgradeStat>& stat : _stats) {
        if (UpgradeStat* row = stat.Get(); row && row->UpgradeType() == type) {
            return row;
        }
    }
    return nullptr;
}

void UpgradeStats::SendDoobers(engine::RectTransform* sender, UpgradeStat* stat) {
    kit::SignalBus* bus = _state->bus;
    if (!bus) {
        return;
    }
    // The amount is the number of icons, not the points paid. It comes back to the row in
    // ReceivedDoober as its pulse count.
    Core::SendRewardDoobersSignal signal(
        std::make_shared<Meta::Shop::CurrencyReward>(Data::CurrencyType::UpgradePoints, UpgradeStat::IconCount),
        sender ? std::optional<engine::Vector3>(sender->position()) : std::nullopt);
    signal.Receiver = stat;
    bus->TryFire(signal);
}

void UpgradeStats::OnUpgrade(EAdsPlacementType type) {
    if (!_state->bus) {
        Initialize();
    }
    UpgradeStat* stat = GetStat(type);
    if (!stat) {
        return;
    }
    // Sent before the row starts waiting, so the growth relies on the icons landing after this
    // call rather than during it.
    SendDoobers(_upgradeButtonRect.Get(), stat);
    // One source, made at the first purchase, serves all later ones, so a single cancel in
    // OnDestroy reaches every row still waiting.
    if (!_state->upgradeCts) {
        _state->upgradeCts.emplace();
    }
    stat->OnUpgrade(_state->upgradeCts->Token());
}

void UpgradeStats::OnDestroy() {
    if (_state->upgradeCts) {
        _state->upgradeCts->Cancel();
    }
}

} // namespace Game::Menus
