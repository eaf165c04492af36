/*
 * Owns the layers of the UI and routes calls for a screen class to the layer that registered it.
 * Initialize turns the settings into layers, then indexes their screen types; Open, Close and the
 * lookups go through that index. Layers report screen events and input blocks back to the frame,
 * which passes the events to listeners and switches the canvas's ray caster. The methods share one
 * State, and Construct has to supply the settings before Initialize runs.
 */
#include "game/core/ui/UIFrame.h"

#include <array>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/device/Input.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/core/ui/UISettings.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/GameLog.h"

namespace Lumarth::UIFramework {
namespace {
constexpr const char* Tag = "UIFrame";
} // namespace

struct UIFrame::State {
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    std::shared_ptr<UISettings> uiSettings;
    // Creation order.
    std::vector<std::pair<std::string, engine::Ref<UILayer>>> layersByName;
    std::unordered_map<std::type_index, engine::Ref<UILayer>> layersByScreenType;
    // Indexed by event number first, then by the screen's concrete class. A class gets its entry
    // when its first listener subscribes.
    std::array<std::unordered_map<std::type_index, std::unique_ptr<engine::Event<UIFrame>>>, MaxScreenEvents>
        onSpecificScreenEvent;
    std::array<engine::Event<UIFrame, UIScreenBase&>, MaxScreenEvents> onScreenEvent;
    std::unordered_set<const void*> screenBlockers;
    std::vector<kit::Disposable> layerSubscriptions;
    bool specificEventsReady = false;
    bool isInitialized = false;
};

UIFrame::UIFrame() {
    *_state = std::make_unique<State>();
}
// A copied frame starts with a fresh State: no settings, canvas, layers, listeners or blocks come
// across, so the copy needs its own Construct and Initialize.
UIFrame::UIFrame(const UIFrame& other) : engine::MonoBehaviour(other) {
    *_state = std::make_unique<State>();
}
// Defined here because State is complete here; the unique_ptr cannot delete it where the header
// only forward-declares it.
UIFrame::~UIFrame() = default;

void UIFrame::Construct(std::shared_ptr<UISettings> uiSettings, engine::Canvas* canvas) {
    (*_state)->uiSettings = std::move(uiSettings);
    (*_state)->mainCanvas = canvas;
}

void UIFrame::Initialize(engine::Component* cam) {
    State& state = **_state;
    if (state.isInitialized) {
        Game::Core::GameLog::LogWarning(Tag, "The frame is already initialised");
        return;
    }
    if (!state.uiSettings) {
        Game::Core::GameLog::LogError(Tag, "The frame has no settings to initialise from");
        return;
    }
    // Set before the layers are built, so that AddEventForScreen already accepts a call made while
    // a layer is being created.
    state.specificEventsReady = true;
    engine::Canvas* canvas = state.mainCanvas.Get();
    // The sorting order and layer are applied along with the camera; without a camera the canvas
    // keeps its own values.
    if (cam && canvas) {
        canvas->worldCamera = cam;
        canvas->SetSortingOrder(state.uiSettings->orderInLayer);
        canvas->SetSortingLayerName(state.uiSettings->sortingLayerName);
        canvas->SetSortingLayerID(engine::SortingLayer::NameToID(state.uiSettings->sortingLayerName));
    }
    // Without a ray caster, blocks are still counted but switch nothing. It is fetched before the
    // layers so that a block requested from the frame during their creation can take effect.
    state.graphicRaycaster = canvas ? canvas->GetComponent<engine::GraphicRaycaster>() : nullptr;
    // The reference makes the loop write the blocker colour into the settings' own records, which
    // are then handed to the layers.
    for (LayerInfo& layerInfo : state.uiSettings->layers) {
        layerInfo.BackgroundBlockerColor = state.uiSettings->backgroundBlockerColor;
        CreateLayer(layerInfo);
    }
    // Types are indexed after the last layer exists, so GetLayerByScreenType finds nothing while
    // layers are still being built. The first entry is kept: a type met again in the same layer
    // passes, one met in another layer throws before isInitialized is set.
    for (const auto& [name, layerRef] : state.layersByName) {
        UILayer* layer = layerRef.Get();
        for (const std::type_info* type : layer->GetRegisteredTypes()) {
            auto [it, added] = state.layersByScreenType.emplace(std::type_index(*type), layer);
            if (!added && it->second.Get() != layer) {
                throw std::runtime_error("Screen " + ScreenTypeFullName(*type) + " is registered in the layers " +
                                         it->second->GetLayerInfo().Name + " and " + name);
            }
        }
    }
    state.isInitialized = true;
}

bool UIFrame::IsInitialized() const {
    return (*_state)->isInitialized;
}

// The name entry is added before InitializeLayer, so code run by the new layer can already find it
// with GetLayerByName. The two request handlers capture this frame, and their handles stay in
// State.
UILayer* UIFrame::CreateLayer(const LayerInfo& layerInfo) {
    State& state = **_state;
    engine::RectTransform* rect = engine::UiFactory::CreateStretched(layerInfo.Name, transform());
    auto* layer = rect->gameObject()->AddComponent<UILayer>();
    state.layersByName.emplace_back(layerInfo.Name, layer);
    layer->InitializeLayer(*this, layerInfo);
    state.layerSubscriptions.push_back(
        layer->SubscribeInteractionRequests([this](const void* requestor) { RequestUIInteractionBlock(requestor); },
                                            [this](const void* requestor) { RequestUIInteractionUnblock(requestor); }));
    return layer;
}

UILayer* UIFrame::AddLayer(const std::string& newLayerName, LayerType newLayerType,
                           const std::string& beforeThisLayerName) {
    LayerInfo info;
    info.Name = newLayerName;
    info.LayerType = newLayerType;
    if (const UISettings* settings = (*_state)->uiSettings.get()) {
        info.BackgroundBlockerColor = settings->backgroundBlockerColor;
    }
    UILayer* before = beforeThisLayerName.empty() ? nullptr : GetLayerByName(beforeThisLayerName);
    UILayer* layer = CreateLayer(info);
    if (before) {
        // A new layer starts as the last child. With a panel layer at 0, a popup layer at 1 and
        // the new one at 2, giving it index 1 moves the popup layer up to 2.
        layer->transform()->SetSiblingIndex(before->transform()->GetSiblingIndex());
    }
    return layer;
}

void UIFrame::AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo) {
    if (!layer || !layer->AddScreenInfo(screenInfo)) {
        return;
    }
    // Applying typeid to the dereferenced pointer gives the concrete screen class, the key the
    // lookups use; the pointer's own type would be the same for screens of different classes.
    const auto* screen = screenInfo.Template->GetComponent<UIScreenBase>();
    (*_state)->layersByScreenType[std::type_index(typeid(*screen))] = layer;
}

void UIFrame::RemoveScreenInfo(const std::type_info& screenType) {
    State& state = **_state;
    auto it = state.layersByScreenType.find(std::type_index(screenType));
    UILayer* layer = it == state.layersByScreenType.end() ? nullptr : it->second.Get();
    if (!layer) {
        Game::Core::GameLog::LogError(Tag,
                                      "Layer not found for the screen type of " + ScreenTypeSimpleName(screenType));
        return;
    }
    // The layer can refuse, for instance while the screen is open, and the class then stays
    // indexed to it.
    if (layer->RemoveScreenInfo(screenType)) {
        state.layersByScreenType.erase(it);
    }
}

UILayer* UIFrame::GetLayerByName(const std::string& name) const {
    for (const auto& [layerName, layer] : (*_state)->layersByName) {
        if (layerName == name) {
            return layer.Get();
        }
    }
    return nullptr;
}

UILayer* UIFrame::GetLayerByScreenType(const std::type_info& screenType) const {
    const auto& map = (*_state)->layersByScreenType;
    auto it = map.find(std::type_index(screenType));
    return it == map.end() ? nullptr : it->second.Get();
}

std::vector<UILayer*> UIFrame::GetAllLayers() const {
    std::vector<UILayer*> layers;
    for (const auto& [name, layer] : (*_state)->layersByName) {
        if (UILayer* live = layer.Get()) {
            layers.push_back(live);
        }
    }
    return layers;
}

UIScreenBase* UIFrame::GetScreen(const std::type_info& screenType) const {
    UILayer* layer = GetLayerByScreenType(screenType);
    return layer ? layer->GetScreen(screenType) : nullptr;
}

bool UIFrame::IsOpen(const std::type_info& screenType) const {
    UIScreenBase* screen = GetScreen(screenType);
    return screen && screen->GetState() != ScreenState::Closed;
}

engine::Canvas* UIFrame::MainCanvas() const {
    return (*_state)->mainCanvas.Get();
}

engine::Component* UIFrame::UICamera() const {
    engine::Canvas* canvas = MainCanvas();
    return canvas ? canvas->worldCamera.Get() : nullptr;
}

const UISettings* UIFrame::Settings() const {
    return (*_state)->uiSettings.get();
}

UIScreenBase* UIFrame::Open(const std::type_info& screenType, std::shared_ptr<ScreenPropertiesBase> properties) {
    UILayer* layer = GetLayerByScreenType(screenType);
    return layer ? layer->OpenScreen(screenType, std::move(properties)) : nullptr;
}

void UIFrame::Close(const std::type_info& screenType) {
    if (UILayer* layer = GetLayerByScreenType(screenType)) {
        layer->CloseScreen(screenType);
    }
}

void UIFrame::RequestUIInteractionBlock(const void* requestor) {
    State& state = **_state;
    if (state.screenBlockers.insert(requestor).second) {
        if (engine::GraphicRaycaster* raycaster = state.graphicRaycaster.Get()) {
            raycaster->SetEnabled(false);
        }
    }
}

void UIFrame::RequestUIInteractionUnblock(const void* requestor) {
    State& state = **_state;
    // Both conditions matter: a release by someone who holds nothing must not switch the ray
    // caster on, and a real release must wait until no other holder is left.
    if (state.screenBlockers.erase(requestor) > 0 && state.screenBlockers.empty()) {
        if (engine::GraphicRaycaster* raycaster = state.graphicRaycaster.Get()) {
            raycaster->SetEnabled(true);
        }
    }
}

// True while requestor holds a block, that is, while an unblock from it would have an effect.
bool UIFrame::HasUIInteractionUnblockRequest(const void* requestor) const {
    return (*_state)->screenBlockers.contains(requestor);
}

// Reads the ray caster itself and not the holder set, so a canvas without one counts as not
// interactable even with zero blockers.
bool UIFrame::IsInteractable() const {
    engine::GraphicRaycaster* raycaster = (*_state)->graphicRaycaster.Get();
    return raycaster && raycaster->enabled();
}

size_t UIFrame::BlockerCount() const {
    return (*_state)->screenBlockers.size();
}

// Unlike AddEventForScreen, this accepts listeners before Initialize. An event number out of range
// gives an empty handle.
kit::Disposable UIFrame::AddEventForAllScreens(OnScreenEvent ev, std::function<void(UIScreenBase&)> cb) {
    const int index = static_cast<int>(ev);
    if (index < 0 || index >= MaxScreenEvents) {
        return {};
    }
    return (*_state)->onScreenEvent[static_cast<size_t>(index)].Subscribe(std::move(cb));
}

kit::Disposable UIFrame::AddEventForScreen(OnScreenEvent ev, std::function<void()> cb,
                                           const std::type_info& screenType) {
    State& state = **_state;
    const int index = static_cast<int>(ev);
    if (!state.specificEventsReady) {
        Game::Core::GameLog::LogError(Tag, "Screen events can be added only after the frame is initialised: " +
                                               ScreenTypeFullName(screenType));
        return {};
    }
    if (index < 0 || index >= MaxScreenEvents) {
        return {};
    }
    auto& listeners = state.onSpecificScreenEvent[static_cast<size_t>(index)][std::type_index(screenType)];
    if (!listeners) {
        listeners = std::make_unique<engine::Event<UIFrame>>();
    }
    return listeners->Subscribe(std::move(cb));
}

// Listeners of the concrete class run before those of all screens. The lookup uses the object's
// own class, so a listener added for a base class is not called.
void UIFrame::OnScreenEventInternal(OnScreenEvent ev, UIScreenBase& screen) {
    State& state = **_state;
    const int index = static_cast<int>(ev);
    if (index < 0 || index >= MaxScreenEvents) {
        return;
    }
    const auto slot = static_cast<size_t>(index);
    if (state.specificEventsReady) {
        auto& byType = state.onSpecificScreenEvent[slot];
        auto it = byType.find(std::type_index(typeid(screen)));
        if (it != byType.end() && it->second) {
            it->second->Raise();
        }
    }
    state.onScreenEvent[slot].Raise(screen);
}

void UIFrame::Update() {
    if (!(*_state)->isInitialized || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    HandleBackKey();
}

void UIFrame::HandleBackKey() {
    State& state = **_state;
    // A popup in the middle of its opening holds a block as well, so the key is ignored until that
    // ends.
    if (!state.screenBlockers.empty()) {
        return;
    }
    for (auto it = state.layersByName.rbegin(); it != state.layersByName.rend(); ++it) {
        UILayer* layer = it->second.Get();
        if (!layer || layer->GetLayerInfo().LayerType != LayerType::Popup) {
            continue;
        }
        std::vector<UIScreenBase*> visible = layer->GetVisibleScreens();
        if (visible.empty()) {
            continue;
        }
        UIScreenBase* topmost = visible.front();
        // The list is not taken to be in drawing order: with sibling indices 1, 3 and 2 the second
        // screen is chosen.
        for (UIScreenBase* screen : visible) {
            if (screen->transform()->GetSiblingIndex() > topmost->transform()->GetSiblingIndex()) {
                topmost = screen;
            }
        }
        const ScreenInfo* info = layer->GetScreenInfo(typeid(*topmost));
        if (info && info->CloseWithEscape) {
            layer->CloseScreen(typeid(*topmost));
        }
        // Reached whether or not the screen was closed, so a popup that refuses the key also
        // shields the popups beneath it and those in earlier layers.
        return;
    }
}

} // namespace Lumarth::UIFramework
