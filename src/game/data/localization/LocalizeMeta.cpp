/*
 * Keeps a key beside a label and writes the key's current text into it. ShowKey is also described
 * to the engine as a method, so it can be reached by name.
 */
#include "game/data/localization/LocalizeMeta.h"

#include "engine/content/ContentMarks.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"

ENGINE_DESCRIBE(LocalizeMeta, Engine::Component) {
    ENGINE_FIELDS(LocalizeKey);
    ENGINE_METHODS(ShowKey);
    type.Mark("LocalizeKey", Engine::TextKey{});
}

void LocalizeMeta::ShowKey(std::string key) {
    LocalizeKey = std::move(key);
    ApplyLocalize();
}

void LocalizeMeta::ApplyLocalize() {
    auto* label = GetNode().Get<Engine::Label>();
    // With an empty key the label keeps the text it has.
    if (label && !LocalizeKey.empty())
        label->SetText(LocalizeManager::Instance().GetString(LocalizeKey));
}
