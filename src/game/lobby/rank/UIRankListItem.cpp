/*
 * Fills one ranking row, either from a board entry or as an empty place. Values that cannot be
 * shown become "-", and the profile picture and background are chosen by switching nodes on and
 * off.
 */
#include "game/lobby/rank/UIRankListItem.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/popups/UISkinSettingPopup.h"
#include "kit/common/EngineExtension.h"

#include <algorithm>

using EngineExtension::SetActive;

ENGINE_DESCRIBE(UIRankListItem, Engine::UiComponent) {
    ENGINE_FIELDS(RankText, NameText, PointText, SkinImage, DefaultProfile, EmptyProfile, NormalRankBg, MyRankBg);
}

void UIRankListItem::InitRank(const Network::RankListInfo& rankInfo) {
    const UserLocalInfo& user = ClientInfoManager::Instance().UserInfo();
    const bool isMyRank = rankInfo.user_id == user.UserIdx();
    SetRank(rankInfo.rank);
    // The player's own row takes the name held on the device, so it does not depend on the one in
    // the entry.
    SetName(isMyRank ? user.NickName() : rankInfo.name);
    SetPoint(rankInfo.score);
    SetSkinImage(DefaultSkin);
    SetBg(isMyRank);
}

void UIRankListItem::SetEmptyInfo() {
    SetName("");
    SetPoint(0);
    SetSkinImage(NoSkin);
}

void UIRankListItem::SetRank(int rank) {
    // Places 1 to 10 show as numbers; 0 and 11 both show "-".
    RankText->SetText(IsListed(rank) ? std::to_string(rank) : "-");
}

void UIRankListItem::SetName(std::string rankName) {
    // Another player wrote it, so it gets no markup and no second line to reach into the other rows with.
    std::ranges::replace(rankName, '\n', ' ');
    NameText->RichText = false;
    NameText->SetText(rankName.empty() ? "-" : rankName);
}

void UIRankListItem::SetPoint(int point) {
    // Zero counts as no score, which is how an empty place gets its "-".
    PointText->SetText(point > 0 ? Extension::ToCommaString(point) : "-");
}

void UIRankListItem::SetSkinImage(int skinId) {
    // The three tests exclude each other, so one picture shows: -1 is the empty profile, 0 the
    // default one, and 3 would load the sprite of skin 3.
    SetActive(EmptyProfile, skinId < DefaultSkin);
    SetActive(DefaultProfile, skinId == DefaultSkin);
    SetActive(SkinImage, skinId > DefaultSkin);
    if (skinId > DefaultSkin)
        SkinImage->Sprite = LoadSkinSprite(skinId);
}

void UIRankListItem::SetBg(bool isMyRank) {
    SetActive(MyRankBg, isMyRank);
    SetActive(NormalRankBg, !isMyRank);
}
