#include "game/View/CardViewSprites.h"

#include "Tarrow/Logging/Debug.h"
#include "engine/Assets/AssetStore.h"
#include "game/GameData.h"

namespace Hearts {

std::optional<Engine::Sprite> CardViewSprites::GetSprite(HeartsLogic::Card card) {
    ReloadAssetsIfNeeded();
    const std::string name = GetSpriteName(card);
    if (atlas)
        if (const Engine::Sprite* found = atlas->Find(name)) return *found;
    Tarrow::Debug::LogError("Sprite not found for: " + card.ToString() + " - " + name);
    return std::nullopt;
}

std::optional<Engine::Sprite> CardViewSprites::GetBack() {
    ReloadAssetsIfNeeded();
    if (atlas)
        if (const Engine::Sprite* found = atlas->Find("Back")) return *found;
    return std::nullopt;
}

void CardViewSprites::ReloadAssetsIfNeeded() {
    std::string wanted(DefaultSet);
    if (auto* data = GameData::Instance())
        if (const auto* face = data->GetCardFaceConfig(); face && !face->SetName.empty()) wanted = face->SetName;
    if (wanted == setName) return;
    if (!LoadSet(wanted)) {
        LoadSet(std::string(DefaultSet));
        Tarrow::Debug::LogError("No sprite atlas for card faces config '" + wanted +
                                "'! [Default card faces were loaded]");
    }
}

bool CardViewSprites::LoadSet(const std::string& name) {
    if (!Assets) return false;
    const std::string path = "CardFaces/" + name + "-Atlas";
    auto loaded = Assets->LoadAtlas(path);
    if (!loaded) return false;
    if (atlas && !setName.empty() && setName != name) Assets->Unload("CardFaces/" + setName + "-Atlas");
    atlas = std::move(loaded);
    setName = name;
    return true;
}

std::string CardViewSprites::GetSpriteName(HeartsLogic::Card card) {
    return {GetRankChar(card.Rank()), GetSuitChar(card.Suit())};
}

char CardViewSprites::GetRankChar(HeartsLogic::CardRankType rank) {
    using R = HeartsLogic::CardRankType;
    switch (rank) {
        case R::Rank10: return 'T';
        case R::Jack: return 'J';
        case R::Queen: return 'Q';
        case R::King: return 'K';
        case R::Ace: return 'A';
        default: return static_cast<char>('2' + static_cast<int>(rank));
    }
}

char CardViewSprites::GetSuitChar(HeartsLogic::CardSuitType suit) {
    using S = HeartsLogic::CardSuitType;
    switch (suit) {
        case S::Clubs: return 'C';
        case S::Diamonds: return 'D';
        case S::Spades: return 'S';
        default: return 'H';
    }
}

}  // namespace Hearts
