#pragma once
// The utility sheet's data: its header, the settings screen, the names, rules, statistics, legal and
// sell-data screens and the popups over them, in canvas units of the 1080 × 1920 reference screen.
#include <array>

#include "engine/Ui/Color.h"
#include "engine/Ui/Padding.h"
#include "engine/Ui/Vec2.h"
#include "screens/crosspromo/CrossPromoLook.h"

namespace Hearts::SheetLook {

// The header: title, the back arrow with the previous screen's title, and the control on the right.
inline constexpr float HeaderHeight = 170;
inline constexpr Engine::Ui::Color HeaderFill{0, 0, 0, 0.25f};
inline constexpr Engine::Ui::Color HeaderInk{1, 1, 1, 1};
inline constexpr float TitleWidth = 560, TitleSize = 54, TitleMinSize = 30;
inline constexpr Engine::Ui::Vec2 BackSize{250, 120};
inline constexpr float BackX = 20, BackRadius = 20;
inline constexpr Engine::Ui::Color BackFill{1, 1, 1, 0.01f};  // all but clear, so that it takes presses
inline constexpr Engine::Ui::Vec2 ArrowSize{60, 120};
inline constexpr float ArrowTextSize = 64;
inline constexpr Engine::Ui::Vec2 PrevTitleSizeBox{190, 120}, PrevTitlePlace{60, 0};
inline constexpr float PrevTitleSize = 36, PrevTitleMinSize = 20;
inline constexpr Engine::Ui::Color PrevTitleInk{1, 1, 1, 0.8f};
inline constexpr Engine::Ui::Vec2 ControlSize{250, 110};
inline constexpr float ControlX = -20, ControlTextSize = 38;
inline constexpr Engine::Ui::Vec2 UndoIconSize{90, 90};
inline constexpr float UndoIconX = 20, UndoIconRadius = 45, UndoGlyphSize = 56;
inline constexpr Engine::Ui::Color UndoIconFill{1, 0.85f, 0.3f, 1};
inline constexpr Engine::Ui::Vec2 UndosSize{120, 110};
inline constexpr float UndosX = -10, UndosTextSize = 48;
// The busy marker in the middle of the sheet.
inline constexpr Engine::Ui::Vec2 IndicatorSize{120, 120};
inline constexpr float IndicatorRadius = 20;
inline constexpr Engine::Ui::Color IndicatorFill{1, 1, 1, 0.9f};

// The settings screen: a scrolling column of rows.
inline constexpr Engine::Ui::Color ClickCatcher{0, 0, 0, 0.001f};  // all but clear, so that it takes presses
inline constexpr Engine::Ui::Padding SettingsPadding{40, 40, 30, 80};
inline constexpr float SettingsRowHeight = 130, ThemesRowHeight = 320, VersionRowHeight = 90, RowSpacing = 18;
inline constexpr float SettingsRowRadius = 28;
inline constexpr float LabelX = 40, LabelRight = 40, EntryLabelRight = 260;
inline constexpr float SettingsLabelSize = 42, SettingsValueSize = 44, VersionSize = 32;
inline constexpr Engine::Ui::Color SettingsRowFill{0.91f, 0.9f, 0.87f, 1};
inline constexpr Engine::Ui::Color Faint{0.13f, 0.15f, 0.18f, 0.55f};
inline constexpr Engine::Ui::Vec2 ChevronSize{80, 80};
inline constexpr float ChevronX = -30, ChevronTextSize = 64;
inline constexpr Engine::Ui::Vec2 EntryValueSize{200, 90};
inline constexpr float EntryValueX = -110;
// The featured game's icon on the more-games entry, where an entry's value stands.
inline constexpr Engine::Ui::Vec2 FeaturedIconSize{96, 96};
inline constexpr float FeaturedIconX = -120, FeaturedIconRadius = 20;
// A switch: a pill that turns green with its knob sliding right.
inline constexpr float SwitchWidth = 150, SwitchHeight = 80, SwitchX = -36, SwitchLabelRoom = 60;
inline constexpr float KnobSize = SwitchHeight - 16;
inline constexpr float KnobTravel = (SwitchWidth - SwitchHeight) / 2;
inline constexpr Engine::Ui::Color SettingsSwitchOff{0.78f, 0.78f, 0.76f, 1};
inline constexpr Engine::Ui::Color Knob{1, 1, 1, 1};
// The themes entry: its label and the current background, card backs (fanned) and card face.
inline constexpr Engine::Ui::Vec2 ThemesLabelSize{600, 90}, ThemesLabelPlace{40, -10};
inline constexpr Engine::Ui::Vec2 ThemeBackgroundSize{110, 200}, ThemeBackgroundPlace{-200, 20};
inline constexpr Engine::Ui::Vec2 ThemeCardBacksSize{200, 200}, ThemeCardBacksPlace{0, 20};
inline constexpr Engine::Ui::Vec2 ThemeCardSize{130, 177}, ThemeCardFacePlace{200, 30};
inline constexpr std::array<float, 2> FannedBackAngles{10, -6};
inline constexpr std::array<float, 2> FannedBackX{18.0f, -12.0f};

// The other screens: full-width rows counted from the top.
inline constexpr float RowWidth = 960, RowHeight = 120, RowGap = 16, TopMargin = 50, RowRadius = 24;
inline constexpr Engine::Ui::Color RowFill{0.13f, 0.15f, 0.18f, 0.06f};
inline constexpr float LabelSize = 40, LabelMinSize = 24, ValueSize = 42, ButtonTextSize = 44;
inline constexpr float RowLabelWidth = 620, RowLabelX = 36, RowValueWidth = 300, RowValueX = -36;
inline constexpr float SeatLabelWidth = 360, SeatNameWidth = 520, NameMinSize = 24;
inline constexpr float StatisticsRowHeight = RowHeight - 10, SellDataRowHeight = RowHeight + 40;
inline constexpr Engine::Ui::Vec2 LinkArrowSize{80, RowHeight};
inline constexpr float LinkArrowX = -30, LinkArrowTextSize = 48;
inline constexpr float RulesInset = 60, RulesTopInset = 50;  // the rules text from the screen's edges
inline constexpr float RulesTextSize = 36, RulesMinSize = 20;
inline constexpr float NoteHeight = 400, NoteGap = 80, NoteTextSize = 34;  // the sell-data note under its row
// The row switch: a track that takes the press and a sliding knob.
inline constexpr Engine::Ui::Vec2 TrackSize{150, 80};
inline constexpr float TrackX = -36, TrackRadius = 40;
inline constexpr Engine::Ui::Vec2 MarkerSize{64, 64};
inline constexpr float MarkerRadius = 32, MarkerTravel = 35;
inline constexpr Engine::Ui::Color SwitchOff{0.75f, 0.75f, 0.73f, 1};

// The rename popup and the fallback dialog: a rounded panel over a dim backdrop.
// The in-game dialogs' canvas lies over the mini store's.
inline constexpr int FakeDialogsCanvasOrder = CrossPromoLook::MiniStoreCanvasOrder + 5;
inline constexpr float DialogWidth = 900, DialogHeight = 560, DialogRadius = 40, ButtonHeight = 120;
inline constexpr float ButtonsInset = 100, ButtonsY = 50, ButtonGap = 40;
inline constexpr float DialogTitleInset = 80, DialogTitleHeight = 100;
inline constexpr float RenameTitleY = -40, DialogTitleY = -36;
inline constexpr float DialogTitleSize = 50, DialogTitleMinSize = 28;
inline constexpr float FieldInset = 140, FieldHeight = 120, FieldY = 20, FieldRadius = 20, FieldPadding = 30;
inline constexpr float TypedSize = 46;
inline constexpr int NameCharacterLimit = 16;
inline constexpr float MessageInset = 100, MessageHeight = 220, MessageY = 30;
inline constexpr float MessageSize = 40, MessageMinSize = 22;

}  // namespace Hearts::SheetLook
