#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the children in cells of one size, filling rows (or columns) from
// the start corner. The number of columns comes from the constraint, or,
// when flexible, from how many cells fit the group's width; the grid as a
// whole sits in the group by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { Set(_startCorner, corner); }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { Set(_startAxis, axis); }
    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Set(_spacing, spacing); }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { Set(_constraint, constraint); }
    // At least 1.
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Set(_constraintCount, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    int FittingCells(int axis) const;

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{0.0f, 0.0f};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
