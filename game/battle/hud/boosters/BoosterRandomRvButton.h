#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/BoosterType.h"
#include "kit/tasks/TasksFwd.h"
#include "kit/tween/Tween.h"

namespace Pellan::PellanKeltaIntegration::Load {
class BoostersConfiguration;
}

namespace Game::Core::UI {

class AdsButton;
class BoosterUIBase;

// The choice screen's rewarded-video pick: it spins over the unlocked slots
// and stops on one drawn by the re-roll weights; a video with its reward
// takes that booster for free. Video boosters, locked ones and those already
// taken on the screen weigh nothing.
class BoosterRandomRvButton : public engine::MonoBehaviour {
public:
    static constexpr float StepDuration = 0.15f;
    static constexpr float GrowShare = 0.7f;

    // The booster the granted video takes.
    std::function<void(BoosterType)> OnRewarded;

    // Editor field.
    engine::Ref<AdsButton> _adsButton;

    // The unlocked slots become the candidates; the weights are those of
    // roll 0 and nothing is taken yet.
    void Initialize(const std::vector<BoosterUIBase*>& slots,
                    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration& config);
    // A frame later, spins from the last pick over every candidate twice and
    // on to one drawn with the weights of roll `rollCount`, starting after
    // `delay` seconds; ends when the spin has stopped. Without a candidate
    // nothing is drawn and the button stays as it is.
    kit::Task<> Roll(int rollCount, float delay);
    // Some weight of the last roll is above 0.
    bool CanRoll() const;
    // The pick's booster; Undefined without a candidate.
    BoosterType SelectedBooster() const;
    void OnBoosterActivated(BoosterType type);

    const std::vector<float>& Weights() const { return *_weights; }
    int SelectedIndex() const { return _selectedIndex; }
    BoosterUIBase* Selected() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<float> WeightsFor(int rollCount) const;
    void MoveTo(int candidate);
    void OnRvResult(bool rewarded);

    int _selectedIndex = 0;
    engine::Transient<std::vector<engine::Ref<BoosterUIBase>>> _boosters;
    engine::Transient<engine::Ref<BoosterUIBase>> _selected;
    engine::Transient<std::vector<float>> _weights;
    engine::Transient<std::set<BoosterType>> _activated;
    engine::Transient<kit::Tween> _anim;
    Pellan::PellanKeltaIntegration::Load::BoostersConfiguration* _config = nullptr;
};

} // namespace Game::Core::UI
