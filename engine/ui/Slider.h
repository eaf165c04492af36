#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between minValue and maxValue, shown by stretching fillRect and
// moving handleRect along the slider; pressing or dragging on it sets the
// value from the pointer's place (while interactable). Bars that only show a
// value (health, progress) set interactable off or use no handle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    Direction direction() const { return _direction; }
    void SetDirection(Direction direction);
    float minValue() const { return _minValue; }
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    // Clamped to the range (and rounded with whole numbers).
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // Places the fill and handle for the current value.
    void UpdateVisuals();

protected:
    void OnEnable() override;
    const char* DumpKind() const override { return "Slider"; }
    void DescribeValue(std::string& out) const override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

} // namespace engine
