# Sources of the Qt window half.
target_sources(zunt_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backend/wnd.h
  ${CMAKE_CURRENT_LIST_DIR}/app_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_winapp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_execute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_handle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_msgbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_testing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_window.cpp
)
