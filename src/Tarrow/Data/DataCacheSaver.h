#pragma once
// Flushes DataCache's back end when the app loses focus, is paused and quits cleanly. It flushes after
// every component has heard the event, so the records written in that event (the game record, the
// settings) reach the disk in it, whatever order their holders were created in. Lives on a hidden
// scene object of its own: out of scene listings and lookups, and kept across scene loads.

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static InstanceSlot<DataCacheSaver>& Slot();

    int stateToken_ = 0;
    int quitToken_ = 0;
};

}  // namespace Tarrow
