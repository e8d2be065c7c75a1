/*
 * Disposes the Firebase app when the application quits, on Android only; on other platforms the
 * handler returns before it touches the SDK.
 */
#include "FirebaseDisposer.h"

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Native/Native.h"
#include "platform/sdk/FirebaseApp.h"

namespace Tarrow::Modules::Firebase {

void FirebaseDisposer::OnApplicationQuit() {
    if (!Native::IsRunOnAndroid()) return;
    Debug::Log(std::string(Engine::TypeName<FirebaseDisposer>::Short) + "Dispose Firebase");
    Platform::Sdk::FirebaseApp::Instance().Dispose();
}

}  // namespace Tarrow::Modules::Firebase
