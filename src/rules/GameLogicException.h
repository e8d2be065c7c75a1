#pragma once

#include <stdexcept>
#include <string>

namespace HeartsLogic {

// A rules violation. The message is fixed English text that starts with the operation ("Play: ", ...).
class GameLogicException : public std::runtime_error {
public:
    explicit GameLogicException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace HeartsLogic
