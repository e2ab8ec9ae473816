#pragma once

#include "app/Prelude.h"
#include "engine/render/Batcher.h"

#include <span>
#include <string_view>
#include <vector>

namespace velvetine {

/// Where a lock picture's ink lies across it, band by band of its rows.
struct InkBands;

/// How a lock's picture is laid on the screen: as a strip along a path from its root.
///
/// Its rows are spread along the path so that the tip keeps the length that it has on a lock of
/// full length, as far as the lock's length allows, the root end keeps its own short fade, and the
/// body between takes up what a cut or a growth changes: a lock cut short still ends in a tapered
/// tip. A cut lock narrows into a soft point and leans a little its own way, so that locks cut
/// together part into separate ends. A lock cut shorter than any of her fringe is the end of a
/// longer one, narrower and faded in at its root, so that a stub is a small tuft. A straight lock a
/// little longer leaves out the band of light low on its body rather than squeeze it into a bar,
/// and a ringlet shows fewer coils rather than squeeze them into stripes. Stubble is a soft shadow
/// round its root.
///
/// The path runs straight along the lock, unless a lock in front of her face would cross her eyes
/// or brows. Then it sweeps round them in one even curve, to the temple on its side of her
/// parting, and hangs on down beside her face, as a grown-out fringe does, with its length kept.
///
/// It is a picture and nothing more: the lock's rotation, length and box, which every tool works
/// with, are the game's, and stay as they are.
class LockShape {
public:
    /// The lock as the game has it.
    struct Placement {
        Vec2 root;          ///< In the lock's parent.
        float rotation = 0; ///< Clockwise from pointing up.
        Vec2 scale;         ///< Its vertical scale is the lock's length.
        float fullLength = 1;
        /// Whether it lies over her face, so that it must keep clear of her eyes and brows.
        bool overHerFace = false;
        /// Whether the clippers took it off, leaving a trace of short hair at its root.
        bool stubble = false;
        /// Whether a tool cut it, so that it ends where it was cut rather than as it grew.
        bool cut = false;
        /// Whether its picture is a ringlet, whose coils keep their spacing, or straight, with a
        /// band of light straight across it.
        bool coiled = false;
        bool straight = false;

        bool operator==(const Placement&) const = default;
    };

    /// Measures where the ink of a picture lies across it, row by row, which every lock that shows
    /// it is fitted to: once, before it is first drawn, rather than in the middle of play.
    static void measureInkOf(std::string_view pictureName);

    /// Lays out a picture whose root is `rootRow` above its bottom. Nothing is worked out again
    /// while neither the picture nor the placement changes.
    void place(const Picture& picture, float rootRow, const Placement& placement);

    /// Whether it is laid along a path of its own, bent round her eyes or leaning as a cut lock
    /// does, rather than straight along the lock as the game turns it.
    bool isBent() const { return !bend_.empty(); }
    /// How much of its picture a lock shorter than any of her fringe leaves out: 0 for a lock as
    /// long as that, up to nearly 1 for the shortest.
    float leftOut() const { return leftOut_; }
    /// From the root to the tip, along the path.
    float length() const { return length_; }
    /// How far from the root, along the path, a row of the picture lies, and the other way round.
    /// Rows are measured from the bottom of the picture; those under the root lie behind it.
    float alongAt(float row) const;
    float rowAt(float along) const;

    /// Draws the whole of `picture` along the path. `lockToTarget` is the lock's own transform to
    /// where it is drawn, as the game places it. What it draws is kept, and worked out again only
    /// once the lock is laid out anew or drawn elsewhere.
    void draw(Batcher& batcher, const Transform& lockToTarget, const Picture& picture,
              const QuadStyle& style) const;

    /// The strip that draws the rows of `picture` between two heights, with an edge at each of
    /// `moreRows` among them as well. Each piece spans only as much of the picture's width as
    /// holds the ink of its rows, as its filtering reaches, so that no pixel is shaded for nothing
    /// and none that shows is left out.
    void layOut(const Transform& lockToTarget, const Picture& picture, float fromRow, float toRow,
                std::span<const float> moreRows, std::vector<Batcher::Edge>& strip) const;
    /// Goes up each time that the lock is laid out anew, so that what is drawn from a layout can be
    /// kept until then.
    unsigned layouts() const { return layouts_; }

private:
    /// A point of the path, with the way it runs there.
    struct Frame {
        float along = 0;
        Vec2 at;
        Vec2 heading;
    };

    Frame frameAt(float along) const;
    /// About how far from its middle the lock is drawn at a point of its path, in its parent.
    float halfWidthAt(float along) const;
    /// Bends the path round her eyes and brows if its straight line would cross them.
    void bendIfItCrossesHerEyes();
    /// The first point along the straight path where the lock would cover her eyes or brows, if
    /// any.
    float firstCoveringPoint() const;
    /// How far up its root end a row lies, from 0 where it starts to 1 where it is whole.
    float upTheRootEnd(float row) const;
    /// How much narrower than its picture a row of a short lock is drawn.
    float narrowingAt(float row) const;
    /// How far it is blown up or out from her head: 0 while it hangs down, up to 1.
    float blownOut() const;
    /// Fades in the root end of every lock, corner by corner, over the fade of its picture, and a
    /// cut lock's end out.
    void fadeInAtTheRoot(std::span<Batcher::Edge> strip) const;
    /// The soft shadow of short hair that stubble is drawn as: two strips side by side, `strip`
    /// holding the first and then the second.
    void layOutStubble(const Transform& lockToTarget, const Picture& picture,
                       std::vector<Batcher::Edge>& strip) const;

    struct Key {
        Vec2 size;
        Vec2 inkFrom;
        Vec2 inkSize;
        float rootRow = 0;
        Placement placement;
        /// Which picture it is: two frames of one style have the same size and ink box, but not
        /// the same ink row by row, which the strip is fitted to.
        const Picture* picture = nullptr;
        bool operator==(const Key&) const = default;
    };
    Key key_{.size = {-1, -1}};
    /// The ink of the picture laid out, if it could be measured.
    const InkBands* inkBands_ = nullptr;

    // The picture's rows from its bottom: rootRow_ is where the root lies in the picture, and
    // startRow_ the row drawn at the root, higher for a short lock. Under it what lies behind the
    // root, up to rootFadeTop_ the root's fade, from tipBottom_ the tip. Each part has its own
    // scale along the path.
    float rootRow_ = 0;
    float startRow_ = 0;
    /// Where the body starts, above the root end, leaving out the rows between for some short
    /// locks.
    float bodyFrom_ = 0;
    float leftOut_ = 0;
    /// The first row drawn, at the root.
    float fadeFrom_ = 0;
    /// How much narrower than its picture a short lock is drawn at its root and at its end.
    float rootNarrowing_ = 1;
    float endNarrowing_ = 1;
    /// How far along it starts to narrow.
    float narrowingFrom_ = 0;
    float behindScale_ = 0;
    float rootFadeTop_ = 0;
    float tipBottom_ = 0;
    float rootScale_ = 0;
    float bodyScale_ = 0;
    float tipScale_ = 0;
    float length_ = 0;
    float pivotX_ = 0;
    float bodyHalfWidth_ = 0;
    Vec2 heading_{0, 1};

    /// Where the path leaves the straight line, and the curve after it, or for a lock that leans
    /// only where it ends; empty while it is straight along the lock.
    /// Past its last point the path runs straight down.
    std::vector<Frame> bend_;
    /// From the lock's parent, where a bent path lies, to the lock's own space.
    Transform fromParent_;
    unsigned layouts_ = 0;

    /// The whole lock as last drawn, for the layout and the target that it was drawn for.
    mutable std::vector<Batcher::Edge> strip_;
    mutable unsigned stripLayout_ = 0;
    mutable Transform stripTarget_;
};

} // namespace velvetine
