#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// Something a canvas draws: an image or a text. A graphic with raycastTarget
// set catches pointers over its rectangle (nothing below it gets them),
// unless a canvas group above lets them through or a mask clips them.
class Graphic : public UIBehaviour, public IUiDescribable {
public:
    // Virtual so that a pointer catcher can draw nothing whatever it is told.
    virtual Color color() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    bool raycastTarget = true;

    // The alpha the canvas renderer multiplies in (fades, toggle marks); the
    // headless engine applies a cross fade at once.
    float canvasRendererAlpha() const { return _rendererAlpha; }
    void SetCanvasRendererAlpha(float alpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // The nearest enabled canvas on or above the graphic.
    Canvas* canvas() const;
    // Whether a pointer at the screen point lands on this graphic: inside its
    // rectangle and let through by every mask and canvas group above it (up
    // to the first canvas that overrides sorting). Ignores raycastTarget and
    // activation; the ray caster checks those.
    bool Raycast(Vector2 screenPoint) const;

    // The layout this graphic takes part in is redone (its content changed size).
    void SetLayoutDirty();

    void DescribeForDump(std::string& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color = Color::white();
    float _rendererAlpha = 1.0f;
};

} // namespace engine
