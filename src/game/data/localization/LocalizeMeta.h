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
    // At once, so that a label shows its text in the frame that makes it, and again at the start, for a key set in
    // between.
    void OnCreate() override { ApplyLocalize(); }
    void OnStart() override { ApplyLocalize(); }
    void ApplyLocalize();
};
