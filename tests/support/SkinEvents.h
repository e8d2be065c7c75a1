/*
 * Joins the game's dispatcher when the component wakes and leaves it on destruction. In between,
 * each skin callback appends its own fixed string to one shared list, so the order across the
 * three kinds of change is kept.
 */
#pragma once
// Writes down the game's skin events, one line each, from its creation (the game's event bus must be there).

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "game/Events/GameEventsDispatcher.h"
#include "game/Events/ISkinBackgroundChange.h"
#include "game/Events/ISkinCardBackChange.h"
#include "game/Events/ISkinCardFaceChange.h"

class SkinEvents final : public Engine::Component,
                         public Hearts::ISkinBackgroundChange,
                         public Hearts::ISkinCardBackChange,
                         public Hearts::ISkinCardFaceChange {
    ENGINE_TYPE_NAME("Tests.SkinEvents")
public:
    void OnSkinBackgroundChange() override { lines.push_back("background"); }
    void OnSkinCardBackChange() override { lines.push_back("card back"); }
    void OnSkinCardFaceChange() override { lines.push_back("card face"); }
    // Hands over the lines and leaves the list empty, so the next call returns just what came
    // after this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;

protected:
    void Awake() override { Hearts::GameEventsDispatcher::Instance()->Subscribe(*this); }
    void OnDestroy() override {
        // At teardown the dispatcher may already be gone, and then there is nothing left to leave.
        if (auto* bus = Hearts::GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    }
};
