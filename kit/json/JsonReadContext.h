#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Carries what a read needs to report its errors: the document's name, where
// in the document the reader is, and how many errors it met. Every error is
// one line in the log ("JSON error in <source> at $.a[2].b: ..."), and the
// value concerned keeps what it held before.
class JsonReadContext {
public:
    // Deeper documents are refused rather than risking the stack on a
    // hostile or corrupted file.
    static constexpr size_t MaxDepth = 256;

    explicit JsonReadContext(std::string source = {}, bool replaceMaps = false);

    void Error(std::string_view message);
    // Errors are still counted and the first kept, but not logged: for a
    // caller that reports a whole document's failure in one line of its own.
    void KeepErrorsOutOfTheLog() { _logErrors = false; }
    size_t ErrorCount() const { return _errorCount; }
    // The first error's full text ("" without errors).
    const std::string& FirstError() const { return _firstError; }
    const std::string& Source() const { return _source; }
    // Maps end up holding exactly the text's entries instead of gaining them.
    bool ReplaceMaps() const { return _replaceMaps; }

    // Path bookkeeping; Enter fails (and reports once) past MaxDepth.
    bool Enter(std::string_view key);
    bool Enter(size_t index);
    void Leave();
    std::string Path() const;

private:
    struct Step {
        std::string_view key;
        size_t index = 0;
        bool isIndex = false;
    };

    bool CheckDepth();

    std::string _source;
    bool _replaceMaps;
    std::vector<Step> _path;
    size_t _errorCount = 0;
    std::string _firstError;
    bool _depthReported = false;
    bool _logErrors = true;
};

// Enters a key or an index for the lifetime of the scope.
class JsonPathScope {
public:
    JsonPathScope(JsonReadContext& ctx, std::string_view key) : _ctx(ctx), _entered(ctx.Enter(key)) {}
    JsonPathScope(JsonReadContext& ctx, size_t index) : _ctx(ctx), _entered(ctx.Enter(index)) {}
    ~JsonPathScope() {
        if (_entered) {
            _ctx.Leave();
        }
    }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

    bool Ok() const { return _entered; }

private:
    JsonReadContext& _ctx;
    bool _entered;
};

} // namespace kit
