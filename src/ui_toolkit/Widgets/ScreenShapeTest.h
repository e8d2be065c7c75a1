#pragma once
// The screen-shape test the spacing widgets share: landscape when the width is at least the height;
// a portrait screen is "16:9" when its width/height ratio lies nearer 0.56 than 0.48.

namespace UiToolkit {

enum class ScreenShape { Landscape, Portrait16By9, PortraitTall };

class ScreenShapeTest {
public:
    static ScreenShape Current();
    static ScreenShape Of(int width, int height);
};

}  // namespace UiToolkit
