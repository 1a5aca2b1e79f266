target_sources(tollora_features PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_filter.cpp ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_filter.h
)
target_sources(tollora_feature_views PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/command_palette/command_palette.cpp ${CMAKE_CURRENT_LIST_DIR}/command_palette/command_palette.h
  ${CMAKE_CURRENT_LIST_DIR}/command_palette/command_palette_panel.cpp ${CMAKE_CURRENT_LIST_DIR}/command_palette/command_palette_panel.h
  ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_model.cpp ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_model.h
  ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_row_delegate.cpp ${CMAKE_CURRENT_LIST_DIR}/command_palette/palette_row_delegate.h
)
