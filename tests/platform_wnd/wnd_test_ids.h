// Resource and command ids of the window tests.
#pragma once

#define IDR_TESTFRAME 200
#define IDS_TEST_PROMPT 201
#define IDD_TEST_CENTRED 210
#define IDD_TEST_PLACED 211
#define IDD_TEST_MISSING 212
#define IDC_TEST_TEXT 1001
#define ID_TEST_FRAME_CMD 301
#define ID_TEST_VIEW_CMD 302
#define ID_TEST_APP_CMD 303
#define ID_TEST_NOBODY 304
