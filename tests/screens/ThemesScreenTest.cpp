// The themes screen over the real item services: what it offers and in which order, the four thumbnail
// states, applying a choice through the skin events, and the table's themes button.
#include <gmock/gmock.h>

#include "ItemServicesFixture.h"
#include "SkinEvents.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Toggle.h"
#include "game/Events/ISkinBackgroundChange.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"
#include "screens/panels/PanelArt.h"
#include "screens/themes/ThemeIcons.h"
#include "screens/themes/ThemesScreenArt.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/themes/UiUtilityThemesCardBackItem.h"
#include "screens/themes/UiVipSwitchObject.h"
#include "screens/sheet/UtilitySheet.h"

namespace {

using namespace Hearts;
using ::testing::ElementsAre;

// Thumbnails are built once, when the themes screen is first activated, so a test that needs them
// must call StartStore() before Open(). The helpers then look thumbnails up in the screen's own
// list, by kind or by item id, and read their state or click them.
class ThemesScreenTest : public ItemServicesFixture {
protected:
    ThemesScreenTest() {
        // Listening starts before any screen exists, so a skin event raised while the screen is
        // built or shown would appear in the lines too.
        events = &World().CreateObject("SkinEvents").AddComponent<SkinEvents>();
    }

    // The sheet with the themes screen on it and the table's themes button, not yet shown.
    void Build() {
        PanelArt art(World(), font.get());
        auto& canvas = MakeCanvas();
        const auto sheet = UtilitySheet::Build(art, canvas);
        themes = &ThemesScreenArt::Build(art, sheet);
        // Reads the fixture's member at each call, so a test can change playerType later and
        // refresh the pages without building the screen again.
        themes->PlayerTypeSource = [this] { return playerType; };
        themeButton = &ThemesScreenArt::BuildButton(art, canvas, *themes);
        UtilitySheet::Start(sheet);
        Frame();
    }
    // Builds a sheet of its own, so it is called once per test and not together with Build().
    UiUtilityThemes& Open() {
        Build();
        themes->Show();
        Frame();
        Frame();
        return *themes;
    }
    // Keeps the order of the screen's list, which the ordering test relies on. Handles whose
    // object is gone are skipped.
    std::vector<UiUtilityThemesItem*> Thumbnails(ThemeItemType kind) {
        std::vector<UiUtilityThemesItem*> found;
        for (auto& handle : themes->itemsUi)
            if (handle && handle->ItemType == kind) found.push_back(handle.Get());
        return found;
    }
    std::vector<std::string> Ids(ThemeItemType kind) {
        std::vector<std::string> ids;
        for (auto* thumbnail : Thumbnails(kind)) ids.push_back(thumbnail->ItemId);
        return ids;
    }
    UiUtilityThemesItem& Thumbnail(const std::string& id) {
        for (auto& handle : themes->itemsUi)
            if (handle && handle->ItemId == id) return *handle.Get();
        // Throwing ends the test with the missing id in the message, and the callers can use the
        // returned reference without a check.
        throw std::runtime_error("no thumbnail " + id);
    }
    // On its tab, as a finger would.
    void Pick(const std::string& id) {
        auto& thumbnail = Thumbnail(id);
        // A closed tab has its content switched off, so the tab of the thumbnail's kind is opened
        // before the click.
        for (const auto& tab : themes->Tabs)
            if (tab.ItemType == thumbnail.ItemType) themes->OnOpenTab(tab);
        thumbnail.toggle->OnPointerClick({});
    }
    // The badge marks a thumbnail the player cannot use.
    bool Badge(const std::string& id) { return Thumbnail(id).vipOnly->ActiveSelf(); }

    SkinEvents* events = nullptr;
    UiUtilityThemes* themes = nullptr;
    UiThemeButton* themeButton = nullptr;
};

TEST_F(ThemesScreenTest, OffersOnlyRegularlyPricedItemsCheapestFirstKeepingCatalogueOrderForEqualPrices) {
    // The prices are listed out of catalogue order on purpose of the comparison: wood stands
    // before blue and white before standard, yet both pairs come out the other way round. An order
    // taken from the price list would fail.
    StartStore(Price("item_background_wood", 0) + "," + Price("item_background_green", 5) + "," +
               Price("item_background_blue", 0) + "," + Price("item_cardback_green", 0) + "," +
               Price("item_cardback_blue", 0) + "," + Price("item_cardface_white", 3) + "," +
               Price("item_cardface_standard", 3) + "," + Price("item_cardface_ornamental", 0));
    Open();
    // Red has no entry; green at 5 comes after every free one; equal prices keep the catalogue's order.
    EXPECT_THAT(Ids(ThemeItemType::Backgrounds),
                ElementsAre("item_background_blue", "item_background_wood", "item_background_green"));
    EXPECT_THAT(Ids(ThemeItemType::CardBacks), ElementsAre("item_cardback_blue", "item_cardback_green"));
    EXPECT_THAT(Ids(ThemeItemType::CardFaces),
                ElementsAre("item_cardface_ornamental", "item_cardface_standard", "item_cardface_white"));
    // Each kind in its own tab, and the patterns are not among them.
    for (const auto& tab : themes->Tabs) {
        // The template is switched off, so counting active children finds the thumbnails made from
        // it and not the template itself.
        EXPECT_FALSE(tab.ListTemplate->Owner().ActiveSelf());
        int shown = 0;
        for (auto* child : tab.ListRoot->Owner().Children())
            if (child->ActiveSelf()) ++shown;
        EXPECT_EQ(shown, static_cast<int>(Thumbnails(tab.ItemType).size()));
    }
}

TEST_F(ThemesScreenTest, WithoutAPriceListTheScreenStaysEmpty) {
    Open();
    EXPECT_TRUE(themes->itemsUi.empty());
    // The prices arrive after the first activation. A refresh updates existing thumbnails but
    // creates none, so the list stays empty.
    StartStore(Price("item_background_blue", 0));
    themes->RefreshAllPages();
    EXPECT_TRUE(themes->itemsUi.empty()) << "thumbnails are built once, at the first activation";
}

TEST_F(ThemesScreenTest, TheFourThumbnailStates) {
    StartStore(Price("item_background_green", 0) + "," + Price("item_background_blue", 0) + "," +
               Price("item_background_red", 50) + "," + Price("item_background_wood", 50));
    // Red and wood have the same price and differ in that wood is owned. That separates the effect
    // of ownership from the effect of the price.
    inventory->AddItem("item_background_wood", 1);
    struct Case {
        PlayerType player;
        const char* id;
        bool usable;
    };
    const Case cases[] = {
        {PlayerType::Free, "item_background_green", true},   // free, in use
        {PlayerType::Free, "item_background_blue", true},    // free, not owned
        {PlayerType::Free, "item_background_wood", true},    // VIP-only but owned
        {PlayerType::Free, "item_background_red", false},    // VIP-only, not owned: locked
        {PlayerType::Premium, "item_background_red", true},  // VIP-only, player above Free
        {PlayerType::Vip, "item_background_red", true},
    };
    Open();
    // One screen serves all the cases; the refresh makes it judge the new player type. Red goes
    // from locked for Free to usable for Premium and Vip, though neither its price nor its
    // ownership changes.
    for (const Case& c : cases) {
        playerType = c.player;
        themes->RefreshAllPages();
        SCOPED_TRACE(std::string(c.id) + " for player type " + std::to_string(static_cast<int>(c.player)));
        EXPECT_EQ(Thumbnail(c.id).CanBeUsed(), c.usable);
        // The badge must be the exact opposite of being usable, so a thumbnail can neither look
        // locked while it works nor look free while it does not.
        EXPECT_EQ(Badge(c.id), !c.usable);
    }
}

TEST_F(ThemesScreenTest, AUsableChoiceIsAppliedThroughTheSkinEventsAndTheMarkMovesToIt) {
    // All six entries are free, so no pick below can be stopped by a lock.
    StartStore(Price("item_background_green", 0) + "," + Price("item_background_blue", 0) + "," +
               Price("item_cardback_red", 0) + "," + Price("item_cardface_white", 0) + "," +
               Price("item_cardback_blue", 0) + "," + Price("item_cardface_standard", 0));
    Open();
    EXPECT_TRUE(Thumbnail("item_background_green").toggle->IsOn()) << "the default is marked";
    Pick("item_background_blue");
    Pick("item_cardback_red");
    Pick("item_cardface_white");
    // One line for each pick, in the order of the picks. A screen that raised events for the
    // unchanged kinds as well would give more than three lines.
    EXPECT_THAT(events->lines, ElementsAre("background", "card back", "card face"));
    EXPECT_EQ(data->State->BackgroundItem, "item_background_blue");
    EXPECT_EQ(data->State->CardBackItem, "item_cardback_red");
    EXPECT_EQ(data->State->CardFaceItem, "item_cardface_white");
    EXPECT_TRUE(Thumbnail("item_background_blue").toggle->IsOn());
    EXPECT_FALSE(Thumbnail("item_background_green").toggle->IsOn());
    Pick("item_background_blue");
    EXPECT_EQ(events->lines.size(), 3u) << "the item in use cannot be picked again";
}

TEST_F(ThemesScreenTest, ALockedChoiceChangesNothingUntilTheItemIsGainedOrThePlayerIsAboveFree) {
    StartStore(Price("item_background_green", 0) + "," + Price("item_background_red", 50));
    Open();
    Pick("item_background_red");
    // The refused click has to leave three things alone: no skin event, the same item in the
    // record, and the mark still on green although the click landed on red's toggle.
    EXPECT_TRUE(events->lines.empty());
    EXPECT_EQ(data->State->BackgroundItem, "item_background_green");
    EXPECT_TRUE(Thumbnail("item_background_green").toggle->IsOn()) << "the mark stays on the item in use";
    EXPECT_FALSE(Thumbnail("item_background_red").toggle->IsOn());

    // Gained while the scene runs: the inventory's change unlocks it at once.
    inventory->AddItem("item_background_red", 1);
    // No frame and no refresh lie between the gain and this check, so the thumbnail must react to
    // the inventory's own change event.
    EXPECT_FALSE(Badge("item_background_red"));
    Pick("item_background_red");
    EXPECT_EQ(data->State->BackgroundItem, "item_background_red");
}

TEST_F(ThemesScreenTest, FirstShowingOpensTheFirstTabAtTheTop) {
    StartStore(Price("item_cardback_blue", 0));
    Open();
    // There are three tabs although the price list has entries for card backs alone; a kind
    // without items keeps its tab.
    ASSERT_EQ(themes->Tabs.size(), 3u);
    EXPECT_EQ(themes->Tabs[0].ItemType, ThemeItemType::CardBacks);
    EXPECT_TRUE(themes->Tabs[0].Content->ActiveSelf());
    EXPECT_FALSE(themes->Tabs[1].Content->ActiveSelf());
    EXPECT_FALSE(themes->Tabs[2].Content->ActiveSelf());
    EXPECT_EQ(themes->Tabs[0].BtnImage->GetColor(), themes->TabActiveIcon);
    EXPECT_EQ(themes->Tabs[2].BtnImage->GetColor(), themes->TabInactiveIcon);
    // Opening another tab must also close the first, as one content is shown at a time.
    themes->OnOpenTab(themes->Tabs[2]);
    EXPECT_TRUE(themes->Tabs[2].Content->ActiveSelf());
    EXPECT_FALSE(themes->Tabs[0].Content->ActiveSelf());
}

TEST_F(ThemesScreenTest, ThumbnailsShowTheBakedIconsAndAMissingOneLogsOnceAsAPlainTile) {
    StartStore(Price("item_background_green", 0) + "," + Price("item_cardback_blue", 0));
    Open();
    const auto& background = Thumbnail("item_background_green").image->GetSprite();
    ASSERT_TRUE(background) << "the baked icon";
    EXPECT_EQ(background->Texture, "Icons/Backgrounds/green");
    // The lookup returns the base type and this cast is unchecked, so it is valid for card back
    // ids alone.
    auto& back = static_cast<UiUtilityThemesCardBackItem&>(Thumbnail("item_cardback_blue"));
    // The outer member is the thumbnail object inside the item, the inner one its list of images.
    // Each image must carry the blue texture.
    for (auto& image : back.constructedThumbnail->constructedThumbnail) {
        ASSERT_TRUE(image->GetSprite());
        EXPECT_EQ(image->GetSprite()->Texture, "CardBacks/blue") << "the full card back, not the list icon";
    }

    // Earlier entries are taken out first, so the count below covers just the three lookups that
    // follow.
    log_.Take();
    ThemeIcons icons(assets.get());
    Engine::Ui::Image& tile = World().CreateObject("Tile").AddComponent<Engine::Ui::Image>();
    // The same missing path is asked for three times through one ThemeIcons. The tile gets the
    // plain colour and no sprite each time, while the log receives a single entry.
    for (int i = 0; i < 3; ++i) ThemeIcons::Show(tile, icons.Find("Icons/Backgrounds/none"));
    EXPECT_FALSE(tile.GetSprite());
    EXPECT_EQ(tile.GetColor(), ThemeIcons::PlainTile);
    int logged = 0;
    for (const auto& entry : log_.Take())
        if (entry.Message.find("Icons/Backgrounds/none") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
}

TEST_F(ThemesScreenTest, TheThemesButtonWaitsForTheStoreAndOpensTheScreen) {
    Build();
    auto& button = *themeButton;
    button.Owner().SetActive(true);
    Frame();
    EXPECT_FALSE(button.Btn->Interactable()) << "no store yet";
    StartStore(Price("item_background_green", 0));
    Frame();
    EXPECT_TRUE(button.Btn->Interactable());
    button.OnClick();
    Frame();
    Frame();
    EXPECT_TRUE(themes->IsShown);
    // The store started after Build(), yet the thumbnail is there: the screen was built but not
    // activated until the button opened it, and it reads the prices at that first activation.
    EXPECT_EQ(Ids(ThemeItemType::Backgrounds), std::vector<std::string>{"item_background_green"});
}

TEST_F(ThemesScreenTest, TheThemesButtonHiddenWhileWaitingWaitsAgainWhenShown) {
    Build();
    auto& button = *themeButton;
    button.Owner().SetActive(true);
    Frame();
    ASSERT_FALSE(button.Btn->Interactable());
    // Hidden, its wait ends; the store gets ready meanwhile.
    button.Owner().SetActive(false);
    StartStore(Price("item_background_green", 0));
    Frame();
    // The store became ready while no wait was running, so showing the button has to look at the
    // store afresh. A wait begun once per scene would leave the button disabled here.
    button.Owner().SetActive(true);
    Frame();
    EXPECT_TRUE(button.Btn->Interactable()) << "not left off for the rest of the scene";
}

TEST_F(ThemesScreenTest, TheVipSwitchFollowsTheActivePlans) {
    // Created inactive so that both looks are assigned before the switch is enabled for the first
    // time and has to choose between them.
    auto& holder = World().CreateObject("VipSwitch", nullptr, false);
    auto& vipLook = World().CreateObject("Vip", &holder);
    auto& regularLook = World().CreateObject("Regular", &holder);
    auto& vipSwitch = holder.AddComponent<UiVipSwitchObject>();
    vipSwitch.Vip = &vipLook;
    vipSwitch.Regular = &regularLook;
    holder.SetActive(true);
    EXPECT_FALSE(vipLook.ActiveSelf());
    EXPECT_TRUE(regularLook.ActiveSelf());
    // The plan is in place before the event is raised, so a listener that asks the service for its
    // active plans finds vip_monthly.
    vip->SetSubscriptions({"vip_monthly"});
    vip->OnVipGranted().Raise("vip_monthly");
    EXPECT_TRUE(vipLook.ActiveSelf());
    EXPECT_FALSE(regularLook.ActiveSelf());
    holder.SetActive(false);
    // Nothing else listens to this service here, so an empty event shows that the switch itself
    // has unsubscribed. A listener left behind could be called after its object is gone.
    EXPECT_FALSE(vip->OnVipGranted().HasListeners()) << "disabled, it leaves the service";
    EXPECT_FALSE(vip->OnVipStatusReady().HasListeners());
}

}  // namespace
