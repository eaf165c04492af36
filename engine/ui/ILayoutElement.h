#pragma once

namespace engine {

// A component that tells layout groups and size fitters how large its object
// wants to be. A value below zero means "no opinion"; of several components
// on one object the one with the highest layoutPriority that has an opinion
// wins (ties: the largest value).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the values of that axis are read in a layout pass
    // (children before their parents).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets sizes and positions in a layout pass (parents before
// their children; on one object the self controllers first).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children: a layout under it is redone from the outermost group.
class ILayoutGroup : public ILayoutController {};

// Controls its own object's size.
class ILayoutSelfController : public ILayoutController {};

// An element a parent layout group leaves alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
