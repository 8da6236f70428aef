/*
 * Stores builders by name in ordered maps and runs a picture's or clip's builder again on each
 * request, keeping no result. A mesh lookup hands out the entry instead, and the caller runs its
 * builder. The maps have no lock, so entries must all be in place before several threads read
 * them.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>

#include "platform/content/ClipShapes.h"
#include "platform/content/GeneralContent.h"

namespace quorvik {

namespace {

// Names come out in the map's sorted order, not in the order they were entered.
template <typename Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> out;
    out.reserve(map.size());
    for (const auto& [name, entry] : map) {
        out.push_back(name);
    }
    return out;
}

}  // namespace

ContentCatalog& ContentCatalog::shared() {
    static ContentCatalog catalog;
    return catalog;
}

ContentCatalog::ContentCatalog() {
    // Passes this object on, because a call to shared() from here would re-enter the
    // initialisation of its static.
    GeneralContent::enterInto(*this);
}

void ContentCatalog::addMesh(std::string name, const Bounds& bounds, MeshMaker make,
                             MeshMaker makeCoarse) {
    // Replacing assigns into the existing map node, so a pointer mesh() returned earlier stays
    // valid but then shows the new entry.
    meshes_.insert_or_assign(std::move(name),
                             MeshEntry{bounds, std::move(make), std::move(makeCoarse)});
}

void ContentCatalog::addPicture(std::string name, PictureMaker make, Pattern pattern) {
    pictures_.insert_or_assign(std::move(name), PictureEntry{std::move(make), pattern});
}

void ContentCatalog::addClip(std::string name, ClipMaker make, ClipEnds ends) {
    clips_.insert_or_assign(std::move(name), ClipEntry{std::move(make), ends});
}

const ContentCatalog::MeshEntry* ContentCatalog::mesh(std::string_view name) const {
    const auto it = meshes_.find(name);
    return it == meshes_.end() ? nullptr : &it->second;
}

std::vector<std::string> ContentCatalog::meshNames() const {
    return keysOf(meshes_);
}

std::optional<Picture> ContentCatalog::paint(std::string_view name) const {
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        return std::nullopt;
    }
    return it->second.make();
}

bool ContentCatalog::hasPicture(std::string_view name) const {
    return pictures_.find(name) != pictures_.end();
}

ContentCatalog::Pattern ContentCatalog::pattern(std::string_view name) const {
    const auto it = pictures_.find(name);
    // None covers both an unknown name and a picture without a pattern; hasPicture() tells them
    // apart.
    return it == pictures_.end() ? Pattern::None : it->second.pattern;
}

std::vector<std::string> ContentCatalog::pictureNames() const {
    return keysOf(pictures_);
}

bool ContentCatalog::hasClip(std::string_view name) const {
    return clips_.find(name) != clips_.end();
}

std::vector<float> ContentCatalog::synthesize(std::string_view name, float seconds,
                                              int rate) const {
    // Half a second at 44100 gives 22050 samples. A negative length counts as 0, and the buffer
    // below still gets one silent sample, so a builder never receives an empty one.
    const auto frames =
        static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
    std::vector<float> out(std::max<std::size_t>(frames, 1), 0.0f);
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        ClipShapes::blip(out, rate, 660.0f);
    } else {
        it->second.make(out, rate);
        if (it->second.ends == ClipEnds::Loop) {
            return out;
        }
    }
    ClipShapes::fadeEnds(out, rate);
    return out;
}

std::vector<std::string> ContentCatalog::clipNames() const {
    return keysOf(clips_);
}

}  // namespace quorvik
