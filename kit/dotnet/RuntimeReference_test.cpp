// kit/dotnet held to the managed runtime's own answers: every line of
// tools/dotnet-reference/answers.jsonl is a case the runtime answered (see
// RuntimeReference.cs there); kit must give the same text or value. Where the
// runtime throws, kit either throws too or logs an error and takes its
// documented fallback.
#include <gtest/gtest.h>

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/Log.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/dotnet/HashSet.h"
#include "kit/dotnet/InvariantParse.h"
#include "kit/dotnet/Math.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/dotnet/SeededRandom.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/dotnet/TimeSpan.h"
#include "kit/json/testing/RuntimeAnswers.h"

namespace kit::RuntimeReference_test {
namespace {

using testing::RuntimeAnswers;
using Line = RuntimeAnswers::Line;

// ---- the answers' conventions ----------------------------------------------

double DoubleFromBits(const std::string& text) {
    // Drops the "0x" prefix and reads the rest as the raw 64-bit pattern, so 0x3FF8000000000000 is
    // 1.5. Going through bits keeps negative zero, NaN and the last binary digit, which decimal
    // text could lose.
    uint64_t bits = std::stoull(text.substr(2), nullptr, 16);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float FloatFromBits(const std::string& text) {
    // stoul returns unsigned long, whose width depends on the platform; the cast brings it to the
    // 32 bits that memcpy needs. 0x3FC00000 is 1.5f.
    auto bits = static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The inverse of DoubleFromBits. Answers are compared as text, so the prefix, the upper-case
// digits and the zero padding to 16 places are part of the result. Negative zero gives
// 0x8000000000000000 and so differs from zero.
std::string Bits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64, bits);
    return text;
}

// The float form has 8 hex digits; passing a float to the double overload would give 16 digits and
// never match.
std::string Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "0x%08" PRIX32, bits);
    return text;
}

template <typename T>
T Integer(const std::string& text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in the range of T. from_chars skips no spaces and takes no
    // plus sign, so " 5", "5x" and 300 read as int8_t all throw instead of yielding a partial
    // value.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        throw std::invalid_argument("not an integer in the answers: " + text);
    }
    return value;
}

const char* KindName(DateTimeKind kind) {
    switch (kind) {
    case DateTimeKind::Utc:
        return "Utc";
    case DateTimeKind::Local:
        return "Local";
    case DateTimeKind::Unspecified:
        break;
    }
    // Reached for Unspecified and for any value outside the three enumerators.
    return "Unspecified";
}

DateTimeKind KindOf(const std::string& name) {
    // Any name other than Utc and Local, the empty one included, reads as Unspecified.
    return name == "Utc" ? DateTimeKind::Utc : name == "Local" ? DateTimeKind::Local : DateTimeKind::Unspecified;
}

// Ticks and kind together, so two dates at the same tick still count as different when their kinds
// differ.
std::string DateText(DateTime value) { return std::to_string(value.Ticks()) + " " + KindName(value.Kind()); }

// Combines comma-separated names into one flag value: "AssumeUniversal,AdjustToUniversal" sets
// both. Names are matched exactly, with no trimming, and at() throws on an unknown one. Empty text
// is also an unknown name, so no flags must be written as "None".
DateTimeStyles StylesOf(const std::string& names) {
    static const std::map<std::string, DateTimeStyles> byName = {
        {"None", DateTimeStyles::None},
        {"AdjustToUniversal", DateTimeStyles::AdjustToUniversal},
        {"AssumeLocal", DateTimeStyles::AssumeLocal},
        {"AssumeUniversal", DateTimeStyles::AssumeUniversal},
        {"RoundtripKind", DateTimeStyles::RoundtripKind},
    };
    DateTimeStyles styles = DateTimeStyles::None;
    size_t start = 0;
    while (start <= names.size()) {
        size_t comma = names.find(',', start);
        std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        styles = styles | byName.at(name);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return styles;
}

// ---- kit's answer to each kind of case ---------------------------------------

using Answerer = std::function<std::string(const Line&)>;

// T sets both the range accepted from the answers and the byte width handed to the formatter,
// which is why each integer width has its own instance.
template <typename T>
Answerer FormatInteger() {
    return [](const Line& l) { return NumberFormat::Format(Integer<T>(l.Input(0)), l.Input(1)); };
}

std::string Composite(const Line& l) {
    const std::string& pattern = l.Input(0);
    // Three fields are not arguments: the operation name, the pattern and the answer.
    const size_t count = l.fields.size() - 3;
    // Sized once before the loop, because string arguments are views into these elements. Growing
    // the vector while looping could move the strings and leave earlier views dangling; it must
    // also outlive the FormatList call.
    std::vector<std::string> texts(count);
    std::vector<FormatArg> args;
    for (size_t i = 0; i < count; ++i) {
        const std::string& arg = l.Input(i + 1);
        // The first character is the type tag and the second a separator, so the value starts at
        // index 2. The tag decides the C++ type passed on, and an unlisted tag means a string.
        texts[i] = arg.substr(2);
        const std::string& v = texts[i];
        switch (arg[0]) {
        case 'i': args.emplace_back(Integer<int32_t>(v)); break;
        case 'l': args.emplace_back(Integer<int64_t>(v)); break;
        case 'u': args.emplace_back(Integer<uint32_t>(v)); break;
        case 'U': args.emplace_back(Integer<uint64_t>(v)); break;
        case 'd': args.emplace_back(DoubleFromBits(v)); break;
        case 'f': args.emplace_back(FloatFromBits(v)); break;
        case 'b': args.emplace_back(v == "true" || v == "True"); break;
        case 'c': args.emplace_back(v[0]); break;
        default: args.emplace_back(std::string_view(texts[i])); break;
        }
    }
    return StringFormat::FormatList(pattern, args.data(), args.size());
}

std::string Round(const Line& l) {
    const double value = DoubleFromBits(l.Input(0));
    const MidpointRounding mode = l.Input(2) == "AwayFromZero" ? MidpointRounding::AwayFromZero : MidpointRounding::ToEven;
    // An empty digits field selects the overload without a digit count. The result goes back as
    // bits, so a difference in the last place or in the sign of zero still counts.
    if (l.Input(1).empty()) {
        return Bits(Math::Round(value, mode));
    }
    return Bits(Math::Round(value, Integer<int>(l.Input(1)), mode));
}

// Replays a small script of calls on one generator and joins the results with spaces. For
// "Next(10)*3;NextDouble" it draws three numbers below 10 and then a double. The generator is
// shared by the whole script, so each result depends on all the draws before it and the calls must
// run in the order written.
std::string Draw(const Line& l) {
    SeededRandom rng(Integer<int32_t>(l.Input(0)));
    std::string out;
    auto add = [&](const std::string& text) {
        if (!out.empty()) {
            out += ' ';
        }
        out += text;
    };
    const std::string& calls = l.Input(1);
    size_t start = 0;
    while (start < calls.size()) {
        size_t end = calls.find(';', start);
        std::string call = calls.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? calls.size() : end + 1;
        int repeat = 1;
        // The repeat count has to come off first: the argument parsing below takes the last
        // character of the call to be the closing bracket.
        if (size_t star = call.find('*'); star != std::string::npos) {
            repeat = Integer<int>(call.substr(star + 1));
            call = call.substr(0, star);
        }
        std::vector<int32_t> a;
        if (size_t open = call.find('('); open != std::string::npos) {
            // Length minus the position of the bracket minus 2 leaves what is between the
            // brackets. "Next(1,10)" has 10 characters and its bracket at 4, so 4 characters
            // remain: "1,10". A call without arguments is written without brackets, as an empty
            // list would fail in Integer.
            std::string list = call.substr(open + 1, call.size() - open - 2);
            call = call.substr(0, open);
            size_t from = 0;
            while (from <= list.size()) {
                size_t comma = list.find(',', from);
                a.push_back(Integer<int32_t>(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
                if (comma == std::string::npos) {
                    break;
                }
                from = comma + 1;
            }
        }
        for (int i = 0; i < repeat; ++i) {
            if (call == "Next" && a.empty()) {
                add(std::to_string(rng.Next()));
            } else if (call == "Next" && a.size() == 1) {
                add(std::to_string(rng.Next(a[0])));
            } else if (call == "Next") {
                add(std::to_string(rng.Next(a[0], a[1])));
            } else if (call == "NextDouble") {
                add(Bits(rng.NextDouble()));
            } else if (call == "NextBytes") {
                std::vector<uint8_t> buffer(static_cast<size_t>(a[0]));
                rng.NextBytes(buffer.data(), a[0]);
                std::string hex;
                for (uint8_t b : buffer) {
                    char pair[3];
                    std::snprintf(pair, sizeof pair, "%02X", b);
                    hex += pair;
                }
                // An empty buffer still gives a visible token, so the number of results keeps
                // matching the number of calls.
                add(hex.empty() ? "-" : hex);
            } else {
                throw std::invalid_argument("unknown call " + call);
            }
        }
    }
    return out;
}

std::string DateOp(const Line& l) {
    const DateTime date(Integer<int64_t>(l.Input(0)), KindOf(l.Input(1)));
    const std::string& op = l.Input(2);
    // The operation and its argument share one field, as in "AddDays 1.5". Without a space the
    // whole field is the name and the argument stays 0.
    const size_t space = op.find(' ');
    const std::string name = op.substr(0, space);
    const double arg = space == std::string::npos ? 0.0 : std::stod(op.substr(space + 1));
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (name == "AddMilliseconds") return DateText(date.AddMilliseconds(arg));
    if (name == "AddSeconds") return DateText(date.AddSeconds(arg));
    if (name == "AddMinutes") return DateText(date.AddMinutes(arg));
    if (name == "AddHours") return DateText(date.AddHours(arg));
    if (name == "AddDays") return DateText(date.AddDays(arg));
    // Months and years take whole numbers, so the parsed double is cut toward zero here.
    if (name == "AddMonths") return DateText(date.AddMonths(static_cast<int>(arg)));
    if (name == "AddYears") return DateText(date.AddYears(static_cast<int>(arg)));
    if (name == "ToUniversalTime") return DateText(date.ToUniversalTime());
    if (name == "ToLocalTime") return DateText(date.ToLocalTime());
    if (name == "ToUnixTimeSeconds") return std::to_string(date.ToUnixTimeSeconds());
    if (name == "ToUnixTimeMilliseconds") return std::to_string(date.ToUnixTimeMilliseconds());
    // Indexes the names by the enum's number, which relies on Sunday being 0.
    if (name == "DayOfWeek") return days[static_cast<int>(date.DayOfWeek())];
    if (name == "DayOfYear") return std::to_string(date.DayOfYear());
    if (name == "Date") return DateText(date.Date());
    if (name == "TimeOfDay") return std::to_string(date.TimeOfDay().Ticks());
    throw std::invalid_argument("unknown date operation " + op);
}

std::string SpanFrom(const Line& l) {
    const double value = DoubleFromBits(l.Input(0));
    const std::string& unit = l.Input(1);
    TimeSpan span;
    if (unit == "FromDays") span = TimeSpan::FromDays(value);
    else if (unit == "FromHours") span = TimeSpan::FromHours(value);
    else if (unit == "FromMinutes") span = TimeSpan::FromMinutes(value);
    else if (unit == "FromSeconds") span = TimeSpan::FromSeconds(value);
    else span = TimeSpan::FromMilliseconds(value);
    return std::to_string(span.Ticks());
}

std::string ParseNumber(const Line& l) {
    const std::string& text = l.Input(0);
    const std::string& type = l.Input(1);
    // The argument is a zero of the wanted type: its type picks the TryParse overload, and the
    // same variable receives the result.
    auto integer = [&](auto value) { return InvariantParse::TryParse(text, value) ? std::to_string(value) : "fail"; };
    if (type == "int32") return integer(int32_t{});
    if (type == "int64") return integer(int64_t{});
    if (type == "uint32") return integer(uint32_t{});
    if (type == "uint64") return integer(uint64_t{});
    if (type == "float") {
        float value = 0;
        return InvariantParse::TryParse(text, value) ? Bits(value) : "fail";
    }
    if (type == "double") {
        double value = 0;
        return InvariantParse::TryParse(text, value) ? Bits(value) : "fail";
    }
    // Every type name not handled above is read as a bool, written the way the runtime spells it.
    bool value = false;
    return InvariantParse::TryParse(text, value) ? (value ? "True" : "False") : "fail";
}

// Splits a script such as "+a +b -a" at single spaces and calls apply with the first character,
// the rest as key, and a step number from 1: ('+', a, 1), ('+', b, 2), ('-', a, 3). A lone "!" has
// an empty key. Two spaces in a row would give an empty action, on which substr(1) throws.
template <typename Apply>
void Sequence(const std::string& sequence, Apply apply) {
    size_t start = 0;
    int step = 0;
    while (start < sequence.size()) {
        size_t end = sequence.find(' ', start);
        std::string action = sequence.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? sequence.size() : end + 1;
        apply(action[0], action.substr(1), ++step);
    }
}

std::string DictionaryOrder(const Line& l) {
    Dictionary<std::string, int> map;
    Sequence(l.Input(0), [&](char op, const std::string& key, int step) {
        // The step number is stored as the value, so the output shows which action wrote each
        // entry as well as where it stands in the enumeration.
        if (op == '+') map.TryAdd(key, step);
        else if (op == '-') map.Remove(key);
        else if (op == '=') map.Set(key, step);
        else if (op == '!') map.Clear();
    });
    std::string out;
    for (const auto& entry : map) {
        out += (out.empty() ? "" : " ") + entry.Key + "=" + std::to_string(entry.Value);
    }
    return out;
}

std::string HashSetOrder(const Line& l) {
    HashSet<std::string> set;
    // A set has no values, so the step is ignored; the result is the enumeration order alone.
    Sequence(l.Input(0), [&](char op, const std::string& key, int) {
        if (op == '+') set.Add(key);
        else if (op == '-') set.Remove(key);
        else if (op == '!') set.Clear();
    });
    std::string out;
    for (const std::string& key : set) {
        out += (out.empty() ? "" : " ") + key;
    }
    return out;
}

// Maps each operation name to the function that computes kit's answer. It is built on first use
// and shared afterwards. The names must also stand in the list at the end: one present only here
// has its answers checked for existence but its cases never run, and one present only there makes
// at() throw.
const std::map<std::string, Answerer>& Answerers() {
    static const std::map<std::string, Answerer> answerers = {
        {"format.double", [](const Line& l) { return NumberFormat::Format(DoubleFromBits(l.Input(0)), l.Input(1)); }},
        {"format.float", [](const Line& l) { return NumberFormat::Format(FloatFromBits(l.Input(0)), l.Input(1)); }},
        {"format.int32", FormatInteger<int32_t>()},
        {"format.int64", FormatInteger<int64_t>()},
        {"format.uint32", FormatInteger<uint32_t>()},
        {"format.uint64", FormatInteger<uint64_t>()},
        {"format.int16", FormatInteger<int16_t>()},
        {"format.uint16", FormatInteger<uint16_t>()},
        {"format.int8", FormatInteger<int8_t>()},
        {"format.uint8", FormatInteger<uint8_t>()},
        {"composite", Composite},
        {"round", Round},
        {"random", Draw},
        {"datetime.format",
         [](const Line& l) {
             const DateTime date(Integer<int64_t>(l.Input(0)), KindOf(l.Input(1)));
             // An empty format field calls the overload without a format.
             return l.Input(2).empty() ? date.ToString() : date.ToString(l.Input(2));
         }},
        {"datetime.parse",
         [](const Line& l) {
             DateTime result;
             return DateTime::TryParse(l.Input(0), result, StylesOf(l.Input(1))) ? DateText(result) : "fail";
         }},
        {"datetime.parseexact",
         [](const Line& l) {
             DateTime result;
             return DateTime::TryParseExact(l.Input(0), l.Input(1), result, StylesOf(l.Input(2))) ? DateText(result)
                                                                                                  : "fail";
         }},
        {"datetime.op", DateOp},
        {"datetime.unix",
         [](const Line& l) {
             const int64_t value = Integer<int64_t>(l.Input(0));
             return DateText(l.Input(1) == "FromUnixTimeSeconds" ? DateTime::FromUnixTimeSeconds(value)
                                                                 : DateTime::FromUnixTimeMilliseconds(value));
         }},
        {"timespan.format",
         [](const Line& l) {
             const TimeSpan span(Integer<int64_t>(l.Input(0)));
             return l.Input(1).empty() ? span.ToString() : span.ToString(l.Input(1));
         }},
        {"timespan.parse",
         [](const Line& l) {
             TimeSpan result;
             return TimeSpan::TryParse(l.Input(0), result) ? std::to_string(result.Ticks()) : std::string("fail");
         }},
        {"timespan.from", SpanFrom},
        {"parse.number", ParseNumber},
        {"dictionary", DictionaryOrder},
        {"hashset", HashSetOrder},
    };
    return answerers;
}

// Shows the operation and its inputs but leaves out the last field, the answer, which the failure
// message prints itself. Writing i + 1 < size avoids wrapping below zero when there are no fields.
std::string Describe(const Line& l) {
    std::string text = "line " + std::to_string(l.number) + ":";
    for (size_t i = 0; i + 1 < l.fields.size(); ++i) {
        text += " [" + l.fields[i] + "]";
    }
    return text;
}

// ---- the suite -------------------------------------------------------------

class RuntimeReference : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The offset is static state outside the fixture, so it is saved before being replaced and
        // put back in TearDown. Taking it from the answers makes local-time cases independent of
        // the zone of the machine running the tests.
        _offset = DateTime::LocalUtcOffset();
        for (const Line& meta : RuntimeAnswers::Get().Of("meta")) {
            if (meta.Input(0) == "local-utc-offset") {
                DateTime::SetLocalUtcOffset(TimeSpan(Integer<int64_t>(meta.Answer())));
            }
        }
    }
    void TearDown() override { DateTime::SetLocalUtcOffset(_offset); }

private:
    TimeSpan _offset;
};

TEST(RuntimeReferenceAnswers, AreThereAndWhole) {
    const RuntimeAnswers& answers = RuntimeAnswers::Get();
    // ASSERT ends the test here, since the checks below say nothing useful without the file.
    ASSERT_TRUE(answers.Loaded()) << "tools/dotnet-reference/answers.jsonl is missing";
    // The streamed part is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(answers.DamagedLines().empty()) << "first damaged line: " << answers.DamagedLines().front();
    for (const auto& [op, answer] : Answerers()) {
        // An operation without lines would pass the parameterised test with zero mismatches; this
        // check makes that visible.
        EXPECT_FALSE(answers.Of(op).empty()) << "no answers for " << op;
    }
}

TEST_P(RuntimeReference, KitAnswersAsTheRuntimeDoes) {
    const Answerer& answer = Answerers().at(GetParam());
    const auto& lines = RuntimeAnswers::Get().Of(GetParam());
    size_t mismatches = 0;
    for (const Line& line : lines) {
        std::string ours;
        {
            // A new capture for each line, so an error logged by one case is not counted against
            // the next.
            LogCapture log;
            try {
                ours = answer(line);
                if (log.Count(LogLevel::Error) > 0) {
                    // A logged error replaces the answer even when the text was right. The case
                    // then passes only if the runtime refused too.
                    ours = "!logged: " + log.Entries().back().message + " (and answered \"" + ours + "\")";
                }
            } catch (const std::exception& e) {
                ours = std::string("!threw: ") + e.what();
            }
        }
        const std::string& theirs = line.Answer();
        // A leading "!" marks a refusal on either side. When both refuse, the wording is not
        // compared, because an exception name and kit's log message need not agree.
        const bool bothRefuse = theirs.rfind('!', 0) == 0 && ours.rfind('!', 0) == 0;
        if (ours != theirs && !bothRefuse) {
            // Only the first 40 mismatches are printed, but counting goes on, so the final check
            // still reports the full number.
            if (++mismatches <= 40) {
                ADD_FAILURE() << Describe(line) << "\n  runtime: " << theirs << "\n  kit:     " << ours;
            }
        }
    }
    EXPECT_EQ(mismatches, 0u) << "of " << lines.size() << " " << GetParam() << " cases";
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeReference,
                         ::testing::Values("format.double", "format.float", "format.int32", "format.int64",
                                           "format.uint32", "format.uint64", "format.int16", "format.uint16",
                                           "format.int8", "format.uint8", "composite", "round", "random",
                                           "datetime.format", "datetime.parse", "datetime.parseexact", "datetime.op",
                                           "datetime.unix", "timespan.format", "timespan.parse", "timespan.from",
                                           "parse.number", "dictionary", "hashset"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "datetime.op" becomes "datetime_op".
                                 if (c == '.') c = '_';
                             }
                             return name;
                         });

} // namespace
} // namespace kit::RuntimeReference_test
