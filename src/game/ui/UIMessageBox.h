/*
 * Defines the message boxes in layers: a frame that owns the parts, callbacks and result, two
 * templates that add chained setters, and three final classes to open. A caller opens a box,
 * chains the setters on it and may then await its result. Clicks reach Answer in the frame
 * together with the matching callback. The setters only write to labels or store callbacks, so
 * their order does not matter, but they must follow OnEnter, which resets part of that state.
 */
#pragma once

#include "engine/core/Format.h"
#include "kit/ui/UIBasePopup.h"

namespace Engine {
class Button;
class Label;
}

// None stands for a box not answered yet; Answer accepts a result only while it is None.
enum class UIMessageBox_Result { None, Ok, No, Close };

// What every message box has. Boxes are set up after opening, through the chained setters of the classes below.
class UIMessageBoxFrame : public UIResultPopup<UIMessageBox_Result> {
public:
    ENGINE_OBJECT(UIMessageBoxFrame);

    using Callback = std::function<void()>;

    // Read from the flag on each call, so SetAllowBackButton works on a box that is already open.
    bool IsBackButton() const override { return _allowBackButton; }
    void OnEnter() override;
    void OnExit() override;
    bool OnBackButton() override;

    // The callback is handed over as it is at the click, so one set late still counts. An unset
    // one is empty, and the box closes with its result alone.
    void OnClicked_Close() { Answer(UIMessageBox_Result::Close, _onCloseCallback); }
    void OnClicked_Ok() { Answer(UIMessageBox_Result::Ok, _onOkCallback); }
    void OnClicked_No() { Answer(UIMessageBox_Result::No, _onNoCallback); }
    // Ends a chain of setters whose box nobody awaits.
    void Forget() const {}

    // Any of them may be absent.
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Label> TitleText;
    Engine::Ref<Engine::Label> MessageText;
    Engine::Ref<Engine::Button> OkButton;
    Engine::Ref<Engine::Label> OkButtonText;
    Engine::Ref<Engine::Button> NoButton;
    Engine::Ref<Engine::Label> NoButtonText;

protected:
    // Without this a box used again would keep its last result, and Answer would refuse every new
    // one.
    void InitResult() override { SetResult(UIMessageBox_Result::None); }

    static std::string Localize(std::string_view textKey, std::span<const Engine::FormatArg> args = {});
    static void Show(Engine::Ref<Engine::Label> label, const std::string& text);
    // An empty text leaves the caption as it is.
    static void ShowCaption(Engine::Ref<Engine::Label> label, const std::string& text);
    // Hides or shows the button's whole node, and does nothing in a box without one.
    void ShowCloseButton(bool isActive);

    bool _allowBackButton = true;
    // The first two are cleared on entering, the last two on leaving.
    Callback _onBackButtonCallback;
    Callback _onCloseCallback;
    Callback _onOkCallback;
    Callback _onNoCallback;

private:
    void Answer(UIMessageBox_Result result, Callback callback);
};

// T is the final class itself, and setters return it so that a chain keeps its full type. After
// SetTitle on a UIMessageBoxOkNo, for example, the result is still a UIMessageBoxOkNo&, and
// SetOnNo can follow.
template <class T>
class UIBaseMessageBox : public UIMessageBoxFrame {
public:
    T& SetTitle(const std::string& title) {
        Show(TitleText, title);
        return Self();
    }
    // An empty key is looked up like any other here, unlike the keys of button captions.
    T& SetTitleLocalizeKey(std::string_view textKey) { return SetTitle(Localize(textKey)); }
    T& SetMessage(const std::string& message) {
        Show(MessageText, message);
        return Self();
    }
    T& SetMessageLocalizeKey(std::string_view textKey, std::span<const Engine::FormatArg> args) {
        return SetMessage(Localize(textKey, args));
    }
    // Lets arguments be listed directly, so a key followed by two values formats with a list of
    // two. The list is a temporary that lives until the end of the statement, long enough for
    // Localize, which must not keep the span.
    template <std::convertible_to<Engine::FormatArg>... Args>
    T& SetMessageLocalizeKey(std::string_view textKey, const Args&... args) {
        return SetMessage(Localize(textKey, std::initializer_list<Engine::FormatArg>{args...}));
    }
    T& SetOnBackButton(Callback onBackButton) {
        _onBackButtonCallback = std::move(onBackButton);
        return Self();
    }
    T& SetOnClose(Callback onClose) {
        _onCloseCallback = std::move(onClose);
        return Self();
    }
    // For the back key only: a tap on the background closes the box all the same.
    T& SetAllowBackButton(bool allow) {
        _allowBackButton = allow;
        return Self();
    }
    T& SetCloseButton(bool isActive) {
        ShowCloseButton(isActive);
        return Self();
    }

protected:
    // The cast is unchecked: it holds only while each class passes itself as T, as the ones below
    // do.
    T& Self() { return static_cast<T&>(*this); }
};

// Members of the base are reached through this->, because the base depends on T and plain names
// would not be looked up in it.
template <class T>
class UIBaseMessageBoxOk : public UIBaseMessageBox<T> {
public:
    T& SetOkButtonText(const std::string& text) {
        this->ShowCaption(this->OkButtonText, text);
        return this->Self();
    }
    // An empty key leaves the template's caption, so optional captions can be passed straight
    // through.
    T& SetOkButtonLocalizeKey(std::string_view textKey) {
        return SetOkButtonText(textKey.empty() ? "" : this->Localize(textKey));
    }
    T& SetOnOk(std::function<void()> onOk) {
        this->_onOkCallback = std::move(onOk);
        return this->Self();
    }
};

// Has no setters for an OK button, as it skips UIBaseMessageBoxOk.
class UIMessageBox final : public UIBaseMessageBox<UIMessageBox> {
public:
    ENGINE_OBJECT(UIMessageBox);
};

class UIMessageBoxOk final : public UIBaseMessageBoxOk<UIMessageBoxOk> {
public:
    ENGINE_OBJECT(UIMessageBoxOk);
};

class UIMessageBoxOkNo final : public UIBaseMessageBoxOk<UIMessageBoxOkNo> {
public:
    ENGINE_OBJECT(UIMessageBoxOkNo);

    // These return the concrete class directly, so they mix freely in a chain with the inherited
    // setters.
    UIMessageBoxOkNo& SetNoButtonText(const std::string& text);
    UIMessageBoxOkNo& SetNoButtonLocalizeKey(std::string_view textKey);
    UIMessageBoxOkNo& SetOnNo(Callback callback);
};
