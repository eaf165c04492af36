#pragma once

#include <stdexcept>
#include <string>

namespace Pellan::Morsk::DB {

// A failed call into the encrypted SQLite library. The message is the
// library's own text; it never carries the pass phrase.
class SqlCipherError : public std::runtime_error {
public:
    enum class Kind {
        Failed,       // any other failure (missing table, full disk, misuse)
        NotADatabase, // wrong pass phrase, damaged, or not a database at all: only a fresh file helps
        NotOpen,      // the call needs an open connection
        NoEncryption, // the linked SQLite has no cipher: nothing may be written
    };

    SqlCipherError(Kind kind, const std::string& message, int resultCode = 0)
        : std::runtime_error(message), _kind(kind), _resultCode(resultCode) {}

    // The kind a result code of the library stands for.
    static Kind KindOf(int resultCode);

    Kind GetKind() const { return _kind; }
    // The library's primary result code (0 when the failure is ours).
    int ResultCode() const { return _resultCode; }

private:
    Kind _kind;
    int _resultCode;
};

} // namespace Pellan::Morsk::DB
