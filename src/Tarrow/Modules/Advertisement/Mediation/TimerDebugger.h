#pragma once
// An on-screen list of the ad units' load times and timers, over everything else. A unit is read only
// while it is the one its wrapper and the module's mediation hand out now, and it is looked up again
// every frame: a unit replaced or destroyed (a reinitialisation that failed half-way included) is seen as
// gone at the next frame, never read after its end. What was found is also forgotten at every ads
// reinitialisation.

#include <string>

#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdUnits/ILoadingStateContainer.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"
#include "Tarrow/Time/DateTime.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Text.h"

namespace Tarrow::Modules::Advertisement {
class Ads;
}

namespace Tarrow::Modules::Advertisement::Mediation {

class TimerDebugger : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.Mediation.TimerDebugger")

public:
    static constexpr const char* ObjectName = "TimerDebugger";
    static constexpr int SortingOrder = 30000;
    static constexpr float LargestFontSize = 40;
    static constexpr const char* UnsupportedText = "TimerDebugger doesn't support the currently loaded classes.";

    // "Never" when the unit has not been in the state; else ":<whole seconds since>s".
    static std::string Age(const Implementation::Units::LastTimesMap& lastTimes,
                           Implementation::Units::LoadingState state, const DateTime& now);
    // The overlay's text as the last frame built it.
    const std::string& OverlayText() const { return _stringBuilder; }
    void ResetCaches();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // One unit as found this frame: its class name, load record and timers.
    struct Found {
        const char* ClassName = nullptr;
        const Api::AdUnits::ILoadingStateContainer* Unit = nullptr;
        const Common::AdTimer* RefreshTimer = nullptr;
        const Common::AdTimer* TryAgainTimer = nullptr;
        explicit operator bool() const { return Unit != nullptr; }
    };

    void Hook();
    void BuildText();
    void AppendBlock(const Found& found, const DateTime& now);
    // `cached` becomes what `find` makes of `current` (nothing without a current unit).
    template <class Finder>
    static const Found& Refresh(Found& cached, const void* current, Finder find);

    Found _footer;
    Found _mrec;
    Found _interstitial;
    Found _rewarded;
    Engine::Handle<Engine::Ui::Canvas> _canvas;
    Engine::Handle<Engine::Ui::Text> _text;
    std::string _stringBuilder;
    bool _isHooked = false;
    Engine::Handle<Ads> _hookedAds;
};

}  // namespace Tarrow::Modules::Advertisement::Mediation
