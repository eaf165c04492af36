/*
 * Builds ready-wired UI elements. Each function makes its object through NewRect, adds the
 * graphics and the control, and links them by pointer before handing the control back. Larger
 * elements are put together from the smaller functions, with their parts parented to the new
 * rectangle in the order they should draw, since later siblings draw over earlier ones. Nothing is
 * remembered between calls, so a caller that needs an inner part later reaches it through the
 * returned component or the hierarchy.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
// Each function below gets its object here, which is what puts the RectTransform ahead of any
// graphic or control. It is also why the static_casts from transform() to RectTransform* further
// down hold.
RectTransform* NewRect(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<RectTransform>();
}
} // namespace

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    RectTransform* rt = NewRect(name, parent);
    GameObject* go = rt->gameObject();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080.0f, 1920.0f);
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // 0 weighs the width alone: a screen 1440 wide scales by 1440 / 1080 = 1.33 whatever its
    // height, so tall screens gain room rather than size.
    scaler->matchWidthOrHeight = 0.0f;
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

RectTransform* UiFactory::CreateRect(const std::string& name, Transform* parent) { return NewRect(name, parent); }

RectTransform* UiFactory::CreateStretched(const std::string& name, Transform* parent) {
    RectTransform* rt = NewRect(name, parent);
    // The size delta is added to the span between the anchors. With the anchors on the parent's
    // corners and a delta of 0, a 600×800 parent gives a 600×800 child that follows later resizes.
    rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rt->SetSizeDelta(Vector2(0.0f));
    rt->SetAnchoredPosition(Vector2(0.0f));
    return rt;
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, Sprite* sprite) {
    RectTransform* rt = NewRect(name, parent);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    return image;
}

Text* UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text) {
    RectTransform* rt = NewRect(name, parent);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    // A press on a button's label therefore reaches the image behind it, which is the button's
    // target graphic.
    label->raycastTarget = false;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

Button* UiFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label) {
    RectTransform* rt = NewRect(name, parent);
    rt->SetSizeDelta(Vector2(300.0f, 100.0f));
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    // An empty label adds no child at all, so code looking for "Label" must expect to find none.
    if (!label.empty()) {
        Text* text = CreateText("Label", rt, label);
        auto* textRect = static_cast<RectTransform*>(text->transform());
        textRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
        textRect->SetSizeDelta(Vector2(0.0f));
    }
    return button;
}

Toggle* UiFactory::CreateToggle(const std::string& name, Transform* parent, bool isOn) {
    RectTransform* rt = NewRect(name, parent);
    rt->SetSizeDelta(Vector2(80.0f, 80.0f));
    GameObject* go = rt->gameObject();
    auto* background = go->AddComponent<Image>();
    Image* mark = CreateImage("Checkmark", rt);
    mark->raycastTarget = false;
    auto* markRect = static_cast<RectTransform*>(mark->transform());
    markRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    // A negative delta shrinks the stretched mark: 80 - 20 leaves 60×60 inside the 80×80 box.
    markRect->SetSizeDelta(Vector2(-20.0f));
    auto* toggle = go->AddComponent<Toggle>();
    toggle->targetGraphic = background;
    toggle->graphic = mark;
    // Sets the starting state without telling listeners. The mark's alpha is then set by hand, 1
    // for on and 0 for off, so the picture agrees with the state from the start.
    toggle->SetIsOnWithoutNotify(isOn);
    mark->SetCanvasRendererAlpha(isOn ? 1.0f : 0.0f);
    return toggle;
}

InputField* UiFactory::CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder) {
    RectTransform* rt = NewRect(name, parent);
    rt->SetSizeDelta(Vector2(600.0f, 100.0f));
    GameObject* go = rt->gameObject();
    auto* background = go->AddComponent<Image>();
    // Stretches a text over the field and returns it, so that it can wrap the CreateText calls.
    auto fill = [](Text* text) {
        auto* rect = static_cast<RectTransform*>(text->transform());
        rect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
        rect->SetSizeDelta(Vector2(0.0f));
        return text;
    };
    // Both texts let pointers through, so a press anywhere in the field lands on the background.
    Text* shown = fill(CreateText("Text", rt, ""));
    Text* hint = fill(CreateText("Placeholder", rt, placeholder));
    auto* field = go->AddComponent<InputField>();
    field->targetGraphic = background;
    field->textComponent = shown;
    field->placeholder = hint;
    return field;
}

Slider* UiFactory::CreateSlider(const std::string& name, Transform* parent) {
    RectTransform* rt = NewRect(name, parent);
    rt->SetSizeDelta(Vector2(600.0f, 40.0f));
    Image* background = CreateImage("Background", rt);
    auto* backgroundRect = static_cast<RectTransform*>(background->transform());
    backgroundRect->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    backgroundRect->SetSizeDelta(Vector2(0.0f));
    // Made after the background and before the handle's area, so the fill draws between the two.
    RectTransform* fillArea = CreateStretched("Fill Area", rt);
    Image* fill = CreateImage("Fill", fillArea);
    fill->raycastTarget = false;
    auto* fillRect = static_cast<RectTransform*>(fill->transform());
    fillRect->SetSizeDelta(Vector2(0.0f));
    RectTransform* handleArea = CreateStretched("Handle Slide Area", rt);
    Image* handle = CreateImage("Handle", handleArea);
    auto* handleRect = static_cast<RectTransform*>(handle->transform());
    // 40 wide, with no height beyond what the anchors span.
    handleRect->SetSizeDelta(Vector2(40.0f, 0.0f));
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->targetGraphic = handle;
    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    // Has to follow the assignments of fillRect and handleRect, the two rectangles it places.
    slider->UpdateVisuals();
    return slider;
}

ScrollRect* UiFactory::CreateScrollView(const std::string& name, Transform* parent, bool vertical) {
    RectTransform* rt = NewRect(name, parent);
    rt->SetSizeDelta(Vector2(600.0f, 800.0f));
    GameObject* go = rt->gameObject();
    go->AddComponent<Image>();
    RectTransform* viewport = CreateStretched("Viewport", rt);
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport);
    if (vertical) {
        // Pinned along the top edge with the pivot there too, so a change of height moves only the
        // bottom: going from 800 to 2000 adds 1200 below and leaves the first rows in place. The
        // width delta of 0 keeps the viewport's width.
        content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        content->SetPivot(Vector2(0.5f, 1.0f));
        content->SetSizeDelta(Vector2(0.0f, 800.0f));
    } else {
        // The same turned sideways: pinned along the left edge, growing to the right, as high as
        // the viewport.
        content->SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
        content->SetPivot(Vector2(0.0f, 0.5f));
        content->SetSizeDelta(Vector2(600.0f, 0.0f));
    }
    content->SetAnchoredPosition(Vector2(0.0f));
    auto* scroll = go->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

} // namespace engine
