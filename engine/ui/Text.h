#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Style flags of a label (combine with |).
namespace FontStyles {
inline constexpr int Normal = 0;
inline constexpr int Bold = 1;
inline constexpr int Italic = 2;
inline constexpr int Underline = 4;
inline constexpr int LowerCase = 8;
inline constexpr int UpperCase = 16;
inline constexpr int SmallCaps = 32;
inline constexpr int Strikethrough = 64;
} // namespace FontStyles

// A text label. The game's rich labels and plain ones are this one component
// (TMP_Text and TextMeshProUGUI name it too). Nothing is drawn; the preferred
// size a layout reads is estimated from the text: every character is half
// the font size wide and a line is 1.2 font sizes high (rich-text tags count
// nothing), with word wrapping at the label's width when it has one.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    Font* font() const { return _font.Get(); }
    void SetFont(Font* font);
    // "" without a font.
    std::string fontName() const;
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    int fontStyle() const { return _fontStyle; }
    void SetFontStyle(int styles);
    bool bold() const { return (_fontStyle & FontStyles::Bold) != 0; }
    void SetBold(bool bold);
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool enableWordWrapping = true;
    float lineSpacing = 1.0f;

    // The text as shown: tags taken out when rich text is on.
    std::string GetParsedText() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    void DescribeForDump(std::string& out) const override;

private:
    float HeightFor(float width) const;
    // Characters per line of the shown text, worked out once per text.
    const std::vector<size_t>& LineLengths() const;

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 36.0f;
    int _fontStyle = FontStyles::Normal;
    mutable std::vector<size_t> _lineLengths;
    mutable std::string _measuredText;
    mutable bool _measuredRich = false;
    mutable bool _measured = false;
};

using TMP_Text = Text;
using TextMeshProUGUI = Text;

} // namespace engine
