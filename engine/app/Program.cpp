/*
 * Takes the program from its arguments to its exit code. The order is parsing, replay preparation,
 * storage and log, content, the game's own setup, and then either a content check or a run of the
 * chosen scene. Mistakes found before the run starts return 2, while content errors and a replay
 * that fails to finish return 1. Otherwise the code is that of the loop or the one the game passed
 * to quit.
 */
#include "app/Program.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ReplaySession.h"
#include "app/WindowedLoop.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "core/Log.h"
#include "nav/NavigationSystem.h"
#include "physics/PhysicsWorld.h"
#include "render/MaterialFile.h"
#include "render/MaterialNames.h"
#include "render/RenderSystem.h"
#include "scene_io/ContentFolder.h"
#include "ui/UiSystem.h"

namespace vigil {
namespace {

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int runHeadless(Application& app, const AppOptions& options) {
  Engine& engine = app.engine();
  // Without a frame count the loop ends only when the game quits. The request is looked at after
  // the frame, so the frame that makes it still runs to its end.
  for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
    engine.frame(options.dt);
    if (app.quitRequested()) break;
  }
  // Shutting down comes before the hash is read, so the printed state includes whatever the
  // shutdown changed.
  app.shutDown();
  std::printf("scene: %s\n", engine.activeSceneName().c_str());
  // Padded to 16 hex digits, so hashes have the same width from run to run.
  std::printf("state: %016" PRIx64 "\n", engine.stateHash());
  return app.exitCode();
}

// --check-content: every scene and prefab of the folder is loaded and every error logged.
int checkContent(Application& app, const std::string& dir) {
  const std::filesystem::path folder =
      dir.empty() ? ContentFolder::locate() : std::filesystem::path(dir);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    std::fprintf(stderr, "vigil: no content folder at %s\n", folder.c_str());
    return 1;
  }
  const ContentFolder::Report report = Program::openContent(folder, app.engine())->check();
  if (report.errors > 0) {
    std::fprintf(stderr, "vigil: %zu content errors in %s\n", report.errors, folder.c_str());
    return 1;
  }
  // Gives "1 scene", but "0 scenes" and "3 scenes".
  const auto count = [](size_t n, const char* noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
  };
  std::printf("content: %s and %s in %s, no errors\n", count(report.scenes, "scene").c_str(),
              count(report.prefabs, "prefab").c_str(), folder.c_str());
  return 0;
}

}  // namespace

// Opens a content folder and connects the loaders for materials, sounds and animations to its
// assets. The component types are registered before the folder is opened, and the caller shares
// ownership of the result.
std::shared_ptr<ContentFolder> Program::openContent(const std::filesystem::path& dir,
                                                    Engine& engine) {
  RenderSystem::registerComponents(ComponentRegistry::global());
  AudioSystem::registerComponents(ComponentRegistry::global());
  Animation::registerComponents(ComponentRegistry::global());
  NavigationSystem::registerComponents(ComponentRegistry::global());
  UiSystem::registerComponents(ComponentRegistry::global());
  PhysicsWorld::registerComponents(ComponentRegistry::global());
  auto folder = ContentFolder::open(dir, engine);
  MaterialFile::install(folder->assets(), dir / "materials");
  SoundBank::install(folder->assets());
  AnimationContent::install(folder->assets(), dir / "anim");
  // Rigs name their looks' materials while the game runs.
  MaterialNames::setSource(
      [weak = std::weak_ptr<ContentFolder>(folder)](const std::string& name, std::string& error) {
        const auto content = weak.lock();
        if (!content) error = "the content folder is closed";
        return content ? content->assets().find<Material>(name, error) : nullptr;
      });
  return folder;
}

int Program::run(const std::vector<std::string>& args, const GameSetup& game) {
  const CommandLine::Result parsed = CommandLine::parse(args, game.flags);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "vigil: %s (try --help)\n", parsed.error.c_str());
    return 2;
  }
  AppOptions options = parsed.options;
  if (options.help) {
    std::fputs(CommandLine::usage(game.flags).c_str(), stdout);
    return 0;
  }
  // Neither a headless run nor a content check opens a window, so they get by without a display.
  if (!options.headless && !options.checkContent && !hasDisplay()) {
    std::fprintf(stderr, "vigil: no display to open a window on; run with --headless\n");
    return 2;
  }

  ReplaySession replay;
  // This has to come before the storage paths, the Application and the scene are chosen, since
  // they are all taken from options.
  if (const std::string error = replay.prepare(options, game.flags); !error.empty()) {
    std::fprintf(stderr, "vigil: %s\n", error.c_str());
    return 2;
  }
  // The game reads the file; a name that leads nowhere is a mistake on the command line.
  if (std::error_code ec;
      !options.adsSettings.empty() && !std::filesystem::is_regular_file(options.adsSettings, ec)) {
    std::fprintf(stderr, "vigil: --ads: no settings file at %s\n", options.adsSettings.c_str());
    return 2;
  }

  StoragePaths paths = options.dataDir.empty() ? StoragePaths::fromEnvironment()
                                               : StoragePaths::underDir(options.dataDir);
  // The console keeps warnings and errors; the full log goes to the state folder.
  Log::setConsoleLevel(LogLevel::Warning);
  Application app(options, paths);
  Log::openFile((paths.state / "vigil.log").string());
  // Content scenes first, so that a scene the game installs itself takes over the name.
  Program::openContent(ContentFolder::locate(), app.engine())->registerScenes();
  game.install(app);
  // The check comes after game.install, so what the game sets up there is in place. This path
  // loads no start scene and runs no frame.
  if (options.checkContent) {
    const int code = checkContent(app, *options.checkContent);
    Log::closeFile();
    return code;
  }

  // --scene wins over the game's first scene. The name is tested before loading, so a typing
  // mistake gets a list of the known scenes.
  const std::string scene = options.scene.empty() ? game.firstScene : options.scene;
  if (!app.engine().hasScene(scene)) {
    std::string known;
    for (const auto& name : app.engine().sceneNames()) known += (known.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "vigil: unknown scene '%s' (scenes: %s)\n", scene.c_str(), known.c_str());
    return 2;
  }
  app.engine().loadScene(scene);
  // The scene is already loaded here, and no frame has run yet.
  if (const std::string error = replay.start(app.input(), options, scene); !error.empty()) {
    std::fprintf(stderr, "vigil: %s\n", error.c_str());
    Log::closeFile();
    return 2;
  }
  int code = options.headless ? runHeadless(app, options) : WindowedLoop::run(app, options);
  // A failure code from the loop is kept; only a 0 gives way to the game's own code.
  if (code == 0) code = app.exitCode();
  // finish gets the number of frames run, and its failure replaces even a nonzero code with 1.
  if (const std::string error = replay.finish(app.engine().clock().frameCount); !error.empty()) {
    std::fprintf(stderr, "vigil: %s\n", error.c_str());
    code = 1;
  }
  Log::closeFile();
  return code;
}

}  // namespace vigil
