#include "scene_io/SceneFileLoader.h"

#include "scene_io/SceneFormat.h"

namespace vigil {
namespace {

// The share of a load that reading and parsing take: bench/SceneIoBench.cpp measures about two
// thirds for a scene of typical objects, the rest being objects, components and fields.
constexpr float parseShare = 0.6f;

}  // namespace

SceneFileLoader::SceneFileLoader(const BuildContext& context, std::filesystem::path file,
                                 size_t objectsPerStep)
    : context_(context),
      file_(std::move(file)),
      objectsPerStep_(objectsPerStep),
      errors_(file_.string()) {}

SceneFileLoader::SceneFileLoader(const BuildContext& context, std::string label, std::string text,
                                 size_t objectsPerStep)
    : context_(context),
      text_(std::move(text)),
      objectsPerStep_(objectsPerStep),
      errors_(std::move(label)) {}

float SceneFileLoader::advance(Scene& scene) {
  if (done_) return 1;
  if (!builder_) {
    auto document = text_ ? SceneFormat::parse(*text_, errors_) : SceneFormat::load(file_, errors_);
    text_.reset();
    if (!document) {
      done_ = true;
      return 1;
    }
    document_ = std::move(*document);
    builder_ = std::make_unique<SceneBuilder>(context_, errors_, scene);
    builder_->begin(SceneFormat::roots(document_, false, errors_));
    return parseShare;
  }
  if (builder_->step(objectsPerStep_)) {
    done_ = true;
    return 1;
  }
  return parseShare + (1 - parseShare) * builder_->progress();
}

}  // namespace vigil
