#!/usr/bin/env python3
"""Every button of the lobby and the play that opens a popup or a screen, every close that uncovers one, and every
button that spends and stays, tapped once and then twice, 1 to 21 frames apart (up to 0.35 s, a double tap's time): the
second tap lands wherever the first one's popup or screen is by then. Two taps must spend, grant and buy no more than
one does, and leave open what one leaves open. The closes and the buttons that stay are tried at every size, since what
lies under a close differs.

Then the back key, hit 0 to 240 frames after each tap that changes the scene or ends a popup over a play: it may act
only on the screen that would have taken it when it went down, never on the one that follows.

PLAYTEST names the program; JOBS how many cases are tried at once; DOUBLE_TAP_GAPS the largest gap, in frames from
the first tap's release to the second's press.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/soak"))
from playtest import BELONGINGS, Failure, Game, payments, program, require, run_cases, size

PLAYTEST = program("dev")
GAPS = range(1, size("DOUBLE_TAP_GAPS", 21) + 1)
SETTLE = "wait 4"
# Tries of one tap, of which the last counts and must agree with the one before. A new player's first visit differs,
# and the item cases first use up the three of each item that a new player owns.
TRIES, ITEM_TRIES = 2, 5


def cheat(**values):
    return [f'cheat userdata {name} {{"{name}":{value}}}' for name, value in values.items()]


def opened(*commands, after="wait 1.5"):
    return [*commands, after]


STORE = opened("tap UILobbyMain/OnClickStore")
# Back in the lobby, the offer of the no-ads pass comes of the number of plays, not of the taps.
OFFLINE = ["network off"]
PAUSED = ["stage 3", "wait 4", "tap GameUI/OnClickBackButton", "wait 0.6"]
LOST = ["stage 3", "until UIFailedPopUp 200", "wait 1"]
SIZES = ("540x960", "768x1024", "1080x2520")

# (what, how to get to the button, the button as PATH/HANDLER: the path is any part of the button's[, tries])
BUTTONS = [
    ("play", [], "UILobbyMain/OnClickEnterGame"),
    ("play without a heart", cheat(Heart=0), "UILobbyMain/OnClickEnterGame"),
    ("hearts", [], "UILobbyMain/OnClickHeart"),
    ("coins", [], "UILobbyMain/OnClickCoin"),
    ("store", [], "UILobbyMain/OnClickStore"),
    ("settings", [], "UILobbyMain/OnClickSettings"),
    ("daily gift", [], "UILobbyMain/OnClickAttendancePopup"),
    ("rank", [], "UILobbyMain/OnClickRank"),
    ("no ads", [], "UILobbyMain/OnClickNoAds"),
    ("skins", [], "UILobbyMain/OnClickSkin"),
    ("a heart short of coins", [*cheat(Heart=1, Coin=200), *opened("tap UILobbyMain/OnClickHeart", after="wait 1")],
     "UIHeartStatusPopup/OnClickBuyHeart"),
    ("free rank play", [*cheat(RankFreePlayCount=0), *opened("tap UILobbyMain/OnClickRank")],
     "UIRankPopup/OnClickChallengeFree"),
    ("rank play for an ad", [*cheat(RankFreePlayCount=1, RankAdsPlayCount=0), *opened("tap UILobbyMain/OnClickRank")],
     "UIRankPopup/OnClickChallengeAds"),
    ("portrait", opened("tap UILobbyMain/OnClickSettings", after="wait 1"), "UIGameSettingsPopup/OnClickPortrait"),
    ("coin pack", STORE, "UIStoreCoinProduct/OnClickBuy"),
    ("free coins", ["clock 1900", *STORE], "UIStoreFreeAdsProduct/OnClickWatchAds"),
    ("collect", [*STORE, "tap UIStoreCoinProduct/OnClickBuy", "until UIRewardCollectPopup 5", "wait 0.8"],
     "OnClickCollect"),
    ("gift for an ad", [*cheat(AttendanceAdsRewardStep=0), *opened("tap UILobbyMain/OnClickAttendancePopup")],
     "Ads/Step1/Root/"),
    ("pause", ["stage 3", "wait 4"], "GameUI/OnClickBackButton"),
    ("leave", PAUSED, "UISettingsInGamePopUp/OnClickExit"),
    ("give up", [*OFFLINE, *PAUSED, "tap UISettingsInGamePopUp/OnClickExit", "wait 0.6"], "UIExitInGamePopUp/OnClickGiveUp"),
    ("an item to buy", ["stage 3", "wait 4"], "Items/ItemButton/OnClick", ITEM_TRIES),
    ("an item short of coins",
     [*cheat(Coin=0), "stage 3", "wait 4", "tap ItemButton", "wait 0.6"],
     "UIPurchaseItemInGamePopUp/OnClickBuyGold", ITEM_TRIES),
    ("stage clear", [*OFFLINE, "stage 1", "bot 8", "wait 1"], "UIStageClearPopUp/OnClickButton"),
]

# Closes, whatever lies under them, and buttons that spend and stay on the screen, at every size.
AT_EVERY_SIZE = [
    ("the store's close", STORE, "UIStorePopup/Remove"),
    ("the settings' close", opened("tap UILobbyMain/OnClickSettings", after="wait 1"), "UIGameSettingsPopup/Remove"),
    ("the hearts' close", opened("tap UILobbyMain/OnClickHeart", after="wait 1"),
     "UIHeartStatusPopup/Frame/Close/Remove"),
    ("the rank's close", opened("tap UILobbyMain/OnClickRank"), "UIRankPopup/Remove"),
    ("the no-ads offer's close", opened("tap UILobbyMain/OnClickNoAds"), "UINoAdsPopup/Remove"),
    ("the daily gift's close", opened("tap UILobbyMain/OnClickAttendancePopup"), "UIAttendancePopup/Remove"),
    ("the pause's continue", PAUSED, "UISettingsInGamePopUp/OnClickContinue"),
    ("a heart for coins", [*cheat(Heart=1), *opened("tap UILobbyMain/OnClickHeart", after="wait 1")],
     "UIHeartStatusPopup/OnClickBuyHeart"),
]

# (what, how to get to the tap, the tap that changes the scene or ends a popup over a play)
CHANGES = [
    ("to a play", [], "UILobbyMain/OnClickEnterGame"),
    ("from a won play", [*OFFLINE, "stage 3", "bot 8", "wait 1"], "UIStageClearPopUp/OnClickButton"),
    ("from a lost play", LOST, "UIFailedPopUp/OnClickButton"),
    ("a give-up", [*OFFLINE, *PAUSED, "tap UISettingsInGamePopUp/OnClickExit", "wait 0.6"],
     "UIExitInGamePopUp/OnClickGiveUp"),
    ("a continue", LOST, "UIFailedPopUp/OnClickContinueCoin"),
]
BACK_KEY_FRAMES = (0, 1, 2, 3, 5, 8, 12, 20, 40, 90, 240)
# What the back key opens, and the screen that takes it: it lets the play's hud and a toast by.
BACK_KEY_OPENS = {"UISettingsInGamePopUp": "GameUI", "Quit the game?": "UILobbyMain"}
PASSED_BY = ("GameHud", "UIToastMessage")


def center(game, target):
    """Where the player's finger goes: the middle of the first enabled button with that handler under that path."""
    path, _, handler = target.rpartition("/")
    found = [button for button in game.do("screen")["buttons"]
             if button["handler"] == handler and path in button["path"] and button["enabled"]]
    if not found:
        return None
    x, y, width, height = found[0]["rect"]
    return round(x + width / 2), round(y + height / 2)


def outcome(game, folder, before, paid):
    """What the taps did: the belongings they changed, the payments they made, and what is open."""
    after = game.belongings()
    return {"changed": {name: after[name] - before[name] for name in BELONGINGS if after[name] != before[name]},
            "payments": len(payments(folder)) - paid, "uis": game.do("state")["uis"]}


def attempt(game, folder, setup, target, gap):
    game.do("network on", "ads watch", "store pay", "lobby", *cheat(Coin=5000, Heart=5), *setup)
    before, paid = game.belongings(), len(payments(folder))
    if not (at := center(game, target)):
        return None
    x, y = at
    game.do(f"press {x} {y}", "release")
    if gap is not None:
        game.do(*([f"frames {gap - 1}"] if gap > 1 else []), f"press {x} {y}", "release")
    game.do(SETTLE)
    return outcome(game, folder, before, paid)


def check(folder, button):
    name, setup, target, tries, screen_size = button
    with Game(PLAYTEST, folder, "--seed", 3, *(["--size", screen_size] if screen_size else [])) as game:
        game.do("tutorials done")
        ones = [attempt(game, folder, setup, target, None) for _ in range(tries)]
        once = ones[-1]
        require(once, f"no button {target} is on the screen")
        require(ones[-2] == once, f"'{name}': one tap gives {ones[-2]}, then {once}")
        for gap in GAPS:
            twice = attempt(game, folder, setup, target, gap)
            if twice != once:
                raise Failure(f"'{name}' at {screen_size or 'the usual size'}: one tap gives {once}, "
                              f"two {gap} frame(s) apart give {twice}")
    return name


def back_key_opened(game, before):
    """What the back key opened of what it may open."""
    after = game.do("state")["uis"]
    texts = [text["text"] for text in game.do("screen")["texts"]]
    return [what for what in BACK_KEY_OPENS
            if (what in after and what not in before) or any(what in text for text in texts)]


def check_back_key(folder, change):
    name, setup, target = change
    acted = []
    with Game(PLAYTEST, folder, "--seed", 3) as game:
        game.do("tutorials done")
        for frames in BACK_KEY_FRAMES:
            game.do("network on", "ads watch", "store pay", "lobby", *cheat(Coin=5000, Heart=5), *setup,
                    f"tap {target}", *([f"frames {frames}"] if frames else []))
            before = game.do("state")["uis"]
            taker = [ui for ui in before if ui not in PASSED_BY][-1:]
            game.do("key back", "wait 2")
            for what in back_key_opened(game, before):
                require(taker == [BACK_KEY_OPENS[what]],
                        f"'{name}': the back key {frames} frame(s) after went down over {before} and opened {what}")
                acted.append(frames)
    require(BACK_KEY_FRAMES[-1] in acted, f"'{name}': the back key never acts, even {BACK_KEY_FRAMES[-1]} frames after")
    return name


taps = [*((*(*case, TRIES)[:4], None) for case in BUTTONS),
        *((*case, TRIES, screen_size) for case in AT_EVERY_SIZE for screen_size in SIZES)]
print(f"{len(run_cases(check, taps))} buttons hold.")
print(f"{len(run_cases(check_back_key, CHANGES))} changes of scene keep the back key.")
