#include "launch/Launch.h"

#include "engine/content/Content.h"
#include "engine/content/Package.h"

namespace Launch {

void Start(const Options& options) {
    if (options.TestContent)
        Engine::Content::Get().Mount(Engine::TestPackageFolder());
    InstallStandIns(options);
    Engine::Content::Get().OpenScene(options.Scene);
}

} // namespace Launch
