# The background music's control: the state and menu of the music over a player.
add_library(pelkora_music_control STATIC ${CMAKE_CURRENT_LIST_DIR}/music_control.cpp)
target_link_libraries(pelkora_music_control PUBLIC pelkora_state pelkora_audio PRIVATE pelkora_store)
