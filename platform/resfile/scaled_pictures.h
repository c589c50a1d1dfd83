// The program's bitmaps for screens of any pixel density: the resource file's
// own pictures at 1x, and the same pictures drawn again for higher scales,
// each scale a resource file of its own under the same ids. Portable: every
// backend that shows pictures at a device pixel ratio asks this for them.
#pragma once

#include "platform/resfile/resfile.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform::res {

class ScaledPictures {
public:
    // base holds the 1x pictures. Both it and every file added must outlive
    // the object.
    explicit ScaledPictures(const ResourceFile& base);

    // Adds the pictures drawn at nPercent (150 for 1.5x); a scale of 100 or
    // less, or one already added, is ignored.
    void Add(int nPercent, const ResourceFile& file);

    // Bitmap id as shown on a screen of dRatio device pixels per pixel, the
    // picture's size times dRatio, rounded. A scale drawn for exactly that
    // ratio gives its own picture; between two drawn scales the next larger
    // one is reduced smoothly; above the largest, the largest is enlarged.
    // nullopt when the 1x picture does not exist or dRatio is not positive.
    // Each drawn picture is decoded once and kept.
    std::optional<Image> Bitmap(UINT id, double dRatio) const;

    // The scales drawn besides 1x, in percent, in increasing order.
    std::vector<int> Scales() const;

private:
    const Image* Drawn(UINT id, int nPercent) const;

    std::vector<std::pair<int, const ResourceFile*>> m_files; // increasing, 100 first
    mutable std::map<std::pair<UINT, int>, std::optional<Image>> m_drawn;
};

// The picture resized to nWidth by nHeight by averaging the area of the
// source that each new pixel covers: smooth, without the jagged steps of
// taking one source pixel per pixel. Alpha is averaged like the colours.
Image ResizeSmooth(const Image& source, int nWidth, int nHeight);

// The program's own pictures at every scale it holds; the 1x ones are those
// of ProgramResources().
const ScaledPictures& ProgramPictures();

} // namespace platform::res
