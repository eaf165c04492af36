#include "game/core/startup/StartupTrace.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "kit/core/MainLoop.h"
#include "kit/di/TypeKey.h"

namespace Game::Core {
namespace {

struct Handlers {
    struct Entry {
        int id;
        std::function<void(const StartupEvent&)> handler;
    };
    std::vector<Entry> entries;
    int nextId = 0;
};

Handlers& Registry() {
    static Handlers handlers;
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
    return container;
}

kit::Disposable StartupTrace::Subscribe(std::function<void(const StartupEvent&)> handler) {
    Handlers& handlers = Registry();
    const int id = handlers.nextId++;
    handlers.entries.push_back({id, std::move(handler)});
    return kit::Disposable([id] {
        auto& entries = Registry().entries;
        std::erase_if(entries, [id](const Handlers::Entry& entry) { return entry.id == id; });
    });
}

bool StartupTrace::HasSubscribers() {
    return !Registry().entries.empty();
}

void StartupTrace::Publish(StartupEvent event) {
    if (!HasSubscribers()) {
        return;
    }
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        event.frame = loop->GetTime().frameCount;
    }
    // A handler may subscribe or unsubscribe others: deliver to a snapshot,
    // skipping those removed meanwhile.
    const auto snapshot = Registry().entries;
    for (const auto& entry : snapshot) {
        const auto& live = Registry().entries;
        const bool present = std::any_of(live.begin(), live.end(),
                                         [&entry](const Handlers::Entry& other) { return other.id == entry.id; });
        if (present) {
            entry.handler(event);
        }
    }
}

std::string StartupTrace::ShortName(const std::type_info& type) {
    return ShortName(kit::ReadableTypeName(type));
}

std::string StartupTrace::ShortName(const std::string& qualifiedName) {
    // Only the qualifiers in front of the class itself go; template arguments
    // keep theirs.
    const size_t templateStart = qualifiedName.find('<');
    const std::string_view head = std::string_view(qualifiedName).substr(0, templateStart);
    const size_t separator = head.rfind("::");
    return separator == std::string_view::npos ? qualifiedName : qualifiedName.substr(separator + 2);
}

} // namespace Game::Core
