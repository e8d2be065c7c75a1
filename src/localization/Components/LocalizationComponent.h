#pragma once
// The library's older localized component: it listens from its first frame until it is destroyed (also
// while disabled) and refreshes every time it is enabled, so its first appearance refreshes twice.

#include "engine/Component.h"

namespace Tarrow {

class LocalizationComponent : public Engine::Component {
public:
    virtual void OnLocalizationUpdate() = 0;

protected:
    void Start() override;
    void OnEnable() override { OnLocalizationUpdate(); }
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace Tarrow
