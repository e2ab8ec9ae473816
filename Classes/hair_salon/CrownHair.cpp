#include "hair_salon/CrownHair.h"

#include "engine/render/Batcher.h"
#include "engine/render/TextureCache.h"
#include "hair_salon/DefaultHairstyle.h"
#include "hair_salon/FaceParts.h"
#include "hair_salon/OilSheen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>

namespace velvetine {
namespace {

// The outline of her hair, in layout units: a full dome, rounder than an ellipse, a little outside
// the highest roots and the tops of the long locks at her sides, so that every root end lies
// within it; below its middle it runs straight down. At the parting it dips a little.
constexpr Vec2 kCentre{384, 652};
constexpr Vec2 kRadii{204, 244};
constexpr float kRoundness = 2.6f;
constexpr float kStraightDown = 300;
/// Her parting, in layout units. The pieces on each side lean away from it, at least this much.
constexpr float kParting = kHerParting / POSX;
constexpr float kPartingDip = 7;
constexpr float kPartingWidth = 10;
constexpr float kLeastLean = 7 / kDegreesPerRadian;
/// A root no further from the parting than this may shade it; with the locks there shaved, the
/// hair further off does not part.
constexpr float kBesideParting = 30;

// The pictures (art/salon/crown.svg), each piece this wide and this far from the next, in rows
// from the top: the outline and the light inside it, never stretched; the body, stretched to the
// length needed; and the end, which fades, with the root this far into it.
constexpr int kPieceWidth = 40;
constexpr int kPieceGap = 4;
constexpr int kOutlineRows = 56;
constexpr int kBodyRows = 8;
constexpr int kEndRows = 26;
constexpr float kRootInEnd = 8;
constexpr float kShortest = kOutlineRows + kRootInEnd;
/// How much longer the end of a piece drawn whole is over her fringe.
constexpr float kOverFringe = 2.2f;
/// How far an oiled lock's piece goes towards the colour of the oil's light.
constexpr float kOiled = 0.6f;
/// A piece that points out further sideways than this lies at the side of her head.
constexpr float kSideways = 0.85f;
/// A piece at the side of her head drawn wider than this spans a gap where her outline curves
/// round her shoulder: its picture's top arches this much further down at each side, in rows, so
/// that its ink follows the outline rather than cutting across inside it.
constexpr float kWideSpread = 1.5f;
constexpr float kWideArchDrop = 18;
/// Where a piece's axis, the line from the root out to the outline, lies across each picture.
constexpr float kPlainAxis = 20;
/// The arch at the top of a plain piece falls this much from its middle to each side.
constexpr float kArchHalfWidth = 20;
constexpr float kArchDrop = 3;
constexpr float kPartingAxis = 8;
/// Beside the parting the outline dips: a piece there stands this far above the outline at its
/// axis, and its picture's top follows the dip down to the parting.
constexpr float kPartingRise = 4;
/// On the side of the top of her head, where the outline runs on flat, it is drawn this much
/// wider, so that it lies over the rounded shoulders of the pieces beside it, whose outline it
/// carries on; on the other the outline falls away beside it.
constexpr float kPartingWidening = 1.5f;
/// The light comes from the upper left: the pieces that face it are lighter.
constexpr Vec2 kLight{-0.6f, 0.8f};
constexpr float kLightAndShade = 0.14f;
/// How much more a strong colour is lifted by the light, as a share of the lift.
constexpr float kStrongerLift = 0.3f;
/// A lock turned less than about 70 degrees from the way its piece points leaves her head.
constexpr float kOutwards = 0.35f;
/// Roots closer than this are one root.
constexpr float kSameRoot = 0.5f;
/// Pieces whose roots are closer than this, turned less than this apart, look the same.
constexpr float kTwinRoots = 10;
constexpr float kTwinTurn = 6;
constexpr float kTwinLength = 6;
/// A lock cut to this share of the length she arrived with has no piece, and from this one on its
/// whole piece; in between its piece shrinks towards its root.
constexpr float kStub = 0.15f;
constexpr float kWhole = 0.4f;
/// Where fewer than this share of the roots beside it have a piece left, a lock cut shorter than
/// this share of it has its piece lie low over her cropped hair, this much of its length, so that
/// where the hair was taken it thins out into the crop.
constexpr float kThinned = 0.75f;
constexpr float kLow = 0.6f;
constexpr float kLying = 0.5f;
/// Pieces whose tops lie closer than this along the outline are beside each other. One whose
/// neighbours are all gone is drawn this much of its size.
constexpr float kBeside = 30;
constexpr float kAlone = 0.35f;
/// A piece drawn whole is the end of the row on a side where no piece beside it is drawn with an
/// outline at least this share of its length.
constexpr float kCarriesOn = 0.75f;
/// A piece carries on the outline over the shoulder of the one beside it only from this far along;
/// one that ends softly on that side, whose hair fades out from its middle, only from this far.
constexpr float kOverShoulder = 8;
constexpr float kEndedCarries = 20;
/// A piece that ends softly on one side keeps its arch from the other side to this share of the
/// way across its middle.
constexpr float kEndedShoulder = 0.1f;
/// How wide the solid middle of a piece is, and how much wider a piece beside a gap between roots
/// may be drawn; a gap wider than the widest is the end of her hair.
constexpr float kSolidWidth = 24;
constexpr float kMostSpread = 2.8f;
constexpr float kWidestGap = 90;
/// A tuft drawn smaller than this share of its piece has its end shrink with it: nothing is divided
/// by nothing.
constexpr float kLeastSize = 1e-3f;
/// The locks looked at for lying across the top of a piece at the side of her head are those whose
/// roots lie this close to it: from further off a lock crosses the top of her head first. Half the
/// width of a lock's hair, at its full width.
constexpr float kCrossReach = 260;
constexpr float kLockHalfWidth = 15;
/// A lock passes over the edge of a piece drawn wider round her shoulder where it comes within half
/// the width of its hair and this much more of it.
constexpr float kPassesBy = 10;

/// The outline as a line of points, from low on her right over the top to low on her left.
std::vector<Vec2> outline() {
    constexpr int kSteps = 1800;
    std::vector<Vec2> points{kCentre + Vec2{kRadii.x, -kStraightDown}};
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        const auto bulge = [](float c) {
            return std::copysign(std::pow(std::abs(c), 2 / kRoundness), c);
        };
        Vec2 point = kCentre + kRadii * Vec2{bulge(std::cos(angle)), bulge(std::sin(angle))};
        const float fromParting = (point.x - kParting) / kPartingWidth;
        point.y -= kPartingDip * std::exp(-fromParting * fromParting);
        points.push_back(point);
    }
    points.push_back(kCentre + Vec2{-kRadii.x, -kStraightDown});
    return points;
}

/// The square of the distance, which orders points as the distance does at a fraction of its cost.
float distanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

/// Whether two points lie closer than `apart`.
bool closerThan(Vec2 a, Vec2 b, float apart) {
    return distanceSquared(a, b) < apart * apart;
}

Vec2 nearestOn(const std::vector<Vec2>& line, Vec2 point) {
    return *std::ranges::min_element(line, {}, [&](Vec2 p) { return distanceSquared(p, point); });
}

/// Where the ray from `root` along `direction` first meets the line; `root` if it never does.
Vec2 meeting(const std::vector<Vec2>& line, Vec2 root, Vec2 direction) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 p = line[i - 1];
        const Vec2 q = line[i] - p;
        const float det = q.x * direction.y - q.y * direction.x;
        if (std::abs(det) < 1e-6f) {
            continue;
        }
        const Vec2 r = p - root;
        const float along = (q.x * r.y - q.y * r.x) / det;
        const float share = (direction.x * r.y - direction.y * r.x) / det;
        if (along >= 0 && share >= 0 && share <= 1) {
            nearest = std::min(nearest, along);
        }
    }
    return nearest == std::numeric_limits<float>::max() ? root : root + direction * nearest;
}

/// Whether a root lies on the side of her parting nearer the top of her head.
bool isNearerTheTop(Vec2 root) {
    return (root.x < kParting) == (kCentre.x < kParting);
}

/// Whether a piece at the side of her head, which keeps off her face.
bool isSideways(Vec2 outwards) {
    return std::abs(outwards.x) > kSideways;
}

/// Whether a piece at the side of her head spans a gap round her shoulder, with a deeper arch.
template <class Piece> bool isWide(const Piece& piece) {
    return isSideways(piece.outwards) && piece.spread > kWideSpread;
}

/// How much a piece at the side of her head is squeezed along its length, so that a root right
/// under the outline keeps its piece off her face.
float squeezeOf(float reach) {
    return std::min(reach / kShortest, 1.0f);
}

/// Whether a point lies within the outline, the line closed along its foot.
bool isWithin(const std::vector<Vec2>& line, Vec2 point) {
    bool within = false;
    for (std::size_t i = 0, j = line.size() - 1; i < line.size(); j = i++) {
        const Vec2 a = line[i];
        const Vec2 b = line[j];
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            within = !within;
        }
    }
    return within;
}

/// How far the arch at the top of a piece whose top is at `edge` reaches out past the outline at
/// its highest: a piece that leans more than her head turns there stands out at one corner.
float standingOut(const std::vector<Vec2>& line, Vec2 edge, Vec2 outwards, float spread = 1,
                  float drop = kArchDrop, float from = -1, float to = 1) {
    const Vec2 across{outwards.y, -outwards.x};
    const float halfWidth = kArchHalfWidth * spread;
    float most = 0;
    for (float u = from * halfWidth; u <= to * halfWidth; u += 2) {
        const float share = u / halfWidth;
        const Vec2 point = edge + across * u - outwards * (drop * share * share);
        if (!isWithin(line, point)) {
            most = std::max(most, distance(point, nearestOn(line, point)));
        }
    }
    return most;
}

/// How far across from the parting its root lies.
template <class Piece> float fromParting(const Piece& piece) {
    return std::abs(piece.edge.x - piece.outwards.x * piece.reach - kParting);
}

/// What of a piece's lock changed, and what of the piece is to be worked out again, when the
/// crown is laid.
enum Due : std::uint16_t {
    kCut = 1,        ///< Its lock's length, width or visibility.
    kTurned = 2,     ///< Which way its lock points.
    kTinted = 4,     ///< Its lock's colour.
    kFaded = 8,      ///< Its lock's opacity.
    kDeeper = 16,    ///< Its lock's depth.
    kShown = 32,     ///< Whether it shows.
    kSized = 64,     ///< How large it is drawn.
    kRedrawn = 128,  ///< What its twins look at: its colour, size or picture.
    kTwinned = 256,  ///< Whether a twin stands for it.
    kPlaced = 512,   ///< Its quads.
    kLowered = 1024, ///< Whether it lies low.
    kAll = 0xffff,
};

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

/// That share of the way from one colour to another.
Color mixed(Color from, Color to, float share) {
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace

CrownHair::CrownHair(std::span<HairStrand* const> locks)
    : plain_{.whole = textures().load(kPicture), .axis = kPlainAxis},
      parting_{.whole = textures().load(kPartingPicture), .axis = kPartingAxis},
      open_{.whole = textures().load(kOpenPicture), .axis = kPlainAxis} {
    const Vec2 units = layout(1, 1);
    const std::vector<Vec2> line = outline();
    for (std::size_t order = 0; order < locks.size(); ++order) {
        const HairStrand* lock = locks[order];
        // The hair sets the length she arrives with after the crown is made; a lock that the
        // hairstyle has no row for keeps the one it has.
        const float grown = order < kDefaultFrontHair.size()
                                ? kDefaultFrontHair[order].length * POSY
                                : lock->length();
        const Vec2 root = lock->position() / units;
        const bool onHerLeft = root.x < kParting;
        // The way her head faces where the outline comes nearest.
        Vec2 edge = nearestOn(line, root);
        Vec2 outwards = normalised(edge - root, {0, 1});
        const float side = onHerLeft ? -1.0f : 1.0f;
        if (outwards.x * side < std::sin(kLeastLean)) {
            outwards = {side * std::sin(kLeastLean), std::cos(kLeastLean)};
            edge = meeting(line, root, outwards);
        }
        // A piece that ends softly on one side has no shoulder there to stand out, so its top may
        // lie further out, on the outline, where her hair dips to the parting beside it.
        const float inwards = standingOut(line, edge, outwards);
        const std::array rise{
            inwards - standingOut(line, edge, outwards, 1, kArchDrop, -kEndedShoulder, 1),
            inwards - standingOut(line, edge, outwards, 1, kArchDrop, -1, kEndedShoulder)};
        edge = edge - outwards * inwards;
        const float widening = isNearerTheTop(root) ? kPartingWidening : 1;
        const Vec2 upright{kParting + side * kPartingAxis * widening, root.y};
        pieces_.push_back(
            {.lock = lock,
             .order = order,
             .grown = grown,
             .edge = edge,
             .outwards = outwards,
             .degrees = std::atan2(outwards.x, outwards.y) * kDegreesPerRadian,
             .reach = distance(edge, root),
             .uprightReach = meeting(line, upright, {0, 1}).y - upright.y + kPartingRise,
             .rise = rise,
             .onHerLeft = onHerLeft});
    }
    std::ranges::stable_sort(pieces_, {}, &Piece::reach);
    for (Piece& piece : pieces_) {
        for (std::size_t j = 0; j < pieces_.size(); ++j) {
            if (&pieces_[j] != &piece && closerThan(pieces_[j].lock->position(),
                                                    piece.lock->position(), kSameRoot * units.x)) {
                piece.rootMates.push_back(j);
            }
        }
    }
    for (Piece& piece : pieces_) {
        for (std::size_t j = 0; j < pieces_.size(); ++j) {
            const Vec2 root = pieces_[j].lock->position();
            if (!closerThan(pieces_[j].edge, piece.edge, kBeside) ||
                closerThan(root, piece.lock->position(), kSameRoot * units.x)) {
                continue;
            }
            const auto group = std::ranges::find_if(piece.around, [&](const auto& mates) {
                return closerThan(pieces_[mates.front()].lock->position(), root,
                                  kSameRoot * units.x);
            });
            if (group == piece.around.end()) {
                piece.around.push_back({j});
            } else {
                group->push_back(j);
            }
        }
    }
    // Where the roots lie further apart along the outline than the solid middle of a piece, a
    // piece beside the gap is drawn wider, so that her outline has no notch there.
    for (Piece& piece : pieces_) {
        const Vec2 along{piece.outwards.y, -piece.outwards.x};
        std::array<float, 2> gap{kWidestGap, kWidestGap};
        for (const Piece& other : pieces_) {
            // Only the pieces beside it count: one on the far side of her head may lie as near
            // along its tangent.
            if (closerThan(other.lock->position(), piece.lock->position(), kSameRoot * units.x) ||
                !closerThan(other.edge, piece.edge, kWidestGap)) {
                continue;
            }
            const Vec2 apart = other.edge - piece.edge;
            const float sideways = apart.x * along.x + apart.y * along.y;
            const std::size_t side = sideways < 0 ? 0 : 1;
            gap[side] = std::min(gap[side], std::abs(sideways));
        }
        // A side with no piece nearer than the widest gap is the end of her hair.
        float widest = 0;
        for (const float nearest : gap) {
            if (nearest < kWidestGap) {
                widest = std::max(widest, nearest);
            }
        }
        piece.spread = std::clamp(widest / kSolidWidth, 1.0f, kMostSpread);
    }
    // A wider piece's arch reaches further out at its corners; round her shoulder its arch is
    // deeper, as squeezed as the piece.
    for (Piece& piece : pieces_) {
        if (piece.spread > 1) {
            const float drop = isWide(piece) ? kWideArchDrop * squeezeOf(piece.reach) : kArchDrop;
            const float further = standingOut(line, piece.edge, piece.outwards, piece.spread, drop);
            piece.edge = piece.edge - piece.outwards * further;
            piece.reach -= further;
        }
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        for (const auto& mates : pieces_[i].around) {
            for (const std::size_t j : mates) {
                pieces_[j].besideOf.push_back(i);
            }
        }
    }
    // How far in from the outline each reaches before its end.
    const auto length = [](const Piece& piece) {
        return isSideways(piece.outwards) ? piece.reach : std::max(piece.reach, kShortest);
    };
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Piece& other = pieces_[j];
            if (closerThan(other.edge - other.outwards * other.reach,
                           piece.edge - piece.outwards * piece.reach, kTwinRoots) &&
                std::abs(other.degrees - piece.degrees) < kTwinTurn &&
                std::abs(length(other) - length(piece)) < kTwinLength &&
                other.onHerLeft == piece.onHerLeft) {
                pieces_[i].twins.push_back(j);
                pieces_[j].twinOf.push_back(i);
            }
        }
        if (fromParting(piece) < kBesideParting) {
            nearParting_.push_back(i);
        }
    }
    // The locks that may lie across the top of a piece at the side of her head.
    for (Piece& piece : pieces_) {
        if (!isSideways(piece.outwards)) {
            continue;
        }
        for (std::size_t j = 0; j < pieces_.size(); ++j) {
            if (closerThan(pieces_[j].lock->position() / units, piece.edge, kCrossReach)) {
                piece.crossers.push_back(j);
            }
        }
    }
}

float CrownHair::sizeOf(const Piece& piece) {
    const HairStrand& lock = *piece.lock;
    if (!lock.isPresent()) {
        return 0;
    }
    if (!(piece.grown > 0)) {
        return 1;
    }
    const float share =
        std::clamp((lock.length() / piece.grown - kStub) / (kWhole - kStub), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

Vec2 CrownHair::drawnSizeOf(std::size_t i) const {
    const Piece& piece = pieces_[i];
    const float size = own_[i];
    // At the sides of her head the pieces lie over the long locks there, which hide a gap.
    if (isSideways(piece.outwards)) {
        return {size, size};
    }
    if (low_[i]) {
        return {size, size * kLying};
    }
    // On each side along the outline, the largest of the pieces beside it: a piece with none left
    // on one side is the edge of the crown there. A piece whose lock leaves her head does not
    // carry on the outline of one whose lock lies on it, and one that lies low carries on none.
    const bool outlined = !outwards_[i];
    const Vec2 along{piece.outwards.y, -piece.outwards.x};
    std::array<float, 2> there{};
    std::array<int, 2> roots{};
    for (const auto& mates : piece.around) {
        float largest = 0;
        for (const std::size_t j : mates) {
            if ((!outlined || !outwards_[j]) && !low_[j]) {
                largest = std::max(largest, own_[j]);
            }
        }
        const Vec2 apart = pieces_[mates.front()].edge - piece.edge;
        const std::size_t side = apart.x * along.x + apart.y * along.y < 0 ? 0 : 1;
        there[side] = std::max(there[side], largest);
        ++roots[side];
    }
    float least = 1;
    for (std::size_t side = 0; side < 2; ++side) {
        if (roots[side] > 0) {
            least = std::min(least, there[side]);
        }
    }
    return {size, size * (kAlone + (1 - kAlone) * least)};
}

bool CrownHair::isShown(std::size_t i) const {
    const Piece& piece = pieces_[i];
    const HairStrand& lock = *piece.lock;
    return own_[i] > 0 && std::ranges::none_of(piece.rootMates, [&](std::size_t j) {
               // The larger piece; of pieces as large the longer lock; of locks as long, the one
               // drawn last, which lies on top.
               const HairStrand& other = *pieces_[j].lock;
               return own_[j] > own_[i] ||
                      (own_[j] == own_[i] &&
                       (other.length() > lock.length() ||
                        (other.length() == lock.length() && other.z() >= lock.z() &&
                         pieces_[j].order > piece.order)));
           });
}

bool CrownHair::isCutShort(const Piece& piece) {
    return !isSideways(piece.outwards) && piece.grown > 0 &&
           piece.lock->length() / piece.grown < kLow;
}

bool CrownHair::isCutDown(std::size_t i) const {
    return !isSideways(pieces_[i].outwards) && sizes_[i].y < 0.999f * sizes_[i].x;
}

bool CrownHair::liesLow(std::size_t i) const {
    const auto& around = pieces_[i].around;
    const auto left = std::ranges::count_if(around, [&](const auto& mates) {
        return std::ranges::any_of(mates, [&](std::size_t j) { return own_[j] > 0; });
    });
    return short_[i] && static_cast<float>(left) < kThinned * static_cast<float>(around.size());
}

bool CrownHair::leavesOutwards(const Piece& piece) {
    const float turn = piece.lock->rotation() / kDegreesPerRadian;
    return std::sin(turn) * piece.outwards.x + std::cos(turn) * piece.outwards.y > kOutwards;
}

std::uint8_t CrownHair::endsOf(std::size_t i) const {
    const Piece& piece = pieces_[i];
    if (as_[i] != DrawnAs::Plain || isSideways(piece.outwards)) {
        return 0;
    }
    const Vec2 along{piece.outwards.y, -piece.outwards.x};
    std::array<bool, 2> near{};
    std::array<bool, 2> carried{};
    for (const auto& mates : piece.around) {
        const Vec2 apart = pieces_[mates.front()].edge - piece.edge;
        const float sideways = apart.x * along.x + apart.y * along.y;
        if (std::abs(sideways) < kOverShoulder) {
            continue;
        }
        const std::size_t side = sideways < 0 ? 0 : 1;
        // A twin that another piece stands for is not hair of its own there.
        near[side] = near[side] || std::ranges::any_of(mates, [&](std::size_t j) {
                         return own_[j] > 0 && !(shown_[j] && !drawn_[j]);
                     });
        // One that ends softly on the same side carries it on only from well beyond its shoulder:
        // its hair there fades out from its middle.
        const bool beyond = std::abs(sideways) >= kEndedCarries;
        carried[side] = carried[side] || std::ranges::any_of(mates, [&](std::size_t j) {
                            return (as_[j] == DrawnAs::Plain || as_[j] == DrawnAs::Parting) &&
                                   sizes_[j].y >= kCarriesOn * sizes_[i].y &&
                                   (beyond || (ending_[j] & (1U << side)) == 0);
                        });
    }
    // A side with no lock near it at all is the end of her hair, where the outline runs on into
    // the pieces down her sides, or where the hair was taken, where its size goes by the hair
    // left.
    return static_cast<std::uint8_t>((near[0] && !carried[0] ? 1 : 0) |
                                     (near[1] && !carried[1] ? 2 : 0));
}

bool CrownHair::isLeftAlone(std::size_t i) const {
    const Piece& piece = pieces_[i];
    const Vec2 root = piece.edge - piece.outwards * piece.reach;
    bool taken = false;
    for (const auto& mates : piece.around) {
        for (const std::size_t j : mates) {
            const Piece& other = pieces_[j];
            if (own_[j] < kAlone) {
                taken = true;
            } else if (distance(other.edge - other.outwards * other.reach, root) > kTwinRoots) {
                return false;
            }
        }
    }
    return taken;
}

bool CrownHair::isCrossed(std::size_t i) const {
    const Piece& piece = pieces_[i];
    const Vec2 units = layout(1, 1);
    const Vec2 across{piece.outwards.y, -piece.outwards.x};
    const float halfWidth = kArchHalfWidth * piece.spread * sizes_[i].x;
    return std::ranges::any_of(piece.crossers, [&](std::size_t j) {
        const HairStrand& lock = *pieces_[j].lock;
        if (!lock.isPresent() || lock.opacity() == 0) {
            return false;
        }
        const float turn = lock.rotation() / kDegreesPerRadian;
        const Vec2 along{std::sin(turn), std::cos(turn)};
        const float out = along.x * piece.outwards.x + along.y * piece.outwards.y;
        const Vec2 root = lock.position() / units;
        const Vec2 toTop = piece.edge - root;
        const float inside = toTop.x * piece.outwards.x + toTop.y * piece.outwards.y;
        // Where the lock meets the line of its top, if it reaches that far out.
        if (out <= 0 || inside <= 0 || inside > out * lock.picture()->size.y * lock.length()) {
            return false;
        }
        const Vec2 met = root + along * (inside / out) - piece.edge;
        const float reach = kLockHalfWidth * lock.scale().x;
        if (std::abs(met.x * across.x + met.y * across.y) < halfWidth + reach) {
            return true;
        }
        // Round her shoulder the top of a piece drawn wider arches down with her outline, so a
        // lock blown up along her side, which meets the line of its top only far beyond it, still
        // passes over its ink, close by its edge.
        const float passing = std::clamp(toTop.x * along.x + toTop.y * along.y, 0.0f,
                                         lock.picture()->size.y * lock.length());
        return isWide(piece) && closerThan(root + along * passing, piece.edge, reach + kPassesBy);
    });
}

CrownHair::Laid CrownHair::place(const Piece& piece, Vec2 size, DrawnAs as,
                                 std::uint8_t ends) const {
    Laid laid;
    const bool parted = as == DrawnAs::Parting || as == DrawnAs::PartingTuft;
    Parts& parts = as == DrawnAs::Open ? open_ : parted ? parting_ : plain_;
    const Picture& whole = *parts.whole;
    if (whole.texture == nullptr) {
        return laid;
    }
    if (parts.cut[0].texture != whole.texture) {
        const auto cut = [&](int left) {
            return std::array{
                whole.region({left, 0, {kPieceWidth, kOutlineRows}}),
                whole.region({left, kOutlineRows, {kPieceWidth, kBodyRows}}),
                whole.region({left, kOutlineRows + kBodyRows, {kPieceWidth, kEndRows}})};
        };
        // The pieces side by side, a gap between each so that none draws the edge of the next.
        const auto nth = [&](int n, const std::array<Picture, 3>& otherwise) {
            const int left = n * (kPieceWidth + kPieceGap);
            return whole.size.x >= static_cast<float>(left + kPieceWidth) ? cut(left) : otherwise;
        };
        parts.cut = cut(0);
        parts.side = nth(1, parts.cut);
        parts.lying = nth(2, parts.cut);
        // The parting's fourth is its second piece cut down; the plain one's fourth and fifth are
        // its first ended on one side.
        const bool parted = &parts == &parting_;
        parts.lyingSide = parted ? nth(3, parts.lying) : parts.lying;
        parts.ended = parted ? std::array{parts.cut, parts.cut}
                             : std::array{nth(3, parts.cut), nth(4, parts.cut)};
        // Then the side of her head round her shoulder, and the two at the side with no outline.
        parts.wideSide = parted ? parts.side : nth(5, parts.side);
        parts.crossedSide = parted ? parts.side : nth(6, parts.side);
        parts.crossedWide = parted ? parts.side : nth(7, parts.crossedSide);
    }
    // The parting's picture holds a second piece for the side nearer the top of her head, and the
    // same two again with their tops fading for a piece cut down.
    const Vec2 lockRoot = piece.edge - piece.outwards * piece.reach;
    const bool second = parted ? isNearerTheTop(lockRoot) : isSideways(piece.outwards);
    const bool tuft = as == DrawnAs::Lying || as == DrawnAs::Tuft || as == DrawnAs::PartingTuft;
    const float across = piece.onHerLeft ? -1.0f : 1.0f;
    // The picture ended on its right ends the piece on the side it lies along the outline towards,
    // unless it is mirrored.
    const std::size_t endedOn = (ends == 2) == (across > 0) ? 1 : 0;
    const bool wide = !parted && isWide(piece);
    const auto& [outline, body, end] = tuft ? (second ? parts.lyingSide : parts.lying)
                                       : as == DrawnAs::Crossed
                                           ? (wide ? parts.crossedWide : parts.crossedSide)
                                       : second ? (wide ? parts.wideSide : parts.side)
                                       : ends != 0 && as == DrawnAs::Plain ? parts.ended.at(endedOn)
                                                                           : parts.cut;
    const HairStrand& lock = *piece.lock;
    // Oiled, it gleams a little in the hair's own colour, as the locks under it do.
    const Color own = GlossySprite::bodyOf(lock.tint());
    const Color colour = lock.isOiled() ? mixed(own, OilSheen::lit(own), kOiled) : own;
    // A pale colour has little room to be lighter: lifted towards white it would lose the light
    // and shade of the picture, so the pieces facing the light are lifted less the nearer its
    // weakest channel comes to its strongest, from half of it on, and a near white not at all. A
    // strong colour, whose weakest channel is all but dark, is lifted a little more, since the
    // light lifts only its other channels.
    const float facing = piece.outwards.x * kLight.x + piece.outwards.y * kLight.y;
    const float pale = static_cast<float>(std::min({colour.r, colour.g, colour.b})) /
                       std::max({colour.r, colour.g, colour.b, std::uint8_t{1}});
    const float strong = std::clamp(1 - 4 * pale, 0.0f, 1.0f);
    const float room =
        facing > 0 ? 1 - std::clamp(2.5f * pale - 1.25f, 0.0f, 1.0f) + kStrongerLift * strong : 1;
    const float light = 1 + kLightAndShade * facing * room;
    const auto lit = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min(std::lround(channel * light), 255L));
    };
    const QuadStyle style{.tint = {lit(colour.r), lit(colour.g), lit(colour.b)},
                          .opacity = lock.opacity(),
                          .material = GlossySprite::glossMaterial()};
    // A root right under the outline at the side of her head takes a shorter piece, squeezed
    // along its length, which keeps off her face; elsewhere the piece reaches on past the root.
    const float squeeze = isSideways(piece.outwards) ? squeezeOf(piece.reach) : 1.0f;
    Vec2 root = lockRoot;
    float reach = piece.reach;
    Vec2 along = piece.outwards;
    float degrees = piece.degrees;
    if (as == DrawnAs::Open) {
        // A lock that leaves her head has its piece laid along it, so that it rises out of the
        // crown from a root that widens into it.
        const float turn = lock.rotation() / kDegreesPerRadian;
        along = {std::sin(turn), std::cos(turn)};
        degrees = lock.rotation();
    } else if (parted) {
        // Beside the parting the piece stands straight up with its edge on the parting, so that
        // the pieces on each side meet in one straight line.
        if (isNearerTheTop(root)) {
            size.x *= kPartingWidening;
        }
        root.x = kParting + across * parts.axis * size.x;
        reach = piece.uprightReach;
        along = {0, 1};
        degrees = 0;
    }
    if (ends != 0 && as == DrawnAs::Plain) {
        reach += piece.rise.at(ends == 1 ? 0 : 1);
    }
    const float stretch = std::max(reach - kShortest, 0.0f);
    // A piece drawn whole spans the gap beside it.
    const float spread = as == DrawnAs::Plain || as == DrawnAs::Crossed ? piece.spread : 1.0f;
    // Where the pieces round it are gone it is shorter, towards its root.
    const auto add = [&](const Picture& part, float fromEdge, float lengthScale) {
        if (part.texture == nullptr) {
            return;
        }
        laid.quads.at(laid.count++) = {
            &part,
            Transform::placing(root + along * ((reach - fromEdge) * size.y), degrees,
                               Vec2{across * spread, lengthScale} * size,
                               {parts.axis, part.size.y}),
            style};
    };
    add(outline, 0, squeeze);
    if (stretch > 0) {
        add(body, kOutlineRows, stretch / kBodyRows);
    }
    // A tuft's end keeps its length as the tuft shrinks, so that it still lies over the top of its
    // lock, which would otherwise show below it as a square end. Over her fringe a whole piece's
    // end reaches on down over the lit tops of the locks that come out from under it, so that they
    // do not show below it as a lighter band round her head.
    const bool overFringe =
        (as == DrawnAs::Plain || as == DrawnAs::Parting) && !isSideways(piece.outwards);
    add(end, kOutlineRows * squeeze + stretch,
        (tuft ? squeeze / std::max(size.y, kLeastSize) : squeeze) *
            (overFringe ? kOverFringe : 1.0f));
    return laid;
}

void CrownHair::draw(Batcher& batcher, const Transform& transform) const {
    const std::array textures{plain_.whole->texture.get(), parting_.whole->texture.get(),
                              open_.whole->texture.get()};
    const bool afresh = looks_.empty() || laidWith_ != textures;
    looks_.resize(pieces_.size());
    due_.assign(pieces_.size(), afresh ? kAll : 0);
    bool changed = afresh;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const HairStrand& lock = *pieces_[i].lock;
        const Look look{.length = lock.length(),
                        .width = lock.scale().x,
                        .turn = lock.rotation(),
                        .tint = lock.tint(),
                        .oiled = lock.isOiled(),
                        .opacity = lock.opacity(),
                        .z = lock.z(),
                        .visible = lock.isVisible()};
        const Look& was = looks_[i];
        const auto when = [](bool differs, Due due) { return differs ? due : 0; };
        const int due = when(look.length != was.length || look.width != was.width ||
                                 look.visible != was.visible,
                             kCut) |
                        when(look.turn != was.turn, kTurned) |
                        when(look.tint != was.tint || look.oiled != was.oiled, kTinted) |
                        when(look.opacity != was.opacity, kFaded) | when(look.z != was.z, kDeeper);
        if (due != 0) {
            looks_[i] = look;
            due_[i] |= static_cast<std::uint16_t>(due);
            changed = true;
        }
    }
    if (changed) {
        laidWith_ = textures;
        lay(afresh);
    }
    const Vec2 units = layout(1, 1);
    const Transform toSalon = transform * Transform{{units.x, 0}, {0, units.y}, {}};
    for (const Quad& quad : quads_) {
        batcher.add(*quad.part, toSalon * quad.placed, quad.style);
    }
}

void CrownHair::lay(bool afresh) const {
    const std::size_t count = pieces_.size();
    own_.resize(count);
    outwards_.resize(count);
    short_.resize(count);
    low_.resize(count);
    shown_.resize(count);
    sizes_.resize(count);
    drawn_.resize(count);
    as_.resize(count);
    ends_.resize(count);
    laid_.resize(count);
    // Whether the pieces at a lock's root show, one of which stands for the rest, goes by their
    // lengths and depths; the size of the pieces beside it, by its own size and the way it
    // points; its twins, by its colour; and its quads, by all of these.
    const auto resized = [&](std::size_t i) {
        due_[i] |= kSized | kRedrawn | kTwinned | kPlaced;
        for (const std::size_t j : pieces_[i].besideOf) {
            due_[j] |= kSized;
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Piece& piece = pieces_[i];
        const std::uint16_t due = due_[i];
        if ((due & (kCut | kDeeper)) != 0) {
            due_[i] |= kShown;
            for (const std::size_t j : piece.rootMates) {
                due_[j] |= kShown;
            }
        }
        if ((due & kCut) != 0) {
            const float own = sizeOf(piece);
            const bool cutShort = isCutShort(piece);
            if (afresh || own != own_[i] || cutShort != short_[i]) {
                due_[i] |= kLowered;
            }
            if (afresh || own != own_[i]) {
                // Where the pieces round it are gone, the hair there is thinned.
                resized(i);
                for (const std::size_t j : piece.besideOf) {
                    due_[j] |= kLowered;
                }
            }
            own_[i] = own;
            short_[i] = cutShort;
        }
        if ((due & (kCut | kTurned)) != 0) {
            const bool outwards = leavesOutwards(piece);
            if (afresh || outwards != outwards_[i]) {
                outwards_[i] = outwards;
                resized(i);
            } else if ((due & kTurned) != 0 && as_[i] == DrawnAs::Open) {
                // A blown lock's piece is laid along it.
                due_[i] |= kPlaced;
            }
        }
        if ((due & kTinted) != 0) {
            due_[i] |= kRedrawn | kTwinned | kPlaced;
        }
        if ((due & kFaded) != 0) {
            due_[i] |= kPlaced;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if ((due_[i] & kLowered) != 0) {
            const bool low = liesLow(i);
            if (afresh || low != low_[i]) {
                low_[i] = low;
                resized(i);
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if ((due_[i] & kShown) != 0) {
            const bool shown = isShown(i);
            if (afresh || shown != shown_[i]) {
                shown_[i] = shown;
                due_[i] |= kTwinned;
            }
        }
        if ((due_[i] & kSized) != 0) {
            const Vec2 size = drawnSizeOf(i);
            if (afresh || !(size == sizes_[i])) {
                sizes_[i] = size;
                due_[i] |= kRedrawn | kTwinned | kPlaced;
            }
        }
    }
    // On each side the piece nearest the parting shades it, over the rest.
    std::array<std::size_t, 2> besideParting{kNone, kNone};
    for (const std::size_t i : nearParting_) {
        std::size_t& beside = besideParting[pieces_[i].onHerLeft ? 0 : 1];
        if (shown_[i] && !low_[i] && !outwards_[i] &&
            (beside == kNone || fromParting(pieces_[i]) < fromParting(pieces_[beside]))) {
            beside = i;
        }
    }
    // A twin adds nothing where the piece beside it is drawn in the same colour and look; the
    // later twins of a piece drawn otherwise look again.
    for (std::size_t i = 0; i < count; ++i) {
        if ((due_[i] & kTwinned) == 0) {
            continue;
        }
        const bool drawn = shown_[i] && std::ranges::none_of(pieces_[i].twins, [&](std::size_t j) {
                               return drawn_[j] &&
                                      pieces_[j].lock->tint() == pieces_[i].lock->tint() &&
                                      pieces_[j].lock->isOiled() == pieces_[i].lock->isOiled() &&
                                      sizes_[j].x >= sizes_[i].x && sizes_[j].y >= sizes_[i].y &&
                                      outwards_[j] == outwards_[i] && low_[j] == low_[i];
                           });
        if (afresh || drawn != drawn_[i] || (due_[i] & kRedrawn) != 0) {
            drawn_[i] = drawn;
            for (const std::size_t j : pieces_[i].twinOf) {
                due_[j] |= kTwinned;
            }
        }
    }
    // A piece whose lock leaves her head has no outline, nor has one whose lock is cut short or
    // one cut down, whose top fades into her cropped hair; one beside the parting shades it.
    const auto drawnAs = [&](std::size_t i, bool parts) {
        if (outwards_[i]) {
            return drawn_[i] ? DrawnAs::Open : DrawnAs::Nothing;
        }
        if (low_[i]) {
            return drawn_[i] ? DrawnAs::Lying : DrawnAs::Nothing;
        }
        if (parts) {
            return isCutDown(i) ? DrawnAs::PartingTuft : DrawnAs::Parting;
        }
        if (!drawn_[i]) {
            return DrawnAs::Nothing;
        }
        if (isCutDown(i)) {
            return DrawnAs::Tuft;
        }
        // At the side of her head, where the hair round a piece was taken, the piece would stand
        // on her cropped hair as a lit block with flat ends: the locks left there come out of the
        // crop as they are.
        if (isSideways(pieces_[i].outwards) && isLeftAlone(i)) {
            return DrawnAs::Nothing;
        }
        // At the side of her head the crown lies over every lock: where one is blown up across the
        // top of a piece there, or hangs out over it, its ink would lie across the hair.
        return isSideways(pieces_[i].outwards) && isCrossed(i) ? DrawnAs::Crossed : DrawnAs::Plain;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const bool parts = std::ranges::find(besideParting, i) != besideParting.end();
        const DrawnAs as = drawnAs(i, parts);
        if (afresh || as != as_[i]) {
            as_[i] = as;
            due_[i] |= kPlaced;
        }
    }
    // Where it ends goes by the pictures and sizes of the pieces beside it, which any change may
    // have turned, so it is looked at again for every piece; and by where they end, so it is looked
    // at again for the pieces beside each that comes to end on another side, until none does.
    ending_.assign(count, 0);
    work_.resize(count);
    std::iota(work_.begin(), work_.end(), std::size_t{0});
    while (!work_.empty()) {
        const std::size_t i = work_.back();
        work_.pop_back();
        const std::uint8_t ends = endsOf(i);
        if (ends != ending_[i]) {
            ending_[i] = ends;
            work_.insert(work_.end(), pieces_[i].besideOf.begin(), pieces_[i].besideOf.end());
        }
    }
    // A piece with neither side carried on is left whole.
    bool moved = afresh;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t ends = ending_[i] == 3 ? 0 : ending_[i];
        if (afresh || ends != ends_[i] || (due_[i] & kPlaced) != 0) {
            ends_[i] = ends;
            laid_[i] =
                as_[i] == DrawnAs::Nothing ? Laid{} : place(pieces_[i], sizes_[i], as_[i], ends);
            moved = true;
        }
    }
    if (!moved) {
        return;
    }
    // Those without an outline first, so that the outline of the rest lies over them; the
    // parting last, over all.
    quads_.clear();
    const auto addAll = [&](std::size_t i) {
        quads_.insert(quads_.end(), laid_[i].quads.begin(),
                      laid_[i].quads.begin() + laid_[i].count);
    };
    for (const DrawnAs as : {DrawnAs::Open, DrawnAs::Crossed, DrawnAs::Lying, DrawnAs::Tuft,
                             DrawnAs::PartingTuft, DrawnAs::Plain}) {
        for (std::size_t i = 0; i < count; ++i) {
            if (as_[i] == as) {
                addAll(i);
            }
        }
    }
    for (const std::size_t i : besideParting) {
        if (i != kNone && as_[i] == DrawnAs::Parting) {
            addAll(i);
        }
    }
}

} // namespace velvetine
