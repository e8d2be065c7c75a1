#pragma once
// Where a log line was written: the calling function, its source file and line, as the compiler records
// them at the call (the builtins behind std::source_location, which every compiler we build with has).

#include <string>

namespace Platform {

struct CallSite {
    const char* Function = "";
    const char* File = "";
    int Line = 0;

    // As a default argument this is the caller's place.
    static constexpr CallSite Here(const char* function = __builtin_FUNCTION(),
                                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {function, file, line};
    }

    // "Function (at src/dir/File.cpp:12)", the file from its source folder on so that every checkout of
    // the tree names a call site alike.
    std::string Text() const;
};

}  // namespace Platform
