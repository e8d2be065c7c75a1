/*
 * Finds the images for a card's face and for the chosen back. GetSprite and GetBack both begin
 * with ReloadAssetsIfNeeded, so a changed face set takes effect at the next request. LoadSet swaps
 * the atlas and the sprite list together. The back is resolved anew when setName moves, because
 * its width and its fallback come from that list.
 */
#include "game/View/CardViewSprites.h"

#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "game/record/GameData.h"

namespace Hearts {

std::optional<Engine::Sprite> CardViewSprites::GetSprite(HeartsLogic::Card card) {
    ReloadAssetsIfNeeded();
    const std::string name = GetSpriteName(card);
    if (auto found = FindSprite(name)) return found;
    Tarrow::Debug::LogError("Sprite not found for: " + card.ToString() + " - " + name);
    return std::nullopt;
}

std::optional<Engine::Sprite> CardViewSprites::FindSprite(std::string_view name) const {
    for (const Engine::Sprite& sprite : sprites)
        if (sprite.Name() == name) return sprite;
    return std::nullopt;
}

void CardViewSprites::ReloadAssetsIfNeeded() {
    std::string wanted(DefaultSet);
    if (auto* data = GameData::Instance())
        if (const auto* face = data->GetCardFaceConfig(); face && !face->SetName.empty())
            wanted = face->SetName;
    // With Set5 wanted but missing, Set0 is loaded and failedSet stays Set5, so later calls stop
    // here instead of trying and logging again; wanting another set clears the mark.
    if (wanted == failedSet) return;
    failedSet.clear();
    if (wanted == setName) return;
    if (!LoadSet(wanted)) {
        failedSet = wanted;
        LoadSet(std::string(DefaultSet));
        Tarrow::Debug::LogError("No sprite atlas for card faces config '" + wanted +
                                "'! [Default card faces were loaded]");
    }
}

bool CardViewSprites::LoadSet(const std::string& name) {
    if (!Assets) return false;
    // Loaded before the old atlas is given up, so a failure leaves the current set in use.
    auto loaded = Assets->LoadAtlas(AtlasPath(name));
    if (!loaded) return false;
    if (atlas) {
        sprites.clear();
        // The store hands the same atlas back for the same path; keep its hold then.
        if (setName != name) Assets->Unload(AtlasPath(setName));
    }
    setName = name;
    atlas = std::move(loaded);
    sprites.assign(atlas->Sprites().begin(), atlas->Sprites().end());
    return true;
}

std::optional<Engine::Sprite> CardViewSprites::GetBack() {
    ReloadAssetsIfNeeded();
    const auto* data = GameData::Instance();
    const std::string chosen = data && data->State ? data->State->CardBackItem.value_or("") : "";
    // An unset backItem forces the first lookup even when nothing is chosen; a lookup that ends
    // with no image is remembered too.
    if (!backItem || chosen != *backItem || backSet != setName) {
        back = LoadBack(chosen);
        backItem = chosen;
        backSet = setName;
    }
    return back;
}

std::optional<Engine::Sprite> CardViewSprites::LoadBack(const std::string& chosenItem) {
    const ItemConfigCardBack* config = nullptr;
    if (auto* data = GameData::Instance()) {
        // The config comes from GameData's own lookup; chosenItem serves only the log text.
        config = data->GetCardBackConfig();
        const auto& backs = data->Config.Items.CardBacks;
        if (!config && !backs.empty()) {
            config = &backs.front();
            Tarrow::Debug::LogError("No card back config '" + chosenItem + "'! [The first card back '" +
                                    config->ItemId + "' is shown]");
        }
    }
    std::optional<Engine::Sprite> setBack = FindSprite(SetBackSprite);
    if (!config || !Assets) return setBack;
    const auto texture = Assets->LoadTexture(config->CardBack);
    if (!texture) {
        Tarrow::Debug::LogError("No card back image '" + config->CardBack + "' for '" + config->ItemId +
                                "'! [The card faces' own back is shown]");
        return setBack;
    }
    // As wide as the faces, so that turning a card does not change its size.
    const float faceWidth = sprites.empty() ? 0 : sprites.front().WorldWidth();
    // A 300-pixel image beside faces 1.5 units wide gets 200 pixels per unit, so it is 1.5 units
    // wide as well; 100 is used when no face is loaded.
    const float pixelsPerUnit = faceWidth > 0 ? static_cast<float>(texture->Width()) / faceWidth : 100;
    return Engine::Sprite::FromTexture(config->CardBack, texture, pixelsPerUnit);
}

std::string CardViewSprites::GetSpriteName(HeartsLogic::Card card) {
    return GetRankChar(card.Rank()) + GetSuitChar(card.Suit());
}

// Cuts the rank's name down for the sprite name: one with Rank10 gives T, Rank7 gives 7, and one
// without Rank gives its first letter.
std::string CardViewSprites::GetRankChar(HeartsLogic::CardRankType rank) {
    const std::string name(HeartsLogic::ToString(rank));
    if (name.find("Rank10") != std::string::npos) return "T";
    if (const size_t at = name.find("Rank"); at != std::string::npos) return std::string(name).erase(at, 4);
    return name.substr(0, 1);
}

std::string CardViewSprites::GetSuitChar(HeartsLogic::CardSuitType suit) {
    return std::string(HeartsLogic::ToString(suit).substr(0, 1));
}

}  // namespace Hearts
