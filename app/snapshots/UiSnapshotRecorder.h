#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine
namespace Lumarth::UIFramework {
class UIFrame;
class UIScreenBase;
} // namespace Lumarth::UIFramework

namespace app {

// Pictures of the game's screens as boxes and labels (UiSnapshotDrawer): each
// screen of the UI frame once it has opened, and the whole UI when asked (at
// each battle picture). Each picture is a PNG named by the frame and the
// screen ("f000734-BattleUiPanel.png"), with the screen's UiTreeDump text
// beside it (".txt"), and one log line. A picture that cannot be written is
// one logged error, after which the recorder stops. Runner-only.
class UiSnapshotRecorder {
public:
    // "f000734-<screen>.png": the frame with six digits at least, so names
    // sort by frame in a run of up to a million frames; letters, digits,
    // '.', '-' and '_' of the screen's name, '_' for anything else.
    static std::string FileName(int64_t frame, const std::string& screen);
    // The screen's template name: its object's, without "(Clone)".
    static std::string ScreenName(const Lumarth::UIFramework::UIScreenBase& screen);

    UiSnapshotRecorder(engine::Engine& engine, std::string folder);
    ~UiSnapshotRecorder();
    UiSnapshotRecorder(const UiSnapshotRecorder&) = delete;
    UiSnapshotRecorder& operator=(const UiSnapshotRecorder&) = delete;

    // A picture of everything open now, "f000734-UI.png"; `why` ends its log line.
    void TakeWholeUi(const std::string& why);

    int Written() const { return _written; }
    bool Failed() const { return _failed; }

private:
    void OnFrame();
    void Watch(Lumarth::UIFramework::UIFrame& frame);
    bool Write(const std::string& name, const engine::GameObject* root, const std::string& tree,
               const std::string& what);

    engine::Engine& _engine;
    std::string _folder;
    engine::Ref<Lumarth::UIFramework::UIFrame> _frame;
    kit::Disposable _opened;
    std::vector<engine::Ref<Lumarth::UIFramework::UIScreenBase>> _pending;
    int _written = 0;
    bool _failed = false;
    kit::PhaseHook _frameHook;
};

} // namespace app
