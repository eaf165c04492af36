/*
 * Paints the UI into a Raster by walking the UI system's draw order once. For each graphic that is
 * switched on and not faded out, Draw works out a clip from the masks above it and a pixel box
 * from its world corners, then either blends a box or hands a label to DrawText. Button outlines
 * are collected on the way and painted last. Draw sets _screenHeight before it calls ToPixels,
 * which needs it to turn y-up screen coordinates into y-down pixels, and it starts the counts
 * afresh for each picture.
 */
#include "app/snapshots/UiSnapshotDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/snapshots/BitmapFont.h"
#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {

// Below this a box or label is not worth a pixel.
constexpr float Invisible = 0.004f;
// In picture pixels, so the drawer's scale does not change it.
constexpr int OutlineWidth = 2;

uint8_t Channel(float value) {
    // NaN passes through std::clamp unchanged and has no meaningful integer, so it is made 0
    // first. Halves round away from zero: 0.5 gives 127.5 and so 128.
    return static_cast<uint8_t>(std::lround(std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f) * 255.0f));
}

Rgb ToRgb(const engine::Color& colour) {
    return {Channel(colour.r), Channel(colour.g), Channel(colour.b)};
}

engine::Rect ScreenRectOf(const engine::RectTransform& rect) {
    // A turned or mirrored rectangle has its corners in another order, so the smallest and largest
    // x and y are searched for. The result is the upright box around it.
    const auto corners = rect.GetWorldCorners();
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const auto& corner : corners) {
        x0 = std::min(x0, corner.x);
        y0 = std::min(y0, corner.y);
        x1 = std::max(x1, corner.x);
        y1 = std::max(y1, corner.y);
    }
    return engine::Rect::MinMaxRect(x0, y0, x1, y1);
}

UiSnapshotDrawer::Pixels Intersect(const UiSnapshotDrawer::Pixels& a, const UiSnapshotDrawer::Pixels& b) {
    // Boxes that do not meet come out inverted: x 0-10 and x 20-30 give x0 = 20 and x1 = 10. Empty
    // recognises that, so test with it before drawing.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Empty(const UiSnapshotDrawer::Pixels& p) {
    return p.x0 >= p.x1 || p.y0 >= p.y1;
}

bool Clips(const engine::GameObject& object) {
    // Either kind of mask counts while it is enabled. Draw clips to the mask object's rectangle,
    // whatever shape its graphic has.
    if (const auto* mask = object.GetComponent<engine::Mask>(); mask && mask->enabled()) {
        return true;
    }
    const auto* mask = object.GetComponent<engine::RectMask2D>();
    return mask && mask->enabled();
}

// The graphic of a mask told not to show it draws no box.
bool HidesItsGraphic(const engine::GameObject& object) {
    const auto* mask = object.GetComponent<engine::Mask>();
    return mask && mask->enabled() && !mask->showMaskGraphic;
}

} // namespace

UiSnapshotDrawer::UiSnapshotDrawer(engine::Engine& engine, float scale) : _engine(engine), _scale(scale) {}

UiSnapshotDrawer::Pixels UiSnapshotDrawer::ToPixels(const engine::Rect& screen) const {
    // The clamp keeps huge coordinates within what an int can hold after rounding. Flipping y
    // swaps the edges, so yMax gives the top row: on a screen 1920 high at scale 0.5, y 0-200
    // becomes rows 860-960. The height is the one the last Draw stored, and 0 before the first.
    const auto px = [this](float v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e6f, 1.0e6f) * _scale)); };
    const float height = static_cast<float>(_screenHeight);
    return {px(screen.xMin()), px(height - screen.yMax()), px(screen.xMax()), px(height - screen.yMin())};
}

Raster UiSnapshotDrawer::Draw(const engine::GameObject* root) {
    _counts = {};
    auto& screen = _engine.Service<engine::ScreenService>();
    _screenHeight = screen.Height();
    Raster picture(static_cast<int>(std::lround(static_cast<float>(screen.Width()) * _scale)),
                   static_cast<int>(std::lround(static_cast<float>(screen.Height()) * _scale)), Background);
    const Pixels whole{0, 0, picture.Width(), picture.Height()};
    // A root that is gone or switched off gives a plain background picture with all counts at
    // zero.
    if (root && (root->IsDestroyed() || !root->activeInHierarchy())) {
        return picture;
    }
    auto& ui = _engine.Service<engine::UiSystem>();
    ui.UpdateCanvases();

    std::vector<std::pair<Pixels, bool>> outlines;
    std::unordered_set<const engine::GameObject*> outlined;
    for (const engine::DrawItem& item : ui.DrawOrder()) {
        const engine::Graphic* graphic = item.graphic;
        const engine::GameObject* object = graphic ? graphic->gameObject() : nullptr;
        if (!object || !object->activeInHierarchy() || !graphic->enabled()) {
            continue;
        }
        if (root && object != root && !object->transform()->IsChildOf(root->transform())) {
            continue;
        }
        // Tested apart from the graphic's own alpha, because a faded-out group takes the button
        // outline away too.
        const float groups = engine::CanvasGroup::Evaluate(graphic->transform()).alpha;
        if (groups <= Invisible) {
            continue;
        }
        const engine::RectTransform* rect = graphic->rectTransform();
        if (!rect) {
            continue;
        }
        Pixels clip = whole;
        // The walk starts at the parent, so a mask does not clip its own graphic. Nested masks
        // narrow the clip step by step.
        for (const engine::Transform* t = graphic->transform()->parent(); t; t = t->parent()) {
            if (const auto* parentRect = engine::RectTransform::Of(t); parentRect && Clips(*t->gameObject())) {
                clip = Intersect(clip, ToPixels(ScreenRectOf(*parentRect)));
            }
        }
        Pixels box = ToPixels(ScreenRectOf(*rect));
        // The factors multiply: a colour alpha of 0.5 in groups at 0.5 gives 0.25 when the
        // renderer's is 1. For text the product decides only whether it is drawn, as DrawText
        // paints in solid colour.
        const float alpha = graphic->color().a * graphic->canvasRendererAlpha() * groups;

        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
            if (alpha > Invisible && !text->GetParsedText().empty()) {
                DrawText(picture, *text, box, Intersect(box, clip));
                ++_counts.labels;
            }
        } else if (alpha > Invisible && !HidesItsGraphic(*object)) {
            if (const auto* image = dynamic_cast<const engine::Image*>(graphic);
                image && image->type() == engine::Image::Type::Filled) {
                // The filled part of a bar.
                const float fill = image->fillAmount();
                // One edge stays and the other moves: a box at x 100-300 filled to 0.25 becomes
                // 100-150 from origin 0, else 250-300. Filled images with another method keep
                // their full box.
                if (image->fillMethod == engine::Image::FillMethod::Horizontal) {
                    const int width = static_cast<int>(std::lround(static_cast<float>(box.x1 - box.x0) * fill));
                    if (image->fillOrigin == 0) {
                        box.x1 = box.x0 + width;
                    } else {
                        box.x0 = box.x1 - width;
                    }
                } else if (image->fillMethod == engine::Image::FillMethod::Vertical) {
                    const int height = static_cast<int>(std::lround(static_cast<float>(box.y1 - box.y0) * fill));
                    // Origin 0 is the bottom, which is the picture's larger y.
                    if (image->fillOrigin == 0) {
                        box.y0 = box.y1 - height;
                    } else {
                        box.y1 = box.y0 + height;
                    }
                }
            }
            const Pixels shown = Intersect(box, clip);
            if (!Empty(shown)) {
                picture.BlendRect(shown.x0, shown.y0, shown.x1, shown.y1, ToRgb(graphic->color()), alpha);
                ++_counts.boxes;
            }
        }
        const auto* button = object->GetComponent<engine::Selectable>();
        // Reached even when the graphic's own alpha is zero, so an invisible touch area still gets
        // an outline. The rectangle is computed again because `box` may have been cut to the
        // filled part. The set gives an object with several graphics one outline.
        if (button && button->enabled() && outlined.insert(object).second) {
            outlines.emplace_back(Intersect(ToPixels(ScreenRectOf(*rect)), clip), button->IsInteractable());
        }
    }
    // On top of everything, so a button's label does not hide its edge.
    for (const auto& [box, interactable] : outlines) {
        if (Empty(box)) {
            continue;
        }
        const Rgb colour = interactable ? ButtonOutline : DisabledButtonOutline;
        // A box thinner than the outline gets thinner strokes, which would otherwise reach outside
        // it.
        const int w = std::min(OutlineWidth, std::min(box.x1 - box.x0, box.y1 - box.y0));
        picture.FillRect(box.x0, box.y0, box.x1, box.y0 + w, colour);
        picture.FillRect(box.x0, box.y1 - w, box.x1, box.y1, colour);
        picture.FillRect(box.x0, box.y0, box.x0 + w, box.y1, colour);
        picture.FillRect(box.x1 - w, box.y0, box.x1, box.y1, colour);
        ++_counts.buttons;
    }
    return picture;
}

// `box` is the label's full rectangle and sets wrapping and alignment; `clip` only cuts the dots.
// Laying out by `clip` would make text shift and wrap anew as a mask covers it.
void UiSnapshotDrawer::DrawText(Raster& picture, const engine::Text& text, const Pixels& box, const Pixels& clip) {
    if (Empty(clip)) {
        return;
    }
    // About the height of the label's capitals.
    const int pixel = std::max(1, static_cast<int>(std::lround(text.fontSize() * _scale * 0.75f /
                                                               static_cast<float>(BitmapFont::GlyphHeight))));
    const int advance = BitmapFont::Advance * pixel;
    const int lineHeight = BitmapFont::LineHeight * pixel;
    // The last character needs no gap after it, so one dot is added back: with pixel 2 and advance
    // 12, a box 118 wide holds (118 + 2) / 12 = 10 characters. At least one keeps a narrow box
    // from wrapping at zero.
    const int perLine = std::max(1, (box.x1 - box.x0 + pixel) / advance);

    std::vector<std::string> lines;
    std::string line;
    for (const char c : text.GetParsedText()) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            continue;
        }
        // Wrapping waits for the next character, so a newline right after a full line adds no
        // blank one: at three per line, "ABC\nD" gives "ABC" and "D". Words are not kept whole.
        if (static_cast<int>(line.size()) == perLine) {
            lines.push_back(line);
            line.clear();
        }
        line += c;
    }
    lines.push_back(line);

    // Relies on the alignment values running row by row, three to a row: 5 gives column 2 and row
    // 1, which is right and middle.
    const int anchor = static_cast<int>(text.alignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    const int blockHeight = static_cast<int>(lines.size()) * lineHeight - pixel;
    int y = row == 0 ? box.y0 : row == 1 ? box.y0 + (box.y1 - box.y0 - blockHeight) / 2 : box.y1 - blockHeight;
    const Rgb colour = ToRgb(text.color());
    for (const std::string& shown : lines) {
        const int width = static_cast<int>(shown.size()) * advance - pixel;
        int x = column == 0 ? box.x0 : column == 1 ? box.x0 + (box.x1 - box.x0 - width) / 2 : box.x1 - width;
        for (const char c : shown) {
            const BitmapFont::Glyph& glyph = BitmapFont::Of(c);
            for (int gy = 0; gy < BitmapFont::GlyphHeight; ++gy) {
                for (int gx = 0; gx < BitmapFont::GlyphWidth; ++gx) {
                    // The highest of the GlyphWidth bits is the leftmost column.
                    if (!(glyph[static_cast<size_t>(gy)] & (1u << (BitmapFont::GlyphWidth - 1 - gx)))) {
                        continue;
                    }
                    // Clipped dot by dot, so a glyph on a mask's edge is cut there and not dropped
                    // whole.
                    const Pixels dot =
                        Intersect({x + gx * pixel, y + gy * pixel, x + (gx + 1) * pixel, y + (gy + 1) * pixel}, clip);
                    if (!Empty(dot)) {
                        picture.FillRect(dot.x0, dot.y0, dot.x1, dot.y1, colour);
                    }
                }
            }
            x += advance;
        }
        y += lineHeight;
    }
}

} // namespace app
