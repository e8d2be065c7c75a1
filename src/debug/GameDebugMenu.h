#pragma once
// "Game Hearts": table animation speed, the opponents' cards face up, the two table overlays started by
// hand, fifty extra hearts for a seat's collection, undo items and the settings record. Rows are built
// when the page first shows; the settings text is taken again at every showing.

#include <array>
#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "rules/Card.h"
#include "rules/PlayerSeatType.h"

namespace Hearts {

class GameDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.GameDebugMenu")

public:
    static constexpr float FastTimeScale = 0.2f;
    static constexpr double AnimationDelaySeconds = 10;
    static constexpr int ExtraHearts = 50;
    static constexpr const char* FreeUndoItemId = "item_undo_free";
    static constexpr const char* PaidUndoItemId = "item_undo";

    std::string GetPageTitle() const override { return "Game Hearts"; }

    static void FlipCards();
    static void AddPointsToPlayer();
    static void AddPointsToEnemies();
    static void AnimShootTheMoon();
    static void AnimBreakHeart();
    static void AddItem(const std::string& itemId, int count);

    const std::string& SettingsJson() const { return settingsJson; }

protected:
    void OnEnable() override;

private:
    void CreatePage();
    // Appends the fifty hearts to the collections of the seats `select` picks.
    template <class Select>
    static void AddPoints(Select select, const char* buttonName);
    template <class Anim>
    static void StartAnimationLater(const char* buttonName);

    std::string settingsJson;
    bool pageCreated = false;
};

}  // namespace Hearts
