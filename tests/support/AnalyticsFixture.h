#pragma once
// The analytics bus over the SDK stand-ins: a world on a manual clock, a fresh data folder with its
// keyed store, an in-memory remote configuration and a Facebook manager. Journal readers render each
// recorded call as one text, "name key=value ...", with integers as #n and doubles as ~x.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "RemoteConfigSystemFake.h"
#include "platform/sdk/AppsFlyer.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/FirebaseAnalytics.h"
#include "platform/sdk/SdkRecorder.h"

class AnalyticsFixture : public StoreFixture {
protected:
    using Fake = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

    AnalyticsFixture() {
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders_));
        ResetProcess();
    }
    ~AnalyticsFixture() override {
        ResetProcess();
        EndWorld();  // before the remote configuration goes
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }

    // What a new process would find: no facade state, no loaded record, quiet stand-ins.
    static void ResetProcess() {
        Tarrow::Analytics::ResetForTests();
        Tarrow::AnalyticsSystem::Data::ResetForTests();
        Platform::Sdk::Facebook::Instance().Reset();
        Platform::Sdk::AppsFlyer::Instance().Reset();
        Platform::Sdk::FirebaseAnalytics::Instance().ResetScripts();
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }

    // The facade with both backends; the Facebook SDK answers its start in the next frame.
    void StartAnalytics(std::optional<Tarrow::AnalyticsSystem::AnalyticsConfig> config = std::nullopt) {
        facebook = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
        Tarrow::Analytics::Initialize(&remote, facebook, config);
    }

    // A fetch finishing with these values (JSON object text), which raises config-ready.
    void Fetch(const std::string& json = "{}") { remote.Initialize(json); }
    void IgnoreGroups(const std::string& groupsJson) {
        Fake::Data entries{{"analytics_config", R"({"IgnoreGroups":)" + groupsJson + "}"}};
        remote.Initialize(entries);
    }

    static std::string Render(const Platform::Sdk::SdkValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        std::ostringstream out;
        if (const auto* number = std::get_if<std::int64_t>(&value))
            out << '#' << *number;
        else
            out << '~' << std::get<double>(value);
        return out.str();
    }

    // Appends " key=value" from the arguments at i and i + 1.
    static void AppendPair(std::string& text, const Platform::Sdk::SdkCall& call, size_t i) {
        text += ' ';
        text += Render(call.Arguments[i]);
        text += '=';
        text += Render(call.Arguments[i + 1]);
    }

    // Firebase events: the name, then key=value pairs.
    static std::vector<std::string> FirebaseEvents() {
        std::vector<std::string> events;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent")) {
            std::string text = Render(call.Arguments[0]);
            for (size_t i = 1; i + 1 < call.Arguments.size(); i += 2) AppendPair(text, call, i);
            events.push_back(text);
        }
        return events;
    }
    static std::vector<std::string> FirebaseProperties() {
        std::vector<std::string> properties;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "SetUserProperty")) {
            std::string text = Render(call.Arguments[0]);
            text += '=';
            text += Render(call.Arguments[1]);
            properties.push_back(text);
        }
        return properties;
    }
    // Facebook app events as the SDK got them: name, then key=value pairs (the value to sum left out).
    static std::vector<std::string> FacebookEvents() {
        std::vector<std::string> events;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("facebook", "LogAppEvent")) {
            std::string text = Render(call.Arguments[0]);
            for (size_t i = 2; i + 1 < call.Arguments.size(); i += 2) AppendPair(text, call, i);
            events.push_back(text);
        }
        return events;
    }
    static std::vector<std::string> Rendered(std::string_view sdk, std::string_view method) {
        std::vector<std::string> calls;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls(sdk, method)) {
            std::string text;
            for (const auto& argument : call.Arguments) {
                if (!text.empty()) text += ' ';
                text += Render(argument);
            }
            calls.push_back(text);
        }
        return calls;
    }
    static void ClearJournal() { Platform::Sdk::SdkRecorder::Instance().Clear(); }

    Fake remote;
    Tarrow::Modules::Facebook::FacebookManager* facebook = nullptr;
};
