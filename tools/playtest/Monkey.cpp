/*
 * Sends random keys, taps and drags to the game until a given time has passed. RunMonkey watches
 * the clock and calls Act in a loop. Each Act draws one number, turns it into one gesture through
 * the Driver, then lets some frames run. Part of the taps aim at buttons that can be seen, the
 * rest at any point of the display.
 */
#include "engine/async/Time.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"

#include <algorithm>
#include <array>

namespace Playtest {
namespace {

using namespace Engine;

bool IsAskedToQuit() {
    const std::string title = LocalizeManager::Instance().GetString("exit_popup_title");
    return std::ranges::any_of(Service<World>().FindAll<Label>(),
                               [&](const Label* label) { return label->Text() == title; });
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.GetPlatform().GetDevice().NewSeed()) {}

    void Act() {
        static constexpr std::array PlayKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Space};
        const float choice = _random.Value();
        // The bands add up: 5% Back, 7% a play key, 13% a drag, 10% a double tap, 65% a tap. While
        // a label shows the exit title, every act is Back, so no tap can land on that popup's
        // buttons.
        if (choice < 0.05f || IsAskedToQuit())
            _driver.HitKey(Key::Back);
        else if (choice < 0.12f)
            _driver.HitKey(PlayKeys[_random() % PlayKeys.size()]);
        else if (choice < 0.25f)
            Drag();
        else if (choice < 0.35f)
            DoubleTap(choice < 0.32f ? AnyButton() : Anywhere());
        else
            _driver.Tap(choice < 0.6f ? AnyButton() : Anywhere());
        _driver.RunFrames(_random.Range(1, 15));
    }

private:
    glm::vec2 Anywhere() {
        return glm::vec2{_random.Value(), _random.Value()} * glm::vec2(_driver.GetPlatform().GetDisplay().Size());
    }

    // Blind taps alone would seldom get past a popup.
    glm::vec2 AnyButton() {
        std::vector<Button*> buttons = Service<World>().FindAll<Button>();
        std::erase_if(buttons, [](const Button* button) { return !IsSeen(*button); });
        if (buttons.empty())
            return Anywhere();
        // IsSeen has already made sure of the canvas that ScreenRectOf needs.
        return ScreenRectOf(*buttons[_random() % buttons.size()]).Center();
    }

    // The second lands 1 to 6 frames after the first has let go, where whatever the first opened may lie by then.
    void DoubleTap(glm::vec2 at) {
        _driver.Tap(at);
        _driver.RunFrames(_random.Range(0, 6));
        _driver.Tap(at);
    }

    void Drag() {
        const glm::vec2 from = Anywhere();
        const glm::vec2 to = Anywhere();
        const int steps = _random.Range(2, 20);
        _driver.Press(from);
        // Starts at 1 because Press already stands at the first point. With 4 steps the fractions
        // are 0.25, 0.5, 0.75 and 1, so the drag ends exactly on its goal.
        for (int step = 1; step <= steps; ++step)
            _driver.Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        _driver.Release();
    }

    Driver& _driver;
    Random _random;
};

Json RunMonkey(Driver& driver, Arguments& arguments) {
    const double end = Time::UnscaledNow() + arguments.Number();
    Monkey monkey(driver);
    // The time is checked between acts, so the last one may run past the end.
    while (Time::UnscaledNow() < end)
        monkey.Act();
    return {};
}

}

PLAYTEST_COMMAND("monkey", RunMonkey);

}
