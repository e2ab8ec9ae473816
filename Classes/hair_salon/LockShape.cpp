#include "hair_salon/LockShape.h"

#include "engine/files/Assets.h"
#include "engine/render/Batcher.h"
#include "hair_salon/FaceParts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace velvetine {
namespace {

/// Every lock's picture has its tip within its top quarter. Its root end is the rows just above the
/// root, over which the lock fades into her cropped hair: the picture fades in over its lowest 18
/// rows of these, and the strip fades in again over all of them, corner by corner, so that the lock
/// comes out of her hair gently and reaches its full strength gently. Either fade alone starts and
/// stops at once, and where many locks start side by side, as down her temples, the few rows of
/// each that show at all add up to a hard edge across them. It takes this long along a lock, in the
/// salon's units, unless the lock is too short for it.
constexpr float kTipShare = 0.25f;
constexpr float kRootFadeRows = 30;
constexpr float kRootFade = 28;
/// However short a lock is, its root end takes no more of it than this share, and its tip no more
/// than the other, so that some body is left between them. The tip may take more of a stub, which
/// would otherwise end round, than of a lock as long as her fringe, whose tips must still meet
/// over her forehead. A lock this long or shorter is a stub, and one twice as long is not.
constexpr float kMostForRoot = 0.15f;
constexpr float kMostForTheRootOfACurl = 0.3f;
constexpr float kMostForTip = 0.33f;
constexpr float kMostForATipOfAStub = 0.6f;
constexpr float kStub = 50;
/// Towards its point a tip is narrower than the body, but never thinner than this share of it.
constexpr float kThinnestTip = 0.35f;
/// A lock shorter than this, shorter than any of her fringe, shows only the end of its picture;
/// the shortest show no fewer than this many rows of it. Its root end, which the picture does not
/// fade, fades in over as much as this share of it and this many rows, and the shortest are drawn
/// as narrow as these shares of the picture at their root and at their end.
constexpr float kShortLock = 60;
constexpr float kFewestRows = 36;
constexpr float kMostForTheRootOfAShortLock = 0.45f;
constexpr float kShortRootFadeRows = 30;
constexpr float kNarrowestRootOfAStub = 0.8f;
constexpr float kNarrowestEndOfAStub = 0.45f;
/// A lock that a tool cut ends a little short of the cut, by as much as this many units and this
/// share of it, a different amount for each root, and the less the nearer it is to a stub, so that
/// locks cut along one line end unevenly rather than as one square edge.
constexpr float kCutStagger = 12;
constexpr float kMostCutStagger = 0.12f;
/// It narrows into a point: to between these shares of the picture at its end, a different share
/// for each root, so that some ends are finer than others. A cut stub narrows from its root, and
/// the longer a cut lock is, up to this long, the further along it starts to, up to this share of
/// it; it narrows slowly at first and faster towards its end, as a lock of hair thins out.
constexpr float kNarrowestCutEnd = 0.25f;
constexpr float kWidestCutEnd = 0.5f;
constexpr float kLongCut = 160;
constexpr float kCutNarrowsFrom = 0.45f;
constexpr float kCutNarrowing = 1.3f;
/// Its tip takes at least this share of it, and its end shows only this much of the lock's
/// strength, so that it thins out softly rather than stopping at a hard, dark edge.
constexpr float kMostForACutTip = 0.33f;
constexpr float kCutEndShows = 0.5f;
/// A lock blown up or out from her head narrows along its tip to this share of its width at its
/// end, from none of that while it points this far down to all of it once it points this far up:
/// blown side by side, blunt ends stood in steps, one over the next, each a hard edge. Its end
/// stays as strong as the rest of it, a drawn point: thinned out, the mirror behind showed through
/// the tips of blown hair.
constexpr float kNarrowestBlownEnd = 0.7f;
constexpr float kHangingFrom = -0.5f;
constexpr float kBlownFrom = 0.1f;
/// Locks that grow side by side and are cut together would lie one over another as one plank with
/// one end: each cut lock leans its own way from how the lock is turned, by at least half and at
/// most all of as much as moves its end this far aside, and never more than this many degrees. A
/// lock rooted over her brows, this far or further inside them, moves its end only this share of
/// that aside: across her forehead her fringe's locks grow side by side rather than one over
/// another, and leaning apart they would open gaps up to her crown.
constexpr float kCutLean = 10;
constexpr float kMostCutLean = 8;
constexpr float kInsideHerBrows = 24;
constexpr float kCutLeanOverHerForehead = 0.35f;
/// Its root end fades in over as much as this share of it, as a short lock's does.
constexpr float kMostForTheRootOfACutLock = 0.2f;
/// A straight lock shorter than this leaves out as many as this many rows of its picture above its
/// root end, all of them once it is a short lock, and keeps at least this many of its body.
constexpr float kShortBody = 95;
constexpr float kSkippedRows = 165;
constexpr float kFewestBodyRows = 20;
/// A ringlet's body is drawn at no less than this share of its picture's scale, and a soft curl's
/// at no less than this.
constexpr float kLeastCoilScale = 0.5f;
constexpr float kLeastWaveScale = 0.5f;
constexpr float kFewestCoilRows = 1;
/// Stubble is a soft shadow of short hair round its root, darkest a little way along the lock and
/// fading out to every side, so that stubble side by side darkens her cropped hair evenly: faint,
/// and wide enough that the shadows of neighbouring roots run into one another rather than lying
/// in blotches along the rows of roots. It is drawn from the shaded rows of the picture, across the
/// middle of its ink.
constexpr float kStubbleBehind = 3;
constexpr float kStubbleDarkest = 5;
constexpr float kStubbleReach = 20;
constexpr float kStubbleHalfWidth = 9;
constexpr int kStubbleOpacity = 45;
constexpr std::array<float, 3> kStubbleRows{278, 283, 288};
/// The evenly shaded columns right of the picture's middle, where its light falls away.
constexpr float kStubbleMiddle = 7;
constexpr float kStubbleHalfColumns = 6;

constexpr float kMiddleOfHerFace = 384 * POSX;
/// How near her eyes and brows a lock's edge may come.
constexpr float kClearance = 2;
/// A swept lock passes this far outside the zone that its middle keeps out of, and hangs straight
/// down from this far below the top of that zone, beside her eyes.
constexpr float kBesideHerFace = 6;
constexpr float kHangsFrom = 36;
/// A lock that sweeps this far or further hangs this much further out than one that hardly moves.
constexpr float kWidestSweep = 200 * POSX;
constexpr float kFanning = 8 * POSX;
/// How long the arms of the curves that a sweep tries are, for the way a lock sets off and the way
/// it arrives beside her face, as shares of the distance between; and with no arm at all, where it
/// sets off, as a lock must that has no room to fall.
constexpr std::array<float, 3> kArms{0.2f, 0.35f, 0.5f};
constexpr std::array<float, 3> kArriveArms{0.3f, 0.45f, 0.6f};
constexpr std::array<float, 1> kCornerArm{0.0f};
/// A lock blown upwards is left as it is: it is only passing, and no sweep would look like hair.
constexpr float kMostlyUpwards = 0.35f;
/// Lengths along a lock at which it is tried against her eyes, and along a curve at which it bends.
constexpr float kCheckStep = 4;
constexpr float kCurveStep = 5;
/// A sweep round them may set off from its root, or from as many places as this further along its
/// straight line, no closer together than this.
constexpr float kSetOffs = 3;
constexpr float kSetOffStep = 20;
/// Points at which a curve is tried against her eyes and for its bends.
constexpr int kCurveChecks = 24;

constexpr Vec2 kDown{0, -1};

/// Locks whose roots lie side by side start as much as this far apart along them, in the salon's
/// units, the rest under her cropped hair, so that their root ends do not line up.
constexpr float kTuck = 6;

/// A share between 0 and 1 that comes of a place, with no pattern that the eye would see.
float spreadOf(Vec2 place) {
    const float wave = std::sin(place.x * 12.9898f + place.y * 78.233f) * 43758.5453f;
    return std::isfinite(wave) ? wave - std::floor(wave) : 0.0f;
}

/// How far short of its cut a lock's drawn end falls, as a share of the most: from the place of
/// its root, but unlike how far along it starts, so that the two do not go together.
float cutStaggerOf(Vec2 root) {
    return spreadOf({root.y * 1.37f + 11, root.x * 0.71f + 5});
}

/// How wide a cut lock's end is drawn, as a share between the narrowest and the widest: from the
/// place of its root, unlike how far short of the cut it ends.
float cutEndOf(Vec2 root) {
    return spreadOf({root.x * 0.53f + 3, root.y * 1.91f + 17});
}

/// Which way a cut lock leans, as a share between leaning fully left and fully right: mixed from
/// the bits of its root, so that even locks whose roots lie a unit apart lean their own ways.
float cutLeanOf(Vec2 root) {
    std::uint32_t mixed =
        std::bit_cast<std::uint32_t>(root.x) * 0x9e3779b9u ^ std::bit_cast<std::uint32_t>(root.y);
    mixed ^= mixed >> 16;
    mixed *= 0x85ebca6bu;
    mixed ^= mixed >> 13;
    mixed *= 0xc2b2ae35u;
    mixed ^= mixed >> 16;
    return static_cast<float>(mixed >> 8) / static_cast<float>(1u << 24);
}

/// How much of its lean a cut lock rooted here takes: less the further it lies over her forehead.
float leanOverHerForehead(Vec2 root) {
    const float inside = std::clamp(
        std::min(root.x - kHerBrows.left(), kHerBrows.right() - root.x) / (kInsideHerBrows * POSX),
        0.0f, 1.0f);
    return std::lerp(1.0f, kCutLeanOverHerForehead, inside);
}

/// Which way the picture's own x axis runs across a path that heads this way.
constexpr Vec2 acrossOf(Vec2 heading) {
    return {heading.y, -heading.x};
}

constexpr Rect grown(const Rect& rect, float by) {
    return {rect.origin - Vec2{by, by}, rect.size + Vec2{2 * by, 2 * by}};
}

/// How far along a segment, as a share of it, it first meets a rectangle, edges included; nothing
/// if it never does.
std::optional<float> meetsFrom(Vec2 from, Vec2 to, const Rect& rect) {
    const Vec2 run = to - from;
    float enters = 0;
    float leaves = 1;
    const std::array<std::pair<float, float>, 4> sides{{{-run.x, from.x - rect.left()},
                                                        {run.x, rect.right() - from.x},
                                                        {-run.y, from.y - rect.bottom()},
                                                        {run.y, rect.top() - from.y}}};
    for (const auto& [towards, room] : sides) {
        if (towards == 0) {
            if (room < 0) {
                return {};
            }
            continue;
        }
        const float at = room / towards;
        if (towards < 0) {
            enters = std::max(enters, at);
        } else {
            leaves = std::min(leaves, at);
        }
        if (enters > leaves) {
            return {};
        }
    }
    return enters;
}

/// Whether a segment meets a rectangle, edges included.
bool meets(Vec2 from, Vec2 to, const Rect& rect) {
    return meetsFrom(from, to, rect).has_value();
}

/// Where a picture's ink lies across it, band by band of its rows, measured once from its pixels.
/// A band of this many rows reaches from the first to the last column that its ink reaches once
/// filtered, so from a texel left of its ink to one right of it, and takes in the ink of the rows a
/// texel above and below it.
constexpr int kBandRows = 4;

} // namespace

struct InkBands {
    Rect ink;
    /// For runs of bands from the bottom of the ink up, their leftmost and rightmost column: of
    /// one band each, then two, then four and so on, the first right of the second if they have
    /// no ink at all. Any run is two of these, overlapping.
    std::vector<std::vector<std::pair<float, float>>> runs;

    /// The columns that the ink of the rows between two heights reaches.
    std::pair<float, float> between(float from, float to) const {
        const std::vector<std::pair<float, float>>& bands = runs.front();
        const auto count = static_cast<std::ptrdiff_t>(bands.size());
        const auto first =
            std::clamp(static_cast<std::ptrdiff_t>(std::floor((from - ink.bottom()) / kBandRows)),
                       std::ptrdiff_t{0}, count - 1);
        const auto last =
            std::clamp(static_cast<std::ptrdiff_t>(std::ceil((to - ink.bottom()) / kBandRows)),
                       first + 1, count);
        const auto level =
            static_cast<std::size_t>(std::bit_width(static_cast<std::size_t>(last - first))) - 1;
        const std::vector<std::pair<float, float>>& run = runs[level];
        const auto& low = run[static_cast<std::size_t>(first)];
        const auto& high = run[static_cast<std::size_t>(last - (std::ptrdiff_t{1} << level))];
        return {std::min(low.first, high.first), std::max(low.second, high.second)};
    }
};

namespace {

InkBands measuredInk(const Image& image, const Rect& ink) {
    const PixelSize size = image.size();
    const auto bottom = static_cast<int>(ink.bottom());
    const auto top = static_cast<int>(ink.top());
    const auto left = static_cast<int>(ink.left());
    const auto right = static_cast<int>(ink.right());
    // The ink of each row, from the bottom up: a row is `size.height - 1 - y` of the image.
    std::vector<std::pair<int, int>> inRow(static_cast<std::size_t>(size.height), {right, left});
    for (int y = 0; y < size.height; ++y) {
        auto& [from, to] = inRow[static_cast<std::size_t>(size.height - 1 - y)];
        for (int x = 0; x < size.width; ++x) {
            const Pixel pixel = image.at(x, y);
            if ((pixel.r | pixel.g | pixel.b | pixel.a) != 0) {
                from = std::min(from, std::max(x - 1, left));
                to = std::max(to, std::min(x + 2, right));
            }
        }
    }
    // Takes in the ink of one more row.
    const auto widen = [&](std::pair<int, int> span, int row) {
        const auto& [from, to] =
            inRow[static_cast<std::size_t>(std::clamp(row, 0, size.height - 1))];
        return std::pair<int, int>{std::min(span.first, from), std::max(span.second, to)};
    };
    InkBands bands{.ink = ink, .runs = {{}}};
    for (int from = bottom; from < top; from += kBandRows) {
        const int to = std::min(from + kBandRows, top);
        std::pair<int, int> span{right, left};
        for (int row = from - 1; row <= to; ++row) {
            span = widen(span, row);
        }
        bands.runs.front().emplace_back(static_cast<float>(span.first),
                                        static_cast<float>(span.second));
    }
    if (bands.runs.front().empty()) {
        bands.runs.front().emplace_back(ink.left(), ink.right());
    }
    for (std::size_t length = 2; length <= bands.runs.front().size(); length *= 2) {
        const std::vector<std::pair<float, float>>& halves = bands.runs.back();
        std::vector<std::pair<float, float>> run(halves.size() - length / 2);
        for (std::size_t i = 0; i < run.size(); ++i) {
            const auto& [low, high] = std::pair(halves[i], halves[i + length / 2]);
            run[i] = {std::min(low.first, high.first), std::max(low.second, high.second)};
        }
        bands.runs.push_back(std::move(run));
    }
    return bands;
}

/// The bands of the game's pictures, measured once each.
std::map<std::string, std::optional<InkBands>, std::less<>> measured;
std::mutex measuring;

const InkBands* inkBandsNamed(std::string_view name) {
    const std::scoped_lock lock(measuring);
    auto found = measured.find(name);
    if (found == measured.end()) {
        std::optional<InkBands> bands;
        std::string fault;
        if (const auto image = Image::decodePng(assets().read(name).value_or(""), fault)) {
            // Where the picture's ink lies, as it is loaded.
            const PixelRect block = image->inkBounds();
            const Rect ink{{static_cast<float>(block.x),
                            static_cast<float>(image->size().height - block.y - block.size.height)},
                           block.size.toVec2()};
            bands = measuredInk(*image, ink);
        }
        found = measured.emplace(std::string(name), std::move(bands)).first;
    }
    return found->second ? &*found->second : nullptr;
}

/// The bands of a picture as it is loaded; none for one whose pixels cannot be read, or which
/// another picture of the same name has replaced.
const InkBands* inkBandsOf(const Picture& picture) {
    if (picture.name.empty()) {
        return nullptr;
    }
    const InkBands* bands = inkBandsNamed(picture.name);
    return bands != nullptr && bands->ink.origin == picture.ink.origin &&
                   bands->ink.size == picture.ink.size
               ? bands
               : nullptr;
}

struct Cubic {
    std::array<Vec2, 4> points;

    Vec2 at(float t) const {
        const float u = 1 - t;
        return points[0] * (u * u * u) + points[1] * (3 * u * u * t) + points[2] * (3 * u * t * t) +
               points[3] * (t * t * t);
    }
    Vec2 slope(float t) const {
        const float u = 1 - t;
        return (points[1] - points[0]) * (3 * u * u) + (points[2] - points[1]) * (6 * u * t) +
               (points[3] - points[2]) * (3 * t * t);
    }
};

} // namespace

void LockShape::measureInkOf(std::string_view pictureName) {
    inkBandsNamed(pictureName);
}

void LockShape::place(const Picture& picture, float rootRow, const Placement& placement) {
    const Key key{picture.size, picture.ink.origin, picture.ink.size, rootRow, placement, &picture};
    if (key == key_) {
        return;
    }
    // Its ink is looked up as the picture changes, not each time that the lock moves.
    if (key.picture != key_.picture || key.inkFrom != key_.inkFrom || key.inkSize != key_.inkSize) {
        inkBands_ = inkBandsOf(picture);
    }
    key_ = key;
    ++layouts_;

    const float height = picture.size.y;
    const float scale = std::abs(placement.scale.y);
    rootRow_ = rootRow;
    length_ = std::max(height - rootRow, 0.0f) * scale;
    // A lock that a tool cut, and not to stubble.
    const bool cut = placement.cut && !placement.stubble;
    if (cut) {
        // A stub keeps all of the little length that it has.
        const float longer = std::clamp(length_ / (kStub * placement.fullLength) - 1, 0.0f, 1.0f);
        length_ -= std::min(kCutStagger * placement.fullLength, kMostCutStagger * length_) *
                   longer * cutStaggerOf(placement.root);
    }
    // A short lock is the end of a longer one: the lower rows of its picture are left out, so
    // that its tip keeps its shape and its body its light, rather than all of it being squeezed
    // into a flat, square block. The shorter it is, the more is left out, up to most of the tip.
    const float top = std::max(picture.ink.top(), rootRow);
    const float shortness =
        std::clamp(1 - length_ / (kShortLock * placement.fullLength), 0.0f, 1.0f);
    const float leftOut = 1 - (1 - shortness) * (1 - shortness);
    leftOut_ = leftOut;
    startRow_ = std::lerp(rootRow, std::max(top - kFewestRows, rootRow), leftOut);
    rootFadeTop_ =
        std::min(startRow_ + std::lerp(kRootFadeRows, kShortRootFadeRows, leftOut), height);
    tipBottom_ = std::max(height * (1 - kTipShare), rootFadeTop_);

    // A lock a little longer, its root end as it is, leaves out the lower rows of its body, where
    // its picture's band of light lies, which squeezed into it would stand as a bar across it.
    const float bodyShortness = std::clamp(
        (kShortBody - length_ / placement.fullLength) / (kShortBody - kShortLock), 0.0f, 1.0f);
    bodyFrom_ = std::clamp(rootRow + (placement.straight ? kSkippedRows * bodyShortness : 0),
                           rootFadeTop_, std::max(tipBottom_ - kFewestBodyRows, rootFadeTop_));

    const float fadeRows = rootFadeTop_ - startRow_;
    float bodyRows = tipBottom_ - bodyFrom_;
    const float tipRows = height - tipBottom_;
    const float stubbiness = std::clamp(2 - length_ / kStub, 0.0f, 1.0f);
    const float tipShare = std::max(std::lerp(kMostForTip, kMostForATipOfAStub, stubbiness),
                                    cut ? kMostForACutTip : 0.0f);
    // The end that a short lock shows is opaque to its lowest row, so it fades in over more. So
    // does a curl, whose waves or coils cut across by the start of its strip stand as a shelf.
    const float fade =
        std::min(kRootFade * placement.fullLength,
                 std::max(std::lerp(placement.straight ? kMostForRoot : kMostForTheRootOfACurl,
                                    kMostForTheRootOfAShortLock, leftOut),
                          placement.cut ? kMostForTheRootOfACutLock : 0.0f) *
                     length_);
    // With no body left, the tip takes all that the root end does not.
    const float tip = bodyRows > 0 ? std::min(tipRows * placement.fullLength, tipShare * length_)
                                   : length_ - fade;
    // Squeezed along the lock, a ringlet's coils would be a stack of stripes, and a soft curl's
    // waves bunched into knots: it shows fewer of them, as a shorter curl does.
    if (!placement.straight && bodyRows > 0) {
        const float least = placement.coiled ? kLeastCoilScale : kLeastWaveScale;
        const float fits =
            std::max((length_ - tip - fade) / (least * placement.fullLength), kFewestCoilRows);
        if (fits < bodyRows) {
            const float more = bodyRows - fits;
            startRow_ += more;
            rootFadeTop_ += more;
            bodyFrom_ = std::max(bodyFrom_, rootFadeTop_);
            bodyRows = tipBottom_ - bodyFrom_;
        }
    }
    tipScale_ = tipRows > 0 ? tip / tipRows : scale;
    rootScale_ = fadeRows > 0 ? fade / fadeRows : scale;
    behindScale_ = scale;
    bodyScale_ = bodyRows > 0 ? (length_ - tip - fade) / bodyRows : scale;
    // And it is narrower, most of all at its end, so that a stub is a tuft and not a block.
    rootNarrowing_ = std::lerp(1.0f, kNarrowestRootOfAStub, leftOut);
    endNarrowing_ = std::lerp(1.0f, kNarrowestEndOfAStub, leftOut);
    narrowingFrom_ = 0;
    // How near a cut lock is to one long enough to narrow only along its end.
    const float longCut = std::clamp(
        (length_ / placement.fullLength - kShortLock) / (kLongCut - kShortLock), 0.0f, 1.0f);
    if (cut) {
        endNarrowing_ = std::min(
            endNarrowing_, std::lerp(kNarrowestCutEnd, kWidestCutEnd, cutEndOf(placement.root)));
        narrowingFrom_ = kCutNarrowsFrom * length_ * longCut;
    }
    // The first row drawn, where its root end starts from nothing: a little way along, by as
    // much as its root end can spare.
    const float tuck = kTuck * spreadOf(placement.root) * fade / kRootFade;
    fadeFrom_ = std::clamp(std::max({startRow_, picture.ink.bottom(), rowAt(tuck)}), startRow_,
                           rootFadeTop_);

    pivotX_ = picture.size.x / 2;
    bodyHalfWidth_ = std::max(pivotX_ - picture.ink.left(), picture.ink.right() - pivotX_) *
                     std::abs(placement.scale.x);
    // A cut lock leans its own way, so that locks cut together part towards their ends.
    const float leansAside = kCutLean * leanOverHerForehead(placement.root) * placement.fullLength;
    const float mostLean =
        length_ > 0 ? std::min(std::atan2(leansAside, length_) * kDegreesPerRadian, kMostCutLean)
                    : 0.0f;
    const float side = 2 * cutLeanOf(placement.root) - 1;
    const float lean = cut ? mostLean * (side + std::copysign(1.0f, side)) / 2 : 0.0f;
    const float turn = (placement.rotation + lean) / kDegreesPerRadian;
    heading_ = {std::sin(turn), std::cos(turn)};
    // Blown up or out, it narrows along its tip into a drawn point.
    const float blownNarrowing = std::lerp(1.0f, kNarrowestBlownEnd, blownOut());
    if (!cut && !placement.stubble && endNarrowing_ >= 1 && blownNarrowing < 1) {
        endNarrowing_ = blownNarrowing;
        narrowingFrom_ = alongAt(tipBottom_);
    }
    bend_.clear();
    if (!placement.stubble) {
        bendIfItCrossesHerEyes();
    }
    if (cut && !isBent() && std::isfinite(length_) && std::isfinite(heading_.x)) {
        // Straight on, the way that it leans.
        bend_.push_back({length_, placement.root + heading_ * length_, heading_});
    }
    if (isBent() || placement.stubble) {
        const Transform placing = Transform::placing(placement.root, placement.rotation,
                                                     placement.scale, {pivotX_, rootRow});
        const Vec2 origin = placing.unapply({});
        fromParent_ = {placing.unapply({1, 0}) - origin, placing.unapply({0, 1}) - origin, origin};
    }
}

float LockShape::alongAt(float row) const {
    const float fade = (rootFadeTop_ - startRow_) * rootScale_;
    const float body = (tipBottom_ - bodyFrom_) * bodyScale_;
    if (row <= startRow_) {
        return (row - startRow_) * behindScale_;
    }
    if (row <= rootFadeTop_) {
        return (row - startRow_) * rootScale_;
    }
    if (row <= bodyFrom_) {
        return fade;
    }
    if (row <= tipBottom_) {
        return fade + (row - bodyFrom_) * bodyScale_;
    }
    return fade + body + (row - tipBottom_) * tipScale_;
}

float LockShape::rowAt(float along) const {
    const float fade = (rootFadeTop_ - startRow_) * rootScale_;
    const float body = (tipBottom_ - bodyFrom_) * bodyScale_;
    const auto through = [](float from, float distance, float scale) {
        return scale > 0 ? from + distance / scale : from;
    };
    if (along <= 0) {
        return through(startRow_, along, behindScale_);
    }
    if (along <= fade || bodyScale_ <= 0) {
        return through(startRow_, along, rootScale_);
    }
    if (along <= fade + body || tipScale_ <= 0) {
        return through(bodyFrom_, along - fade, bodyScale_);
    }
    return through(tipBottom_, along - fade - body, tipScale_);
}

float LockShape::halfWidthAt(float along) const {
    const float tip = alongAt(tipBottom_);
    if (along <= tip || length_ <= tip) {
        return bodyHalfWidth_;
    }
    return bodyHalfWidth_ * std::max((length_ - along) / (length_ - tip), kThinnestTip);
}

LockShape::Frame LockShape::frameAt(float along) const {
    if (bend_.empty() || along <= bend_.front().along) {
        // A lock that turns at its root lies behind it the way it sets off.
        const Vec2 way =
            !bend_.empty() && bend_.front().along <= 0 ? bend_.front().heading : heading_;
        return {along, key_.placement.root + way * along, way};
    }
    const Frame& last = bend_.back();
    if (along >= last.along) {
        return {along, last.at + kDown * (along - last.along), kDown};
    }
    const auto next = std::ranges::upper_bound(bend_, along, {}, &Frame::along);
    const Frame& before = *(next - 1);
    const float t = (along - before.along) / (next->along - before.along);
    return {along, lerp(before.at, next->at, t),
            normalised(lerp(before.heading, next->heading, t), before.heading)};
}

float LockShape::firstCoveringPoint() const {
    const Rect eyes = grown(kHerEyes, kClearance);
    const Rect brows = grown(kHerBrows, kClearance);
    const Vec2 root = key_.placement.root;
    const Vec2 tip = root + heading_ * length_;
    // Its middle line passes them by further than its widest, as most locks do.
    const std::optional<float> nearEyes = meetsFrom(root, tip, grown(eyes, bodyHalfWidth_));
    const std::optional<float> nearBrows = meetsFrom(root, tip, grown(brows, bodyHalfWidth_));
    if (!nearEyes && !nearBrows) {
        return -1;
    }
    // Nor can it meet them before its middle comes that near: the search starts a step before.
    const float near = std::min(nearEyes.value_or(1), nearBrows.value_or(1)) * length_;
    const float firstStep = std::max(std::floor(near / kCheckStep) - 1, 0.0f) * kCheckStep;
    const Vec2 across = acrossOf(heading_);
    // Past the corner of her eyes and brows furthest from the root, no more of it can meet them.
    float furthest = 0;
    for (const Rect& zone : {eyes, brows}) {
        for (const Vec2 corner :
             {zone.origin, zone.origin + zone.size, Vec2{zone.left(), zone.top()},
              Vec2{zone.right(), zone.bottom()}}) {
            furthest = std::max(furthest, distance(corner, root));
        }
    }
    const float searched = std::min(length_, furthest + bodyHalfWidth_);
    if (firstStep > searched) {
        return -1;
    }
    for (float along = firstStep;; along = std::min(along + kCheckStep, searched)) {
        const Vec2 middle = root + heading_ * along;
        const Vec2 side = across * halfWidthAt(along);
        if (meets(middle - side, middle + side, eyes) ||
            meets(middle - side, middle + side, brows)) {
            return along;
        }
        if (along >= searched) {
            return -1;
        }
    }
}

void LockShape::bendIfItCrossesHerEyes() {
    bend_.clear();
    // A lock with no length, or none that a number can say, stays straight: it can hide nothing.
    if (!key_.placement.overHerFace || !(length_ > 0) || !std::isfinite(length_) ||
        !std::isfinite(heading_.x) || !std::isfinite(heading_.y) || heading_.y > kMostlyUpwards) {
        return;
    }
    const float covering = firstCoveringPoint();
    if (covering < 0) {
        return;
    }
    // Worked out for a lock that sweeps to her right temple, on the left of the screen; one that
    // sweeps the other way is its mirror image. Her hair parts where her crown does, so a lock
    // never sweeps across the parting.
    const Vec2 root = key_.placement.root;
    const bool mirrored = (root + heading_ * covering).x > kHerParting;
    const auto side = [mirrored](Vec2 point) {
        return mirrored ? Vec2{2 * kMiddleOfHerFace - point.x, point.y} : point;
    };
    const auto sideways = [mirrored](Vec2 way) { return mirrored ? Vec2{-way.x, way.y} : way; };
    const Vec2 from = side(root);
    const Vec2 heading = sideways(heading_);

    // Its middle keeps out of these, so that its edges keep off her eyes and brows.
    const Rect eyes = grown(kHerEyes, kClearance + bodyHalfWidth_);
    const Rect brows = grown(kHerBrows, kClearance + bodyHalfWidth_);
    const float top = std::max(eyes.top(), brows.top());
    // The further a lock sweeps, the further out it hangs, so that the swept locks lie side by
    // side down her temple rather than all in one.
    const float besideHerFace = eyes.left() - kBesideHerFace;
    const float hangsAt =
        besideHerFace - kFanning * std::clamp((from.x - besideHerFace) / kWidestSweep, 0.0f, 1.0f);
    // How sharply a curve bends where it bends most, as the turn for each unit along it; unless it
    // sets off from its root, the turn from its straight line into the curve counts as well. As
    // soon as it meets her eyes or brows, or bends at least as sharply as `toBeat`, it is out.
    constexpr float kOut = std::numeric_limits<float>::infinity();
    const auto sharpest = [&](const Cubic& curve, bool turnsAtItsRoot, float toBeat) {
        Vec2 way = turnsAtItsRoot ? Vec2{} : heading;
        Vec2 previous = curve.points[0];
        float most = 0;
        for (int i = 1; i <= kCurveChecks; ++i) {
            const Vec2 point = curve.at(static_cast<float>(i) / kCurveChecks);
            if (eyes.contains(point) || brows.contains(point)) {
                return kOut;
            }
            const Vec2 run = point - previous;
            const float step = std::sqrt(run.x * run.x + run.y * run.y);
            if (step < 1e-3f) {
                continue;
            }
            const Vec2 next = run / step;
            if (way != Vec2{}) {
                // The sine of the turn ranks turns as the turn itself does, up to a right angle;
                // past one, it is counted on from there.
                const float sine = std::abs(way.x * next.y - way.y * next.x);
                const float turn = way.x * next.x + way.y * next.y < 0 ? 2 - sine : sine;
                most = std::max(most, turn / step);
                if (most >= toBeat) {
                    return kOut;
                }
            }
            way = next;
            previous = point;
        }
        return most;
    };

    // Of the curves that keep clear of her eyes and brows, from wherever along its straight line
    // it may set off, the one whose sharpest bend is the gentlest: hair lies in long, even curves,
    // and a tight bend would fold the inside of the strip over itself. It leaves the straight line
    // the way that it runs, so that no corner shows, unless nothing else keeps clear.
    const float latest = std::max(covering - kCheckStep, 0.0f);
    std::optional<Cubic> best;
    float bestLeaves = 0;
    float gentlest = kOut;
    for (const bool withACorner : {false, true}) {
        const float apart = std::max(kSetOffStep, latest / kSetOffs);
        for (float leaves = 0;; leaves = std::min(leaves + apart, latest)) {
            const Vec2 start = from + heading * leaves;
            const Vec2 end{hangsAt, std::min(start.y, top) - kHangsFrom};
            const float chord = distance(start, end);
            for (const float setsOff :
                 withACorner ? std::span<const float>(kCornerArm) : std::span<const float>(kArms)) {
                for (const float arrives : kArriveArms) {
                    const Cubic curve{{start, start + heading * (setsOff * chord),
                                       end + Vec2{0, arrives * chord}, end}};
                    // From its root it may set off whichever way the curve does.
                    const float bend = sharpest(curve, leaves <= 0, gentlest);
                    if (bend < gentlest) {
                        gentlest = bend;
                        best = curve;
                        bestLeaves = leaves;
                    }
                }
            }
            if (leaves >= latest) {
                break;
            }
        }
        if (best) {
            break;
        }
    }
    if (!best) {
        return;
    }

    // Lays the path along the curve, sampled finely enough that its outline shows no corners.
    const Cubic& curve = *best;
    const float chord = distance(curve.points[3], curve.points[0]);
    const int steps = std::clamp(static_cast<int>(chord * 1.5f / kCurveStep), 6, 64);
    Vec2 previous = curve.points[0];
    float along = bestLeaves;
    // Without an arm it turns at once, the way that the curve sets off.
    const Vec2 setsOff =
        curve.points[1] != curve.points[0] ? heading : normalised(curve.slope(0.02f), heading);
    bend_.push_back({along, side(previous), sideways(setsOff)});
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 point = i == steps ? curve.points[3] : curve.at(t);
        along += distance(previous, point);
        previous = point;
        bend_.push_back(
            {along, side(point), i == steps ? kDown : sideways(normalised(curve.slope(t), kDown))});
    }
}

void LockShape::layOut(const Transform& lockToTarget, const Picture& picture, float fromRow,
                       float toRow, std::span<const float> moreRows,
                       std::vector<Batcher::Edge>& strip) const {
    strip.clear();
    const Rect& ink = picture.ink;
    // Nothing under the root is drawn: the lock starts there, from nothing.
    fromRow = std::max({fromRow, ink.bottom(), fadeFrom_});
    toRow = std::min(toRow, ink.top());
    if (toRow <= fromRow) {
        return;
    }
    // A piece for each part of the picture, as each has a scale of its own, and bent, for each
    // stretch of its path.
    // The parts, the rows asked for and the points of the path each run from the root up: merged
    // in order, the rows between the two heights are kept once each.
    static thread_local std::vector<float> pathRows;
    static thread_local std::vector<float> partsAndMore;
    static thread_local std::vector<float> rows;
    pathRows.clear();
    for (const Frame& point : bend_) {
        pathRows.push_back(rowAt(point.along));
    }
    const std::array<float, 4> parts{startRow_, rootFadeTop_, bodyFrom_, tipBottom_};
    partsAndMore.resize(parts.size() + moreRows.size());
    std::ranges::merge(parts, moreRows, partsAndMore.begin());
    rows.resize(partsAndMore.size() + pathRows.size() + 1);
    rows.front() = fromRow;
    std::ranges::merge(partsAndMore, pathRows, rows.begin() + 1);
    std::size_t kept = 1;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows left out between the root end and the body have no place along the path: the
        // two meet where the root end stops.
        const bool leftOut = rows[i] > rootFadeTop_ && rows[i] < bodyFrom_;
        if (rows[i] > rows[kept - 1] && rows[i] < toRow && !leftOut) {
            rows[kept++] = rows[i];
        }
    }
    rows.resize(kept);
    rows.push_back(toRow);

    // How far across the picture each edge reaches: as far as the ink of the pieces on both sides
    // of it, so that the piece between two edges holds all of the ink of its rows. A piece that is
    // not laid evenly, on a curve or narrowing, is drawn as two triangles that each lay the picture
    // their own way: narrowed, the same place of the window would show another point of the
    // picture. It stays as wide as all of the ink. Short of where it starts to narrow, as along a
    // blown lock up to its tip, it is laid evenly.
    const InkBands* bands = &picture == key_.picture ? inkBands_ : inkBandsOf(picture);
    const float curveFrom = isBent() ? rowAt(bend_.front().along) : toRow;
    const float curveTo = isBent() ? rowAt(bend_.back().along) : toRow;
    const float narrowsFrom =
        endNarrowing_ < 1 ? (narrowingFrom_ > 0 ? rowAt(narrowingFrom_) : fromRow) : toRow;
    static thread_local std::vector<std::pair<float, float>> spans;
    spans.assign(rows.size(), {ink.right(), ink.left()});
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        std::pair<float, float> piece{ink.left(), ink.right()};
        if (rows[i] >= rootFadeTop_ && rows[i + 1] <= bodyFrom_ && rows[i + 1] > rootFadeTop_) {
            // The rows left out have no length: nothing of them shows.
            piece = {ink.right(), ink.left()};
        } else if (bands != nullptr && rows[i + 1] <= narrowsFrom &&
                   (rows[i + 1] <= curveFrom || rows[i] >= curveTo)) {
            piece = bands->between(rows[i], rows[i + 1]);
        }
        for (const std::size_t edge : {i, i + 1}) {
            spans[edge] = {std::min(spans[edge].first, piece.first),
                           std::max(spans[edge].second, piece.second)};
        }
    }
    for (auto& [left, right] : spans) {
        if (left > right) {
            // No ink on either side: an edge of no width, which draws nothing.
            left = right = std::clamp(pivotX_, ink.left(), ink.right());
        }
    }

    strip.resize(rows.size());
    if (!isBent()) {
        // Straight, it is the lock's own space with its rows moved along it.
        const float lengthScale = std::abs(key_.placement.scale.y);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const float row = rows[i];
            const float lockRow = rootRow_ + alongAt(row) / lengthScale;
            const float narrowing = narrowingAt(row);
            const auto corner = [&](float x) {
                return Batcher::Corner{
                    {x, row}, lockToTarget.apply({pivotX_ + (x - pivotX_) * narrowing, lockRow})};
            };
            strip[i] = {corner(spans[i].first), corner(spans[i].second)};
        }
        fadeInAtTheRoot(strip);
        return;
    }
    const Transform toTarget = lockToTarget * fromParent_;
    const float width = std::abs(key_.placement.scale.x);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float row = rows[i];
        const Frame frame = frameAt(alongAt(row));
        const Vec2 across = acrossOf(frame.heading) * (width * narrowingAt(row));
        const auto corner = [&](float x) {
            return Batcher::Corner{{x, row}, toTarget.apply(frame.at + across * (x - pivotX_))};
        };
        strip[i] = {corner(spans[i].first), corner(spans[i].second)};
    }
    fadeInAtTheRoot(strip);
}

float LockShape::upTheRootEnd(float row) const {
    return rootFadeTop_ > fadeFrom_
               ? std::clamp((row - fadeFrom_) / (rootFadeTop_ - fadeFrom_), 0.0f, 1.0f)
               : 1.0f;
}

float LockShape::narrowingAt(float row) const {
    if (endNarrowing_ >= 1 || !(length_ > 0)) {
        return 1;
    }
    const float narrowing = length_ - narrowingFrom_;
    const float along =
        narrowing > 0 ? std::clamp((alongAt(row) - narrowingFrom_) / narrowing, 0.0f, 1.0f) : 1.0f;
    return std::lerp(rootNarrowing_, endNarrowing_,
                     key_.placement.cut ? std::pow(along, kCutNarrowing) : along);
}

float LockShape::blownOut() const {
    return std::clamp((heading_.y - kHangingFrom) / (kBlownFrom - kHangingFrom), 0.0f, 1.0f);
}

void LockShape::fadeInAtTheRoot(std::span<Batcher::Edge> strip) const {
    // A cut lock thins out towards its end, when the strip reaches it.
    if (key_.placement.cut && !strip.empty() &&
        strip.back()[0].ofPicture.y >= key_.inkFrom.y + key_.inkSize.y) {
        for (Batcher::Corner& corner : strip.back()) {
            corner.opacity = static_cast<int>(std::lround(kOpaque * kCutEndShows));
        }
    }
    for (Batcher::Edge& edge : strip) {
        const float row = edge[0].ofPicture.y;
        if (row < rootFadeTop_) {
            const int opacity = static_cast<int>(std::lround(kOpaque * upTheRootEnd(row)));
            for (Batcher::Corner& corner : edge) {
                corner.opacity = opacity;
            }
        }
    }
}

void LockShape::layOutStubble(const Transform& lockToTarget, const Picture& picture,
                              std::vector<Batcher::Edge>& strip) const {
    const Transform toTarget = lockToTarget * fromParent_;
    const Vec2 root = key_.placement.root;
    const Vec2 across = acrossOf(heading_);
    const std::array<float, 3> along{-kStubbleBehind, kStubbleDarkest, kStubbleReach};
    const std::array<int, 3> opacity{0, kStubbleOpacity, 0};
    const Rect& ink = picture.ink;
    const float middle = std::clamp(pivotX_ + kStubbleMiddle, ink.left(), ink.right());
    const float halfColumns =
        std::min({kStubbleHalfColumns, middle - ink.left(), ink.right() - middle});
    strip.resize(2 * along.size());
    for (std::size_t i = 0; i < along.size(); ++i) {
        const float row = std::clamp(kStubbleRows[i], ink.bottom(), ink.top());
        const Vec2 at = root + heading_ * along[i];
        const auto corner = [&](float side, int shown) {
            return Batcher::Corner{{middle + side * halfColumns, row},
                                   toTarget.apply(at + across * (side * kStubbleHalfWidth)),
                                   shown};
        };
        // Clear at its sides, as dark as it gets along its middle.
        strip[i] = {corner(-1, 0), corner(0, opacity[i])};
        strip[along.size() + i] = {corner(0, opacity[i]), corner(1, 0)};
    }
}

void LockShape::draw(Batcher& batcher, const Transform& lockToTarget, const Picture& picture,
                     const QuadStyle& style) const {
    // Laid out again only when the lock or where it is drawn changes: at rest, never.
    if (stripLayout_ != layouts_ || stripTarget_ != lockToTarget) {
        stripLayout_ = layouts_;
        stripTarget_ = lockToTarget;
        if (key_.placement.stubble) {
            layOutStubble(lockToTarget, picture, strip_);
        } else {
            layOut(lockToTarget, picture, 0, picture.size.y, {}, strip_);
        }
    }
    if (key_.placement.stubble) {
        const std::span<const Batcher::Edge> halves(strip_);
        batcher.add(picture, halves.first(halves.size() / 2), style);
        batcher.add(picture, halves.subspan(halves.size() / 2), style);
        return;
    }
    batcher.add(picture, strip_, style);
}

} // namespace velvetine
