// The controls of a dialog template and the dialog-unit conversion.
// Internal to the Qt backend.
#pragma once

#include "platform/qt/wnd_handle.h"
#include "platform/resfile/resfile.h"

#include <QFont>
#include <QRect>

namespace platform::qt {

// Dialog base units: a dialog unit is a quarter of the font's average
// character width across and an eighth of its height down.
struct DialogUnits {
    int nBaseX = 1;
    int nBaseY = 1;
    QRect Map(const QRect& r) const;
};

QFont DialogFont(const res::DialogTemplate& tmpl);
DialogUnits DialogBaseUnits(const QFont& font);
// Creates each control of the template as a child window of the dialog.
void CreateDialogControls(WndHandle* pDialog, const res::DialogTemplate& tmpl,
                          const DialogUnits& units);

} // namespace platform::qt
