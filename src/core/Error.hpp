#pragma once

#include <stdexcept>
#include <string>

namespace atelier::core {

// A raised error: set-up failures, bad data, misuse from data. Never a crash.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace atelier::core
