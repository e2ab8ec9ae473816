#pragma once

#include "app/Prelude.h"
#include "hair_salon/HairStrand.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace velvetine {

/// The hair over her crown: one piece for each lock in front, laid from the outline of her hair
/// down past the lock's root and turned along her head, not along the lock. Side by side the pieces
/// make one smooth dome with an inked edge, parted in one straight line where her hair parts, and
/// whichever way a lock is blown or combed its root end lies under them. A lock cut short has a
/// piece that lies low over her cropped hair, with no outline, and shrinks towards its root as
/// the lock is cut shorter; a lock cut to a stub, trimmed off or shaved has none, so a shave shows
/// her cropped hair. A piece drawn shorter than its lock allows, as the hair round it is cut or
/// blown away, lies inside the outline as a tuft, no outline on it, its top thinning into her
/// cropped hair; at the side of her head, where the hair round a piece was taken, the piece goes,
/// and the locks left there come out of her crop as they are. Each piece takes its lock's colour
/// and, oiled, a little of the oil's gleam, through the locks' own shader, in their draw call.
/// Which pieces show and where they go is kept from frame to frame, and worked out again only for
/// the pieces that a changed lock bears on. It is a picture and nothing more: no touch meets it.
class CrownHair : public Node {
public:
    static constexpr const char* kPicture = "HV_Crown_Hair.png";
    /// The piece on each side of the parting, which stands straight up and parts the hair.
    static constexpr const char* kPartingPicture = "HV_Crown_Parting.png";
    /// The piece of a lock that leaves her head outwards, which has no outline.
    static constexpr const char* kOpenPicture = "HV_Crown_Open.png";

    explicit CrownHair(std::span<HairStrand* const> locks);

private:
    /// Where a lock's piece lies, in layout units, and which way it points.
    struct Piece {
        const HairStrand* lock;
        /// Where its lock comes among the locks in the order they were added, which is the order
        /// they are drawn in when the dryer stacks them alike.
        std::size_t order;
        /// Its lock's length when she arrives.
        float grown;
        /// The other pieces whose locks grow from the same root.
        std::vector<std::size_t> rootMates;
        /// The earlier pieces so close beside it, turned so nearly the same way and as long, that
        /// where one of them is drawn in the same colour and look this one adds nothing to it.
        std::vector<std::size_t> twins;
        /// At the side of her head, the pieces whose locks grow near enough to lie across its top.
        std::vector<std::size_t> crossers;
        /// The pieces that lie beside it along the outline, one list for each root.
        std::vector<std::vector<std::size_t>> around;
        /// The pieces that have it among those around them, whose size goes by its own, and the
        /// later ones that have it among their twins.
        std::vector<std::size_t> besideOf;
        std::vector<std::size_t> twinOf;
        Vec2 edge;     ///< Where it meets the outline.
        Vec2 outwards; ///< From the root to the outline, as a unit vector.
        float degrees; ///< The same, as a sprite's rotation.
        float reach;   ///< From the outline to the root.
        /// Beside the parting it stands straight up, its edge on the parting: how far up from its
        /// root the outline is there.
        float uprightReach;
        /// How much wider than its picture it is drawn, where the roots beside it along the
        /// outline lie further apart than a piece covers, so that the outline runs on unbroken.
        float spread = 1;
        /// How much further out its top lies where it ends softly on one side, along the outline
        /// from its middle, or on the other.
        std::array<float, 2> rise{};
        bool onHerLeft;
    };

    /// A picture cut into the outline, the body that stretches and the end that fades; the plain
    /// one holds a second piece beside the first, for the sides of her head, and a third for a
    /// lock cut short or a piece cut down; the parting's holds its two pieces twice, the second
    /// time cut down, their tops thinning into her cropped hair. The plain one then holds the piece
    /// for the top of her head twice more, ended softly on its left and on its right; then the one
    /// for the side of her head round her shoulder, with a deeper arch; then the two for the side
    /// of her head again, with no outline and a soft top, for where a lock lies across them.
    struct Parts {
        PicturePtr whole;
        float axis;
        std::array<Picture, 3> cut;
        std::array<Picture, 3> side;
        std::array<Picture, 3> lying;
        std::array<Picture, 3> lyingSide;
        std::array<std::array<Picture, 3>, 2> ended;
        std::array<Picture, 3> wideSide;
        std::array<Picture, 3> crossedSide;
        std::array<Picture, 3> crossedWide;
    };

    /// What of a lock the crown goes by: while none of it changes, neither does the crown.
    struct Look {
        float length;
        float width;
        float turn;
        Color tint;
        bool oiled;
        int opacity;
        int z;
        bool visible;
    };
    /// A quad of the crown, placed in layout units.
    struct Quad {
        const Picture* part;
        Transform placed;
        QuadStyle style;
    };
    /// Which picture a piece is drawn with, if any.
    enum class DrawnAs : std::uint8_t {
        Nothing,
        Open,
        /// At the side of her head with a lock across its top: no outline.
        Crossed,
        Lying,
        Tuft,
        Plain,
        Parting,
        PartingTuft
    };
    /// The quads of one piece: its outline, body and end.
    struct Laid {
        std::array<Quad, 3> quads{};
        std::size_t count = 0;
    };

    void draw(Batcher& batcher, const Transform& transform) const override;
    /// Works out again which pieces show and where each goes, for the pieces whose locks changed
    /// and those whose pictures go by theirs; with `afresh`, for all of them.
    void lay(bool afresh) const;
    /// How large its piece is against the piece of the lock she arrived with, from 1 down to 0 for
    /// a lock cut to a stub, trimmed off or shaved.
    static float sizeOf(const Piece& piece);
    /// How wide and how long its piece is drawn: as large as its lock allows where the pieces round
    /// it are whole, and shorter towards its root as they are cut or shaved, so that a piece left
    /// alone lies low over her cropped hair as a tuft, and a shaved patch has a soft edge.
    Vec2 drawnSizeOf(std::size_t piece) const;
    /// Whether it has a lock, and no larger piece at its root stands for it instead.
    bool isShown(std::size_t piece) const;
    /// Whether its lock points out from her head, so that it carries on past the outline.
    static bool leavesOutwards(const Piece& piece);
    /// Whether its lock is cut so short that its piece lies low over her cropped hair, where
    /// the hair round it is thinned.
    static bool isCutShort(const Piece& piece);
    /// Whether it is drawn shorter than its own lock allows, as the pieces round it are cut or
    /// shaved, so that it lies inside the outline of her hair as a tuft, its top fading into her
    /// cropped hair.
    bool isCutDown(std::size_t piece) const;
    /// Whether its lock is cut short and fewer than three in four of the roots beside it have a
    /// piece left.
    bool liesLow(std::size_t piece) const;
    /// On which sides along the outline a piece drawn whole is the end of the row, as the locks
    /// there, though not taken, have no piece drawn with an outline, or one drawn much smaller, or
    /// only ones close beside it that end there too: one bit for each side.
    std::uint8_t endsOf(std::size_t piece) const;
    /// Whether the hair round a piece at the side of her head was taken: some of the pieces beside
    /// it are cut down or gone, and none is left of the size of one whose neighbours are all gone
    /// but those right at its root.
    bool isLeftAlone(std::size_t piece) const;
    /// Whether a lock lies across the top of a piece at the side of her head, as one blown up from
    /// below it does, or a long one hanging out over it.
    bool isCrossed(std::size_t piece) const;
    /// Its quads, drawn as `as` says, ended softly on the sides that `ends` holds.
    Laid place(const Piece& piece, Vec2 size, DrawnAs as, std::uint8_t ends) const;

    /// Drawn in this order, the longest last, so that the short ones right under the outline,
    /// which are squeezed, lie under the others.
    std::vector<Piece> pieces_;
    /// The pieces near enough the parting to shade it, in their order.
    std::vector<std::size_t> nearParting_;
    mutable Parts plain_;
    mutable Parts parting_;
    mutable Parts open_;
    /// For each piece, worked out when the crown is laid: its size by its own lock, whether its
    /// lock leaves her head, whether it is cut short and lies low, whether it shows, how large it
    /// is drawn, whether a twin stands for it, with which picture it is drawn and on which sides it
    /// ends, and its quads.
    mutable std::vector<float> own_;
    mutable std::vector<bool> outwards_;
    mutable std::vector<bool> short_;
    mutable std::vector<bool> low_;
    mutable std::vector<bool> shown_;
    mutable std::vector<Vec2> sizes_;
    mutable std::vector<bool> drawn_;
    mutable std::vector<DrawnAs> as_;
    mutable std::vector<std::uint8_t> ends_;
    /// While the crown is laid, on which sides each piece ends, and the pieces to look at again.
    mutable std::vector<std::uint8_t> ending_;
    mutable std::vector<std::size_t> work_;
    mutable std::vector<Laid> laid_;
    /// For each piece while the crown is laid, what of it is to be worked out again.
    mutable std::vector<std::uint16_t> due_;
    /// The look of each piece's lock when the crown was last laid, and the quads it laid, in the
    /// order they are drawn.
    mutable std::vector<Look> looks_;
    mutable std::vector<Quad> quads_;
    mutable std::array<const Texture*, 3> laidWith_{};
};

} // namespace velvetine
