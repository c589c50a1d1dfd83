# Sources of the Qt drawing half.
target_sources(zunt_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/qt_gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/backend/gdi.h
  ${CMAKE_CURRENT_LIST_DIR}/gdi_bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_dc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gdi_paintdc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_gui.cpp)
