#pragma once
// Base of the layout switches: scene components holding one set of values per orientation (some also per
// orientation with the footer banner) and applying the set that matches the current inputs. A switch runs
// UpdateData at its start and every frame (only the first time with updateOnlyOnce), and at once on the
// landscape and ads game events and on ForceUpdateData.

#include "engine/Component.h"
#include "ui_toolkit/Services/IAdsAvailableChangeListener.h"
#include "ui_toolkit/Services/ILandscapeChangeListener.h"

namespace UiToolkit {

class AdjusterSwitch : public Engine::Component,
                       public ILandscapeChangeListener,
                       public IAdsAvailableChangeListener {
public:
    bool updateOnlyOnce = false;

    void OnLandscapeChange(bool /*isLandscape*/) override { UpdateData(); }
    void OnAdsAvailableChange(bool /*isAds*/) override { UpdateData(); }
    virtual void UpdateData() = 0;
    void ForceUpdateData() { UpdateData(); }
    int UpdateCount() const { return updateCount_; }

protected:
    void Awake() override { SubscribeToBus(); }
    void Start() override { RunCounted(); }
    void Update() override { RunCounted(); }
    void OnDestroy() override;

    // Outside the game scene there is no bus: the switch then follows through its per-frame runs only.
    void SubscribeToBus();

private:
    void RunCounted();

    int updateCount_ = 0;
};

}  // namespace UiToolkit
