# Archives written by the ZIP writer, checked by Python's zipfile and by unzip.
add_executable(zip_archive_driver ${CMAKE_CURRENT_SOURCE_DIR}/platform/zip_archive_driver.cpp)
target_link_libraries(zip_archive_driver PRIVATE zorv_platform zorv_warnings)
zorv_script_test(platform.zip_archives ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/platform/zip_check.py
  $<TARGET_FILE:zip_archive_driver>)

# UTF-8 / UTF-16 conversion checked against Python's codecs.
add_executable(text_codec_probe ${CMAKE_CURRENT_SOURCE_DIR}/platform/text_codec_probe.cpp)
target_link_libraries(text_codec_probe PRIVATE zorv_platform zorv_warnings)
zorv_script_test(platform.text_codecs_match_python ${ZORV_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/platform/text_codec_check.py
  $<TARGET_FILE:text_codec_probe>)
