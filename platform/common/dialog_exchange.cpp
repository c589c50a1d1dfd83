// What a dialog does with its data the same way on every backend: the
// controls are filled when it opens and read back when OK closes it.
#include "platform/app.h"

BOOL CDialog::OnInitDialog() {
    CDataExchange dx{FALSE, this};
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}

void CDialog::OnOK() {
    CDataExchange dx{TRUE, this};
    DoDataExchange(&dx);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
