#pragma once

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/IBannerUnit.h"

namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits {

class IMrecUnit : public virtual IBannerUnit {
public:
    virtual void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) = 0;
    // 0 to 1 from the left and from the top edge.
    virtual void SetPositionBasedOnPercentage(float x, float y) = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Api::AdUnits
