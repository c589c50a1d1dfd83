/*
 * Ties the box to its dialog template, passing no parent window.
 */
#include "shell/quickhelp_dialog.h"

#include "res/resource.h"

CQuickhelpDialog::CQuickhelpDialog() : CDialog(IDD_QUICKHELP, nullptr) {}
