/*
 * Builds the overlay's ImGui windows anew each frame from live engine state and writes edits
 * straight back to it. draw() shows the frame graph, then the layer switches and scene trees, then
 * the inspector. A click in a tree sets selected_, which the inspector reads later in the same
 * frame. Frame times come in separately through recordFrame(), which works even while the overlay
 * is hidden.
 */
#include "render/DebugOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "core/ComponentType.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Scene.h"

namespace vigil {

void DebugOverlay::recordFrame(float seconds) {
  // next_ is the slot to write and wraps from 239 to 0, so a full buffer loses its oldest entry.
  // recorded_ stops at 240 and tells how many slots hold real times.
  frameMs_[next_] = seconds * 1000.0f;
  next_ = (next_ + 1) % kFrames;
  recorded_ = std::min(recorded_ + 1, kFrames);
}

void DebugOverlay::draw(Engine& engine, const RenderStats& stats, DebugDraw& debug) {
  if (!visible_) return;
  drawFrameTimes(stats);
  // FirstUseEver applies the position and size only when ImGui has no stored ones for the window,
  // so the user's own layout is kept.
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Scene")) {
    if (!debug.layers().empty() && ImGui::CollapsingHeader("Debug drawing")) {
      // The checkbox writes directly into the layer's flag, which DebugDraw::collect() tests.
      for (DebugDraw::Layer& layer : debug.layers()) ImGui::Checkbox(layer.name.c_str(), &layer.on);
    }
    drawSceneTree(engine);
  }
  // ImGui wants End() after every Begin(), even when Begin() returns false for a collapsed window,
  // so it stays outside the if.
  ImGui::End();
  drawInspector();
}

void DebugOverlay::drawFrameTimes(const RenderStats& stats) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x - 330, 10), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(320, 170), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Frame")) {
    float sum = 0, worst = 0;
    for (size_t i = 0; i < recorded_; ++i) {
      sum += frameMs_[i];
      worst = std::max(worst, frameMs_[i]);
    }
    // With nothing recorded the mean is 0, and the rate below then shows 0 instead of dividing by
    // it. A mean of 20 ms gives 50 fps.
    const float mean = recorded_ ? sum / static_cast<float>(recorded_) : 0.0f;
    ImGui::Text("%.2f ms mean, %.2f ms worst (%.0f fps)", static_cast<double>(mean),
                static_cast<double>(worst), mean > 0 ? 1000.0 / static_cast<double>(mean) : 0.0);
    // The buffer is a ring: start at the oldest entry once it is full.
    const int offset = recorded_ == kFrames ? static_cast<int>(next_) : 0;
    // The graph's top is at least 20 ms, so small jitter does not fill the height: a worst of 10
    // ms gives 20, a worst of 30 ms gives 36.
    ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(recorded_), offset, nullptr, 0,
                     std::max(worst * 1.2f, 20.0f), ImVec2(-1, 70));
    ImGui::Text("%d draw calls, %d instances, %lld triangles", stats.drawCalls, stats.instances,
                static_cast<long long>(stats.triangles));
  }
  ImGui::End();
}

void DebugOverlay::drawSceneTree(Engine& engine) {
  for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    if (scene->rootCount() == 0) continue;
    // The scene's address keeps the tree state of two scenes with the same name apart.
    ImGui::PushID(scene);
    if (ImGui::TreeNodeEx(scene->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      for (size_t i = 0; i < scene->rootCount(); ++i) drawTree(scene->root(i));
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void DebugOverlay::drawTree(GameObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  // Read once, so that the colour push and pop below stay paired.
  const bool inactive = !object.activeInHierarchy();
  if (inactive)
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  // The object's address is the node's id, because siblings may share a name.
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (inactive) ImGui::PopStyleColor();
  // IsItemClicked() refers to the last item drawn, so it must come before the children add theirs.
  if (ImGui::IsItemClicked()) selected_ = &object;
  if (open) {
    for (size_t i = 0; i < object.childCount(); ++i) drawTree(object.child(i));
    ImGui::TreePop();
  }
}

void DebugOverlay::drawInspector() {
  GameObject* object = selected_.get();
  // With no object to refer to, the inspector window is not drawn.
  if (!object) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(display.x - 330, 190), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(320, 300), ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector")) {
    ImGui::TextUnformatted(object->path().c_str());
    bool active = object->activeSelf();
    // The checkbox edits a local copy, so the setter runs only in the frame the user changes it.
    if (ImGui::Checkbox("active", &active)) object->setActive(active);
    ImGui::SameLine();
    ImGui::Text("(in hierarchy: %s)", object->activeInHierarchy() ? "yes" : "no");
    ImGui::Text("tag %s, layer %d", object->tag().c_str(), object->layer());
    const Transform& t = object->transform();
    const Vec3 p = t.localPosition(), r = t.localEulerAngles(), s = t.localScale();
    ImGui::Text("position %.2f %.2f %.2f", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
    ImGui::Text("rotation %.1f %.1f %.1f", static_cast<double>(r.x), static_cast<double>(r.y),
                static_cast<double>(r.z));
    ImGui::Text("scale    %.2f %.2f %.2f", static_cast<double>(s.x), static_cast<double>(s.y),
                static_cast<double>(s.z));
    ImGui::Separator();
    for (const auto& component : object->components()) {
      // Two components of one type have the same label, so the address tells their checkboxes
      // apart.
      ImGui::PushID(component.get());
      bool enabled = component->enabled();
      if (ImGui::Checkbox(component->type().name.c_str(), &enabled)) component->setEnabled(enabled);
      ImGui::PopID();
    }
  }
  ImGui::End();
}

}  // namespace vigil
