/*
 * Drives an ammunition card: its title, its locked or unlocked look, and a count that can wait for
 * a reward. Initialize comes before SetCount, because it sets the state SetCount checks and
 * subscribes to the reward receiver. SetCount keeps the target in _finalAmount and writes it at
 * once unless the receiver still expects a reward; in that case OnReceivedReward later counts up
 * from _writtenAmount. _runtime holds the subscription and the counting tasks, and OnDestroy ends
 * both.
 */
#include "game/menus/armory/AmmoInventoryItemViewBase.h"

#include "engine/scene/GameObject.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/core/util/ui/UIExtensions.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockType;

std::string AmmoInventoryItemViewBase::ReturnLocalizedLockedText(const UnlockConfiguration& unlockConfig) const {
    return Core::UnlockTexts::GetMainMenuUnlockLocalized(unlockConfig);
}

void AmmoInventoryItemViewBase::Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                                           const UnlockConfiguration& unlockConfig) {
    // A reused card that now shows another ammunition does not keep the
    // light of the one it showed before.
    if (!_ammoId.empty() && _ammoId != ammo.Identifier()) {
        if (engine::GameObject* highlight = highlightUnlock.Get()) {
            highlight->SetActive(false);
        }
    }
    _ammoId = ammo.Identifier();
    _state = state;
    UpdateLabels(ammo, state, unlockConfig);
    RewardReceiver* receiver = _rewardReceiver.Get();
    if (!receiver) {
        return;
    }
    // Set on every call, outside the check below, because the same receiver may now stand for
    // another ammunition.
    receiver->SetIdentifier(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Ammo, _ammoId));
    // A card initialised again (every rebuild, every unlock) listens once.
    if (_runtime->listenedTo.Get() != receiver) {
        // Must run before onReceived is overwritten, since the old handler is needed to
        // unsubscribe from the old receiver.
        StopListening();
        _runtime->onReceived = Core::ObservableEvent<>::Handler([this] { OnReceivedReward(); });
        receiver->OnReceivedReward() += _runtime->onReceived;
        _runtime->listenedTo = receiver;
    }
}

void AmmoInventoryItemViewBase::UpdateLabels(const Weapons::AmmoBlueprint& ammo, ViewState state,
                                             const UnlockConfiguration& unlockConfig) {
    if (engine::Text* title = _titleText.Get()) {
        const Weapons::AmmoLocalizationKeys& keys = ammo.LocalizationKeys();
        title->SetText(Core::LocaHelper::GetText(_useFullName ? keys.NameKey : keys.ShortNameKey));
    }
    // The two lists are exact opposites: any state other than Enabled shows the locked views and
    // hides the unlocked ones.
    for (const engine::Ref<engine::GameObject>& view : _lockedViews) {
        if (engine::GameObject* object = view.Get()) {
            object->SetActive(state != ViewState::Enabled);
        }
    }
    for (const engine::Ref<engine::GameObject>& view : _unlockedViews) {
        if (engine::GameObject* object = view.Get()) {
            object->SetActive(state == ViewState::Enabled);
        }
    }
    UpdateLockedText(state, unlockConfig);
}

void AmmoInventoryItemViewBase::UpdateLockedText(ViewState state, const UnlockConfiguration& unlockConfig) {
    engine::Text* locked = _lockedText.Get();
    if (!locked) {
        return;
    }
    // A chapter requirement is told by the chapter screens, not on the card.
    if (state != ViewState::UnlockRequired || unlockConfig.UnlockType == UnlockType::Chapter) {
        // Cleared rather than left alone, because a reused card may still show an earlier
        // requirement.
        locked->SetText("");
        return;
    }
    locked->SetText(Core::UnlockTexts::GetMainMenuUnlockLocalized(unlockConfig));
}

// A count given while the card is not Enabled is dropped, not remembered, so it has to be set
// again after an unlock.
void AmmoInventoryItemViewBase::SetCount(int32_t count) {
    if (_state != ViewState::Enabled) {
        return;
    }
    _finalAmount = count;
    // The label keeps the old number until the reward arrives. With 10 written and a count of 25,
    // only _finalAmount changes now, and OnReceivedReward adds the 15.
    if (RewardReceiver* receiver = _rewardReceiver.Get(); receiver && receiver->WillReceive()) {
        return;
    }
    if (engine::Text* num = _numText.Get()) {
        num->SetText(Core::StringExtensions::ReturnWithUnit(count, 1));
    }
    _writtenAmount = count;
}

void AmmoInventoryItemViewBase::OnReceivedReward() {
    if (_writtenAmount == _finalAmount) {
        return;
    }
    if (engine::Text* num = _numText.Get()) {
        // Stops an unfinished count-up, so that two tasks do not write the same label.
        _runtime->counting->KillAll();
        _runtime->counting->Run(Core::UIExtensions::AddPointsSlowly(num, _writtenAmount,
                                                                    static_cast<int64_t>(_finalAmount) - _writtenAmount,
                                                                    CountUpSeconds),
                                "AmmoInventoryItemViewBase.AddPointsSlowly");
    }
    // Moved on as the count-up starts, not when it ends, so a second receipt with the same target
    // returns early instead of counting again.
    _writtenAmount = _finalAmount;
}

void AmmoInventoryItemViewBase::HighlightUnlock() {
    if (engine::GameObject* highlight = highlightUnlock.Get()) {
        highlight->SetActive(true);
    }
}

bool AmmoInventoryItemViewBase::Counting() const {
    return _runtime->counting->Count() > 0;
}

// Also works when nothing is listened to or the receiver is gone: only the unsubscribing is
// skipped, and both fields are still reset.
void AmmoInventoryItemViewBase::StopListening() {
    if (RewardReceiver* receiver = _runtime->listenedTo.Get()) {
        receiver->OnReceivedReward() -= _runtime->onReceived;
    }
    _runtime->listenedTo = {};
    _runtime->onReceived = {};
}

// The handler captures this, so it has to come off a receiver that may outlive the card.
void AmmoInventoryItemViewBase::OnDestroy() {
    _runtime->counting->KillAll();
    StopListening();
}

} // namespace Game::Menus
