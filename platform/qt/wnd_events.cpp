// Turns the toolkit's events on a window's widgets into window messages.
#include "platform/qt/app_internal.h"
#include "platform/qt/key_map.h"
#include "platform/qt/qt_gdi.h"
#include "platform/qt/wnd_handle.h"
#include "platform/qt/wnd_widget.h"

#include <QApplication>

namespace platform::qt {
namespace {

// The keyboard state flags of WM_KEYDOWN (the high word of lParam).
constexpr WORD KF_EXTENDED = 0x0100;
constexpr WORD KF_REPEAT = 0x4000;
constexpr WORD KF_UP = 0x8000;

bool IsExtendedKey(UINT vk) {
    return vk >= VK_LEFT && vk <= VK_DOWN;
}

bool IsClient(const WndHandle* h, const QWidget* w) {
    return h->client == w;
}

WPARAM MouseFlags(const QMouseEvent* e) {
    WPARAM flags = 0;
    if (e->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (e->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

LPARAM MousePoint(const QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    return MAKELPARAM(WORD(pt.x()), WORD(pt.y()));
}

// The command of the accelerator table of h's top-level window that the key
// press stands for, or 0.
UINT AcceleratorCommand(const WndHandle* h, UINT vk, Qt::KeyboardModifiers mods) {
    while (h->pParent)
        h = h->pParent;
    BYTE flags = FVIRTKEY;
    if (mods & Qt::ShiftModifier)
        flags |= FSHIFT;
    if (mods & Qt::ControlModifier)
        flags |= FCONTROL;
    if (mods & Qt::AltModifier)
        flags |= FALT;
    constexpr BYTE kMatched = FVIRTKEY | FSHIFT | FCONTROL | FALT;
    for (const res::Accelerator& accel : h->accelerators)
        if (accel.key == vk && (accel.flags & kMatched) == flags)
            return accel.command;
    return 0;
}

// The modifier keys of the keyboard event being delivered, which GetKeyState
// reports; between keyboard events, the toolkit's last known state.
Qt::KeyboardModifiers*& DeliveredModifiers() {
    static Qt::KeyboardModifiers* pMods = nullptr;
    return pMods;
}

// Dispatches a keyboard message with its event's modifiers on record.
void DispatchKey(WndHandle* h, const QKeyEvent* e, UINT message, WPARAM wParam, LPARAM lParam) {
    Qt::KeyboardModifiers mods = e->modifiers();
    Qt::KeyboardModifiers* pOuter = DeliveredModifiers();
    DeliveredModifiers() = &mods;
    Dispatch(h, message, wParam, lParam);
    DeliveredModifiers() = pOuter;
}

// The window that had the keyboard focus before the current one.
WndHandle*& PreviousFocus() {
    static WndHandle* h = nullptr;
    return h;
}

} // namespace

// A message posted by PostMessage, carried by an event of its own type.
class PostedMessageEvent : public QEvent {
public:
    static QEvent::Type TypeId() {
        static const int type = QEvent::registerEventType();
        return QEvent::Type(type);
    }
    PostedMessageEvent(UINT m, WPARAM w, LPARAM l)
        : QEvent(TypeId()), message(m), wParam(w), lParam(l) {}
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

bool PostToWindow(WndHandle* h, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLive(h) || !h->client)
        return false;
    QCoreApplication::postEvent(h->client, new PostedMessageEvent(message, wParam, lParam));
    return true;
}

namespace events {

bool Paint(WndHandle* h, QWidget* w) {
    if (!IsClient(h, w) || h->bDestroying)
        return false;
    // A window that came onto a screen of another pixel ratio hears of it
    // before it paints there, whether or not the toolkit said so already.
    if (h->bSizeSent)
        NotifySize(h);
    {
        // The erase gets a context of its own, closed before the paint opens
        // the widget again.
        CDC dc;
        dc.Attach(CreateWindowDc(w, true));
        Dispatch(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        DestroyWindowDc(dc.Detach());
    }
    if (IsLive(h))
        Dispatch(h, WM_PAINT, 0, 0);
    return true;
}

bool KeyPress(WndHandle* h, QWidget* w, QKeyEvent* e) {
    if (!IsClient(h, w) || h->bDialog)
        return false;
    const UINT vk = VirtualKeyOf(e->key());
    if (vk == 0)
        return false;
    if (const UINT nCommand = AcceleratorCommand(h, vk, e->modifiers())) {
        WndHandle* pTop = h;
        while (pTop->pParent)
            pTop = pTop->pParent;
        if (!IsCommandGreyed(pTop, nCommand))
            Dispatch(pTop, WM_COMMAND, MAKELPARAM(WORD(nCommand), 1), 0);
        return true;
    }
    WORD flags = IsExtendedKey(vk) ? KF_EXTENDED : 0;
    if (e->isAutoRepeat())
        flags |= KF_REPEAT;
    // Every auto-repeated press is a message of its own with a count of 1.
    DispatchKey(h, e, WM_KEYDOWN, vk, MAKELPARAM(1, flags));
    return true;
}

bool KeyRelease(WndHandle* h, QWidget* w, QKeyEvent* e) {
    if (!IsClient(h, w) || h->bDialog)
        return false;
    const UINT vk = VirtualKeyOf(e->key());
    if (vk == 0)
        return false;
    // The toolkit reports each repeat as a release and a press; only the
    // last release is a real one.
    if (e->isAutoRepeat())
        return true;
    const WORD flags = WORD((IsExtendedKey(vk) ? KF_EXTENDED : 0) | KF_REPEAT | KF_UP);
    DispatchKey(h, e, WM_KEYUP, vk, MAKELPARAM(1, flags));
    return true;
}

bool MousePress(WndHandle* h, QWidget* w, QMouseEvent* e, bool bDoubleClick) {
    if (!IsClient(h, w) || h->bDialog)
        return false;
    // Without CS_DBLCLKS the second press of a double click is a plain press.
    const bool bDbl = bDoubleClick && (h->nClassStyle & CS_DBLCLKS);
    UINT message = 0;
    if (e->button() == Qt::LeftButton)
        message = bDbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    else if (e->button() == Qt::RightButton)
        message = WM_RBUTTONDOWN;
    if (message == 0)
        return false;
    if (w->focusPolicy() & Qt::ClickFocus)
        w->setFocus(Qt::MouseFocusReason);
    Dispatch(h, message, MouseFlags(e), MousePoint(e));
    return true;
}

bool MouseRelease(WndHandle* h, QWidget* w, QMouseEvent* e) {
    if (!IsClient(h, w) || h->bDialog)
        return false;
    UINT message = 0;
    if (e->button() == Qt::LeftButton)
        message = WM_LBUTTONUP;
    else if (e->button() == Qt::RightButton)
        message = WM_RBUTTONUP;
    if (message == 0)
        return false;
    Dispatch(h, message, MouseFlags(e), MousePoint(e));
    return true;
}

bool MouseMove(WndHandle* h, QWidget* w, QMouseEvent* e) {
    if (!IsClient(h, w) || h->bDialog)
        return false;
    Dispatch(h, WM_MOUSEMOVE, MouseFlags(e), MousePoint(e));
    return true;
}

void Resize(WndHandle* h, QWidget* w) {
    if (w == h->outer)
        LayoutClient(h);
    if (IsClient(h, w) || w == h->outer)
        NotifySize(h);
}

void FocusIn(WndHandle* h, QWidget* w) {
    if (!IsClient(h, w))
        return;
    WndHandle* pOld = PreviousFocus();
    PreviousFocus() = h;
    const WPARAM wOld = (IsLive(pOld) && pOld != h) ? reinterpret_cast<WPARAM>(pOld) : 0;
    Dispatch(h, WM_SETFOCUS, wOld, 0);
}

void FocusOut(WndHandle* h, QWidget* w) {
    if (!IsClient(h, w))
        return;
    Dispatch(h, WM_KILLFOCUS, 0, 0);
}

bool Timer(WndHandle* h, QTimerEvent* e) {
    return HandleTimerEvent(h, e->timerId());
}

void Close(WndHandle* h, QWidget* w, QCloseEvent* e) {
    e->ignore();
    if (w != h->outer || h->bDestroying)
        return;
    if (h->bDialog)
        Dispatch(h, WM_COMMAND, IDCANCEL, 0);
    else
        Dispatch(h, WM_CLOSE, 0, 0);
}

void WindowChange(WndHandle* h, QWidget* w, QEvent* e) {
    if (e->type() == QEvent::ScreenChangeInternal && h->bSizeSent && !h->bDestroying) {
        NotifySize(h);
        return;
    }
    if (w != h->outer || !w->isWindow() || h->bDestroying)
        return;
    if (e->type() == QEvent::WindowStateChange) {
        NotifySize(h);
        if (!(w->windowState() & Qt::WindowMinimized))
            LayoutClient(h);
    } else if (e->type() == QEvent::WindowActivate && !h->bDialog) {
        // An activated window gets the focus; a frame passes it on to its view.
        Dispatch(h, WM_SETFOCUS, 0, 0);
    }
}

bool Posted(WndHandle* h, QEvent* e) {
    if (e->type() != PostedMessageEvent::TypeId())
        return false;
    auto* pMsg = static_cast<PostedMessageEvent*>(e);
    Dispatch(h, pMsg->message, pMsg->wParam, pMsg->lParam);
    return true;
}

} // namespace events
} // namespace platform::qt

short GetKeyState(int nVirtKey) {
    using platform::qt::DeliveredModifiers;
    const Qt::KeyboardModifiers mods =
        DeliveredModifiers() ? *DeliveredModifiers() : QGuiApplication::keyboardModifiers();
    Qt::KeyboardModifier modifier = Qt::NoModifier;
    switch (nVirtKey) {
    case VK_SHIFT:
        modifier = Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        modifier = Qt::ControlModifier;
        break;
    case VK_MENU:
        modifier = Qt::AltModifier;
        break;
    default:
        return 0;
    }
    // The high bit: held.
    return (mods & modifier) ? static_cast<short>(0x8000) : 0;
}
