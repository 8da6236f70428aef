#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/MeshData.h"
#include "platform/content/Picture.h"
#include "platform/math/Bounds.h"

namespace quorvik {

// What the app's meshes, pictures and clips are made from, by name. No asset files exist: each
// name has a builder that makes its data (triangles, RGBA pixels, samples), which the front end
// asks for the first time the name is drawn or played and then uploads. The platform enters
// the general pieces (a box, a quad, a button face); each game enters its own at start, beside
// its classes. Filled before the first frame and only read after, also from the audio worker.
class ContentCatalog {
  public:
    using MeshMaker = std::function<MeshData()>;
    using PictureMaker = std::function<Picture()>;
    // Fills `out` (already sized to the clip's length, at `rate` samples a second) with mono
    // samples in -1..1.
    using ClipMaker = std::function<void(std::vector<float>& out, int rate)>;

    // Pictures the renderer can work out per pixel instead of reading them (faster on a
    // software rasteriser); the builder still paints the same picture for everything else.
    enum class Pattern { None, DiagonalStripes, GlowBand };
    // A clip faded at both ends never clicks; a loop must not be faded, its end leads back
    // into its start.
    enum class ClipEnds { Faded, Loop };

    struct MeshEntry {
        Bounds bounds;
        MeshMaker make;
        MeshMaker makeCoarse;  // a lighter version for far away; empty where the mesh is light
    };

    static ContentCatalog& shared();

    // A later entry of a name replaces the earlier one, so that entering twice is harmless.
    void addMesh(std::string name, const Bounds& bounds, MeshMaker make, MeshMaker makeCoarse = {});
    void addPicture(std::string name, PictureMaker make, Pattern pattern = Pattern::None);
    void addClip(std::string name, ClipMaker make, ClipEnds ends = ClipEnds::Faded);

    // nullptr for a name that is not a mesh.
    const MeshEntry* mesh(std::string_view name) const;
    std::vector<std::string> meshNames() const;

    // The picture named `name`, or nothing for a name that is not a picture.
    std::optional<Picture> paint(std::string_view name) const;
    bool hasPicture(std::string_view name) const;
    Pattern pattern(std::string_view name) const;
    std::vector<std::string> pictureNames() const;

    bool hasClip(std::string_view name) const;
    // Mono samples of clip `name`, `seconds` long at `rate`; a name that is not a clip gets a
    // soft blip.
    std::vector<float> synthesize(std::string_view name, float seconds, int rate) const;
    std::vector<std::string> clipNames() const;

    // The pictures a sandbox network's test ad shows (the app's own promotional pictures), in
    // the order a network picks them by number; and the picture the app's icon is made from.
    void setAdPosters(std::vector<std::string> names) { adPosters_ = std::move(names); }
    const std::vector<std::string>& adPosters() const { return adPosters_; }
    void setIconPicture(std::string name) { iconPicture_ = std::move(name); }
    const std::string& iconPicture() const { return iconPicture_; }

  private:
    struct PictureEntry {
        PictureMaker make;
        Pattern pattern = Pattern::None;
    };

    ContentCatalog();

    std::map<std::string, MeshEntry, std::less<>> meshes_;
    std::map<std::string, PictureEntry, std::less<>> pictures_;
    struct ClipEntry {
        ClipMaker make;
        ClipEnds ends = ClipEnds::Faded;
    };

    std::map<std::string, ClipEntry, std::less<>> clips_;
    std::vector<std::string> adPosters_;
    std::string iconPicture_;
};

}  // namespace quorvik
