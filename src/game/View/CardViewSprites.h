#pragma once
// The face images of one face set and the image of the chosen card back, loaded from the asset store on
// demand. The face set is reloaded only when the chosen card-face item names another one; the back only
// when the chosen card-back item or the face set changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteAtlas.h"
#include "rules/Card.h"

namespace Engine {
class AssetStore;
}

namespace Hearts {

class CardViewSprites : public Tarrow::SingletonComponent<CardViewSprites> {
    ENGINE_TYPE_NAME("Hearts.CardViewSprites")
public:
    static constexpr std::string_view DefaultSet = "Set0";
    // The face atlases carry a back of their own, shown when no card-back image can be had.
    static constexpr std::string_view SetBackSprite = "Back";

    Engine::AssetStore* Assets = nullptr;

    // None (logged) when the set has no image of this card.
    std::optional<Engine::Sprite> GetSprite(HeartsLogic::Card card);
    // The chosen card back, as wide as the faces. A chosen item that is not configured shows the first
    // configured back; a missing image the face set's own back (both logged once per change).
    std::optional<Engine::Sprite> GetBack();
    void ReloadAssetsIfNeeded();
    bool LoadSet(const std::string& name);
    const std::string& SetName() const { return setName; }

    static std::string GetSpriteName(HeartsLogic::Card card);
    static std::string GetRankChar(HeartsLogic::CardRankType rank);
    static std::string GetSuitChar(HeartsLogic::CardSuitType suit);
    // The asset path of a face set's atlas.
    static std::string AtlasPath(const std::string& name) { return "CardFaces/" + name + "-Atlas"; }

private:
    std::optional<Engine::Sprite> FindSprite(std::string_view name) const;
    std::optional<Engine::Sprite> LoadBack(const std::string& chosenItem);

    std::shared_ptr<const Engine::SpriteAtlas> atlas;
    std::vector<Engine::Sprite> sprites;
    std::string setName;
    // The last wanted set that failed to load, so that one switch logs its error once, not per card.
    std::string failedSet;
    // The back resolved for this chosen item and face set.
    std::optional<std::string> backItem;
    std::string backSet;
    std::optional<Engine::Sprite> back;
};

}  // namespace Hearts
