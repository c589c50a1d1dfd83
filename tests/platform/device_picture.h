// What the high-density screen tests compare: a window's pixels as grabbed,
// and the program's pictures as drawn for each scale.
#pragma once

#include "platform/resfile/resfile.h"
#include "platform/testing.h"
#include "platform/wnd.h"
#include "res/embedded.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace hidpitest {

namespace res = platform::res;

// The device pixel where logical coordinate n falls at ratio dRatio.
inline int DeviceOf(int n, double dRatio) {
    return int(std::floor(n * dRatio + 0.5));
}

// A window's client area as grabbed, in device pixels.
class CDevicePicture {
public:
    explicit CDevicePicture(CWnd* pWnd) : m_image(platform::testing::GrabWindow(pWnd)) {
        CRect rcWindow, rcClient;
        pWnd->GetWindowRect(&rcWindow);
        pWnd->GetClientRect(&rcClient);
        pWnd->ClientToScreen(&rcClient);
        m_nLogicalWidth = rcWindow.Width();
        m_dRatio = m_nLogicalWidth > 0 ? double(m_image.width) / m_nLogicalWidth : 0;
        m_dx = DeviceOf(rcClient.left - rcWindow.left, m_dRatio);
        m_dy = DeviceOf(rcClient.top - rcWindow.top, m_dRatio);
    }
    // Device pixels per logical one, as the grab's width says.
    double Ratio() const { return m_dRatio; }
    int Width() const { return m_image.width; }
    // 0x00RRGGBB of the device pixel (x, y) of the client area.
    std::uint32_t At(int x, int y) const {
        return m_image.pixels[std::size_t(y + m_dy) * std::size_t(m_image.width) +
                              std::size_t(x + m_dx)] &
               0xFFFFFFu;
    }
    // How many pixels of picture differ from the client area's device pixels
    // from (x, y) on.
    int Differences(const res::Image& picture, int x, int y) const {
        int nWrong = 0;
        for (int py = 0; py < picture.height; ++py)
            for (int px = 0; px < picture.width; ++px)
                nWrong +=
                    At(x + px, y + py) !=
                    (picture
                         .pixels[std::size_t(py) * std::size_t(picture.width) + std::size_t(px)] &
                     0xFFFFFFu);
        return nWrong;
    }

private:
    res::Image m_image;
    int m_nLogicalWidth = 0;
    double m_dRatio = 0;
    int m_dx = 0, m_dy = 0;
};

// Bitmap id as drawn for nPercent (100 for the 1x pictures of the resource
// script), read straight from the embedded file of that scale.
inline std::optional<res::Image> DrawnPicture(UINT id, int nPercent) {
    if (nPercent == 100)
        return res::ProgramResources().Bitmap(id);
    std::size_t nCount = 0;
    const zunt_res::ScaledFile* pFiles = zunt_res::ScaledFiles(nCount);
    for (std::size_t i = 0; i < nCount; ++i) {
        if (pFiles[i].nPercent != nPercent)
            continue;
        std::optional<res::ResourceFile> file =
            res::ResourceFile::Parse(pFiles[i].pData, pFiles[i].nSize);
        return file ? file->Bitmap(id) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace hidpitest
