#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes set by hand for a layout group's child, overriding what its image
// or text would ask for (priority 1). A value below zero leaves that size to
// the other components; ignoreLayout takes the element out of its parent's
// layout altogether. Every change redoes the layout it is part of.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { Set(_ignoreLayout, value); }
    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    int layoutPriority() const override { return _priority; }
    void SetLayoutPriority(int value) { Set(_priority, value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _priority = 1;
};

} // namespace engine
