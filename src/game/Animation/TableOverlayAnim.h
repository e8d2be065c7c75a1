#pragma once
// A picture over the whole table: the broken heart when hearts are first played, the moon when a seat
// shoots the moon. It grows in at the centre, stays a moment and fades away; the queue waits for it.
#include "game/Animation/GameAnim.h"

namespace Engine {
class SpriteRenderer;
}

namespace Hearts {

class TableOverlayAnim : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.TableOverlayAnim")
public:
    enum class Kind { BrokenHeart, ShootTheMoon };

    // Makes the picture's object under this one; hidden until a run.
    void Build(Kind kind, float worldSize);
    std::string_view TaskTypeName() const override {
        return kind == Kind::BrokenHeart ? "UiTableAnimBreakHeart" : "UiTableAnimShootTheMoon";
    }
    bool IsShowing() const { return showing; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;
    void Update() override;

private:
    Kind kind = Kind::BrokenHeart;
    Engine::SpriteRenderer* picture = nullptr;
    float size = 1;
    float inTime = 0, holdTime = 0, outTime = 0;
    float elapsed = 0;
    bool showing = false;
};

}  // namespace Hearts
