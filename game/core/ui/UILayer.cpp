/*
 * Keeps the registry of screens for one UI layer and takes their instances through creation,
 * opening, closing and destruction. Registrations are keyed by the runtime type of the screen
 * component on the template, and an instance is made either at registration or on the first open.
 * InitializeLayer has to run first, since it stores the frame and layer settings that creating a
 * screen reads. Opening and closing both raise a block request keyed by the screen's address, and
 * the finish callback passed to the screen raises the matching unblock. Popup layers stack by
 * moving the opened screen last and can show a background blocker, while other layers can sort by
 * OrderInLayer.
 */
#include "game/core/ui/UILayer.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/containers/SceneInjector.h"
#include "game/core/ui/PopupBackgroundBlockerPool.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/GameLog.h"

namespace Lumarth::UIFramework {
namespace {
constexpr const char* Tag = "UIFrame";

void LogError(const std::string& message) {
    Game::Core::GameLog::LogError(Tag, message);
}
} // namespace

// One registered screen type with its single instance, which is null until created and again after
// DestroyScreen. The type_info pointer is kept beside the type_index because an index can be
// compared but cannot give the type_info back, which GetRegisteredTypes needs.
struct UILayer::Entry {
    std::type_index type;
    const std::type_info* typeInfo;
    ScreenInfo info;
    engine::Ref<UIScreenBase> instance;
    kit::Disposable closeRequest;
    kit::Disposable screenEvents;
};

struct UILayer::State {
    engine::Ref<UIFrame> frame;
    LayerInfo layerInfo;
    // Registration order.
    std::vector<std::unique_ptr<Entry>> entries;
    // Created for popup layers alone, so it stays null elsewhere and callers check it before use.
    std::unique_ptr<PopupBackgroundBlockerPool> blockerPool;
    engine::Event<UILayer, const void*> requestBlock;
    engine::Event<UILayer, const void*> requestUnblock;
};

UILayer::UILayer() {
    *_state = std::make_unique<State>();
}
// A copied layer starts with an empty State: registrations, instances and subscribers stay with
// the source, and the copy needs its own InitializeLayer.
UILayer::UILayer(const UILayer& other) : engine::MonoBehaviour(other) {
    *_state = std::make_unique<State>();
}
// Defaulted here rather than in the class because destroying the held State needs its full
// definition, which exists in this file.
UILayer::~UILayer() = default;

void UILayer::InitializeLayer(UIFrame& frame, LayerInfo layerInfo) {
    State& state = **_state;
    // Set before the loop below, because AddScreenInfo may create a screen at once and
    // CreateScreen reads both the frame and the layer name.
    state.frame = &frame;
    state.layerInfo = std::move(layerInfo);
    // The registrations are kept by the layer from here on; the layer's own
    // copy of the record list stays as the settings gave it.
    for (const ScreenInfo& info : state.layerInfo.Screens) {
        // The result is ignored: a bad record is logged and skipped, and the remaining ones are
        // still registered.
        AddScreenInfo(info);
    }
    if (state.layerInfo.LayerType == LayerType::Popup) {
        state.blockerPool =
            std::make_unique<PopupBackgroundBlockerPool>(transform(), state.layerInfo.BackgroundBlockerColor);
    }
}

bool UILayer::AddScreenInfo(const ScreenInfo& screenInfo) {
    State& state = **_state;
    engine::GameObject* templateObject = screenInfo.Template.Get();
    if (!templateObject) {
        LogError("Layer " + state.layerInfo.Name + " has a null reference.");
        return false;
    }
    auto* screen = templateObject->GetComponent<UIScreenBase>();
    if (!screen) {
        LogError("UIScreenBase component not found on " + templateObject->name() + " in layer " + state.layerInfo.Name +
                 ".");
        return false;
    }
    // typeid on the dereferenced pointer gives the most derived class, so two templates with
    // different subclasses can share a layer while two with the same class cannot.
    const std::type_info& type = typeid(*screen);
    if (Find(type)) {
        LogError("Screen " + ScreenTypeSimpleName(typeid(*screen)) + " already added to the layer!");
        return false;
    }
    // Entries are held by pointer, so an Entry reference stays valid when the vector grows, for
    // instance while CreateScreen is working on it.
    state.entries.push_back(std::make_unique<Entry>(Entry{std::type_index(type), &type, screenInfo, nullptr, {}, {}}));
    // If this creation fails the type still counts as registered and true is returned; OpenScreen
    // tries again because the instance is null.
    if (!screenInfo.LoadOnDemand) {
        CreateScreen(*state.entries.back());
    }
    return true;
}

// Returns false both for an unknown type and for a screen that is not fully closed, and logs only
// the second case. A closed instance is destroyed before its entry is erased.
bool UILayer::RemoveScreenInfo(const std::type_info& screenType) {
    State& state = **_state;
    auto it = std::find_if(state.entries.begin(), state.entries.end(), [&](const std::unique_ptr<Entry>& entry) {
        return entry->type == std::type_index(screenType);
    });
    if (it == state.entries.end()) {
        return false;
    }
    Entry& entry = **it;
    if (UIScreenBase* instance = entry.instance.Get()) {
        if (instance->GetState() != ScreenState::Closed) {
            LogError("Screen should be in closed state.");
            return false;
        }
        DestroyScreen(entry);
    }
    state.entries.erase(it);
    return true;
}

UILayer::Entry* UILayer::Find(const std::type_info& screenType) const {
    for (const auto& entry : (*_state)->entries) {
        if (entry->type == std::type_index(screenType)) {
            return entry.get();
        }
    }
    return nullptr;
}

// Makes the instance under this layer's transform, wires its events and stores it in the entry.
// Returns null when the template or the copy is missing, leaving the entry without an instance.
UIScreenBase* UILayer::CreateScreen(Entry& entry) {
    State& state = **_state;
    engine::GameObject* templateObject = entry.info.Template.Get();
    if (!templateObject) {
        LogError("Layer " + state.layerInfo.Name + " has a null reference.");
        return nullptr;
    }
    UIFrame* frame = state.frame.Get();
    // Screens reach the project's services through their Inject, filled
    // before they wake; the frame lives as long as the project container.
    kit::DiContainer* container = Game::Core::PKSceneContext::GetContainerFor(Game::Core::SceneContextType::Project);
    engine::InstantiateParams params;
    params.parent = transform();
    engine::GameObject* copy = container
                                   ? Game::Core::SceneInjector::InstantiatePrefab(*container, templateObject, params)
                                   : engine::Object::Instantiate(templateObject, params);
    if (!copy) {
        return nullptr;
    }
    if (copy->activeSelf()) {
        copy->SetActive(false);
    }
    auto* screen = copy->GetComponent<UIScreenBase>();
    entry.instance = screen;
    entry.closeRequest =
        screen->SubscribeCloseRequest([this](const std::type_info& type) { OnCloseRequestedByScreen(type); });
    // The handler holds a Ref and checks it on each event, so events raised after the frame is
    // gone are dropped.
    engine::Ref<UIFrame> frameRef = frame;
    entry.screenEvents = screen->SubscribeScreenEvent([frameRef](OnScreenEvent ev, UIScreenBase& raised) {
        if (UIFrame* owner = frameRef.Get()) {
            owner->OnScreenEventInternal(ev, raised);
        }
    });
    if (frame) {
        // Sent before InitScreen, so the frame learns of the screen before anything its
        // initialisation may raise.
        frame->OnScreenEventInternal(OnScreenEvent::Created, *screen);
    }
    screen->InitScreen();
    return screen;
}

void UILayer::DestroyScreen(Entry& entry) {
    UIScreenBase* instance = entry.instance.Get();
    // Cleared first, so a lookup made while the screen is being told of its destruction already
    // finds no instance.
    entry.instance = nullptr;
    if (!instance) {
        return;
    }
    // Told now, while the frame still hears the screen; the engine frees the
    // object at the end of the frame.
    instance->NotifyDestroyed();
    entry.screenEvents.Dispose();
    entry.closeRequest.Dispose();
    engine::Object::Destroy(instance->gameObject());
}

// Returns null only when there is no registration or no instance could be made. A screen that was
// already open, or that refused to open, is still returned, so a non-null result does not prove
// that it opened.
UIScreenBase* UILayer::OpenScreen(const std::type_info& screenType, std::shared_ptr<ScreenPropertiesBase> properties) {
    State& state = **_state;
    Entry* entry = Find(screenType);
    if (!entry) {
        LogError("Screen info not found: " + ScreenTypeFullName(screenType));
        return nullptr;
    }
    UIScreenBase* screen = entry->instance.Get();
    if (!screen) {
        screen = CreateScreen(*entry);
        if (!screen) {
            return nullptr;
        }
    }
    if (screen->GetState() != ScreenState::Closed) {
        LogError("Screen is not in 'Closed' state, can not open: " + ScreenTypeFullName(typeid(*screen)));
        return screen;
    }
    // Raised before Open so that the block is already in place if the screen calls finish
    // immediately.
    RequestBlock(screen);
    engine::Ref<UIScreenBase> opened(screen);
    engine::Ref<UILayer> self(this);
    // The requestor is a plain address used as a key and not dereferenced here, so the unblock
    // matches its block even if the screen has gone by then.
    auto finish = [self, opened, requestor = static_cast<const void*>(screen)] {
        if (UILayer* layer = self.Get()) {
            layer->RequestUnblock(requestor);
        }
    };
    const bool popup = state.layerInfo.LayerType == LayerType::Popup;
    if (!popup) {
        HandleScreenOrder(*screen);
    }
    if (!screen->Open(std::move(properties), finish)) {
        // A refused open never finishes: without this the block would stay
        // for good and no pointer would reach any screen again.
        RequestUnblock(screen);
        return screen;
    }
    if (popup) {
        if (screen->ShowBackground() && state.blockerPool) {
            state.blockerPool->Show(screen->BackgroundColor());
        }
        // Done after Show, so the popup ends up in front of any sibling that Show may have moved.
        screen->transform()->SetAsLastSibling();
    }
    return screen;
}

void UILayer::CloseScreen(const std::type_info& screenType) {
    State& state = **_state;
    Entry* entry = Find(screenType);
    UIScreenBase* screen = entry ? entry->instance.Get() : nullptr;
    if (!screen) {
        LogError("Screen is not instantiated, can not close: " + ScreenTypeFullName(screenType));
        return;
    }
    // A repeated close request ends here, before a second block could be raised for the same
    // screen.
    if (screen->GetState() == ScreenState::Closing || screen->GetState() == ScreenState::Closed) {
        return;
    }
    RequestBlock(screen);
    const bool popup = state.layerInfo.LayerType == LayerType::Popup;
    if (popup && screen->ShowBackground() && state.blockerPool) {
        state.blockerPool->Hide();
    }
    engine::Ref<UILayer> self(this);
    engine::Ref<UIScreenBase> closed(screen);
    // Holding the address of the type_info is fine across a long close, since type_info objects
    // last until the program ends.
    auto finish = [self, closed, type = &screenType, popup, requestor = static_cast<const void*>(screen)] {
        UILayer* layer = self.Get();
        if (!layer) {
            return;
        }
        if (popup) {
            if (UIScreenBase* done = closed.Get()) {
                done->transform()->SetAsFirstSibling();
            }
        }
        layer->RequestUnblock(requestor);
        // Looked up afresh because the entry may have been removed or given another instance since
        // the close began; comparing instances keeps a replacement from being destroyed.
        Entry* closedEntry = layer->Find(*type);
        if (closedEntry && closedEntry->info.DestroyOnClose && closedEntry->instance.Get() == closed.Get()) {
            layer->DestroyScreen(*closedEntry);
        }
    };
    screen->Close(finish);
}

// Places the screen just behind the lowest of the siblings in front that have a higher
// OrderInLayer. Among equal orders the newly opened screen goes in front. Children without a
// screen component are ignored, and an unregistered type counts as order 0.
void UILayer::HandleScreenOrder(UIScreenBase& screen) {
    State& state = **_state;
    if (!state.layerInfo.UseCustomScreenOrders) {
        return;
    }
    const ScreenInfo* openedInfo = GetScreenInfo(typeid(screen));
    const int order = openedInfo ? openedInfo->OrderInLayer : 0;
    const std::vector<engine::Transform*> children = transform()->children();
    engine::Transform* lowestAbove = nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Transform* child = *it;
        auto* other = child->gameObject()->GetComponent<UIScreenBase>();
        if (!other || other == &screen) {
            continue;
        }
        const ScreenInfo* otherInfo = GetScreenInfo(typeid(*other));
        const int otherOrder = otherInfo ? otherInfo->OrderInLayer : 0;
        // Walking from the front, the first screen not above ours ends the search; children
        // further back are not examined.
        if (otherOrder <= order) {
            break;
        }
        lowestAbove = child;
    }
    engine::Transform* own = screen.transform();
    if (!lowestAbove) {
        own->SetAsLastSibling();
        return;
    }
    int index = lowestAbove->GetSiblingIndex();
    // With children ours (5), A (0), B (10), the search stops at A with B as lowestAbove at index
    // 2. Ours sits at 0, so the target becomes 1 and the result is A, ours, B.
    if (own->GetSiblingIndex() < index) {
        --index; // taking ourselves out moves the others down by one
    }
    own->SetSiblingIndex(index);
}

void UILayer::OnCloseRequestedByScreen(const std::type_info& screenType) {
    CloseScreen(screenType);
}

void UILayer::RequestBlock(const void* requestor) {
    (*_state)->requestBlock.Raise(requestor);
}
void UILayer::RequestUnblock(const void* requestor) {
    (*_state)->requestUnblock.Raise(requestor);
}

// Joins both subscriptions into one token. The shared pointers let copies of the lambda refer to
// the same two subscriptions.
kit::Disposable UILayer::SubscribeInteractionRequests(std::function<void(const void*)> block,
                                                      std::function<void(const void*)> unblock) {
    auto blockToken = std::make_shared<kit::Disposable>((*_state)->requestBlock.Subscribe(std::move(block)));
    auto unblockToken = std::make_shared<kit::Disposable>((*_state)->requestUnblock.Subscribe(std::move(unblock)));
    return kit::Disposable([blockToken, unblockToken] {
        blockToken->Dispose();
        unblockToken->Dispose();
    });
}

bool UILayer::HasRegistration(const std::type_info& screenType) const {
    return Find(screenType) != nullptr;
}

// Null means either that the type is not registered or that its instance has not been created;
// HasRegistration tells the two apart.
UIScreenBase* UILayer::GetScreen(const std::type_info& screenType) const {
    Entry* entry = Find(screenType);
    return entry ? entry->instance.Get() : nullptr;
}

// Counts any state other than Closed, so a screen still closing is included. The result follows
// registration order, not the order on screen.
std::vector<UIScreenBase*> UILayer::GetVisibleScreens() const {
    std::vector<UIScreenBase*> visible;
    for (const auto& entry : (*_state)->entries) {
        UIScreenBase* screen = entry->instance.Get();
        if (screen && screen->GetState() != ScreenState::Closed) {
            visible.push_back(screen);
        }
    }
    return visible;
}

bool UILayer::IsAnyScreenVisible() const {
    return !GetVisibleScreens().empty();
}

std::vector<UIScreenBase*> UILayer::GetAllScreens() const {
    std::vector<UIScreenBase*> screens;
    for (const auto& entry : (*_state)->entries) {
        if (UIScreenBase* screen = entry->instance.Get()) {
            screens.push_back(screen);
        }
    }
    return screens;
}

// Returns the components on the templates themselves, not on the instances, and skips templates
// that no longer resolve.
std::vector<UIScreenBase*> UILayer::GetAllRegisteredTemplates() const {
    std::vector<UIScreenBase*> templates;
    for (const auto& entry : (*_state)->entries) {
        if (engine::GameObject* templateObject = entry->info.Template.Get()) {
            if (auto* screen = templateObject->GetComponent<UIScreenBase>()) {
                templates.push_back(screen);
            }
        }
    }
    return templates;
}

std::vector<const std::type_info*> UILayer::GetRegisteredTypes() const {
    std::vector<const std::type_info*> types;
    for (const auto& entry : (*_state)->entries) {
        types.push_back(entry->typeInfo);
    }
    return types;
}

const LayerInfo& UILayer::GetLayerInfo() const {
    return (*_state)->layerInfo;
}

// Points into the entry, so the result must not be kept past a RemoveScreenInfo for that type.
const ScreenInfo* UILayer::GetScreenInfo(const std::type_info& screenType) const {
    Entry* entry = Find(screenType);
    return entry ? &entry->info : nullptr;
}

PopupBackgroundBlockerPool* UILayer::BlockerPool() const {
    return (*_state)->blockerPool.get();
}

void UILayer::DescribeForDump(std::string& out) const {
    out += " [Layer ";
    out += LayerTypeName((*_state)->layerInfo.LayerType);
    out += ']';
}

void UILayer::OnDestroy() {
    // The layer goes with the frame (a reload): its screens go with it.
    for (const auto& entry : (*_state)->entries) {
        if (UIScreenBase* screen = entry->instance.Get()) {
            // No Destroy call is needed here, because the instances were parented to this layer's
            // transform.
            screen->NotifyDestroyed();
        }
    }
}

} // namespace Lumarth::UIFramework
