#pragma once

#include <string>
#include <string_view>

namespace Clipboard {

std::string Text();
void SetText(std::string_view text);

}
