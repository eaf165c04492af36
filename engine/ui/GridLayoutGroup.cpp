/*
 * Reports how much room a grid of equal cells needs, then places the children in it. The
 * horizontal pass only gives the children their anchors and size; the vertical pass works out
 * columns and rows and sets both coordinates. With a flexible constraint the row count follows
 * from the group's current width, so the width has to be settled before the vertical input is
 * calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 children at 3 per line give (7 + 2) /
// 3 = 3 lines.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
} // namespace

int GridLayoutGroup::FittingCells(int axis) const {
    const float step = _cellSize[axis] + _spacing[axis];
    if (step <= 0.0f) {
        return INT_MAX;
    }
    // One spacing is added because n cells have only n - 1 gaps. With 320 of room, cells of 100
    // and spacing 10, 330 / 110 gives 3 cells; the small extra keeps rounding from turning that
    // into 2.
    const float room = OwnSize()[axis] - PaddingAlong(axis) + _spacing[axis] + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns, while the minimum stays at
        // one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = PaddingAlong(0);
    const float step = _cellSize.x + _spacing.x;
    // The step counts a gap after every column, so the last one is taken off: 3 columns of 100
    // with spacing 10 need 320 plus padding. The -1 states no opinion on flexible width.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - _spacing.x,
                          padding + step * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        rows = CeilDiv(count, FittingCells(0));
    }
    const float size = PaddingAlong(1) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    // Minimum and preferred height are equal, as the row count is already decided here.
    SetLayoutInputForAxis(size, size, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Cells hang from the top-left corner; their places are set with the
        // vertical pass, once both directions are known.
        for (RectTransform* child : children) {
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    // Besides having nothing to place, an empty grid would give the clamps below an upper bound of
    // 0, under their lower bound of 1.
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    // Relies on the numeric values of Corner: the remainder picks left or right, the quotient
    // upper or lower. LowerLeft is 2, which gives 0 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perLine = 0;
    int usedColumns = 0;
    int usedRows = 0;
    if (_startAxis == Axis::Horizontal) {
        perLine = columns;
        // Counts only columns that get a child, so the alignment works on the visible block: 2
        // children in a grid of 5 columns use 2.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required(static_cast<float>(usedColumns) * _cellSize.x +
                               static_cast<float>(usedColumns - 1) * _spacing.x,
                           static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (_startAxis == Axis::Horizontal) {
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors the index within the used columns: with 3 of them, child 3 of a row-wise grid
        // starts at column 0 of row 1 and moves to column 2.
        if (cornerX == 1) {
            x = usedColumns - 1 - x;
        }
        if (cornerY == 1) {
            y = usedRows - 1 - y;
        }
        RectTransform* child = children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

} // namespace engine
