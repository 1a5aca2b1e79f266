target_sources(tollora_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backdrop.cpp ${CMAKE_CURRENT_LIST_DIR}/backdrop.h
  ${CMAKE_CURRENT_LIST_DIR}/bands.cpp ${CMAKE_CURRENT_LIST_DIR}/bands.h
  ${CMAKE_CURRENT_LIST_DIR}/box_shadow.cpp ${CMAKE_CURRENT_LIST_DIR}/box_shadow.h
  ${CMAKE_CURRENT_LIST_DIR}/gradient_text.cpp ${CMAKE_CURRENT_LIST_DIR}/gradient_text.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_text.cpp ${CMAKE_CURRENT_LIST_DIR}/kept_text.h
  ${CMAKE_CURRENT_LIST_DIR}/kept_values.h
  ${CMAKE_CURRENT_LIST_DIR}/sliced_box.cpp ${CMAKE_CURRENT_LIST_DIR}/sliced_box.h
  ${CMAKE_CURRENT_LIST_DIR}/layer.cpp ${CMAKE_CURRENT_LIST_DIR}/layer.h
  ${CMAKE_CURRENT_LIST_DIR}/painted_once.cpp ${CMAKE_CURRENT_LIST_DIR}/painted_once.h
  ${CMAKE_CURRENT_LIST_DIR}/path_trim.cpp ${CMAKE_CURRENT_LIST_DIR}/path_trim.h
  ${CMAKE_CURRENT_LIST_DIR}/rounded_box.cpp ${CMAKE_CURRENT_LIST_DIR}/rounded_box.h
  ${CMAKE_CURRENT_LIST_DIR}/scaled_font.cpp ${CMAKE_CURRENT_LIST_DIR}/scaled_font.h
  ${CMAKE_CURRENT_LIST_DIR}/shown_text.cpp ${CMAKE_CURRENT_LIST_DIR}/shown_text.h
  ${CMAKE_CURRENT_LIST_DIR}/sweep_gradient.cpp ${CMAKE_CURRENT_LIST_DIR}/sweep_gradient.h
  ${CMAKE_CURRENT_LIST_DIR}/widget_picture.cpp ${CMAKE_CURRENT_LIST_DIR}/widget_picture.h
)
