/*
 * Keeps a running record of panel and game events so that a test can ask afterwards what came,
 * when and how often. The component joins the event bus when it awakes and leaves it when
 * destroyed; in between, the callbacks pass a fixed text to Note, which appends an entry. Count
 * and Last search those entries by exact text, so a test has to use the same wording as the
 * callbacks.
 */
#pragma once
// Listens to the panels' and the game's events on the bus, noting when each came and whether the
// footer was banned then.
#include <string>
#include <vector>

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "game/Events/IEndGamePanelShow.h"
#include "game/Events/IEndRoundPanelShow.h"
#include "game/Events/IGameStart.h"
#include "game/Events/IPassPanelShow.h"
#include "game/Events/IRoundStart.h"
#include "game/Events/GameEventsDispatcher.h"

class PanelEventLog final : public Engine::Component,
                            public Hearts::IPassPanelShow,
                            public Hearts::IEndRoundPanelShow,
                            public Hearts::IEndGamePanelShow,
                            public Hearts::IGameStart,
                            public Hearts::IRoundStart {
    ENGINE_TYPE_NAME("Tests.PanelEventLog")
public:
    struct Entry {
        std::string Name;
        double Time;
        bool FooterBanned;
    };

    void OnPassPanelShow(bool visible) override { Note(visible ? "pass shown" : "pass hidden"); }
    void OnEndRoundPanelShow(bool visible) override { Note(visible ? "round shown" : "round hidden"); }
    void OnEndGamePanelShow(bool visible) override { Note(visible ? "game shown" : "game hidden"); }
    void OnGameStart() override { Note("game start"); }
    void OnRoundStart() override { Note("round start"); }

    int Count(const std::string& name) const {
        int n = 0;
        for (const Entry& entry : entries) n += entry.Name == name;
        return n;
    }
    // Searches from the newest entry back and gives null if the name was not noted. The pointer
    // leads into the vector, so a later event may invalidate it.
    const Entry* Last(const std::string& name) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->Name == name) return &*it;
        return nullptr;
    }

    std::vector<Entry> entries;

protected:
    // The dispatcher has to exist by now: without one nothing is subscribed, no later attempt is
    // made, and the log stays empty.
    void Awake() override {
        if (auto* bus = Hearts::GameEventsDispatcher::Instance()) bus->Subscribe(*this);
    }
    void OnDestroy() override {
        if (auto* bus = Hearts::GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    }

private:
    void Note(const std::string& name) {
        using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
        // The ban is read while the event is being delivered, so a ban set or lifted afterwards
        // does not show in this entry.
        entries.push_back({name, GetWorld().GetTime().ScaledTime(),
                           !AdVisibilityBanManager::CanBeShown(Tarrow::QVAdType::Banner)});
    }
};
