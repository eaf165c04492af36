/*
 * Turns the settings into a live canvas and keeps the screen registrations free of repeats.
 * BuildUIFrame puts the canvas, scaler, raycaster and frame on one root object, then gives the
 * frame the canvas and its own copy of the settings. Validate edits the settings in place, so
 * running it after a build leaves the copy that frame holds as it was.
 */
#include "game/core/ui/UISettings.h"

#include <memory>
#include <typeindex>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIScreenBase.h"

namespace Lumarth::UIFramework {

UIFrame* UISettings::BuildUIFrame() const {
    engine::GameObject* root = engine::GameObject::Create("[UIFrame]");
    root->AddComponent<engine::RectTransform>();
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    // A negative number means the project has no layer of that name; the root then stays on the
    // layer it was created with.
    if (uiLayer >= 0) {
        root->SetLayer(uiLayer);
    }

    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(renderMode);
    canvas->SetSortingOrder(orderInLayer);
    canvas->SetSortingLayerName(sortingLayerName);
    canvas->SetSortingLayerID(engine::SortingLayer::NameToID(sortingLayerName));

    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    scaler->screenMatchMode = screenMatchMode;
    scaler->referencePixelsPerUnit = referencePixelsPerUnit;
    scaler->matchWidthOrHeight = matchWidthOrHeight;

    root->AddComponent<engine::GraphicRaycaster>();
    canvas->SetAdditionalShaderChannels(canvas->additionalShaderChannels() |
                                        engine::AdditionalCanvasShaderChannels::TexCoord2);

    auto* frame = root->AddComponent<UIFrame>();
    frame->Construct(std::make_shared<UISettings>(*this), canvas);
    return frame;
}

int UISettings::Validate() {
    std::unordered_set<std::type_index> seen;
    int cleared = 0;
    for (LayerInfo& layer : layers) {
        for (ScreenInfo& info : layer.Screens) {
            engine::GameObject* templateObject = info.Template.Get();
            UIScreenBase* screen = templateObject ? templateObject->GetComponent<UIScreenBase>() : nullptr;
            if (!screen) {
                continue;
            }
            // typeid on the dereferenced pointer gives the most derived class, so two different
            // screens do not collide through their shared base. With registrations A, B, A the
            // third insert fails: the first A stays and the result is 1.
            if (seen.insert(std::type_index(typeid(*screen))).second) {
                continue;
            }
            // The record itself stays, so its neighbours keep their positions. Having no template,
            // it is skipped by a later Validate, which then returns 0.
            info.Template = nullptr;
            info.LoadOnDemand = false;
            info.DestroyOnClose = false;
            info.CloseWithEscape = false;
            info.CloseWithBgClick = false;
            ++cleared;
        }
    }
    return cleared;
}

} // namespace Lumarth::UIFramework
