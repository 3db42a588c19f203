#include "kit/common/Clipboard.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

namespace Clipboard {

std::string Text() {
    return Engine::Service<Engine::Platform>().GetDevice().ClipboardText();
}

void SetText(std::string_view text) {
    Engine::Service<Engine::Platform>().GetDevice().SetClipboardText(text);
}

}
