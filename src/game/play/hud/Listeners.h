#pragma once

// What the in-game page hears from its popups and its special-shot button. Several of them have a button of the same
// name, so the sender comes along to tell the handlers apart.
namespace Game::inline UI {

class UIExitInGamePopUp;
class UIFailedPopUp;
class UIRankResultPopup;
class UISettingsInGamePopUp;
class UIStageClearPopUp;

class IStageClearListener {
public:
    virtual ~IStageClearListener() = default;
    virtual void OnClickButton(const UIStageClearPopUp& sender) = 0;
};

class IFailedListener {
public:
    virtual ~IFailedListener() = default;
    virtual void OnClickButton(const UIFailedPopUp& sender) = 0;
    // The continue is paid, and the popup has closed.
    virtual void OnClickContinue(const UIFailedPopUp& sender) = 0;
};

class IHolyMolyListener {
public:
    virtual ~IHolyMolyListener() = default;
    virtual void OnClickHolyMoly(int count) = 0;
};

class ISettingsListener {
public:
    virtual ~ISettingsListener() = default;
    virtual void OnClickContinue(const UISettingsInGamePopUp& sender) = 0;
    virtual void OnClickExit() = 0;
};

class IExitListener {
public:
    virtual ~IExitListener() = default;
    virtual void OnClickContinue(const UIExitInGamePopUp& sender) = 0;
    virtual void OnClickGiveUp() = 0;
};

class IRankResultListener {
public:
    virtual ~IRankResultListener() = default;
    virtual void OnClickButton(const UIRankResultPopup& sender) = 0;
};

}
