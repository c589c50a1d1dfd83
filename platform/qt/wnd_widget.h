// The widgets that stand for windows: each turns the toolkit's events into
// window messages for the CWnd behind it. Internal to the Qt backend.
#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QWidget>

namespace platform {
struct WndHandle;

namespace qt {

// The link from a widget of ours to its window record.
class WndBridge {
public:
    virtual ~WndBridge() = default;
    WndHandle* m_pHandle = nullptr;
};

// Event translation, one function per kind of event. Each returns true when
// the event became a message and the widget's own handling must be skipped.
namespace events {
bool Paint(WndHandle* h, QWidget* w);
bool KeyPress(WndHandle* h, QWidget* w, QKeyEvent* e);
bool KeyRelease(WndHandle* h, QWidget* w, QKeyEvent* e);
bool MousePress(WndHandle* h, QWidget* w, QMouseEvent* e, bool bDoubleClick);
bool MouseRelease(WndHandle* h, QWidget* w, QMouseEvent* e);
bool MouseMove(WndHandle* h, QWidget* w, QMouseEvent* e);
void Resize(WndHandle* h, QWidget* w);
void FocusIn(WndHandle* h, QWidget* w);
void FocusOut(WndHandle* h, QWidget* w);
bool Timer(WndHandle* h, QTimerEvent* e);
// A close request from the window manager: becomes WM_CLOSE; the window
// decides, so the toolkit's own close is always refused.
void Close(WndHandle* h, QWidget* w, QCloseEvent* e);
// Activation and minimise/maximise of a top-level window.
void WindowChange(WndHandle* h, QWidget* w, QEvent* e);
// A message posted with PostMessage.
bool Posted(WndHandle* h, QEvent* e);
} // namespace events

template <class Base> class WndWidget : public Base, public WndBridge {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) override {
        if (m_pHandle && events::Posted(m_pHandle, e))
            return true;
        if (m_pHandle)
            events::WindowChange(m_pHandle, this, e);
        return Base::event(e);
    }
    void paintEvent(QPaintEvent* e) override {
        if (!m_pHandle || !events::Paint(m_pHandle, this))
            Base::paintEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!m_pHandle || !events::KeyPress(m_pHandle, this, e))
            Base::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (!m_pHandle || !events::KeyRelease(m_pHandle, this, e))
            Base::keyReleaseEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!m_pHandle || !events::MousePress(m_pHandle, this, e, false))
            Base::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!m_pHandle || !events::MousePress(m_pHandle, this, e, true))
            Base::mouseDoubleClickEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!m_pHandle || !events::MouseRelease(m_pHandle, this, e))
            Base::mouseReleaseEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!m_pHandle || !events::MouseMove(m_pHandle, this, e))
            Base::mouseMoveEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        if (m_pHandle)
            events::Resize(m_pHandle, this);
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (m_pHandle)
            events::FocusIn(m_pHandle, this);
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (m_pHandle)
            events::FocusOut(m_pHandle, this);
    }
    void timerEvent(QTimerEvent* e) override {
        if (!m_pHandle || !events::Timer(m_pHandle, e))
            Base::timerEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (m_pHandle)
            events::Close(m_pHandle, this, e);
        else
            Base::closeEvent(e);
    }
};

} // namespace qt
} // namespace platform
