#pragma once
// The rendered table, dealt and waiting for the human's pass, with the table sounds recorded. The tests
// lay out a trick by hand (the rules engine's records are written directly) and run one animation.
#include <functional>
#include <vector>

#include "RenderedTableFixture.h"
#include "SoundLog.h"
#include "game/Animation/GameAnim.h"
#include "game/View/CardView.h"
#include "game/View/GameView.h"
#include "game/View/HandView.h"
#include "rules/GameLogicAccess.h"

class TrickAnimFixture : public RenderedTableFixture {
protected:
    static constexpr double Step = 1.0 / 120;

    void SetUp() override {
        OpenScene();
        ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && !Busy(); }));
        Frame(1);  // the deal's last cards settle
        sounds.Clear();
        log_.Take();
    }
    ~TrickAnimFixture() override {
        Hearts::GameAnim::IsSlowMode = false;
        Hearts::GameAnim::TimeScale = 1;
    }

    HeartsLogic::Player& PlayerAt(HeartsLogic::PlayerSeatType seat) { return *Game().GetPlayerBySeat(seat); }
    Hearts::HandView& Hand(HeartsLogic::PlayerSeatType seat) { return *scene.Hands[static_cast<int>(seat)]; }
    HeartsLogic::Trick& Trick() { return HeartsLogic::GameLogicAccess::TableOf(Game()).CurrentTrick(); }
    HeartsLogic::PlayerSeatType SeatHolding(HeartsLogic::Card card) {
        for (const HeartsLogic::Player& player : Game().Players())
            if (player.Hand().HasCard(card)) return player.SeatType();
        return HeartsLogic::PlayerSeatType::South;
    }
    // A card of the seat's hand other than the queen of spades and the jack of diamonds.
    HeartsLogic::Card PlainCard(HeartsLogic::PlayerSeatType seat) {
        for (HeartsLogic::Card card : PlayerAt(seat).Hand())
            if (card != HeartsLogic::Card::QueenOfSpades && card != HeartsLogic::Card::JackOfDiamonds)
                return card;
        return PlayerAt(seat).Hand()[0];
    }
    Engine::Transform& TransformOf(HeartsLogic::Card card) {
        return Engine::Transform::Of(ViewOf(card).Owner());
    }

    // Runs frames until `done` holds or `limit` seconds have passed; the time it took.
    double RunUntil(const std::function<bool()>& done, double limit = 20) {
        double elapsed = 0;
        while (!done() && elapsed < limit) {
            Frame(Step);
            elapsed += Step;
        }
        return elapsed;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - Step / 2; t += Step) Frame(Step);
    }

    SoundLog sounds{World()};
};
