#pragma once
// ADAPTER, until the ad module lands: the medium-rectangle wrapper, reached through
// ServiceLocator<IMrecAd> (empty: no wrapper, callers collapse its slot).

#include "engine/Ui/Vec2.h"

namespace Engine::Ui {
class RectTransform;
}

namespace Tarrow {

class IMrecAd {
public:
    virtual ~IMrecAd() = default;
    // A loaded ad is ready.
    virtual bool IsAvailable() const = 0;
    // Width and height in dp as cached at the first load; zero before.
    virtual Engine::Ui::Vec2 SizeInDp() const = 0;
    // Puts the unit over the placeholder's place on screen; false when nothing is loaded.
    virtual bool Show(Engine::Ui::RectTransform& placeholder, bool isCanvasOverlay) = 0;
    // Drops the wish to be shown and hides the unit.
    virtual void Hide() = 0;
};

}  // namespace Tarrow
