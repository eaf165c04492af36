#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Game::Meta::Shop {

// A button of a shop's category bar: its idle and selected looks, and a
// button that takes taps only while it is not the selected one.
class ShopCategoryButtonBase : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _idle;
    engine::Ref<engine::GameObject> _selected;
    engine::Ref<engine::Button> _button;

    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }

    virtual void OnButtonClicked() {}

protected:
    void Awake() override { Connect(); }
    void Start() override { Connect(); }
    void OnDestroy() override;

private:
    // A template's button is set after the component wakes; the copies made
    // from it wake with it set.
    void Connect();

    bool _isSelected = false;
    engine::Transient<kit::Disposable> _click;
    engine::Transient<bool> _connected;
};

} // namespace Game::Meta::Shop
