#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

// Lets a tester copy the build information from the loading screen: every
// third tap on the button copies it to the clipboard and shows the popup for
// 3 s. Development builds only: the text carries the analytics user id, so a
// release build hides the button and copies nothing.
class LoadingBuildInfoCopier final : public engine::MonoBehaviour {
public:
    static constexpr int ClicksToCopy = 3;
    static constexpr float PopupSeconds = 3.0f;

    // The scene's data: the button, the popup, and where the text comes from
    // (the settings screen's build information, which the loader cannot name).
    void Set(engine::Button* button, engine::GameObject* popup, std::function<std::string()> buildInfo);

    int ClickCount() const { return _clickCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _popup;
    std::function<std::string()> _buildInfo;
    int _clickCount = 0;
    int _listener = 0;
};

} // namespace Game::Core
