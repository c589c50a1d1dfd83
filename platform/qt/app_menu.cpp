// The frame's menu bar, made from a menu resource. An item sends WM_COMMAND
// with its id to the frame; whenever a pop-up opens, the frame's command
// route says which of its items are enabled (CCmdUI::DoUpdate).
#include "platform/qt/app_internal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform::qt {
namespace {

// The frame that owns a menu widget, or null once the frame is gone.
WndHandle* FrameOf(QMenuBar* pBar) {
    WndHandle* h = HandleOfWidget(pBar->parentWidget());
    return IsLive(h) && !h->bDestroying ? h : nullptr;
}

void UpdateItems(QMenuBar* pBar, QMenu* pMenu) {
    WndHandle* h = FrameOf(pBar);
    if (!h)
        return;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->menu() || pAction->isSeparator())
            continue;
        CCmdUI state;
        state.m_nID = pAction->data().toUInt();
        state.DoUpdate(h->pWnd, TRUE);
        pAction->setEnabled(state.m_bEnabled != FALSE);
    }
}

void AddCommand(QMenuBar* pBar, QAction* pAction, const res::MenuItem& item) {
    pAction->setData(item.id);
    pAction->setEnabled(!item.grayed);
    const UINT nID = item.id;
    QObject::connect(pAction, &QAction::triggered, pBar, [pBar, nID] {
        if (WndHandle* h = FrameOf(pBar))
            Dispatch(h, WM_COMMAND, nID, 0);
    });
}

// Adds the items to the bar or to a pop-up, which have the same calls.
template <class Container>
void AddItems(QMenuBar* pBar, Container* pContainer, const std::vector<res::MenuItem>& items) {
    for (const res::MenuItem& item : items) {
        const QString text = QString::fromUtf8(item.text.c_str());
        if (item.popup) {
            QMenu* pMenu = pContainer->addMenu(text);
            AddItems(pBar, pMenu, item.items);
            QObject::connect(pMenu, &QMenu::aboutToShow, pBar,
                             [pBar, pMenu] { UpdateItems(pBar, pMenu); });
        } else if (item.id == 0 && item.text.empty()) {
            pContainer->addSeparator();
        } else {
            AddCommand(pBar, pContainer->addAction(text), item);
        }
    }
}

} // namespace

bool IsCommandGreyed(WndHandle* pFrame, UINT nID) {
    auto* pBar = qobject_cast<QMenuBar*>(pFrame->menuBar.data());
    if (!pBar)
        return false;
    for (QMenu* pMenu : pBar->findChildren<QMenu*>()) {
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->menu() || pAction->isSeparator() || pAction->data().toUInt() != nID)
                continue;
            UpdateItems(pBar, pMenu);
            return !pAction->isEnabled();
        }
    }
    return false;
}

void BuildMenuBar(WndHandle* pFrame, const std::vector<res::MenuItem>& items) {
    auto* pBar = new QMenuBar(pFrame->outer);
    // The frame lays the bar out itself, above its client area.
    pBar->setNativeMenuBar(false);
    AddItems(pBar, pBar, items);
    pFrame->menuBar = pBar;
}

} // namespace platform::qt
