#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Flags of the extra vertex data a canvas asks its shaders for.
namespace AdditionalCanvasShaderChannels {
inline constexpr int None = 0;
inline constexpr int TexCoord1 = 1;
inline constexpr int TexCoord2 = 2;
inline constexpr int TexCoord3 = 4;
inline constexpr int Normal = 8;
inline constexpr int Tangent = 16;
} // namespace AdditionalCanvasShaderChannels

// The surface UI elements are drawn on. A root canvas in screen space covers
// the screen: its rectangle is the screen size divided by its scale factor
// and it sits so that world units are screen pixels (origin bottom left).
// The headless engine treats camera-space canvases like overlay ones; world-
// space canvases are placed by hand and take no pointer input.
//
// Draw order: canvases sort by sorting layer, then sorting order, then their
// place in the scene hierarchy; inside a canvas later siblings draw above
// earlier ones. A nested canvas draws as part of its parent unless it
// overrides sorting, in which case it sorts with its own layer and order.
class Canvas : public UIBehaviour, public IUiDescribable {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    // An unknown layer name is logged and "Default" is used.
    void SetSortingLayerName(std::string name);
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id);
    // For a screen-space root canvas the scaler (if any) sets this each
    // frame; a nested canvas reads its root's.
    float scaleFactor() const;
    void SetScaleFactor(float value);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    int additionalShaderChannels() const { return _shaderChannels; }
    void SetAdditionalShaderChannels(int flags) { _shaderChannels = flags; }
    // Kept for the game's cameras; the headless engine does not project through it.
    Ref<Component> worldCamera;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas whose sorting this one draws with (itself when it is a root
    // or overrides sorting).
    const Canvas* sortingCanvas() const;
    // The screen area of a screen-space root canvas, in pixels.
    Rect pixelRect() const;

    // Runs the scalers and the pending layout of every canvas now.
    static void ForceUpdateCanvases();

    void DescribeForDump(std::string& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    // Places a screen-space root canvas over a screen of that size.
    void FitToScreen(Vector2 screenSize);
    // The draw order must be worked out again.
    void SortingChanged() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    int _sortingLayerId = 0;
    float _scaleFactor = 1.0f;
    float _referencePixelsPerUnit = 100.0f;
    int _shaderChannels = AdditionalCanvasShaderChannels::None;
};

} // namespace engine
