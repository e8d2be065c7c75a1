#pragma once
// The maker's games to promote on one platform, in display order, authored with the app and loaded with
// the library configuration. The database owns its entries; the module's list refers to the same ones.
// Ids are unique and non-empty: an authored entry that breaks that is logged and left out.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ui/Sprite.h"

namespace Tarrow::Modules::CrossPromotion {

class CrossPromoAssetDatabase {
public:
    // Icons are baked square at this size.
    static constexpr float IconPixels = 192;

    class GameEntry {
    public:
        std::string Id;
        std::string IconName;
        std::optional<Engine::Ui::Sprite> Icon;
        std::string TrackId;
        std::string AppName;
        std::string AppAction;

        GameEntry() = default;
        GameEntry(const GameEntry& other) = default;
        GameEntry& operator=(const GameEntry& other) = default;

        bool IsEmpty() const { return Id.empty(); }
        std::string ToString() const {
            return AppName + " (" + Id + ")\n - IconName: " + IconName + "\n - TrackId: " + TrackId +
                   "\n - AppAction: " + AppAction;
        }
    };
    using Entry = std::shared_ptr<GameEntry>;
    using GameEntries = std::vector<Entry>;

    // `register` in the asset, in display order.
    GameEntries Register;

    const Entry& operator[](size_t index) const { return Register.at(index); }
    // Null for an id the database lacks.
    Entry operator[](const std::string& id) const;
    const GameEntries& Entries() const { return Register; }
    // Fills the map by id from the list, in list order.
    void OnLoaded();

    // The asset's JSON: {"register": [{"Id", "IconName", "Icon" (a picture's path), "TrackId", "AppName",
    // "AppAction"}]}; raises JsonSerializationException for JSON that does not fit.
    static std::shared_ptr<CrossPromoAssetDatabase> Parse(std::string_view json);
    // A missing or malformed file is logged and gives none.
    static std::shared_ptr<CrossPromoAssetDatabase> Load(const std::string& path);

private:
    std::map<std::string, Entry, std::less<>> _map;
};

}  // namespace Tarrow::Modules::CrossPromotion
