#pragma once
// What a fuzz program makes of its bytes: the first byte picks one of the program's readers (seed files
// start with the digit '0', '1', ... for that), the rest is that reader's text. Building one also mutes
// the log's echo: logged errors are the readers' expected answer here, and printing them slows the
// fuzzer down.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/LogSink.h"

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : bytes_(reinterpret_cast<const char*>(data), size) {
        static const bool muted = [] {
            Platform::LogSink::Instance().SetEcho(false);
            return true;
        }();
        (void)muted;
    }

    // Which of `count` readers the input is for.
    std::size_t Reader(std::size_t count) const {
        return bytes_.empty() ? 0 : static_cast<std::uint8_t>(bytes_.front() - '0') % count;
    }
    // The bytes after the reader's digit.
    std::string_view Text() const { return bytes_.empty() ? bytes_ : bytes_.substr(1); }
    // All the bytes, for programs with one reader.
    std::string_view Bytes() const { return bytes_; }

private:
    std::string_view bytes_;
};
