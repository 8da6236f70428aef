#pragma once

#include "platform/content/MeshData.h"

namespace quorvik {

// The drop game's meshes, each to the size its catalogue entry gives it (DropContent).
class DropMeshes {
  public:
    static constexpr int kRingSegmentVariants = 6;
    static constexpr int kCharacters = 6;

    // One twelfth of a flat ring about the y axis (inner radius 1, outer radius 2, 0.25
    // thick), spanning -15..15 degrees around +z; the variants differ only in the shape of
    // their edges. A segment's tray carries its own lit rim; `coarse` is the version for far
    // away.
    static MeshData ringSegment(int variant, bool coarse);
    // A slim lip along the outer edge of the same variant.
    static MeshData ringSegmentTrim(int variant);
    static MeshData character(int index);
    static MeshData banana();
    static MeshData pickup();

  private:
    static void addEyes(MeshData& m, float radius);
};

}  // namespace quorvik
