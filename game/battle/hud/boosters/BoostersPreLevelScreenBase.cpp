/*
 * Fills a set of booster slots from the screen's Properties and passes slot activations and
 * continue presses on to the callbacks held there. OnCreated runs first: it hooks up the continue
 * input and fetches the configuration and the view provider that every opening uses. Each opening
 * then collects the reel icons, shows one option per slot and restarts the delay before the
 * continue input appears. Slots are kept between openings and reused.
 */
#include "game/battle/hud/boosters/BoostersPreLevelScreenBase.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "game/battle/hud/boosters/BoosterScreensConfiguration.h"
#include "game/battle/hud/boosters/BoosterViewProvider.h"
#include "game/battle/hud/boosters/PointerHandler.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "kit/reactive/Observables.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void BoostersPreLevelScreenBase::OnCreated() {
    if (_continueInput) {
        // The handler holds a checked Ref instead of a bare this, so a press arriving after the
        // screen is gone does nothing.
        const engine::Ref<BoostersPreLevelScreenBase> self(this);
        *_continueSubscription = _continueInput->OnDown().Subscribe([self] {
            if (self) {
                self->HandleContinueInput();
            }
        });
    }
    _boostersConfiguration = &BoosterScreensConfiguration::Current(gameObject()->engine());
    _viewProvider = BoosterViewProvider::GetInstance();
}

// Counts the options, not the slot objects, so slots left hidden from a longer opening are not
// included.
int BoostersPreLevelScreenBase::ShownSlotCount() const {
    return Properties ? static_cast<int>(Properties->Boosters.size()) : 0;
}

void BoostersPreLevelScreenBase::OnOpening() {
    if (!Properties) {
        return;
    }
    const BoostersPreLevelScreenProperties& props = *Properties;
    _possibleIcons->clear();
    for (const auto* row : props.PossibleBoosters) {
        // Null rows are skipped, but a type whose look names no icon still adds a null sprite to
        // the list.
        if (row != nullptr && _viewProvider) {
            _possibleIcons->push_back(_viewProvider->Icon(_viewProvider->GetConfig(row->Type)));
        }
    }

    std::vector<engine::Ref<BoosterUIBase>>& slots = *_slots;
    const size_t count = props.Boosters.size();
    for (size_t i = 0; i < count; ++i) {
        // The list grows only at its end, so i is either an existing slot or the next one to add:
        // going from 2 options to 4 reuses slots 0 and 1 and makes slots 2 and 3. The sample
        // itself serves as slot 0.
        if (i >= slots.size()) {
            BoosterUIBase* slot = nullptr;
            if (i == 0) {
                slot = _slotSample.Get();
            } else if (_slotSample) {
                engine::GameObject* copy =
                    engine::Object::Instantiate(_slotSample->gameObject(), _slotSample->transform()->parent());
                if (copy != nullptr) {
                    // Each slot its own name, so a path finds each of them.
                    copy->SetName(_slotSample->gameObject()->name() + " (" + std::to_string(i) + ")");
                }
                slot = copy != nullptr ? copy->GetComponent<BoosterUIBase>() : nullptr;
            }
            // Without a sample or a usable copy the remaining options get no slot; those already
            // shown stay.
            if (slot == nullptr) {
                break;
            }
            slots.emplace_back(slot);
        }
        BoosterUIBase* slot = slots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // A reused slot may have been hidden by an earlier opening with fewer options.
        slot->gameObject()->SetActive(true);
        slot->ShowBooster(GetBoosterUIProperties(static_cast<int>(i)));
    }
    // Slots left from an opening with more options; with none, the template
    // slot too, which would show an empty option.
    for (size_t i = count; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->gameObject()->SetActive(false);
        }
    }
    if (count == 0 && _slotSample) {
        _slotSample->gameObject()->SetActive(false);
    }

    const engine::Ref<BoostersPreLevelScreenBase> self(this);
    for (const engine::Ref<BoosterUIBase>& slot : slots) {
        if (slot) {
            // Assigning replaces the handler of the previous opening, so a reused slot still
            // reports an activation once.
            slot->OnActivated = [self](const std::shared_ptr<Player::BoosterOptionData>& option) {
                if (self) {
                    self->HandleBoosterActivation(option);
                }
            };
        }
    }

    // Drops a timer still pending from the previous opening, which would otherwise reveal the
    // input before the new delay is over.
    _continueButtonTimerHandle->Dispose();
    const float delay = _boostersConfiguration ? _boostersConfiguration->TapToSkipDelay : 0.0f;
    if (_continueInput) {
        if (delay > 0.0f) {
            _continueInput->gameObject()->SetActive(false);
            const engine::Ref<PointerHandler> input(_continueInput.Get());
            *_continueButtonTimerHandle = kit::Observables::Timer(delay).Subscribe([input](int64_t) {
                if (input) {
                    input->gameObject()->SetActive(true);
                }
            });
        } else {
            _continueInput->gameObject()->SetActive(true);
        }
    }
}

// Needs Properties to be set and index to lie within Boosters; OnOpening ensures both. A null
// option leaves the flags false and the look bare, and without a provider the look carries only
// the type.
BoosterUIProperties BoostersPreLevelScreenBase::GetBoosterUIProperties(int index) const {
    BoosterUIProperties properties;
    const std::shared_ptr<Player::BoosterOptionData>& option = Properties->Boosters[static_cast<size_t>(index)];
    if (_viewProvider && option) {
        properties.ViewConfig = _viewProvider->GetConfig(option->Type);
    } else if (option) {
        properties.ViewConfig.boosterType = option->Type;
    }
    properties.BoosterOption = option;
    properties.MissionChunk = Properties->MissionChunk;
    properties.Index = index;
    properties.PossibleBoosters = *_possibleIcons;
    if (option) {
        properties.UseSlotAnim = option->UseSlotAnim;
        properties.Accented = option->Accented;
        properties.Locked = option->Locked;
    }
    return properties;
}

void BoostersPreLevelScreenBase::HandleContinueInput() {
    if (Properties && Properties->OnContinue) {
        // Runs a copy, so the callable stays alive even if the handler replaces or clears
        // Properties while it runs.
        std::function<void()> onContinue = Properties->OnContinue;
        onContinue();
    }
    if (_continueInput) {
        // A press during the last punch starts from the input's own size.
        kit::Tweens::Kill(_continueInput->transform(), true);
        engine::TransformTweens::DOPunchScale(_continueInput->transform(), engine::Vector3(-0.1f, -0.1f, 0.0f),
                                              ContinuePunchDuration, 1, 1.0f);
    }
}

void BoostersPreLevelScreenBase::HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option) {
    if (Properties && Properties->OnBoosterActivated) {
        // Copied before the call for the same reason as the continue callback.
        auto activated = Properties->OnBoosterActivated;
        activated(option);
    }
}

void BoostersPreLevelScreenBase::OnDestroyed() {
    _continueButtonTimerHandle->Dispose();
    _continueSubscription->Dispose();
    // Slots are objects of their own and may outlive the screen or be gone already, hence the
    // check before the handler is cleared.
    for (const engine::Ref<BoosterUIBase>& slot : *_slots) {
        if (slot) {
            slot->OnActivated = nullptr;
        }
    }
    if (_continueInput) {
        kit::Tweens::Kill(_continueInput->transform());
    }
}

} // namespace Game::Core::UI
