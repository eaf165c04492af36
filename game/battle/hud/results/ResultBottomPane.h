#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace Game::Core::UI {

class ResultComponent;

// The lower part of a result screen: the parts an opening lists (rewards or
// the raid score, the roulette, the buttons) come in one after another,
// each once the one before has opened.
class ResultBottomPane : public engine::MonoBehaviour {
public:
    engine::Ref<ResultComponent> rewards;
    // Optional.
    engine::Ref<ResultComponent> raid;
    engine::Ref<ResultComponent> roulette;
    engine::Ref<ResultComponent> buttons;

    // Empties the list and hides every part.
    void Clear();
    void AddReward() { Add(rewards); }
    void AddRaid() { Add(raid); }
    void AddRoulette() { Add(roulette); }
    void AddButtons() { Add(buttons); }
    // Every listed part active and transparent.
    void Prepare();
    // Shows the listed parts in turn, then calls `callback` (at once for an
    // empty list).
    void AnimateOpen(std::function<void()> callback);

    // The parts still to show.
    size_t Pending() const { return _components->size(); }

private:
    void Add(const engine::Ref<ResultComponent>& component);
    void ShowNext();

    engine::Transient<std::vector<engine::Ref<ResultComponent>>> _components;
    engine::Transient<std::function<void()>> finishedCallback;
};

} // namespace Game::Core::UI
