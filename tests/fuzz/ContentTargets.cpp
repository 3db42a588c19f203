/*
 * Defines three fuzz targets, for catalogs, bundles with their packed images and sprites, and rich
 * text. Each gives sound seeds to start mutating from and a Run that reads one input and states
 * with Require what must hold for whatever was accepted. For content files a ContentError is a
 * proper answer, while any other exception leaves Run. The text target has no such way out: every
 * input must give a layout.
 */
#include "engine/content/Bundle.h"
#include "engine/content/Catalog.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/Package.h"
#include "engine/content/PackedArt.h"
#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Fuzzer.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Fuzz {
namespace {

using namespace Engine;

// Content may be refused, but only with a ContentError.
void Try(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError&) {
        return;
    }
}

class CatalogTarget final : public Target {
    // The shipped one, cut down to a size that can be mutated.
    std::vector<std::string> Seeds() override {
        Json catalog = Json::parse(std::ifstream(DefaultPackageFolder() / "catalog.json"));
        for (Json& member : catalog) {
            // Long lists keep their first three entries, and lists of up to 30 stay whole.
            if (member.is_array() && member.size() > 30)
                member.erase(member.begin() + 3, member.end());
        }
        std::string text = catalog.dump();
        // Cutting must not have broken the catalog, or the mutations would start from something
        // that is refused at once.
        Require(!Catalog(text, "seed", "package").Locations().empty(), "the seed is a sound catalog");
        return {text};
    }

    void Run(const std::string& input) override {
        Try([&] {
            const Catalog catalog(input, "fuzzed", "package");
            for (const LocationPtr& location : catalog.Locations()) {
                std::ignore = catalog.Find(location->PrimaryKey);
                // A location may have no bundle.
                if (const auto& bundle = location->Bundle)
                    Require((bundle->Name + bundle->Hash).find('/') == std::string::npos,
                            "a bundle stays in the cache");
            }
        });
    }
};

class BundleTarget final : public Target {
    std::vector<std::string> Seeds() override {
        // 2 by 2 pixels of four bytes each make the 16 bytes.
        const std::string image = PackedImage{2, 2, false, false, std::vector<std::uint8_t>(16, 0x80)}.Encode();
        const std::string sprite = PackedSprite{"art/page", 0, 0, 2, 2, {2, 2}}.Encode();
        const Bundle::Entry entries[] = {{"image", image, false}, {"sprite", sprite}};
        // The bare image and sprite are seeds of their own because Run also decodes the input
        // directly, without an archive around it.
        return {Bundle::Build(entries), image, sprite};
    }

    void Run(const std::string& input) override {
        const std::string file = _folder.Path() + "/fuzzed.bundle";
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is read. Binary mode keeps the bytes as they are.
        std::ofstream(file, std::ios::binary) << input;
        Try([&] { PackedImage::Decode(Bundle(file).Read("image")); });
        // Tried apart from the image, so that a refused image does not keep the sprite from being
        // read.
        Try([&] { PackedSprite::Decode(Bundle(file).Read("sprite")); });
        // The archive's checksums would keep nearly every mutation from its entries.
        Try([&] { PackedImage::Decode(input); });
        Try([&] { PackedSprite::Decode(input); });
    }

    TemporaryFolder _folder;
};

class RichTextTarget final : public Target {
    std::vector<std::string> Seeds() override {
        return {"<size=120%><b>Big</b></size> <color=#f0414f>red</color>\n<u><link=Terms>약관</link></u> <size=9>é"};
    }

    void Run(const std::string& input) override {
        // Decoding and encoding again replaces broken UTF-8, and the shown text is compared with
        // this, as the raw input may not be valid.
        const std::string mended = Utf8::Encode(Utf8::Decode(input));
        for (const bool rich : {true, false}) {
            TextLayout layout;
            layout.Set(input, {.Font = _font, .AutoSize = true, .RichText = rich}, {{0, 0}, {300, 100}});
            // Measured against the raw input, since the caret's offset refers to the text as
            // given.
            Require(layout.CaretAt({150, 50}) <= input.size(), "the caret is inside the text");
            std::ignore = layout.LinkAt({150, 50});
            Require(std::isfinite(layout.Size().x + layout.Size().y), "a text has a finite size");
            // Holds with markup switched off; with it on, tags may vanish from the plain text and
            // links may appear.
            Require(rich || (layout.PlainText() == mended && layout.Links().empty()), "a name is shown as typed");
        }
    }

    // Declared before the font, because members are initialised in order and loading needs a
    // running engine. For the same reason the font is released first.
    Testing::HeadlessEngine _engine;
    std::shared_ptr<Font> _font = Content::Get().Load<Font>("fonts/body");
};

// Runs as the program's globals are initialised. A Register that gave false would keep those after
// it from being registered.
const bool registered =
    Register<CatalogTarget>("catalog") && Register<BundleTarget>("bundle") && Register<RichTextTarget>("rich-text");

}
}
