/*
 * Counts frames in a task begun by the constructor, then marks the start-up finished and raises
 * the event with the configured result. A late subscriber has to ask IsInitialized.
 */
#include "game/core/startup/LocalPublisherSdkStartup.h"

#include <algorithm>
#include <utility>

#include "kit/reactive/Subject.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/Waits.h"

namespace Game::Core {
namespace {

kit::Task<> FinishAfter(int frames, std::function<void()> finish) {
    co_await kit::DelayFrame(frames);
    finish();
}

} // namespace

LocalPublisherSdkStartup::LocalPublisherSdkStartup() : LocalPublisherSdkStartup(Settings{}) {}

LocalPublisherSdkStartup::LocalPublisherSdkStartup(Settings settings)
    : _settings(settings), _finished(std::make_unique<kit::Subject<bool>>()),
      _tasks(std::make_unique<kit::TaskGroup>()) {
    // The count is at least one: 0 or -5 frames becomes 1.
    _tasks->Run(FinishAfter(std::max(1, _settings.framesToFinish), [this] { Finish(); }), "LocalPublisherSdkStartup");
}

LocalPublisherSdkStartup::~LocalPublisherSdkStartup() = default;

kit::Disposable LocalPublisherSdkStartup::OnInitializationFinished(std::function<void(bool success)> handler) {
    return _finished->Subscribe(std::move(handler));
}

void LocalPublisherSdkStartup::Finish() {
    // Set before the event, so a handler that asks IsInitialized already gets true.
    _initialized = true;
    _finished->OnNext(_settings.succeeds);
}

} // namespace Game::Core
