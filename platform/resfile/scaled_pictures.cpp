/*
 * Gives a bitmap for a requested pixel ratio by choosing among pictures drawn at several scales
 * and resampling the choice when its size differs. Bitmap takes the target size from the 1x
 * picture, walks m_files upwards for a source and passes it to ResizeSmooth, which averages areas
 * in two passes with weights from Spans. The walk relies on Add keeping m_files sorted by percent,
 * with the base first. Drawn decodes on demand and fills the m_drawn cache even from const calls.
 */
#include "platform/resfile/scaled_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::res {

namespace {
constexpr int kBasePercent = 100;

// The weights with which the source pixels of one axis make each new pixel:
// new pixel i covers [i, i + 1) * nFrom / nTo of the source.
struct Span {
    int nFirst = 0;
    std::vector<double> weights; // of source pixels nFirst, nFirst + 1, ...
};

// Both sizes must be positive. Going from 3 to 2 the step is 1.5: new pixel 0 starts at source 0
// with weights 2/3 and 1/3, new pixel 1 starts at source 1 with 1/3 and 2/3. Dividing by the step
// makes each pixel's weights sum to 1, so brightness is kept.
std::vector<Span> Spans(int nFrom, int nTo) {
    std::vector<Span> spans(static_cast<std::size_t>(nTo));
    const double dStep = double(nFrom) / double(nTo);
    for (int i = 0; i < nTo; ++i) {
        const double dStart = i * dStep, dEnd = (i + 1) * dStep;
        Span& span = spans[std::size_t(i)];
        span.nFirst = std::min(nFrom - 1, int(std::floor(dStart)));
        // The last dEnd may round to just above nFrom; the bound on s keeps the span inside the
        // source.
        for (int s = span.nFirst; s < nFrom && s < dEnd; ++s) {
            const double dCovered = std::min(dEnd, s + 1.0) - std::max(dStart, double(s));
            span.weights.push_back(dCovered / dStep);
        }
    }
    return spans;
}

std::uint32_t Channel(std::uint32_t px, int shift) {
    return (px >> shift) & 0xFF;
}
} // namespace

Image ResizeSmooth(const Image& source, int nWidth, int nHeight) {
    Image out;
    // Both passes index by width and height, so a pixel count that disagrees with them yields an
    // empty image.
    if (nWidth <= 0 || nHeight <= 0 || source.width <= 0 || source.height <= 0 ||
        source.pixels.size() != std::size_t(source.width) * std::size_t(source.height))
        return out;
    const std::vector<Span> columns = Spans(source.width, nWidth);
    const std::vector<Span> rows = Spans(source.height, nHeight);
    // Across first, into four channels per pixel, then down.
    std::vector<double> across(std::size_t(nWidth) * std::size_t(source.height) * 4);
    // Sums stay unrounded doubles between the passes, so rounding happens only once, at the end.
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* pLine =
            source.pixels.data() + std::size_t(y) * std::size_t(source.width);
        for (int x = 0; x < nWidth; ++x) {
            const Span& span = columns[std::size_t(x)];
            double* pSum = &across[(std::size_t(y) * std::size_t(nWidth) + std::size_t(x)) * 4];
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint32_t px = pLine[std::size_t(span.nFirst) + k];
                for (int c = 0; c < 4; ++c)
                    pSum[c] += span.weights[k] * Channel(px, 8 * c);
            }
        }
    }
    out.width = nWidth;
    out.height = nHeight;
    out.pixels.resize(std::size_t(nWidth) * std::size_t(nHeight));
    for (int y = 0; y < nHeight; ++y) {
        const Span& span = rows[std::size_t(y)];
        for (int x = 0; x < nWidth; ++x) {
            double sum[4] = {};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const double* pRow = &across[((std::size_t(span.nFirst) + k) * std::size_t(nWidth) +
                                              std::size_t(x)) *
                                             4];
                for (int c = 0; c < 4; ++c)
                    sum[c] += span.weights[k] * pRow[c];
            }
            std::uint32_t px = 0;
            for (int c = 0; c < 4; ++c)
                px |= std::uint32_t(std::clamp(std::lround(sum[c]), 0L, 255L)) << (8 * c);
            out.pixels[std::size_t(y) * std::size_t(nWidth) + std::size_t(x)] = px;
        }
    }
    return out;
}

ScaledPictures::ScaledPictures(const ResourceFile& base) {
    m_files.emplace_back(kBasePercent, &base);
}

void ScaledPictures::Add(int nPercent, const ResourceFile& file) {
    if (nPercent <= kBasePercent)
        return;
    auto at = std::lower_bound(m_files.begin(), m_files.end(), nPercent,
                               [](const auto& entry, int n) { return entry.first < n; });
    // The first file added for a scale stays, so pictures already cached under that percent still
    // match it.
    if (at != m_files.end() && at->first == nPercent)
        return;
    m_files.insert(at, {nPercent, &file});
}

std::vector<int> ScaledPictures::Scales() const {
    std::vector<int> scales;
    for (const auto& [nPercent, pFile] : m_files)
        if (nPercent != kBasePercent)
            scales.push_back(nPercent);
    return scales;
}

// A missing picture is cached too, as nullopt, and is not looked up again. The pointer stays valid
// while the cache grows, because a std::map does not move its elements; Bitmap holds two such
// pointers across calls.
const Image* ScaledPictures::Drawn(UINT id, int nPercent) const {
    auto it = m_drawn.find({id, nPercent});
    if (it == m_drawn.end()) {
        std::optional<Image> image;
        for (const auto& [nFilePercent, pFile] : m_files)
            if (nFilePercent == nPercent)
                image = pFile->Bitmap(id);
        it = m_drawn.emplace(std::make_pair(id, nPercent), std::move(image)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<Image> ScaledPictures::Bitmap(UINT id, double dRatio) const {
    const Image* pBase = Drawn(id, kBasePercent);
    // Written as a negation so that NaN is rejected too.
    if (pBase == nullptr || !(dRatio > 0))
        return std::nullopt;
    const int nWidth = std::max(1, int(std::lround(pBase->width * dRatio)));
    const int nHeight = std::max(1, int(std::lround(pBase->height * dRatio)));
    // The drawn picture to start from: the one of this very ratio, else the
    // smallest larger one, else the largest. A scale that lacks this picture
    // is passed over.
    const Image* pFrom = nullptr;
    // The base comes first and is known to exist here, so pFrom is set after the first step. With
    // scales 100, 150 and 200, a ratio of 1.25 stops at 150, and a ratio of 3 runs through and
    // keeps 200.
    for (const auto& [nPercent, pFile] : m_files) {
        const Image* pDrawn = Drawn(id, nPercent);
        if (pDrawn == nullptr)
            continue;
        pFrom = pDrawn;
        // Half a percent of tolerance lets a ratio of 1.504 still take the 150 picture.
        if (nPercent >= dRatio * 100 - 0.5)
            break;
    }
    if (pFrom->width == nWidth && pFrom->height == nHeight)
        return *pFrom;
    return ResizeSmooth(*pFrom, nWidth, nHeight);
}

} // namespace platform::res
