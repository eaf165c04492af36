#pragma once

#include <stdexcept>
#include <string>

namespace kit {

// Thrown when an object is used after its Dispose(), e.g. cancelling a
// CancellationTokenSource twice through a variable that kept the old source.
class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          _objectName(objectName) {}

    const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

} // namespace kit
