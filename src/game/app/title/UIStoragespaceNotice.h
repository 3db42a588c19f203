#pragma once

#include "kit/ui/UIBasePopup.h"

namespace Engine {
class Label;
}

// Says that a download does not fit on the device.
class UIStoragespaceNotice final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIStoragespaceNotice);

    // In bytes.
    struct OpenData {
        std::int64_t DownloadSize = 0;
        std::int64_t StorageSize = 0;
    };

    void OnEnter() override;

    void OnClick() { Remove(); }

    Engine::Ref<Engine::Label> ResourceSizeText;
    Engine::Ref<Engine::Label> StorageSizeText;
};
