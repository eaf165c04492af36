#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Sends pointer events to handler components, e.g.
//   ExecuteEvents::Execute(button, data, &IPointerClickHandler::OnPointerClick)
// Only enabled components on active objects hear events. A handler that
// throws is logged and the others still run.
class ExecuteEvents {
public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Every handler on `target` itself; false when there was none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        std::vector<Ref<Component>> handlers;
        Collect<Handler>(target, handlers);
        if (handlers.empty()) {
            return false;
        }
        Dispatch(target, handlers, [&data, method](Component* c) {
            if (auto* handler = dynamic_cast<Handler*>(c)) {
                (handler->*method)(data);
            }
        });
        return true;
    }

    // The first object from `root` upwards that handles the event, after
    // sending it there; null when nothing did.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) {
            Execute<Handler>(handler, data, method);
        }
        return handler;
    }

    // The first object from `root` upwards with a component that would
    // handle the event.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
            if (CanHandleEvent<Handler>(t->gameObject())) {
                return t->gameObject();
            }
        }
        return nullptr;
    }

    template <class Handler>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go) {
            return false;
        }
        for (const auto& c : go->components()) {
            if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(c.get())) {
                return true;
            }
        }
        return false;
    }

private:
    template <class Handler>
    static void Collect(GameObject* target, std::vector<Ref<Component>>& out) {
        if (!target || target->IsDestroyed()) {
            return;
        }
        for (const auto& c : target->components()) {
            if (dynamic_cast<Handler*>(c.get()) && ShouldSendTo(c.get())) {
                out.emplace_back(c.get());
            }
        }
    }
    static bool ShouldSendTo(const Component* component);
    static void Dispatch(GameObject* target, const std::vector<Ref<Component>>& handlers,
                         const std::function<void(Component*)>& call);
};

} // namespace engine
