/*
 * Turns numbers, item ids and keys into texts of the current language, and puts them into labels.
 * The texts and the culture come from LocalizeManager at the moment of each call, so a text that
 * was already handed out does not follow a later change of language.
 */
#include "game/data/localization/LocalizeExtension.h"

#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/localization/LocalizeMeta.h"
#include "kit/common/DebugLog.h"
#include "kit/common/EngineExtension.h"

using Engine::Label;
using Engine::Ref;

namespace Extension {

std::string ToCommaString(int value) {
    return Engine::Format(LocalizeManager::Instance().CurrentCultureInfo(), "{0:#,##0}", value);
}

// Item 101 looks up "item_name_101", and without a text shows "@item_name_101".
std::string GetItemName(int itemId) {
    return LocalizeManager::Instance().GetString(Engine::Format("item_name_{0}", itemId));
}

std::string GetItemDesc(int itemId) {
    return LocalizeManager::Instance().GetString(Engine::Format("item_desc_{0}", itemId));
}

void SetLocalizeKey(const Ref<Label>& label, const std::string& localizeKey) {
    if (!label)
        return DebugLog::LogWarning(Engine::Format("Not found component. (SetLocalizeKey: {0})", localizeKey));
    // Storing the key alone redraws nothing, so the text is set below as well. The stored key lets
    // the LocalizeMeta find the text again after a change of language.
    if (auto* meta = label->GetNode().Get<LocalizeMeta>())
        meta->LocalizeKey = localizeKey;
    label->SetText(LocalizeManager::Instance().GetString(localizeKey));
}

}

namespace EngineExtension {
namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned. A
// delay of 0.5 waits 500 ms.
Engine::Task<> CountAfter(Ref<Label> label, int from, int to, float delay, float duration, bool useCommaString) {
    co_await Engine::DelayMs(Engine::TruncateToInt(delay * 1000));
    co_await CountUp(label, from, to, duration, [=](double value) {
        // The cast drops the fraction, so 9.9 still shows 9.
        const int number = static_cast<int>(value);
        label->SetText(useCommaString ? Extension::ToCommaString(number) : std::to_string(number));
    });
}

}

void StartCounting(Ref<Label> label, int from, int to, float delay, float duration, bool useCommaString) {
    CountAfter(label, from, to, delay, duration, useCommaString).Forget();
}

}
