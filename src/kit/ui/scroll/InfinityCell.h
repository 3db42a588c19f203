#pragma once

#include "engine/ui/UiComponent.h"

#include <any>

namespace Mox::UI {

class InfinityScrollView;

using CellData = std::vector<std::any>;

// The base of a recycled list's cell templates. One instance shows many items in turn.
class InfinityCell : public Engine::UiComponent {
public:
    ENGINE_OBJECT(InfinityCell);

    // Lets the cell size itself for an item before it is measured.
    virtual void SetRectCalculator(const CellData& /*data*/) {}
    virtual void SetData(const CellData& /*data*/) {}
    // Calls the described method of that name on the components of the view's MessageObj.
    virtual void SendMessageObject(std::string_view funcName);
    // 0 at the viewport's leading edge, 1 at its trailing edge.
    virtual void OnNormalize(float /*normalize*/, glm::vec2 /*scrollPadding*/) {}
    void OnSelect() {}

    int Index = -1;
    Engine::Ref<InfinityScrollView> ScrollView;
};

}
