// The Quickhelp box: four lines on how to play. OK, Enter, Esc and the close
// box end it through the dialog's default handlers.
#pragma once

#include "platform/app.h"

class CQuickhelpDialog : public CDialog {
public:
    CQuickhelpDialog();
};
