#include "app/Program.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "core/Log.h"

namespace vigil {
namespace {

bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int runHeadless(Application& app, const AppOptions& options) {
  Engine& engine = app.engine();
  for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    engine.frame(options.dt);
    if (app.quitRequested()) break;
  }
  app.shutDown();
  std::printf("scene: %s\n", engine.activeSceneName().c_str());
  std::printf("state: %016" PRIx64 "\n", engine.stateHash());
  return 0;
}

}  // namespace

int Program::run(const std::vector<std::string>& args, const GameSetup& game) {
  const CommandLine::Result parsed = CommandLine::parse(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vigil: %s (try --help)\n", parsed.error.c_str());
    return 2;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::fputs(CommandLine::usage().c_str(), stdout);
    return 0;
  }
  if (!options.headless) {
    if (!hasDisplay()) {
      std::fprintf(stderr, "vigil: no display to open a window on; run with --headless\n");
    } else {
      std::fprintf(stderr, "vigil: this build has no window yet; run with --headless\n");
    }
    return 2;
  }

  StoragePaths paths = options.dataDir.empty() ? StoragePaths::fromEnvironment()
                                               : StoragePaths::underDir(options.dataDir);
  // The console keeps warnings and errors; the full log goes to the state folder.
  Log::setConsoleLevel(LogLevel::Warning);
  Application app(options, paths);
  Log::openFile((paths.state / "vigil.log").string());
  game.install(app);

  const std::string scene = options.scene.empty() ? game.firstScene : options.scene;
  if (!app.engine().hasScene(scene)) {
    std::string known;
    for (const auto& name : app.engine().sceneNames()) known += (known.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "vigil: unknown scene '%s' (scenes: %s)\n", scene.c_str(), known.c_str());
    return 2;
  }
  app.engine().loadScene(scene);
  const int code = runHeadless(app, options);
  Log::closeFile();
  return code;
}

}  // namespace vigil
