/*
 * Declares the skin popup and its items, along with the sprite loader that the ranking rows share.
 * An item knows its own table row and a listener, and the popup alone decides which one is marked.
 */
#pragma once

#include "engine/core/Asset.h"
#include "game/data/tables/Records.h"
#include "game/lobby/UILobbyPopup.h"

namespace Engine {
class Image;
class Sprite;
}

// The portrait of a SKIN item, in the scene's asset scope.
std::shared_ptr<Engine::Sprite> LoadSkinSprite(int skinId);

class UISkinListItem final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UISkinListItem);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickSelect(int selectedSkinId) = 0;
    };

    void Init(Engine::Ref<IListener> listener, Row<ItemDataTableRecord> itemData, bool select);
    // Valid only after Init, as the row is empty until then.
    int ItemId() const { return _itemData->Id; }
    // Changes the mark alone; the player's stored skin is not touched.
    void SetSelect(bool select);
    void OnClick();

    Engine::Ref<Engine::Image> SkinImage;
    Engine::Ref<Engine::Node> SelectImage;

private:
    Row<ItemDataTableRecord> _itemData;
    // May be empty, in which case a tap does nothing.
    Engine::Ref<IListener> _listener;
};

// Every skin of the item table. A tap makes one the player's.
class UISkinSettingPopup final : public UILobbyPopup, public UISkinListItem::IListener {
public:
    ENGINE_OBJECT(UISkinSettingPopup);

    void OnEnter() override;
    void OnExit() override;
    void OnClickSelect(int selectedSkinId) override;

    Engine::Ref<Engine::Node> SkinListRoot;
    Engine::AssetRef SkinListKey;

private:
    // The items made on entry, kept so that a new choice can re-mark them all.
    std::vector<Engine::Ref<UISkinListItem>> _skinList;
};
