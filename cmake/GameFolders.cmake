# The game's folders under src/, one line each as folder:level, bottom up.
# Each folder is one library. A folder may include its own headers, the
# engine's (platform/...) and the headers of folders on a LOWER level; never
# a folder on its own level or above. A new folder needs its line here before
# it builds; its .cpp files join its library by themselves.
set(PL_GAME_FOLDERS
  persistence:1   # save slots, item states and settings keys
  localisation:2  # translations
  input:2         # the game's view of the controls
  promo:2         # promo clips and their buttons
  services:2      # leaderboards, achievements, play statistics
  game:3          # the controller and mission rules
  rider:4         # the rider
  course:4        # the course and what lies on it
  cameras:4       # the cameras
  replay:5        # replays and the ghost rider
  ui:6            # menus, screens and the HUD
  bots:6          # ride bots
  app:7           # registration of every folder; the top of the game
)

# Library headers only the engine (src/platform) may include.
set(PL_ENGINE_ONLY_HEADERS
  "SDL" "GL/" "glad" "bt[A-Z]" "Bullet" "LinearMath" "AL/" "libav" "libsw"
  "sqlite3" "ft2build" "freetype" "hb[.-]" "fribidi" "fontconfig" "vorbis/" "ogg/")
