// The paint bracket: a painting context on the window's widget for the
// length of one WM_PAINT.
#include "platform/qt/qt_gdi.h"
#include "platform/qt/qt_window.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    Attach(platform::qt::CreateWindowDc(platform::qt::WidgetOf(m_pWnd), true));
}

CPaintDC::~CPaintDC() {
    platform::qt::DestroyWindowDc(Detach());
}
