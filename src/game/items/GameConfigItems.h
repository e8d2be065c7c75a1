#pragma once
// The theme catalogue. `CardBacks` is the merged list (regular, then event card backs), empty until
// MergeEventCardBacks runs once per process; the asset's own regular card backs are `cardBacks`.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarrow/Serialization/JsonField.h"
#include "game/items/ItemConfigBackground.h"
#include "game/items/ItemConfigCardBack.h"
#include "game/items/ItemConfigCardFace.h"

namespace Hearts {

class GameConfigItems {
public:
    std::vector<ItemConfigCardBack> CardBacks;
    std::vector<ItemConfigBackground> Backgrounds;
    std::string DefaultBackgroundItem;
    std::vector<ItemConfigCardBack> cardBacks;
    std::string DefaultCardBackItem;
    std::vector<ItemConfigCardBack> EventCardBacks;
    std::vector<ItemConfigCardFace> CardFaces;
    std::string DefaultCardFaceItem;

    const ItemConfigBackground* GetBackground(std::string_view itemId) const {
        return FindIn(Backgrounds, itemId);
    }
    const ItemConfigCardBack* GetCardBack(std::string_view itemId) const { return FindIn(CardBacks, itemId); }
    const ItemConfigCardFace* GetCardFace(std::string_view itemId) const { return FindIn(CardFaces, itemId); }

    // Appends without clearing: call once.
    void MergeEventCardBacks();
    // The event card-back images, built on the first call that finds any.
    const std::vector<std::string>& GetEventSprites();

private:
    template <class Item>
    static const Item* FindIn(const std::vector<Item>& items, std::string_view itemId) {
        for (const Item& item : items)
            if (item.ItemId == itemId) return &item;
        return nullptr;
    }

    std::vector<std::string> _cachedEventBackgroundSprites;
};

}  // namespace Hearts

template <>
struct Tarrow::JsonContract<Hearts::ItemConfigBackground> {
    using S = Hearts::ItemConfigBackground;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Icon", &S::Icon),
                               JsonField("BackgroundName", &S::BackgroundName));
    }
};

template <>
struct Tarrow::JsonContract<Hearts::ItemConfigCardBack> {
    using S = Hearts::ItemConfigCardBack;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Icon", &S::Icon),
                               JsonField("CardBack", &S::CardBack));
    }
};

template <>
struct Tarrow::JsonContract<Hearts::ItemConfigCardFace> {
    using S = Hearts::ItemConfigCardFace;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("ItemId", &S::ItemId), JsonField("Icon", &S::Icon),
                               JsonField("IconInBundle", &S::IconInBundle),
                               JsonField("SetName", &S::SetName));
    }
};

// The merged list is not asset data; the regular card backs keep their former key "CardBacks".
template <>
struct Tarrow::JsonContract<Hearts::GameConfigItems> {
    using S = Hearts::GameConfigItems;
    static constexpr auto Members() {
        return std::make_tuple(
            JsonField("Backgrounds", &S::Backgrounds),
            JsonField("DefaultBackgroundItem", &S::DefaultBackgroundItem),
            JsonField("CardBacks", &S::cardBacks), JsonField("DefaultCardBackItem", &S::DefaultCardBackItem),
            JsonField("EventCardBacks", &S::EventCardBacks), JsonField("CardFaces", &S::CardFaces),
            JsonField("DefaultCardFaceItem", &S::DefaultCardFaceItem));
    }
};
