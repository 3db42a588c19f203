/*
 * Describes the interface to a script and lets it act on what it read. Screen lists the texts and
 * buttons that can be seen, with rectangles in the script's own coordinates, which Tap accepts
 * back as numbers. Tap also takes a target, found through FindTarget, and TypeText feeds the field
 * that has the focus.
 */
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/tutorial/UITutorialWindow.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "playtest/Target.h"

namespace Playtest {
namespace {

using namespace Engine;

// The ring at the tip of the tutorial's hand, at its full size, while the hand shows.
Json Pointer(Driver& driver) {
    auto* window = Service<World>().Find<Game::Tutorial::UITutorialWindow>();
    // The answer is null when there is no window, when its hand is hidden, or when the hand has no
    // ring.
    Node* ring = window && window->CursorTrs->IsActiveInHierarchy() ? window->CursorTrs->FindPath("Ripple") : nullptr;
    if (!ring)
        return nullptr;
    const Canvas& canvas = *Ref(window->GetCanvas());
    // Sizes in the layout are in canvas units. A window 720 units wide that covers 1080 pixels
    // gives 1.5, so a ring of 100 units is reported as 150 pixels.
    const float pixelsPerUnit = canvas.ScreenRect(window->GetRect()).Width() / window->GetRect().LocalRect().Width();
    const glm::vec2 tip = canvas.ScreenRect(UiRect::Of(*window->CursorTrs)).Center();
    return {{"rect", driver.ScriptRect(Rect::FromCenter(tip, UiRect::Of(*ring).SizeDelta() * pixelsPerUnit))}};
}

Json Screen(Driver& driver, Arguments& /*arguments*/) {
    // Refreshed once, before anything is read, so that all rectangles in the answer belong to the
    // same layout.
    Service<UiSystem>().Refresh();
    Json texts = Json::array();
    for (Label* label : Service<World>().FindAll<Label>()) {
        // A label without text or with a fully transparent colour passes IsSeen, which looks only
        // at groups, canvases and masks, so both cases are ruled out here.
        if (!IsSeen(*label) || label->Text().empty() || label->Color.a <= 0.0f)
            continue;
        const TextLayout& layout = label->Layout();
        texts.push_back({{"path", label->GetNode().Path()},
                         {"text", layout.PlainText()},
                         {"rect", driver.ScriptRect(ScreenRectOf(*label))},
                         {"overflow", layout.Overflows()}});
    }
    Json buttons = Json::array();
    for (const Button* button : Service<World>().FindAll<Button>()) {
        if (!IsSeen(*button))
            continue;
        buttons.push_back({{"path", button->GetNode().Path()},
                           {"handler", HandlerOf(*button)},
                           {"rect", driver.ScriptRect(ScreenRectOf(*button))},
                           {"enabled", button->AcceptsInput()}});
    }
    return {{"texts", texts},
            {"buttons", buttons},
            {"frame", driver.ScriptRect(driver.GetPlatform().GetDisplay().Frame())},
            {"pointer", Pointer(driver)}};
}

Json Tap(Driver& driver, Arguments& arguments) {
    if (arguments.AtNumber()) {
        const double x = arguments.Number();
        driver.Tap(driver.FlipY({x, arguments.Number()}));
        return {};
    }
    const std::string target = arguments.Word();
    Node* node = FindTarget(target);
    if (!node)
        throw std::runtime_error(fmt::format("there is no '{}'", target));
    // The target is turned into a point and the tap goes there. Nothing checks that the node can
    // be seen, so whatever covers that point is what the tap meets.
    driver.Tap(ScreenCenterOf(*node));
    return {};
}

Json TypeText(Driver& driver, Arguments& arguments) {
    if (!Service<Input>().IsTextInputActive())
        throw std::runtime_error("no field has the focus");
    driver.GetPlatform().Post(TextEvent{TextEvent::Kind::Insert, arguments.Rest()});
    // The text is only posted above; a frame has to run before the next command can see its
    // effect.
    driver.RunFrames();
    return {};
}

}

PLAYTEST_COMMAND("screen", Screen);
PLAYTEST_COMMAND("tap", Tap);
PLAYTEST_COMMAND("type", TypeText);

}
