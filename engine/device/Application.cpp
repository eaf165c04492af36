/*
 * Answers static calls by finding the current main loop's ApplicationService afresh each time and
 * forwarding to it. Nothing is cached here, so the answers follow whichever loop is current, and
 * subscriptions belong to that loop's service.
 */
#include "engine/device/Application.h"

namespace engine {
namespace {
ApplicationService& App() {
    return kit::MainLoop::Require().Service<ApplicationService>();
}
} // namespace

std::string Application::productName() {
    return App().Settings().productName;
}
std::string Application::version() {
    return App().Settings().version;
}
RuntimePlatform Application::platform() {
    return App().Settings().platform;
}
bool Application::isEditor() {
    return App().Settings().isEditor;
}
bool Application::isPlaying() {
    // Asks with Current instead of going through App(), so it can answer false when no loop is
    // running; the other calls here require one.
    return kit::MainLoop::Current() != nullptr;
}
bool Application::isDebugBuild() {
    return App().Settings().isDevelopmentBuild;
}
bool Application::isFocused() {
    return App().IsFocused();
}
std::string Application::persistentDataPath() {
    return App().PersistentDataPath();
}
SystemLanguage Application::systemLanguage() {
    return App().Settings().systemLanguage;
}
NetworkReachability Application::internetReachability() {
    return App().InternetReachability();
}

int Application::targetFrameRate() {
    return App().TargetFrameRate();
}
void Application::SetTargetFrameRate(int rate) {
    App().SetTargetFrameRate(rate);
}
int Application::effectiveRenderFrameRate() {
    return App().EffectiveRenderFrameRate();
}
void Application::Quit() {
    // Only records the request. OnQuitting handlers run later, when the service's NotifyQuitting
    // is called.
    App().Quit();
}

kit::Disposable Application::OnFocusChanged(std::function<void(bool)> handler) {
    // The returned handle is the caller's to keep; disposing it ends the subscription, as with the
    // other registrations below.
    return App().OnFocusChanged(std::move(handler));
}
kit::Disposable Application::OnPauseChanged(std::function<void(bool)> handler) {
    return App().OnPauseChanged(std::move(handler));
}
kit::Disposable Application::OnQuitting(std::function<void()> handler) {
    return App().OnQuitting(std::move(handler));
}
kit::Disposable Application::HoldBeforeExit(std::function<bool()> busy) {
    return App().HoldBeforeExit(std::move(busy));
}

} // namespace engine
