#pragma once
// The first scene's look: the consent and splash screens, laid out on a phone-sized reference canvas
// (a tablet matches its height, so the same sizes hold in landscape).
#include "engine/Ui/Color.h"
#include "engine/Ui/Vec2.h"

namespace HeartsApp::FirstSceneLook {

using Engine::Ui::Color;

constexpr Engine::Ui::Vec2 ReferenceResolution{1080, 1920};

constexpr Color Felt = Color::FromRgba32(0x0E5A3AFF);
constexpr Color FeltLandscape = Color::FromRgba32(0x0B4F33FF);
// Outside the opt-in countries a darker wash sets the single Play button apart.
constexpr Color OptOutWash = Color::FromRgba32(0x00000040);
constexpr Color Card = Color::FromRgba32(0xFFFFFFFF);
constexpr Color Body = Color::FromRgba32(0x1B2430FF);
constexpr Color Accent = Color::FromRgba32(0x2E7D32FF);
constexpr Color Secondary = Color::FromRgba32(0xE6EAF0FF);
constexpr Color OnAccent = Color::FromRgba32(0xFFFFFFFF);
constexpr Color SplashTitle = Color::FromRgba32(0xFFF4D6FF);
constexpr Color SplashNote = Color::FromRgba32(0xCFE8DAFF);

// The consent card: centred, of a fixed width on the reference canvas.
constexpr float CardWidth = 960;
constexpr float CardRadius = 36;
constexpr float CardPadding = 56;
constexpr float CardSpacing = 40;
constexpr float BodySize = 38;
constexpr float PromptSize = 52;
constexpr float ButtonHeight = 128;
constexpr float ButtonTextSize = 48;

constexpr float TitleSize = 150;
constexpr float NoteSize = 44;
constexpr float TitleHeight = 220;
constexpr float TitleY = 140;  // above the centre
constexpr float NoteY = -60;
// On a tablet the splash title rises a little further, clear of the suit row.
constexpr float TabletTitleLift = 80;
constexpr const char* Title = "Hearts";
// The opt-out view's logo, baked at these sizes.
constexpr const char* PhoneLogo = "Overlays/LogoPhone";
constexpr const char* TabletLogo = "Overlays/LogoTablet";
constexpr float PhoneLogoSize = 280;
constexpr float TabletLogoSize = 360;
constexpr double SplashBreathSeconds = 1.6;
constexpr const char* SuitRow = "\u2663 \u2666 \u2660 \u2665";

}  // namespace HeartsApp::FirstSceneLook
