// The program's one application object. The platform's entry point finds it
// through AfxGetApp and runs its start-up and message loop.
#include "shell/game_app.h"

CGameApp theApp;
