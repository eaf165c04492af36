#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kit/json/JsonDocument.h"

namespace kit::testing {

// The managed runtime's answers to the shared table of cases, as
// tools/dotnet-reference/RuntimeReference.cs wrote them: one JSON array of
// strings a line, [op, inputs..., answer], grouped here by op in file order.
// Tests compute the same cases with kit and compare with the last field.
class RuntimeAnswers {
public:
    struct Line {
        size_t number = 0;              // 1-based line in the file, for messages
        std::vector<std::string> fields; // op, inputs..., answer
        const std::string& Input(size_t i) const { return fields[i + 1]; }
        const std::string& Answer() const { return fields.back(); }
    };

    static const RuntimeAnswers& Get() {
        static const RuntimeAnswers answers(std::string(PK_DOTNET_REFERENCE_DIR) + "/answers.jsonl");
        return answers;
    }

    explicit RuntimeAnswers(const std::string& path) {
        std::ifstream in(path);
        _loaded = in.good();
        std::string text;
        size_t number = 0;
        while (std::getline(in, text)) {
            ++number;
            JsonDocument document = JsonDocument::Parse(text);
            if (!document.Ok() || !document.Root().IsArray() || document.Root().Size() < 2) {
                _damaged.push_back(number);
                continue;
            }
            Line line;
            line.number = number;
            for (size_t i = 0; i < document.Root().Size(); ++i) {
                line.fields.push_back(document.Root().At(i).GetString());
            }
            _byOp[line.fields[0]].push_back(std::move(line));
        }
    }

    bool Loaded() const { return _loaded; }
    const std::vector<size_t>& DamagedLines() const { return _damaged; }
    const std::vector<Line>& Of(const std::string& op) const {
        static const std::vector<Line> none;
        auto found = _byOp.find(op);
        return found == _byOp.end() ? none : found->second;
    }

private:
    bool _loaded = false;
    std::vector<size_t> _damaged;
    std::map<std::string, std::vector<Line>> _byOp;
};

} // namespace kit::testing
