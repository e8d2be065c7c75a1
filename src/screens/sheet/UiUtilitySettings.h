#pragma once
// The first screen of the utility sheet and the hub of the others: the sound and rule switches, the goal
// score, the entries to themes, names, statistics, rules and legal, contact and share. A switch writes
// straight into its record (the settings record for sound, the game record for the rest); the records'
// owners save them. The rule switches and the goal score apply from the next game, which a notice says.
#include <string_view>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "Tarrow/Modules/Analytics/Interfaces/ICrossPromoLocationDefiner.h"
#include "Tarrow/Modules/CrossPromotion/Ui/AFeaturedIconHandler.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "screens/themes/ConstructedThumbnail.h"
#include "screens/dialogs/QVLibWrapperPopup.h"
#include "screens/themes/ThemeIcons.h"
#include "screens/sheet/UiUtilityPanel.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiUtilityThemes;
class UiUtilityVip;
struct ThumbnailData;

class UiUtilitySettings : public UiUtilityPanel,
                          public Tarrow::Modules::Analytics::Interfaces::ICrossPromoLocationDefiner {
    ENGINE_TYPE_NAME("Hearts.UiUtilitySettings")
public:
    static constexpr std::string_view Location = "settings";
    static constexpr std::string_view ContactErrorMessage =
        "It was not possible to open your email composer. Please check your configuration and try again.";
    static constexpr double FollowUpDelay = 0.2;

    Engine::Handle<Engine::Ui::Button> Themes;
    Engine::Handle<Engine::Ui::Image> ThemesBackgroundsImg;
    Engine::Handle<ConstructedThumbnail> ThemesCardBacksImg;
    Engine::Handle<Engine::Ui::Image> ThemesCardFacesImg;
    Engine::Handle<Engine::Ui::Button> WeeklyThemes;
    Engine::Handle<Engine::Ui::Button> ContactUs;
    Engine::Handle<Engine::Ui::Button> ChangePlayersNames;
    Engine::Handle<Engine::Ui::Button> Statistics;
    Engine::Handle<Engine::Ui::Button> Rules;
    Engine::Handle<Engine::Ui::Toggle> Sounds;
    Engine::Handle<Engine::Ui::Toggle> ShootTheMoon;
    Engine::Handle<Engine::Ui::Toggle> JackOfDiamonds;
    Engine::Handle<Engine::Ui::Toggle> ConfirmCardSelection;
    Engine::Handle<Engine::Ui::Toggle> SlowCardAnimation;
    Engine::Handle<Engine::Ui::Button> MatchScore;
    Engine::Handle<Engine::Ui::Text> MatchScoreValue;
    Engine::Handle<Engine::Ui::Button> RemoveAds;
    Engine::Handle<Engine::Ui::Button> Legal;
    Engine::Handle<Engine::Ui::Text> Version;
    Engine::Handle<Engine::Ui::Button> VersionButton;
    // The hidden debug-menu opener behind taps on the version text.
    static void OnVersionClick();
    Engine::Handle<Engine::Ui::Button> Share;
    // Shows the featured game while there is cross promotion and opens the mini store; it stays disabled
    // until the mini store exists.
    Engine::Handle<Engine::Ui::Button> MoreGamesButton;
    // Refreshed at every showing: the next promoted game.
    Engine::Handle<Tarrow::Modules::CrossPromotion::Ui::AFeaturedIconHandler> FeaturedIcon;
    Engine::Handle<Engine::Ui::ScrollRect> _scrollRect;
    Engine::Handle<UiUtilityVip> PanelVip;
    Engine::Handle<UiUtilityThemes> PanelThemes;
    Engine::Handle<UiUtilityPanel> PanelPlayersNames;
    Engine::Handle<UiUtilityPanel> PanelLeagl;
    Engine::Handle<UiUtilityPanel> PanelRules;
    Engine::Handle<UiUtilityPanel> PanelStatistics;
    // The localized one-button notice that a change applies from the next game.
    Engine::Handle<QVLibWrapperPopup> PopupNextGameChange;

    void Show(bool resetScrolling);
    UiUtilityPanelType GetPanelType() const override { return UiUtilityPanelType::Settings; }
    void OnShown() override;
    void OnHidden() override;

    void OnClose();
    void OnThemes();
    void OnStore();
    void OnWeeklyThemes();
    // Makes the accepted weekly card back the chosen one.
    static void OnWeeklyEventAccepted(const ThumbnailData& accepted);
    void OnContactUs();
    void OnSounds(bool value);
    void OnShootTheMoon(bool value);
    void OnJackOfDiamonds(bool value);
    void OnConfirmCardSelection(bool value);
    void OnSlowCardAnimation(bool value);
    void OnMatchScore();
    void OnShare();
    void OnRules();
    void OnMoreGames();
    std::string LocationName() const override { return std::string(Location); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowStoredValues();
    void RefreshThumbnails();
    void ShowNextGameNotice();
    void LiftFooterBan();
    void ShowIndicator();
    Engine::Routine ShowAfter(double seconds, Engine::Handle<UiUtilityPanel> panel);
    Engine::Routine ShowVipAfter(double seconds);
    void ListenToWeeklyPopup();
    Engine::Routine ShareAfterDelay();
    Engine::Routine RulesAtEndOfFrame();
    Engine::Routine EnableMoreGamesWithMiniStore();

    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{"Settings"};
    ThemeIcons icons_;
    bool weeklyListened_ = false;
    int weeklyToken_ = -1;
};

}  // namespace Hearts
