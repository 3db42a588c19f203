/*
 * Makes the object that runs a step and hands it the step's record, which the step casts to its
 * own record type and keeps.
 */
#pragma once

#include "game/tutorial/FactoryBase.h"
#include "game/tutorial/TutorialCommand.h"

namespace Game::Tutorial {

class TutorialCommandFactory final
    : public FactoryBase<TutorialCommandFactory, ITutorialCommandData, TutorialCommandExecuteBase> {
private:
    friend Singleton;
    TutorialCommandFactory();

    void OnCreate(const std::shared_ptr<const ITutorialCommandData>& data,
                  TutorialCommandExecuteBase& execute) const override {
        execute.SetData(data);
    }
};

}
