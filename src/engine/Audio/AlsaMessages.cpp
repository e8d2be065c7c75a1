#include "engine/Audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/LogSink.h"

namespace Engine {

namespace {

// alsa/error.h's snd_lib_error_handler_t, declared here so that the build needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void ToLog(const char* /*file*/, int /*line*/, const char* function, int /*error*/, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format ? format : "", arguments);
    va_end(arguments);
    Platform::LogSink::Instance().Info(std::string("ALSA: ") + (function ? function : "") + ": " + text);
}

}  // namespace

void AlsaMessages::RouteToLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded: SDL opens the same library later and the handler must stay valid.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return;
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ToLog);
    });
}

}  // namespace Engine
