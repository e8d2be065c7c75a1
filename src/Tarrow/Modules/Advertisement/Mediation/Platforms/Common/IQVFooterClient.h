/*
 * Declares what a footer offers on top of the shared ad events: creation, placing, loading,
 * visibility, measuring and teardown.
 */
#pragma once
// The footer banner of the Java library.

#include <string>

#include "Tarrow/Modules/Advertisement/Mediation/Platforms/Common/IQVAdEvents.h"

namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common {

// Virtual inheritance keeps a single IQVAdEvents base in an object that reaches it by several
// paths, so its event getters stay unambiguous.
class IQVFooterClient : public virtual IQVAdEvents {
public:
    virtual void Create(const std::string& adUnitId) = 0;
    virtual void PutOnTop() = 0;
    virtual void PutOnBottom() = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float GetHeightInPixels() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual std::string GetMediationAdapterClassName() = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Platforms::Common
