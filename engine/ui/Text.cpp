/*
 * Holds a label's text and style and estimates the size it needs. Setters mark the layout dirty
 * only on a real change. Measuring strips the tags, splits the result into lines and caches the
 * character count of each; width and height are then computed from those counts and the current
 * font size, so a new size needs no recount.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float CharacterWidth = 0.5f; // of the font size
constexpr float LineHeight = 1.2f;     // of the font size

// Characters, not bytes: a UTF-8 continuation byte adds nothing.
size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx. "é" is the bytes C3 A9, of which only C3 is
        // counted.
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// The views point into the caller's text, which must outlive them. There is always at least one
// line: "a\n" gives "a" and "", and empty text gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

void Text::SetText(std::string text) {
    if (_text == text) {
        return;
    }
    _text = std::move(text);
    SetLayoutDirty();
}

void Text::SetFont(Font* font) {
    if (_font.Get() == font) {
        return;
    }
    _font = font;
    SetLayoutDirty();
}

std::string Text::fontName() const { return _font ? _font->name() : std::string(); }

void Text::SetFontSize(float size) {
    // Clamped before the comparison, so a negative size on a label already at 0 changes nothing.
    size = std::max(size, 0.0f);
    if (_fontSize == size) {
        return;
    }
    _fontSize = size;
    SetLayoutDirty();
}

void Text::SetFontStyle(int styles) {
    if (_fontStyle == styles) {
        return;
    }
    _fontStyle = styles;
    SetLayoutDirty();
}

void Text::SetBold(bool bold) {
    SetFontStyle(bold ? (_fontStyle | FontStyles::Bold) : (_fontStyle & ~FontStyles::Bold));
}

std::string Text::GetParsedText() const {
    if (!richText) {
        return _text;
    }
    std::string parsed;
    parsed.reserve(_text.size());
    size_t i = 0;
    while (i < _text.size()) {
        if (_text[i] == '<') {
            const size_t close = _text.find('>', i);
            // A '<' with no '>' after it is copied as ordinary text, so "1 < 2" stays whole while
            // "<b>Hi</b>" becomes "Hi".
            if (close != std::string::npos) {
                // An inline sprite stands for one character.
                if (_text.compare(i, 7, "<sprite") == 0) {
                    parsed += '*';
                }
                i = close + 1;
                continue;
            }
        }
        parsed += _text[i++];
    }
    return parsed;
}

const std::vector<size_t>& Text::LineLengths() const {
    // richText is a public field with no setter to clear the cache, so its value at the last count
    // is compared along with the text.
    if (!_measured || _measuredRich != richText || _measuredText != _text) {
        _lineLengths.clear();
        // Kept in a local because the line views refer to its characters.
        const std::string parsed = GetParsedText();
        for (std::string_view line : SplitLines(parsed)) {
            _lineLengths.push_back(CountCharacters(line));
        }
        _measuredText = _text;
        _measuredRich = richText;
        _measured = true;
    }
    return _lineLengths;
}

float Text::preferredWidth() const {
    size_t longest = 0;
    for (size_t length : LineLengths()) {
        longest = std::max(longest, length);
    }
    // The longest line decides: "Hello\nHi" at size 36 is 5 * 36 * 0.5 = 90 wide.
    return static_cast<float>(longest) * _fontSize * CharacterWidth;
}

float Text::HeightFor(float width) const {
    // Without this, empty text would measure one line high, since splitting it still yields a
    // line.
    if (_text.empty()) {
        return 0.0f;
    }
    const float charWidth = _fontSize * CharacterWidth;
    size_t lines = 0;
    for (size_t length : LineLengths()) {
        const float lineWidth = static_cast<float>(length) * charWidth;
        if (enableWordWrapping && width > 0.0f && lineWidth > width) {
            // 30 characters at size 20 are 300 wide; in a width of 120 they take ceil(2.5) = 3
            // lines, 72 high at a line spacing of 1. An empty line goes to the other branch and
            // still counts as one.
            lines += static_cast<size_t>(std::ceil(lineWidth / width));
        } else {
            ++lines;
        }
    }
    return static_cast<float>(lines) * _fontSize * LineHeight * lineSpacing;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height depends on the label's current width, so the width has to be settled first.
    // Without a RectTransform the 0 turns wrapping off.
    return HeightFor(rt ? rt->rect().width : 0.0f);
}

void Text::DescribeForDump(std::string& out) const {
    if (!enabled()) {
        return;
    }
    // One line per element, whatever the text holds.
    std::string shown;
    for (char c : _text) {
        if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    out += " \"" + shown + "\"";
    if (bold()) {
        out += " bold";
    }
    Graphic::DescribeForDump(out);
}

} // namespace engine
