# Sources of the Win32 backend.
target_sources(zunt_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/win32_internal.h
  ${CMAKE_CURRENT_LIST_DIR}/win32_gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/backend/gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/backend/wnd.h
  ${CMAKE_CURRENT_LIST_DIR}/app_accelerators.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_comctl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_winapp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_modal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_dc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_objects.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shell_execute.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_class.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_geometry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_msgbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_proc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wnd_window.cpp
)
