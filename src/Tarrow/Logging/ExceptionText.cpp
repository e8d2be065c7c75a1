/*
 * Builds the log text of an exception from its demangled class name and its message. The
 * exception_ptr form rethrows to get at the object and then uses the std::exception form.
 */
#include "ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Tarrow {

// typeid on a polymorphic reference gives the thrown class, not std::exception.
std::string ExceptionText::TypeName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
    // Points into the demangled buffer, which therefore has to live until the loop is done.
    std::string_view name = status == 0 && demangled ? demangled.get() : typeid(e).name();
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ExceptionText::Full(const std::exception& e) {
    return TypeName(e) + ": " + e.what();
}

std::string ExceptionText::Full(const std::exception_ptr& e) {
    if (!e) return {};
    try {
        // Rethrowing is the standard way to reach the object behind the pointer.
        std::rethrow_exception(e);
    } catch (const std::exception& caught) {
        return Full(caught);
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace Tarrow
