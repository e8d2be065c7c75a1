// What cross promotion sends through the analytics facade: the featured icon's impression with the
// settings campaign, a click that opens the store, and the store showings with their location names.
#include "AnalyticsFixture.h"
#include "Tarrow/Modules/Analytics/Interfaces/EmptyCrossPromoLocationDefiner.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoAnalyticsHelper.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoDebugMenu.h"
#include "Tarrow/Modules/CrossPromotion/SortingProviders/AsIsSortingProvider.h"
#include "Tarrow/Modules/CrossPromotion/Ui/SettingsFeaturedIconHandler.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion;

// Supplies a single game, using the id and track id that the clicks below pass as well. Entries()
// points into the provider itself, so the list lives only as long as the provider does.
class Resources final : public ResourceProviders::IResourceProvider {
public:
    Resources() {
        auto game = std::make_shared<CrossPromoAssetDatabase::GameEntry>();
        game->Id = "com.tarrow.spades";
        game->TrackId = "1450000002";
        entries_.push_back(game);
    }
    const CrossPromoAssetDatabase::GameEntries* Entries() const override { return &entries_; }
    std::string TypeName() const override { return "Resources"; }

private:
    CrossPromoAssetDatabase::GameEntries entries_;
};

class CrossPromoAnalyticsTest : public AnalyticsFixture {};

TEST_F(CrossPromoAnalyticsTest, ImpressionsClicksAndStoreShowingsCarryTheirCampaignsAndLocations) {
    // Analytics starts first, so that the impression sent by the refresh already reaches Firebase.
    StartAnalytics();
    // The module must hold its entries before the icon refreshes, because the refresh takes the
    // next game from it.
    CrossPromo::CreateInstance()->Initialize(std::make_shared<Resources>(),
                                             std::make_shared<SortingProviders::AsIsSortingProvider>());
    auto& object = World().CreateObject("Featured");
    auto& icon = object.AddComponent<Ui::SettingsFeaturedIconHandler>();
    icon.image = &object.AddComponent<Engine::Ui::Image>();
    // This call is the source of the single impression. No frame runs in this test, so the icon's
    // own start does not add a second one.
    icon.RefreshIcon();
    // The last argument says whether the click opens the store. Both clicks are reported to
    // Firebase, but only the one with true reaches attributeAndOpenStore.
    CrossPromoAnalyticsHelper::DispatchResourceClick(icon, "com.tarrow.spades", "1450000002", true);
    CrossPromoAnalyticsHelper::DispatchResourceClick(icon, "com.tarrow.spades", "1450000002", false);
    const CrossPromoDebugMenu* page = nullptr;
    auto& pageObject = World().CreateObject("Page", nullptr, false);
    page = &pageObject.AddComponent<CrossPromoDebugMenu>();
    // The location name comes from the object passed in: the debug page yields "CpDebugMenu", and
    // the empty definer in the next call yields "internal".
    CrossPromoAnalyticsHelper::DispatchStoreShow(*page);
    CrossPromoAnalyticsHelper::DispatchStoreShowNoAction(Tarrow::Modules::Analytics::Interfaces::EmptyCrossPromoLocationDefiner());

    const std::string campaign = "com.tarrow.hearts-settings-button-icon";
    EXPECT_EQ(Rendered("appsflyer", "recordCrossPromoteImpression"),
              std::vector<std::string>{"com.tarrow.spades " + campaign});
    EXPECT_EQ(Rendered("appsflyer", "attributeAndOpenStore"), std::vector<std::string>{"com.tarrow.spades " + campaign})
        << "only the click that opens the store";
    // Starts with a space because it is appended directly to the event name. The keys are compared
    // letter for letter.
    const std::string parameters = " appID=com.tarrow.spades media=" + campaign + " compaign=" + campaign;
    // The whole list is compared, so the order, the two clicks and the absence of any further
    // event are all checked.
    EXPECT_EQ(FirebaseEvents(), (std::vector<std::string>{"qv_cp_impression" + parameters, "qv_cp_click" + parameters,
                                                         "qv_cp_click" + parameters,
                                                         "qv_cp_store_show opened_from=CpDebugMenu",
                                                         "qv_cp_store_show_no_action opened_from=internal"}));
}

}  // namespace
