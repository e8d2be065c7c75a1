/*
 * Assembles the spotlight's object tree and wires its parts into a UiTutorialButton, which then
 * runs the show. The list of buttons to copy is left empty here: until the caller fills it, Show
 * finds nothing to spotlight and closes at once.
 */
#include "screens/tutorial/TutorialArt.h"

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "screens/panels/PanelArt.h"
#include "screens/tutorial/TutorialLook.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/tutorial/UiTutorialHand.h"

namespace Hearts {

using namespace Engine::Ui;
namespace L = TutorialLook;

UiTutorialButton& TutorialArt::BuildSpotlight(PanelArt& art, Engine::GameObject& canvas, const std::string& name,
                                              const char* instructionsKey, float instructionsY) {
    auto& holder = art.Node(name, canvas, false);
    PanelArt::Rect(holder).Stretch();
    auto& content = art.Node("Content", holder, false);
    PanelArt::Rect(content).Stretch();
    auto& curtains = art.Node("Curtains", content);
    PanelArt::Rect(curtains).Stretch();
    art.Shape(curtains, L::CurtainColor, 0, true);
    // Curtain and instructions have separate groups because they fade in one after the other.
    auto& curtainsGroup = curtains.AddComponent<CanvasGroup>();
    // Made after the curtain: the button's copy later takes this node's sibling index, which
    // places it over the curtain.
    auto& focus = art.Box("FocusOnButton", content, PanelArt::Middle, L::FocusSize);
    auto& instructions = art.Box("Instructions", content, PanelArt::Middle, L::InstructionsSize, {0, instructionsY});
    art.Caption(instructions, Tarrow::LocalizationString{instructionsKey}.ToString(), L::InstructionsTextSize,
                PanelArt::White)
        .SetWrap(true);
    auto& instructionsGroup = instructions.AddComponent<CanvasGroup>();
    auto& handHolder = art.Node("Hand", content);
    PanelArt::Rect(handHolder).Stretch();
    // A child of the focus, so moving the focus to the button carries the hand along at its
    // HandPlace offset.
    auto& hand = art.Box("Picture", focus, PanelArt::Middle, L::HandSize, L::HandPlace);
    art.Caption(hand, "\u261D", L::HandTextSize, PanelArt::White);
    auto& handGroup = hand.AddComponent<CanvasGroup>();
    // Invisible until the hand's Play fades it in.
    handGroup.SetAlpha(0);
    auto& handAnim = handHolder.AddComponent<UiTutorialHand>();
    // The hand's Awake reads this group to find the transform it moves, so it must be set before
    // Awake runs.
    handAnim.Hand = &handGroup;

    auto& spotlight = holder.AddComponent<UiTutorialButton>();
    spotlight.Content = &content;
    spotlight.Curtains = &curtainsGroup;
    spotlight.Instructions = &instructionsGroup;
    spotlight.Hand = &handAnim;
    spotlight.FocusOnButton = &PanelArt::Rect(focus);
    return spotlight;
}

}  // namespace Hearts
