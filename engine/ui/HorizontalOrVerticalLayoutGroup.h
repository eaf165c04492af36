#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Stacks the children in a row or a column, `spacing` apart.
//   childControlWidth/Height   the group sets the children's sizes (from their
//                              minimum, preferred and flexible sizes); off:
//                              children keep their own size on that axis
//   childForceExpandWidth/Height  every child counts as flexible, so spare
//                              space is shared out instead of left over
// Along the stacking axis children get their preferred size (down to their
// minimum when space is short) plus a share of the spare space by
// flexibility; across it they fill the group, or sit by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }
    bool childForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool value) { Set(_expandWidth, value); }
    bool childForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool value) { Set(_expandHeight, value); }
    bool childControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool value) { Set(_controlWidth, value); }
    bool childControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool value) { Set(_controlHeight, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform* child, int axis, bool control, bool expand) const;

    float _spacing = 0.0f;
    bool _expandWidth = true;
    bool _expandHeight = true;
    bool _controlWidth = true;
    bool _controlHeight = true;
};

} // namespace engine
