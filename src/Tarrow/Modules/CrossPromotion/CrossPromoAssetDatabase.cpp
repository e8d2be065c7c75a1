/*
 * Builds the promotion database from JSON text. The text is first read into plain authored
 * records, each accepted record is then moved into a shared game entry, and last the id map is
 * filled from the finished list. Load wraps that path for a file and answers a failure with a log
 * line and null, while Parse lets exceptions through. The list and the map point at the same entry
 * objects, so a change to an entry shows through both.
 */
#include "Tarrow/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

#include <exception>
#include <set>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "platform/Files.h"

namespace Tarrow::Modules::CrossPromotion {

namespace {

// One entry as the JSON writes it, with the icon as a plain path; Parse turns that path into the
// sprite GameEntry holds.
struct AuthoredEntry {
    std::string Id;
    std::string IconName;
    std::string Icon;
    std::string TrackId;
    std::string AppName;
    std::string AppAction;
};

struct AuthoredDatabase {
    std::vector<AuthoredEntry> Register;
};

}  // namespace

}  // namespace Tarrow::Modules::CrossPromotion

namespace Tarrow {

// A specialization must stand in the template's own namespace and be seen before Populate first
// needs it, so the file leaves the module's namespace here, ahead of Parse.
template <>
struct JsonContract<Modules::CrossPromotion::AuthoredEntry> {
    using T = Modules::CrossPromotion::AuthoredEntry;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Id", &T::Id), JsonField("IconName", &T::IconName), JsonField("Icon", &T::Icon),
                               JsonField("TrackId", &T::TrackId), JsonField("AppName", &T::AppName),
                               JsonField("AppAction", &T::AppAction));
    }
};

template <>
struct JsonContract<Modules::CrossPromotion::AuthoredDatabase> {
    static constexpr auto Members() {
        // The JSON key is lower case, unlike the member, because register is a C++ keyword.
        return std::make_tuple(JsonField("register", &Modules::CrossPromotion::AuthoredDatabase::Register));
    }
};

}  // namespace Tarrow

namespace Tarrow::Modules::CrossPromotion {

// Returned by value, because an absent id has no stored pointer to refer to.
CrossPromoAssetDatabase::Entry CrossPromoAssetDatabase::operator[](const std::string& id) const {
    const auto found = _map.find(id);
    return found == _map.end() ? nullptr : found->second;
}

void CrossPromoAssetDatabase::OnLoaded() {
    // Cleared first, so that a repeated call drops ids no longer in the list; emplace keeps the
    // first entry of a repeated id.
    _map.clear();
    for (const auto& entry : Register)
        if (entry) _map.emplace(entry->Id, entry);
}

std::shared_ptr<CrossPromoAssetDatabase> CrossPromoAssetDatabase::Parse(std::string_view json) {
    const JsonSerializer serializer(JsonSerializer::Mode::Plain);
    AuthoredDatabase authored;
    serializer.Populate(json, authored);
    auto database = std::make_shared<CrossPromoAssetDatabase>();
    std::set<std::string, std::less<>> ids;
    for (auto& item : authored.Register) {
        // The insert runs only for a non-empty id and fails for one already seen: of the ids a, b,
        // a the third entry is dropped and the first a stays.
        if (item.Id.empty() || !ids.insert(item.Id).second) {
            Debug::LogError("Cross promotion database: the entry \"" + item.AppName + "\" has " +
                            (item.Id.empty() ? std::string("no id") : "the repeated id " + item.Id) + ", left out");
            continue;
        }
        auto entry = std::make_shared<GameEntry>();
        entry->Id = std::move(item.Id);
        entry->IconName = std::move(item.IconName);
        // An empty path leaves Icon unset instead of making a sprite without a picture.
        if (!item.Icon.empty()) entry->Icon = Engine::Ui::Sprite{std::move(item.Icon), {0, 0, IconPixels, IconPixels}};
        entry->TrackId = std::move(item.TrackId);
        entry->AppName = std::move(item.AppName);
        entry->AppAction = std::move(item.AppAction);
        database->Register.push_back(std::move(entry));
    }
    // Must follow the loop: the map is filled from Register, and lookups by id find nothing before
    // this.
    database->OnLoaded();
    return database;
}

std::shared_ptr<CrossPromoAssetDatabase> CrossPromoAssetDatabase::Load(const std::string& path) {
    const auto text = Platform::Files::ReadText(path);
    if (!text) {
        Debug::LogError("Cross promotion database " + path + " is missing");
        return nullptr;
    }
    try {
        return Parse(*text);
    } catch (const std::exception& error) {
        Debug::LogError("Cross promotion database " + path + " is malformed: " + error.what());
        return nullptr;
    }
}

}  // namespace Tarrow::Modules::CrossPromotion
