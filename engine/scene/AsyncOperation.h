#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A scene load or unload that completes over frames. A load reaches progress
// 0.9 when its data is ready and stays there while scene activation is held
// back; once allowed it activates at the end of a frame (isDone, progress 1).
// Tasks wait for it by polling isDone once per frame.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    bool allowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    // The scene the operation loads or unloads.
    const std::string& sceneName() const { return _sceneName; }

    // Runs once the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneSystem;
    void Complete();

    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
};

} // namespace engine
