#pragma once

#include "engine/core/Culture.h"

#include <optional>
#include <string_view>

namespace Engine {

// The first culture whose region pays in the currency of this ISO 4217 code. It searches them all: keep the answer.
std::optional<Culture> FindCultureOfCurrency(std::string_view isoCode);

}
