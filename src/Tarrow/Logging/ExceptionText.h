#pragma once
// Readable texts for exceptions: the class name with a dotted namespace ("Tarrow.HandledException"),
// then ": " and the message.

#include <exception>
#include <string>

namespace Tarrow {

class ExceptionText {
public:
    static std::string TypeName(const std::exception& e);
    static std::string Full(const std::exception& e);
    // For an exception that is not a std::exception the text says so; none gives the empty text.
    static std::string Full(const std::exception_ptr& e);
};

}  // namespace Tarrow
