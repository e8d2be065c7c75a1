#pragma once

#include "engine/Component.h"

namespace UiToolkit {

// Holds the table's task queue while its object is shown: a pause on every enable, a resume on every
// disable (destruction of an enabled object included), so the two always balance.
class UiPauseWhenActive : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiPauseWhenActive")

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace UiToolkit
