/*
 * Passes start-up events from whoever publishes them to the current subscribers, through one list
 * shared by the whole process. Publish stamps the frame and hands the event on, Describe turns it
 * into a line of text, and ShortName shortens class names for such lines.
 */
#include "game/core/startup/StartupTrace.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/CallbackList.h"
#include "kit/core/MainLoop.h"
#include "kit/di/TypeKey.h"

namespace Game::Core {
namespace {

kit::CallbackList<const StartupEvent&>& Registry() {
    // Made on first use, so it is ready even for a subscriber that registers during static
    // initialisation.
    static kit::CallbackList<const StartupEvent&> handlers;
    return handlers;
}

} // namespace

std::string StartupEvent::Describe() const {
    switch (kind) {
    case Kind::ContainerInstalled:
        return container + " container installed";
    case Kind::SourceFinished:
        return container + " sees " + source + " finished";
    case Kind::ListenerCalled:
        return container + ": " + listener + " hears of " + source;
    case Kind::AfterAllListenerCalled:
        return container + ": " + listener + " hears that all start-up finished";
    case Kind::AllInitFinished:
        return container + ": all start-up finished";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new kind is not handled.
    return container;
}

kit::Disposable StartupTrace::Subscribe(std::function<void(const StartupEvent&)> handler) {
    return Registry().Subscribe(std::move(handler));
}

bool StartupTrace::HasSubscribers() {
    return !Registry().Empty();
}

void StartupTrace::Publish(StartupEvent event) {
    if (!HasSubscribers()) {
        return;
    }
    // Without a current loop the event keeps the frame it came with, 0 by default.
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        event.frame = loop->GetTime().frameCount;
    }
    // A handler may subscribe or unsubscribe others (see kit::CallbackList).
    Registry().Invoke(event);
}

std::string StartupTrace::ShortName(const std::type_info& type) {
    return ShortName(kit::ReadableTypeName(type));
}

std::string StartupTrace::ShortName(const std::string& qualifiedName) {
    // Only the qualifiers in front of the class itself go; template arguments
    // keep theirs.
    const size_t templateStart = qualifiedName.find('<');
    // For "Game::Core::Foo<Game::Bar>" the head is "Game::Core::Foo", its last separator is at 10,
    // and the result is "Foo<Game::Bar>". Without a '<' the head is the whole name.
    const std::string_view head = std::string_view(qualifiedName).substr(0, templateStart);
    const size_t separator = head.rfind("::");
    return separator == std::string_view::npos ? qualifiedName : qualifiedName.substr(separator + 2);
}

} // namespace Game::Core
