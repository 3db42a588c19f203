#pragma once

#include "engine/core/Ref.h"
#include "kit/common/Extension.h"

namespace Engine {
class Label;
}

// Texts for the screens that depend on the current language.
namespace Extension {

// "1,234,567"
std::string ToCommaString(int value);
std::string GetItemName(int itemId);
std::string GetItemDesc(int itemId);

// Shows the key's text, and hands the key to the label's LocalizeMeta if it has one.
void SetLocalizeKey(const Engine::Ref<Engine::Label>& label, const std::string& localizeKey);

}

namespace EngineExtension {

// After the delay, counts the label from one number to the other, in scaled time. Ends early if the label goes.
void StartCounting(Engine::Ref<Engine::Label> label, int from, int to, float delay, float duration,
                   bool useCommaString = false);

}
