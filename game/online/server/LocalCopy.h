#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Online {

// The device copy of the stored objects: one file per key, "<key>.data" in
// the copy's folder, holding the Base64 text of the value's UTF-8 bytes.
//
// A file is replaced whole or not at all (temporary file, flush, rename). A
// file that does not decode, or whose text is not a JSON document, is damaged:
// it is never handed out as a value; it is moved aside as
// "<key>.data.damaged" (".damaged.N" when that exists) and the log says so
// once, so that nothing writes over it.
class LocalCopy {
public:
    enum class State { Missing, Damaged, Ok };
    struct Entry {
        State state = State::Missing;
        std::string value;
    };

    explicit LocalCopy(std::string folder) : _folder(std::move(folder)) {}

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view key) const;

    Entry Read(const std::string& key) const;
    // The value, without logging or setting a damaged file aside: for
    // questions about the copy rather than loads.
    std::optional<std::string> Peek(const std::string& key) const;
    // False (logged) when the file could not be written; the old one stays.
    bool Write(const std::string& key, std::string_view value) const;
    // Keys that have a file.
    std::vector<std::string> Keys() const;
    bool DeleteAll() const;

private:
    std::string _folder;
};

} // namespace Game::Online
