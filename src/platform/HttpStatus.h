#pragma once
// Names of HTTP status codes in the "InternalServerError" style that callers store as failure reasons.

#include <string>

namespace Platform {

class HttpStatus {
public:
    // The status's name; a code without one gives its decimal text.
    static std::string Name(int status);
};

}  // namespace Platform
