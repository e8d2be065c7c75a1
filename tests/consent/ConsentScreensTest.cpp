/*
 * Builds the consent panel for a country, presses its buttons and links, and checks the stored
 * consent, the queued events, the texts and some rendered pixels; the last test covers the
 * settings switch without the panel. Open() starts the consent manager, builds the scene and runs
 * one frame, in that order, since the choice between the two views depends on the country. Button
 * presses invoke the click event directly, while the link test sends pointer events through an
 * event system after a render has laid the texts out.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ConsentFixture.h"
#include "ConsentPanelScene.h"
#include "RecordingNativePopups.h"
#include "Tarrow/Modules/NativePopups/INativePopups.h"
#include "Tarrow/Modules/Consent/ConsentPanelView.h"
#include "Tarrow/Modules/Consent/ConsentUiUtility.h"
#include "Tarrow/Modules/Consent/OptInCountryView.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiRenderer.h"
#include "platform/android/AndroidBridge.h"

using namespace Tarrow::Modules::Consent;
using Engine::Ui::Text;

namespace {

class ConsentScreensTest : public ConsentFixture {
protected:
    // The panel of a first start in `country`, after its first frame.
    ConsentPanelScene::Parts Open(const std::string& country) {
        Start(country);
        auto parts = ConsentPanelScene::Build(*world, *font);
        Frame();
        return parts;
    }
    // Needs neither a layout nor an event system, but shows nothing about whether the button can
    // be hit on screen.
    static void Press(Engine::GameObject* button) {
        button->GetComponent<Engine::Ui::Button>()->OnClick().Invoke();
    }
    static std::string TextOf(Engine::GameObject* object) { return object->GetComponent<Text>()->GetText(); }

    // Renders the screen and saves it where CONSENT_SCREENSHOTS points (to look at), else in the test's
    // folder.
    Engine::OffscreenRenderer& Render(const std::string& name) {
        renderer.BeginFrame(Engine::Color::Black());
        ui.Draw(*world, renderer);
        renderer.EndFrame();
        const char* folder = std::getenv("CONSENT_SCREENSHOTS");
        const std::string path = (folder ? std::string(folder) : data.Path()) + "/" + name + ".png";
        EXPECT_TRUE(renderer.SavePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        return renderer;
    }
    // A target pixel (top-left origin) over the first link of a label, found by asking the label.
    static std::optional<Engine::Vector2> LinkPixel(const Text& text, const std::string& link) {
        // Corner 0 is the bottom left and corner 2 the top right, so the label has to be laid out
        // before the call. The scan goes up from the bottom in steps of 4, which is small beside
        // letters of size 38. Canvas y grows upwards and pixel y downwards: a hit at y = 500
        // becomes pixel row 1920 - 500 = 1420.
        const auto corners = text.Rect()->WorldCorners();
        for (float y = corners[0].y; y < corners[2].y; y += 4) {
            for (float x = corners[0].x; x < corners[2].x; x += 4) {
                if (text.LinkAt({x, y}) == link)
                    return Engine::Vector2{x, ConsentPanelScene::kScreenHeight - y};
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Engine::OffscreenRenderer renderer{ConsentPanelScene::kScreenWidth, ConsentPanelScene::kScreenHeight};
    Engine::Ui::UiRenderer ui;
};

}  // namespace

TEST_F(ConsentScreensTest, OptInCountryShowsTheOptInViewWithItsLinkedDisclaimer) {
    auto parts = Open("FR");
    EXPECT_TRUE(parts.OptInView->ActiveSelf());
    EXPECT_FALSE(parts.OptOutView->ActiveSelf());
    const std::string disclaimer = TextOf(parts.OptInDisclaimer);
    // rfind() from position 0 can match only at the start, so a result of 0 means the text begins
    // with this; what follows is left open.
    EXPECT_EQ(disclaimer.rfind(
                  "By playing our game, you confirm you accept our privacy policy and terms and "
                  "conditions.\n\n<link=\"https://quorvin.example/terms\"><u>Terms of Service</u></link>"
                  "        <link=\"https://quorvin.example/privacy\"><u>Privacy Policy</u></link>\n\n",
                  0),
              0u)
        << disclaimer;

    // The card begins 60 from the sides and 180 from the top. Row 200 is thus inside it but within
    // its 56 of padding, where no text is laid out, and column 20 lies outside it.
    auto& picture = Render("consent_opt_in");
    // White card with dark text in its upper half, green felt around it.
    EXPECT_GT(picture.PixelAt(540, 200).r, 0.95f);
    EXPECT_LT(picture.PixelAt(20, 960).r, 0.2f);
    int dark = 0;
    // Rows 220 to 898 in steps of 2 are 340 samples down the middle of the card; more than 10 of
    // them must be dark.
    for (int y = 220; y < 900; y += 2) dark += picture.PixelAt(540, y).r < 0.4f;
    EXPECT_GT(dark, 10);
}

TEST_F(ConsentScreensTest, OptInButtonsGiveBothOrTheTermsOnly) {
    auto parts = Open("DE");
    Press(parts.NonRelevantAdsButton);
    EXPECT_TRUE(ConsentManager::AreTermsAccepted());
    EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());
    EXPECT_EQ(Int("targeted_ads"), 0);
    // A later answer still changes the consent: the refusal just stored is replaced.
    Press(parts.AcceptButton);
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());
}

TEST_F(ConsentScreensTest, ThePanelForwardsTheFirstAnswerOnly) {
    auto parts = Open("FR");
    int panelEvents = 0, viewEvents = 0;
    parts.Panel->GetComponent<ConsentPanelView>()->OnContinueLoading().Subscribe([&] { ++panelEvents; });
    parts.OptInView->GetComponent<OptInCountryView>()->OnContinueLoading().Subscribe([&] { ++viewEvents; });
    Press(parts.AcceptButton);
    Press(parts.AcceptButton);
    EXPECT_EQ(panelEvents, 1);
    // The view raises its event for both presses; the panel passes on the first. The consent event
    // is also sent once, as the second press is no first decision.
    EXPECT_EQ(viewEvents, 2);
    EXPECT_EQ(SentConsent(), std::vector<std::string>{"qv_targeted_ads consent"});
}

TEST_F(ConsentScreensTest, OtherCountriesShowOnlyThePlayButtonWhichGivesBoth) {
    Engine::GameObject* canvas = nullptr;
    for (const char* country : {"US", "JP"}) {
        SCOPED_TRACE(country);
        prefs->DeleteAll();
        ConsentManager::ResetForTests();
        // The canvas of the round before is removed, or two panels would be in the world and drawn
        // over each other.
        if (canvas) world->Destroy(*canvas);
        auto parts = Open(country);
        canvas = parts.Canvas;
        EXPECT_FALSE(parts.OptInView->ActiveSelf());
        EXPECT_TRUE(parts.OptOutView->ActiveSelf());
        EXPECT_EQ(TextOf(parts.OptOutPrompt), "Press 'Play' to start playing \nHearts");
        EXPECT_EQ(TextOf(parts.OptOutDisclaimer),
                  "By pressing \"Play\", I confirm that I have read and accepted "
                  "the\n<link=\"https://quorvin.example/"
                  "terms\"><u>Terms & Conditions</u></link> and "
                  "<link=\"https://quorvin.example/privacy\"><u>Privacy "
                  "Policy</u></link>");
        int accepted = 0;
        ConsentManager::OnTermsAccepted().Subscribe([&] { ++accepted; });
        Press(parts.PlayButton);
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());
    }
    Render("consent_opt_out");
}

TEST_F(ConsentScreensTest, APressOnALinkOpensItsAddressThroughTheFacade) {
    auto parts = Open("US");
    auto& events = world->CreateObject("EventSystem").AddComponent<Engine::Ui::EventSystem>();
    Render("consent_links");  // lays the texts out
    const auto pixel =
        LinkPixel(*parts.OptOutDisclaimer->GetComponent<Text>(), "https://quorvin.example/privacy");
    ASSERT_TRUE(pixel);
    events.PointerPressed(*pixel);
    events.PointerReleased(*pixel);
    // The address is checked at both ends: the call over the bridge and what the device's opener
    // received.
    auto calls = Platform::Android::AndroidBridge::Instance().CallsTo("com.tarrow.NativeUtility", "OpenUrl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].Arguments[0]), "https://quorvin.example/privacy");
    EXPECT_EQ(android.UrlOpener().Opened(), std::vector<std::string>{"https://quorvin.example/privacy"});
}

TEST_F(ConsentScreensTest, SettingsSwitchGivesAtOnceAndAsksBeforeAWithdrawal) {
    auto popups = std::make_shared<RecordingNativePopups>();
    // The locator is shared by the whole process, so the recorder is taken out again at the end of
    // the test.
    Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(popups);
    Start("DE");
    // Giving consent needs no question, so no popup is recorded and the callback, which reports
    // that the consent was kept, must not run.
    ConsentUiUtility::PromptForConsentChange(true, [] { FAIL() << "kept called"; });
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());
    EXPECT_TRUE(popups->Lines.empty());

    int kept = 0;
    ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
    ASSERT_EQ(popups->Lines.size(), 1u);
    // No texts installed: the keys show.
    EXPECT_EQ(popups->Lines[0],
              "qv_gdpr_consent_settings_popup_title | qv_gdpr_consent_settings_popup_message | "
              "qv_gdpr_consent_settings_popup_keep | qv_gdpr_consent_settings_popup_revoke");
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());  // nothing before the answer
    // Positive() is the keep answer: it runs the callback and leaves the consent as it was.
    // Negative() is the revoke answer and withdraws it. The one recorded popup is answered both
    // ways, so each effect is seen in turn.
    popups->Positive();
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(ConsentManager::TargetedAds()->IsConsentGiven());
    popups->Negative();
    EXPECT_FALSE(ConsentManager::TargetedAds()->IsConsentGiven());
    EXPECT_EQ(Int("targeted_ads"), 0);
    Tarrow::ServiceLocator<Tarrow::Modules::NativePopups::INativePopups>::SetInstance(nullptr);
}
