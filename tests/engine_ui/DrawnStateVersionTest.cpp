// The world's drawn-state version, which lets a frame with nothing changed skip drawing: every change
// drawing reads moves it on (objects, hierarchy, activation, components, the drawn components' state,
// also when a tween makes it), and setting what is already there does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

namespace {

using Engine::Vector3;
using Engine::Ui::Vec2;

// Builds one sprite object at the root and a canvas with two children, Label and Other, so that
// each kind of drawn state has something to change. The tests then watch only the version number,
// never the drawing itself.
class DrawnStateVersionTest : public UiFixture {
protected:
    DrawnStateVersionTest() {
        card = &World().CreateObject("Card");
        transform = &Engine::Transform::Of(*card);
        sprite = &card->AddComponent<Engine::SpriteRenderer>();
        canvas = &World().CreateObject("Canvas");
        canvas->AddComponent<Engine::Ui::RectTransform>();
        canvas->AddComponent<Engine::Ui::Canvas>();
        group = &canvas->AddComponent<Engine::Ui::CanvasGroup>();
        label = &World().CreateObject("Label", canvas);
        rect = &label->AddComponent<Engine::Ui::RectTransform>();
        text = &label->AddComponent<Engine::Ui::Text>();
        text->SetText("Hearts");
        other = &World().CreateObject("Other", canvas);
        // Lets the new objects settle, so that their creation isn't mistaken for a change in the
        // first row of the table, which expects a plain frame to leave the version alone.
        Frame();
    }

    // Runs the change once and reports whether the version differs afterwards. The size of the
    // step doesn't matter. Unless the change itself steps a frame, the setter must move the
    // version at once.
    bool Moves(const std::function<void()>& change) {
        const uint64_t before = World().DrawnStateVersion();
        change();
        return World().DrawnStateVersion() != before;
    }

    // The world owns all the objects and components these pointers refer to. The last row of the
    // table destroys other, so nothing may use it after that.
    Engine::GameObject* card = nullptr;
    Engine::Transform* transform = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    Engine::GameObject* canvas = nullptr;
    Engine::Ui::CanvasGroup* group = nullptr;
    Engine::GameObject* label = nullptr;
    Engine::Ui::RectTransform* rect = nullptr;
    Engine::Ui::Text* text = nullptr;
    Engine::GameObject* other = nullptr;
};

TEST_F(DrawnStateVersionTest, EveryChangeDrawingReadsMovesItOnAndARepeatedValueDoesNot) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The rows run in order on shared state, so they can't be shuffled. A repeated value needs the
    // row that first set it, and the turn to 60 is ignored only because the row before it disabled
    // the text. Other is already switched off when it gets an Image, which shows that a new
    // component counts even on an inactive object.
    const Case cases[] = {
        {"a frame with nothing changed", [&] { Frame(); }, false},
        {"a position", [&] { transform->SetPosition({1, 2, 0}); }, true},
        {"the same position", [&] { transform->SetPosition({1, 2, 0}); }, false},
        {"a local scale", [&] { transform->SetLocalScale({2, 2, 1}); }, true},
        {"a turn", [&] { transform->Rotate({0, 0, 1}, 30); }, true},
        {"a sorting order", [&] { sprite->SetSortingOrder(3); }, true},
        {"the same sorting order", [&] { sprite->SetSortingOrder(3); }, false},
        {"a sprite colour", [&] { sprite->SetColor(Engine::Color{1, 0, 0, 1}); }, true},
        {"an anchored position", [&] { rect->SetAnchoredPosition({5, 5}); }, true},
        {"the same anchored position", [&] { rect->SetAnchoredPosition({5, 5}); }, false},
        {"a size along an axis", [&] { rect->SetSizeWithCurrentAnchors(0, 40); }, true},
        {"a turn", [&] { rect->SetRotationZ(30); }, true},
        {"a text", [&] { text->SetText("Spades"); }, true},
        {"the same text", [&] { text->SetText("Spades"); }, false},
        {"a text colour", [&] { text->SetAlpha(0.5f); }, true},
        {"a group's alpha", [&] { group->SetAlpha(0.5f); }, true},
        {"an object switched off", [&] { other->SetActive(false); }, true},
        {"an object switched off again", [&] { other->SetActive(false); }, false},
        {"a component disabled", [&] { text->SetEnabled(false); }, true},
        {"a turn of a leaf whose graphic is off", [&] { rect->SetRotationZ(60); }, false},
        {"a sibling moved", [&] { label->SetSiblingIndex(1); }, true},
        {"a new parent", [&] { card->SetParent(canvas); }, true},
        {"a new object", [&] { World().CreateObject("New"); }, true},
        {"a new component", [&] { other->AddComponent<Engine::Ui::Image>(); }, true},
        {"an object destroyed", [&] { World().Destroy(*other); }, true},
    };
    // The checks are non-fatal, so a failing row is named and the rest still run.
    for (const Case& c : cases) EXPECT_EQ(Moves(c.change), c.moves) << c.what;
}

TEST_F(DrawnStateVersionTest, ATweenMovesItOnEachFrameUntilItEnds) {
    Tweens().Move(*transform, {3, 0, 0}, 0.5);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Moves([&] { Frame(0.1); })) << "frame " << i;
    // The five checked frames add up to the tween's 0.5 s. This sixth one goes unchecked, so
    // rounding in that sum can't decide whether the tween has already ended when stillness is
    // tested.
    Frame(0.1);
    EXPECT_FALSE(Moves([&] { Frame(0.1); })) << "arrived";
}

}  // namespace
