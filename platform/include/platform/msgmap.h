// Message maps: a table next to each class binds window messages and command
// ids to its handlers. Each entry is checked against the handler's exact
// signature at compile time.
//
//   BEGIN_MESSAGE_MAP(CGameView, CWnd)
//       ON_WM_KEYDOWN()
//       ON_COMMAND(ID_GAME_RESTART, &CGameView::OnGameRestart)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/types.h"

// Builds one static table per class that ties message numbers and command ids to typed member
// functions. BEGIN_MESSAGE_MAP opens the table inside a function, the ON_ macros add rows, and
// END_MESSAGE_MAP closes it and links it to the base class's map, so a search can go on from a
// class to its base. Each row holds a captureless lambda that unpacks wParam and lParam, calls the
// handler and turns its answer into an LRESULT. The virtual GetMessageMap gives the map of the
// object's real class.
class CCmdTarget;
class CCmdUI;
class CDC;
class CWnd;
#ifndef _WIN32
struct CREATESTRUCT; // the window system's own on Windows
#endif

// The notification code of WM_COMMAND entries that ask for the state of a
// command's menu item instead of running the command.
constexpr UINT CN_UPDATE_COMMAND_UI = UINT(-1);

// One row of a table. The function behind pfn casts pTarget down to the class whose map holds the
// row without a check, so a row may only be called with an object of that class or one derived
// from it.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // WM_... or WM_COMMAND; 0 ends the table
    UINT nCode;    // for WM_COMMAND entries: 0 or CN_UPDATE_COMMAND_UI
    UINT nID;      // the command id for WM_COMMAND entries
    LRESULT (*pfn)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);
};

// The base is kept as a function, not as a pointer to its map: the base's static table is then
// built when it is first asked for, whatever the order in which source files are initialized.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace platform {
// Accepts only a member function of exactly the signature Sig.
template <class Sig, class C> constexpr Sig C::*Handler(Sig C::*f) {
    // The pointer comes back unchanged; the check is in the types. Sig is given and C is deduced,
    // so a handler with another return type, other parameters or a const qualifier does not
    // compile, while one inherited from a base class does.
    return f;
}
// The window behind a message's HWND-like argument (WM_SETFOCUS, WM_ERASEBKGND).
CWnd* WndFromParam(WPARAM wParam);
// The backends with their own window records pass the CDC's address itself in wParam, so this is a
// plain cast there and hands over no ownership.
CDC* DcFromParam(WPARAM wParam);
} // namespace platform

// Leaves the class in its protected section, so members declared after it need their own access
// label. GetThisMessageMap is static so that a derived class's map can name it without an object.
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

// Stops in the middle of an array initializer, so only entry macros may stand between this and
// END_MESSAGE_MAP. The entries name the class through ThisClass, which stays unused in a map
// without entries.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The zero row comes last because it is what ends a search; it also keeps the array from being
// empty when a map has no entries.
#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, nullptr }                                                                           \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};  \
    return &messageMap;                                                                            \
    }

// The text of call is pasted in after pfn and pThis are declared, so it must use those names and
// return a value itself. It may hold several statements, but a comma outside parentheses would
// split the macro argument. The code and id are 0, which is what OnWndMsg searches with.
#define ZUNT_MSG_ENTRY(msg, sig, name, call)                                                       \
    {msg, 0, 0, [](CCmdTarget* p, WPARAM wParam, LPARAM lParam) -> LRESULT {                       \
         (void)wParam;                                                                             \
         (void)lParam;                                                                             \
         auto pfn = ::platform::Handler<sig>(&ThisClass::name);                                    \
         ThisClass* pThis = static_cast<ThisClass*>(p);                                            \
         call;                                                                                     \
     }},

// The handler's int is the message's result, so a handler that returns -1 makes the creation fail.
#define ON_WM_CREATE()                                                                             \
    ZUNT_MSG_ENTRY(WM_CREATE, int(CREATESTRUCT*), OnCreate,                                        \
                   return (pThis->*pfn)(reinterpret_cast<CREATESTRUCT*>(lParam)))
// A handler that returns nothing answers the message with 0.
#define ON_WM_DESTROY() ZUNT_MSG_ENTRY(WM_DESTROY, void(), OnDestroy, (pThis->*pfn)(); return 0)
// The width is the low half of lParam and the height the high half, both unsigned: 0x02580320
// gives cx 800 and cy 600.
#define ON_WM_SIZE()                                                                               \
    ZUNT_MSG_ENTRY(WM_SIZE, void(UINT, int, int), OnSize,                                          \
                   (pThis->*pfn)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));                    \
                   return 0)
// The handler must accept null: the argument may name no window, or one that is no longer alive.
#define ON_WM_SETFOCUS()                                                                           \
    ZUNT_MSG_ENTRY(WM_SETFOCUS, void(CWnd*), OnSetFocus,                                           \
                   (pThis->*pfn)(::platform::WndFromParam(wParam));                                \
                   return 0)
#define ON_WM_PAINT() ZUNT_MSG_ENTRY(WM_PAINT, void(), OnPaint, (pThis->*pfn)(); return 0)
// The handler's BOOL goes back to the sender, where nonzero says the background has been erased.
#define ON_WM_ERASEBKGND()                                                                         \
    ZUNT_MSG_ENTRY(WM_ERASEBKGND, BOOL(CDC*), OnEraseBkgnd,                                        \
                   return (pThis->*pfn)(::platform::DcFromParam(wParam)))
// The key code is in wParam. The low half of lParam is the repeat count and the high half the
// flags: 0x40000001 gives 1 and 0x4000.
#define ON_WM_KEYDOWN()                                                                            \
    ZUNT_MSG_ENTRY(WM_KEYDOWN, void(UINT, UINT, UINT), OnKeyDown,                                  \
                   (pThis->*pfn)(UINT(wParam), LOWORD(lParam), HIWORD(lParam));                    \
                   return 0)
#define ON_WM_TIMER()                                                                              \
    ZUNT_MSG_ENTRY(WM_TIMER, void(UINT_PTR), OnTimer, (pThis->*pfn)(UINT_PTR(wParam)); return 0)
// The casts to short keep the sign of a point left of or above the client area, as when the mouse
// is captured: lParam 0x000AFFFB gives x -5 and y 10, where x would otherwise be 65531.
#define ZUNT_MOUSE_ENTRY(msg, name)                                                                \
    ZUNT_MSG_ENTRY(                                                                                \
        msg, void(UINT, CPoint), name,                                                             \
        (pThis->*pfn)(UINT(wParam), CPoint(short(LOWORD(lParam)), short(HIWORD(lParam))));         \
        return 0)
#define ON_WM_LBUTTONDOWN() ZUNT_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZUNT_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_RBUTTONDOWN() ZUNT_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZUNT_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() ZUNT_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// The handler changes the sender's structure in place through the pointer; the result 0 carries
// nothing.
#define ON_WM_GETMINMAXINFO()                                                                      \
    ZUNT_MSG_ENTRY(WM_GETMINMAXINFO, void(MINMAXINFO*), OnGetMinMaxInfo,                           \
                   (pThis->*pfn)(reinterpret_cast<MINMAXINFO*>(lParam));                           \
                   return 0)
// An entry takes the place of the default processing, since OnWndMsg reports the message as
// handled. A handler that still wants the default must call Default() or the base's OnClose, which
// does so.
#define ON_WM_CLOSE() ZUNT_MSG_ENTRY(WM_CLOSE, void(), OnClose, (pThis->*pfn)(); return 0)

// A message of the program's own (WM_APP and up) handled by
// LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn)                                                             \
    {UINT(message), 0, 0, [](CCmdTarget* p, WPARAM wParam, LPARAM lParam) -> LRESULT {             \
         return (static_cast<ThisClass*>(p)->*::platform::Handler<LRESULT(WPARAM, LPARAM)>(        \
                                                  memberFxn))(wParam, lParam);                     \
     }},

// A command handler: a member function taking nothing and returning nothing.
#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, 0, UINT(id), [](CCmdTarget* p, WPARAM, LPARAM) -> LRESULT {                       \
         (static_cast<ThisClass*>(p)->*::platform::Handler<void()>(memberFxn))();                  \
         return 0;                                                                                 \
     }},
// The handler that says whether command id's menu item is enabled: a member
// function taking the item's CCmdUI. Asked just before the item shows.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id),                                                   \
     [](CCmdTarget* p, WPARAM, LPARAM lParam) -> LRESULT {                                         \
         (static_cast<ThisClass*>(p)->*::platform::Handler<void(CCmdUI*)>(memberFxn))(             \
             reinterpret_cast<CCmdUI*>(lParam));                                                   \
         return 0;                                                                                 \
     }},
