#pragma once
// The engine's value for the platform the program runs on. The desktop build is the Android build, so
// it reports Android; tests switch it to reach the other branches of the facade.

namespace Tarrow {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, LinuxEditor };

const char* ToString(RuntimePlatform platform);

}  // namespace Tarrow
