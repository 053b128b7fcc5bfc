# The layers from the bottom up, as folders under src/. Each may include itself and those before it;
# scripts/check-layers reads this list and holds the sources to it.
set(MOONWARDEN_LAYERS
    base
    engine
    zmlibrary/core
    zmlibrary/storage
    zmlibrary/stage
    zmlibrary/style
    zmlibrary/zmskeleton
    zmlibrary/controls
    zmlibrary/analytics
    zmlibrary/monetisation
    zmlibrary/services
    zmlibrary/kits
    zmlibrary/old
    game
    app)

# Sets `result` to every source file under `folder`.
function(moonwarden_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()
