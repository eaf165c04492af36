#pragma once

#include <string>

#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// Builds the common UI elements in code, named and wired up the usual way,
// for screens made without templates and for tests. Every element gets its
// RectTransform first, so templates built this way work before they wake.
class UiFactory {
public:
    // A screen-space overlay canvas with a scaler for the 1080×1920 portrait
    // reference (matching width) and a ray caster.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr);
    // An empty element, 100×100 at its parent's centre.
    static RectTransform* CreateRect(const std::string& name, Transform* parent);
    // An empty element filling its parent.
    static RectTransform* CreateStretched(const std::string& name, Transform* parent);
    static Image* CreateImage(const std::string& name, Transform* parent, Sprite* sprite = nullptr);
    // A label that lets pointers through (raycast target off).
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text);
    // An image with a button, and a "Label" child when `label` is not empty.
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label = "");
    // A background image with the toggle and a "Checkmark" child image.
    static Toggle* CreateToggle(const std::string& name, Transform* parent, bool isOn = false);
    // A background image with the field, its "Text" and its "Placeholder"
    // (showing `placeholder`), both filling it.
    static InputField* CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder);
    // "Background", "Fill Area/Fill" and "Handle Slide Area/Handle", left to right.
    static Slider* CreateSlider(const std::string& name, Transform* parent);
    // An image with the scroll view, a "Viewport" filling it that clips, and
    // a "Content" hanging from the viewport's top edge (vertical) or left
    // edge (horizontal), as wide (high) as the viewport.
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent, bool vertical = true);
};

} // namespace engine
