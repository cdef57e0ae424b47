// Parses and writes a large JSON document shaped like a tool list (nested input schemas, long
// descriptions) and prints MB/s for parsing, compact and indented writing, and the peak memory.
// Built a second time against another JSON library (ZORV_BENCH_NLOHMANN) to compare on the same text.
// Usage: json_bench [tools] [rounds]

#include "platform/json.h"
#include "platform/json_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#ifdef ZORV_BENCH_NLOHMANN
#include <nlohmann/json.hpp>
#endif
#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace {

using wn::platform::AppendJsonString;

// Deterministic pseudo-random numbers, so every run and both libraries see the same text.
struct Random {
    // Fixed nonzero seed, so every Random walks the same sequence and BuildToolList gives the same
    // text on every run; a zero state would stay zero under these shifts.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Reduces Next() modulo n, so n must not be zero; Below(4) yields 0 to 3.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
};

// Property names and enum values draw only from the first twelve words (Below(12)), all plain
// lowercase ASCII. The later words, including a non-ASCII one and one with quotes, reach only
// descriptions and titles, where they exercise escaping.
const char* const kWords[] = {"clip",     "sequence",   "track",    "timeline", "the",        "of",      "to",
                              "effect",   "transition", "audio",    "marker",   "frames",     "seconds", "ticks",
                              "select",   "returns",    "when",     "édition",  "\"quoted\"", "render",  "export",
                              "keyframe", "opacity",    "position", "rotation", "scale",      "colour",  "grade"};

// Joins random words with single spaces and ends with a period; on average one call in four also
// appends a line break and an example holding quotes and backslashes.
std::string Sentence(Random& random, std::size_t words) {
    std::string text;
    for (std::size_t i = 0; i < words; ++i) {
        if (i > 0) text += ' ';
        text += kWords[random.Below(sizeof kWords / sizeof kWords[0])];
    }
    text += ".";
    if (random.Below(4) == 0) text += "\nExample: {\"clip_id\": 12, \"path\": \"C:\\\\media\\\\a.mp4\"}";
    return text;
}

// Members are written in sorted key order, as any written document lists them.
class Writer {
  public:
    std::string text;
    // Appends text unchanged, so callers write every comma, brace and literal value themselves.
    void Raw(const char* s) { text += s; }
    // Writes the key escaped by AppendJsonString and then a colon; the caller must follow it with
    // exactly one value.
    void Key(const char* key) {
        AppendJsonString(text, key);
        text += ':';
    }
    void String(const std::string& s) { AppendJsonString(text, s); }
};

// Writes one object schema and recurses for array items and nested objects; every object's keys
// are written in sorted order, so a compact dump can match the input byte for byte.
void Schema(Writer& w, Random& random, int depth) {
    // The top level gets 3 to 14 properties (3 + Below(12)), and deeper levels get 3 to 6.
    const std::size_t count = 3 + random.Below(depth == 0 ? 12 : 4);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back("property_" + std::to_string(i) + "_" + kWords[random.Below(12)]);
    // Sorted as strings, so property_10_... comes before property_2_..., which keeps the written
    // keys in sorted order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    w.Raw("{");
    w.Key("additionalProperties");
    w.Raw("false,");
    w.Key("description");
    w.String(Sentence(random, 8 + random.Below(20)));
    w.Raw(",");
    w.Key("properties");
    w.Raw("{");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) w.Raw(",");
        w.Key(names[i].c_str());
        // Kinds 4 and 5 recurse; from depth 2 on only kinds 0 to 3 are drawn, so the nesting stops
        // at depth 2.
        const std::size_t kind = random.Below(depth < 2 ? 6 : 4);
        w.Raw("{");
        w.Key("description");
        w.String(Sentence(random, 10 + random.Below(40)));
        w.Raw(",");
        if (kind == 0) {
            w.Key("enum");
            w.Raw("[");
            const std::size_t values = 2 + random.Below(8);
            for (std::size_t v = 0; v < values; ++v) {
                if (v > 0) w.Raw(",");
                w.String(std::string(kWords[random.Below(12)]) + "_" + std::to_string(v));
            }
            w.Raw("],");
            w.Key("type");
            w.Raw("\"string\"}");
        } else if (kind == 1) {
            w.Key("maximum");
            // An integer maximum from 0 to 999999999, written as plain digits.
            w.Raw(std::to_string(random.Below(1000000000)).c_str());
            w.Raw(",");
            w.Key("minimum");
            w.Raw("1,");
            w.Key("type");
            w.Raw("\"integer\"}");
        } else if (kind == 2) {
            w.Key("minimum");
            w.Raw("0.25,");
            w.Key("type");
            w.Raw("\"number\"}");
        } else if (kind == 3) {
            w.Key("type");
            w.Raw("\"boolean\"}");
        } else if (kind == 4) {
            w.Key("items");
            Schema(w, random, depth + 1);
            w.Raw(",");
            w.Key("minItems");
            w.Raw("1,");
            w.Key("type");
            w.Raw("\"array\"}");
        } else {
            w.Key("properties");
            w.Raw("{");
            w.Key("nested");
            Schema(w, random, depth + 1);
            w.Raw("},");
            w.Key("type");
            w.Raw("\"object\"}");
        }
    }
    w.Raw("},");
    w.Key("required");
    w.Raw("[");
    // names always holds at least three entries, so names[0] exists; it is the first name in
    // sorted order.
    w.String(names[0]);
    w.Raw("],");
    w.Key("type");
    w.Raw("\"object\"}");
}

// Each call starts a fresh Random, so the same tool count always gives the same text; each tool's
// keys are written in sorted order: annotations, description, inputSchema, name, title.
std::string BuildToolList(std::size_t tools) {
    Random random;
    Writer w;
    w.Raw("{");
    w.Key("tools");
    w.Raw("[");
    for (std::size_t t = 0; t < tools; ++t) {
        if (t > 0) w.Raw(",");
        w.Raw("{");
        w.Key("annotations");
        w.Raw("{");
        w.Key("destructiveHint");
        w.Raw(random.Below(2) ? "true," : "false,");
        w.Key("idempotentHint");
        w.Raw(random.Below(2) ? "true," : "false,");
        w.Key("readOnlyHint");
        w.Raw(random.Below(2) ? "true" : "false");
        w.Raw("},");
        w.Key("description");
        // Tool descriptions run from 60 to 179 words, which makes them the longest strings in the
        // document.
        w.String(Sentence(random, 60 + random.Below(120)));
        w.Raw(",");
        w.Key("inputSchema");
        Schema(w, random, 0);
        w.Raw(",");
        w.Key("name");
        w.String("tool_" + std::to_string(t));
        w.Raw(",");
        w.Key("title");
        w.String(Sentence(random, 4));
        w.Raw("}");
    }
    w.Raw("]}");
    return w.text;
}

// Runs the callable the given number of times and returns the shortest wall time in seconds; with
// zero or fewer rounds it never runs and returns 1e9.
double BestSeconds(int rounds, const std::function<void()>& run) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Peak resident memory of this process, in kilobytes as getrusage reports it on Linux; elsewhere
// it returns -1, which suppresses the memory line.
long PeakKilobytes() {
#if defined(__linux__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // A tool count that is not a number parses as 0 and gives an empty tools list; rounds of 0
    // would leave doc unparsed and every time at 1e9.
    const std::size_t tools = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 400;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string text = BuildToolList(tools);
    const double megabytes = static_cast<double>(text.size()) / 1e6;
    // Read after the text is built and before any parse, so this figure stands for the memory the
    // text itself takes.
    const long baseKb = PeakKilobytes();

#ifdef ZORV_BENCH_NLOHMANN
    const char* library = "nlohmann::json 3.11";
    nlohmann::json doc;
    // Each round parses again and replaces doc, so the dumps that follow work on the last parse.
    const double parse = BestSeconds(rounds, [&] { doc = nlohmann::json::parse(text); });
    std::string compact;
    std::string indented;
    const double dump = BestSeconds(rounds, [&] { compact = doc.dump(); });
    const double dumpIndented = BestSeconds(rounds, [&] { indented = doc.dump(2); });
    const std::size_t tools_read = doc["tools"].size();
#else
    const char* library = "wn::platform::Json";
    wn::platform::Json doc;
    const double parse = BestSeconds(rounds, [&] {
        std::string error;
        // A failed parse ends the program at once, since every later figure needs a parsed
        // document.
        if (!wn::platform::Json::Parse(text, &doc, &error)) {
            std::fprintf(stderr, "parse failed: %s\n", error.c_str());
            std::exit(1);
        }
    });
    std::string compact;
    std::string indented;
    const double dump = BestSeconds(rounds, [&] { compact = doc.Dump(); });
    const double dumpIndented = BestSeconds(rounds, [&] { indented = doc.Dump(2); });
    // Counted from the parsed document, so the printed tool count shows whether the parse read
    // every tool.
    const std::size_t tools_read = doc.Get("tools").Size();
#endif
    const long peakKb = PeakKilobytes();
    std::printf("%s: document %.2f MB, %zu tools, best of %d rounds\n", library, megabytes, tools_read, rounds);
    std::printf("  parse            %8.1f MB/s\n", megabytes / parse);
    // Compact speed uses the size of the written text, and the output counts as identical only if
    // the library keeps keys in sorted order and adds no whitespace, matching how the input was
    // generated.
    std::printf("  dump compact     %8.1f MB/s (%s the input)\n", static_cast<double>(compact.size()) / 1e6 / dump,
                compact == text ? "identical to" : "differs from");
    std::printf("  dump indented 2  %8.1f MB/s (%.2f MB)\n", static_cast<double>(indented.size()) / 1e6 / dumpIndented,
                static_cast<double>(indented.size()) / 1e6);
    if (peakKb >= 0) {
        std::printf("  peak memory      %8.1f MB (%.1f MB before parsing: the text)\n",
                    static_cast<double>(peakKb) / 1024, static_cast<double>(baseKb) / 1024);
    }
    return 0;
}
