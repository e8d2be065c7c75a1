/*
 * Runs components that follow the current language in a world with English, German and French
 * dictionaries. A test attaches a component to an object that already has a Text or Image, gives
 * it a key or sprites, switches the language through the controller and reads the result back from
 * the sibling component. The package's text acts as soon as its key is set, while the library's
 * text needs a frame before it subscribes. The tests pin down that difference and what is shown
 * when a key, a parameter or a sprite is missing.
 */
#include <gtest/gtest.h>

#include "LocalizedWorldFixture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "localization/Components/LocalizationImage.h"
#include "Tarrow/Ui/LocalizationText.h"
#include "localization/Components/LocalizedImage.h"
#include "localization/Components/LocalizedRichText.h"
#include "localization/Components/LocalizedText.h"

using Engine::Ui::Text;
using Quorvin::Localization::Components::LocalizedImage;
using Quorvin::Localization::Components::LocalizedRichText;
using Quorvin::Localization::Components::LocalizedText;
using Tarrow::LocalizationText;

namespace {

class LocalizedComponentsTest : public LocalizedWorldFixture {
protected:
    // The Text is added and filled before C, so the component meets a label that already holds the
    // designed text. Each call makes its own object, so several labels can live side by side in
    // one test.
    template <class C>
    C& Labelled(const char* designed) {
        auto& object = World().CreateObject("Label");
        object.AddComponent<Text>().SetText(designed);
        return object.AddComponent<C>();
    }
    static std::string TextOf(Engine::Component& c) { return c.GetComponent<Text>()->GetText(); }
    static Engine::Ui::Sprite Named(const char* name) {
        Engine::Ui::Sprite sprite;
        sprite.Texture = name;
        return sprite;
    }
};

}  // namespace

TEST_F(LocalizedComponentsTest, PackageTextFollowsLanguageOnlyWhileEnabled) {
    auto& text = Labelled<LocalizedText>("designed");
    text.SetLocalizationKey("greeting");
    EXPECT_EQ(TextOf(text), "Hello");
    // A disabled package text misses the language change, and enabling it catches up without the
    // key being set again.
    text.SetEnabled(false);
    Controller::ChangeLanguageWithoutSave(Language::German);
    EXPECT_EQ(TextOf(text), "Hello");
    text.SetEnabled(true);
    EXPECT_EQ(TextOf(text), "Hallo");
}

TEST_F(LocalizedComponentsTest, LibraryTextFollowsLanguageAlsoWhileDisabled) {
    auto& text = Labelled<LocalizationText>("designed");
    text.LocalizedString.LocalizationId = "greeting";
    Frame();  // its first frame subscribes
    EXPECT_EQ(TextOf(text), "Hello");
    // The subscription made in the first frame outlives disabling, which is the opposite of the
    // package's component above.
    text.SetEnabled(false);
    Controller::ChangeLanguageWithoutSave(Language::French);
    EXPECT_EQ(TextOf(text), "Bonjour");
}

TEST_F(LocalizedComponentsTest, MissingKeyKeepsTheDesignedTextOrShowsTheFallback) {
    auto& library = Labelled<LocalizationText>("designed");
    library.LocalizedString.LocalizationId = "no_such_key";
    Frame();
    EXPECT_EQ(TextOf(library), "designed");

    auto& package = Labelled<LocalizedText>("designed");
    package.SetLocalizationKey("no_such_key");
    EXPECT_EQ(TextOf(package), "designed");  // no fallback: the label stays
    package.SetLocalizationKey("no_such_key", "Fallback");
    EXPECT_EQ(TextOf(package), "Fallback");
}

TEST_F(LocalizedComponentsTest, AFormatWithoutItsParametersShowsTheFallback) {
    auto& text = Labelled<LocalizedRichText>("designed");
    // "count" is "{0} of {1}" in English and no parameters are set yet, so the fallback takes the
    // place of a half-filled format.
    text.SetLocalizationKey("count", "some of all");
    EXPECT_EQ(TextOf(text), "some of all");
    // True looks the key up again before formatting, so "{0} of {1}" with 3 and 13 replaces the
    // fallback.
    text.UpdateParameters({"3", "13"}, true);
    EXPECT_EQ(TextOf(text), "3 of 13");
    text.SetLocalizationKey("greeting");  // keeps the fallback and the parameters
    EXPECT_EQ(text.FallbackValue(), "some of all");
    EXPECT_EQ(text.Parameters(), (std::vector<std::string>{"3", "13"}));
}

TEST_F(LocalizedComponentsTest, UpdatingParametersWithoutLookupFormatsTheLabelsText) {
    auto& plain = Labelled<LocalizedText>("no placeholders");
    // False formats the text now in the label, so no key is needed here.
    plain.UpdateParameters({"x"}, false);
    EXPECT_EQ(TextOf(plain), "no placeholders");
    auto& counted = Labelled<LocalizedText>("{0} cards");
    counted.UpdateParameters({"13"}, false);
    EXPECT_EQ(TextOf(counted), "13 cards");
    // One parameter fills index 0 only, so {1} has no value and the update throws.
    auto& broken = Labelled<LocalizedText>("{1} cards");
    EXPECT_THROW(broken.UpdateParameters({"13"}, false), std::invalid_argument);
}

TEST_F(LocalizedComponentsTest, ImageSpriteByLanguageWithItsFallbacks) {
    // With German current, a case without a German sprite has to fall back: to English in the
    // first, to the fallback before French in the second, and to the French sprite when nothing
    // else is there.
    Controller::ChangeLanguageWithoutSave(Language::German);
    struct Case {
        const char* Name;
        std::vector<LocalizedImage::LocalizedSprite> Sprites;
        std::optional<Engine::Ui::Sprite> Fallback;
        std::optional<std::string> Shown;
    };
    const Case cases[] = {
        {"French and English",
         {{Language::French, Named("fr")}, {Language::English, Named("en")}},
         std::nullopt,
         "en"},
        {"French and a fallback", {{Language::French, Named("fr")}}, Named("fallback"), "fallback"},
        {"only French", {{Language::French, Named("fr")}}, std::nullopt, "fr"},
        {"German", {{Language::English, Named("en")}, {Language::German, Named("de")}}, std::nullopt, "de"},
        {"nothing", {}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& object = World().CreateObject("Image");
        auto& image = object.AddComponent<Engine::Ui::Image>();
        image.SetSprite(Named("designed"));
        auto& localized = object.AddComponent<LocalizedImage>();
        localized.sprites = c.Sprites;
        localized.fallbackSprite = c.Fallback;
        // The sprites are assigned after the component was added, so the update is called by hand.
        localized.OnLocalizationUpdate();
        // The image starts with the designed sprite, so the "nothing" case proves that the sprite
        // is cleared, not kept.
        ASSERT_EQ(image.GetSprite().has_value(), c.Shown.has_value());
        if (c.Shown) {
            EXPECT_EQ(image.GetSprite()->Texture, *c.Shown);
        }
    }
    auto& library =
        World().CreateObject("Library image").AddComponent<Tarrow::LocalizationImage>();  // no fallback
    library.Sprites = {{Language::French, Named("fr")}};
    EXPECT_EQ(library.GetSpriteForCurrentLanguage()->Texture, "fr");
}
