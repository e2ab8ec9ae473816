#pragma once

#include "app/Prelude.h"
#include "engine/render/RenderTexture.h"

#include <vector>

namespace velvetine {

/// A mask is painted by uncovering it: a snapshot of the bare face lies over the mask, and the
/// brush erases the snapshot. Check points spread over the face measure how far it has got.
class MaskPainting {
public:
    explicit MaskPainting(Node& screen);

    /// Takes the snapshot of these two nodes and starts with no check point covered.
    void reset(const Node& background, const Node& characterLayer);
    /// Removes the snapshot, so that the whole mask shows.
    void clear();

    /// Where the next stroke starts.
    void moveTo(Vec2 point) { lastDrawPoint = point; }
    /// Erases along the line to `drawPoint`, shifted by `offset`, in one batch.
    void Draw_Render(Vec2 drawPoint, Vec2 offset);

    /// Covers one check point under the brush's tip. Returns false if none is left there.
    bool cover(const Rect& tip);
    bool isCovered() const { return coveredCheckPoints == checkPoint.size(); }

private:
    struct MaskCheckPoint {
        Rect box;
        bool covered = false;
    };

    RenderTexture* FaceSnapshot;
    std::shared_ptr<Sprite> EraseBrush;
    std::vector<MaskCheckPoint> checkPoint;
    std::size_t coveredCheckPoints = 0;
    Vec2 lastDrawPoint;
};

} // namespace velvetine
