/*
 * Slides a rewarded-video button along a row of booster slots until it rests on a weighted random
 * one. Initialize collects the candidates; Roll refreshes their weights, draws one and runs the
 * tween that moves the button. Candidates and weights share one index, which is also what
 * _selectedIndex refers to. A rewarded video then hands the drawn slot's type to OnRewarded.
 * Initialize has to come before Roll, since it supplies both the candidates and the configuration.
 */
#include "game/battle/hud/boosters/BoosterRandomRvButton.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/hud/boosters/BoosterUIBase.h"
#include "game/menus/common/AdsButton.h"
#include "game/core/util/collections/EnumerableWeightedRandom.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void BoosterRandomRvButton::Awake() {
    if (_adsButton) {
        const engine::Ref<BoosterRandomRvButton> self(this);
        _adsButton->AddRvRewarded([self](bool rewarded) {
            if (self) {
                self->OnRvResult(rewarded);
            }
        });
    }
}

void BoosterRandomRvButton::OnDestroy() {
    _anim->Kill(false);
    // The grow tween that Roll starts on the transform is not held in _anim, so it needs its own
    // kill.
    kit::Tweens::Kill(transform());
}

void BoosterRandomRvButton::Initialize(const std::vector<BoosterUIBase*>& slots,
                                       Pellan::PellanKeltaIntegration::Load::BoostersConfiguration& config) {
    _config = &config;
    _boosters->clear();
    for (BoosterUIBase* slot : slots) {
        // Later indexes count only the slots kept here, so they can differ from positions in
        // `slots`.
        if (slot != nullptr && slot->BoosterOption() && !slot->BoosterOption()->Locked) {
            _boosters->emplace_back(slot);
        }
    }
    // WeightsFor reads _activated, so the old entries have to go before the weights are computed.
    _activated->clear();
    *_weights = WeightsFor(0);
}

std::vector<float> BoosterRandomRvButton::WeightsFor(int rollCount) const {
    std::vector<float> weights;
    weights.reserve(_boosters->size());
    for (const engine::Ref<BoosterUIBase>& slot : *_boosters) {
        const std::shared_ptr<Player::BoosterOptionData> option = slot ? slot->BoosterOption() : nullptr;
        const Pellan::PellanKeltaIntegration::Load::BoosterConfig* row = option ? option->BoosterConfig : nullptr;
        const bool free = row == nullptr || row->PointsPrice == 0;
        if (!option || option->Locked || free || _activated->contains(option->Type) || _config == nullptr) {
            // A zero is stored instead of skipping the slot; otherwise a drawn index would point
            // at the wrong candidate.
            weights.push_back(0.0f);
        } else {
            weights.push_back(_config->GetRandomWeight(option->Type, rollCount));
        }
    }
    return weights;
}

kit::Task<> BoosterRandomRvButton::Roll(int rollCount, float delay) {
    const engine::Ref<BoosterRandomRvButton> self(this);
    co_await kit::NextFrame();
    if (!self) {
        co_return;
    }
    _anim->Kill(false);
    const int count = static_cast<int>(_boosters->size());
    // No unlocked slot: there is nothing to spin over, and no pick to offer.
    if (count == 0) {
        _weights->clear();
        co_return;
    }
    // The candidate list may have shrunk since the last pick: index 4 with 3 candidates starts at
    // 1.
    const int start = _selectedIndex % count;
    MoveTo(start);

    *_weights = WeightsFor(rollCount);
    const int index = EnumerableExtensions::GetWeightedRandomIndex(std::span<const float>(*_weights));
    // The pick is stored before the spin, so Selected() and SelectedBooster() already name it
    // while the button still moves.
    _selectedIndex = index;
    *_selected = (*_boosters)[static_cast<size_t>(index)];
    if (_adsButton && *_selected) {
        _adsButton->SetRewardType((*_selected)->PlacementType());
    }

    // With 3 candidates, start 1 and index 2 this is 2 + 6 - 1 = 7 steps, lasting 1.05 s; the
    // counter ends at 8, and 8 % 3 = 2 is the pick.
    const int steps = index + 2 * count - start;
    const float duration = StepDuration * static_cast<float>(steps);
    auto value = std::make_shared<int>(start);
    std::function<int()> get = [value] { return *value; };
    std::function<void(int)> set = [self, value, count](int v) {
        *value = v;
        if (self) {
            self->MoveTo(v % count);
        }
    };
    kit::Tweener spin = kit::Tweens::To<int>(get, set, start + steps, duration);
    spin.SetEase(kit::Ease::OutCubic).SetDelay(delay).SetTarget(gameObject());
    spin.OnStart([self, duration] {
        if (!self) {
            return;
        }
        engine::Transform* at = self->transform();
        at->SetLocalScale(engine::Vector3(0.0f));
        self->gameObject()->SetActive(true);
        engine::TransformTweens::DOScale(at, 1.0f, GrowShare * duration).SetEase(kit::Ease::OutQuad);
    });
    *_anim = spin;
    kit::Task<> spinning = kit::WaitForTween(spin);
    co_await spinning;
}

void BoosterRandomRvButton::MoveTo(int candidate) {
    if (candidate < 0 || candidate >= static_cast<int>(_boosters->size())) {
        return;
    }
    const engine::Ref<BoosterUIBase>& slot = (*_boosters)[static_cast<size_t>(candidate)];
    if (!slot) {
        return;
    }
    // Only x follows the slot; the other coordinates stay the button's own.
    engine::Vector3 at = transform()->position();
    at.x = slot->transform()->position().x;
    transform()->SetPosition(at);
}

bool BoosterRandomRvButton::CanRoll() const {
    return std::any_of(_weights->begin(), _weights->end(), [](float weight) { return weight > 0.0f; });
}

BoosterUIBase* BoosterRandomRvButton::Selected() const { return _selected->Get(); }

BoosterType BoosterRandomRvButton::SelectedBooster() const {
    const int count = static_cast<int>(_boosters->size());
    // Initialize keeps the old index, which may lie past the end of a shorter new list.
    if (count == 0 || _selectedIndex >= count) {
        return BoosterType::Undefined;
    }
    const engine::Ref<BoosterUIBase>& slot = (*_boosters)[static_cast<size_t>(_selectedIndex)];
    return slot ? slot->BoosterType() : BoosterType::Undefined;
}

// Reaches the weights at the next Roll; until then CanRoll() still answers from the old ones.
void BoosterRandomRvButton::OnBoosterActivated(BoosterType type) { _activated->insert(type); }

void BoosterRandomRvButton::OnRvResult(bool rewarded) {
    BoosterUIBase* selected = _selected->Get();
    if (rewarded && selected != nullptr && OnRewarded) {
        OnRewarded(selected->BoosterType());
    }
}

} // namespace Game::Core::UI
