#pragma once
// On the game scene: while the testers' flip switch is on, the listed hands use their flipped offsets
// (spread so their faces can be read); at every change of the switch every card view is turned again,
// which redraws hidden cards face up or face down.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui_toolkit/Adjuster/AdjusterSwitchSpriteLayout.h"

namespace Hearts {

class DebugFlipCardsHandler : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.DebugFlipCardsHandler")

public:
    static constexpr float RotateTime = 0.1f;

    struct PlayerHandLayout {
        Engine::Handle<UiToolkit::AdjusterSwitchSpriteLayout> Adjuster;
        float LandscapeFlippedOffset = 0;
        float PortraitFlippedOffset = 0;
        float landscapeLayoutOffsetDefault = 0;
        float portraitLayoutOffsetDefault = 0;

        void SaveDefaults();
        void SetFlipped(bool enable);
    };

    std::vector<PlayerHandLayout> Hands;

    void SetFlippedCards(bool enable);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFlippedChange();

    bool applied = false;  // the flipped offsets are in place
};

}  // namespace Hearts
