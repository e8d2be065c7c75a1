#pragma once
// When the update flow may be offered for the version last seen.

namespace Tarrow::Modules::InAppUpdates {

class IInAppUpdateStrategy {
public:
    virtual ~IInAppUpdateStrategy() = default;
    // True when the next step of the ladder is due, days after the version was first seen; the step
    // is then used up.
    virtual bool TryShowPopup(int timeDiffSinceLastCheck) = 0;
    // The ladder's stored defaults where they are missing.
    virtual void SetupData() = 0;
    virtual void DeleteData() = 0;
};

}  // namespace Tarrow::Modules::InAppUpdates
