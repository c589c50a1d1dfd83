// The calls between the program and its page: the functions of
// zunt_library.js the backend calls (js_...), and the entry points the page
// calls (zunt_...). Numbers and strings only; a window is named by its
// number (web::IdOf). Internal to the browser backend.
#pragma once

#include <cstdint>

extern "C" {
// Whether the program runs in a page (rather than under Node, as a test).
int js_has_page(void);

// The canvas of a top-level window, below a menu bar of nMenuHeight pixels.
void js_window_create(int nId, int cx, int cy);
void js_window_resize(int nId, int cx, int cy);
void js_window_title(int nId, const char* pszText);
void js_window_destroy(int nId);
// Shows cx by cy RGBA pixels at (x, y) of the window's canvas.
void js_present(int nId, const std::uint8_t* pRgba, int x, int y, int cx, int cy);
// Asks for one zunt_paint at the next animation frame.
void js_request_paint(void);
void js_set_timer(int nId, int nTimer, int nMilliseconds);
void js_kill_timer(int nId, int nTimer);

// The height of a menu bar, and the menu bar of window nId, built item by
// item; without a page a menu bar takes no room.
int js_menu_height(void);
void js_menu_popup(int nId, const char* pszText);
void js_menu_item(int nId, const char* pszText, int nCommand, int bGrayed);
void js_menu_separator(int nId);
// Runs a command in a call of its own, which may wait for a modal box.
void js_post_command(int nId, int nCommand);

// Text in the CSS font pszFont: drawn opaque into the 0xAARRGGBB pixels at
// pDest (cx by cy) with its cell's top-left corner at (x, y), touching only
// the clip rectangle; returns the cell's width, -1 when there is no canvas.
int js_text_draw(const char* pszFont, const char* pszText, std::uint32_t* pDest, int cx, int cy,
                 int x, int y, int nClipLeft, int nClipTop, int nClipRight, int nClipBottom,
                 std::uint32_t crText, std::uint32_t crBack);
// The width of the text and the height of the font's line; -1 without a canvas.
int js_text_width(const char* pszFont, const char* pszText);
int js_font_height(const char* pszFont);

// A modal box on the page, built control by control.
void js_dialog_begin(int nId, const char* pszCaption, int cx, int cy, const char* pszFont);
// A static of one line keeps its text on that line, as the dialog manager
// does with a text that fits.
void js_dialog_static(int nId, int nControl, const char* pszText, int x, int y, int cx, int cy,
                      int bOneLine);
void js_dialog_icon(int nId, const std::uint32_t* pArgb, int nWidth, int nHeight, int x, int y);
void js_dialog_button(int nId, int nControl, const char* pszText, int x, int y, int cx, int cy,
                      int bDefault);
void js_dialog_show(int nId);
void js_dialog_close(int nId);
// A message box; 0 when there is no page to show it on.
int js_message_box(const char* pszText, const char* pszCaption, int nType);
// Waits, without blocking the page, until js_end_modal; returns its result.
int js_wait_modal(void);
void js_end_modal(int nResult);

// The progress file: read from the browser's storage into the file system
// at start, written back after each save.
void js_restore_file(const char* pszPath);
void js_persist_file(const char* pszPath);
// Puts text on the page's clipboard.
void js_clipboard_text(const char* pszText);

// The program has ended: the page says so.
void js_app_ended(void);
}
