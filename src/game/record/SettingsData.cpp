/*
 * Converts the settings record to and from a JSON object by way of one table, kMembers, which ties
 * names to members. Write and Read both walk that table, so a setting added to it is saved and
 * loaded with no further code, and one left out is neither. Only the newer names are written, so a
 * record with older ones changes over at its next save.
 */
#include "game/record/SettingsData.h"

#include <string_view>

namespace Tarrow {

namespace {

using Hearts::SettingsData;

// Name, older snake-case name, member; in declaration (and writing) order.
template <class T>
struct SettingsMember {
    std::string_view Name;
    std::string_view SnakeName;
    T SettingsData::*Pointer;
};

// A tuple, not an array, because the entries differ in type: bool and int32_t.
constexpr auto kMembers = std::make_tuple(
    SettingsMember<bool>{"IsFirstSession", "is_first_session", &SettingsData::IsFirstSession},
    SettingsMember<bool>{"IsSound", "is_sound", &SettingsData::IsSound},
    SettingsMember<bool>{"HasShownUndoTutorial", "has_shown_undo_tutorial",
                         &SettingsData::HasShownUndoTutorial},
    SettingsMember<bool>{"HasShownFreePrizeTutorial", "has_shown_free_prize_tutorial",
                         &SettingsData::HasShownFreePrizeTutorial},
    SettingsMember<bool>{"SkippedFirstRewardedVideo", "skipped_first_rewarded_video",
                         &SettingsData::SkippedFirstRewardedVideo},
    SettingsMember<bool>{"HasShownThemesTutorial", "has_shown_themes_tutorial",
                         &SettingsData::HasShownThemesTutorial},
    SettingsMember<bool>{"HasGivenFreeRewardForThemesTutorial", "has_given_free_reward_for_themes_tutorial",
                         &SettingsData::HasGivenFreeRewardForThemesTutorial},
    SettingsMember<int32_t>{"FinishedRoundsForThemesTutorial", "finished_rounds_for_themes_tutorial",
                            &SettingsData::FinishedRoundsForThemesTutorial},
    SettingsMember<bool>{"HasFinishedFirstRound", "has_finished_first_round",
                         &SettingsData::HasFinishedFirstRound});

}  // namespace

JsonSerializer::Json JsonConverter<SettingsData>::Write(const SettingsData& data,
                                                        JsonSerializer::Writer& writer) {
    JsonSerializer::Json object = JsonSerializer::Json::object();
    // The comma fold runs from left to right, which keeps the table's order in the writing.
    std::apply(
        [&](const auto&... member) {
            ((object[std::string(member.Name)] = writer.Write(data.*member.Pointer)), ...);
        },
        kMembers);
    return object;
}

void JsonConverter<SettingsData>::Read(const JsonSerializer::Json& json, SettingsData& data,
                                       JsonSerializer::Reader& reader) {
    // A null record leaves the data as it was passed in.
    if (json.is_null()) return;
    if (!json.is_object()) JsonSerializer::Reader::Fail("settings", "expected an object");
    // The newer name wins when both are there. {"is_sound": false} still turns IsSound off, and an
    // error in it is reported under "IsSound". With neither name, the member keeps its value.
    auto readMember = [&](const auto& member) {
        auto found = json.find(std::string(member.Name));
        if (found == json.end()) found = json.find(std::string(member.SnakeName));
        if (found != json.end()) reader.Read(*found, data.*member.Pointer, member.Name);
    };
    std::apply([&](const auto&... member) { (readMember(member), ...); }, kMembers);
}

}  // namespace Tarrow
