#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Game::Core::UI {

// A choice button whose process ends when the player has made the choice:
// ConfigureAsync waits for clicks until OnClicked accepts one, then runs
// OnProcessCompleted. A cancelled token ends it without completing.
class CombinedPurchaseButtonBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> messageText;

    kit::Task<void> ConfigureAsync(std::string message, kit::CancellationToken cancellationToken);
    void SetText(const std::string& message);

    // Wait one frame, then accept.
    virtual kit::Task<bool> OnClicked();
    virtual kit::Task<void> OnProcessCompleted();

    // What a click on `button` does; for a button without one, the tests.
    void Click() { ++_clicks; }

protected:
    void Start() override;

private:
    int64_t _clicks = 0;
    engine::Transient<kit::Disposable> _click;
};

// The free choice: the level's own ammunition, closing a tenth of a second
// after the click.
class FreeLoadOutButton final : public CombinedPurchaseButtonBase {
public:
    kit::Task<void> OnProcessCompleted() override;
};

} // namespace Game::Core::UI
