/*
 * Turns picture sources into sprites and the texture pages they are drawn from. Pictures are read
 * and rasterised in parallel, sorted by bundle, placed on pages, and the pages are painted in
 * parallel; only then is everything staged, in a fixed order. Pages point into the list of
 * pictures, so that list must not grow or move once LayOut has run. Rasterised pictures and
 * finished pages pass through the work cache, and a picture or page that fails becomes a problem
 * while the others go on.
 */
#include "pack/Atlas.h"

#include "engine/content/ContentFiles.h"
#include "pack/Picture.h"

#include <atomic>
#include <cstring>
#include <set>
#include <thread>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Pack {

using Engine::PackedImage;

namespace {

// As large as every phone's GL takes. A larger page would break fewer batches, where pictures from two pages overlap,
// but it is held whole while any one of its pictures shows: smaller pages keep only what a screen draws from.
constexpr int LargestPage = 2048;
constexpr int SmallestPage = 256;
// Each picture's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int Margin = 4;
constexpr std::size_t PixelBytes = 4;

// The pictures are borrowed from StageArt's list. Width and Height stay 0 for a picture with its
// own page, and Bytes is empty until Draw has run.
struct Page {
    std::string Address;
    std::vector<Picture*> Pictures;
    int Width = 0;
    int Height = 0;
    std::string Bytes;
};

// The threads draw indices from one shared counter, so each item goes to exactly one of them. The
// jthreads join as the vector is destroyed, so all the work is done on return. An exception that
// left `work` would end the process, so callers catch inside it. The max is there because
// hardware_concurrency may answer 0.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i = next++; i < items.size(); i = next++)
                work(items[i]);
        });
    }
}

// A named atlas wins over the folder: "icons" gives the bundle "art-icons", and no name at all
// gives "art".
std::string BundleOf(const Picture& picture) {
    const std::string atlas = picture.Atlas.empty() ? picture.File.Folder(1) : picture.Atlas;
    return atlas.empty() ? "art" : "art-" + atlas;
}

// Moves as many pictures as fit onto the smallest page that takes them.
Page FillPage(std::vector<Picture*>& waiting) {
    // Adds a margin on both sides and rounds up to a multiple of 4: a side of 10 needs 18 and gets
    // (10 + 11) / 4 * 4 = 20, a side of 8 gets 16.
    const auto cell = [](int side) { return (side + 3 * Margin - 1) / Margin * Margin; };
    std::vector<stbrp_rect> cells;
    cells.reserve(waiting.size());
    for (const Picture* picture : waiting)
        cells.push_back({.w = cell(picture->Sprite.Width), .h = cell(picture->Sprite.Height)});

    // Tries sides of 256, 512, 1024 and 2048 and stops at the first that takes all cells. If none
    // does, the cells keep the places of the last try, and was_packed tells which of them fitted.
    for (int side = SmallestPage; side <= LargestPage; side *= 2) {
        stbrp_context context;
        std::vector<stbrp_node> nodes(side);
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
            break;
    }

    Page page;
    std::vector<Picture*> left;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const stbrp_rect& place = cells[i];
        if (!place.was_packed) {
            left.push_back(waiting[i]);
            continue;
        }
        page.Pictures.push_back(waiting[i]);
        // The sprite's place is that of the picture itself, inside the margin: a cell at 20 puts
        // it at 24.
        waiting[i]->Sprite.X = place.x + Margin;
        waiting[i]->Sprite.Y = place.y + Margin;
        // The page is cut to what its cells reach, so it need be neither square nor a power of
        // two.
        page.Width = std::max(page.Width, place.x + place.w);
        page.Height = std::max(page.Height, place.y + place.h);
    }
    // What did not fit waits for the next call, which LayOut makes until nothing is left.
    waiting = std::move(left);
    // Named after a member, so that two packages never give one address to different pages.
    page.Address = page.Pictures.front()->File.Address + "#page";
    return page;
}

std::vector<Page> LayOut(std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    // A sorted map, so the pages come in the same order on each run.
    std::map<std::string, std::vector<Picture*>> atlases;
    for (Picture& picture : pictures) {
        if (picture.HasOwnPage)
            pages.push_back({picture.File.Address, {&picture}});
        else
            atlases[BundleOf(picture)].push_back(&picture);
    }
    for (auto& [name, waiting] : atlases) {
        while (!waiting.empty())
            pages.push_back(FillPage(waiting));
    }
    return pages;
}

// Copies a picture with its edge repeated around it. Clamping y repeats the outer rows: with a
// height of 10, rows -4 to -1 read row 0 and rows 10 to 13 read row 9. The inner loop does the
// same for the sides, and so fills the corners too. The image must have the size for which
// FillPage reserved the cell.
void Paste(const PackedImage& image, const Engine::PackedSprite& place, PackedImage& page) {
    const std::size_t rowBytes = PixelBytes * image.Width;
    for (int y = -Margin; y < image.Height + Margin; ++y) {
        const std::uint8_t* from = &image.Pixels[rowBytes * std::clamp(y, 0, image.Height - 1)];
        std::uint8_t* to = &page.Pixels[PixelBytes * ((place.Y + y) * page.Width + place.X)];
        std::memcpy(to, from, rowBytes);
        for (std::size_t x = 0; x < Margin; ++x) {
            std::memcpy(to - PixelBytes * (x + 1), from, PixelBytes);
            std::memcpy(to + rowBytes + PixelBytes * x, from + rowBytes - PixelBytes, PixelBytes);
        }
    }
}

std::string Rasterised(const Picture& picture, WorkCache& cache) {
    return cache.Get(picture.Hash, [&] { return picture.Rasterise().Encode(); });
}

// Finds the smallest rectangle, as x, y, width and height, around all pixels whose alpha is not 0.
// The maximum is exclusive: a single pixel at (5, 7) gives (5, 7, 1, 1). In a wholly clear picture
// min stays at the far corner, and there is no area.
std::optional<glm::ivec4> VisibleArea(const PackedImage& image) {
    glm::ivec2 min(image.Width, image.Height);
    glm::ivec2 max(0);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.Pixels[PixelBytes * (std::size_t(y) * image.Width + x) + 3] != 0) {
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x + 1, y + 1));
            }
        }
    }
    if (min.x >= max.x)
        return std::nullopt;
    return glm::ivec4(min, max - min);
}

// Widens what is visible to whole blocks of the smallest level the engine reads, and one block more: bilinear
// filtering at any level then reads only clear texels outside it, the margins' copies of the edge included.
// Pictures that repeat read across their edges, so they are shown whole.
void Trim(Picture& picture) {
    Engine::PackedSprite& sprite = picture.Sprite;
    if (picture.Repeats || !picture.Visible)
        return;
    constexpr int Block = PackedImage::LevelBlock;
    // Blocks are counted from the page's corner, so this works in page coordinates and needs the
    // place that LayOut gave. With blocks of 4, for example, visible texels from 21 up to 30 widen
    // to 16 up to 36, and are then cut to the sprite's own area.
    const glm::ivec2 origin(sprite.X, sprite.Y);
    const glm::ivec2 end = origin + glm::ivec2(sprite.Width, sprite.Height);
    const glm::ivec2 visible = origin + glm::ivec2(picture.Visible->x, picture.Visible->y);
    const glm::ivec2 visibleEnd = visible + glm::ivec2(picture.Visible->z, picture.Visible->w);
    const glm::ivec2 min = glm::max(origin, visible / Block * Block - Block);
    const glm::ivec2 max = glm::min(end, (visibleEnd + Block - 1) / Block * Block + Block);
    if (min != origin || max != end)
        sprite.Shown = {min, max - min};
}

std::string Draw(const Page& page, WorkCache& cache) {
    if (page.Pictures.front()->HasOwnPage)
        return Rasterised(*page.Pictures.front(), cache);

    // The key names each picture's content and place, so a page is painted again as soon as either
    // changes.
    std::string recipe;
    for (const Picture* picture : page.Pictures)
        recipe += fmt::format("{} {} {};", picture->Hash, picture->Sprite.X, picture->Sprite.Y);
    return cache.Get(Engine::ContentHash(recipe), [&] {
        PackedImage image{page.Width, page.Height};
        image.Pixels.resize(PixelBytes * page.Width * page.Height);
        for (const Picture* picture : page.Pictures)
            Paste(PackedImage::Decode(Rasterised(*picture, cache)), picture->Sprite, image);
        return image.Encode();
    });
}

std::vector<Picture> ReadPictures(std::span<const SourceFile> files, WorkCache& cache, Problems& problems) {
    std::vector<std::optional<Picture>> read(files.size());
    // The cache and the problems are used from several threads at once here, and must go on
    // allowing that.
    ForEachInParallel(files, [&](const SourceFile& file) {
        try {
            Picture picture(file);
            picture.Visible = VisibleArea(PackedImage::Decode(Rasterised(picture, cache)));
            // Each thread writes only its own file's slot, which needs no lock and keeps the
            // files' order whichever thread ends first.
            read[&file - files.data()] = std::move(picture);
        } catch (const std::exception& error) {
            problems.Add(file.Path.native(), error.what());
        }
    });
    std::vector<Picture> pictures;
    // Holds the bundles of the originals alone, so a copy cannot found an atlas that no original
    // belongs to.
    std::set<std::string> bundles;
    for (std::optional<Picture>& picture : read) {
        if (picture) {
            bundles.insert(BundleOf(*picture));
            pictures.push_back(std::move(*picture));
        }
    }
    // The bound is fixed before copies are added, so copies are not copied again. An index is used
    // because push_back may move the list.
    for (std::size_t i = 0, originals = pictures.size(); i < originals; ++i) {
        // Taken first, as the list grows.
        const std::vector<std::string> atlases = pictures[i].Copies;
        for (const std::string& atlas : atlases) {
            // The copy keeps the original's hash, so its rasterised form comes from the same cache
            // entry.
            Picture copy = pictures[i];
            copy.File.Address = Engine::CopyAddress(copy.File.Address, atlas);
            copy.Atlas = atlas;
            copy.Copies.clear();
            if (bundles.contains(BundleOf(copy)))
                pictures.push_back(std::move(copy));
            else
                problems.Add(copy.File.Path.native(), fmt::format("data-copies: no picture joins \"{}\"", atlas));
        }
    }
    return pictures;
}

} // namespace

void StageArt(std::span<const SourceFile> files, WorkCache& cache, Stage& stage, Problems& problems) {
    std::vector<Picture> pictures = ReadPictures(files, cache, problems);
    std::vector<Page> pages = LayOut(pictures);
    ForEachInParallel(pages, [&](Page& page) {
        try {
            page.Bytes = Draw(page, cache);
        } catch (const std::exception& error) {
            problems.Add(page.Address, error.what());
        }
    });

    for (Page& page : pages) {
        const Picture& first = *page.Pictures.front();
        // One name serves the page and all its sprites, since LayOut fills a page from one bundle
        // only.
        const std::string bundle = BundleOf(first);
        for (Picture* picture : page.Pictures) {
            picture->Sprite.Texture = page.Address;
            Trim(*picture);
            stage.push_back({{picture->File.Address, "Sprite", picture->Sprite.Encode(), bundle}, picture->File.Path});
        }
        stage.push_back({{page.Address, "Texture", std::move(page.Bytes), bundle}, first.File.Path});
    }
}

} // namespace Pack
