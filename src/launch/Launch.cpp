#include "launch/Launch.h"

#include "engine/app/Application.h"
#include "engine/content/Content.h"

namespace Launch {

void Start(Engine::Application& application, const Options& options) {
    if (!options.Mount.empty())
        Engine::Content::Get().Mount(options.Mount);
    InstallStandIns(options);
    application.OpenFirstScene(options.Scene);
}

} // namespace Launch
