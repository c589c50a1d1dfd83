/* The smallest windowed Windows program: one window titled "Minimal", shown
   at once, and its message loop. The start-up benchmark compares the game's
   start under Wine with this one's. */
#include <windows.h>

static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    WNDCLASSA wc = {0};
    MSG msg;
    HWND hWnd;
    (void)hPrevInstance;
    (void)lpCmdLine;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = hInstance;
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "Minimal";
    RegisterClassA(&wc);
    hWnd = CreateWindowA("Minimal", "Minimal", WS_OVERLAPPEDWINDOW, 75, 50, 495, 371, NULL, NULL,
                         hInstance, NULL);
    ShowWindow(hWnd, nCmdShow ? nCmdShow : SW_SHOW);
    UpdateWindow(hWnd);
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
