/*
 * Runs a Dear ImGui context from construction to destruction and draws its output through the
 * OpenGL 3 backend. Pointer events are written straight into ImGui's input state, which begin
 * hands to the new frame. Each begin needs a matching end: begin pushes the overlay font, and end
 * pops it, renders and counts the draw commands. The fonts belong to ImGui's atlas, so the
 * pointers kept here die with the context.
 */
#include "render/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <fstream>
#include <stdexcept>

namespace vigil {
namespace {

// Loads the font once per entry of kSizes, in that order; font() relies on the two lists sharing
// their indices.
std::vector<ImFont*> bake(const std::filesystem::path& file) {
  // ImGui asserts on a file it cannot open; find out first.
  if (!std::ifstream(file, std::ios::binary)) {
    throw std::runtime_error("cannot read the UI font " + file.string());
  }
  std::vector<ImFont*> fonts;
  ImGuiIO& io = ImGui::GetIO();
  for (const float size : ImGuiLayer::kSizes) {
    ImFontConfig config;
    // Large sizes have room enough per glyph; sideways oversampling only helps small text.
    config.OversampleH = size < 40 ? 2 : 1;
    config.OversampleV = 1;
    ImFont* font = io.Fonts->AddFontFromFileTTF(file.c_str(), size, &config);
    if (!font) throw std::runtime_error("cannot read the UI font " + file.string());
    fonts.push_back(font);
  }
  return fonts;
}

}  // namespace

ImGuiLayer::ImGuiLayer(const std::filesystem::path& font) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window layout is not worth a file in the working directory
  io.LogFilename = nullptr;
  try {
    fonts_ = bake(font);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the context is destroyed here.
    ImGui::DestroyContext();
    throw;
  }
  ImGui::StyleColorsDark();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 4;
  style.FrameRounding = 3;
  style.Colors[ImGuiCol_WindowBg].w = 0.88f;
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

ImGuiLayer::~ImGuiLayer() {
  // The backend keeps its state in the context, so it shuts down first.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

void ImGuiLayer::begin(int width, int height, float deltaTime) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui expects time to move forward, so a zero or negative step counts as a sixtieth of a
  // second.
  io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  ImGui::PushFont(overlayFont());
}

int ImGuiLayer::end() {
  ImGui::PopFont();
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  int calls = 0;
  for (int i = 0; i < data->CmdListsCount; ++i) calls += data->CmdLists[i]->CmdBuffer.Size;
  ImGui_ImplOpenGL3_RenderDrawData(data);
  return calls;
}

ImFont* ImGuiLayer::font(float pixels) const {
  // Takes the first size that is large enough, which needs kSizes in ascending order: 20 pixels
  // gives the 22 font, while 100 is past the end and gives 96.
  for (size_t i = 0; i < kSizes.size(); ++i) {
    if (kSizes[i] >= pixels) return fonts_[i];
  }
  return fonts_.back();
}

void ImGuiLayer::pointerMoved(Vec2 position) {
  ImGui::GetIO().MousePos = ImVec2(position.x, position.y);
}

void ImGuiLayer::pointerButton(int button, bool down) {
  if (button >= 0 && button < 5) ImGui::GetIO().MouseDown[button] = down;
}

void ImGuiLayer::wheel(float steps) {
  // Adds up, so several wheel events between two frames all count.
  ImGui::GetIO().MouseWheel += steps;
}

bool ImGuiLayer::wantsPointer() const {
  // ImGui works this out in NewFrame, so the answer dates from the last begin.
  return ImGui::GetIO().WantCaptureMouse;
}

}  // namespace vigil
