#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"
#include "playtest/Target.h"

namespace Playtest {
namespace {

using namespace Engine;

Json Screen(Driver& driver, Arguments& /*arguments*/) {
    Service<UiSystem>().Refresh();
    Json texts = Json::array();
    for (Label* label : Service<World>().FindAll<Label>()) {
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
            {"frame", driver.ScriptRect(driver.GetPlatform().GetDisplay().Frame())}};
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
    driver.Tap(ScreenCenterOf(*node));
    return {};
}

Json TypeText(Driver& driver, Arguments& arguments) {
    if (!Service<Input>().IsTextInputActive())
        throw std::runtime_error("no field has the focus");
    driver.GetPlatform().Post(TextEvent{TextEvent::Kind::Insert, arguments.Rest()});
    driver.RunFrames();
    return {};
}

}

PLAYTEST_COMMAND("screen", Screen);
PLAYTEST_COMMAND("tap", Tap);
PLAYTEST_COMMAND("type", TypeText);

}
