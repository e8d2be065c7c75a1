#pragma once
// A failure of the card-art tool: the message it prints before exiting with status 1.

#include <stdexcept>
#include <string>

class CardArtError : public std::runtime_error {
public:
    explicit CardArtError(const std::string& message) : std::runtime_error(message) {}
};
