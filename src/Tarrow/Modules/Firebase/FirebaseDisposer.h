#pragma once
// Releases the default Firebase app when the application quits, on Android only.

#include "Tarrow/Framework/SingletonComponent.h"

namespace Tarrow::Modules::Firebase {

class FirebaseDisposer : public SingletonComponent<FirebaseDisposer> {
    ENGINE_TYPE_NAME("Tarrow.Modules.Firebase.FirebaseDisposer")

protected:
    void OnApplicationQuit() override;
};

}  // namespace Tarrow::Modules::Firebase
