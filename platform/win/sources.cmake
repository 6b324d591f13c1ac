target_sources(platform PRIVATE
  win/runtime.cpp
  win/cmdtarget.cpp
)
