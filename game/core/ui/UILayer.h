#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UIBehaviour.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/types/UiFwd.h"

namespace Lumarth::UIFramework {

class PopupBackgroundBlockerPool;
class UIFrame;
class UIScreenBase;

// One layer of the frame, on its own child object: it owns the instances of
// the screens registered in it and, on a popup layer, the pool of background
// blockers. Screens are addressed by their concrete class.
class UILayer final : public engine::MonoBehaviour, public engine::IUiDescribable {
public:
    UILayer();
    UILayer(const UILayer& other);
    ~UILayer() override;

    // Registers the layer's screens (making the instances of those not loaded
    // on demand) and, on a popup layer, makes the blocker pool.
    void InitializeLayer(UIFrame& frame, LayerInfo layerInfo);

    // Rejects (logged) a record without a template, without a screen
    // component, or of a class this layer has already.
    bool AddScreenInfo(const ScreenInfo& screenInfo);
    // The instance goes (it must be Closed) with the registration.
    bool RemoveScreenInfo(const std::type_info& screenType);

    // Null without a registration (logged). A screen that is not Closed is
    // returned unchanged (logged).
    UIScreenBase* OpenScreen(const std::type_info& screenType, std::shared_ptr<ScreenPropertiesBase> properties);
    void CloseScreen(const std::type_info& screenType);

    bool HasRegistration(const std::type_info& screenType) const;
    UIScreenBase* GetScreen(const std::type_info& screenType) const;
    // Instances that are not Closed, in registration order.
    std::vector<UIScreenBase*> GetVisibleScreens() const;
    bool IsAnyScreenVisible() const;
    std::vector<UIScreenBase*> GetAllScreens() const;
    // The screen component of every registration's template, in registration order.
    std::vector<UIScreenBase*> GetAllRegisteredTemplates() const;
    std::vector<const std::type_info*> GetRegisteredTypes() const;
    const LayerInfo& GetLayerInfo() const;
    const ScreenInfo* GetScreenInfo(const std::type_info& screenType) const;
    PopupBackgroundBlockerPool* BlockerPool() const;

    // Raised with a screen as the requestor when its open or close starts,
    // and when it has finished.
    [[nodiscard]] kit::Disposable SubscribeInteractionRequests(std::function<void(const void*)> block,
                                                               std::function<void(const void*)> unblock);

    void DescribeForDump(std::string& out) const override;

protected:
    void OnDestroy() override;

private:
    struct Entry;
    struct State;

    Entry* Find(const std::type_info& screenType) const;
    UIScreenBase* CreateScreen(Entry& entry);
    void DestroyScreen(Entry& entry);
    void HandleScreenOrder(UIScreenBase& screen);
    void OnCloseRequestedByScreen(const std::type_info& screenType);
    void RequestBlock(const void* requestor);
    void RequestUnblock(const void* requestor);

    engine::Transient<std::unique_ptr<State>> _state;
};

} // namespace Lumarth::UIFramework
