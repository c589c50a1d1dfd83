// What a bitmap or a font is for the backends that keep their own drawing
// records (Qt, the browser), besides its pixels or face: who owns it, which
// contexts hold it, and its description. Internal to the platform layer.
#pragma once

#include "platform/gdi.h"

namespace platform {

// The wrapper that created a record is its owner; a record whose wrapper went
// away while it was selected is deleted when it is selected out.
struct GdiRecord {
    enum class Type { Bitmap, Font };

    explicit GdiRecord(Type t);
    ~GdiRecord();
    GdiRecord(const GdiRecord&) = delete;
    GdiRecord& operator=(const GdiRecord&) = delete;

    bool IsSelected() const { return pSelectedInto != nullptr || nFontSelections > 0; }

    Type type;
    CGdiObject* pOwner = nullptr;
    bool bOrphaned = false; // its wrapper was destroyed while it was selected

    // A bitmap. A monochrome one keeps the same storage and reads back as
    // black or white.
    bool bMonochrome = false;
    DcHandle* pSelectedInto = nullptr; // a bitmap is in at most one context

    // A font: any number of contexts may hold it.
    LOGFONT logFont{};
    int nFontSelections = 0;
};

} // namespace platform
