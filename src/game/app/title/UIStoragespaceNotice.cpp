/*
 * Fills the popup's two labels from the sizes passed in at opening, converting bytes to megabytes
 * in the current culture's number format.
 */
#include "game/app/title/UIStoragespaceNotice.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"

namespace {

std::string InMegabytes(std::int64_t bytes) {
    constexpr float BytesPerMegabyte = 1048576;
    // Two decimals are kept: 1572864 bytes divided by 1048576 give 1.50, written with the
    // culture's own decimal sign.
    return Engine::Format(LocalizeManager::Instance().CurrentCultureInfo(), "{0:F2} MB",
                          static_cast<float>(bytes) / BytesPerMegabyte);
}

}

ENGINE_DESCRIBE(UIStoragespaceNotice, UIBasePopup) {
    ENGINE_FIELDS(ResourceSizeText, StorageSizeText);
    ENGINE_METHODS(OnClick);
}

void UIStoragespaceNotice::OnEnter() {
    UIBasePopup::OnEnter();
    const auto sizes = GetParam<OpenData>(Mox::UI::OpenDataKey);
    ResourceSizeText->SetText(InMegabytes(sizes.DownloadSize));
    StorageSizeText->SetText(InMegabytes(sizes.StorageSize));
}
