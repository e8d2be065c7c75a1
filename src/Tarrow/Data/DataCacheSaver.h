#pragma once
// Flushes DataCache's back end when the app loses focus and when it quits cleanly (a quit without a
// focus change would otherwise drop the last writes, an accepted consent among them). Lives on a
// hidden scene object of its own: out of scene listings and lookups, and kept across scene loads.

#include "Tarrow/Framework/InstanceSlot.h"
#include "engine/Component.h"
#include "engine/TypeName.h"

namespace Tarrow {

class DataCacheSaver : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DataCacheSaver")
public:
    static constexpr const char* kObjectName = "DataCacheSaver";

    // Creates the saver unless one exists; nothing without a running world.
    static void CreateOrIgnore();
    static DataCacheSaver* Instance() { return Slot().Get(); }

    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static InstanceSlot<DataCacheSaver>& Slot();
};

}  // namespace Tarrow
