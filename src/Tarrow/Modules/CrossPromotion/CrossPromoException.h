#pragma once
// A provider's configuration cannot be used; the module then stays without entries.

#include <exception>
#include <stdexcept>
#include <string>

namespace Tarrow::Modules::CrossPromotion {

class CrossPromoException : public std::runtime_error {
public:
    CrossPromoException() : std::runtime_error("Cross promotion error") {}
    explicit CrossPromoException(const std::string& message) : std::runtime_error(message) {}
    CrossPromoException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return inner_; }
    // The message followed by the inner exception's, as a log shows them.
    std::string FullText() const {
        std::string text = what();
        try {
            if (inner_) std::rethrow_exception(inner_);
        } catch (const std::exception& inner) {
            text += " ---> " + std::string(inner.what());
        } catch (...) {
            text += " ---> Unknown exception";
        }
        return text;
    }

private:
    std::exception_ptr inner_;
};

}  // namespace Tarrow::Modules::CrossPromotion
