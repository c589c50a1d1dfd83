// Message maps: finding a message's handler along the chain of base maps;
// run-time class information. The same on every backend.
#include "platform/wnd.h"

// Root of the chain: the null base pointer ends the walk over maps, and the entry with a null pfn
// ends the walk over entries.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

// Searches the object's own map first and then its bases, so a derived class's entry hides a base
// entry for the same message. Only WM_COMMAND entries are also compared by ID and code.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nID, UINT nCode) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry) {
            if (pEntry->nMessage == nMessage &&
                (nMessage != WM_COMMAND || (pEntry->nID == nID && pEntry->nCode == nCode)))
                return pEntry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Only plain commands (notification code 0) and the question of their
    // items' state have handlers in our maps.
    if (nCode != 0 && UINT(nCode) != CN_UPDATE_COMMAND_UI)
        return FALSE;
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(WM_COMMAND, nID, UINT(nCode));
    if (!pEntry)
        return FALSE;
    // With pHandlerInfo the call only asks whether a handler exists: it names the target and runs
    // nothing.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        return TRUE;
    }
    pEntry->pfn(this, 0, reinterpret_cast<LPARAM>(pExtra));
    return TRUE;
}

// An update handler decides the item's state if there is one. Otherwise the item is enabled
// exactly when some target on the route handles its command, and the result is still FALSE.
BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (pTarget->OnCmdMsg(m_nID, int(CN_UPDATE_COMMAND_UI), this, nullptr))
        return TRUE;
    if (bDisableIfNoHndler) {
        AFX_CMDHANDLERINFO info{nullptr};
        Enable(pTarget->OnCmdMsg(m_nID, 0, nullptr, &info));
    }
    return FALSE;
}

const CRuntimeClass CCmdTarget::classCCmdTarget = {"CCmdTarget", nullptr};

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const {
    return &classCCmdTarget;
}

// Compares addresses, not names, so each class needs a single CRuntimeClass object. A class counts
// as derived from itself.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

BOOL CCmdTarget::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
