#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/LayerType.h"
#include "game/core/ui/OnScreenEvent.h"
#include "game/core/ui/types/UiFwd.h"
#include "kit/core/Disposable.h"

namespace Lumarth::UIFramework {

class UILayer;
class UIScreenBase;
class UISettings;

// Every screen of the game on one full-screen canvas, in layers (a later
// layer draws above an earlier one). The frame addresses screens by their
// concrete class; the game's UI manager sits on top and lets the rest of the
// game use interfaces. Built from the settings (UISettings::BuildUIFrame),
// initialised once (layers, registrations, instances), kept across scene
// loads and destroyed with the project container when the game reloads.
//
// Input: the canvas's ray caster is the switch for all pointer input. Any
// object may hold a block; the frame keeps the holders as a set, so input
// returns only when the last holder has released, and a holder that blocks
// twice has released with one release.
//
// The back key (each frame): when input is not blocked, the topmost popup
// layer that shows a screen closes its topmost screen, and only when that
// screen's registration allows it. Nothing below it is ever looked at.
class UIFrame final : public engine::MonoBehaviour {
public:
    UIFrame();
    UIFrame(const UIFrame& other);
    ~UIFrame() override;

    // The settings and canvas of a frame placed by hand (BuildUIFrame does it too).
    void Construct(std::shared_ptr<UISettings> uiSettings, engine::Canvas* canvas);
    // Builds the layers and registers every screen. A screen class registered
    // in two layers throws std::runtime_error. A second call is refused (logged).
    void Initialize(engine::Component* cam = nullptr);
    bool IsInitialized() const;

    // An empty layer with the settings' blocker colour, drawn just below the
    // layer named beforeThisLayerName when there is one, else on top.
    UILayer* AddLayer(const std::string& newLayerName, LayerType newLayerType,
                      const std::string& beforeThisLayerName = "");
    // A null layer does nothing.
    void AddScreenInfo(UILayer* layer, const ScreenInfo& screenInfo);
    void RemoveScreenInfo(const std::type_info& screenType);
    template <class T> void RemoveScreenInfo() { RemoveScreenInfo(typeid(T)); }

    UILayer* GetLayerByName(const std::string& name) const;
    UILayer* GetLayerByScreenType(const std::type_info& screenType) const;
    template <class T> UILayer* GetLayerByScreenType() const { return GetLayerByScreenType(typeid(T)); }
    // Creation order.
    std::vector<UILayer*> GetAllLayers() const;

    // The instance, whatever its state; null without a registration or an instance.
    UIScreenBase* GetScreen(const std::type_info& screenType) const;
    template <class T> T* GetScreen() const { return dynamic_cast<T*>(GetScreen(typeid(T))); }
    // Opening, Opened or Closing.
    bool IsOpen(const std::type_info& screenType) const;
    template <class T> bool IsOpen() const { return IsOpen(typeid(T)); }
    template <class T> bool IsVisible() const { return IsOpen(typeid(T)); }

    engine::Canvas* MainCanvas() const;
    engine::Component* UICamera() const;
    const UISettings* Settings() const;

    // A class no layer has registered: nothing, null.
    UIScreenBase* Open(const std::type_info& screenType, std::shared_ptr<ScreenPropertiesBase> properties = nullptr);
    template <class T> T* Open(std::shared_ptr<ScreenPropertiesBase> properties = nullptr) {
        return dynamic_cast<T*>(Open(typeid(T), std::move(properties)));
    }
    void Close(const std::type_info& screenType);
    template <class T> void Close() { Close(typeid(T)); }

    void RequestUIInteractionBlock(const void* requestor);
    void RequestUIInteractionUnblock(const void* requestor);
    bool HasUIInteractionUnblockRequest(const void* requestor) const;
    bool IsInteractable() const;
    size_t BlockerCount() const;

    // One event of every screen; the handler gets the screen. Disposing the
    // handle removes the listener.
    [[nodiscard]] kit::Disposable AddEventForAllScreens(OnScreenEvent ev, std::function<void(UIScreenBase&)> cb);
    // One event of one concrete class. Only after Initialize (logged before).
    [[nodiscard]] kit::Disposable AddEventForScreen(OnScreenEvent ev, std::function<void()> cb,
                                                    const std::type_info& screenType);
    template <class T> [[nodiscard]] kit::Disposable AddEventForScreen(OnScreenEvent ev, std::function<void()> cb) {
        return AddEventForScreen(ev, std::move(cb), typeid(T));
    }

protected:
    void Update() override;

private:
    friend class UILayer;
    struct State;

    UILayer* CreateLayer(const LayerInfo& layerInfo);
    void OnScreenEventInternal(OnScreenEvent ev, UIScreenBase& screen);
    void HandleBackKey();

    engine::Transient<std::unique_ptr<State>> _state;
};

} // namespace Lumarth::UIFramework
