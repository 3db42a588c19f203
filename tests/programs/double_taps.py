#!/usr/bin/env python3
"""Every button of the lobby and the play that opens a popup or a screen, tapped once and then twice, 1 to 21 frames
apart (up to 0.35 s, a double tap's time): the second tap lands wherever the first one's popup or screen is by then. Two
taps must spend, grant and buy no more than one does, and leave open what one leaves open.

PLAYTEST names the program; JOBS how many buttons are tried at once; DOUBLE_TAP_GAPS the largest gap, in frames from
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
    name, setup, target, tries = (*button, TRIES)[:4]
    with Game(PLAYTEST, folder, "--seed", 3) as game:
        game.do("tutorials done")
        ones = [attempt(game, folder, setup, target, None) for _ in range(tries)]
        once = ones[-1]
        require(once, f"no button {target} is on the screen")
        require(ones[-2] == once, f"'{name}': one tap gives {ones[-2]}, then {once}")
        for gap in GAPS:
            twice = attempt(game, folder, setup, target, gap)
            if twice != once:
                raise Failure(f"'{name}': one tap gives {once}, two {gap} frame(s) apart give {twice}")
    return name


print(f"{len(run_cases(check, BUTTONS))} buttons hold.")
