#pragma once
// The height of the footer banner's strip in pixels, one value for the process: it starts from the height
// stored at the last launch (or the device default), follows the advertising module once the banner has
// a size, and is 0 while the footer is not allowed. Every change is announced and stored.
//
// The component only feeds the value; the value itself is process-wide.

#include <optional>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/RoutineHandle.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace UiToolkit {

class BannerHeightProvider final : public Tarrow::SingletonComponent<BannerHeightProvider> {
    ENGINE_TYPE_NAME("UiToolkit.BannerHeightProvider")

public:
    static constexpr const char* LastFooterHeightKey = "Game_LastFooterHeight";
    static constexpr const char* LastFooterHeightNotZeroKey = "Game_LastFooterHeightNotZero";
    static constexpr int AdsPollMilliseconds = 50;

    static int FooterHeight();
    static void SetFooterHeight(int value);
    // The footer height, or while it is 0 the last non-zero one known.
    static int FooterHeightNotZero();
    static Tarrow::Event<int>& OnFooterHeightChanged();

    // Stored heights outside 0 to MaxSaneHeight (a quarter of the screen height) are refused when read,
    // and the device default is used: a damaged entry would push the hands off screen at every start.
    static int MaxSaneHeight();
    static bool IsSaneHeight(int pixels);

    static int TabletDefaultHeightInPixels();
    static int PortraitDefaultHeightInPixels();
    static bool IsTablet();
    // Pixels rounded to the nearest integer, halves to the even neighbour.
    static int RoundPixels(float pixels);

    // Forgets the process-wide value and the tablet answer, as a new launch would (for tests).
    static void ResetForNewProcess();

    void OnAdsReinitialized(bool footerAllowed);
    bool IsWaitingForFooterHeight() const { return waiting_; }

protected:
    void OnAwake() override;
    void OnDestruction() override;

private:
    Engine::Routine FollowAds();
    Engine::Routine WaitForNonZeroFooterHeight();
    void StartWaiting();
    void StopWaiting();
    static int DeviceDefault();

    Engine::RoutineHandle followRoutine_;
    Engine::RoutineHandle waitRoutine_;
    bool waiting_ = false;
    bool subscribed_ = false;
};

}  // namespace UiToolkit
