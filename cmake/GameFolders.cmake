# The game's folders under src/, one line each as folder:level, bottom up.
# Each folder is one library. A folder may include its own headers, the
# engine's (platform/...) and the headers of folders on a LOWER level; never
# a folder on its own level or above. A new folder needs its line here before
# it builds; its .cpp files join its library by themselves.
set(PL_GAME_FOLDERS
  persistence:1   # save slots and settings keys
  localisation:1  # translations
  input:1         # the game's view of the controls
  promo:1         # promo clips and their buttons
  services:1      # leaderboards, achievements, play statistics
  game:2          # the controller and mission rules
  rider:3         # the rider
  course:3        # the course and what lies on it
  cameras:3       # the cameras
  replay:4        # replays and the ghost rider
  ui:5            # menus, screens and the HUD
  bots:5          # ride bots
  app:6           # registration of every folder; the top of the game
)

# Library headers only the engine (src/platform) may include.
set(PL_ENGINE_ONLY_HEADERS
  "SDL" "GL/" "glad" "bt[A-Z]" "Bullet" "LinearMath" "AL/" "libav" "libsw"
  "sqlite3" "ft2build" "freetype" "hb[.-]" "fribidi" "fontconfig" "vorbis/" "ogg/")
