/*
 * Lets headers such as UiFactory.h and UiSystem.h use these types in pointers, references and
 * signatures without pulling in their definitions. A source file that calls members or needs a
 * size must include the full header as well.
 */
#pragma once

// Forward declarations of engine/ui, for headers that only name its types.

namespace engine {

class BaseRaycaster;
class Button;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
// The class or struct keyword here should match the definition, as some compilers warn when they
// differ.
struct DrawItem;
class EventSystem;
class ExecuteEvents;
class Font;
class FontAssets;
class Graphic;
class GraphicRaycaster;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class HorizontalOrVerticalLayoutGroup;
class IBeginDragHandler;
class ICanvasRaycastFilter;
class IDragHandler;
class IDropHandler;
class IEndDragHandler;
class IInitializePotentialDragHandler;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class ILayoutWatcher;
class IPointerClickHandler;
class IPointerDownHandler;
class IPointerEnterHandler;
class IPointerExitHandler;
class IPointerHoldHandler;
class IPointerUpHandler;
class IUiDescribable;
class Image;
class LayoutElement;
class LayoutGroup;
class LayoutRebuilder;
class LayoutUtility;
class Mask;
struct PointerEventData;
struct RaycastResult;
class RectMask2D;
struct RectOffset;
class InputField;
class RectTransform;
class RectTransformUtility;
class ScrollRect;
class Selectable;
class Slider;
class SortingLayer;
class Sprite;
class Text;
class Toggle;
class ToggleGroup;
class UIBehaviour;
// The template parameters must agree with the definition's, so the two change together.
template <class... Args>
class UIEvent;
class UiAutomation;
class UiFactory;
class UiSystem;
struct UiTapResult;
class UiTreeDump;
class UiTweens;
class VerticalLayoutGroup;

} // namespace engine
