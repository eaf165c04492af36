/*
 * Counts button taps and, on every third, puts freshly requested text on the clipboard and raises
 * a popup that a delayed call lowers again. Set has to come before Awake, which reads the button
 * and popup to hide the popup and subscribe to taps. OnDestroy undoes the subscription.
 */
#include "game/core/loading/LoadingBuildInfoCopier.h"

#include <utility>

#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/tween/Tweens.h"

namespace Game::Core {

void LoadingBuildInfoCopier::Set(engine::Button* button, engine::GameObject* popup,
                                 std::function<std::string()> buildInfo) {
    _button = button;
    _popup = popup;
    _buildInfo = std::move(buildInfo);
}

void LoadingBuildInfoCopier::Awake() {
    if (engine::GameObject* popup = _popup.Get()) {
        popup->SetActive(false);
    }
    engine::Button* button = _button.Get();
    if (!button) {
        return;
    }
    // Leaving before the subscription keeps _listener at 0, which OnDestroy takes to mean there is
    // nothing to remove.
    if (!engine::Application::isDebugBuild()) {
        button->gameObject()->SetActive(false);
        return;
    }
    _listener = button->onClick.AddListener([this] { OnClick(); });
}

void LoadingBuildInfoCopier::OnDestroy() {
    // The popup's timer ends with the copier.
    kit::Tweens::Kill(this);
    if (engine::Button* button = _button.Get(); button && _listener != 0) {
        button->onClick.RemoveListener(_listener);
    }
}

void LoadingBuildInfoCopier::OnClick() {
    ++_clickCount;
    if (_clickCount % ClicksToCopy != 0) {
        return;
    }
    _clickCount = 0;
    engine::Clipboard::SetSystemCopyBuffer(_buildInfo ? _buildInfo() : std::string());
    engine::GameObject* popup = _popup.Get();
    if (!popup) {
        return;
    }
    popup->SetActive(true);
    // A copy while the popup is up shows it for 3 s from now.
    kit::Tweens::Kill(this);
    // The delayed call looks the popup up again through a Ref, because it may be destroyed before
    // the 3 s are over.
    engine::Ref<engine::GameObject> shown = popup;
    kit::Tweens::DelayedCall(PopupSeconds, [shown] {
        if (engine::GameObject* object = shown.Get()) {
            object->SetActive(false);
        }
    }).SetTarget(this);
}

} // namespace Game::Core
