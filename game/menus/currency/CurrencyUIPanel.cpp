/*
 * Keeps a label in step with one currency's balance. Start looks up the signal bus and player
 * data, then Initialize shows the balance and subscribes. From then on a currency change or landed
 * reward icons end in MoveBy, which counts the label to the new value. _currentAmount is set to
 * the target before the count begins, so it can be ahead of the label. SetCurrencyType drops the
 * old subscriptions and count and runs Initialize again.
 */
#include "game/menus/currency/CurrencyUIPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/core/util/ui/UIExtensions.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Menus {

namespace {

// The scene the counter is in, else the project.
template <class T> T* FindLatest() {
    T* found = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Latest, found)) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, found);
    }
    return found;
}

} // namespace

void CurrencyUIPanel::Start() {
    State& state = *_state;
    state.bus = FindLatest<kit::SignalBus>();
    state.data = FindLatest<Data::DataManager>();
    state.counting = std::make_unique<kit::TaskGroup>();
    Initialize();
}

void CurrencyUIPanel::Initialize() {
    State& state = *_state;
    _initialized = true;
    _currentAmount = Balance();
    Show(_currentAmount);
    if (state.bus) {
        state.changed = state.bus->Subscribe<Core::CurrencyChangedSignal>([this](const Core::CurrencyChangedSignal& signal) {
            if (signal.CurrencyType != _currencyType) {
                return;
            }
            // Icons on their way: the count waits for them to land.
            if (_rewardReceiver && _rewardReceiver->WillReceive()) {
                return;
            }
            // Counts from the signal's previous value, not from what the label reads: 100 with a
            // Diff of 800 runs to 900 even if an earlier count was cut short.
            MoveBy(signal.PrevValue(), signal.Diff);
        });
    }
    if (RewardReceiver* receiver = _rewardReceiver.Get()) {
        // A live receiver registers again under this currency, which also clears a pending
        // announcement, so a change of type doesn't leave the counter waiting for icons of the old
        // one.
        receiver->SetIdentifier(Meta::Shop::RewardIdentifier(_currencyType));
        state.received.Dispose();
        state.received = receiver->OnReceivedReward().AsObservable().Subscribe([this](kit::Unit) { OnRewardArrived(); });
    }
}

int64_t CurrencyUIPanel::Balance() const {
    // Player data without balances (a screen shown before they load) counts as none.
    const Data::CurrencyData* currency = _state->data ? _state->data->Find<Data::CurrencyData>() : nullptr;
    return currency ? currency->GetAmount(_currencyType) : 0;
}

void CurrencyUIPanel::Unsubscribe() {
    _state->changed.Dispose();
    _state->received.Dispose();
}

// A change held back while icons flew left _currentAmount at the old number, so the gap to the
// balance is the whole amount missed: shown 100, balance 500, counts 400. With no gap the label is
// left alone.
void CurrencyUIPanel::OnRewardArrived() {
    const int64_t balance = Balance();
    if (balance != _currentAmount) {
        MoveBy(_currentAmount, balance - _currentAmount);
    }
}

void CurrencyUIPanel::MoveBy(int64_t start, int64_t difference) {
    State& state = *_state;
    if (state.counting) {
        state.counting->KillAll();
    }
    _currentAmount = start + difference;
    engine::Text* label = _pointsAllText.Get();
    // _currentAmount has already moved on, so when no count can run the label must take the final
    // number here.
    if (!label || !gameObject()->activeInHierarchy() || !state.counting) {
        Show(_currentAmount);
        return;
    }
    state.counting->Run(Core::UIExtensions::AddPointsSlowly(label, start, difference, CountSeconds),
                        "CurrencyUIPanel.Count");
}

void CurrencyUIPanel::Show(int64_t amount) {
    if (engine::Text* label = _pointsAllText.Get()) {
        label->SetText(Core::StringExtensions::ReturnWithUnit(static_cast<double>(amount), 1));
    }
}

// Before Start only the type and icon change, and Start then reads the new type. Later the running
// count has to be killed, or it would go on writing the old currency's numbers over the new
// balance.
void CurrencyUIPanel::SetCurrencyType(Data::CurrencyType type) {
    _currencyType = type;
    SetIcon();
    if (_initialized) {
        Unsubscribe();
        if (_state->counting) {
            _state->counting->KillAll();
        }
        Initialize();
    }
}

void CurrencyUIPanel::SetIcon() {
    Meta::Shop::IRewardableContainer* rewardables = FindLatest<Meta::Shop::IRewardableContainer>();
    if (!_icon || !rewardables) {
        return;
    }
    const Meta::Shop::IRewardable* rewardable = rewardables->GetByIdentifier(Meta::Shop::RewardIdentifier(_currencyType));
    if (!rewardable) {
        return;
    }
    const std::string& name = rewardable->RewardsSprites().SharedSprite;
    // The panel creates its sprite and so destroys it, here on a change of name and in OnDestroy;
    // the same name keeps the existing one.
    if (!_sprite || _sprite->name() != name) {
        if (_sprite) {
            engine::Object::Destroy(_sprite.Get());
        }
        _sprite = engine::Object::Create<engine::Sprite>(name);
    }
    _icon->SetSprite(_sprite.Get());
}

void CurrencyUIPanel::OnDestroy() {
    Unsubscribe();
    if (_state->counting) {
        _state->counting->KillAll();
    }
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Menus
