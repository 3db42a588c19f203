#pragma once

#include "engine/scene/Component.h"

#include <string>

// Puts the text of a key into the label on its node: "LocalizeMeta": {"LocalizeKey": "error_popup_title"}.
class LocalizeMeta final : public Engine::Component {
public:
    ENGINE_OBJECT(LocalizeMeta);

    void OnChangeLanguage() { ApplyLocalize(); }
    void ShowKey(std::string key);

    std::string LocalizeKey;

private:
    // Again at the start, for a key set in between: a label shows its text in the frame that makes it.
    void OnCreate() override { ApplyLocalize(); }
    void OnStart() override { ApplyLocalize(); }
    void ApplyLocalize();
};
