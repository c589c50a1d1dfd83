// The Qt side of a window: the widget that stands for a CWnd.
#pragma once

class CWnd;
class QWidget;

namespace platform::qt {
// The widget that receives the window's painting and input (for a view with a
// sunken edge, the inner client widget); null when the window has none.
QWidget* WidgetOf(const CWnd* pWnd);
} // namespace platform::qt
