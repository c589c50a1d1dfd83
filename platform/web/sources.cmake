# Sources of the browser backend.
target_sources(zunt_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backend/gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/backend/wnd.h
  ${CMAKE_CURRENT_LIST_DIR}/js_bridge.h
  ${CMAKE_CURRENT_LIST_DIR}/web_gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/web_window.h
  ${CMAKE_CURRENT_LIST_DIR}/app_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_winapp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_dc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_execute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_msgbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_window.cpp
)
