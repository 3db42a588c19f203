/*
 * Runs the packer from the command line: it reads the options, stops early when nothing has
 * changed since the last clean run, and otherwise builds the packages and either installs or
 * publishes them. A stamp in the cache folder carries the fingerprint from one run to the next.
 * Problems go to stderr and decide the exit code, while stdout gets only the published folder, so
 * a script can capture it.
 */
#include "engine/content/ContentFiles.h"
#include "pack/Packer.h"
#include "pack/Sources.h"

#include <CLI/CLI.hpp>

namespace fs = std::filesystem;

namespace {

struct Options {
    Pack::Folders Folders{.Content = "content", .Cache = Engine::DefaultPackageFolder().replace_filename("pack-cache")};
    fs::path Package = Engine::DefaultPackageFolder();
    fs::path TestPackage = Engine::TestPackageFolder();
    fs::path PublishRoot;
    std::string BundleVersion;
};

// Changes when any source does, or this program, whose types the sources are checked against.
std::string Fingerprint(const Options& options) {
    // The target folders count too, so packing to another place is not mistaken for a finished
    // run.
    std::string state = options.Package.native() + options.TestPackage.native();
    const auto add = [&](const fs::path& file) {
        state += fmt::format("{} {} {};", file.native(), fs::file_size(file),
                             fs::last_write_time(file).time_since_epoch().count());
    };
    add("/proc/self/exe");
    for (const fs::path& folder : {options.Folders.Content, options.Folders.TestContent}) {
        if (!fs::exists(folder))
            continue;
        for (const Pack::SourceFile& file : Pack::ListSources(folder))
            add(file.Path);
    }
    return Engine::ContentHash(state);
}

int Run(const Options& options) {
    const bool publishing = !options.PublishRoot.empty();
    const fs::path stamp = options.Folders.Cache / "last-clean-run";
    // Taken before the build, so that a source edited while it runs gives another fingerprint next
    // time and is packed again.
    const std::string fingerprint = Fingerprint(options);
    if (!publishing && fs::exists(options.Package / Engine::BuiltInCatalogName) && fs::exists(stamp) &&
        Engine::ReadContentFile(stamp) == fingerprint)
        return EXIT_SUCCESS;

    Pack::Problems problems;
    const Pack::Packages packages = Pack::Build(options.Folders, problems);
    for (const std::string& line : problems.Lines())
        fmt::print(stderr, "{}\n", line);

    const bool clean = problems.Lines().empty();
    const char* keepGoing = std::getenv("BRIMLET_PACK_KEEP_GOING");
    // Publishing fails on any problem, whatever the environment says. Otherwise only the exact
    // value 1 goes on; "yes" still fails. Nothing has been installed at this point, so the
    // previous package stays as it was.
    if (!clean && (publishing || !keepGoing || keepGoing != std::string_view("1"))) {
        fmt::print(stderr, "The content was not packed. Problems: {}\n", problems.Lines().size());
        return EXIT_FAILURE;
    }

    if (publishing) {
        const fs::path folder = Pack::Publish(packages.Shipped, options.Folders.Content, options.Package,
                                              options.PublishRoot, options.BundleVersion);
        fmt::print("{}\n", folder.native());
        return EXIT_SUCCESS;
    }
    Pack::Install(packages.Shipped, options.Package);
    if (!options.Folders.TestContent.empty())
        Pack::Install(packages.Tests, options.TestPackage);
    // Written after the installs, so one that throws does not record its fingerprint. A run that
    // went on despite problems does not record it either, and so the next run reports them again.
    Engine::WriteContentFile(stamp, clean ? fingerprint : "");
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Checks the content sources and packs them into a catalog and bundles.");
    app.footer("With BRIMLET_PACK_KEEP_GOING=1, problems are printed and the rest is packed all the same.");
    // Options take these defaults when they are added, so this has to come before the first of
    // them.
    app.option_defaults()->always_capture_default();
    app.add_option("--content", options.Folders.Content, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--package", options.Package, "The shipped package: written, or compared with when publishing");
    app.add_option("--test-content", options.Folders.TestContent, "Sources that only tests use");
    app.add_option("--test-package", options.TestPackage, "Where those are packed");
    app.add_option("--cache", options.Folders.Cache, "Where rasterised pictures are kept between runs");
    auto* version = app.add_option("--bundle-version", options.BundleVersion, "The version to publish");
    app.add_option("--publish", options.PublishRoot, "Write what changed since the package under this server folder")
        ->needs(version);
    CLI11_PARSE(app, argc, argv);
    return Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
