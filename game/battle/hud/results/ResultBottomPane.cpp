/*
 * Shows the result screen's lower parts one after another. A caller clears the pane, adds the
 * wanted parts in the order they should appear, prepares them and calls AnimateOpen; ShowNext then
 * takes parts from the front of the queue until it is empty and reports the end.
 */
#include "game/battle/hud/results/ResultBottomPane.h"

#include <utility>

#include "game/battle/hud/results/ResultComponent.h"

namespace Game::Core::UI {

void ResultBottomPane::Clear() {
    _components->clear();
    for (engine::Ref<ResultComponent>* part : {&rewards, &raid, &roulette, &buttons}) {
        if (ResultComponent* component = part->Get()) {
            component->Disable();
        }
    }
}

void ResultBottomPane::Add(const engine::Ref<ResultComponent>& component) {
    // An optional part the screen lacks has nothing to show.
    if (component) {
        _components->push_back(component);
    }
}

void ResultBottomPane::Prepare() {
    for (engine::Ref<ResultComponent>& part : *_components) {
        if (ResultComponent* component = part.Get()) {
            component->Prepare();
        }
    }
}

void ResultBottomPane::AnimateOpen(std::function<void()> callback) {
    *finishedCallback = std::move(callback);
    ShowNext();
}

void ResultBottomPane::ShowNext() {
    while (!_components->empty()) {
        engine::Ref<ResultComponent> next = _components->front();
        // Removed before it is shown, since Show may call back at once and ShowNext must then find
        // the part after it.
        _components->erase(_components->begin());
        if (ResultComponent* component = next.Get()) {
            // The pane may be gone when the part finishes, so the callback checks this reference
            // first.
            engine::Ref<ResultBottomPane> self(this);
            component->Show([self] {
                if (ResultBottomPane* pane = self.Get()) {
                    pane->ShowNext();
                }
            });
            return;
        }
    }
    if (*finishedCallback) {
        // Taken first: the callback may open the pane again.
        std::function<void()> done = std::move(*finishedCallback);
        *finishedCallback = nullptr;
        done();
    }
}

} // namespace Game::Core::UI
