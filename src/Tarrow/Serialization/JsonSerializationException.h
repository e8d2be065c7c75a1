#pragma once

#include <stdexcept>

namespace Tarrow {

// A text that does not parse, or a value that does not fit the record it is read into.
class JsonSerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tarrow
