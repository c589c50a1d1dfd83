// The editor's one application object. The platform's entry point finds it
// through AfxGetApp and runs its start-up and message loop.
#include "editor/edit_app.h"

CEditApp theApp;
