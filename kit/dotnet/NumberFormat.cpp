/*
 * Writes integers and reals as text from a format string, either a letter with an optional
 * precision such as "N2" or a custom pattern such as "#,##0.00". The public functions wrap the
 * number in a Value and Dispatch picks the path by the format. Apart from D and X, finite values
 * become a NumberBuffer of decimal digits and a scale, which is rounded where the format asks for
 * it and then written out. Rounding has to come before any output, since it can add an integer
 * digit or clear the sign. A letter format that does not suit the value logs an error and falls
 * back to G.
 */
#include "kit/dotnet/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kit/core/Log.h"
#include "kit/dotnet/DoubleDigits.h"

namespace kit {

namespace {

// Float is kept apart from Double although both are stored as a double, because it decides how
// many digits are taken: 7 or 15 by default.
enum class Source { Double, Float, Integer };

// The value in the form every format works on: significant digits without
// leading or trailing zeros (empty for zero) and a decimal scale, so that the
// value is 0.d1d2d3... * 10^scale.
struct NumberBuffer {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    int Length() const { return static_cast<int>(digits.size()); }
    // Positions outside the stored digits read as '0', so callers can run past either end: 1200 is
    // stored as "12" with scale 4, and indexes 2 and 3 supply its zeros.
    char DigitAt(int index) const { return index >= 0 && index < Length() ? digits[index] : '0'; }
};

// One number on its way to Dispatch. `source` tells which fields count: `real` for the two real
// kinds, sign, magnitude and width for integers. Keeping the magnitude unsigned lets one type hold
// both the int64_t minimum and the uint64_t maximum.
struct Value {
    Source source = Source::Double;
    double real = 0.0; // Double and Float
    bool negative = false; // Integer
    uint64_t magnitude = 0; // Integer
    int bytes = 8;          // Integer: the width of its type, for hexadecimal
};

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// Dropping trailing zeros leaves the value unchanged, because the scale counts from the front. A
// buffer left without digits is reset to the single form of zero, scale 0 and no sign, which the
// writers rely on.
void TrimTrailingZeros(NumberBuffer& n) {
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        n.scale = 0;
        n.negative = false;
    }
}

// The first `precision` significant digits of a real, halves away from zero
// on the exact value, as the runtime takes them before any format rounds.
NumberBuffer FromReal(double value, int precision) {
    NumberBuffer n;
    // Negative zero also compares equal to 0.0, so it leaves here as plain zero without a sign.
    if (value == 0.0) {
        return n;
    }
    n.negative = value < 0.0;
    DoubleDigits::Digits digits = DoubleDigits::ToDigits(value, precision);
    n.digits = std::move(digits.digits);
    n.scale = digits.scale;
    TrimTrailingZeros(n);
    return n;
}

// The round-trip form: the short digits (15 for a double, 7 for a float) when
// the runtime's own parser reads them back to the value, else 17 or 9. The
// parser is the runtime's, with its slightly lossy scaling, so a value whose
// short form is read back a unit off gets the long form, and a few values
// whose short form a correct parser would read a unit off keep the short one
// (0.84551240822557006 is written "0.84551240822557"). Saved texts were
// written this way, so it stays.
NumberBuffer RoundTripBuffer(double value, bool single, int& maxDigits) {
    const int shortDigits = single ? kFloatDigits : kDoubleDigits;
    const DoubleDigits::Digits digits = DoubleDigits::ToDigits(value, shortDigits);
    const double back = DoubleDigits::FromDigits(digits.digits, digits.scale, false);
    // The digits carry no sign, so the comparison uses the absolute value. For a float both sides
    // are narrowed first, since the short form need not give back the same double.
    const bool readsBack = single ? static_cast<float>(back) == static_cast<float>(std::fabs(value)) : back == std::fabs(value);
    maxDigits = readsBack ? shortDigits : shortDigits + 2;
    if (!readsBack) {
        return FromReal(value, maxDigits);
    }
    NumberBuffer n;
    n.negative = value < 0.0;
    n.digits = digits.digits;
    n.scale = digits.scale;
    TrimTrailingZeros(n);
    return n;
}

NumberBuffer FromInteger(const Value& v) {
    NumberBuffer n;
    if (v.magnitude == 0) {
        return n;
    }
    n.negative = v.negative;
    n.digits = std::to_string(v.magnitude);
    // The scale is the digit count before trimming: 1200 has scale 4 and then keeps the digits
    // "12".
    n.scale = n.Length();
    TrimTrailingZeros(n);
    return n;
}

int DefaultDigits(const Value& v) {
    return v.source == Source::Float ? kFloatDigits : kDoubleDigits;
}

// How many digits the runtime takes of a real for a format: the default 15
// (7 for a float), or 17 (9) for G beyond 15 (7) digits and E beyond 14 (6).
int RealPrecision(const Value& v, char letter, int precision) {
    const bool single = v.source == Source::Float;
    const int base = single ? kFloatDigits : kDoubleDigits;
    if ((letter == 'G' || letter == 'g') && precision > base) {
        return base + 2;
    }
    // E writes one digit before the point besides its decimals, so its threshold is one lower than
    // that of G: E14 needs 15 digits and still fits, E15 takes 17.
    if ((letter == 'E' || letter == 'e') && precision > base - 1) {
        return base + 2;
    }
    return base;
}

NumberBuffer MakeBuffer(const Value& v, int precision) {
    if (v.source == Source::Integer) {
        return FromInteger(v);
    }
    return FromReal(v.real, precision);
}

// Keeps `pos` digits, halves away from zero; zero loses its sign.
void RoundNumber(NumberBuffer& n, int pos) {
    std::string& d = n.digits;
    const int length = n.Length();
    // `pos` may lie outside the digits. Beyond the end nothing is rounded; below zero the whole
    // value lies under the last place kept and becomes zero, as 0.05 does with no decimals (scale
    // -1, pos -1).
    int i = pos < 0 ? 0 : (pos < length ? pos : length);
    if (i == pos && i < length && d[i] >= '5') {
        // Nines turn to zero when one is carried into them, so they are cut off and the digit
        // before them goes up.
        while (i > 0 && d[i - 1] == '9') {
            --i;
        }
        if (i > 0) {
            ++d[i - 1];
        } else {
            // The carry ran out at the front, so the value becomes a single 1 one place higher:
            // 9.96 to one decimal has digits "996" and scale 1, and ends as "1" with scale 2,
            // written "10.0". The same branch turns 0.5 with no decimals into 1.
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') {
            --i;
        }
    }
    d.resize(static_cast<size_t>(i));
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
}

void AppendGrouped(std::string& out, const std::string& integerDigits) {
    const size_t length = integerDigits.size();
    for (size_t i = 0; i < length; ++i) {
        out += integerDigits[i];
        // A comma follows a digit when a multiple of three digits is still to come: in 1234567
        // that is after the 1, with six left, and after the 4, with three left.
        const size_t remaining = length - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    }
}

// Writes plain notation from a buffer that is already rounded; digits beyond `decimals` would
// simply be cut off. The scale tells where the point falls, and a scale of zero or less means
// there is no integer part, so a single 0 stands there.
void AppendFixed(std::string& out, const NumberBuffer& n, int decimals, bool grouping) {
    if (n.scale > 0) {
        std::string integerDigits;
        for (int i = 0; i < n.scale; ++i) {
            integerDigits += n.DigitAt(i);
        }
        if (grouping) {
            AppendGrouped(out, integerDigits);
        } else {
            out += integerDigits;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // A negative scale makes the first indexes negative, and these read as '0': 0.05 has
            // digit "5" and scale -1, so its two decimals are '0' and '5'.
            out += n.DigitAt(n.scale + i);
        }
    }
}

// Writes the letter, a sign in either case, and the exponent padded to `minDigits`. A longer
// exponent is written in full: with a minimum of two, 5 becomes "E+05" and 100 becomes "E+100".
void AppendExponent(std::string& out, int exponent, char letter, int minDigits) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else {
        out += '+';
    }
    std::string text = std::to_string(exponent);
    for (int i = static_cast<int>(text.size()); i < minDigits; ++i) {
        out += '0';
    }
    out += text;
}

void AppendGeneral(std::string& out, const NumberBuffer& n, int maxDigits, char exponentLetter) {
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation is kept down to scale -3: 0.0001 is written out, while 0.00001 has scale -4
    // and becomes "1E-05". At the upper end 1e15 has scale 16, more than the 15 digits of a
    // double, and becomes "1E+15".
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int index = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) {
            out += index < n.Length() ? n.digits[index++] : '0';
        }
    } else {
        out += '0';
    }
    // The point is written when digits are left over or zeros must come before them, so whole
    // numbers get none. The loop then writes the zeros between the point and the first digit:
    // 0.001 has scale -2 and gets two.
    if (index < n.Length() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) {
            out += '0';
        }
        while (index < n.Length()) {
            out += n.digits[index++];
        }
    }
    if (scientific) {
        AppendExponent(out, n.scale - 1, exponentLetter, 2);
    }
}

// Recognises a letter alone or with one or two digits; false sends the format to the custom path,
// as for "0.00" or "G100". A precision of -1 means none was given, which F and others must tell
// from an explicit 0. Empty text counts as G.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    precision = -1;
    if (format.empty()) {
        letter = 'G';
        return true;
    }
    const char first = format[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) || format.size() > 3) {
        return false;
    }
    letter = first;
    if (format.size() == 1) {
        return true;
    }
    int value = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return false;
        }
        value = value * 10 + (format[i] - '0');
    }
    precision = value;
    return true;
}

std::string FormatGeneralValue(const Value& v, int precision, char exponentLetter) {
    NumberBuffer n;
    int maxDigits = 0;
    if (v.source == Source::Integer) {
        n = FromInteger(v);
        if (precision <= 0) {
            // Integers print every digit in G; only an explicit precision rounds them.
            maxDigits = n.scale > 0 ? n.scale : 1;
        } else {
            maxDigits = precision;
            // Here an integer can lose digits: 1234 with "G2" is rounded to "12" with scale 4,
            // which exceeds 2, so it is written "1.2E+03".
            RoundNumber(n, precision);
        }
    } else {
        // The digits are taken first and rounded to the precision afterwards,
        // halves away from zero: 2.5 with "G1" is "3", and 1.005 (stored just
        // below) with "G3" is "1.01" because its 15 digits are 1.00500...
        const int taken = RealPrecision(v, 'G', precision);
        n = FromReal(v.real, taken);
        // Zero counts as no precision, so "G0" writes the same as "G".
        maxDigits = precision <= 0 ? DefaultDigits(v) : precision;
        if (precision > 0) {
            RoundNumber(n, precision);
        }
    }
    std::string out = n.negative ? "-" : "";
    AppendGeneral(out, n, maxDigits, exponentLetter);
    return out;
}

// ---- custom formats ----------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
            }
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// The sign takes three bytes in UTF-8, so callers that match it must skip two more. The casts
// matter because plain char may be signed and would then never equal 0xE2.
bool IsPerMille(std::string_view s, size_t i) {
    return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xE2 && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
           static_cast<unsigned char>(s[i + 2]) == 0xB0;
}

// What one section of a custom format asks for, gathered by Analyze before Emit writes a
// character. Positions count digit placeholders, not characters, so literals in between do not
// shift them.
struct SectionInfo {
    int digitCount = 0;          // every placeholder
    int decimalPos = -1;         // placeholders before the point
    int firstZero = -1;          // index of the first '0'
    int lastZeroEnd = 0;         // index after the last '0'
    bool grouping = false;
    int scaleAdjust = 0;         // powers of ten added by %, per mille and scaling commas
    bool scientific = false;     // an exponent part ("E+0", "e-00", "E0")
};

// "E" or "e" followed by "0", "+0" or "-0" starts an exponent part; anything
// else is a literal letter.
bool IsExponentAt(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || (s[i] != 'E' && s[i] != 'e')) {
        return false;
    }
    const char next = s[i + 1];
    return next == '0' || ((next == '+' || next == '-') && i + 2 < s.size() && s[i + 2] == '0');
}

// Goes through the section once to count placeholders and find the point, since Emit needs to know
// how many integer places there are before it writes the first. Quoted text, escaped characters
// and exponent zeros are skipped, so a '0' among them is not taken for a placeholder.
SectionInfo Analyze(std::string_view s) {
    SectionInfo info;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '#') {
            ++info.digitCount;
        } else if (c == '0') {
            if (info.firstZero < 0) {
                info.firstZero = info.digitCount;
            }
            ++info.digitCount;
            info.lastZeroEnd = info.digitCount;
        } else if (c == '.') {
            if (info.decimalPos < 0) {
                info.decimalPos = info.digitCount;
            }
        } else if (c == ',') {
            // A comma counts if a placeholder stands before it and no point does. Commas in a row
            // at one position are counted together; a later comma at another position shows that
            // the earlier one stood between digits and meant grouping.
            if (info.digitCount > 0 && info.decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == info.digitCount) {
                        ++thousandCount;
                        continue;
                    }
                    info.grouping = true;
                }
                thousandPos = info.digitCount;
                thousandCount = 1;
            }
        } else if (IsExponentAt(s, i)) {
            // The exponent's zeros are no digit placeholders.
            ++i;
            if (s[i] == '+' || s[i] == '-') {
                ++i;
            }
            while (i + 1 < s.size() && s[i + 1] == '0') {
                ++i;
            }
            info.scientific = true;
        } else if (c == '%') {
            info.scaleAdjust += 2;
        } else if (IsPerMille(s, i)) {
            info.scaleAdjust += 3;
            i += 2;
        } else if (c == '\'' || c == '"') {
            for (++i; i < s.size() && s[i] != c; ++i) {
            }
        } else if (c == '\\') {
            ++i;
        }
    }
    if (info.decimalPos < 0) {
        info.decimalPos = info.digitCount;
    }
    if (thousandPos >= 0) {
        // Commas right before the point, or at the end of the integer part, divide by a thousand
        // each: "0,," gives -6. In "#,##0" the comma has position 1 of 4, so it asks for grouping
        // instead.
        if (thousandPos == info.decimalPos) {
            info.scaleAdjust -= thousandCount * 3;
        } else {
            info.grouping = true;
        }
    }
    return info;
}

// Writes one section with its literals. `value` must already be scaled and rounded to the
// placeholders of this section, since digits are picked here and not rounded again.
std::string Emit(std::string_view s, const SectionInfo& info, const NumberBuffer& value, bool writeSign) {
    std::string out = writeSign ? "-" : "";
    // With an exponent the integer placeholders take exactly that many
    // digits and the exponent makes up the rest.
    NumberBuffer n = value;
    int exponent = 0;
    bool exponentPending = info.scientific;
    if (info.scientific && !n.IsZero()) {
        // The integer part is made as wide as the placeholders before the point: 1234 in "0.00E+0"
        // is rounded to "123" with scale 4, the exponent becomes 3, the scale 1, and the text
        // "1.23E+3". Zero keeps the exponent 0.
        exponent = n.scale - info.decimalPos;
        n.scale = info.decimalPos;
    }

    // Integer digits, padded to the placeholders from the first '0' on; digits
    // beyond the placeholders all come out at the first one.
    std::string integerDigits;
    for (int i = 0; i < n.scale; ++i) {
        integerDigits += n.DigitAt(i);
    }
    // Places from the first '0' up to the point must be filled: "#00" has its first zero at index
    // 1 of 3, so 5 is padded to "05".
    const int minInteger = info.firstZero >= 0 && info.firstZero < info.decimalPos ? info.decimalPos - info.firstZero : 0;
    if (static_cast<int>(integerDigits.size()) < minInteger) {
        integerDigits.insert(0, static_cast<size_t>(minInteger) - integerDigits.size(), '0');
    }
    const int integerLength = static_cast<int>(integerDigits.size());
    // Positive when there are more digits than places, negative when the first places stay empty.
    const int extra = integerLength - info.decimalPos;

    const int minFraction = info.lastZeroEnd > info.decimalPos ? info.lastZeroEnd - info.decimalPos : 0;
    const int significantFraction = n.Length() - n.scale > 0 ? n.Length() - n.scale : 0;
    // Places up to the last '0' are always shown and later ones just as far as digits reach: in
    // "0.0#" the value 1 shows one decimal and 1.25 shows two.
    const int shownFraction = significantFraction > minFraction ? significantFraction : minFraction;

    auto emitIntegerDigit = [&](int index) {
        out += integerDigits[static_cast<size_t>(index)];
        const int remaining = integerLength - 1 - index;
        if (info.grouping && remaining > 0 && remaining % 3 == 0) {
            out += ',';
        }
    };

    int placeholder = 0;
    bool inFraction = false;
    bool pointSeen = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '0' || c == '#') {
            if (!inFraction) {
                if (placeholder == 0 && extra > 0) {
                    // The first placeholder takes the surplus digits as well as its own: 12345 in
                    // "00" writes 1234 here and leaves the 5 for the second place.
                    for (int k = 0; k <= extra; ++k) {
                        emitIntegerDigit(k);
                    }
                } else {
                    const int index = placeholder + extra;
                    // With fewer digits than places the index starts below zero, and those '#'
                    // places print nothing.
                    if (index >= 0 && index < integerLength) {
                        emitIntegerDigit(index);
                    }
                }
            } else {
                const int index = placeholder - info.decimalPos;
                if (index < shownFraction) {
                    out += n.DigitAt(n.scale + index);
                }
            }
            ++placeholder;
        } else if (c == '.') {
            if (!pointSeen) {
                pointSeen = true;
                inFraction = true;
                // Without decimals to show the point is left out too, so 2 in "0.##" is "2".
                if (shownFraction > 0) {
                    out += '.';
                }
            }
        } else if (c == ',') {
            // grouping or scaling, never printed as such
        } else if (exponentPending && IsExponentAt(s, i)) {
            exponentPending = false;
            const char letter = c;
            ++i;
            bool alwaysSign = false;
            if (s[i] == '+' || s[i] == '-') {
                // A '+' in the format writes the sign of a positive exponent as well; with '-' or
                // no sign just a negative exponent gets one. The number of zeros is the minimum
                // width, so 3 in "E+00" becomes "E+03".
                alwaysSign = s[i] == '+';
                ++i;
            }
            int minDigits = 1;
            while (i + 1 < s.size() && s[i + 1] == '0') {
                ++i;
                ++minDigits;
            }
            minDigits = minDigits > 10 ? 10 : minDigits;
            out += letter;
            if (exponent < 0) {
                out += '-';
            } else if (alwaysSign) {
                out += '+';
            }
            const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
            out.append(digits.size() < static_cast<size_t>(minDigits) ? static_cast<size_t>(minDigits) - digits.size() : 0, '0');
            out += digits;
        } else if (c == '\'' || c == '"') {
            for (++i; i < s.size() && s[i] != c; ++i) {
                out += s[i];
            }
        } else if (c == '\\') {
            if (i + 1 < s.size()) {
                out += s[++i];
            }
        } else {
            out += c;
        }
    }
    return out;
}

// Picks the section by the value, scales and rounds for that section, and hands over to Emit.
// Reals are first cut to their default 15 or 7 digits, so a custom format with more places shows
// zeros after those.
std::string FormatCustom(const Value& v, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    const NumberBuffer original = MakeBuffer(v, DefaultDigits(v));
    // A missing or empty section falls back to the first one.
    auto pick = [&](size_t wanted) -> size_t {
        if (wanted > 0 && wanted < sections.size() && !sections[wanted].empty()) {
            return wanted;
        }
        return 0;
    };
    size_t section = pick(original.IsZero() ? 2 : original.negative ? 1 : 0);
    for (;;) {
        const std::string_view s = sections[section];
        const SectionInfo info = Analyze(s);
        NumberBuffer n = original;
        if (!n.IsZero()) {
            // The scaling has to come before the rounding: 0.1234 in "0.0%" gets scale 2, is
            // rounded to three digits and is written "12.3%".
            n.scale += info.scaleAdjust;
            RoundNumber(n, info.scientific ? info.digitCount : n.scale + info.digitCount - info.decimalPos);
            if (n.IsZero()) {
                // A value that rounds to zero moves to the zero section and starts again from the
                // original digits, since the new section may scale and round differently. After
                // the move `section` equals the zero section, so the loop restarts at most once.
                const size_t zeroSection = pick(2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        // The minus sign is added for the first section alone. A negative section brings its own
        // marking: -5 in "0;(0)" is written "(5)".
        return Emit(s, info, n, n.negative && section == 0);
    }
}

std::string Dispatch(const Value& v, std::string_view format) {
    // NaN and the infinities have no digits to work on, so they are answered before the format is
    // even read.
    if (v.source != Source::Integer) {
        if (std::isnan(v.real)) {
            return "NaN";
        }
        if (std::isinf(v.real)) {
            return v.real < 0 ? "-Infinity" : "Infinity";
        }
    }
    char letter = 'G';
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) {
        return FormatCustom(v, format);
    }
    switch (letter) {
    case 'G':
    case 'g':
        return FormatGeneralValue(v, precision, letter == 'g' ? 'e' : 'E');
    case 'R':
    case 'r': {
        if (v.source == Source::Integer) {
            // Leaving the switch leads to the error and the G text at the end; the other formats
            // that do not take this kind of number go the same way.
            break;
        }
        int maxDigits = 0;
        const NumberBuffer n = RoundTripBuffer(v.real, v.source == Source::Float, maxDigits);
        std::string out = n.negative ? "-" : "";
        AppendGeneral(out, n, maxDigits, 'E');
        return out;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'P':
    case 'p': {
        const bool percent = letter == 'P' || letter == 'p';
        const int decimals = precision < 0 ? 2 : precision;
        NumberBuffer n = MakeBuffer(v, DefaultDigits(v));
        // Zero must keep scale 0: with 2 added, AppendFixed would write two integer zeros, "00.00
        // %".
        if (percent && !n.IsZero()) {
            n.scale += 2;
        }
        // The digits to keep are those before the point plus the decimals: 1234.5678 with N2 has
        // scale 4, keeps six digits and becomes "1,234.57".
        RoundNumber(n, n.scale + decimals);
        std::string out = n.negative ? "-" : "";
        AppendFixed(out, n, decimals, letter != 'F' && letter != 'f');
        if (percent) {
            out += " %";
        }
        return out;
    }
    case 'E':
    case 'e': {
        const int decimals = precision < 0 ? 6 : precision;
        NumberBuffer n = v.source == Source::Integer ? FromInteger(v) : FromReal(v.real, RealPrecision(v, letter, decimals));
        // One digit stands before the point, hence the extra one to keep.
        RoundNumber(n, decimals + 1);
        std::string out = n.negative ? "-" : "";
        out += n.DigitAt(0);
        if (decimals > 0) {
            out += '.';
            for (int i = 1; i <= decimals; ++i) {
                out += n.DigitAt(i);
            }
        }
        // The scale is one more than the exponent, as the digits are read as 0.d1d2...; zero has
        // scale 0 and would otherwise show an exponent of -1.
        AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3);
        return out;
    }
    case 'X':
    case 'x':
        if (v.source == Source::Integer) {
            // The bits of the value in its own width: -1 is "FF" for an sbyte
            // and "FFFFFFFF" for an int.
            uint64_t bits = v.negative ? ~v.magnitude + 1u : v.magnitude;
            // The full width is left out because shifting a 64-bit value by 64 is undefined.
            if (v.bytes < 8) {
                bits &= (uint64_t{1} << (v.bytes * 8)) - 1u;
            }
            const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string digits;
            // Runs at least once, so zero gives "0" and not an empty text.
            do {
                digits.insert(digits.begin(), hex[bits & 15u]);
                bits >>= 4;
            } while (bits != 0);
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return digits;
        }
        break;
    case 'C':
    case 'c': {
        // The invariant currency: the generic sign, grouping, 2 decimals, and
        // negative amounts in parentheses.
        const int decimals = precision < 0 ? 2 : precision;
        NumberBuffer n = MakeBuffer(v, DefaultDigits(v));
        RoundNumber(n, n.scale + decimals);
        std::string out = n.negative ? "(\xC2\xA4" : "\xC2\xA4";
        AppendFixed(out, n, decimals, true);
        if (n.negative) {
            out += ')';
        }
        return out;
    }
    case 'D':
    case 'd':
        if (v.source == Source::Integer) {
            std::string digits = v.magnitude == 0 ? "0" : std::to_string(v.magnitude);
            // Here the precision is a minimum of digits, not counting the sign: -5 with "D3" is
            // "-005".
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return (v.negative && v.magnitude != 0 ? "-" : "") + digits;
        }
        break;
    default:
        break;
    }
    Log::Error("NumberFormat: format \"" + std::string(format) + "\" is not valid for this value; using G");
    return FormatGeneralValue(v, -1, 'E');
}

} // namespace

std::string NumberFormat::Format(double value, std::string_view format) {
    Value v;
    v.source = Source::Double;
    v.real = value;
    return Dispatch(v, format);
}

std::string NumberFormat::Format(float value, std::string_view format) {
    Value v;
    v.source = Source::Float;
    // Widening a float is exact, so no digits change; the source kind keeps the 7-digit rules in
    // force.
    v.real = value;
    return Dispatch(v, format);
}

std::string NumberFormat::FormatSigned(int64_t value, std::string_view format, int bytes) {
    Value v;
    v.source = Source::Integer;
    v.bytes = bytes;
    v.negative = value < 0;
    // Negating the int64_t minimum directly would overflow, so 1 is added first and given back
    // after the conversion: the minimum becomes 2^63 - 1 and then 2^63.
    v.magnitude = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1u : static_cast<uint64_t>(value);
    return Dispatch(v, format);
}

std::string NumberFormat::FormatUnsigned(uint64_t value, std::string_view format, int bytes) {
    Value v;
    v.source = Source::Integer;
    // The width matters for X, which cuts negative values to it; the magnitude here is never
    // negative, so `negative` keeps its default.
    v.bytes = bytes;
    v.magnitude = value;
    return Dispatch(v, format);
}

} // namespace kit
