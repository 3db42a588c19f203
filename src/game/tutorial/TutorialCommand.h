#pragma once

#include "game/play/settings/SettingSO.h"

namespace Game::Tutorial {

class UITutorialWindow;

// The record of one step, as a designer writes it.
class ITutorialCommandData : public Engine::Object {
public:
    ENGINE_OBJECT(ITutorialCommandData);

protected:
    ITutorialCommandData() = default;
};

// One tutorial: steps that run one after another.
class TutorialDataSet final : public DataSetSO<TutorialDataSet> {
public:
    ENGINE_OBJECT(TutorialDataSet);

    static constexpr std::string_view Path = "Assets/ResAddressables/3.GameScene/SO/Tutorial/{0}.asset";

    // Null when it fails to load.
    static std::shared_ptr<TutorialDataSet> Get(std::string_view name) { return DataSetSO::Get(Path, name); }

    std::vector<std::shared_ptr<ITutorialCommandData>> DataList;
};

// One run of one step. Start, the first Update and the first IsEnd come in the same frame.
class TutorialCommandExecuteBase : public Engine::Object {
public:
    virtual void SetContext(UITutorialWindow& window) = 0;
    virtual void SetData(std::shared_ptr<const ITutorialCommandData> tutorialCommandData) = 0;
    virtual void Start() = 0;
    virtual void Update() {}
    // Asked once a frame.
    virtual bool IsEnd() = 0;
    // Not for a step that is skipped.
    virtual void End() {}
    // When the tutorial ends, whether or not this step ran.
    virtual void Reset() {}
    // Its state, for a developer.
    virtual std::string Draw() const = 0;
};

template <class T>
class TutorialCommandExecute : public TutorialCommandExecuteBase {
public:
    void SetContext(UITutorialWindow& window) final { TutorialWindow = window; }
    void SetData(std::shared_ptr<const ITutorialCommandData> tutorialCommandData) final {
        Data = std::dynamic_pointer_cast<const T>(tutorialCommandData);
    }

protected:
    Engine::Ref<UITutorialWindow> TutorialWindow;
    std::shared_ptr<const T> Data;
};

}
