/*
 * Gives each platform value its enumerator's spelling as a string literal, so callers never free
 * it.
 */
#include "Tarrow/Native/RuntimePlatform.h"

namespace Tarrow {

const char* ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace Tarrow
