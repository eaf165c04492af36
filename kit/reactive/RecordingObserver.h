#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/reactive/Observer.h"

namespace kit::testing {

// Keeps everything a stream delivered, for tests: the values in order, how
// often it completed, and the errors' messages. It must outlive the
// subscriptions made with Observe().
template <typename T>
class RecordingObserver {
public:
    Observer<T> Observe() {
        return Observer<T>([this](const T& value) { values.push_back(value); },
                           [this](std::exception_ptr error) { errors.push_back(Describe(error)); },
                           [this] { ++completed; });
    }

    std::vector<T> values;
    std::vector<std::string> errors;
    int completed = 0;

private:
    static std::string Describe(std::exception_ptr error) {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
        }
        return "unknown error";
    }
};

} // namespace kit::testing
