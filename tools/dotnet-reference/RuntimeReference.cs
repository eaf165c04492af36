// Answers the cases of cases.json and json-records.txt with the managed runtime
// itself (Mono's class library and the Json.NET serializer), one JSON array a
// line: [op, inputs..., answer]. That output is checked in as answers.jsonl;
// kit's tests hold kit to it, and check.sh regenerates it wherever Mono is
// installed, so the file cannot drift from the runtime.
//
// Conventions of the answers: doubles and floats that are inputs or results
// (not texts) are written as their bit patterns ("0x3FD5555555555555"), so both
// sides work on the very same values; a call the runtime refuses answers
// "!" and the exception's class name.
//
// Build and run: mcs -r:Newtonsoft.Json.dll RuntimeReference.cs &&
//                TZ=Etc/GMT-2 mono RuntimeReference.exe cases.json json-records.txt
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using Newtonsoft.Json;
using Newtonsoft.Json.Converters;
using Newtonsoft.Json.Linq;

public enum Rank { None = 0, Ensign = 1, Captain = 2, Admiral = 3 }

[Flags]
public enum Perks { None = 0, Sonar = 1, Armor = 2, Radar = 4 }

public class CrewMember {
    public string name = "";
    public int level;
}

// Every member kind the saved state and the configuration sections use, in the
// order kit's description of the same record lists them.
public class SaveRecord {
    public bool flag;
    public int count;
    public long total;
    public ulong big;
    public byte small;
    public short shortValue;
    public float ratio;
    public double precise;
    [JsonConverter(typeof(StringEnumConverter))] public Rank rank;
    public Rank rankNumber;
    [JsonConverter(typeof(StringEnumConverter))] public Perks perks;
    public DateTime stamp;
    public TimeSpan cooldown;
    public long upgrade_points;
    public Dictionary<Rank, int> byRank = new Dictionary<Rank, int>();
    public Dictionary<string, double> byName = new Dictionary<string, double>();
    public Dictionary<int, string> byId = new Dictionary<int, string>();
    public List<int> counts = new List<int>();
    public List<float> ratios = new List<float>();
    public List<double> values = new List<double>();
    public List<string> names = new List<string>();
    public List<CrewMember> crew = new List<CrewMember>();
    public List<DateTime> stamps = new List<DateTime>();
    public string text = "";
    public CrewMember captain;
    public int? bonus;
    [JsonProperty(NullValueHandling = NullValueHandling.Ignore)] public int? omitNull;
    [JsonProperty(DefaultValueHandling = DefaultValueHandling.Ignore)] public int omitDefault;
}

static class RuntimeReference {
    static readonly CultureInfo Invariant = CultureInfo.InvariantCulture;
    static TextWriter Out;

    static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: RuntimeReference.exe cases.json json-records.txt");
            return 2;
        }
        Thread.CurrentThread.CurrentCulture = Invariant;
        Thread.CurrentThread.CurrentUICulture = Invariant;
        var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        stdout.NewLine = "\n";
        Out = stdout;

        Emit("meta", "local-utc-offset", TimeZoneInfo.Local.GetUtcOffset(new DateTime(2024, 1, 1)).Ticks.ToString(Invariant));
        var cases = JObject.Parse(File.ReadAllText(args[0]));
        foreach (JObject group in cases["groups"]) {
            string op = (string)group["op"];
            if (op.StartsWith("format.")) FormatNumbers(op, group);
            else if (op == "composite") Composite(group);
            else if (op == "round") Round(group);
            else if (op == "random") RandomDraws(group);
            else if (op == "datetime.format") DateTimeFormat(group);
            else if (op == "datetime.parse") DateTimeParse(group);
            else if (op == "datetime.parseexact") DateTimeParseExact(group);
            else if (op == "datetime.op") DateTimeOp(group);
            else if (op == "datetime.unix") DateTimeUnix(group);
            else if (op == "timespan.format") TimeSpanFormat(group);
            else if (op == "timespan.parse") TimeSpanParse(group);
            else if (op == "timespan.from") TimeSpanFrom(group);
            else if (op == "parse.number") ParseNumber(group);
            else if (op == "dictionary" || op == "hashset") Collections(op, group);
            else throw new InvalidDataException("unknown op " + op);
        }
        foreach (string line in File.ReadAllLines(args[1])) {
            if (line.Length == 0 || line.StartsWith("#")) continue;
            int space = line.IndexOf(' ');
            JsonRecord(line.Substring(0, space), line.Substring(space + 1));
        }
        Out.Flush();
        return 0;
    }

    static void Emit(params string[] fields) {
        Out.WriteLine(JsonConvert.SerializeObject(fields));
    }

    static string Answer(Func<string> call) {
        try {
            return call();
        } catch (Exception e) {
            return "!" + e.GetType().Name;
        }
    }

    static IEnumerable<string> Strings(JToken token) {
        return token.Select(t => (string)t);
    }

    // ---- values -----------------------------------------------------------

    static double ParseDouble(string text) {
        if (text.StartsWith("0x")) return BitConverter.Int64BitsToDouble(long.Parse(text.Substring(2), NumberStyles.HexNumber));
        return double.Parse(text, NumberStyles.Float, Invariant);
    }

    static float ParseFloat(string text) {
        if (text.StartsWith("0x")) return BitConverter.ToSingle(BitConverter.GetBytes(int.Parse(text.Substring(2), NumberStyles.HexNumber)), 0);
        return float.Parse(text, NumberStyles.Float, Invariant);
    }

    static string Bits(double value) {
        return "0x" + BitConverter.DoubleToInt64Bits(value).ToString("X16", Invariant);
    }

    static string Bits(float value) {
        return "0x" + BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("X8", Invariant);
    }

    // Value lists may hold {"random": "bits"|"decimal", "seed": s, "count": n}:
    // values drawn from a seeded generator, the same on every run.
    static List<string> RealValues(JToken values, bool single) {
        var result = new List<string>();
        foreach (JToken value in values) {
            if (value.Type == JTokenType.String) {
                result.Add(single ? Bits(ParseFloat((string)value)) : Bits(ParseDouble((string)value)));
                continue;
            }
            var rng = new Random((int)value["seed"]);
            int count = (int)value["count"];
            bool decimals = (string)value["random"] == "decimal";
            for (int i = 0; i < count; ++i) {
                if (decimals) {
                    // Short decimals, the kind that configs hold, over many magnitudes.
                    double number = rng.Next(-999999, 1000000) * Math.Pow(10, rng.Next(-9, 4));
                    result.Add(single ? Bits((float)number) : Bits(number));
                } else if (single) {
                    int exponent = rng.Next(127 - 40, 127 + 40);
                    int bits = (rng.Next(2) << 31) | (exponent << 23) | rng.Next(1 << 23);
                    result.Add("0x" + bits.ToString("X8", Invariant));
                } else {
                    long exponent = rng.Next(1023 - 70, 1023 + 70);
                    long mantissa = ((long)rng.Next(1 << 26) << 26) + rng.Next(1 << 26);
                    long bits = ((long)rng.Next(2) << 63) + (exponent << 52) + mantissa;
                    result.Add("0x" + bits.ToString("X16", Invariant));
                }
            }
        }
        return result;
    }

    // ---- numbers ------------------------------------------------------------

    static void FormatNumbers(string op, JObject group) {
        string type = op.Substring("format.".Length);
        List<string> values = type == "double" || type == "float" ? RealValues(group["values"], type == "float")
                                                                   : Strings(group["values"]).ToList();
        foreach (string value in values) {
            foreach (string format in Strings(group["formats"])) {
                Emit(op, value, format, Answer(() => FormatNumber(type, value, format)));
            }
        }
    }

    static string FormatNumber(string type, string value, string format) {
        switch (type) {
        case "double": return ParseDouble(value).ToString(format, Invariant);
        case "float": return ParseFloat(value).ToString(format, Invariant);
        case "int32": return int.Parse(value, Invariant).ToString(format, Invariant);
        case "int64": return long.Parse(value, Invariant).ToString(format, Invariant);
        case "uint32": return uint.Parse(value, Invariant).ToString(format, Invariant);
        case "uint64": return ulong.Parse(value, Invariant).ToString(format, Invariant);
        case "int16": return short.Parse(value, Invariant).ToString(format, Invariant);
        case "uint16": return ushort.Parse(value, Invariant).ToString(format, Invariant);
        case "int8": return sbyte.Parse(value, Invariant).ToString(format, Invariant);
        case "uint8": return byte.Parse(value, Invariant).ToString(format, Invariant);
        }
        throw new InvalidDataException("unknown number type " + type);
    }

    // Composite arguments are "kind:value": i int, l long, u uint, U ulong,
    // d double, f float, b bool, c char, s string. Reals are rewritten as bits.
    static object CompositeArg(string arg) {
        string value = arg.Substring(2);
        switch (arg[0]) {
        case 'i': return int.Parse(value, Invariant);
        case 'l': return long.Parse(value, Invariant);
        case 'u': return uint.Parse(value, Invariant);
        case 'U': return ulong.Parse(value, Invariant);
        case 'd': return ParseDouble(value);
        case 'f': return ParseFloat(value);
        case 'b': return bool.Parse(value);
        case 'c': return value[0];
        case 's': return value;
        }
        throw new InvalidDataException("unknown argument kind " + arg);
    }

    static void Composite(JObject group) {
        foreach (JObject item in group["items"]) {
            string pattern = (string)item["pattern"];
            var args = new List<string>();
            var values = new List<object>();
            foreach (string arg in Strings(item["args"])) {
                object value = CompositeArg(arg);
                values.Add(value);
                if (value is double) args.Add("d:" + Bits((double)value));
                else if (value is float) args.Add("f:" + Bits((float)value));
                else args.Add(arg);
            }
            var fields = new List<string> { "composite", pattern };
            fields.AddRange(args);
            fields.Add(Answer(() => string.Format(Invariant, pattern, values.ToArray())));
            Emit(fields.ToArray());
        }
    }

    static void Round(JObject group) {
        foreach (string value in RealValues(group["values"], false)) {
            foreach (JToken digits in group["digits"]) {
                foreach (string mode in Strings(group["modes"])) {
                    var rounding = (MidpointRounding)Enum.Parse(typeof(MidpointRounding), mode);
                    double x = ParseDouble(value);
                    string digitText = digits.Type == JTokenType.Null ? "" : ((int)digits).ToString(Invariant);
                    Emit("round", value, digitText, mode, Answer(() => Bits(digits.Type == JTokenType.Null
                        ? Math.Round(x, rounding) : Math.Round(x, (int)digits, rounding))));
                }
            }
        }
    }

    // Calls are "Name(args)*count" separated by ";"; the answer lists every
    // result in order (doubles as bits, bytes as hex pairs).
    static void RandomDraws(JObject group) {
        foreach (JToken seed in group["seeds"]) {
            foreach (string calls in Strings(group["calls"])) {
                int s = (int)seed;
                Emit("random", s.ToString(Invariant), calls, Answer(() => Draw(new Random(s), calls)));
            }
        }
    }

    static string Draw(Random rng, string calls) {
        var results = new List<string>();
        foreach (string call in calls.Split(';')) {
            string name = call;
            int repeat = 1;
            int star = call.IndexOf('*');
            if (star >= 0) {
                name = call.Substring(0, star);
                repeat = int.Parse(call.Substring(star + 1), Invariant);
            }
            int[] a = new int[0];
            int open = name.IndexOf('(');
            if (open >= 0) {
                a = name.Substring(open + 1, name.Length - open - 2).Split(',').Select(t => int.Parse(t, Invariant)).ToArray();
                name = name.Substring(0, open);
            }
            for (int i = 0; i < repeat; ++i) {
                if (name == "Next" && a.Length == 0) results.Add(rng.Next().ToString(Invariant));
                else if (name == "Next" && a.Length == 1) results.Add(rng.Next(a[0]).ToString(Invariant));
                else if (name == "Next") results.Add(rng.Next(a[0], a[1]).ToString(Invariant));
                else if (name == "NextDouble") results.Add(Bits(rng.NextDouble()));
                else if (name == "NextBytes") {
                    var buffer = new byte[a[0]];
                    rng.NextBytes(buffer);
                    results.Add(buffer.Length == 0 ? "-" : BitConverter.ToString(buffer).Replace("-", ""));
                } else throw new InvalidDataException("unknown call " + call);
            }
        }
        return string.Join(" ", results);
    }

    static void ParseNumber(JObject group) {
        foreach (string text in Strings(group["texts"])) {
            foreach (string type in Strings(group["types"])) {
                Emit("parse.number", text, type, ParseAs(type, text));
            }
        }
    }

    // Integers as NumberStyles.Integer, reals as NumberStyles.Float: white
    // space, a sign, a point and an exponent; never group separators.
    static string ParseAs(string type, string text) {
        const NumberStyles integer = NumberStyles.Integer;
        const NumberStyles real = NumberStyles.Float;
        switch (type) {
        case "int32": { int v; return int.TryParse(text, integer, Invariant, out v) ? v.ToString(Invariant) : "fail"; }
        case "int64": { long v; return long.TryParse(text, integer, Invariant, out v) ? v.ToString(Invariant) : "fail"; }
        case "uint32": { uint v; return uint.TryParse(text, integer, Invariant, out v) ? v.ToString(Invariant) : "fail"; }
        case "uint64": { ulong v; return ulong.TryParse(text, integer, Invariant, out v) ? v.ToString(Invariant) : "fail"; }
        case "float": { float v; return float.TryParse(text, real, Invariant, out v) ? Bits(v) : "fail"; }
        case "double": { double v; return double.TryParse(text, real, Invariant, out v) ? Bits(v) : "fail"; }
        case "bool": { bool v; return bool.TryParse(text, out v) ? v.ToString(Invariant) : "fail"; }
        }
        throw new InvalidDataException("unknown number type " + type);
    }

    // ---- dates and spans ----------------------------------------------------

    // "2024-03-01T10:20:30.5 Utc": a date, a space, its kind.
    static DateTime ReadDate(string value) {
        int space = value.IndexOf(' ');
        var kind = (DateTimeKind)Enum.Parse(typeof(DateTimeKind), value.Substring(space + 1));
        DateTime date = DateTime.ParseExact(value.Substring(0, space), "yyyy-MM-ddTHH:mm:ss.FFFFFFF", Invariant);
        return DateTime.SpecifyKind(date, kind);
    }

    static string DateText(DateTime value) {
        return value.Ticks.ToString(Invariant) + " " + value.Kind;
    }

    static DateTimeStyles ReadStyles(string styles) {
        return (DateTimeStyles)Enum.Parse(typeof(DateTimeStyles), styles);
    }

    static void DateTimeFormat(JObject group) {
        foreach (string value in Strings(group["values"])) {
            DateTime date = ReadDate(value);
            foreach (string format in Strings(group["formats"])) {
                Emit("datetime.format", date.Ticks.ToString(Invariant), date.Kind.ToString(), format,
                     Answer(() => format.Length == 0 ? date.ToString(Invariant) : date.ToString(format, Invariant)));
            }
        }
    }

    static void DateTimeParse(JObject group) {
        foreach (string text in Strings(group["texts"])) {
            foreach (string styles in Strings(group["styles"])) {
                DateTime result;
                bool ok = DateTime.TryParse(text, Invariant, ReadStyles(styles), out result);
                Emit("datetime.parse", text, styles, ok ? DateText(result) : "fail");
            }
        }
    }

    static void DateTimeParseExact(JObject group) {
        foreach (JObject item in group["items"]) {
            string text = (string)item["text"];
            string format = (string)item["format"];
            foreach (string styles in Strings(group["styles"])) {
                DateTime result;
                bool ok = DateTime.TryParseExact(text, format, Invariant, ReadStyles(styles), out result);
                Emit("datetime.parseexact", text, format, styles, ok ? DateText(result) : "fail");
            }
        }
    }

    static void DateTimeOp(JObject group) {
        foreach (string value in Strings(group["values"])) {
            DateTime date = ReadDate(value);
            foreach (string op in Strings(group["ops"])) {
                Emit("datetime.op", date.Ticks.ToString(Invariant), date.Kind.ToString(), op, Answer(() => DateOp(date, op)));
            }
        }
    }

    static string DateOp(DateTime date, string op) {
        string[] parts = op.Split(' ');
        double arg = parts.Length > 1 ? double.Parse(parts[1], Invariant) : 0;
        switch (parts[0]) {
        case "AddMilliseconds": return DateText(date.AddMilliseconds(arg));
        case "AddSeconds": return DateText(date.AddSeconds(arg));
        case "AddMinutes": return DateText(date.AddMinutes(arg));
        case "AddHours": return DateText(date.AddHours(arg));
        case "AddDays": return DateText(date.AddDays(arg));
        case "AddMonths": return DateText(date.AddMonths((int)arg));
        case "AddYears": return DateText(date.AddYears((int)arg));
        case "ToUniversalTime": return DateText(date.ToUniversalTime());
        case "ToLocalTime": return DateText(date.ToLocalTime());
        case "ToUnixTimeSeconds": return new DateTimeOffset(date).ToUnixTimeSeconds().ToString(Invariant);
        case "ToUnixTimeMilliseconds": return new DateTimeOffset(date).ToUnixTimeMilliseconds().ToString(Invariant);
        case "DayOfWeek": return date.DayOfWeek.ToString();
        case "DayOfYear": return date.DayOfYear.ToString(Invariant);
        case "Date": return DateText(date.Date);
        case "TimeOfDay": return date.TimeOfDay.Ticks.ToString(Invariant);
        }
        throw new InvalidDataException("unknown date operation " + op);
    }

    static void DateTimeUnix(JObject group) {
        foreach (string value in Strings(group["values"])) {
            long number = long.Parse(value, Invariant);
            foreach (string op in Strings(group["ops"])) {
                Emit("datetime.unix", value, op, Answer(() => DateText(op == "FromUnixTimeSeconds"
                    ? DateTimeOffset.FromUnixTimeSeconds(number).UtcDateTime
                    : DateTimeOffset.FromUnixTimeMilliseconds(number).UtcDateTime)));
            }
        }
    }

    static void TimeSpanFormat(JObject group) {
        foreach (string value in Strings(group["values"])) {
            var span = new TimeSpan(long.Parse(value, Invariant));
            foreach (string format in Strings(group["formats"])) {
                Emit("timespan.format", value, format,
                     Answer(() => format.Length == 0 ? span.ToString() : span.ToString(format, Invariant)));
            }
        }
    }

    static void TimeSpanParse(JObject group) {
        foreach (string text in Strings(group["texts"])) {
            TimeSpan result;
            bool ok = TimeSpan.TryParse(text, Invariant, out result);
            Emit("timespan.parse", text, ok ? result.Ticks.ToString(Invariant) : "fail");
        }
    }

    static void TimeSpanFrom(JObject group) {
        foreach (string value in RealValues(group["values"], false)) {
            double x = ParseDouble(value);
            foreach (string unit in Strings(group["units"])) {
                Emit("timespan.from", value, unit, Answer(() => {
                    switch (unit) {
                    case "FromDays": return TimeSpan.FromDays(x).Ticks.ToString(Invariant);
                    case "FromHours": return TimeSpan.FromHours(x).Ticks.ToString(Invariant);
                    case "FromMinutes": return TimeSpan.FromMinutes(x).Ticks.ToString(Invariant);
                    case "FromSeconds": return TimeSpan.FromSeconds(x).Ticks.ToString(Invariant);
                    case "FromMilliseconds": return TimeSpan.FromMilliseconds(x).Ticks.ToString(Invariant);
                    }
                    throw new InvalidDataException("unknown unit " + unit);
                }));
            }
        }
    }

    // ---- collections --------------------------------------------------------

    // "+k" adds, "-k" removes, "=k" sets through the indexer, "!" clears; the
    // answer is the iteration order at the end.
    static void Collections(string op, JObject group) {
        foreach (string sequence in Strings(group["sequences"])) {
            var dictionary = new Dictionary<string, int>();
            var set = new HashSet<string>();
            int step = 0;
            foreach (string action in sequence.Split(' ')) {
                ++step;
                string key = action.Substring(1);
                switch (action[0]) {
                case '+': if (op == "dictionary") { if (!dictionary.ContainsKey(key)) dictionary.Add(key, step); } else set.Add(key); break;
                case '-': if (op == "dictionary") dictionary.Remove(key); else set.Remove(key); break;
                case '=': dictionary[key] = step; break;
                case '!': if (op == "dictionary") dictionary.Clear(); else set.Clear(); break;
                }
            }
            string order = op == "dictionary" ? string.Join(" ", dictionary.Select(e => e.Key + "=" + e.Value))
                                              : string.Join(" ", set);
            Emit(op, sequence, order);
        }
    }

    // ---- JSON ---------------------------------------------------------------

    // The record read with the default settings and written back compactly,
    // then that text read and written once more: [json, class, text, written,
    // written again]. The last two differ only where the runtime cannot read
    // back its own text to the same value.
    static void JsonRecord(string type, string text) {
        if (type != "SaveRecord") throw new InvalidDataException("unknown record class " + type);
        string written = JsonConvert.SerializeObject(JsonConvert.DeserializeObject<SaveRecord>(text));
        string again = JsonConvert.SerializeObject(JsonConvert.DeserializeObject<SaveRecord>(written));
        Emit("json", type, text, written, again);
    }
}
