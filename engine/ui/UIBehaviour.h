#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

namespace engine {

// The base of the UI components. A UI element carries a RectTransform: one
// is put in place of a plain Transform when the component wakes, but objects
// that never wake (templates) should get theirs first (UiFactory does).
class UIBehaviour : public MonoBehaviour {
public:
    // Null while the object has a plain Transform.
    RectTransform* rectTransform() const;
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    void Awake() override;
    // The UI service of the object's engine (created on first use).
    UiSystem& Ui() const;
};

// A component that adds its state to the UI tree dump (UiTreeDump), e.g.
// ` [Button off]` or ` "Play"`; each piece starts with a space.
class IUiDescribable {
public:
    virtual ~IUiDescribable() = default;
    virtual void DescribeForDump(std::string& out) const = 0;
};

} // namespace engine
